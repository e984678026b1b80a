#include "game/playerdata/links/open_button_links.h"

#include "engine/device/device.h"
#include "game/playerdata/links/link_manager.h"

namespace busline {

void OpenButtonLinks::OnStart() {
    privacyLink = *LinkManager::privacyLink;
    termsLink = *LinkManager::termsLink;
    contactLink = *LinkManager::ContactLink;
    faqLink = *LinkManager::GefaqLinkURL;
}

void OpenButtonLinks::OpenPrivacyLink() const { OpenLink(privacyLink); }
void OpenButtonLinks::OpenTermsLink() const { OpenLink(termsLink); }
void OpenButtonLinks::OpenContactLink() const { OpenLink(contactLink); }
void OpenButtonLinks::OpenFaqLink() const { OpenLink(faqLink); }

void OpenLink(const std::string& link) {
    if (!link.empty()) Device::Get().OpenUrl(link);
}

}  // namespace busline
