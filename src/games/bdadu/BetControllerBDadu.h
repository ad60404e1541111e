#pragma once

// The player's own panel at the dice table: the chip that a tap on the board bets, the chips at the table
// with buy-in and cash-out, stand up and emoji, and the strip of the round's own bets. It checks each bet
// against the round's limit, the areas already taken and the chips in hand before the bet goes out.

#include "app/ui/widgets/CustomToggleGroup.h"
#include "games/bdadu/BDaduBetItem.h"
#include "games/bdadu/TableBDadu.h"
#include "table/objects/betting/BetItems.h"

namespace games::bdadu {

class BetControllerBDadu : public Component, public Single<BetControllerBDadu> {
public:
    // The kind, the stake, and where on the screen the chips set off from.
    using OnBetBDadu = std::function<void(int kind, double value, Vec3 from)>;

    static constexpr int OrdinaryBets = 1;
    static constexpr int VipBets = 3;

    using Component::Component;

    // The panel becomes the player's, with the room's chips.
    void AddPlayer(bool isVip, double ih, const std::vector<double>& values);
    void RemovePlayer();
    void AddSit(double inHand, OnCallback standCallback);
    void RemoveSit();
    // A seat tops up, and a watcher takes a seat, from the same popup.
    void OfferChips() const;
    // Opens the board for a round's bets; with no callback they are only listed.
    void ShowBet(OnBetBDadu onBetBDadu);
    void HideBet(bool hideBetPanel);
    void ResetBet();
    // The chips in hand as the room counts them; the panel shows them less the bets that it has no answer to.
    void SetInHand(double value);
    void SetWinValue(double value);
    // The player's result for the roll, when the round had own bets.
    void SetWinLose(const DiceData& diceData);
    // The room refused a bet: the oldest one still unanswered is taken back.
    void TakeBackBet();
    // The room accepted one, and counts this much in hand after it.
    void ConfirmBet(double roomInHand);

    static int BetLimit();
    double InHand() const { return inHand; }
    const std::vector<BDaduData>& Bets() const { return bets; }
    int BetsLeft() const { return BetLimit() - int(bets.size()); }

    core::Signal<const DiceData&, std::vector<BDaduData>&> onWinLose;

private:
    void OnCreated() override;
    void OnStart() override;
    void InitToggle(bool isVip);
    void OnToggleChipChanges(Toggle& toggle);
    void LowerBetValue();
    void AddBetItem(int kind, const OnBetBDadu& onBet);
    // Slides the panel in or out.
    void HideShowPanel(bool show);
    void ShowBetsLeft();
    void ShowStrip();
    Vec3 ChipPoint() const;
    double Unanswered() const;
    void ShowInHand();

    Ref<Node> panelBet = Bind("panelBet");
    Ref<Node> posShowAll = Bind("posShowAll");
    Ref<Node> posHideAll = Bind("posHideAll");
    Ref<Node> upperBet = Bind("upperBet");
    Ref<CustomToggleGroup> chipGroup = Bind("chipGroup");
    std::vector<Ref<ToggleChipItem>> toggleChips = BindAll<ToggleChipItem>("toggleChip");
    Ref<Toggle> toggleEmoji = Bind("toggleEmoji");
    Ref<Button> btnStand = Bind("btnStand");
    Ref<Button> btnBuy = Bind("btnBuy");
    Ref<Button> btnMin = Bind("btnMin");
    Ref<Label> playerChips = Bind("playerChips");
    Ref<Label> winValue = Bind("winValue");
    Ref<Label> betCount = Bind("betCount");
    std::vector<Ref<BDaduBetItem>> betItems = BindAll<BDaduBetItem>("betItem");
    std::vector<double> betValues{100, 200, 400, 600, 800, 1000};
    std::vector<BDaduData> bets;
    double betValue = 0;
    double inHand = 0;
    double roomInHand = 0;
    // The last this many of `bets` went to the room and have no answer yet.
    int unanswered = 0;
    Sequence winTween;
    Tween panelSlide;
};

} // namespace games::bdadu
