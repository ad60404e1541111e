#pragma once

// The seated player's strip at the High-Low table: the chips in hand, buying more and cashing out, standing
// up, emoji, the turn's timer ring, and a slot for each option, on which the bet wheel stands the offered
// ones during the player's own turn.

#include "games/table/Games.h"
#include "rules/HighLow.h"

#include <array>

namespace games {

class BetControllerHighLow : public Component, public Single<BetControllerHighLow> {
public:
    using Component::Component;

    // The player is in the room, seated or not.
    void AddPlayer();
    void RemovePlayer();
    void AddSit(double ih, OnCallback standCallback);
    void RemoveSit();
    void SetInHand(double value);
    double InHand() const { return inHand; }
    void SetButtonStand(bool visible, OnCallback standCallback = {});
    void SetBuyCashEnable(bool enable);

    // Only the slots of these options show, closed up at once.
    void SetItemVisible(const std::vector<int>& bets);
    Node& GetRectObject(int idx);
    // None while the panel is hidden.
    Image* TimerFillImage();

    static QString OptionName(int option);

private:
    void OnCreated() override;

    std::array<Ref<Node>, rules::highLowBetCount> rects;
    Ref<Image> timerFillImage = Bind("timerFillImage");
    Ref<Node> topGroup = Bind("topGroup");
    Ref<Node> midGroup = Bind("midGroup");
    Ref<Button> btnBuy = Bind("btnBuy");
    Ref<Button> btnMin = Bind("btnMin");
    Ref<Toggle> toggleEmoji = Bind("toggleEmoji");
    Ref<Button> btnStand = Bind("btnStand");
    Ref<Node> playerProfile = Bind("playerProfile");
    Ref<Label> playerChips = Bind("playerChips");

    double inHand = 0;
};

} // namespace games
