#pragma once

#include "engine/core/core.h"
#include "engine/core/operation.h"
#include "engine/ui/label.h"

namespace busline {

/// Opens the game's web pages, at the addresses that were known when its scene began.
class OpenButtonLinks : public Component {
public:
    /// Shown when a page could not be opened, whether for want of an address or of a browser. Optional.
    Ref<Label> failureText;

    void OpenPrivacyLink() const;
    void OpenTermsLink() const;
    void OpenContactLink() const;
    void OpenFaqLink() const;

private:
    void OnStart() override;
    void Open(const std::string& link) const;

    std::string privacyLink;
    std::string termsLink;
    std::string contactLink;
    std::string faqLink;
};

/// In the browser. An empty link opens nothing and fails at once.
Operation<> OpenLink(const std::string& link);

}  // namespace busline
