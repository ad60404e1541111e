/*
 * Drives one seat: its occupant, badge, turn timer, gains and win counters. AddPlayer and
 * OutPlayer switch it between taken and free, and OutPlayer also puts it into its starting state.
 * Win counters come from a pool and stand in lanes, so several can be up at once: gains hands out
 * the lanes, and leavingPlates remembers the counters on their way out. A win reaches the shown
 * balance when its counter has flown off, unless SetInHand has set a newer balance meanwhile.
 */
#include "table/objects/seats/Player.h"

#include "app/model/Levels.h"
#include "app/model/User.h"
#include "app/ui/SpritePooler.h"
#include "app/util/ColorUtil.h"
#include "app/util/Util.h"

namespace table {

namespace {
constexpr int LongestName = 10;
constexpr int GlowingLevel = 9;
constexpr double SparkleSeconds = 3;
constexpr double WinFlightDelay = 0.1;
constexpr double WinFlightSeconds = 1;
// How far above the last a win counter stands that comes while another is up, in world units: its height
// and a little.
constexpr double WinPanelLane = 46.0 / 128;
// How long an achievement holds the portrait: its entrance, its stay and its fade.
constexpr double AchievementSeconds = 4.5;

// A negative level has no text but still takes the lowest badge; one beyond the top badge keeps
// its own text and takes the top badge.
void ShowLevel(Label& text, Image& badge, int level) {
    constexpr int topBadge = ToInt(EnumLevel::God);
    text.SetText(level < 0 ? QString() : Levels::LevelToString(level));
    badge.SetSprite(SpritePooler::GetAchievementSprite(std::clamp(level, 0, topBadge)));
}
} // namespace

void Player::OnCreated() {
    countDown->SetParts({.countdownText = Bind("playerCountDown"), .timerImage = Bind("playerTimer")});
    playerChips->SetSymbol("$");
    playerValue->SetSymbol("$");
    buttonSit->onClick.Set(this, [this] { onSitTapped.Emit(); });
    playerProfile->onClick.Set(this, [this] {
        if (hasPlayer && !conId.isEmpty())
            onProfileTapped.Emit();
    });
    OutPlayer();
}

void Player::InitSit(int number, const QString& label) {
    sit = number;
    sitAvailable = true;
    sitLabel->SetText(label.isEmpty() ? ToText(number) : label);
    // Runs after sitAvailable is set, because OutPlayer shows the sit button according to that
    // flag.
    OutPlayer();
}

void Player::AddPlayer(const Occupant& occupant) {
    hasPlayer = true;
    conId = occupant.connectId;
    fName = occupant.firstname.left(LongestName);
    // The cut counts UTF-16 units and can split a character that takes two, such as an emoji. If
    // the tenth unit is a first half, it is dropped and nine remain.
    if (!fName.isEmpty() && fName.back().isHighSurrogate())
        fName.chop(1);

    buttonSit->SetActive(false);
    SetButtonProfile(true);
    SetDealer(false);
    SetDisabled(false);
    SetProperty("own", User::Instance && User::Instance->connectId == conId);
    playerName->SetText(sitLabel->Text() + " " + fName);
    SetInHand(occupant.inHand);
    ShowLevel(*playerLevelText, *playerLevelImage, occupant.level);
    playerVip->SetActive(occupant.vip);
    playerImage->Show(conId, occupant.avatar);
    spriteGlow->Glow(occupant.level >= GlowingLevel);
    gains.Cancel();
    node.SetAlpha(1);
    playerProfile->SetActive(true);
}

void Player::OutPlayer() {
    StopTimer();
    SetProperty("winShowing", false);
    gains.ClearPlates();
    leavingPlates.clear();
    hasPlayer = false;
    conId.clear();
    fName.clear();
    playerImage->Clear();
    playerProfile->SetActive(false);
    buttonSit->SetActive(sitAvailable);
    SetStat(EnumStat::NONE);
    spriteGlow->Glow(false);
    SetDealer(false);
    // These are drawn apart from the profile, and would otherwise play on over the free seat.
    gains.Cancel();
    playerEmoji->SetActive(false);
    playerAchievement->SetActive(false);
    winEffect->SetActive(false);
}

void Player::SetDealer(bool active) {
    if (active && !hasPlayer)
        return;
    // The name and the dealer mark take turns in the same seat: showing one hides the other.
    playerName->SetActive(!active);
    playerDealer->SetActive(active);
    if (!active)
        return;
    playerDealer->SetText(SingletonLanguange::Get("DEALER"));
    playerDealer->node.SetScale(0);
    Animate(playerDealer).Scale(1, 0.3).SetEase(Ease::OutBack);
    Audio::PlayOneShot(EnumSound::blop);
}

void Player::SetDisabled(bool active) {
    playerImage->SetColor(active ? ColorUtil::GetDisabledColor() : QColor(Qt::white));
}

void Player::SetInHand(double value) {
    // Drops the balances still waiting for their win counters, so that none of them overwrites
    // this newer one.
    pendingInHand.DropAll();
    playerChips->SetValue(value);
}

void Player::SetStat(EnumStat stat, const QString& txt, const QString& reverseText, double hideInSec) {
    // Stops the timed reset of an earlier badge, which would otherwise clear this one too soon.
    hideStatRoutine.Stop();
    if (reverseText.isEmpty())
        playerValue->Hide();
    else
        playerValue->SetText(reverseText);

    curStat = stat;
    // A named stat without a text shows its own name, so FOLD alone reads "FOLD". CUSTOM shows
    // only the text it is given, and NONE shows nothing.
    const bool named = stat != EnumStat::NONE && stat != EnumStat::CUSTOM;
    playerStat->SetProperty("stat", EnumName(stat));
    playerStat->SetText(stat == EnumStat::NONE ? QString() : named && txt.isEmpty() ? EnumName(stat) : txt);
    // A badge with nothing to say stays hidden: a Gaple loser shows only its value label beside it.
    playerStat->SetActive(!playerStat->Text().isEmpty());
    if (stat != EnumStat::NONE)
        Pop(*this, playerStat, 0.1, 1.2);
    // The reset goes through SetStat, so the value label disappears together with the badge.
    if (hideInSec > 0)
        hideStatRoutine = After(hideInSec, [this] { SetStat(EnumStat::NONE); });
}

void Player::ClearStat(bool resetFold, bool resetWait) {
    // A fold or wait badge stays unless its flag allows the reset. Unlike SetStat, this leaves the
    // value label and a pending timed reset alone.
    if ((curStat == EnumStat::FOLD && !resetFold) || (curStat == EnumStat::WAIT && !resetWait))
        return;
    curStat = EnumStat::NONE;
    playerStat->SetText({});
    playerStat->SetActive(false);
}

void Player::StartTimer(double milliseconds, const TimerOptions& options) {
    // OutPlayer hides the profile, so a free seat starts no timer and calls none of the callbacks.
    if (!playerProfile->IsActive())
        return;
    SetStat(EnumStat::NONE);
    // Copies the caller's stop callback, since the options are only a reference and the countdown
    // outlasts this call.
    const auto onStop = [this, onStopTimer = options.onStopTimer] {
        inTimer = false;
        SetStat(curStat);
        Call(onStopTimer);
    };
    // Set first: a time that has run out already stops the countdown inside its start.
    inTimer = true;
    countDown->InitSecond(milliseconds / 1000, {}, options.betTimerFillImage);
    countDown->StartCountDown({.onTimerStart = options.onTimerStart,
                               .onTimerTick = options.onTickTimer,
                               .onTimerStop = onStop,
                               .onTimerShake =
                                   [this] {
                                       Animate().ShakePosition(0.4, 0.3);
                                       Audio::PlayOneShot(EnumSound::request);
                                   },
                               .fillImage = true});
}

void Player::StopTimer() {
    // Clears the flag before stopping, so a second call, even one from inside the stop callback,
    // does nothing.
    if (std::exchange(inTimer, false))
        countDown->StopCountDown();
}

// The plate counts up by an even share with each chip that lands, and shows the whole win with the last.
void Player::SetWinPanel(WinPanel& winPanel, int idx, int count, double value, double inHand) {
    // Only the call with idx 0 takes a lane and readies the counter, so each win has to start
    // there and run up to count - 1.
    if (idx == 0) {
        SetProperty("winShowing", true);
        const int lane = gains.PlateUp();
        // A counter leaving this lane, or the one below, would rise through the new one.
        std::erase_if(leavingPlates, [lane](const LeavingPlate& leaving) {
            // For a new counter in lane 2, those leaving lanes 2 and 1 are in the way.
            const bool inTheWay = leaving.lane == lane || leaving.lane == lane - 1;
            // After goneAt the flight's own completion has handed the counter back to the pool,
            // where another win may have taken it, so it is not reset again here.
            if (leaving.panel && inTheWay && Time::Now() < leaving.goneAt)
                WinPooler::Get().ResetItem(*leaving.panel);
            // Also drops the entries whose time is up, which keeps the list from growing.
            return inTheWay || Time::Now() >= leaving.goneAt;
        });
        winPanel.node.SetPosition(posWinStart->Position() + Vec(0, WinPanelLane * lane));
        winPanel.RestoreAlpha();
        winPanel.SetSymbol("$");
        winPanel.SetValue(0);
        winPanel.SetActive(true);
    }
    winPanel.StepValue(value / count);
    Audio::PlayOneShot(EnumSound::chip);
    if (idx + 1 < count)
        return;
    // Makes good any rounding in the shares, as when 100 is split over 3 chips.
    winPanel.SetValue(value);
    // Not SetInHand, which would drop the amounts of later wins that are on their way too.
    const auto showChips = pendingInHand.Guard([this, inHand] { playerChips->SetValue(inHand); });
    // The lane was chosen in the call with idx 0, so it is read back from where the counter
    // stands: an offset of 0.71875 divided by WinPanelLane gives lane 2.
    const Vec3 lane = winPanel.Position() - posWinStart->Position();
    const int laneIndex = qRound(lane.y() / WinPanelLane);
    gains.PlateLeaves(laneIndex);
    leavingPlates.push_back({winPanel, laneIndex, Time::Now() + WinFlightDelay + WinFlightSeconds});
    // Under a counter that still stands it fades where it is.
    const Vec3 away = gains.LaneHeld(laneIndex + 1) ? winPanel.Position() : posWinEnd->Position() + lane;
    Animate(winPanel)
        .Move(away, WinFlightSeconds)
        .SetDelay(WinFlightDelay)
        .OnStart([&winPanel] { winPanel.FadeInOut(0, WinFlightSeconds); })
        .OnComplete([&winPanel] { WinPooler::Get().ResetItem(winPanel); });
    // Waits 1.1 seconds, as long as the flight with its delay. SetInHand can cancel this balance
    // through pendingInHand; the callback after it is separate, so that PlateDown still answers
    // the PlateUp of this win.
    After(WinFlightDelay + WinFlightSeconds, showChips);
    After(WinFlightDelay + WinFlightSeconds, [this] { SetProperty("winShowing", gains.PlateDown()); });
}

void Player::ShowWinEffect(double delay) {
    // Looks at hasPlayer when the sparkle is due and not when it is ordered, so a seat left during
    // the delay stays without it.
    NewSequence()
        .InsertCallback(delay, [this] { winEffect->SetActive(hasPlayer); })
        .InsertCallback(delay + SparkleSeconds, [this] { winEffect->SetActive(false); });
}

void Player::ShowEmoji(EnumEmoji enumEmoji) {
    if (IsActive() && hasPlayer)
        playerEmoji->ShowEmoji(enumEmoji);
}

void Player::ShowAchievement(const QString& acvId, const QString& acvTitle, double exp) {
    gains.Achievement(AchievementSeconds, [this, acvId, acvTitle, exp] {
        // The earner is noted when the display starts. If someone else has the seat by the time
        // the callback comes, they get neither the sparkle nor the new level.
        playerAchievement->Show(acvId, acvTitle, Guard([this, exp, earner = conId] {
                                    if (!Holds(earner))
                                        return;
                                    ShowWinEffect(0);
                                    ShowLevel(*playerLevelText, *playerLevelImage, Levels::LevelByExp(exp));
                                }));
    });
}

Node& Player::GetPosAdmin(int sitAngle) const {
    // Both limits belong to the right: 0 and 180 give posAdminRight, -1 and 181 give posAdminLeft.
    return sitAngle >= 0 && sitAngle <= 180 ? *posAdminRight : *posAdminLeft;
}

void Player::StepValue(double stepValue, bool formatChip, bool reverse) {
    playerValue->StepValue(reverse ? -stepValue : stepValue, formatChip, true);
    Audio::PlayOneShot(EnumSound::chip);
}

void Player::SetValue(double value, double fadeDelay, double fadeDuration, bool formatChip) {
    // The label hides only after the punch has ended. The callback copies the fade times, as it
    // runs when this call has long returned.
    playerValue->PunchValue(value, formatChip, true,
                            Guard([=, this] { playerValue->Hide(fadeDelay, fadeDuration); }));
}

} // namespace table
