/*
 * Turns the room's messages for two related games into moves of tiles, chips, seat timers and the
 * betting board. Handlers read a message into a struct and pass it to a Handle method, which
 * changes state at once and leaves the longer shows to coroutines and callbacks. A round goes from
 * the blind through the bets, the last tile and the ready signs to the opening, with bets,
 * readyDatas and counting carried between the steps. Coroutines started through Run belong to the
 * round and can be stopped together by StopRound.
 */
#include "games/banker/BankerController.h"
#include "table/base/OwnSeat.h"

#include "app/util/Util.h"
#include "core/Log.h"
#include "games/banker/PopupBandar.h"
#include "protocol/tables/Banker.h"
#include "table/objects/chips/ChipPooler.h"
#include "table/objects/scenery/Connection.h"
#include "table/popups/PopupRebuy.h"
#include "table/popups/PopupStand.h"

namespace games {

using namespace banker;

// Within the call to the base constructor, `game` is the parameter; the member of the same name is
// set only afterwards.
BankerController::BankerController(Node& node, Game game)
    : TableController(node, {.scene = game == Game::BQiu ? EnumScene::SceneBQiu : EnumScene::SceneBCeme,
                             .chips = 120,
                             .winPanels = game == Game::BQiu ? 7 : 8,
                             .logsLatency = false,
                             .resetsLowConnection = false,
                             .joinFailureIsError = true,
                             .dress = TableSetup::Dress::AsItComes}),
      game(game) {}

void BankerController::BuildTable() {
    tiles->deck->InitCards();
    layout->Build(game);
    money->Build();

    room->Declare(protocol::banker::Shared);
    // Messages that differ between the games are declared for the running game only, and
    // AddRoundHandlers makes the same choice when it registers them.
    room->Declare(game == Game::BQiu ? protocol::banker::QiuOnly : protocol::banker::CemeOnly);
    AddRoundHandlers();
    AddSeatHandlers();
    notices->OnExperience(protocol::banker::Experience);
    notices->OnPoints(protocol::banker::Points);
}

void BankerController::AddRoundHandlers() {
    // A countdown that runs already, or a table that is closed already, is not started or reset again.
    room->On(protocol::banker::Countdown, [this](const Message& m) {
        const Fields count(protocol::banker::Countdown, m);
        // Form 0 starts a countdown and is the only one whose seconds are read; any other form
        // stops it with its caption.
        const bool start = count.Form() == 0;
        if (start && !EnterRound(BankerState::Count))
            return;
        HandleCount(start, start ? count.Int("seconds", 0, INT_MAX) : 0, CountdownText(count));
    });
    room->On(protocol::banker::NewRound, [this](const Message& m) {
        const bool newRound = Fields(protocol::banker::NewRound, m).Bool("new round");
        HandleReset(newRound);
        if (newRound)
            SetRound(BankerState::Reset);
    });
    room->On(protocol::banker::Closed, [this](const Message&) {
        if (!EnterRound(BankerState::Closed))
            return;
        // Cleared here because HandleReset(false) leaves the flag as it finds it.
        counting = false;
        HandleReset(false);
    });
    room->On(protocol::banker::Finished, [this](const Message&) {
        SetRound(BankerState::Finish);
        HandleFinish();
    });
    room->On(game == Game::BQiu ? protocol::banker::BlindQiu : protocol::banker::BlindCeme,
             [this](const Message& m) {
                 SetRound(BankerState::Blind);
                 HandleBlind(ReadBlindDeal(m, game, IsVipRoom()));
             });
    room->On(protocol::banker::Bet, [this](const Message& m) { HandleBet(ReadBet(m, game)); });
    room->On(game == Game::BQiu ? protocol::banker::LastTileQiu : protocol::banker::LastTileCeme,
             [this](const Message& m) { HandleLastCard(ReadLastDeal(m, game, IsVipRoom())); });
    room->On(protocol::banker::Ready, [this](const Message& m) { HandleReady(ReadReady(m, game)); });
    room->On(game == Game::BQiu ? protocol::banker::OpenQiu : protocol::banker::OpenCeme,
             [this](const Message& m) { HandleOpen(ReadOpening(m, game)); });
    if (game == Game::BCeme)
        room->On(protocol::banker::RevealSet, [this](const Message& m) {
            betController->SetPirit(Fields(protocol::banker::RevealSet, m).Bool("on"));
        });
}

void BankerController::Run(Routine routine) {
    // Drops the handles of finished routines first, so the list does not grow from round to round.
    std::erase_if(roundRoutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    roundRoutines.push_back(Start(std::move(routine)));
}

// What a round was still showing, which a new table state replaces.
void BankerController::StopRound() {
    // The member is emptied before the first stop, so a routine that is added meanwhile goes into
    // a fresh list and not into the one being walked.
    for (RoutineHandle& handle : std::exchange(roundRoutines, {}))
        handle.Stop();
}

void BankerController::HandleCount(bool start, int seconds, const QString& caption) {
    if (!start)
        return dealer->StopCountDown(caption);
    // Sets the flag and tests its old value in one step: a second start during a countdown changes
    // nothing.
    if (std::exchange(counting, true))
        return;
    seats->StopTickSound();
    dealer->StopCountDown();
    dealer->StartCountDown(seconds, caption.isEmpty() ? SingletonLanguange::Get("Generic035") : caption,
                           true);
    // Begun with Start and not with Run, so StopRound does not cut the shuffle short.
    Start(tiles->ShuffleCoroutine(false));
}

void BankerController::HandleReset(bool newRound) {
    // A new round ends the countdown, while a plain reset lets one that is running keep its flag.
    counting = counting && !newRound;
    // The round is over: the buy-in no longer says that chips wait for its end.
    OwnSeat::SetInRound(false);
    readyDatas.clear();
    // Bandar Ceme's panel keeps what it shows: the messages of the next round put it right.
    if (game == Game::BQiu) {
        betController->HideBet();
        betController->HideReady();
        betController->HideMixSwitch();
    }
    PingData::Get().Set(0);
    dealer->ShowHideText(SingletonLanguange::Get(newRound ? "Generic036" : "Generic037"), Dealer::Sentence);
    money->ChipReset();
    Start(tiles->ShuffleCoroutine(newRound));
    if (newRound)
        room->SendPing();
}

void BankerController::HandleFinish() {
    counting = false;
    OwnSeat::SetDealer(false);
    OwnSeat::SetInRound(false);
    Start(tiles->ShuffleCoroutine(false));
}

void BankerController::HandleBlind(const BlindDeal& deal) {
    counting = false;
    readyDatas.clear();
    bets = deal.bets;
    betController->SetBuyDealer(deal.buyDealer);
    money->SetDealer(deal.banker, true, true);
    // The seat number alone is not enough: the connection must be the user's too, and the house is
    // never the user.
    OwnSeat::SetDealer(deal.banker != House && deal.banker == PIO::userSitNo && IsUser(deal.bankerConId));
    // The room deals every seat in, the bank's among them, and changes their chips only once the round is
    // over.
    OwnSeat::SetInRound(std::ranges::any_of(
        deal.hands, [this](const DealtHand& hand) { return layout->IsOwn(hand.sit, hand.conId); }));
    dealer->ShowHideText("BLIND " + Util::FormatChip(deal.blind), Dealer::Sentence);

    // The bank pays no blind and gets no betting turn, but it stays in deal.hands, from which the
    // tiles are dealt.
    std::vector<DealtHand> payers;
    for (const DealtHand& hand : deal.hands)
        if (hand.sit != deal.banker)
            payers.push_back(hand);
    // The dealing waits for the blinds to be drawn. By then this handler has returned, so the deal
    // and the payers are captured by value, and the coroutine takes its own copies as well.
    money->DrawBlind(payers, [this, deal, payers] { Run(BlindSequence(deal, payers)); });
}

// Every hand its first tile, then every hand its second, and so on; then the bets are open.
Routine BankerController::BlindSequence(BlindDeal deal, std::vector<DealtHand> payers) {
    co_await tiles->DrawCoroutine(deal.hands, 2);
    if (game == Game::BCeme)
        co_await tiles->OpenPlayerCard(payers, 1);
    dealer->ShowHideText(SingletonLanguange::Get("Generic032"), BankerLayout::CallSeconds);
    for (const DealtHand& hand : payers) {
        const bool own = layout->IsOwn(hand.sit, hand.conId);
        if (own && game == Game::BCeme) {
            // The betting board takes the place of the bottom profile, which is hidden just below;
            // the callback brings it back.
            betController->ShowBet(bets, hand.canAllIn, deal.milliseconds,
                                   [this] { layout->SetBottomProfile(true); });
            layout->SetBottomProfile(false);
        } else if (own) {
            betController->ShowBet(bets, hand.canAllIn, deal.milliseconds);
        }
        // Each payer's seat gets a timer, but only the one on the own seat closes the betting
        // board.
        layout->StartSeatTimer(hand.sit, deal.milliseconds, false, [this, own] {
            if (own)
                betController->HideBet();
        });
    }
}

void BankerController::HandleBet(const BetAnswer& bet) {
    // A refusal ends here: the board closes and takes the room's figure, while the seat timers and
    // the chips on the table stay untouched.
    if (!bet.accepted) {
        betController->HideBet();
        return betController->SetInHand(bet.inHand);
    }
    layout->StopTimers(bet.sit);
    if (IsUser(bet.conId)) {
        betController->HideBet();
        betController->SetBetStat(bet.amount);
        betController->SetInHand(bet.inHand);
    }
    if (game == Game::BCeme)
        tiles->RestoreOpenedCard(bet.sit);
    // A check moves no chips, so it is told by sound, text and the seat's mark instead of by
    // DrawBet.
    if (!bet.check)
        return money->DrawBet(bet);
    Audio::PlayOneShot(EnumSound::check);
    Audio::PlayOneShot(EnumSound::dcheckk);
    dealer->ShowHideText(layout->NameAt(bet.sit) + " CHECK", Dealer::Sentence);
    seats->SetStat(bet.sit, EnumStat::CHECK);
}

void BankerController::HandleLastCard(const LastDeal& deal) {
    counting = false;
    readyDatas.clear();
    std::vector<DealtHand> players = deal.hands;
    std::optional<DealtHand> bank;
    if (game == Game::BCeme && !players.empty()) {
        // The first hand in Bandar Ceme's message is the bank's. From hands B, P, Q the bank
        // becomes B, and only P and Q are dealt a tile in the ready phase.
        bank = players.front();
        players.erase(players.begin());
    } else {
        layout->StopTimers(-1);
    }
    dealer->ShowHideText("LAST CARD", game == Game::BQiu ? 0 : Dealer::Sentence);
    Run(ReadySequence(players, bank, deal.milliseconds));
}

// The ready phase: every hand at Bandar QiuQiu, only those that reveal slowly at Bandar Ceme.
Routine BankerController::ReadySequence(std::vector<DealtHand> players, std::optional<DealtHand> bank,
                                        double milliseconds) {
    // Bandar Ceme's first tiles lie on the table already; only the second is dealt.
    std::vector<DealtHand> dealt = players;
    // Only the copy is cut down: faces {3, 5} become {5} for the dealing, while `players` keeps
    // both for the ready phase. A hand must have at least one face, as back() on an empty list is
    // undefined.
    if (game == Game::BCeme)
        for (DealtHand& hand : dealt)
            hand.faces = {hand.faces.back()};
    co_await tiles->DrawCoroutine(dealt, game == Game::BCeme ? 2 : 0);
    // Filled only after the tiles have been dealt, with the bank, if there is one, at the end.
    readyDatas = players;
    if (bank)
        readyDatas.push_back(*bank);
    if (game == Game::BQiu)
        dealer->ShowHideText(SingletonLanguange::Get("Generic049"), BankerLayout::CallSeconds);
    for (const DealtHand& hand : readyDatas) {
        // The house has nobody to press ready, and a Bandar Ceme hand without `pirit` gets neither
        // a timer nor a button.
        if (hand.sit == House || (game == Game::BCeme && !hand.pirit))
            continue;
        const bool own = layout->IsOwn(hand.sit, hand.conId);
        if (!own) {
            layout->StartSeatTimer(hand.sit, milliseconds, false, {});
            continue;
        }
        if (PopupBandar::Instance)
            PopupBandar::Instance->Hide();
        if (game == Game::BQiu) {
            layout->StartSeatTimer(hand.sit, milliseconds, true, {});
            betController->ShowReady([this] { tiles->SendReady(); }, milliseconds);
            continue;
        }
        // Bandar Ceme's own hand comes up hidden first; its countdown and the ready button follow.
        if (hand.faces.size() == 2)
            core::Log() << QString("%1,%2").arg(hand.faces.front()).arg(hand.faces.back());
        // Runs as a routine of its own, so the loop goes on to start the other seats' timers while
        // the own hand is still moving.
        Run(OwnReady(hand, milliseconds));
    }
}

Routine BankerController::OwnReady(DealtHand hand, double milliseconds) {
    // The timer and the button wait for this move, so the player's full time counts from the
    // moment the hand is in place.
    co_await tiles->DrawPlayerTurn(hand.sit, true);
    layout->StartSeatTimer(hand.sit, milliseconds, true, [this] { betController->HideReady(); });
    betController->ShowReady([this] { tiles->SendReady(); }, milliseconds);
}

void BankerController::HandleReady(const ReadySign& ready) {
    Audio::PlayOneShot(EnumSound::ready);
    dealer->ShowHideText(layout->NameAt(ready.sit) + " READY", Dealer::Remark);
    seats->SetStat(ready.sit, EnumStat::READY);
    layout->StopTimers(ready.sit);
    // Any seat's sign marks that seat, but only the user's own takes the ready button away.
    if (IsUser(ready.conId))
        betController->HideReady();
}

void BankerController::HandleOpen(const Opening& opening) {
    counting = false;
    layout->StopTimers(-1);
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    // A draw is tested before the win value, so a drawn hand counts as a draw whatever its value.
    // Otherwise a value of 50 makes a winner, and 0 or -50 a loser.
    std::vector<OpenHand> winners, draws, losers;
    bool ownHand = false;
    for (const OpenHand& hand : opening.hands) {
        // Noted before the bank is skipped, so a user who holds the bank also counts as having a
        // hand.
        ownHand = ownHand || IsUser(hand.conId);
        if (hand.isDealer)
            continue;
        // A loser's chips are on the table already, whatever the seat showed meanwhile.
        if (Player* seat = layout->OccupiedSeat(hand.sit);
            seat && seat->Holds(hand.conId) && hand.winValue <= 0 && !hand.draw)
            seat->SetInHand(hand.inHand);
        (hand.draw ? draws : hand.winValue > 0 ? winners : losers).push_back(hand);
    }
    // Bandar Ceme announces the opening at once; Bandar QiuQiu once the own hand is back at its seat.
    if (game == Game::BCeme)
        dealer->ShowHideText(SingletonLanguange::Get("Generic019"), Dealer::Announcement);
    // Captures copies, because it may run only after the own hand has moved back, when this
    // handler's locals are gone.
    const auto open = [this, opening, winners, draws, losers] {
        if (game == Game::BQiu) {
            dealer->ShowHideText(SingletonLanguange::Get("Generic019"), Dealer::Announcement);
            seats->SetStat(SeatRing::All, EnumStat::NONE);
        }
        // The steps are written last to first but run losers, draws, winners, each handed the next
        // as its callback. With two losers, no draw and one winner, PlayerLose calls returnDraws,
        // which goes straight to pay, and PlayerWin follows. An empty group is passed over, so the
        // chain still reaches its end.
        Run(tiles->OpenCoroutine(opening.hands, 1, [this, opening, winners, draws, losers] {
            const auto pay = [this, opening, winners, draws, losers] {
                if (!winners.empty())
                    return Run(money->PlayerWin(opening, winners));
                // Reached only without winners. The bank's sweep is shown when nobody drew either
                // and at least two hands lost; a single loser gets no such show.
                if (draws.empty() && losers.size() > 1)
                    money->ShowCleanSweep(opening.banker);
            };
            const auto returnDraws = [this, draws, pay] {
                if (draws.empty())
                    return pay();
                Run(money->PlayerReturn(draws, pay));
            };
            if (losers.empty())
                return returnDraws();
            Run(money->PlayerLose(opening, losers, returnDraws));
        }));
    };
    // The own hand has to be back at its seat before the tiles open, so `open` is passed on as the
    // callback. Bandar Ceme does this for a seated user even without a hand in the opening; in the
    // remaining cases the tiles open at once.
    if ((ownHand || game == Game::BCeme) && seats->IsSeat(PIO::userSitNo))
        Run(tiles->RestorePlayerTurn(PIO::userSitNo, open));
    else
        open();
}

} // namespace games
