/*
 * Turns the room's messages about a round into motions of the tiles, the chips, the dealer's text
 * and the option badges. BuildTable fills the places and registers the handlers, which read a
 * message and pass it to a Handle method or SelectBet. Closed, Waiting and the two countdowns act
 * only when EnterRound accepts the state, while shuffle, split and finish set it outright. A
 * choice waits in pendingStakes until its badge's callback lays the stake; if a reset comes first,
 * EndChoices settles it in the chips in hand alone.
 */
#include "games/highlow/HighLowController.h"

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "games/highlow/PopupBuyHighLow.h"
#include "protocol/tables/HighLow.h"
#include "table/objects/scenery/Connection.h"

using namespace protocol::literals;

namespace games {

using namespace highlow;

namespace {

constexpr double OptionsDelay = 1.5;
constexpr double NextMarkerDelay = 1;
constexpr double CallbackDelay = 2;

QString Text(const QString& key) {
    return SingletonLanguange::Get(key);
}

} // namespace

HighLowController::HighLowController(Node& node)
    : TableController(node, {.scene = EnumScene::SceneHighLow,
                             .chips = 120,
                             .winPanels = 8,
                             .vipCards = 10,
                             .setsLastGame = false,
                             .logsLatency = false,
                             .resetsLowConnection = false,
                             .joinFailureIsError = true}) {}

void HighLowController::BuildTable() {
    room->Declare(protocol::highlow::All);
    tiles->InitCards();
    money->InitChips();
    // Unlike the guest places below, these are bound without the optional form, so the scene has
    // to provide one for each seat number.
    for (int sit = 1; sit <= LastSeat; ++sit)
        seats->Add(sit, *Ref<PosSit>(Bind("posSit" + ToText(sit))));
    // The scene decides how many guest places there are. Their numbers carry on from the seats and
    // the search ends at the first one missing, so a gap would cut off all the places after it.
    for (int place = LastSeat + 1;; ++place) {
        const Ref<PosSit> guest = BindOptional("posGuest" + ToText(place));
        if (!guest)
            break;
        seats->Add(place, *guest);
    }
    room->onJoined.Add(this, [this] { SetTable(); });
    room->onJoining.Add(this, [this] {
        // Both the own options and another seat's fan: the wheel would stay shown with nothing on it.
        turns->StopBet(SeatRing::All, true);
        tableHighLow->EndSelection();
        // Dropped without being settled, unlike in EndChoices; SetTable runs once the room is
        // joined.
        pendingStakes.clear();
        tiles->GatherNow();
        money->ChipReset();
        // The room may have stood the player up while the connection was lost; a state binds no seat.
        betController->RemoveSit();
    });
    AddSeatHandlers();
    AddRoundHandlers();
    notices->OnBuyRefusals({.seatTaken = &protocol::highlow::NoSeat,
                            .notVip = &protocol::highlow::NotVip,
                            .notEnough = &protocol::highlow::NoChips});
    notices->OnExperience(protocol::highlow::Experience);
    notices->OnPoints(protocol::highlow::Points);
}

void HighLowController::AddRoundHandlers() {
    room->On(protocol::highlow::Closed, [this](const Message&) {
        if (EnterRound(EnumHighLowState::Closed))
            HandleReset(false, false);
    });
    room->On(protocol::highlow::Waiting, [this](const Message&) {
        if (EnterRound(EnumHighLowState::Wait))
            HandleReset(false, true);
    });
    room->On(protocol::highlow::Reset, [this](const Message& m) {
        const Fields reset(protocol::highlow::Reset, m);
        // The field is optional: a reset without it counts as an ordinary one, not as the end of a
        // game.
        HandleReset(reset.Has("game over") && reset.Bool("game over"), false);
    });
    room->On(protocol::highlow::Countdown, [this](const Message& m) { HandleCount(m); });
    room->On(protocol::highlow::Shuffle, [this](const Message&) { HandleRound(); });
    room->On(protocol::highlow::Blinds, [this](const Message& m) { HandleBlind(ReadBlinds(m)); });
    room->On(protocol::highlow::Turn, [this](const Message& m) { HandleTurn(ReadTurn(m)); });
    room->On(protocol::highlow::Chosen, [this](const Message& m) { SelectBet(ReadBet(m)); });
    room->On(protocol::highlow::Passed, [this](const Message& m) { HandlePass(ReadPass(m)); });
    room->On(protocol::highlow::Folded, [this](const Message& m) {
        const Fields fold(protocol::highlow::Folded, m);
        HandleFold(seats->ReadSeat(fold, "seat"), fold.String("conId"));
    });
    room->On(protocol::highlow::Opened, [this](const Message& m) { HandleOpen(ReadOpen(m)); });
    room->On(protocol::highlow::SplitSoon, [this](const Message& m) { HandleWaitSplit(m); });
    room->On(protocol::highlow::Split, [this](const Message& m) { HandleSplit(ReadSplit(m)); });
    room->On(protocol::highlow::HouseTakes, [this](const Message& m) {
        HandleFinish(Amount(Fields(protocol::highlow::HouseTakes, m), "pot"));
    });
}

void HighLowController::HandleReset(bool newRound, bool isWaiting) {
    PingData::Get().Set(0);
    // Waiting is tested first, so newRound only matters without it. Closed passes false for both
    // and gets the second of the two sentences; a reset that ends a game gets the first.
    if (isWaiting)
        dealer->ShowHideText(Text("Generic045"));
    else
        dealer->ShowHideText(Text(newRound ? "Generic036" : "Generic037"), Dealer::Sentence);
    EndChoices();
    money->ChipReset();
    tiles->Shuffle(false);
}

void HighLowController::DealerCountdown(double sec, const QString& text) {
    seats->audioSource.Stop();
    // The running countdown ends before the next starts, so that only one is counting at a time.
    dealer->StopCountDown();
    dealer->StartCountDown(sec, text, true);
}

void HighLowController::HandleCount(const Message& m) {
    const Fields count(protocol::highlow::Countdown, m);
    // A form other than 0 only ends the countdown with its text. It returns before EnterRound, so
    // the round state stays as it was.
    if (count.Form() != 0)
        return dealer->StopCountDown(CountdownText(count));
    if (!EnterRound(EnumHighLowState::Count))
        return;
    DealerCountdown(count.Int("seconds", 0, INT_MAX), CountdownText(count, Text("Generic035")));
    tiles->Shuffle(false);
}

void HighLowController::HandleRound() {
    // Nothing is tested here, so the shuffle plays whatever state the table was in.
    SetRound(EnumHighLowState::Reset);
    room->SendPing();
    tiles->isShuffled = false;
    tiles->Shuffle(true);
    dealer->ShowHideText(Text("Generic046"), Dealer::Sentence);
}

void HighLowController::HandleBlind(const Blinds& blinds) {
    // The own panel too, which would otherwise show chips that went on the blind until the next stake.
    for (const ChipData& payment : blinds.payments) {
        seats->Seat(payment.sitNo).SetInHand(payment.inHand);
        if (IsUser(payment.id))
            betController->SetInHand(payment.inHand);
    }
    money->DrawBlind(blinds);
    // The amount shown comes from the current room, not from the message; with no room there is no
    // text, though the chips have moved already.
    if (PIO::currentRoom)
        dealer->ShowHideText("Blind $" + Util::FormatChip(PIO::currentRoom->Blind()), Dealer::Sentence);
}

void HighLowController::HandleTurn(const Turn& turn) {
    const bool own = IsUser(turn.conId);
    if (own)
        LoadingBar::Get().Hide(true);
    // Ends whatever an earlier turn still shows, at every seat, before this one's options are
    // scheduled below.
    turns->StopBet(SeatRing::All, true);
    money->MoveChipDealer(turn.sitNo, true);
    // No option is chosen yet, so the single tile opens with betPass in place of a bet and with an
    // empty callback; nothing follows from the reveal itself.
    tiles->DrawOpen(
        {CardData{.faceIdx = turn.faceIdx, .sit = turn.sitNo, .val1 = turn.tileValue, .val2 = -1}},
        int(rules::EnumHighLowBet::betPass), {}, CallbackDelay);
    // The offer waits 1.5 seconds, and until then the table shows the tile without options.
    turns->OfferAfter(turn, own, OptionsDelay);
}

void HighLowController::SelectBet(const HighLowData& hwdata) {
    turns->Withdraw(hwdata.sitNo);
    seats->StopTimer(hwdata.sitNo);
    // Queued before the badge is sent off, so that the callback finds its entry however soon it
    // runs, and a reset in between can still settle the stake.
    pendingStakes.push_back(hwdata);
    // Holds its own copy of the choice, as it runs after this method has returned. If seat 3 has
    // two choices waiting, the first callback removes the older entry and leaves the newer one for
    // EndChoices.
    const auto stake = [this, hwdata] {
        // A seat's choices come to rest in the order they came.
        if (const auto pending = std::ranges::find(pendingStakes, hwdata.sitNo, &HighLowData::sitNo);
            pending != pendingStakes.end())
            pendingStakes.erase(pending);
        money->DrawBet(hwdata);
    };
    tableHighLow->OnSelectBet(hwdata, Guard(stake));
}

// Left to run on after a reset, the turn and its choices would go on as if the round had not ended: its
// options could still be tapped and the choice sent into a round that the room has ended, its timer would
// keep the buy and cash-out buttons locked, a choice's badge would stay on the cleared table, and an
// announced stake would be laid after every chip had left.
void HighLowController::EndChoices() {
    turns->StopBet(SeatRing::All, true);
    tableHighLow->EndSelection();
    // The list is emptied before the loop starts, so no stake can be settled twice.
    for (const HighLowData& stake : std::exchange(pendingStakes, {})) {
        // The seat may have changed hands since the choice was announced, and a new occupant must
        // not be given the old one's chips. The player's own panel is matched by id instead,
        // whoever holds the seat now.
        if (Player& seat = seats->Seat(stake.sitNo); seat.Holds(stake.conId))
            seat.SetInHand(stake.inHand);
        if (IsUser(stake.conId))
            betController->SetInHand(stake.inHand);
    }
}

void HighLowController::HandlePass(const Pass& pass) {
    constexpr double badgeSeconds = 5;
    constexpr double chipsDelay = 0.5;
    if (Player& seat = seats->Seat(pass.sitNo); seat.Holds(pass.conId))
        seat.SetStat(EnumStat::PASS, {}, {}, badgeSeconds);
    turns->StopBet(pass.sitNo, IsUser(pass.conId));
    money->AddToTable(pass.sitNo, pass.conId, false, pass.amount, 0, pass.inHand, pass.totalBefore,
                      pass.totalAfter, chipsDelay);
    // A nextSit of 0 or less means that nobody follows, and the tiles fold. With 4, the marker
    // moves to seat 4 one second later.
    if (pass.nextSit > 0)
        After(NextMarkerDelay, [this, next = pass.nextSit] { money->MoveChipDealer(next, true); });
    else
        tiles->FoldToShuffle();
}

void HighLowController::HandleFold(int sit, const QString& conId) {
    turns->StopBet(sit, IsUser(conId));
    tiles->FoldToShuffle();
}

void HighLowController::HandleOpen(const Open& open) {
    constexpr double chipsDelay = 0.5;
    const HighLowData& data = open.data;
    // The reveal has two steps: the first tile alone, then the second together with the pair's
    // value and both faces.
    const std::vector<CardData> openDatas{{.faceIdx = open.firstFace, .sit = data.sitNo},
                                          {.faceIdx = open.secondFace,
                                           .sit = data.sitNo,
                                           .val2 = open.pairValue,
                                           .cards = {open.firstFace, open.secondFace}}};
    dealer->ShowHideText(Text("Generic019"), Dealer::Remark);
    // Registered before the tiles start to open, because the chips only set off in the callback
    // below. A loss without insurance registers nothing.
    if (open.won || open.insurance)
        money->Owe(data.sitNo, data.conId, open.inHandAfter);
    // The whole message is captured by value, since the reference passed in may be gone when the
    // tiles have opened.
    tiles->DrawOpen(openDatas, data.betSelected, Guard([this, open, chipsDelay] {
                        // Refers to the lambda's own copy and hides the outer name, which refers
                        // to the caller's object.
                        const HighLowData& data = open.data;
                        tiles->FoldToShuffle();
                        turns->StopBet(data.sitNo, IsUser(data.conId));
                        // A win of 200 on a final bet of 100 passes 200 and 300, the stake
                        // included. A loss of 60 out of 100 passes 60 and the 40 that remain.
                        if (open.won)
                            money->WinFromTable(data.sitNo, data.conId, open.amount,
                                                open.amount + data.finalBet, open.inHandAfter,
                                                open.totalBefore, open.totalAfter, open.exterminator);
                        else
                            money->AddToTable(data.sitNo, data.conId, open.insurance, open.amount,
                                              data.finalBet - open.amount, open.inHandAfter, open.totalBefore,
                                              open.totalAfter, chipsDelay);
                    }),
                    CallbackDelay);
}

void HighLowController::HandleWaitSplit(const Message& m) {
    const Fields count(protocol::highlow::SplitSoon, m);
    // As in HandleCount, a form other than 0 only ends the countdown and changes neither the state
    // nor the tiles.
    if (count.Form() != 0)
        return dealer->StopCountDown(CountdownText(count));
    if (!EnterRound(EnumHighLowState::Split))
        return;
    tiles->FoldToShuffle();
    DealerCountdown(count.Int("seconds", 0, INT_MAX), CountdownText(count, "WAITING"));
}

void HighLowController::HandleSplit(const Split& split) {
    // Set here as well as in HandleWaitSplit, so the state is right even when no countdown came
    // before the split.
    SetRound(EnumHighLowState::Split);
    tiles->FoldToShuffle();
    money->SplitTableChips(split.sitNo, split.conId, split.share, split.inHand);
}

void HighLowController::HandleFinish(double total) {
    SetRound(EnumHighLowState::Finish);
    money->DealerFinish(total);
}

} // namespace games
