/*
 * Plays a Baccarat table as the room dictates it, turning each message into changes on the seats,
 * tiles, chips and dealer. BuildTable wires the places and handlers; from then on a message is
 * read into a record and handed to its Handle method, which starts animations without waiting for
 * them. The areas of a round are gathered across messages: the opening stores the winners, the
 * collection stores the losers and adds the remaining areas, and ClearRound empties both lists.
 * Bets travel the other way: the betting countdown opens the board, OnBet sends the stake, and
 * HandleBet settles it with the room's answer.
 */
#include "games/baccarat/BaccaratController.h"

#include "app/localization/SingletonLanguange.h"
#include "games/baccarat/PopupBuyBaccarat.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/Baccarat.h"
#include "table/objects/scenery/Connection.h"

using namespace protocol::literals;

namespace games {

using namespace baccarat;

namespace {

constexpr double BubbleSeconds = 2;
constexpr int FirstSeat = 1;
constexpr int LastSeat = 7;
constexpr double DealerSignSeconds = 2;
// One whole turn on the way, and a swell to this size and back.
constexpr double DealerSignTurn = 360;
constexpr double DealerSignSwell = 1.2;
// How far from a seat towards the middle of the felt its dealer sign sits.
constexpr double DealerSignInset = 0.3;

// A part of 0 gives from and 1 gives to. With the dealer sign's inset of 0.3, a seat at x = 10 and
// a centre at x = 0 put the sign at x = 7.
Vec3 Lerp(Vec3 from, Vec3 to, double part) {
    return from + (to - from) * float(part);
}

QString Text(const char* key) {
    return SingletonLanguange::Get(key);
}

} // namespace

BaccaratController::BaccaratController(Node& node)
    : TableController(node, {.scene = EnumScene::SceneBaccarat,
                             .chips = 100,
                             .winPanels = 7,
                             .vipCards = 10,
                             .logsUnknownTypes = false,
                             .setsLastGame = false,
                             .resetsLowConnection = false,
                             // Always dressed as VIP, in its own blue.
                             .dress = TableSetup::Dress::AlwaysVip,
                             .feltColor = QColor(0x16, 0x6B, 0xA1)}) {}

void BaccaratController::BuildTable() {
    tiles->deck->InitCards();
    room->Declare(protocol::baccarat::All);
    // Binds posSit1 to posSit44: the seats 1 to 7, then the guests' places from 8 up. The house's
    // place 0 is not added, which is why SetDealer treats it apart.
    for (int place = FirstSeat; place <= LastGuestPlace; ++place)
        seats->Add(place, *Ref<PosSit>(Bind("posSit" + ToText(place))));
    betController->SetTable(*tableBaccarat);
    room->onJoined.Add(this, [this] {
        SetTable();
        if (PIO::currentRoom)
            tableBaccarat->SetRoomText(QString("%1 %2 %3")
                                           .arg(PIO::currentRoom->region, PIO::currentRoom->roomid,
                                                EnumName(EnumLevel(PIO::currentRoom->level))));
    });
    // A state sets only the watchers that it lists: those of a connection that was lost go as the room is
    // joined again, or any who left meanwhile would stay.
    room->onJoining.Add(this, [this] {
        // Also settles whatever a payout cut off by the lost connection still owed, through
        // ChipReset.
        ClearRound();
        for (int place = FirstGuestPlace; place <= LastGuestPlace; ++place)
            seating->HideGuest(place);
    });
    if (PIO::currentRoom)
        panelScore->SetRoomInfo(PIO::currentRoom->AsString());

    AddSeatHandlers();
    AddRoundHandlers();
    notices->OnExperience(protocol::baccarat::Experience);
    notices->OnPoints(protocol::baccarat::Points);
}

// Each message is read in full before its Handle method is entered, so one that fails to read
// throws before that method has changed the table.
void BaccaratController::AddRoundHandlers() {
    room->On(protocol::baccarat::Reset, [this](const Message& m) {
        HandleReset(Fields(protocol::baccarat::Reset, m).Bool("new round"));
    });
    room->On(protocol::baccarat::Countdown, [this](const Message& m) {
        HandleCount(Fields(protocol::baccarat::Countdown, m).Int("seconds", 0, INT_MAX));
    });
    room->On(protocol::baccarat::Betting, [this](const Message& m) {
        HandleTurn(Fields(protocol::baccarat::Betting, m).Int("seconds", 0, INT_MAX));
    });
    room->On(protocol::baccarat::Bet, [this](const Message& m) { HandleBet(ReadBet(m)); });
    room->On(protocol::baccarat::FirstTiles, [this](const Message& m) { HandleCard(ReadFirstTiles(m)); });
    room->On(protocol::baccarat::Open, [this](const Message& m) { HandleOpen(ReadOpen(m)); });
    room->On(protocol::baccarat::Lose, [this](const Message& m) { HandleLose(ReadLose(m)); });
    room->On(protocol::baccarat::Win, [this](const Message& m) { HandleWin(ReadWin(m)); });
}

// Leaves the tiles alone; HandleReset shuffles them itself. ChipReset stops a payout that is still
// running, but first shows each place the amount owed to it, so no hand is left at an old figure.
void BaccaratController::ClearRound() {
    tmpWin.clear();
    tmpLose.clear();
    SetTableGlow({});
    money->ChipReset();
    seats->SetStat(SeatRing::All, EnumStat::NONE);
}

void BaccaratController::SetTableGlow(const std::vector<EnumBaccaratBet>& list) {
    if (list.empty())
        tableBaccarat->ResetGlow();
    else
        tableBaccarat->Glow(list);
}

void BaccaratController::SetDealer(bool active, int sitNo, bool animate) {
    dealerSign->SetActive(active);
    // A repeated message for the place that the sign already counts as standing at does not spin
    // it again. The house is tested before IsPlace because it is no place of the ring.
    if (!active || sitNo == dealerSit || (sitNo != HousePlace && !seats->IsPlace(sitNo)))
        return;
    const Vec3 target = sitNo == HousePlace
                            ? posDealerSign->Position()
                            : Lerp(seats->Place(sitNo).Position(), tableCenter->Position(), DealerSignInset);
    // A move cut short by this one leaves the sign upright and at its size.
    dealerSignMove.Kill();
    dealerSign->KillTweens();
    dealerSign->SetScale(1);
    dealerSign->SetLocalEuler({});
    // Put there at once, the sign leaves the place that it counts as standing at as it was.
    if (!animate) {
        dealerSign->SetPosition(target);
        return;
    }
    // The swell takes two loops of one second each, up to 1.2 and back, and so ends with the
    // two-second move. Setting the size at both ends keeps a rounding rest from staying on the
    // sign.
    const auto atRest = [this] { dealerSign->SetScale(1); };
    dealerSignMove = NewSequence()
                         .Append(Animate(dealerSign).Move(target, DealerSignSeconds).SetEase(Ease::InOutBack))
                         .Join(Animate(dealerSign)
                                   .Rotate(Vec(0, 0, DealerSignTurn), DealerSignSeconds, Turn::AddLocal)
                                   .SetEase(Ease::InOutBack))
                         .Join(Animate(dealerSign)
                                   .Scale(DealerSignSwell, DealerSignSeconds / 2)
                                   .SetLoops(2, Loop::Yoyo)
                                   .OnStart(atRest)
                                   .OnComplete(atRest));
    // dealerSit changes only as the move sets off, together with the announcement and the sound.
    // Until then DealerSit and the early return above still go by the previous place.
    dealerSignMove.OnStart([this, sitNo] {
        dealerSign->SetLocalEuler({});
        dealerSit = sitNo;
        dealer->ShowHideText(sitNo == HousePlace ? "I AM DEALER" : "PLAYER " + ToText(sitNo) + " DEALER",
                             Dealer::Announcement);
        Audio::PlayOneShot(EnumSound::whoos);
    });
}

void BaccaratController::HandleReset(bool newRound) {
    if (newRound) {
        room->SendPing();
        // A guest at place 12, or a user with no seat, has the balance refreshed; a player at seat
        // 3 does not. HandleTurn applies the same test when it fills the hand from the balance.
        if (!IsSeated() || IsGuestPlace(PIO::userSitNo))
            OwnBalance::Refresh(true);
    } else {
        PingData::Get().Set(0);
        dealer->ShowHideText(Text("Generic037"), BubbleSeconds);
    }
    ClearRound();
    tiles->Shuffle(newRound);
}

// Stops the tick and the running count before starting the new one, so that the betting count
// replaces a waiting count instead of running over it.
void BaccaratController::DealerCountdown(int seconds, const QString& text, bool tickSound, OnCallback onStart,
                                         OnCallback onComplete) {
    seats->StopTickSound();
    dealer->StopCountDown();
    dealer->StartCountDown(seconds, text, tickSound, std::move(onStart), std::move(onComplete));
}

void BaccaratController::HandleCount(int seconds) {
    DealerCountdown(seconds, Text("Generic035"), true, {}, {});
    // Only the statuses are cleared here. Chips, glows and the area lists wait for ClearRound.
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    tiles->Shuffle(false);
}

void BaccaratController::HandleTurn(int seconds) {
    // The earlier bets go before the new hand is set. With a buyMax of 1000, a guest with a
    // balance of 300 gets 300 in hand and one with 5000 gets 1000; a seated player's hand is not
    // set here.
    betController->ResetBet();
    // A guest brings what it can of the largest buy-in to each round.
    if (!IsSeated() || IsGuestPlace(PIO::userSitNo))
        if (PIO::currentRoom)
            betController->SetInHand(
                std::min(OwnBalance::Current(), PIO::currentRoom->Limits(EnumGameType::Baccarat).buyMax),
                false);
    // The board opens in the start callback and closes in the completion callback. HandleOpen
    // hides it and stops the tick as well, which covers an opening that arrives before the count
    // has run out.
    DealerCountdown(
        seconds, Text("Generic032"), false,
        [this] {
            Audio::PlayOneShot(EnumSound::turn);
            seats->audioSource.PlayTick(EnumTick::tick);
            // An admin gets the sounds and the countdown but no board to bet on. With no User
            // instance the board is shown.
            if (!User::Instance || !User::Instance->isAdmin)
                betController->ShowBet([this](EnumBaccaratBet area, double value, Vec3 fromPos) {
                    OnBet(area, value, fromPos);
                });
        },
        [this] {
            seats->StopTickSound();
            dealer->ShowHideText(Text("Generic033"), BubbleSeconds);
            betController->HideBet();
        });
}

// The chips fly at once, without waiting for the room. HandleBet therefore draws nothing for an
// accepted bet of the user's own, and takes the chips back if it is refused.
void BaccaratController::OnBet(EnumBaccaratBet area, double value, Vec3 fromPos) {
    PIO::Send<protocol::baccarat::PlaceBet>("area"_f = int(area), "stake"_f = value);
    money->DrawBet(fromPos, area, value);
}

void BaccaratController::HandleBet(const BetAnswer& answer) {
    const BaccaratData& bet = answer.bet;
    if (!answer.accepted) {
        // The chips in hand become what the room counts, and the refused bet's chips leave the area: left
        // there, they would count in the area's total and the hand would stay short of a stake that was never
        // taken.
        const double stake = betController->CurrentStake();
        // The area comes from the board and not from the answer. If the board reports betNone, no
        // chips are taken from the table.
        const EnumBaccaratBet refused = betController->RefuseBet(bet.playerInHand);
        if (refused != EnumBaccaratBet::betNone)
            money->TakeBack(refused, stake);
        ShowRefusedBet(Guard([this] { betController->OfferChips(); }));
        return;
    }
    // The user's chips already lie on the area from OnBet; drawing them again would count the
    // stake twice. Only the figures in hand are brought to the room's count, and the seat's only
    // while it still holds this connection.
    if (IsUser(bet.conId)) {
        betController->SetInHand(bet.playerInHand, false);
        if (!IsGuestPlace(bet.sitNo) && seats->Seat(bet.sitNo).Holds(bet.conId))
            seats->Seat(bet.sitNo).SetInHand(bet.playerInHand);
        return;
    }
    money->DrawChips(bet);
}

void BaccaratController::HandleCard(const std::array<int, 2>& faces) {
    dealer->ShowHideText(Text("Generic036"), BubbleSeconds);
    tiles->DealFirstTiles(faces);
}

void BaccaratController::HandleOpen(const Opening& opening) {
    seats->StopTickSound();
    dealer->ShowHideText(Text(opening.hasBets ? "Generic019" : "Generic034"), BubbleSeconds);
    betController->HideBet();
    // Kept for HandleLose, which lights the glows once the losers are known. With no bets the list
    // is empty, which also drops any earlier winners.
    tmpWin = opening.listWin;
    tiles->Open(opening);
}

void BaccaratController::HandleLose(const Collection& collection) {
    tmpLose = collection.listLose;
    money->DealerWin(collection);
    // Adds each area that neither lost nor is listed as a winner. If the opening named betBanker
    // and the losers are betPlayer and betTwin, betDraw is added while betBanker is not entered
    // twice. The glow starts without waiting for the dealer to gather the chips.
    for (const EnumBaccaratBet area : EnumValues<EnumBaccaratBet>())
        if (area != EnumBaccaratBet::betNone && !std::ranges::count(tmpLose, area) &&
            !std::ranges::count(tmpWin, area))
            tmpWin.push_back(area);
    if (!tmpWin.empty())
        SetTableGlow(tmpWin);
}

void BaccaratController::HandleWin(const Payouts& payouts) {
    if (!payouts.any) {
        dealer->ShowHideText(Text("Generic041"), BubbleSeconds);
        return;
    }
    // The payout goes on over many frames after this returns. DealInProgress counts it until it
    // ends, and a reset meanwhile settles what is still owed.
    money->DealerLose(payouts);
}

} // namespace games
