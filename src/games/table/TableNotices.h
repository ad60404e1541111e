#pragma once

// The messages beside the game that end in a dialog, a banner or a figure over a seat. Handlers that the
// games choose among; a game replaces or forgets any of them.

#include "games/table/AchievementShow.h"
#include "games/table/TableSeating.h"

namespace games {

// The declarations of a game's refusals of a buy-in. Any may be missing.
struct BuyRefusals {
    const protocol::MessageSpec* seatTaken = nullptr;
    const protocol::MessageSpec* notVip = nullptr;
    const protocol::MessageSpec* notEnough = nullptr;
};

class TableNotices : public Component {
public:
    using Component::Component;

    // Those that every table has.
    void AddHandlers();
    // A refusal closes the buy-in, and the rebuy offer if asked, and shows the text of `key`.
    void OnRefusal(const protocol::MessageSpec* spec, const QString& key, bool hidesRebuy = false);
    // A refusal of a buy-in that gives its reason and, where it knows it, the player's balance: closes the
    // buy-in, takes the balance and shows the reason.
    void OnReasonedRefusal(const protocol::MessageSpec& spec);
    // "rej", "tex", "ncp", and an "info" that closes nothing: QiuQiu and Gaple.
    void OnDominoRefusals();
    // The game's refusals of a seat, of a VIP table and of too few chips, and an "info" that closes both
    // popups: the other games. A room that has no seat refusal leaves it out.
    void OnBuyRefusals(const BuyRefusals& refusals);
    // Shows the value of that name of each record over its place.
    void OnExperience(const protocol::MessageSpec& spec, std::string_view value = "experience");
    void OnPoints(const protocol::MessageSpec& spec);
    // The banner of an event that is running already.
    void OnRunningEvent(const protocol::MessageSpec& spec);

    // The drone carries an admin's text, or an event's banner. One that is busy drops the new errand.
    static void HandleDrone(const QString& text);
    void ShowEvent(const QString& title, const QString& dateString);

private:
    Ref<SeatRing> seats = BindSelf();
    Ref<RoomLink> room = BindSelf();
    Ref<TableSeating> seating = BindSelf();
    Ref<AchievementShow> achievements = BindSelf();
};

// The player's own bet that the room refused: the chips fall short, and the buy-in is offered.
void ShowRefusedBet(OnCallback buyIn);

// The room's answer in an "Information" dialog: the text of `key`, or `text` where there is no key.
void Inform(const QString& key, const QString& text = {});

} // namespace games
