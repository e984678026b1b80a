/*
 * Tells a tap from a hold by time and plays the matching horn sound through one audio source.
 * StartHorn counts presses and starts a timer; if the timer runs out first the looping blast
 * begins, and if the last release comes first StopHorn plays the toot instead. CycleHorn moves
 * both sounds on, saves the choice and shows their names for a while.
 */
#include "game/bus/equipment/bus_horn_controller.h"

namespace busline {
namespace {

constexpr float kLabelTime = 5;

int SavedChoice(const SavedKey<int>& key, const std::vector<ClipPtr>& clips) {
    // The saved index may come from a longer list: a saved 5 with three clips becomes 2.
    return Clamp(key.Get(), 0, static_cast<int>(clips.size()) - 1);
}

void ChooseNext(int& index, const SavedKey<int>& key, const std::vector<ClipPtr>& clips) {
    if (clips.empty()) return;
    // Wraps round, so with three clips 2 is followed by 0.
    index = (index + 1) % static_cast<int>(clips.size());
    key.Set(index);
}

std::string NameOf(const std::vector<ClipPtr>& clips, int index) { return clips.empty() ? "-" : clips.at(index)->name; }

}  // namespace

void BusHornController::OnCreate() {
    if (!hornSource) hornSource = Owner().GetOrAdd<AudioSource>();
    tapIndex = SavedChoice(PrefKeyTap, tapHornClips);
    holdIndex = SavedChoice(PrefKeyHold, holdHornClips);
    busline::SetActive(hornNameLabel, false);
    if (changeHornButton) changeHornButton->Clicked.Add(this, &BusHornController::CycleHorn);
    if (!hornButton) return;

    // The button keeps these callbacks and may outlive this controller, so each one tests its
    // reference before calling.
    const auto whileAlive = [horn = Ref<BusHornController>(this)](void (BusHornController::*operation)()) {
        return [horn, operation] {
            if (horn) (horn.Get()->*operation)();
        };
    };
    hornButton->onDown = whileAlive(&BusHornController::StartHorn);
    hornButton->onUp = whileAlive(&BusHornController::StopHorn);
    hornButton->onTap = nullptr;
}

void BusHornController::StartHorn() {
    // A key and a finger may hold the horn at once: a second press joins the first, and only the last release counts.
    if (presses > 0) {
        ++presses;
        return;
    }
    // A toot is heard to its end, and the press that came during it is ignored, its release too.
    if (hornSource->IsPlaying()) return;
    presses = 1;
    isHolding = false;
    Restart(holdRoutine, HoldDetect());
}

Routine BusHornController::HoldDetect() {
    co_await RealSeconds(HoldThreshold);
    isHolding = true;
    PlayHold();
}

void BusHornController::StopHorn() {
    if (presses == 0) return;
    --presses;
    if (presses > 0) return;
    // Stopped before anything else, so that a release after 0.1 s can't be followed by a blast at
    // 0.2 s.
    holdRoutine.Stop();
    // Only a press that outlasted the threshold has set this, and its blast ends with the release.
    if (std::exchange(isHolding, false)) return hornSource->Stop();
    if (!hornSource->IsPlaying()) PlayTap();
}

void BusHornController::PlayTap() const {
    if (tapHornClips.empty()) return;
    // PlayHold leaves looping switched on.
    hornSource->loop = false;
    hornSource->PlayOneShot(tapHornClips.at(tapIndex), hornVolume);
}

void BusHornController::PlayHold() const {
    if (holdHornClips.empty()) return;
    hornSource->Stop();
    hornSource->loop = true;
    hornSource->volume = hornVolume;
    hornSource->clip = holdHornClips.at(holdIndex);
    hornSource->Play();
}

void BusHornController::CycleHorn() {
    ChooseNext(tapIndex, PrefKeyTap, tapHornClips);
    // The lists advance together but wrap separately: two toots and three blasts repeat as a pair
    // after six presses.
    ChooseNext(holdIndex, PrefKeyHold, holdHornClips);
    SavedSettings::Save();
    ShowLabel();
}

void BusHornController::ShowLabel() {
    if (!hornNameLabel) return;
    hornNameLabel->text =
        fmt::format("Tap: {}\nHold: {}", NameOf(tapHornClips, tapIndex), NameOf(holdHornClips, holdIndex));
    busline::SetActive(hornNameLabel, true);
    // Restarted on each change, so an earlier timer can't hide the newer text too soon.
    Restart(labelRoutine, HideLabelAfterDelay(kLabelTime));
}

Routine BusHornController::HideLabelAfterDelay(float seconds) const {
    co_await Seconds(seconds);
    busline::SetActive(hornNameLabel, false);
}

}  // namespace busline
