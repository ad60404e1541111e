#include "games/holdem/TexasController.h"
#include "table/base/OwnSeat.h"

#include "app/localization/SingletonLanguange.h"
#include "app/util/Util.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Holdem.h"
#include "table/objects/scenery/Connection.h"

namespace games {

using namespace holdem;

namespace {

constexpr int BlindChips = 3;
constexpr double BlindSeconds = 0.4;

} // namespace

TexasController::TexasController(Node& node)
    : TableController(node, {.scene = EnumScene::SceneTexas,
                             .chips = 100,
                             .winPanels = 10,
                             .buyInChips = 20,
                             .highestSeat = HighestSeat,
                             .dress = TableSetup::Dress::AsItComes}) {}

void TexasController::BuildTable() {
    cards->InitCards();
    for (int sit = 1; sit <= HighestSeat; ++sit)
        seats->Add(sit, *cards->Seats().at(std::size_t(sit - 1))->posSit);
    seats->tickClip = EnumTick::tick2;
    actions->ForgetNames();
    room->onJoined.Add(this, [this] { SetTable(); });
    room->Declare(protocol::holdem::All);

    AddSeatHandlers();
    AddHandHandlers();
    AddBettingHandlers();
    AddShowdownHandlers();
    notices->OnBuyRefusals({.seatTaken = &protocol::holdem::SeatTaken,
                            .notVip = &protocol::holdem::NotVip,
                            .notEnough = &protocol::holdem::TooFewChips});
    notices->OnExperience(protocol::holdem::Experience, "gained");
    notices->OnPoints(protocol::holdem::Points);
    notices->OnRunningEvent(protocol::holdem::RunningEvent);
    // Of the messages that every table may be sent, these are not this table's: they are logged and dropped.
    // Who is present is kept: the room tells one who comes in of everybody there by it alone, and without it
    // the chat's list would leave out the player and all who came before.
    for (const protocol::MessageSpec* spec : {&protocol::common::AdminChat, &protocol::common::Statistics,
                                              &protocol::common::Suspended, &protocol::common::RunningEvent})
        room->Forget(*spec);
    room->On(protocol::holdem::AskAgain, [](const Message&) { PIO::Send<protocol::holdem::AskState>(); });
}

void TexasController::AddHandHandlers() {
    room->On(protocol::holdem::Countdown, [this](const Message& m) {
        const Fields count(protocol::holdem::Countdown, m);
        if (count.Form() != 0)
            return dealer->StopCountDown(count.Has("text") ? count.String("text") : QString());
        HandleCount(CheckedAmount(count.Int("seconds")),
                    count.Has("caption") ? count.String("caption") : QString());
    });
    room->On(protocol::holdem::Closed, [this](const Message&) {
        if (EnterRound(EnumTexasState::Closed))
            HandleReset(false);
    });
    room->On(protocol::holdem::Waiting, [this](const Message&) {
        if (EnterRound(EnumTexasState::Wait))
            HandleReset(false, true);
    });
    room->On(protocol::holdem::NewHand, [this](const Message& m) {
        HandleReset(Fields(protocol::holdem::NewHand, m).Bool("new hand"));
    });
    room->On(protocol::holdem::Deal, [this](const Message& m) { HandleBlindNCard(ReadDeal(*seats, m)); });
}

void TexasController::HandleCount(double seconds, const QString& caption) {
    if (!EnterRound(EnumTexasState::Count))
        return;
    DealerCountdown(seconds, caption.isEmpty() ? SingletonLanguange::Get("Generic035") : caption, true);
    ShuffleCards(false);
    chips->ChipReset();
    actions->ClearStat(true);
}

void TexasController::DealerCountdown(double seconds, const QString& text, bool tickSound, OnCallback onStart,
                                      OnCallback onComplete) {
    seats->StopTickSound();
    dealer->ShowHideText("GAME RESET", Dealer::Sentence);
    tableLogo->StartCountdown(seconds, text, tickSound, std::move(onStart), std::move(onComplete));
}

// Every shuffle starts with the badges cleared. It also gives a folded player's picture its colour back: a
// hand that ends with no finish would leave the player shown folded through the next.
void TexasController::ShuffleCards(bool newRound) {
    actions->ClearStat(true);
    for (const int sit : seats->Numbers())
        seats->Seat(sit).SetDisabled(false);
    betController->ResetHand();
    cards->Shuffle(newRound);
}

void TexasController::HandleReset(bool newRound, bool waiting) {
    showdown->Forget();
    OwnSeat::SetAllIn(false);
    OwnSeat::SetFolded(false);
    betController->ResetToggle();
    // A hand that ends before its turn came leaves no timer running and no button to press: the panel of a
    // turn that the room no longer waits for would send a bet into the next hand.
    seats->StopTimer(SeatRing::All);
    betController->HideBet();
    betController->HideToggle();
    PingData::Get().Set(0);
    const QString key = waiting ? "Generic045" : newRound ? "Generic036" : "Generic037";
    dealer->ShowHideText(SingletonLanguange::Get(key), waiting ? 0 : Dealer::Sentence);
    chips->ChipReset();
    ShuffleCards(newRound);
}

void TexasController::HandleBlindNCard(const Deal& deal) {
    SetRound(EnumTexasState::Blind);
    const std::vector<rules::TexasPlayer>& players = deal.players;
    std::optional<rules::TexasPlayer> own;
    for (const rules::TexasPlayer& player : players)
        if (IsUser(QString::fromStdString(player.conId))) {
            OwnSeat::SetInRound(true);
            own = player;
        }
    dealer->ShowHideText("BLIND " + Util::FormatChip(deal.blind), Dealer::Sentence);
    Audio::PlayOneShot(EnumSound::blind);
    chips->DrawBlind(players, BlindChips);

    // The first card of every player, then the second.
    rules::Cards dealt;
    for (const std::size_t hole : {0u, 1u})
        for (const rules::TexasPlayer& player : players) {
            rules::RMCard card = player.hand.cards.at(hole);
            card.sit = player.sit;
            dealt.push_back(card);
        }
    After(BlindSeconds, [this, dealt, own] {
        cards->Deal(dealt, own, Guard([this, own] { betController->SetHand(own->hand.cards, {}); }));
    });
}

} // namespace games
