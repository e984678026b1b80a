#pragma once

#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace busline {

/// Shows one loading tip, gently pulsing.
class StylishLoadingScreen : public Component {
public:
    Ref<Label> tipText;  ///< Optional.
    /// In Sinhala whatever the display language. At least one.
    std::vector<std::string> tips{
        "බස් නැවතුමට ළං වන විට වේගය අඩු කර, සලකුණ මත නවත්වන්න.", "ඉන්ධන අවසන් වීමට පෙර ඉන්ධන පිරවුම්හලකට ගොඩ වන්න.",
        "ඊළඟ නැවතුමට යන මඟ සොයා ගැනීමට කුඩා සිතියම බලන්න.",     "නියමිත වේලාවට ගමන නිම කර වැඩිපුර තරු දිනා ගන්න.",
        "උපයන කාසිවලින් ගරාජයේදී ඔබේ බසය අලංකාර කර ගන්න.",     "සැමවිටම පාරේ වම් පසින් ධාවනය කරන්න. සුබ ගමන්!",
    };

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace busline
