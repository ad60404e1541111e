/*
 * Turns key presses into actions on the Baccarat table: each frame polls the enabled key groups,
 * and Space walks a six-step round of fresh deck, first tiles, bets, second tiles with the
 * opening, the house's collection and its payouts. The steps hand their work on through shared
 * members. Drawing fills playerCards and bankerCards, betting fills betDatas and lowers the seats'
 * InHand, and the opening fills listWin and listLose. The order matters: collecting goes by the
 * lists of the last opening, and paying judges the tiles again, so both hands must hold two by
 * then.
 */
#include "devtools/harnesses/TestBaccarat.h"

#include "app/util/Util.h"
#include "core/Log.h"
#include "devtools/scripts/MadeUpPlayers.h"
#include "engine/Input.h"
#include "games/baccarat/PopupBuyBaccarat.h"
#include "rules/Baccarat.h"
#include "table/popups/PopupRebuy.h"

namespace devtools {

using namespace games::baccarat;
using app::Util::RandomInt;
using engine::Input::KeyHeld;
using engine::Input::KeyPressed;

namespace {

constexpr int LastSeat = 7;
constexpr double HouseChips = 1'000'000'000;
constexpr int GuestBetChips = 3;
constexpr int OwnBetChips = 10;
// How long the O key's result stays up.
constexpr double ResultSeconds = 4;
// The O key's table has this many rows and uiState wraps at it, so the two change together.
constexpr std::size_t ResultSteps = 10;
// How long the first tiles take to go back before the second ones are dealt.
constexpr double RestoreSeconds = 0.5;
// What an area pays on top of the stake here; a side's zero pays ten.
constexpr rules::BaccaratOdds Odds{0, 8, 9, 50, 300, 1, 1, 9, 9, 10, 10, 8, 8};
const std::vector<double> ChipValues{5'000, 10'000, 20'000, 30'000, 40'000, 50'000};

// Areas are numbered from 1, and the cast needs the table's enum to number them as the rules do.
// CalculateData and DealerLose rely on the same match.
TestBaccarat::Bet RandomArea() {
    return TestBaccarat::Bet(RandomInt(1, rules::baccaratAreaCount));
}

// Only the last digit of the total counts: 4 and 5 pips are worth 9, while 4 and 6 make 10 and are
// worth 0.
int PairValue(const std::vector<int>& tiles) {
    return rules::CardUtil::TotalPips(tiles) % 10;
}

} // namespace

// InHand is indexed by place, so the last guest needs a slot of its own, hence the plus one.
// Everyone but the house starts with ten stakes, 50,000 at a stake of 5,000.
void TestBaccarat::OnStart() {
    InHand.assign(LastGuestPlace + 1, stake * 10);
    InHand[HousePlace] = HouseChips;
}

// The flags are read anew each frame, so a group can be switched while the harness runs. A key
// that two enabled groups use reaches both, in this order.
void TestBaccarat::OnFrame() {
    if (!Game().IsActive())
        return;
    if (TestPlayerEnabled)
        TestPlayer();
    if (TestCardEnabled)
        TestCard();
    if (TestChipEnabled)
        TestChip();
    if (TestUIEnabled)
        TestUI();
    if (TestGameEnabled)
        TestGame();
}

void TestBaccarat::TestPlayer() {
    if (KeyPressed(Qt::Key_P)) {
        if (playerVisible)
            RemovePlayers();
        else
            AddPlayer();
    } else if (KeyPressed(Qt::Key_E)) {
        Game()
            .seats->Place(RandomInt(FirstGuestPlace, LastGuestPlace))
            .ShowEmoji(false, app::Util::RandomEnum<app::EnumEmoji>());
    }
}

void TestBaccarat::TestCard() {
    // Space is ignored while a deal is in progress, so a step can't start on top of the last one.
    if (!KeyPressed(Qt::Key_Space) || Game().DealInProgress() > 0)
        return;
    switch (cardState) {
    case 0:
        ShuffleCard();
        Game().tiles->Shuffle(true);
        break;
    case 1: DrawCard(false); break;
    default: DrawCard(true); break;
    }
    cardState = (cardState + 1) % 3;
}

void TestBaccarat::TestChip() {
    if (!KeyHeld(Qt::Key_Control))
        return;
    if (KeyPressed(Qt::Key_0)) {
        Game().money->ChipReset();
    } else if (KeyPressed(Qt::Key_1)) {
        core::Log() << "DrawBet";
        // The chips only fly: the bet is not added to betDatas, so the round never settles it.
        Game().money->DrawBet(Game().betController->Position(), RandomArea(), 10'000);
    }
}

void TestBaccarat::TestUI() {
    if (KeyPressed(Qt::Key_R)) {
        // Shares its step with O, and waits while O is past the countdown's steps.
        if (uiState == 0)
            app::PopupManager::Get<table::PopupRebuy>().Show(nullptr, 5);
        else if (uiState == 1)
            Game().dealer->StartCountDown(5, "GAME RESET IN", true);
        else if (uiState == 2)
            BetCountdown();
        // Three presses of O from 0 bring the state to 3, and R then does nothing until seven more
        // wrap it to 0.
        if (uiState <= 2)
            uiState = (uiState + 1) % 3;
    } else if (KeyPressed(Qt::Key_N)) {
        Game().SetDealer(true, RandomInt(HousePlace, LastSeat), true);
    } else if (KeyPressed(Qt::Key_B)) {
        // The exchange returns the old value, so this branch closes a board that was open. The
        // tick must be stopped by hand here, as it otherwise ends in BetCountdown's second
        // callback.
        if (std::exchange(betVisible, !betVisible)) {
            Game().dealer->StopCountDown();
            Game().seats->StopTickSound();
            Game().betController->HideBet();
        } else {
            BetCountdown();
        }
    } else if (KeyPressed(Qt::Key_C)) {
        app::PopupManager::Get<games::PopupBuyBaccarat>().ShowCashOut(1'000'000, true, 1'500'000);
    } else if (KeyPressed(Qt::Key_O)) {
        ShowBaseOpen();
    } else if (KeyPressed(Qt::Key_G)) {
        std::vector<Bet> list;
        // Turning the glow on draws areas until two differ, dropping a repeat. Turning it off
        // leaves the list empty, which clears the glow.
        if (!std::exchange(glowVisible, !glowVisible))
            while (list.size() < 2)
                if (const Bet area = RandomArea(); !std::ranges::count(list, area))
                    list.push_back(area);
        Game().SetTableGlow(list);
    } else if (KeyPressed(Qt::Key_D)) {
        Game().notices->HandleDrone(
            "PERHATIAN !!!, Harap menjaga kenyamanan room, tidak berkata kasar dan mengandung "
            "SARA dalam chat, sangsi pengurangan XP akan diberikan bagi yang melanggar\n"
            "Terima kasih, selamat bermain. Salam ZV");
    }
}

void TestBaccarat::TestGame() {
    if (!KeyPressed(Qt::Key_Space) || Game().DealInProgress() != 0)
        return;
    switch (state) {
    case 0: NewRound(); break;
    case 1: DrawCard(false); break;
    case 2:
        // The board opens with nothing to call: a tap closes it and throws no chips, which no one here would
        // settle.
        Game().betController->ShowBet({});
        DrawChip();
        break;
    case 3:
        Game().betController->HideBet();
        DrawCard(true);
        break;
    case 4: DealerWin(); break;
    default: DealerLose(); break;
    }
    // The state moves on even when a step found nothing to collect or pay, so the round can't get
    // stuck.
    state = (state + 1) % 6;
}

// A second call does nothing while the players are in, which lets NewRound call it every round
// without seating anyone twice.
void TestBaccarat::AddPlayer() {
    if (std::exchange(playerVisible, true))
        return;
    for (int place = 1; place <= LastGuestPlace; ++place) {
        if (IsGuestPlace(place))
            Game().seating->EnterPlace({.member = {.sit = place, .occupant = {.avatar = RandomInt(1, 78)}}});
        else
            Game().seating->EnterPlace(
                {.member = {.sit = place, .occupant = MadeUpPlayer(place, LastSeat, InHand[place])}});
    }
}

// InHand is left alone, so a seated player brought back by AddPlayer shows the chips he left with.
void TestBaccarat::RemovePlayers() {
    for (int place = 1; place <= LastGuestPlace; ++place)
        Game().seating->LeavePlace(
            {.sit = place, .connectId = IsGuestPlace(place) ? QString() : "id" + QString::number(place)});
    playerVisible = false;
}

// The hands are emptied along with the deck, since tiles kept from the old order could turn up
// again in the new one. This touches the harness's deck only; callers shuffle the table's tiles
// themselves.
void TestBaccarat::ShuffleCard() {
    playerCards.clear();
    bankerCards.clear();
    cards.resize(rules::tileCount);
    std::iota(cards.begin(), cards.end(), 0);
    app::Util::Shuffle(cards);
    lastIdx = 0;
}

// The table and the harness each keep their own tiles and bets, so both sides are cleared here.
// Chips in InHand carry over from the round before.
void TestBaccarat::NewRound() {
    Game().SetTableGlow({});
    AddPlayer();
    ShuffleCard();
    Game().tiles->Shuffle(true);
    Game().money->ChipReset();
    betDatas.clear();
    Game().betController->AddPlayer(Game().IsVipRoom(), 100'000, ChipValues);
}

// It works before any shuffle too, since an empty deck fails the check at 0 + 2 > 0 and is filled
// first. A first draw onto hands that already hold two tiles reshuffles, which empties them. A
// second draw with no first before it leaves one tile a side, and is dealt like a first draw
// instead of opened.
void TestBaccarat::DrawCard(bool last) {
    // A deck that a second draw would run past starts again.
    if (lastIdx + 2 > int(cards.size()) || (!last && playerCards.size() >= 2))
        ShuffleCard();
    // The sides take turns in the deck: after a shuffle the player gets entries 0 and 2, the
    // banker 1 and 3.
    playerCards.push_back(cards[lastIdx]);
    bankerCards.push_back(cards[lastIdx + 1]);
    lastIdx += 2;
    // Straight to the tiles: the dealer says nothing of them here.
    if (last && playerCards.size() == 2)
        OpenCard();
    else
        Game().tiles->DealFirstTiles({playerCards.back(), bankerCards.back()});
}

void TestBaccarat::OpenCard() {
    // Must run before the opening is built, which copies listWin.
    CalculateData();
    Opening opening{.hasBets = true,
                    .player = {playerCards[0], playerCards[1]},
                    .banker = {bankerCards[0], bankerCards[1]},
                    .playerValue = PairValue(playerCards),
                    .bankerValue = PairValue(bankerCards),
                    .listWin = listWin};
    // 0 is a tie, 1 the player's side and 2 the banker's, so 7 against 4 gives 1.
    opening.winStat = opening.playerValue == opening.bankerValue  ? 0
                      : opening.playerValue > opening.bankerValue ? 1
                                                                  : 2;
    Game().tiles->Open(opening, RestoreSeconds);
}

// Both hands must hold two tiles, or at() throws. The lists are replaced whole, so they describe
// the last opening until the next one.
void TestBaccarat::CalculateData() {
    const rules::BaccaratResult result = rules::JudgeBaccarat(
        {.player = {playerCards.at(0), playerCards.at(1)}, .banker = {bankerCards.at(0), bankerCards.at(1)}});
    listWin.clear();
    listLose.clear();
    for (const rules::BaccaratArea area : result.won)
        listWin.push_back(Bet(area));
    for (const rules::BaccaratArea area : result.lost)
        listLose.push_back(Bet(area));
}

void TestBaccarat::DrawChip() {
    betDatas.clear();
    for (int place = 1; place <= LastGuestPlace; ++place) {
        if (!IsGuestPlace(place)) {
            // A seat needs more than the stake, so betting never empties it. From 50,000, nine
            // lost rounds leave 5,000 and the seat sits out the tenth. Guests skip this check and
            // the debit.
            if (InHand[place] <= stake)
                continue;
            InHand[place] -= stake;
        }
        betDatas.push_back({.enumBaccaratBet = RandomArea(),
                            .sitNo = place,
                            .tableId = place,
                            .conId = QString::number(place),
                            .betValue = stake,
                            .playerInHand = InHand[place]});
    }
    // Each bet is captured by value, because its chips fly one to five seconds later and betDatas
    // may have been cleared by then. The amounts are already booked at this point.
    for (const BaccaratData& bet : betDatas)
        After(core::Random::Shared().Real(1, 5), [bet] { Game().money->DrawChips(bet); });
}

void TestBaccarat::DealerWin() {
    totalDealerWin = 0;
    // Bets on lost areas go to the house whole: three of 5,000 make 15,000. The seats paid theirs
    // when they bet, so nothing more is taken from them here.
    for (const BaccaratData& bet : betDatas)
        if (std::ranges::count(listLose, bet.enumBaccaratBet))
            totalDealerWin += bet.betValue;
    Game().SetTableGlow(listWin);
    core::Log() << "TOTAL DEALER WIN" << app::Util::FormatNumber(totalDealerWin);
    // With no lost area there is nothing to move, so the house's chips stay as they are.
    if (listLose.empty()) {
        core::LogError() << "NO LOSE CHIPS??? ALL WIN???";
        return;
    }
    InHand[dealerSit] += totalDealerWin;
    // Straight to the chips: the round's glow is the winning areas the harness named.
    Game().money->DealerWin({dealerSit, InHand[dealerSit], totalDealerWin, listLose});
}

void TestBaccarat::DealerLose() {
    std::vector<BaccaratData> paid;
    totalDealerLose = 0;
    const rules::BaccaratResult result = rules::JudgeBaccarat(
        {.player = {playerCards.at(0), playerCards.at(1)}, .banker = {bankerCards.at(0), bankerCards.at(1)}});
    // The bet is a copy, so the win and the new chips in hand go into the paid list and betDatas
    // keeps the bets as made.
    for (BaccaratData bet : betDatas) {
        const auto back = double(rules::BaccaratReturn(result, rules::BaccaratArea(bet.enumBaccaratBet),
                                                       std::int64_t(bet.betValue), Odds));
        if (bet.betValue <= 0 || back <= 0)
            continue;
        // The sum that comes back includes the stake, which the house never held as its own. If
        // 10,000 comes back on 5,000, the house loses 5,000 while the bettor is credited with all
        // 10,000.
        InHand[dealerSit] -= back - bet.betValue;
        bet.winValue = back;
        InHand[bet.sitNo] += back;
        bet.playerInHand = InHand[bet.sitNo];
        totalDealerLose += back;
        paid.push_back(bet);
    }
    core::Log() << "Total dealer win/lose" << app::Util::FormatNumber(totalDealerWin - totalDealerLose);
    if (paid.empty()) {
        core::Log() << "NO WINNER, ALL LOSE, HAHAHA!";
        return;
    }
    Game().HandleWin({true, dealerSit, InHand[dealerSit], totalDealerLose, paid});
}

// A countdown still running is stopped first, so R and B can both start one at any time.
void TestBaccarat::BetCountdown() {
    Game().dealer->StopCountDown();
    Game().dealer->StartCountDown(
        10, "PLACE YOUR BET", false,
        [] {
            app::Audio::PlayOneShot(app::EnumSound::turn);
            Game().seats->audioSource.PlayTick(app::EnumTick::tick);
            Game().betController->ShowBet(
                [](Bet area, double value, engine::Vec3 from) { Game().money->DrawBet(from, area, value); });
        },
        [] { Game().seats->StopTickSound(); });
}

// A press while the result shows passes over its step and shows nothing.
void TestBaccarat::ShowBaseOpen() {
    const int step = std::exchange(uiState, (uiState + 1) % int(ResultSteps));
    if (Game().baseOpen->IsActive())
        return;
    struct Step {
        Bet area;
        std::array<int, 4> tiles;
        // Here 0 goes with a higher first pair and 1 with a higher second, while -1 names neither.
        // Opening's winStat counts differently, with 0 for a tie.
        int winStat;
    };
    using rules::TileOf;
    const std::array<Step, ResultSteps> steps{{
        {Bet::betSix, {TileOf(0, 6), TileOf(1, 5), TileOf(2, 4), TileOf(3, 3)}, -1},
        {Bet::betTwin, {TileOf(0, 0), TileOf(1, 1), TileOf(2, 2), TileOf(3, 3)}, -1},
        {Bet::betQiuQiu, {TileOf(0, 4), TileOf(0, 5), TileOf(0, 3), TileOf(0, 6)}, -1},
        {Bet::betDraw, {TileOf(0, 0), TileOf(0, 5), TileOf(0, 1), TileOf(0, 4)}, -1},
        {Bet::betNone, {TileOf(0, 0), TileOf(1, 1), TileOf(0, 0), TileOf(0, 1)}, 0},
        {Bet::betNone, {TileOf(0, 0), TileOf(0, 1), TileOf(0, 0), TileOf(1, 1)}, 1},
        {Bet::betNone, {TileOf(0, 4), TileOf(0, 5), TileOf(0, 0), TileOf(0, 1)}, 0},
        {Bet::betNone, {TileOf(0, 0), TileOf(0, 1), TileOf(0, 4), TileOf(0, 5)}, 1},
        {Bet::betNone, {TileOf(0, 4), TileOf(0, 6), TileOf(0, 0), TileOf(0, 1)}, -1},
        {Bet::betNone, {TileOf(0, 0), TileOf(0, 1), TileOf(0, 4), TileOf(0, 6)}, -1},
    }};
    const Step& shown = steps[std::size_t(step)];
    std::vector<Bet> list;
    // Rows without an area pass an empty list, so betNone itself never reaches the display.
    if (shown.area != Bet::betNone)
        list.push_back(shown.area);
    const games::BaccaratHand player{{shown.tiles[0], shown.tiles[1]},
                                     PairValue({shown.tiles[0], shown.tiles[1]})};
    const games::BaccaratHand banker{{shown.tiles[2], shown.tiles[3]},
                                     PairValue({shown.tiles[2], shown.tiles[3]})};
    Game().baseOpen->ShowHideBase(true);
    // The two hands are locals that end with this method, well before the result goes away, so the
    // pointers are good only during the call.
    Game().baseOpen->ShowValue(list, shown.winStat, &player, &banker);
    After(ResultSeconds, [] {
        Game().baseOpen->HideValue();
        Game().baseOpen->ShowHideBase(false);
    });
}

} // namespace devtools
