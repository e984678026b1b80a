/*
 * Supplies the steps that a result screen is put together from: resetting, the logo and the lines
 * flying in, the coin count, the stars and the final settlement. A derived screen calls SetUpPanel
 * once, Open for each showing, then awaits the reveals in its own order and ends in WaitForClose.
 * The `closed` flag links Close to that wait, and shownCoins links the running count to a later
 * bonus.
 */
#include "game/missions/summary/result_panel.h"

#include "engine/device/device.h"
#include "game/playerdata/ads/double_coins_offer.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

constexpr Vec2 kFromLeft{-1500, 0};
constexpr Vec2 kFromRight{1500, 0};
constexpr Vec2 kFromBelow{0, -800};
constexpr float kEmptyStarsTime = 0.1f;
constexpr float kBonusCountTime = 0.8f;
constexpr fx::Punch kBonusPunch{{1.2f, 0.3f, Ease::OutBack}, {1, 0.25f, Ease::InBack}};
constexpr fx::Cue kBonusCue{0.9f, {1.3f, 1.5f}};
constexpr fx::Cue kImpactCue{0.6f, {0.95f, 1.05f}};
constexpr fx::Cue kCoinLeavesCue{0.3f, {1, 1.3f}};

std::string Line(std::string_view captionId, std::string_view figure) {
    // Pads the caption to 12 characters so that the colons line up in a fixed-width font: a
    // caption of 5 gets 7 spaces. A longer one is not cut.
    return fmt::format("{:<12} :  <color={}>{}</color>", Localized(captionId), fx::kFigureColor, figure);
}

}  // namespace

void ResultPanel::SetUpPanel() {
    Reset();
    SetUpCard();
    for (Button* button : {btnContinue.Get(), btnCloseX.Get()}) {
        if (!button) continue;
        // Cleared first, so setting the panel up again does not make one press call Close twice.
        // Close is virtual, so the derived screen's own version runs.
        button->Clicked.Clear();
        button->Clicked.Add(this, &ResultPanel::Close);
    }
}

void ResultPanel::Reset() {
    HideStarsInstant();
    SetActive(missionCompleteLogo, false);
    SetActive(chestImage, false);
    SetActive(wachadpopup, false);
    if (!btnContinue) return;
    btnContinue->interactable = false;
    // A fade or pulse still running from the last showing would write over the alpha set next.
    Tween::CancelAll(&btnContinue->Owner());
    fx::SetAlpha(&btnContinue->Owner(), 0);
}

void ResultPanel::Open() {
    closed = false;
    // The next count starts from nothing; without this, a bonus before the first count would start
    // from the previous route's coins.
    shownCoins = 0;
    SetActive(panelRoot, true);
    RebuildAllLayouts();
    Reset();
    for (const auto& line : {txtStartPoint, txtEndPoint, txtEarnedCoins, txtTime, txtTotalXP}) {
        if (!line) continue;
        line->text.clear();
        // Its icon must not show before it has flown in.
        line->Owner().SetLocalScale(0);
    }
    PlayWinnerSound();
}

void ResultPanel::SafeVibrate() { Device::Get().Vibrate(); }

void ResultPanel::Land() {
    Start(ShakeCanvas());
    if (vibrateOnImpact) SafeVibrate();
    PlaySfx(impactSound, kImpactCue);
}

Routine ResultPanel::ImpactAnimateLogo() {
    return Play(style.logo, missionCompleteLogo, {0, style.logoHeight}, [this] { Land(); });
}

Routine ResultPanel::ImpactAnimateElement(Ref<Label> line, Vec2 flyFromOffset, fx::Action write) {
    // A missing label returns before the delay, so it costs the reveal no time.
    if (!line) co_return;
    if (style.lineDelay > 0) co_await RealSeconds(style.lineDelay);
    co_await Play(style.line, line->Owner(), flyFromOffset, [this] { Land(); });
    // Runs only after landing. Open has emptied the label, so it flies in without its text.
    write();
    if (style.linePause > 0) co_await RealSeconds(style.linePause);
}

Routine ResultPanel::RevealLines(Figures figures) {
    const auto typeIn = [this](Ref<Label> line, Vec2 from, std::string text) {
        // The action copies the label and the text, because the typewriter is started, not
        // awaited, and goes on after this line's routine has ended.
        return ImpactAnimateElement(line, from, [=, this] { Start(Play(fx::Typewriter{}, line, text)); });
    };
    // Minutes are shown as a decimal fraction: 90 seconds gives 1.50, not 1:30.
    const std::string minutes = fmt::format("{:.2f} {}", figures.durationSeconds / 60, Localized("RESULT_MINUTES"));

    co_await typeIn(txtStartPoint, kFromLeft, Line("RESULT_START", figures.startName));
    co_await typeIn(txtEndPoint, kFromRight, Line("RESULT_END", figures.endName));
    // Capturing by reference works because this routine awaits the line, which keeps `figures`
    // alive until the action has run.
    co_await ImpactAnimateElement(txtEarnedCoins, kFromLeft, [&] {
        Restart(coinCount, CountUpLettraWithSound(0, figures.coins, style.count.duration, ""));
        Start(SpawnFlyingCoins(figures.coins));
    });
    co_await typeIn(txtTime, kFromRight, Line("RESULT_TIME", minutes));
    co_await ImpactAnimateElement(txtTotalXP, kFromBelow, [&] {
        const auto wording = [](int xp) { return Line("RESULT_XP", fmt::format("{}xp", xp)); };
        Start(Play(style.count, txtTotalXP, 0, figures.xp, wording));
    });
}

Routine ResultPanel::CountUpLettraWithSound(int from, int to, float duration, std::string bonusText) {
    const std::string bonus = bonusText.empty() ? "" : fmt::format(" <color=#DEA70D>{}</color>", bonusText);
    const auto wording = [this, bonus](int coins) {
        // Follows the number on the screen, not the target. If a bonus raises the total to 600
        // while 120 of 300 is showing, the new count runs from 120 to 600.
        shownCoins = coins;
        return Line("RESULT_EARNED", fmt::format("{} {}{}", coins, Localized("RESULT_COINS"), bonus));
    };
    return Play(fx::CountUp{duration, style.count.ticks}, txtEarnedCoins, from, to, wording,
                [this] { Play(style.tick, uiAudioSource, coinSound); });
}

void ResultPanel::UpdateCoinsDisplay(int newCoinAmount, const std::string& extraText) {
    if (!txtEarnedCoins) return;
    // Copied first, since the restarted count changes shownCoins and the log below still needs the
    // old figure.
    const int from = shownCoins;
    // Shares its handle with the count in RevealLines, so a count still under way is replaced and
    // the two do not write to the label in turn.
    Restart(coinCount, CountUpLettraWithSound(from, newCoinAmount, kBonusCountTime, extraText));
    PlaySfx(coinSound, kBonusCue);
    Tween::CancelAll(&txtEarnedCoins->Owner());
    Play(kBonusPunch, &txtEarnedCoins->Owner());
    Start(SpawnFlyingCoins(newCoinAmount));
    Log::Info("[{}] 💰 Coins updated: {} → {}", style.logName, from, newCoinAmount);
}

void ResultPanel::OnCoinLeft() { Play(kCoinLeavesCue, uiAudioSource, coinSound); }

Routine ResultPanel::ShowEmptyStars() {
    fx::ResetStars(starImages, starOff, true);
    co_await RealSeconds(kEmptyStarsTime);
}

Routine ResultPanel::ShowCelebrationEffect() {
    return Play(style.fireworks, this, panelRoot, {style.bursts.begin(), style.bursts.end()}, celebrationDuration);
}

void ResultPanel::PopInContinueButton() {
    if (!btnContinue) return;
    // Undoes what Reset switched off; until this call the button takes no presses.
    btnContinue->interactable = true;
    Play(style.continueButton, &btnContinue->Owner());
}

Routine ResultPanel::WaitForClose() {
    // Checks a flag rather than waiting for a click, so a Close that came before this call is not
    // missed.
    co_await Until([this] { return closed; });
    SetActive(panelRoot, false);
}

void ResultPanel::SettleUp(DoubleCoinsOffer* offer, int distanceKm) {
    // Must come before the final coins are read below, so that they include what this call gives.
    if (offer) offer->GiveNormalCoinsIfNotWatched();
    LiveDataManager* live = LiveDataManager::Instance();
    if (!live) return;
    // Without an offer, or with a final figure of 0, the stored total is left alone; the distance
    // is still sent.
    if (offer && offer->GetFinalCoinsGiven() > 0) live->SetTotalCoins(offer->GetFinalCoinsGiven());
    live->SetDistanceToServer(distanceKm);
}

}  // namespace busline
