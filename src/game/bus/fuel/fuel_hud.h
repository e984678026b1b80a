#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace busline {

struct FuelEconomy {
    std::string rate;
    std::string distanceToEmpty;
};

/// The gauge's two lines for a consumption in litres an hour and a signed speed in km/h.
FuelEconomy DescribeEconomy(float litersPerHour, float speed, float litersLeft);

/// The dashboard's fuel gauge, for whichever vehicle is the player's. Every widget is optional.
class FuelHUD_FromOstrel : public Component {
public:
    Ref<SceneObject> fuelNeedle;
    float emptyZ = 220;  ///< The needle's local angles.
    float fullZ = 400;
    float needleFollowSpeed = 8;
    Ref<Label> fuelPercentText;
    Ref<Label> fuelLitersText;
    Ref<Label> fuelRateText;
    Ref<Label> dteText;
    Ref<Image> lowFuelIcon;
    float lowFuelThreshold = 0.1f;
    float rateSmooth = 8;

private:
    void OnLateFrame() override;
    void TurnNeedle(float fill) const;
    void MeasureRate(float liters);

    float lastCapacity = -1;
    float emaRateLph = 0;
};

}  // namespace busline
