/*
 * Runs a game of Cus as a state machine over cusPlayers, with routines that hand on to each other.
 * GameKeys prepares the order, hands and blinds, then starts CyclePlayerTurn, which closes one
 * turn and opens the next. A turn is over when the player's inturn flag goes down, through the
 * panel's callback or SelfDecision's; with autoTurn, WaitPlayerTurn watches for that and starts
 * the next cycle. An empty hand leads to OpenCard, which sets gameState to 3, and the next Space
 * to SetWinner, which sets it back to 0. SetListTurn must run first, since hands and blinds are
 * given out along listTurn.
 */
#include "devtools/harnesses/TestCus.h"

#include "app/ui/popups/PopupManager.h"
#include "app/util/Util.h"
#include "core/Log.h"
#include "devtools/harnesses/SharedKeys.h"
#include "devtools/scripts/CusScript.h"
#include "devtools/scripts/MadeUpAchievements.h"
#include "rules/CusSettlement.h"
#include "table/objects/scenery/Carriers.h"
#include "table/popups/social/friends/PopupSend.h"

namespace devtools {

using namespace engine;
using app::Util::RandomInt;
using games::EnumStat;
using games::cus::EnumCusBet;
using games::cus::sitAvailable;
using rules::Cards;
using rules::RMCard;

namespace {

constexpr double TimerMilliseconds = 10'000;
constexpr double DealerSeconds = 2;
constexpr double MoveSeconds = 0.5;
constexpr double WinnerSeconds = 5;
constexpr int PaymentChips = 10;
const std::array<double, 4> ShownValues{-254'999'800, -525'988'134, -124'877'654, 1'245'980'800};

// The game's keys and the single-step keys change the same hands, order of play and winner, so the
// game flag switches the other groups off even where they were asked for. Without it the flags
// pass unchanged.
KeyGroups::Flags GroupsOf(KeyGroups::Flags flags) {
    if (flags.game)
        return {.game = true, .player = false, .card = false, .chip = false, .ui = false};
    return flags;
}

bool IsTwo(const RMCard& card) {
    return card.rank == rules::EnumCardRank::Two;
}

} // namespace

TestCus::TestCus(Node& node, Flags flags, Setup setup)
    : KeyGroups(node, GroupsOf(flags)), mySit(setup.mySit), autoPlay(setup.autoPlay),
      autoTurn(setup.autoTurn), openCard(setup.openCard) {
    cards = rules::CardDeck();
    // The placeholder makes a seat's number its index. listTurn, pInTurn and winner point into
    // this vector, and routines hold references to its elements across waits, so it must not grow
    // or be rebuilt after the constructor.
    cusPlayers.push_back(cus::MadeUpPlayer(0));
    for (const int sit : sitAvailable)
        cusPlayers.push_back(cus::MadeUpPlayer(sit));
}

bool TestCus::AnyInTurn() const {
    return std::ranges::any_of(cusPlayers, &CusPlayer::inturn);
}

TestCus::CusPlayer& TestCus::NextUser() const {
    // Wraps past the end: with four players and curSit 3, the next is index 0. On an empty
    // listTurn, at() throws.
    return *listTurn.at(curSit + 1 < int(listTurn.size()) ? curSit + 1 : 0);
}

void TestCus::GameKeys() {
    // Space does nothing while cards are being dealt or a player is still in turn, so a press
    // cannot open a second turn over the first.
    if (!Input::KeyPressed(Qt::Key_Space) || Game().layout->DealInProgress != 0 || AnyInTurn())
        return;
    switch (gameState) {
    case 0:
        if (!playerVisible) {
            AddPlayer();
            playerVisible = true;
        }
        roundIndex = 0;
        curSit = 0;
        firstTurn = true;
        // Tells the first CyclePlayerTurn that there is no earlier turn to close, so it neither
        // advances curSit nor counts a turn.
        pInTurn = nullptr;
        // The order of these calls matters: SetListTurn reads the last winner, so the winner is
        // cleared after it, and ResetCard gives out the hands along the new listTurn.
        SetListTurn();
        winner = nullptr;
        ResetCard();
        Game().money->ChipReset();
        gameState = 1;
        break;
    case 1:
        Game().cards->TurnTarget().SetNone();
        DrawBlind();
        DrawPlayerCard(cus::HandSize);
        gameState = 2;
        break;
    case 2:
        // The game's end runs already.
        if (winner)
            break;
        // With autoTurn the routines carry the game on by themselves, so Space is shut off until
        // OpenCard sets state 3. Without it the state stays 2, and each press plays one turn.
        if (autoTurn)
            gameState = 4;
        Start(CyclePlayerTurn());
        break;
    case 3:
        // Until the payments are done, so that the next deal cannot take the losers' cards from under them.
        gameState = 4;
        Start(SetWinner(winner->sit));
        break;
    // State 4: the game or its payments are running, and Space waits until OpenCard or SetWinner
    // moves the state on.
    default: break;
    }
}

void TestCus::PlayerKeys() {
    games::SeatRing& seats = *Game().seats;
    if (Input::KeyPressed(Qt::Key_P)) {
        playerVisible = !playerVisible;
        if (playerVisible)
            AddPlayer();
        else
            RemovePlayers();
        return;
    }
    if (Input::KeyPressed(Qt::Key_A)) {
        ShowAchievements();
    } else if (Input::KeyPressed(Qt::Key_C)) {
        // The card keys' own.
    } else if (Input::KeyPressed(Qt::Key_T)) {
        timerVisible = !timerVisible;
        // The flag also goes down by itself when the timers run out, so that the next press starts
        // them again instead of stopping timers that have ended.
        if (timerVisible)
            seats.StartTimer(games::SeatRing::All, TimerMilliseconds, [this] { timerVisible = false; });
        else
            seats.StopTimer(games::SeatRing::All);
    } else if (Input::KeyPressed(Qt::Key_E)) {
        ShowRandomXp(seats, sitAvailable);
    } else if (Input::KeyPressed(Qt::Key_Q)) {
        ShowRandomPoints(seats, sitAvailable);
    } else if (Input::KeyPressed(Qt::Key_F)) {
        SendFriendRequest();
    } else if (Input::KeyPressed(Qt::Key_R)) {
        // Never to the last seat.
        const int from = RandomInt(1, 4);
        const int to = RandomInt(1, 3);
        core::Log().nospace() << from << " to " << to;
        table::EnvelopeSign::Get().MoveToTarget(seats.Place(from).Position(), seats.Place(to).Position());
    } else if (Input::KeyPressed(Qt::Key_V)) {
        // Seats count from 1 and the array from 0, so seat 4 shows the last value, the one gain
        // among the four.
        for (const int sit : sitAvailable)
            seats.Seat(sit).SetValue(ShownValues.at(sit - 1), 3, 3, true);
    }
}

void TestCus::CardKeys() {
    if (!Input::KeyPressed(Qt::Key_C) || Game().layout->DealInProgress != 0)
        return;
    // C goes round three steps: shuffle, deal, and open the table with a seat drawn at random as
    // the winner.
    switch (cardState) {
    case 0:
        SetListTurn();
        ResetCard();
        cardState = 1;
        break;
    case 1:
        DrawPlayerCard(cus::HandSize);
        cardState = 2;
        break;
    default: {
        winner = &cusPlayers.at(RandomInt(1, 4));
        // No cards have been played here, so the twos of the whole hand stand in for those of a
        // last play, which OpenCard and SetWinner read from hand.twos.
        std::ranges::copy_if(winner->hand.cards, std::back_inserter(winner->hand.twos), IsTwo);
        Start(OpenCard(winner->sit));
        cardState = 0;
        break;
    }
    }
}

void TestCus::ChipKeys() {
    if (Input::KeyPressed(Qt::Key_1)) {
        SetListTurn();
        Game().money->ChipReset();
    } else if (Input::KeyPressed(Qt::Key_2)) {
        // The blinds go along listTurn, which is empty until key 1 or a shuffle has filled it.
        DrawBlind();
    } else if (Input::KeyPressed(Qt::Key_3)) {
        Start(SetWinner(RandomInt(1, 4)));
    }
}

void TestCus::AddPlayer() {
    for (const int sit : sitAvailable) {
        const CusPlayer& player = cusPlayers.at(sit);
        Game().seats->Seat(sit).AddPlayer({.connectId = player.conId,
                                           .firstname = "Player" + QString::number(sit),
                                           .inHand = player.inHand,
                                           .vip = true,
                                           .level = player.level,
                                           .avatar = RandomInt(1, 78)});
    }
    Game().betController->AddPlayer({});
}

void TestCus::RemovePlayers() {
    Game().betController->RemovePlayer();
    for (const int sit : sitAvailable)
        Game().seats->RemovePlayer(sit);
}

void TestCus::ShowAchievements() {
    Game().achievements->ShowUnlockedAchievements(
        RandomAchievements(4, [](int sit) { return Game().seats->Seat(sit).ConId(); }));
}

void TestCus::SendFriendRequest() {
    const int sit = RandomInt(1, 4);
    const table::Player& seat = Game().seats->Seat(sit);
    app::PopupManager::Get<table::PopupSend>().ShowSend(
        {sit, seat.ConId(), seat.FName(), {}, RandomInt(1, 78), seat.playerImage->GetSprite()});
}

// The last winner leads; the first game, a seat drawn at random.
void TestCus::SetListTurn() {
    listTurn.clear();
    const int count = sitAvailable.back();
    // With seat 3 as the last winner the two loops give 3, 4, 1, 2. The second loop adds nothing
    // when seat 1 leads.
    const int first = winner ? winner->sit : RandomInt(1, count);
    for (int sit = first; sit <= count; ++sit)
        listTurn.push_back(&cusPlayers.at(sit));
    for (int sit = 1; sit < first; ++sit)
        listTurn.push_back(&cusPlayers.at(sit));
}

// Every deal starts from the whole deck, so that the fixed opening cards are always there to give out.
void TestCus::ResetCard() {
    for (CusPlayer& player : cusPlayers)
        player.hand.Resett();
    cards = rules::CardDeck();
    app::Util::Shuffle(cards);
    // The shuffle is started and not waited for: the hands below are set at once, while the
    // animation still runs.
    Start(Game().cards->ShuffleCoroutine(true));
    const std::array<Cards, cus::Players> hands = cus::Deal(cards);
    // Hands are matched to the order of play and not to seat numbers, so the first hand goes to
    // whoever leads.
    for (std::size_t order = 0; order < listTurn.size() && order < hands.size(); ++order)
        listTurn[order]->hand.cards = hands[order];
}

// Round the table in the order of play, one card each at a time.
void TestCus::DrawPlayerCard(int count) {
    Cards tmpCards;
    for (int position = 0; position < count; ++position)
        for (CusPlayer* player : listTurn)
            if (position < std::ssize(player->hand.cards)) {
                // A reference, so that the seat number is written into the player's own card as
                // well as into the copy that is drawn.
                RMCard& card = player->hand.cards[position];
                card.sit = player->sit;
                tmpCards.push_back(card);
            }
    // The operator's hand goes to the turn area once, when the deal has ended. That is why
    // CyclePlayerTurn does not lay it out again for mySit under autoPlay.
    Game().cards->DrawPlayerCard(tmpCards, Guard([this] {
                                     if (mySit > 0)
                                         Game().DrawPlayerTurn(cusPlayers.at(mySit), {});
                                 }),
                                 openCard);
}

// A player short of the blind keeps its chips, and its three chips fly all the same, adding nothing: the
// amount that it moved last would show on its stack as a blind that it never put in.
void TestCus::DrawBlind() {
    std::vector<CusPlayer> blinds;
    for (CusPlayer* player : listTurn) {
        // The copy is what the table shows. It lets a short player show a moved amount of 0 while
        // its own record is left untouched.
        CusPlayer shown = *player;
        shown.endValue = 0;
        // With a blind of 500, a player holding 1,200 is left with 700 in hand and 500 in the
        // game; one holding 499 pays nothing.
        if (player->inHand >= blindVal) {
            player->inHand -= blindVal;
            player->inGame += blindVal;
            player->endValue = shown.endValue = blindVal;
            shown.inHand = player->inHand;
        }
        blinds.push_back(shown);
    }
    Game().money->DrawBlinds(blinds);
}

void TestCus::ClearPass() {
    for (CusPlayer* player : listTurn)
        player->enumCusBet = EnumCusBet::None;
}

// Closes the last turn, and starts the next one, or the game's end when the last player has gone out.
Routine TestCus::CyclePlayerTurn() {
    // Closing a turn comes before opening one, and is skipped at the first turn of a game, when
    // pInTurn is null.
    if (pInTurn) {
        if (AnyInTurn()) {
            core::Log() << "Player still in turn";
            co_return;
        }
        // Checked before curSit moves on, so the player who has just gone out is the winner, and
        // no further turn is opened.
        if (pInTurn->hand.cards.empty()) {
            winner = pInTurn;
            Start(OpenCard(winner->sit));
            co_return;
        }
        if (!autoPlay) {
            Game().cards->RestoreTurn(*Game().layout->posTurn, *Game().layout->Seat(pInTurn->sit).posCard, 0,
                                      {});
            co_await Seconds(MoveSeconds);
        }
        const auto passes = std::ranges::count(cusPlayers, EnumCusBet::Pass, &CusPlayer::enumCusBet);
        // Three passes out of four players mean that nobody answered the last play. If seat 1
        // plays and 2, 3 and 4 pass, the third pass clears the table, and curSit moves on to seat
        // 1, which leads the new trick.
        if (pInTurn->enumCusBet == EnumCusBet::Pass && passes == 3) {
            Game().cards->ResetTableCards("NEW ROUND");
            Game().cards->TurnTarget().SetNone();
            ClearPass();
            firstTurn = true;
        } else if (pInTurn->enumCusBet == EnumCusBet::Play) {
            // A play wipes the passes made before it, so that the count above covers only those
            // made since the last play.
            ClearPass();
        }
        ++roundIndex;
        curSit = curSit + 1 < int(listTurn.size()) ? curSit + 1 : 0;
    }

    CusPlayer& player = *listTurn.at(curSit);
    pInTurn = &player;
    // Raised before any decision or watcher is started; WaitPlayerTurn would otherwise see nobody
    // in turn and open another turn at once.
    player.inturn = true;
    player.firstTurn = firstTurn;
    // Ends a turn played on the panel. firstTurn goes down too, so the next player follows unless
    // three passes raise it again.
    const auto turnDone = Guard([this] {
        firstTurn = false;
        if (pInTurn)
            pInTurn->inturn = false;
    });
    if (!autoPlay) {
        // Here the seats share the turn area, so this player's cards are brought there first, and
        // the panel is enabled from the callback once they have arrived.
        Game().DrawPlayerTurn(player, Guard([this, &player, turnDone] {
                                  Game().EnableTurn(player, roundIndex == 0, !firstTurn, maxSec, turnDone);
                              }));
    } else if (player.sit == mySit) {
        Game().EnableTurn(player, roundIndex == 0, !firstTurn, maxSec, turnDone);
    } else {
        Start(SelfDecision(player.sit, maxSec));
    }
    if (autoTurn)
        Start(WaitPlayerTurn());
}

Routine TestCus::WaitPlayerTurn() {
    // Looks at the flags once a frame, since a turn can end from the panel's callback as well as
    // from SelfDecision.
    while (AnyInTurn())
        co_await NextFrame();
    if (winner)
        co_return;
    co_await Seconds(MoveSeconds);
    Start(CyclePlayerTurn());
}

// The computer player's turn: it decides at once, and shows its move a moment later.
Routine TestCus::SelfDecision(int sit, double milliseconds) {
    CusPlayer& user = cusPlayers.at(sit);
    Game().seats->StartTimer(sit, milliseconds);
    const int comboCount = bot.InitCombo(user.hand.cards, sit);
    // The leader is free to choose. A follower is measured against the table's current target, and
    // the bot is also told how many cards the next player has left.
    const Cards choice = firstTurn
                             ? bot.FirstTurn(comboCount)
                             : bot.TurnByTarget(user.hand.cards, comboCount, Game().cards->TurnTarget(),
                                                int(NextUser().hand.cards.size()), user.hand.selectedRank);
    std::vector<table::Cardrm*> shown;
    if (!choice.empty()) {
        user.hand.selected = choice;
        user.enumCusBet = EnumCusBet::Play;
        // The pieces on the table are looked up just when the hands lie face up; otherwise the
        // list goes to HandleCard empty. The search stops at the first piece that matches each
        // card.
        if (openCard)
            for (const RMCard& card : choice)
                for (table::Cardrm* piece : Game().layout->Seat(sit).posCard->CardList)
                    if (piece->Value() == card) {
                        shown.push_back(piece);
                        break;
                    }
        // The choice is the whole hand, so this is the last play. Its twos are kept now, because
        // the payments need them after the hand has gone.
        if (choice.size() == user.hand.cards.size()) {
            user.hand.twos.clear();
            std::ranges::copy_if(choice, std::back_inserter(user.hand.twos), IsTwo);
            core::Log().nospace() << "LAST CARD TWO COUNT " << user.hand.twos.size();
        }
    } else {
        user.enumCusBet = EnumCusBet::Pass;
    }
    // The choice is already stored, and inturn stays up through the pause and the move, so the
    // next turn cannot start before the callback.
    co_await Seconds(core::Random::Shared().Real(1, 3));
    Game().HandleCard(user, std::move(shown), Guard([this, &user] {
                          user.inturn = false;
                          firstTurn = false;
                      }));
}

// The cards go back, the losers' hands are opened with their prices, and the winner takes back its blind.
// The losers' blinds stay where they are.
Routine TestCus::OpenCard(int winnerSit) {
    CusPlayer& won = cusPlayers.at(winnerSit);
    Game().layout->ShowDealerText("GAME FINISH", DealerSeconds);
    co_await Seconds(1);
    ClearPass();
    if (mySit > 0) {
        Game().cards->RestoreTurn(*Game().layout->posTurn, *Game().layout->Seat(mySit).posCard, 0, {});
        co_await Seconds(MoveSeconds);
    }
    // A player who went out has no cards left, and this step and the next are skipped. They serve
    // the card keys, whose random winner still holds its hand.
    if (openCard && !won.hand.cards.empty()) {
        Game().cards->RestoreTurn(*Game().layout->posTurn, *Game().layout->Seat(winnerSit).posCard, 0, {});
        co_await Seconds(MoveSeconds);
    }
    if (!won.hand.cards.empty()) {
        Game().layout->Seat(winnerSit).posCard->MoveAllTo(*Game().layout->deck->posShuffleCenter);
        co_await Seconds(MoveSeconds);
    }
    Game().cards->ResetTableCards({});
    Game().layout->MoveChipDealer(0);
    co_await Seconds(1);

    // Goes over a copy, because SetListTurn may rebuild listTurn while the routine waits inside
    // the loop.
    for (CusPlayer* player : std::vector(listTurn)) {
        if (player == &won)
            continue;
        // Seats 1 and 2 are sorted from low to high, the others from high to low.
        const bool ascending = player->sit <= 2;
        std::ranges::sort(player->hand.cards, [ascending](const RMCard& x, const RMCard& y) {
            return ascending ? x.Value() < y.Value() : x.Value() > y.Value();
        });
        Game().cards->RevealCard(*player, blindVal, cusVal);
        co_await Seconds(MoveSeconds);
    }
    if (!won.hand.twos.empty())
        Game().cards->OpenWinner(won, cusVal);
    Start(Game().cards->ShowWinnerEffects(winnerSit, WinnerSeconds));
    Game().layout->ShowDealerText("WINNER IS PLAYER " + QString::number(winnerSit), DealerSeconds);
    // The blind is returned in the record first, and inGame is cleared only after WinChip, which
    // takes its amount from it.
    won.inHand += won.inGame;
    Game().money->WinChip(won, won, won.inGame, EnumStat::RETURN, PaymentChips);
    won.inGame = 0;
    // The next Space now pays the winner through SetWinner. This is also how an automatic game
    // leaves state 4.
    gameState = 3;
}

// Each loser pays for the cards it still holds, and twice over for each two in the winner's last play; never
// more than it has.
Routine TestCus::SetWinner(int winnerSit) {
    CusPlayer& won = cusPlayers.at(winnerSit);
    // A copy again, since the loop waits a second after each payment.
    for (CusPlayer* loser : std::vector(listTurn)) {
        if (loser->sit <= 0 || loser == &won)
            continue;
        const double amount =
            rules::CusLoss(won.hand.twos, loser->hand.cards, blindVal, cusVal, loser->inHand);
        loser->endValue = amount;
        // The same amount leaves the loser and reaches the winner before the chips fly, so
        // DrawAndWinChip is given both players with their new totals.
        loser->inHand -= amount;
        won.inHand += amount;
        Game().money->DrawAndWinChip(*loser, won);
        co_await Seconds(1);
    }
    // The winner is left set, so that SetListTurn can put it first in the next game.
    gameState = 0;
}

} // namespace devtools
