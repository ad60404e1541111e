#pragma once

// One seat: a sit button while it is free, and otherwise the player's picture, name, chips, level, status,
// turn timer and effects. It only shows and reports taps; the table decides what they lead to.

#include "app/ui/widgets/CountDown.h"
#include "table/objects/common/StepperText.h"
#include "table/objects/scenery/SpriteGlow.h"
#include "table/objects/seats/FlyUp.h"
#include "table/objects/seats/PlayerAchievement.h"
#include "table/objects/seats/PlayerEmoji.h"
#include "table/objects/seats/PlayerPicture.h"
#include "table/objects/seats/SeatGains.h"
#include "table/objects/seats/WinPanel.h"

namespace table {

// Who takes a seat.
struct Occupant {
    QString connectId;
    QString firstname;
    double inHand = 0;
    bool vip = false;
    // Below 0 none is shown.
    int level = 0;
    int avatar = 0;
};

class Player : public Component {
public:
    static constexpr auto Template = "table/objects/seats/Player.qml";
    using Component::Component;

    struct TimerOptions {
        OnCallback onTimerStart, onTickTimer;
        // Also when the timer is stopped early.
        OnCallback onStopTimer;
        // An action panel's own ring, which fills in step.
        Image* betTimerFillImage = nullptr;
    };

    // Makes it a free seat. The label is the number unless one is given.
    void InitSit(int number, const QString& label = {});
    void AddPlayer(const Occupant& occupant);
    void OutPlayer();

    int Sit() const { return sit; }
    bool HasPlayer() const { return hasPlayer; }
    bool Holds(const QString& connectId) const { return hasPlayer && conId == connectId; }
    const QString& ConId() const { return conId; }
    const QString& FName() const { return fName; }
    // The seat's label and the name.
    QString Username() const { return playerName->Text(); }
    QString LevelText() const { return playerLevelText->Text(); }
    // The won or lost amount shown over the seat last.
    QString ValueText() const { return playerValue->Text(); }
    EnumStat CurStat() const { return curStat; }
    bool InTimer() const { return inTimer; }

    void SetDealer(bool active);
    void SetDisabled(bool active);
    void SetButtonProfile(bool enable) { playerProfile->SetInteractable(enable && hasPlayer); }
    // Wins over the amount that a win panel still in flight would show.
    void SetInHand(double value);

    // `txt` replaces the status's name, and `reverseText` shows on the value label.
    void SetStat(EnumStat stat, const QString& txt = {}, const QString& reverseText = {},
                 double hideInSec = 0);
    void ClearStat(bool resetFold, bool resetWait);

    // Does nothing on a free seat.
    void StartTimer(double milliseconds, const TimerOptions& options);
    void StopTimer();

    // "XP" is experience; any other type counts as points. Gains rise side by side, each in its own lane,
    // but wait for a win counter or an achievement over the portrait to go.
    void AddValue(double value, const QString& valueType) { gains.Add(value, valueType); }
    // Once for each of the `count` chips of a win. The last sends the panel up and away and back to its pool.
    // A second win that arrives while one is still up stands above it; one that arrives while another leaves
    // takes its lane, and the leaving one goes at once.
    void SetWinPanel(WinPanel& winPanel, int idx, int count, double value, double inHand);
    void ShowWinEffect(double delay);

    void ShowEmoji(EnumEmoji enumEmoji);
    // Waits for the gains and any earlier achievement to go.
    void ShowAchievement(const QString& acvId, const QString& acvTitle, double exp);
    void FadeInOut(double alpha, double duration) { Animate().Fade(alpha, duration); }
    Node& GetPosAdmin(int sitAngle) const;

    // The value label.
    void StepValue(double stepValue, bool formatChip, bool reverse);
    void SetValue(double value, double fadeDelay, double fadeDuration, bool formatChip);

    core::Signal<> onSitTapped;
    core::Signal<> onProfileTapped;
    // The ends of chip flights.
    const Ref<PlayerPicture> playerImage = Bind("playerImage");
    const Ref<StepperText> playerChips = Bind("playerChips");
    // Also shows a title over the portrait.
    const Ref<PlayerAchievement> playerAchievement = Bind("playerAchievement");

private:
    void OnCreated() override;

    Ref<Button> buttonSit = Bind("buttonSit");
    Ref<Label> sitLabel = Bind("sitLabel");
    Ref<Button> playerProfile = Bind("playerProfile");
    Ref<CountDown> countDown = Bind("playerTimer");
    Ref<SpriteGlow> spriteGlow = Bind("spriteGlow");
    Ref<Label> playerName = Bind("playerName");
    Ref<Label> playerStat = Bind("playerStat");
    Ref<StepperText> playerValue = Bind("playerValue");
    Ref<FlyUp> playerExp = Bind("playerExp");
    Ref<FlyUp> playerScore = Bind("playerScore");
    Ref<Label> playerLevelText = Bind("playerLevelText");
    Ref<Image> playerLevelImage = Bind("playerLevelImage");
    Ref<Node> playerVip = Bind("playerVip");
    Ref<Label> playerDealer = Bind("playerDealer");
    Ref<Node> winEffect = Bind("winEffect");
    Ref<PlayerEmoji> playerEmoji = Bind("playerEmoji");
    Ref<Node> posWinStart = Bind("posWinStart");
    Ref<Node> posWinEnd = Bind("posWinEnd");
    Ref<Node> posAdminLeft = Bind("posAdminLeft");
    Ref<Node> posAdminRight = Bind("posAdminRight");

    SeatGains gains{*this, *playerExp, *playerScore};
    // Win counters on their way out: the lane that each has left, and when it will be gone.
    struct LeavingPlate {
        Ref<WinPanel> panel;
        int lane;
        double goneAt;
    };
    std::vector<LeavingPlate> leavingPlates;

    int sit = 0;
    bool sitAvailable = false;
    bool hasPlayer = false;
    bool inTimer = false;
    QString conId;
    QString fName;
    EnumStat curStat = EnumStat::NONE;
    RoutineHandle hideStatRoutine;
    core::CallbackScope pendingInHand;
};

} // namespace table
