#pragma once

// The seated player's own controls at a banker table: emoji, stand up, the chips on the table with buying in
// and cashing out, the banker switch, the bets and the ready button; Bandar QiuQiu adds mixing and switching
// the tiles, Bandar Ceme the switch to reveal the own tiles slowly. The panel sends "bet", "dealer" and
// "pirit" itself. The two switches show only what the room answered.

#include "games/banker/ButtonBetItem.h"
#include "games/table/PanelPopups.h"
#include "table/objects/betting/PanelTimer.h"

#include <array>

namespace games {

class BetControllerBanker : public Component, public Single<BetControllerBanker> {
public:
    using Component::Component;

    // In the room, seated, standing, gone.
    void AddPlayer();
    void AddSit(double inHand, double buyDealer, OnCallback standCallback);
    void RemoveSit();
    void RemovePlayer();

    void SetInHand(double value);
    // Asks for the bank no longer when the chips on the table fall short of a new value.
    void SetBuyDealer(double value);
    void SetDealer(bool value);
    void SetPirit(bool value);

    void ShowBet(const std::array<double, 4>& bets, bool canAllIn, double milliseconds,
                 OnCallback onHide = {});
    void HideBet();
    bool BetShown() const { return betPanel->ActiveSelf(); }
    void SetBetStat(double value);
    void ShowReady(OnCallback readyCallback, double milliseconds);
    void HideReady();
    bool ReadyShown() const { return readyPanel->ActiveSelf(); }
    void ShowMixSwitch(OnCallback onMix, OnCallback onSwitch);
    void HideMixSwitch();
    void StopTimer() { userTimer->SetTimer(false); }

    // Where the table lays the player's own tiles.
    Node& PosTurnSimple() const { return *posTurnSimple; }

private:
    void OnCreated() override;
    void SwitchDealerChange(bool on);
    void SwitchPiritChange(bool on);
    void CashOut();

    const bool ceme = Property("ceme").toBool();
    double inHand = 0;
    double buyDealer = 0;
    bool seated = false;
    OnCallback onHide;

    Ref<Toggle> toggleEmoji = Bind("toggleEmoji");
    Ref<Button> btnStand = Bind("btnStand");
    Ref<Node> playerProfile = Bind("playerProfile");
    Ref<Label> playerChips = Bind("playerChips");
    Ref<Button> btnBuy = Bind("btnBuy");
    Ref<Button> btnMin = Bind("btnMin");
    Ref<Node> dealerPanel = Bind("dealerPanel");
    Ref<Toggle> switchDealer = Bind("switchDealer");
    Ref<Label> dealerLabel = Bind("dealerLabel");
    Ref<Node> okImage = Bind("okImage");
    Ref<Node> noImage = Bind("noImage");
    Ref<Node> piritPanel = Bind("piritPanel");
    Ref<Toggle> switchPirit = Bind("switchPirit");
    Ref<Node> betPanel = Bind("betPanel");
    Ref<Button> btnCheck = Bind("btnCheck");
    std::array<Ref<ButtonBetItem>, 4> btnBets{Bind("btnBet1"), Bind("btnBet2"), Bind("btnBet3"),
                                              Bind("btnBet4")};
    Ref<Button> btnAllIn = Bind("btnAllIn");
    Ref<Node> readyPanel = Bind("readyPanel");
    Ref<Button> btnReady = Bind("btnReady");
    Ref<Label> betStat = Bind("betStat");
    Ref<Node> mixContainer = Bind("mixContainer");
    Ref<Button> btnMix = Bind("btnMix");
    Ref<Button> btnSwitch = Bind("btnSwitch");
    Ref<PanelTimer> userTimer = Bind("userTimer");
    Ref<Node> posTurnSimple = Bind("posTurnSimple");
    Tween fadeStat;
};

} // namespace games
