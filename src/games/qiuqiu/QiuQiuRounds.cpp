// A round's beginning and end: the room's messages of the reset, the admin and rule, the pots, the opening
// and the payout, and the reset itself.

#include "games/qiuqiu/QiuQiuController.h"
#include "protocol/tables/QiuQiu.h"
#include "table/base/OwnSeat.h"
#include "table/objects/scenery/Connection.h"

using namespace protocol::literals;

namespace games {

namespace wire = protocol::qiuqiu;

using namespace qiuqiu;

void QiuQiuController::AddRoundHandlers() {
    room->On(wire::NewRound, [this](const Message& m) {
        const bool newRound = IsNewRound(m);
        // The admin is read only for a new round in a room with rules; otherwise none is passed
        // and the reset names nobody.
        HandleReset(newRound, newRound && HasRules() ? ReadRoundAdmin(m) : std::nullopt);
    });
    room->On(wire::Rule, [this](const Message& m) {
        if (IsVipRoom())
            roomAdmin->HandleRule(ReadRuleChange(m));
    });
    room->On(wire::Pot, [this](const Message& m) { bets->HandleRoundStack(ReadPot(m)); });
    room->On(wire::ArrangeTime, [this](const Message& m) { showdown->HandleCount(ReadArrangeTimes(m)); });
    room->On(wire::Arranged, [this](const Message& m) {
        const Sign ready = ReadSign(wire::Arranged, m);
        showdown->HandleReady(ready.sit, ready.connectId);
    });
    room->On(wire::TimersStop, [this](const Message&) { showdown->HandleStop(); });
    room->On(wire::Open, [this](const Message& m) { showdown->HandleOpen(ReadOpenHands(m)); });
    room->On(wire::Spread, [this](const Message& m) { chips->RoundSplit(ReadSpread(m)); });
    room->On(wire::Win, [this](const Message& m) {
        // The same message serves a real win and a bet handed back; only the stat shown differs.
        showdown->HandleWin({ReadWin(m)}, IsReturned(m) ? EnumStat::RETURN : EnumStat::WIN);
    });
    room->On(wire::Split, [this](const Message& m) {
        const std::vector<WinData> shares = ReadShares(m);
        // Counted after shares for unknown seats were dropped, so two shares of which one was
        // skipped show as a plain win.
        showdown->HandleWin(shares, shares.size() == 1 ? EnumStat::WIN : EnumStat::SPLIT);
    });
}

// Begins a round or closes the table. Closing also zeroes the ping display, stops the timers and,
// in rooms with rules, forgets the admin and rule. Both ways end in ClearRound.
void QiuQiuController::HandleReset(bool newRound, const std::optional<RoundAdmin>& admin) {
    dealer->ShowHideText(newRound ? "NEW ROUND" : "TABLE CLOSED", Dealer::Remark);
    if (newRound) {
        room->SendPing();
        // Without a readable rule the admin named earlier stays.
        if (admin)
            roomAdmin->NameAdmin(*admin);
    } else {
        PingData::Get().Set(0);
        seats->StopTimer(SeatRing::All);
        if (HasRules()) {
            roomAdmin->ForgetAdmin();
            roomAdmin->SetCurrentRule(EnumBetRule::NoRule, true);
        }
    }
    ClearRound(newRound);
}

// Shared by the reset and by PrepareToJoin. It takes away panels, chips, tiles and seat marks, and
// leaves timers and admin to its callers.
void QiuQiuController::ClearRound(bool newRound) {
    betController->HideReady();
    betController->HideBet();
    betController->HideToggle();
    chips->ChipReset();
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    tiles->CardReset(newRound);
    // These marks belong to the player's last hand and must not carry over into the next.
    OwnSeat::SetAllIn(false);
    OwnSeat::SetFolded(false);
    // Left set, it would make HandleCard lay the next deal without a flight whenever the player
    // has no tile in it.
    deals->SetMissedRoundStart(false);
}

} // namespace games
