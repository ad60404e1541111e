#pragma once

// The player's side of the Baccarat board: the chips that choose the stake, the chips in hand, the bet and
// its outcome, and the stand, buy-in, cash-out and emoji buttons. During a betting turn one tap on an area of
// the felt places the one bet of the round; the board tells the table through the callback, which sends it.

#include "games/baccarat/TableBaccarat.h"
#include "table/objects/betting/BetItems.h"

namespace games {

// The area, the stake, and the point from which its chips set off.
using OnBetBaccarat = std::function<void(EnumBaccaratBet area, double value, Vec3 fromPos)>;

class BetControllerBaccarat : public Component, public Single<BetControllerBaccarat> {
public:
    using Component::Component;

    // The areas that the player taps.
    void SetTable(TableBaccarat& table) { this->table = &table; }

    // The room's state has come, whether the player sits or not.
    void AddPlayer(bool isVip, double ih, const std::vector<double>& listBet);
    void AddSit(bool isDealer, double inHand, OnCallback standCallback);
    // A seat tops up, and a watcher takes a seat, from the same popup.
    void OfferChips() const;
    void RemoveSit();
    void SetInHand(double inHand, bool cashOut);
    void SetButtonStand(bool visible, OnCallback standCallback = {});

    void ShowBet(OnBetBaccarat onBet);
    void HideBet(bool hideBetPanel = true);
    // At each new turn.
    void ResetBet();
    // The room refused the bet: its stake comes back to the chips in hand. Returns the bet's area.
    EnumBaccaratBet RefuseBet(double roomInHand);
    // After the opening: whether the area bet on is among the winners, and, on a loss, what it cost.
    void SetWinLose(const std::vector<EnumBaccaratBet>& list);
    // A won amount, or a lost one below 0.
    void SetBet(double value);

    double InHand() const { return inHand; }
    EnumBaccaratBet CurrentBet() const { return currentBet; }
    double CurrentStake() const { return currentStake; }
    bool IsBetting() const { return static_cast<bool>(onBetBaccarat); }

    // The name of an area in the bet's text: "PLAYER QIU".
    static QString AreaName(EnumBaccaratBet kind);

private:
    // Puts the banner of a refused bet away at once.
    void HideBetStat();
    void OnCreated() override;
    void InitToggle(bool isVip);
    void OnToggleChipChanges(ToggleChipItem& toggle);
    void LowerBetValue();
    void OnButtonClick(EnumBaccaratBet kind);
    void RemoveListeners();
    // 0 hidden, 1 the areas put away, 2 everything shown: on a phone the chips slide to that height.
    void HideShowPanel(int state);
    void SetBetState(const QString& text, const QString& gradient, EnumSound sound);
    void HidePlayerBet();
    Vec3 SelectedChipPoint() const;

    std::vector<Ref<ToggleChipItem>> toggleChips = BindAll<ToggleChipItem>("toggleChip");
    Ref<CustomToggleGroup> chipGroup = Bind("chipGroup");
    Ref<Toggle> toggleEmoji = Bind("toggleEmoji");
    Ref<Button> btnStand = Bind("btnStand");
    Ref<Button> btnBuy = Bind("btnBuy");
    Ref<Button> btnMin = Bind("btnMin");
    Ref<Label> playerChips = Bind("playerChips");
    Ref<Label> playerBet = Bind("playerBet");
    Ref<Label> betStat = Bind("betStat");
    Ref<Node> posHideAll = Bind("posHideAll");
    Ref<Node> posHideBet = Bind("posHideBet");
    Ref<Node> posShowAll = Bind("posShowAll");
    Tween panelSlide;
    Ref<TableBaccarat> table;

    bool hasBet = false;
    double betValue = 0;
    double inHand = 10000;
    bool isDealer = false;
    bool seated = false;
    std::vector<double> listBet{100, 200, 400, 600, 800, 1000};
    OnBetBaccarat onBetBaccarat;
    EnumBaccaratBet currentBet = EnumBaccaratBet::betNone;
    // What was placed on `currentBet`, whatever chip has been chosen since.
    double currentStake = 0;
};

} // namespace games
