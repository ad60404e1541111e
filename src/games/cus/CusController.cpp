/*
 * Connects the room's messages to the Cus table. BuildTable prepares the deck, seats and panel
 * once, then registers the handlers; from then on each round message is read into a record where
 * it carries data and passed to a Handle method, which does the drawing. The panel and the card
 * component share one target, so a play laid on the table is what the panel's next selection is
 * judged against.
 */
#include "games/cus/CusController.h"

#include "app/util/ColorUtil.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Cus.h"
#include "table/popups/PopupRebuy.h"

namespace games::cus {

CusController::CusController(Node& node)
    : TableController(node, {.scene = EnumScene::SceneCus,
                             .chips = 100,
                             .winPanels = 5,
                             .dress = TableSetup::Dress::AsItComes}) {}

void CusController::BuildTable() {
    room->Declare(protocol::cus::All);
    seats->tickClip = EnumTick::tick2;
    layout->deck->InitCards();
    // The colour is set on the card objects themselves and chosen once, while the table is built.
    for (Cardrm* card : layout->deck->CardList)
        card->selectedColor =
            IsVipRoom() ? ColorUtil::cardSelectedColorBlue : ColorUtil::cardSelectedColorGreen;
    for (const int sitNo : sitAvailable)
        seats->Add(sitNo, *layout->Seat(sitNo).posSit);
    layout->Build();
    // The panel gets a reference to the target that PlayCards updates, and a function instead of a
    // player. PanelPlayer is thus asked afresh at each call: it prefers offlinePlayer, then
    // myPlayer, and gives null when there is neither.
    betController->Attach(*layout->posTurn, cards->TurnTarget(), [this] { return PanelPlayer(); });
    room->onJoined.Add(this, [this] { SetTable(); });
    room->onJoining.Add(this, [this] { PutAwayOwnSeat(); });

    AddSeatHandlers();
    AddRoundHandlers();
    notices->OnBuyRefusals({.seatTaken = &protocol::cus::NoSeat,
                            .notVip = &protocol::cus::NotVip,
                            .notEnough = &protocol::cus::NotEnough});
    notices->OnExperience(protocol::cus::Experience);
    notices->OnPoints(protocol::cus::Points);
    notices->OnRunningEvent(protocol::cus::RunningEvent);
    // Of the messages that every table may be sent, these are not this table's: they are logged and dropped.
    for (const protocol::MessageSpec* spec :
         {&protocol::common::AdminChat, &protocol::common::Suspended, &protocol::common::RunningEvent})
        room->Forget(*spec);
}

void CusController::AddRoundHandlers() {
    room->On(protocol::cus::Count, [this](const Message& m) { HandleCount(ReadCount(m)); });
    // A table that is closed, or waits for players, already is not reset again.
    room->On(protocol::cus::NewRound, [this](const Message& m) {
        HandleReset(Fields(protocol::cus::NewRound, m).Bool("new round"), false);
    });
    room->On(protocol::cus::Closed, [this](const Message&) {
        // The result of EnterRound decides whether the table is reset, while Blinds and Turn below
        // use SetRound and act on each message. Closing and waiting differ only in the `waiting`
        // flag passed on.
        if (EnterRound(CusState::Closed))
            HandleReset(false, false);
    });
    room->On(protocol::cus::WaitingForPlayers, [this](const Message&) {
        if (EnterRound(CusState::Wait))
            HandleReset(false, true);
    });
    room->On(protocol::cus::Blinds, [this](const Message& m) {
        // The state is set before the handler runs, so the handler already works in the new one.
        SetRound(CusState::Blind);
        HandleBlindNCard(ReadBlinds(m));
    });
    room->On(protocol::cus::Hand, [this](const Message& m) { HandlePlayerCard(ReadHand(m)); });
    room->On(protocol::cus::Turn, [this](const Message& m) {
        SetRound(CusState::Turn);
        HandleTurn(ReadTurn(m));
    });
    room->On(protocol::cus::Move, [this](const Message& m) { HandleBet(ReadBet(m)); });
    room->On(protocol::cus::Cleared, [this](const Message&) { HandleTarget(); });
    room->On(protocol::cus::TimersOff, [this](const Message&) { seats->StopTimer(SeatRing::All); });
    room->On(protocol::cus::Opened, [this](const Message& m) { HandleOpen(ReadOpen(m)); });
    room->On(protocol::cus::Won, [this](const Message& m) { HandleWin(ReadWin(m)); });
    room->On(protocol::cus::Finished, [this](const Message&) { HandleFinish(); });
    room->On(protocol::cus::RebuyOffer, [this](const Message& m) {
        // The lower bound of 1 keeps `seconds - 1` from going negative: an offer of 30 seconds
        // opens the popup with 29, and one of 1 second with 0. Without a current room no popup is
        // shown.
        const int seconds = Fields(protocol::cus::RebuyOffer, m).Int("seconds", 1, INT_MAX);
        if (PIO::currentRoom)
            PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, seconds - 1,
                                                 Guard([this] { PlayerStand(false); }), true);
    });
}

} // namespace games::cus
