/*
 * Plays a made-up Texas game on the table, either with a key for each kind of step or straight
 * through with Space. The deck in cards feeds it: ResetCard shuffles, and TakeHands fixes the
 * hands and the whole board at once, so the later steps only show what is already decided.
 * OpenCard ranks copies of the players in tmpPlayers, and SetWinner marks the winners there when
 * the table calls back. The chip steps book amounts in texasPlayers and keep the table's total and
 * the pot level in steps.
 */
#include "devtools/harnesses/TestTexas.h"

#include "app/util/Util.h"
#include "core/Log.h"
#include "devtools/harnesses/SharedKeys.h"
#include "devtools/scripts/HoldemScript.h"
#include "devtools/scripts/MadeUpAchievements.h"
#include "shop/notices/PopupInfo.h"
#include "table/objects/scenery/Carriers.h"
#include "table/popups/social/friends/PopupSend.h"

#include <cmath>

namespace devtools {

using namespace engine;
using app::Util::RandomInt;
using rules::TexasPlayer;

namespace {

constexpr double StartingChips = 100'000;
constexpr double Blind = 5'000;
constexpr int BlindChips = 3;
constexpr double SmallBet = 200;
constexpr int BetChips = 3;
constexpr int AllInChips = 5;
constexpr int SplitShares = 4;
constexpr double CountdownSeconds = 5;
// Counts in milliseconds, so ten seconds, while the countdown above is given in seconds.
constexpr double TimerMilliseconds = 10'000;
constexpr int LastAvatar = 78;
// The friend request and the envelope reach fewer seats than the table has.
constexpr int LastFriendSeat = 7;
constexpr int LastEnvelopeTarget = 8;
// Instance is dereferenced without a test, so a table must exist before anything here that uses it
// runs.
games::TexasController& Game() {
    return *games::TexasController::Instance;
}

const std::vector<int>& Seats() {
    return Game().seats->Numbers();
}

int HighestSeat() {
    return games::holdem::HighestSeat;
}

QString Number(int value) {
    return QString::number(value);
}

// Such as "Player(3) TwoPair 437 14S 14D 9C 9H 13S ".
QString HandLine(const QString& prefix, const TexasPlayer& player) {
    // The optional is read without a test, so only a player with a rankResult may be passed in.
    const rules::TexasHandRank& rank = *player.hand.rankResult;
    return QString("%1(%2) %3 %4 %5")
        .arg(prefix)
        .arg(player.sit)
        .arg(QString::fromUtf8(rules::HandRankName(rank.rankEnum)))
        .arg(std::floor(rank.rankValue))
        .arg(QString::fromStdString(rank.CardString()));
}

void FlyEnvelope() {
    const int from = RandomInt(1, HighestSeat());
    const int to = RandomInt(1, LastEnvelopeTarget);
    core::Log() << QString("%1 to %2").arg(from).arg(to);
    table::EnvelopeSign::Get().MoveToTarget(Game().seats->Place(from).Position(),
                                            Game().seats->Place(to).Position());
}

} // namespace

TestTexas::TestTexas(engine::Node& node, Flags flags, bool playerTurn)
    : KeyGroups(node, flags, {Group::Player, Group::Card, Group::Chip, Group::Ui, Group::Game}),
      playerTurn(playerTurn) {}

// The deck is built once here. Later steps reorder it, clear its marks or swap cards within it, so
// no card is lost or doubled.
void TestTexas::OnStart() {
    cards = rules::CardDeck();
    texasPlayers = HoldemScript::MadeUpPlayers(StartingChips);
}

// Reads the marks that SetWinner puts on the copies in tmpPlayers; the entries in texasPlayers do
// not get them. The next blind or showdown replaces the copies, and the answer changes with them.
std::vector<int> TestTexas::Winners() const {
    std::vector<int> winners;
    for (const TexasPlayer& player : tmpPlayers)
        if (player.hand.isWinner)
            winners.push_back(player.sit);
    return winners;
}

// ---- keys

void TestTexas::PlayerKeys() {
    games::SeatRing& seats = *Game().seats;
    if (Input::KeyPressed(Qt::Key_P)) {
        if (steps.playerVisible)
            RemovePlayers();
        else
            AddPlayer();
        return;
    }
    if (Input::KeyPressed(Qt::Key_A)) {
        ShowAchievements();
    } else if (Input::KeyPressed(Qt::Key_C)) {
        Game().DealerCountdown(CountdownSeconds, "GAME RESET", true);
    } else if (Input::KeyPressed(Qt::Key_T)) {
        steps.timerVisible = !steps.timerVisible;
        // Running out clears the flag as well, so the next T starts a new timer rather than
        // stopping an ended one.
        if (steps.timerVisible)
            seats.StartTimer(games::SeatRing::All, TimerMilliseconds,
                             Guard([this] { steps.timerVisible = false; }));
        else
            seats.StopTimer(games::SeatRing::All);
    } else if (Input::KeyPressed(Qt::Key_E)) {
        ShowRandomXp(seats, Seats());
    } else if (Input::KeyPressed(Qt::Key_Q)) {
        ShowRandomPoints(seats, Seats());
    } else if (Input::KeyPressed(Qt::Key_F)) {
        SendFriendRequest();
    } else if (Input::KeyPressed(Qt::Key_R)) {
        FlyEnvelope();
    }
}

void TestTexas::CardKeys() {
    if (Input::KeyPressed(Qt::Key_C)) {
        // Five presses make a round: reset, hole cards, two board cards, three more, showdown. The
        // deal and the showdown involve the own turn only if the constructor was given playerTurn,
        // whereas Space always involves it.
        switch (steps.card) {
        case 0: ResetCard(); break;
        case 1: DrawPlayerCard(HoleCards, playerTurn); break;
        case 2: DrawTableCard(0, 1); break;
        case 3: DrawTableCard(2, 4); break;
        default: OpenCard(playerTurn); break;
        }
        steps.card = (steps.card + 1) % 5;
    } else if (Input::KeyPressed(Qt::Key_F)) {
        Game().actions->Fold(RandomInt(1, HighestSeat()));
    }
}

void TestTexas::ChipKeys() {
    if (Input::KeyPressed(Qt::Key_1))
        ResetChip();
    else if (Input::KeyPressed(Qt::Key_2))
        DrawBlind();
    else if (Input::KeyPressed(Qt::Key_3))
        Bet(SmallBet, BetChips, app::EnumSound::raise);
    else if (Input::KeyPressed(Qt::Key_4))
        Bet(0, AllInChips, app::EnumSound::allin);
    else if (Input::KeyPressed(Qt::Key_5))
        RoundTableChip();
    else if (Input::KeyPressed(Qt::Key_6))
        SplitTableChip();
}

void TestTexas::UiKeys() {
    // Kept out of the else chain below, so U and another key can both act in the same call.
    if (Input::KeyPressed(Qt::Key_U))
        NextPanelStep();
    if (Input::KeyPressed(Qt::Key_E))
        ShowDoubleExp(Game());
    else if (Input::KeyPressed(Qt::Key_C))
        AddTestChat(++chatCount);
    else if (Input::KeyPressed(Qt::Key_O))
        ToggleOnlineRow();
    else if (Input::KeyPressed(Qt::Key_I))
        app::PopupManager::Get<shop::PopupInfo>().Show(false);
}

void TestTexas::GameKeys() {
    if (!Input::KeyPressed(Qt::Key_Space))
        return;
    // Counts its steps apart from the C key, though both work on the same deck and hands. The
    // press after the showdown is step 0 again and starts a fresh game.
    switch (steps.game) {
    case 0:
        AddPlayer();
        ResetCard();
        ResetChip();
        break;
    case 1: DrawBlind(); break;
    case 2: DrawPlayerCard(HoleCards, true); break;
    case 3: DrawTableCard(0, 1); break;
    case 4: RoundTableChip(); break;
    case 5: DrawTableCard(2, 4); break;
    default: OpenCard(true); break;
    }
    steps.game = (steps.game + 1) % 7;
}

// The panel as a seated player has it, a turn's buttons, the toggles that answer ahead, and away again.
void TestTexas::NextPanelStep() {
    games::BetControllerTexas& panel = *Game().betController;
    switch (steps.ui) {
    case 0: panel.AddPlayer({}); break;
    case 1: panel.ShowBet(PanelOffer); break;
    case 2: panel.HideBet(); break;
    case 3:
        // The reset comes first, so the toggles are shown in their reset state.
        panel.ResetToggle();
        panel.ShowToggle();
        break;
    case 4: panel.HideToggle(); break;
    default: panel.RemovePlayer(); break;
    }
    steps.ui = (steps.ui + 1) % 6;
}

// ---- players

void TestTexas::AddPlayer() {
    // The exchange sets the flag and returns its old value, so Space can call this in every game,
    // and the seats are filled again only after RemovePlayers.
    if (std::exchange(steps.playerVisible, true))
        return;
    // Entries without a seat number are passed over. The chips shown are the current booking, so a
    // seat filled again after some bets shows what is left, not the starting sum.
    for (const TexasPlayer& player : texasPlayers)
        if (player.sit > 0)
            Game().seating->SeatPlayer({.sit = player.sit,
                                        .occupant = {.connectId = QString::fromStdString(player.conId),
                                                     .firstname = "Player" + Number(player.sit),
                                                     .inHand = player.inHand,
                                                     .vip = true,
                                                     .level = player.level,
                                                     .avatar = RandomInt(1, LastAvatar)}});
}

void TestTexas::RemovePlayers() {
    steps.playerVisible = false;
    for (const int sit : Seats())
        Game().seats->RemovePlayer(sit);
}

void TestTexas::ShowAchievements() {
    Game().achievements->ShowUnlockedAchievements(RandomAchievements(
        HighestSeat(), [this](int sit) { return QString::fromStdString(texasPlayers.at(sit).conId); }));
}

void TestTexas::SendFriendRequest() {
    const int sit = RandomInt(1, LastFriendSeat);
    const table::Player& seat = Game().seats->Seat(sit);
    app::PopupManager::Get<table::PopupSend>().ShowSend(
        {.sit = sit,
         .conid = QString::fromStdString(texasPlayers[sit].conId),
         .username = seat.FName(),
         .avatar = RandomInt(1, LastAvatar),
         .texture = seat.playerImage->GetSprite()});
}

// ---- cards

void TestTexas::ResetCard() {
    for (TexasPlayer& player : texasPlayers)
        player.hand.Resett();
    // The marks are part of the cards, so they come off before the shuffle moves the cards to
    // other places.
    for (rules::RMCard& card : cards) {
        card.sit = 0;
        card.isSupport = false;
        card.isCommunity = false;
    }
    app::Util::Shuffle(cards);
    Game().ShuffleCards(true);
    // Has to come before TakeHands, which reads from lastIdx and moves it on.
    lastIdx = 0;
    TakeHands();
}

// Two cards for each seat from the top of the deck; the community cards from its bottom, the last card first.
void TestTexas::TakeHands() {
    for (const int sit : Seats()) {
        rules::Cards& hand = texasPlayers.at(sit).hand.cards;
        // Seats 1, 2 and 3 take the entries 0 and 1, 2 and 3, 4 and 5. GetRoyalFlush works out the
        // same places by a formula, so a change to the order must be made in both.
        hand.assign(cards.begin() + std::ptrdiff_t(lastIdx),
                    cards.begin() + std::ptrdiff_t(lastIdx + HoleCards));
        lastIdx += HoleCards;
    }
    tableDeck.Resett();
    // The reverse iterators make the deck's last card the first of the board. Hands and board
    // together must fit in the deck, or a card would be in both.
    tableDeck.cards.assign(cards.rbegin(), cards.rbegin() + std::ptrdiff_t(games::holdem::BoardSize));
}

// Arranges a royal flush for one seat by swapping cards inside the deck. The next ResetCard
// shuffles it away, so the call belongs after a reset and before the deal.
void TestTexas::GetRoyalFlush(int sitNo, rules::EnumCardSuit suit) {
    using enum rules::EnumCardRank;
    // Seat 3 has the places 2 * (3 - 1) = 4 and 5. This counts on seats that are numbered from 1
    // and served in order.
    const std::size_t hole = std::size_t(HoleCards * (sitNo - 1));
    const std::size_t last = cards.size() - 1;
    // Ace and king go to the hand, the others to the first three board cards, counted back from
    // the deck's end. Queen and jack thus come with the first board draw and the ten with the
    // second.
    const std::array<std::pair<std::size_t, rules::EnumCardRank>, 5> places{
        {{hole, Ace}, {hole + 1, King}, {last, Queen}, {last - 1, Jack}, {last - 2, Ten}}};
    for (const auto& [place, rank] : places) {
        const rules::RMCard wanted(suit, rank);
        if (cards.at(place) == wanted)
            continue;
        // The search result is used without a test, so the wanted card must be in the deck.
        rules::RMCard& holder = *std::ranges::find(cards, wanted);
        // Only suit and rank change places, while the seat and the marks stay where they are. The
        // five wanted cards all differ, so a later swap cannot move one that is already placed.
        std::swap(holder.suit, cards.at(place).suit);
        std::swap(holder.rank, cards.at(place).rank);
    }
    // Above 0, hands and board were already taken and hold copies of the old cards, so they are
    // taken again from the changed deck.
    if (lastIdx > 0) {
        lastIdx = 0;
        TakeHands();
    }
}

// Only the cards that a hand holds are dealt: before the first reset there are none.
void TestTexas::DrawPlayerCard(int count, bool drawTurn) {
    if (drawTurn)
        Game().betController->AddPlayer({});
    tmpCards.clear();
    for (std::size_t index = 0; index < std::size_t(count); ++index)
        for (const int sit : Seats()) {
            rules::Cards& hand = texasPlayers.at(sit).hand.cards;
            if (index >= hand.size())
                continue;
            // Marked before it is copied, so the hand and the dealt list both carry the seat.
            hand[index].sit = sit;
            tmpCards.push_back(hand[index]);
        }
    // Filled after the loop, so the copy includes the seat marks set there. The callback keeps its
    // own copy, as it may run after this method has returned.
    std::optional<TexasPlayer> own;
    if (drawTurn)
        own = texasPlayers.at(TurnSeat);
    Game().cards->Deal(tmpCards, own,
                       Guard([own] { games::BetControllerTexas::Instance->SetHand(own->hand.cards, {}); }));
}

void TestTexas::DrawTableCard(int from, int to) {
    tmpCards.clear();
    // Both ends are included, so 0 to 1 is two cards and 2 to 4 is three. The size test makes the
    // loop add nothing while the board is empty, before the first reset.
    for (int index = from; index <= to && index < int(tableDeck.cards.size()); ++index) {
        tableDeck.cards[std::size_t(index)].isCommunity = true;
        tmpCards.push_back(tableDeck.cards[std::size_t(index)]);
    }
    Game().cards->DealBoard(tmpCards, {});
    Game().betController->SetHand({}, tmpCards);
}

void TestTexas::OpenCard(bool restore) {
    tmpPlayers.clear();
    for (const int sit : Seats()) {
        TexasPlayer player = texasPlayers.at(sit);
        // Ranks against the whole board, including cards that have not been drawn on the table
        // yet.
        const rules::TexasHandRank rank = rules::CardUtilRm::GetHandRank(player.hand.cards, tableDeck.cards);
        // Cleared first, so a hand that ranks as None carries no result from before and is not
        // passed to HandLine.
        player.hand.rankResult.reset();
        if (rank.rankEnum != rules::EnumHandRank::None) {
            player.hand.rankResult = rank;
            core::Log() << HandLine("Player", player);
        }
        tmpPlayers.push_back(player);
    }
    // SetWinner reads tmpPlayers only when the callback runs, so the list has to stay as it is
    // until then.
    Game().cards->Open(tmpPlayers, restore ? TurnSeat : 0, Guard([this] { SetWinner(); }));
}

// The best hands by the rules of poker; the shown value, which adds up ranks, would prefer kings and queens
// to aces and twos.
void TestTexas::SetWinner() {
    // More than 1 means a tie. With 0 the table is still told, but nothing is logged.
    const int winners = rules::MarkWinners(tmpPlayers);
    Game().cards->SetWinner(tmpPlayers, {});
    if (winners == 0)
        return;
    core::Log() << (winners > 1 ? "WINNER ARE ..." : "WINNER IS ...");
    for (const TexasPlayer& player : tmpPlayers)
        if (player.hand.isWinner) {
            core::Log() << "RESULT CARD COUNT " + Number(int(player.hand.rankResult->rankCards.size()));
            core::Log() << HandLine("PLAYER", player);
        }
    core::Log() << "==================";
}

// ---- chips

void TestTexas::ResetChip() {
    Game().chips->ChipReset();
    // Only the table's chips start again; inHand keeps what earlier games left. Twenty blinds of
    // 5000 use up the starting 100000, and after that the seat's blind is worth 0.
    steps.totalGameChips = 0;
    steps.stack = 0;
}

// A seat that cannot pay throws its chips all the same, worth nothing.
void TestTexas::DrawBlind() {
    tmpPlayers.clear();
    for (const int sit : Seats()) {
        TexasPlayer& player = texasPlayers.at(sit);
        // Cleared for each seat first, so one that cannot pay does not bring the endValue of an
        // earlier bet into the list.
        player.endValue = 0;
        if (player.inHand >= Blind) {
            player.endValue = Blind;
            player.inHand -= Blind;
            player.inGame += Blind;
            steps.totalGameChips += Blind;
        }
        // Copied after the booking, so the table gets the reduced amount in hand along with the
        // blind.
        tmpPlayers.push_back(player);
    }
    Game().chips->DrawBlind(tmpPlayers, BlindChips);
}

// A value of 0 bets everything in hand.
void TestTexas::Bet(double value, int chipCount, app::EnumSound sound) {
    for (const int sit : Seats()) {
        TexasPlayer& player = texasPlayers.at(sit);
        const double amount = value > 0 ? value : player.inHand;
        // A bet of 200 skips a seat that holds 150 instead of taking what it has; an all-in skips
        // only an empty one.
        if (amount <= 0 || player.inHand < amount)
            continue;
        if (value > 0)
            player.betValue = player.endValue = amount;
        player.inHand -= amount;
        player.inGame += amount;
        steps.totalGameChips += amount;
        Game()
            .chips->DrawChip(sit, amount, player.inHand, chipCount)
            .OnStart([sound] { app::Audio::PlayOneShot(sound); })
            .OnComplete(Guard([this, sit] {
                // P may have emptied the seat while the chips flew. The amount is read at landing,
                // so it includes bets booked since.
                if (table::Player& seat = Game().seats->Seat(sit); seat.HasPlayer())
                    seat.SetInHand(texasPlayers.at(sit).inHand);
            }));
    }
}

void TestTexas::RoundTableChip() {
    // Each rounding raises the level and each split lowers it. Once it is outside 0 to PotCount -
    // 1, both steps do nothing until ResetChip sets it back to 0.
    if (steps.stack < 0 || steps.stack >= games::holdem::PotCount)
        return;
    Game().chips->RoundTableChip({.round = steps.stack, .total = steps.totalGameChips});
    ++steps.stack;
}

void TestTexas::SplitTableChip() {
    // Before the first blind or bet after a reset there is nothing to share, so the press is
    // logged and the level stays as it is.
    if (steps.totalGameChips <= 0) {
        core::LogError() << "Total game chips is zero";
        return;
    }
    if (steps.stack < 0 || steps.stack >= games::holdem::PotCount)
        return;
    // Halves go to the even neighbour.
    const double share = std::nearbyint(steps.totalGameChips / 5);
    Game().chips->SplitTableChip(steps.stack, std::vector<double>(SplitShares, share));
    --steps.stack;
}

} // namespace devtools
