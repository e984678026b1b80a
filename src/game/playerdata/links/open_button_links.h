#pragma once

#include "engine/core/core.h"

namespace busline {

/// Opens the game's web pages, at the addresses that were known when its scene began.
class OpenButtonLinks : public Component {
public:
    void OpenPrivacyLink() const;
    void OpenTermsLink() const;
    void OpenContactLink() const;
    void OpenFaqLink() const;

private:
    void OnStart() override;

    std::string privacyLink;
    std::string termsLink;
    std::string contactLink;
    std::string faqLink;
};

/// In the browser. An empty link opens nothing.
void OpenLink(const std::string& link);

}  // namespace busline
