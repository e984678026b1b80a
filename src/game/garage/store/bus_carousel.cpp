/*
 * One bus stands at the centre, and a slide moves the old one out sideways as its neighbour comes
 * in. The index stays on the old bus until the slide ends, unless an instant jump changes it.
 * Listeners hear of a change once the buses are placed.
 */
#include "game/garage/store/bus_carousel.h"

namespace busline {

void BusCarouselLinearGO::OnCreate() {
    // The first bus decides for all whether places are anchored positions or local ones.
    useRect = !buses.empty() && buses[0] && buses[0]->Get<RectTransform>();
    if (centerSlot) {
        center = PlaceOf(*centerSlot);
    } else if (!buses.empty()) {
        const auto shown = std::ranges::find_if(buses, [](const SceneObject* bus) { return bus && bus->IsActive(); });
        index = shown == buses.end() ? 0 : static_cast<int>(shown - buses.begin());
        if (buses[index]) center = PlaceOf(*buses[index]);
    }
    for (int i = 0; i < std::ssize(buses); ++i) SetActive(buses[i], i == index);
    if (!buses.empty()) Place(buses[index]);
    if (prevButton) prevButton->Clicked.Add(this, &BusCarouselLinearGO::Prev);
    if (nextButton) nextButton->Clicked.Add(this, &BusCarouselLinearGO::Next);
}

int BusCarouselLinearGO::Wrapped(int i) const {
    const int count = static_cast<int>(buses.size());
    // The remainder keeps the sign of i, so the count is added: with 5 buses, -1 gives 4 and 7
    // gives 2. There must be at least one bus.
    return (count + i % count) % count;
}

Vec3 BusCarouselLinearGO::PlaceOf(SceneObject& object) const {
    const auto* rect = useRect ? object.Get<RectTransform>() : nullptr;
    return rect ? Vec3{rect->AnchoredPosition(), 0} : object.LocalPosition();
}

void BusCarouselLinearGO::Place(SceneObject* bus, float offset) const {
    if (!bus) return;
    const Vec3 place = center + kRight * offset;
    useRect ? RectOf(*bus).SetAnchoredPosition(Vec2{place}) : bus->SetLocalPosition(place);
}

void BusCarouselLinearGO::Slide(int dir) {
    if (sliding || buses.size() < 2 || !IsActiveAndEnabled()) return;
    const int to = Wrapped(index + dir);
    if (!buses[index] || !buses[to]) return;
    sliding = {index, to};
    buses[to]->SetActive(true);
    // Going forward, the new bus travels from +slideDistance to 0 as the old one goes from 0 to
    // -slideDistance.
    Start(Travel(dir > 0 ? slideDistance : -slideDistance));
}

Routine BusCarouselLinearGO::Travel(float distance) {
    for (float t = 0; duration > 0 && t < 1;) {
        t = std::min(t + (useUnscaledTime ? Time::RealDelta() : Time::Delta()) / std::max(duration, 0.0001f), 1.0f);
        Place(buses[sliding->from], -distance * t);
        Place(buses[sliding->to], distance * (1 - t));
        co_await NextFrame();
    }
    FinishSlide();
}

void BusCarouselLinearGO::FinishSlide() {
    if (!sliding) return;
    const auto [from, to] = *sliding;
    // An instant jump may have shown a third bus meanwhile.
    for (const int left : {from, index}) SetActive(buses[left], left == to);
    SetActive(buses[to], true);
    Place(buses[from]);
    Place(buses[to]);
    index = to;
    OnIndexChanged.Raise(index);
    // Cleared last, so a listener that asks for another slide is turned down.
    sliding.reset();
}

void BusCarouselLinearGO::SetIndexInstant(int i) {
    if (buses.empty() || Wrapped(i) == index) return;
    SetActive(buses[index], false);
    index = Wrapped(i);
    SetActive(buses[index], true);
    Place(buses[index]);
    OnIndexChanged.Raise(index);
}

}  // namespace busline
