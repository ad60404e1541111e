#pragma once

// The seven-seat table for domino hands with shared table tiles, drawn with no room behind it: felt, seats on
// their ring around the dealer, the deck, the chips and the bet panel, and the drawing operations that a
// driver calls in order. The QiuQiu table's pieces serve it: the ring, the hands and the pot chips of the
// frame.
//
// A driver fills the seats through their players, then for each hand calls CardReset, waits for
// DealInProgress to be 0 before each dealing step of `holdem`, and moves the chips with DrawBlind or
// DrawChip, RoundChip, RoundSplit and Win, gathering them with the ChipReset of `chips`.

#include "devtools/tableview/HoldemTiles.h"
#include "games/table/AchievementShow.h"
#include "games/table/BetController.h"
#include "games/table/DominoHands.h"
#include "games/table/Felt.h"
#include "games/table/PotChips.h"
#include "table/objects/scenery/Dealer.h"
#include "table/objects/scenery/TableLogo.h"

namespace devtools::tableview {

void RegisterGame(engine::Scenes& scenes);

// How many seat steps bring the place at `angle` to the bottom, clockwise when positive; 0 for any angle that
// is no seat's.
int RotationStep(int angle);

class GameController : public Component,
                       public TableHost,
                       public HandArrangement,
                       public QiuQiuOptions,
                       public Single<GameController> {
public:
    static constexpr auto Template = "devtools/tableview/SceneHoldem.qml";
    // The angle of the place in front of the player.
    static constexpr int BottomAngle = 180;

    explicit GameController(Node& node);

    EnumLayout CurrentLayout() const override { return currentLayout; }
    // Shows "Changing layout" for a second, unless the layout is that one already or is being changed.
    void ChangeLayout(EnumLayout targetLayout) override;
    bool RotateSit() const override { return rotateSit; }
    void SetRotateSit(bool on) override { rotateSit = on; }
    EnumBetRule CurrentRule() const override { return currentRule; }
    EnumBetRule NextRule() const override { return nextRule; }
    void ShowHideMixSwitch(OnCallback onMix, OnCallback onSwitch) override;
    int CurrentComboIdx() const override { return tiles->posTouch->CurrentCombo(); }
    void ChangeCombo(int comboIdx) override { tiles->posTouch->ChangeCombo(comboIdx); }
    void SendEmoji(EnumEmoji enumEmoji) override;
    QStringList GetPlayerIds() const override { return seats->GetPlayerIds(); }
    void StopTickSound() override { seats->StopTickSound(); }

    // Seats. `SeatRing::All` in place of a seat number means every seat from 1 to 7. `ring` turns them.
    // Brings the player's own seat to the bottom, when they have one.
    void EnableRotation();
    // Brings seat 4 back to the bottom.
    void DisableRotation();
    void SetStat(int sitNo, EnumStat stat) { seats->SetStat(sitNo, stat); }
    // The rule in force, shown on the logo, and with `setNextRule` the next round's too.
    void SetCurrentRule(bool visible, EnumBetRule newRule, bool setNextRule);
    // The spotlight of the place that stands at that angle now; 0 is the dealer's.
    void SetSpotLight(int angle, bool visible);

    // Turn timers. Each lights its seat and keeps the one tick going while any seat counts; `onTimerStop`
    // runs for each seat whose timer ends or is stopped.
    void StartTimer(int sitNo, double milliseconds, OnCallback onTimerStop = {});
    void StopTimer(int sitNo);

    // Tiles. The hands' own operations are those of `tiles` and `holdem`.
    // Gathers every tile, the table's too, and for a new round shuffles them.
    void CardReset(bool newRound);
    // Dims the own hand, or brings it back, while the player plays at that seat; otherwise nothing.
    void FadeInOutPlayerCard(int sit, bool alpha);
    int DealInProgress() const { return tiles->DealCount(); }

    // Chips.
    // Every listed seat throws `count` chips onto its bet at once.
    void DrawBlind(const std::vector<ChipData>& chipDatas, int count);
    Sequence DrawChip(int sitNo, double endValue, double inHand, int count, OnCallback onDrawStart = {},
                      OnCallback onDrawComplete = {});
    void RoundChip(int round, double endValue) { chips->RoundChip(round, {endValue}); }
    void RoundSplit(int round, const std::vector<double>& values, int count) {
        chips->RoundSplit(round, values, count);
    }
    // Pays the pot of that round, or its side pot `posIdx` once it has been split.
    void Win(int rnd, int posIdx, int sit, double win, double inhand, EnumStat stat, int count);

    const Ref<SeatRing> seats = BindSelf();
    const Ref<SeatCarousel> ring = BindSelf();
    const Ref<DominoHands> tiles = BindSelf();
    const Ref<HoldemTiles> holdem = BindSelf();
    const Ref<PotChips> chips = BindSelf();
    const Ref<ChipFlights> chipFlights = BindSelf();
    const Ref<AchievementShow> achievements = BindSelf();
    const Ref<BetController> betController = Bind("betController");

private:
    void OnStart() override;
    void SetTable();
    void SetLayout();
    // On a phone the portrait in front of the simple layout's hand takes no tap.
    void ApplyProfileRule();

    Ref<Felt> felt = Bind("felt");
    // Says nothing here; bound so that her bubble starts closed.
    Ref<Dealer> dealer = Bind("dealer");
    Ref<TableLogo> tableLogo = Bind("tableLogo");
    Ref<Node> tableBase = Bind("tableBase");
    Ref<Node> tableBaseSimple = Bind("tableBaseSimple");
    Ref<Node> tableBaseClassic = Bind("tableBaseClassic");

    EnumLayout currentLayout = EnumLayout::simple;
    bool rotateSit = false;
    EnumBetRule currentRule = EnumBetRule::NoRule;
    EnumBetRule nextRule = EnumBetRule::NoRule;
};

} // namespace devtools::tableview
