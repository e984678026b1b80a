#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/core/curve.h"
#include "engine/ui/ui.h"

namespace busline {

/// Keeps one card of its object's row wider, larger and bordered. It animates in real time.
class CardFocusController : public Component {
public:
    /// What is empty is skipped.
    struct Card {
        Ref<LayoutElement> layout;
        Ref<SceneObject> contentRoot;
        Ref<Label> titleLettra, subLettra;
        Ref<Image> borderImage;
        Ref<Outline> borderOutline;
        Ref<Image> cardImage;
        SpritePtr smallSprite, largeSprite;
        RoutineHandle anim;
    };

    std::vector<Card> cards;
    float smallWidth = 360;
    float largeWidth = 560;
    float fixedHeight = 470;
    float titleLarge = 48;
    float titleSmall = 36;
    float subLarge = 16;
    float subSmall = 12;
    float smallScale = 0.85f;
    float largeScale = 1;
    float duration = 0.25f;  ///< Seconds.
    Curve easing = Curve::EaseInOut();
    Color borderOnColor{0.14f, 0.78f, 0.28f, 1};
    Color borderOffColor = kClear;
    Vec2 outlineOnDistance{6, 6};
    Vec2 outlineOffDistance{0, 0};

    int SelectedIndex() const { return current; }
    /// A hidden row changes at once. An index without a card is ignored, here and below.
    void Select(int index);
    /// Also mends what an interrupted animation has left.
    void SelectInstant(int index);
    void SetBorderInstant(const Card& card, float on01) const;

private:
    /// Everything about a card that moves with the focus.
    struct Look {
        float width, scale, titleSize, subSize;
        Color border;
        Vec2 outline;
    };

    void OnCreate() override { SelectInstant(current); }
    bool HasCard(int index) const { return index >= 0 && index < std::ssize(cards); }
    Look LookFor(bool isFocused) const;
    Look LookOf(const Card& card) const;
    static void Show(const Card& card, const Look& from, const Look& to, float blend);
    void Settle(const Card& card, bool isFocused) const;
    Routine AnimateCard(Card card, bool isFocused) const;

    int current = 0;
};

}  // namespace busline
