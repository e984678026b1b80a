/*
 * Opens the game's web pages and shows a message when that fails. OnStart copies the shared links
 * once, so links filled or changed later are not seen by this component. OpenLink reports its
 * outcome through an Operation.
 */
#include "game/playerdata/links/open_button_links.h"

#include "engine/device/device.h"
#include "game/playerdata/links/link_manager.h"
#include "game/shell/localization.h"

namespace busline {

void OpenButtonLinks::OnStart() {
    privacyLink = *LinkManager::privacyLink;
    termsLink = *LinkManager::termsLink;
    contactLink = *LinkManager::ContactLink;
    faqLink = *LinkManager::GefaqLinkURL;
}

void OpenButtonLinks::OpenPrivacyLink() const { Open(privacyLink); }
void OpenButtonLinks::OpenTermsLink() const { Open(termsLink); }
void OpenButtonLinks::OpenContactLink() const { Open(contactLink); }
void OpenButtonLinks::OpenFaqLink() const { Open(faqLink); }

void OpenButtonLinks::Open(const std::string& link) const {
    SetActive(failureText ? &failureText->Owner() : nullptr, false);
    // `link` is captured by value, because the answer can come after the caller's reference has
    // ended.
    OpenLink(link).WhenDone(this, [this, link](const Operation<>& opened) {
        if (opened.Succeeded()) return;
        Log::Warning("[OpenButtonLinks] '{}' could not be opened: {}", link, opened.Error());
        SetText(failureText, Localized("LINK_FAILED"));
        SetActive(failureText ? &failureText->Owner() : nullptr, true);
    });
}

Operation<> OpenLink(const std::string& link) {
    if (!link.empty()) return Device::Get().OpenUrl(link);
    // Failed before it is returned, so the caller's one failure path covers a missing address as
    // well.
    const Operation<> nothing;
    nothing.Fail("no address");
    return nothing;
}

}  // namespace busline
