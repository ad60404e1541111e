/*
 * Turns the room's messages into calls on the table's parts: a handler reads its message into a
 * record, then drives the tiles, money, seats and dealer. Control flows back to the room mainly in
 * a turn of the player's own, when the tile picked is sent as a Lay message. Resets share one
 * clearing step and then differ in what they do with the tiles.
 */
#include "games/gaple/GapleController.h"
#include "protocol/tables/Gaple.h"
#include "table/base/OwnSeat.h"

#include "protocol/tables/Common.h"
#include "table/objects/scenery/Connection.h"

using namespace protocol::literals;

namespace games {

using namespace gaple;

GapleController::GapleController(Node& node)
    : TableController(node, {.scene = EnumScene::SceneGaple,
                             .chips = 50,
                             .winPanels = 4,
                             .buyInChips = 10,
                             .logsLatency = false,
                             .resetsLowConnection = false}) {}

// The deck and the seats are set up before the handlers that work on them are registered.
void GapleController::BuildTable() {
    tiles->deck->InitCards();
    for (const int sitNo : sitAvailable)
        seats->Add(sitNo, *layout->Seat(sitNo).posSit, ToText(GapleSit(sitNo)));
    room->onJoined.Add(this, [this] { SetTable(); });
    room->Declare(protocol::gaple::All);

    AddSeatHandlers();
    AddRoundHandlers();
    notices->OnDominoRefusals();
    notices->OnExperience(protocol::gaple::Experience);
    notices->OnPoints(protocol::gaple::Points);
    social->OnMiniGame();
}

void GapleController::AddRoundHandlers() {
    room->On(protocol::gaple::NewRound, [this](const Message& m) {
        HandleReset(Fields(protocol::gaple::NewRound, m).Bool("new round"));
    });
    room->On(protocol::common::Waiting, [this](const Message&) { HandleWait(); });
    room->On(protocol::gaple::Gathered, [this](const Message&) { HandleCount(); });
    room->On(protocol::gaple::Antes, [this](const Message& m) { HandlePot(ReadPot(m)); });
    room->On(protocol::gaple::Deal, [this](const Message& m) { tiles->hands->DrawPlayerCard(ReadTiles(m)); });
    room->On(protocol::gaple::Turn, [this](const Message& m) { HandleTurn(ReadTurn(m)); });
    // A laid tile and a pass are read into the same record; HandleDraw tells them apart by
    // IsSkipped.
    for (const protocol::MessageSpec* spec : {&protocol::gaple::Laid, &protocol::gaple::Passed})
        room->On(*spec, [this](const Message& m) { HandleDraw(ReadMove(m)); });
    room->On(protocol::gaple::Stop, [this](const Message& m) { HandleStop(ReadStop(m)); });
    room->On(protocol::gaple::Open, [this](const Message& m) { tiles->Open(ReadTiles(m)); });
    room->On(protocol::gaple::PotWon, [this](const Message& m) { HandleWinPot(ReadWinPot(m)); });
    room->On(protocol::gaple::StakesPaid, [this](const Message& m) { money->PayStakes(ReadStakes(m)); });
}

// Leaves the tiles alone, because the callers differ: a new round shuffles them, any other reset
// calls ResetCard.
void GapleController::ClearRound() {
    layout->HideLightning();
    seats->StopTimer(SeatRing::All);
    money->ChipReset();
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    achievements->Clear();
}

// A new round returns early, so the closing text and the dealer chip's move belong to the other
// resets. With waiting set, the closing text is left out and HandleWait shows its own.
void GapleController::HandleReset(bool newRound, bool waiting) {
    ClearRound();
    if (newRound) {
        tableLogo->StopCountDown();
        room->SendPing();
        tiles->Shuffle();
        return;
    }
    tiles->ResetCard();
    if (!waiting)
        dealer->ShowHideText("TABLE CLOSED", Dealer::Announcement);
    PingData::Get().Set(0);
    layout->MoveChipDealerHome();
}

void GapleController::HandleWait() {
    // Must come first: the reset sets every seat's stat to NONE and would wipe out the WAIT set
    // below.
    HandleReset(false, true);
    dealer->ShowHideText("WAITING PLAYER", Dealer::Announcement);
    seats->SetStat(SeatRing::All, EnumStat::WAIT);
    OwnSeat::SetInRound(false);
}

void GapleController::HandleCount() {
    constexpr double seconds = 5;
    layout->MoveChipDealerHome();
    tiles->ResetCard();
    // A new round's reset stops this countdown.
    tableLogo->StartCountdown(seconds, true);
}

void GapleController::HandlePot(const Pot& pot) {
    // The player counts as in the round once their own id is among the payers, and HandleWait
    // takes that back.
    if (std::ranges::any_of(pot.payments, IsUser, &ChipData::id))
        OwnSeat::SetInRound(true);
    money->DrawPot(pot);
}

void GapleController::HandleTurn(const gaple::Turn& turn) {
    // The message's travel time is taken off the clock: 15000 with a latency of 200 leaves 14800.
    const double time = turn.milliseconds - room->Latency();
    seats->SetStat(turn.sitNo, EnumStat::NONE);
    // The player's own turn needs all three: a turn in hand, their seat and their connection.
    // Otherwise the seat just gets a timer, without a callback.
    if (!PIO::userHasTurn || turn.sitNo != PIO::userSitNo || !IsUser(turn.conId))
        return seats->StartTimer(turn.sitNo, time);

    betController->SetButtonStand(false);
    // The callback undoes both halves of the turn: it gives the stand button back and ends the
    // choice of tile.
    seats->StartTimer(turn.sitNo, time, [this] {
        betController->SetButtonStand(true);
        tiles->EndTurn();
    });
    Audio::PlayOneShot(EnumSound::turn);
    tiles->BeginTurn(turn, [](int faceIdx, rules::GapleEnd end) {
        // When the end makes no difference, the message goes out without an end field.
        if (end == rules::GapleEnd::Any)
            PIO::Send<protocol::gaple::Lay>("tile"_f = faceIdx);
        else
            PIO::Send<protocol::gaple::Lay>("tile"_f = faceIdx, "end"_f = end);
    });
}

void GapleController::HandleDraw(const Move& move) {
    const int sitNo = move.tile.sitNo;
    // A pass leaves the seat in its light: a paid one puts it out once its chips have reached the receiver.
    if (move.tile.enumGapleCard == EnumGapleCard::IsSkipped) {
        seats->Seat(sitNo).StopTimer();
        seats->StopTickSound();
    } else {
        seats->StopTimer(sitNo);
    }
    tiles->Play(move.tile);
    // The payment is optional, and without one no chips move.
    if (move.payment)
        money->PayPass(sitNo, *move.payment);
}

void GapleController::HandleStop(const Stop& stop) {
    seats->StopTimer(SeatRing::All);
    tiles->Stop(stop);
}

void GapleController::HandleWinPot(const std::vector<WinData>& winDatas) {
    seats->StopTimer(SeatRing::All);
    money->PayPot(winDatas);
}

} // namespace games
