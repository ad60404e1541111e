/*
 * Plays a dice round in five presses of Space: seat the players, place the bets, roll and settle,
 * collect the losing areas, pay the winners. DrawChip fills betDatas, the roll fills diceData, and
 * CalculateData combines the two into the totals and lists that the last two steps show. The steps
 * therefore depend on their order, which gameState keeps. InHand carries the chips from round to
 * round, indexed by place with the house at 0. Other keys try out players, the bet panel, banners
 * and the jackpot.
 */
#include "devtools/harnesses/TestBDadu.h"

#include "app/model/Levels.h"
#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "core/Log.h"
#include "devtools/scripts/MadeUpPlayers.h"
#include "engine/Input.h"

namespace devtools {

using namespace games::bdadu;
using app::BDaduData;
using app::EnumBDaduBet;
using app::Util::RandomInt;
using engine::Input::KeyPressed;

namespace {

constexpr double HouseChips = 1'000'000'000;
constexpr int ChipsABet = 3;
const std::vector<double> BetValues{100, 200, 400, 600, 800, 1000};

EnumBDaduBet RandomKind() {
    return EnumBDaduBet(RandomInt(1, 50));
}

// A seat's bets name its made-up player, whose labels the table then keeps up to date; a watcher's place
// has no one the table would know by name.
QString BettorId(int place) {
    // Place 3, if it is a seat, gives "id3", and a watcher's place 12 gives "12". RemovePlayers
    // uses the same ids for the seats, so bets and departures name a player alike.
    return IsSeatNumber(place) ? "id" + QString::number(place) : QString::number(place);
}

void AddOnce(std::vector<EnumBDaduBet>& list, EnumBDaduBet kind) {
    if (!std::ranges::count(list, kind))
        list.push_back(kind);
}

} // namespace

void TestBDadu::OnStart() {
    // Places index this vector directly, which is why it is longer than LastPlace. With the
    // default stake of 5,000 a place starts with 50,000.
    InHand.assign(LastPlace + 2, stake * 10);
    InHand[0] = HouseChips;
}

void TestBDadu::OnFrame() {
    if (TestGameEnabled)
        TestGame();
    if (TestPlayerEnabled)
        TestPlayer();
    if (TestUIEnabled)
        TestUI();
}

void TestBDadu::TestGame() {
    // A press during the board's animation is dropped and does not advance gameState, so no step
    // is skipped.
    if (!KeyPressed(Qt::Key_Space) || Game().board->IsAnimating())
        return;
    switch (gameState) {
    case 0:
        Game().board->HideGlow();
        // Does nothing when the players are already there, as they are from the second round on
        // unless P removed them.
        AddPlayer();
        Game().money->ChipReset();
        Game().board->GoToStart(1);
        break;
    case 1:
        Game().betController->ShowBet({});
        DrawChip();
        break;
    case 2: {
        Game().betController->HideBet(false);
        const int face = RandomInt(1, 6);
        // The dice are set before both calls below: the board shows them and CalculateData settles
        // the bets of the previous step against them.
        diceData.sides = {face, face, face};
        diceData.subs = {RandomInt(0, 4), RandomInt(0, 2), RandomInt(0, 4)};
        Game().board->Roll(diceData);
        CalculateData();
        break;
    }
    case 3:
        // When no bet lost there is no area to collect from, so the house's takings are not shown,
        // but the round still moves on.
        if (listLose.empty()) {
            core::LogError() << "NO LOSE CHIPS??? ALL WIN???";
        } else {
            core::Log() << "TOTAL DEALER WIN" << app::Util::FormatNumber(totalDealerWin);
            Game().money->DealerWin(totalDealerWin, listLose);
        }
        break;
    default:
        // The house's net result. totalDealerLose counts the winnings without the returned stakes,
        // which were never the house's chips.
        core::Log() << "Total dealer win/lose" << app::Util::FormatNumber(totalDealerWin - totalDealerLose);
        if (chipDatas.empty())
            core::Log() << "NO WINNER, ALL LOSE, HAHAHA!";
        else
            Game().money->DealerLose(totalDealerLose, listWin, chipDatas);
        break;
    }
    gameState = (gameState + 1) % 5;
}

void TestBDadu::TestPlayer() {
    if (KeyPressed(Qt::Key_P)) {
        if (playerVisible)
            RemovePlayers();
        else
            AddPlayer();
    } else if (KeyPressed(Qt::Key_E)) {
        const int place = RandomInt(1, LastPlace);
        // The flag is true for a seat, which has a player to show the emoji over, and false for a
        // watcher's place.
        Game().seats->Place(place).ShowEmoji(place <= Seats, app::Util::RandomEnum<app::EnumEmoji>());
    } else if (KeyPressed(Qt::Key_X)) {
        for (int seat = 1; seat <= Seats; ++seat)
            Game().seats->Seat(seat).AddValue(RandomInt(1, 5), "XP");
    } else if (KeyPressed(Qt::Key_A)) {
        ShowAchievements();
    }
}

// Rank achievements for seats drawn at random, a seat perhaps more than once.
void TestBDadu::ShowAchievements() {
    std::vector<int> drawn;
    for (int count = RandomInt(1, Seats); count > 0; --count)
        drawn.push_back(RandomInt(1, Seats));
    std::vector<app::AchievementUnlocked> unlocked;
    for (const int seat : drawn) {
        const int level = RandomInt(0, 9);
        // Both markers take the level, so level 3 gives the id "03rank3". The experience is the
        // least that the level needs, which keeps it in line with the title.
        unlocked.push_back({.sit = seat,
                            .id = seat,
                            .conid = Game().seats->Seat(seat).ConId(),
                            .acvid = QString("0%1rank%1").arg(level),
                            .acvTitle = "I Am " + app::Levels::LevelToString(level),
                            .exp = app::Levels::ExpMinByCurrentLevel(level)});
    }
    Game().achievements->ShowUnlockedAchievements(unlocked);
}

void TestBDadu::TestUI() {
    if (KeyPressed(Qt::Key_B)) {
        // Six presses build the panel up and take it down in reverse: player, seat, bet, then bet,
        // seat and player away again.
        switch (betState) {
        case 0: Game().betController->AddPlayer(false, 100'000, BetValues); break;
        case 1: Game().betController->AddSit(50'000, {}); break;
        case 2: Game().betController->ShowBet({}); break;
        case 3: Game().betController->HideBet(false); break;
        case 4: Game().betController->RemoveSit(); break;
        default: Game().betController->RemovePlayer(); break;
        }
        betState = (betState + 1) % 6;
    } else if (KeyPressed(Qt::Key_L)) {
        app::LoadingBar::Get().Show("TEST", {}, {}, 3);
    } else if (KeyPressed(Qt::Key_W)) {
        for (int& side : diceData.sides)
            side = RandomInt(1, 6);
        betDatas.clear();
        for (int bet = 0; bet < 3; ++bet)
            betDatas.push_back({.enumBDaduBet = RandomKind(), .betValue = 100});
        Game().WinBanner().Show(diceData, betDatas);
    } else if (KeyPressed(Qt::Key_J)) {
        if (Game().Jackpot().IsShowing()) {
            Game().Jackpot().Hide();
        } else {
            const int face = RandomInt(1, 6);
            diceData.sides = {face, face, face};
            Game().Jackpot().Show(diceData, {});
        }
    }
}

void TestBDadu::AddPlayer() {
    // The exchange tests and sets the flag in one go, so a second call cannot enter the same
    // places twice.
    if (std::exchange(playerVisible, true))
        return;
    for (int place = 1; place <= LastPlace; ++place) {
        if (!IsSeatNumber(place))
            Game().seating->EnterPlace({.member = {.sit = place, .occupant = {.avatar = RandomInt(1, 78)}}});
        else
            Game().seating->EnterPlace(
                {.member = {.sit = place, .occupant = MadeUpPlayer(place, Seats, InHand[place])}});
    }
}

void TestBDadu::RemovePlayers() {
    for (int place = 1; place <= LastPlace; ++place)
        Game().seating->LeavePlace(
            {.sit = place, .connectId = IsSeatNumber(place) ? BettorId(place) : QString()});
    playerVisible = false;
}

void TestBDadu::DrawChip() {
    chipDatas.clear();
    betDatas.clear();
    for (int place = 1; place <= LastPlace; ++place) {
        // A bet needs strictly more than the stake: a place with exactly 5,000 sits out at the
        // default stake, so betting never empties a place.
        if (InHand[place] <= stake)
            continue;
        InHand[place] -= stake;
        // The stake has already been taken off, so playerInHand is what is left: 45,000 after a
        // first bet from 50,000.
        betDatas.push_back({.enumBDaduBet = RandomKind(),
                            .betValue = stake,
                            .sitNo = place,
                            .tableId = place,
                            .conId = BettorId(place),
                            .playerInHand = InHand[place]});
    }
    chipDatas = betDatas;
    // The bets land at random moments. The lambda holds its own copy of the bet, because betDatas
    // may be rebuilt before the delay is over.
    for (const BDaduData& bet : betDatas)
        After(core::Random::Shared().Real(1, 5), [bet] { Game().money->DrawChips(bet, ChipsABet); });
}

void TestBDadu::CalculateData() {
    listLose.clear();
    listWin.clear();
    chipDatas.clear();
    totalDealerWin = totalDealerLose = 0;
    // The loop works on the bets by reference, so results are written into betDatas too, and
    // chipDatas receives copies of the finished winners.
    for (BDaduData& bet : betDatas) {
        app::SetWinValue(diceData, bet);
        if (bet.winValue <= 0) {
            // An area is collected once, however many bets lost on it.
            AddOnce(listLose, bet.enumBDaduBet);
            // The bettor's chips are left alone, since DrawChip already took the stake.
            totalDealerWin += bet.betValue;
            continue;
        }
        AddOnce(listWin, bet.enumBDaduBet);
        totalDealerLose += bet.winValue;
        // The house pays the winnings alone, and only then is the stake added for the bettor. With
        // a stake of 5,000 and winnings of 10,000 the house loses 10,000, while the bettor gets
        // 15,000 and goes from 45,000 to 60,000.
        InHand[dealerSit] -= bet.winValue;
        bet.winValue += bet.betValue;
        InHand[bet.sitNo] += bet.winValue;
        bet.playerInHand = InHand[bet.sitNo];
        chipDatas.push_back(bet);
    }
    InHand[dealerSit] += totalDealerWin;
}

} // namespace devtools
