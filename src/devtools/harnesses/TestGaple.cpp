/*
 * Plays rounds of Gaple by steps held in state: reset, stakes, deal, then one turn for each press
 * of Space. CyclePlayerTurn moves to the next seat and either ends the round, passes the seat
 * over, discards through SkipCard or lays a tile through Lay. State 4 means a turn is under way; a
 * finished turn returns it to 3, and EndRound to 0. The hands in pCards, the discards in skipped
 * and the ends in chain are what the rules are asked about, and the table is told of each move
 * afterwards. The other keys try single effects on the same seats.
 */
#include "devtools/harnesses/TestGaple.h"

#include "app/model/Levels.h"
#include "app/util/Util.h"
#include "core/Log.h"
#include "devtools/harnesses/SharedKeys.h"
#include "rules/GapleMatching.h"
#include "table/objects/pieces/PosGaple.h"
#include "table/popups/PopupRebuy.h"

#include <cmath>
#include <numeric>

namespace devtools {

using namespace engine;
using app::Util::RandomInt;
using games::GapleCardData;
using rules::GapleEnd;

namespace {

constexpr double TurnMilliseconds = 10'000;
constexpr double RebuySeconds = 4;
constexpr double SignSeconds = 3;
constexpr double WinnerSeconds = 5;
constexpr double ZapSeconds = 3;
// When the table's end of a round folds the tiles left in the hands.
constexpr double StopFoldSeconds = 4.5;

const std::vector<std::vector<int>> SeatGroups{{1, 3},    {1, 5},    {1, 7},    {3, 5},    {3, 7},
                                               {1, 3, 5}, {1, 3, 7}, {1, 5, 7}, {3, 5, 7}, {1, 3, 5, 7}};

const QString ChatRules =
    "PERHATIAN !!!, Harap menjaga kenyamanan room, tidak berkata kasar dan mengandung SARA "
    "dalam chat, sangsi pengurangan XP akan diberikan bagi yang melanggar\n"
    "Terima kasih, selamat bermain. Salam ZV";
// How long AfterMove holds the next turn back: half a second after a computer seat's move, one and
// a half after the operator's.
constexpr double ComputerMoveSeconds = 0.5;
constexpr double OwnMoveSeconds = 1.5;

QString IdOf(int sit) {
    return "id" + QString::number(sit);
}

// Adds up the table value of each tile; an empty list counts 0.
int PipsOf(const std::vector<int>& tiles) {
    return std::accumulate(tiles.begin(), tiles.end(), 0,
                           [](int sum, int tile) { return sum + rules::CardUtil::cardValue[tile]; });
}

} // namespace

void TestGaple::GameKeys() {
    if (!Input::KeyPressed(Qt::Key_Space) || Busy() > 0)
        return;
    switch (state) {
    case 0:
        GameReset();
        state = 1;
        break;
    case 1:
        ChipPot(Stake);
        state = 2;
        break;
    case 2:
        DrawCard();
        state = 3;
        break;
    case 3:
        // Set before the turn starts, because the turn itself sets the state again when it is
        // done. Set afterwards, it could overwrite that and leave Space without effect.
        state = 4;
        Start(CyclePlayerTurn());
        break;
    default: break;
    }
}

void TestGaple::PlayerKeys() {
    games::SeatRing& seats = *Game().seats;
    if (Input::KeyPressed(Qt::Key_C)) {
        tableLogo->StartCountdown(5, true);
    } else if (Input::KeyPressed(Qt::Key_P)) {
        TogglePlayers();
    } else if (Input::KeyPressed(Qt::Key_W)) {
        Game().money->ShowWinnerEffects(sits, WinnerSeconds);
    } else if (Input::KeyPressed(Qt::Key_K)) {
        pulseVisible = !pulseVisible;
        if (pulseVisible)
            Game().layout->ShowLightningPulse(sits);
        else
            Game().layout->HideLightning();
    } else if (Input::KeyPressed(Qt::Key_Z)) {
        Game().layout->ZapSeat(sits.at(RandomInt(0, 3)), ZapSeconds);
    } else if (Input::KeyPressed(Qt::Key_G)) {
        sign->Show("Alert041", {}, SeatGroups.at(RandomInt(0, int(SeatGroups.size()) - 1)), {}, SignSeconds);
    } else if (Input::KeyPressed(Qt::Key_A)) {
        ShowAchievements();
    } else if (Input::KeyPressed(Qt::Key_T)) {
        timerVisible = !timerVisible;
        if (timerVisible) {
            // The callback lowers the flag when the time runs out, so that the next press starts
            // the timers again.
            seats.StartTimer(games::SeatRing::All, TurnMilliseconds, [this] { timerVisible = false; });
        } else {
            for (const int sit : sits)
                seats.StopTimer(sit);
        }
    } else if (Input::KeyPressed(Qt::Key_L)) {
        // Every light goes off first, so that the seat drawn below is the only one lit.
        for (const int sit : sits)
            seats.SetSpotLight(sit, false);
        seats.SetSpotLight(sits.at(RandomInt(0, 3)), true);
    } else if (Input::KeyPressed(Qt::Key_E)) {
        ShowRandomXp(seats, sits);
    } else if (Input::KeyPressed(Qt::Key_Q)) {
        ShowRandomPoints(seats, sits);
    }
}

void TestGaple::CardKeys() {
    if (Input::KeyPressed(Qt::Key_O))
        Start(CalculateStake());
    else if (Input::KeyPressed(Qt::Key_R))
        ResetNShuffleCard();
}

void TestGaple::ChipKeys() {
    // The number keys work just while Control is held.
    if (!Input::KeyHeld(Qt::Key_Control))
        return;
    games::GapleMoney& money = *Game().money;
    if (Input::KeyPressed(Qt::Key_0)) {
        money.ChipReset();
    } else if (Input::KeyPressed(Qt::Key_1)) {
        money.InitTableChips(Stake);
    } else if (Input::KeyPressed(Qt::Key_2)) {
        ChipPot(Stake);
    } else if (Input::KeyPressed(Qt::Key_3)) {
        // A negative seat makes PassChip draw both the payer and the receiver itself.
        Start(PassChip(-1, -1));
    } else if (Input::KeyPressed(Qt::Key_4)) {
        const int sit = sits.at(RandomInt(0, 3));
        const double win = RandomInt(10'000, 100'000);
        money.Win(*money.posTableChip, sit, win, win, games::EnumStat::WIN);
    } else if (Input::KeyPressed(Qt::Key_5)) {
        // Shuffles a copy and keeps its first two, which gives two different winners and leaves
        // the order of sits as it was.
        std::vector<int> winners = sits;
        app::Util::Shuffle(winners);
        winners.resize(2);
        // Dividing by a double keeps the half that nearbyint then rounds, in the default mode to
        // the even neighbour: 150,001 between two is 75,000.5, and each gets 75,000.
        const double share = std::nearbyint(RandomInt(100'000, 200'000) / double(winners.size()));
        money.ShowWinnerEffects(winners, WinnerSeconds);
        for (const int sit : winners) {
            inHand.at(sit) += share;
            Game().seats->SetStat(sit, games::EnumStat::NONE);
            money.Win(*money.posTableChip, sit, share, inHand.at(sit), games::EnumStat::SPLIT);
        }
    }
}

void TestGaple::UiKeys() {
    if (Input::KeyPressed(Qt::Key_R)) {
        app::PopupManager::Get<table::PopupRebuy>().Show(backend::PIO::currentRoom, RebuySeconds,
                                                         [] { Game().StandAtOnce(); });
    } else if (Input::KeyPressed(Qt::Key_B)) {
        betVisible = !betVisible;
        if (betVisible)
            Game().betController->ShowBet({});
        else
            Game().betController->HideBet();
    } else if (Input::KeyPressed(Qt::Key_D)) {
        Game().notices->HandleDrone(ChatRules);
    }
}

// Achievements of seats drawn at random: the seats are 1, 3, 5 and 7, never the indexes between them.
void TestGaple::ShowAchievements() {
    std::vector<app::AchievementUnlocked> unlocked;
    for (int count = RandomInt(1, 10); count > 0; --count) {
        const int sit = sits.at(RandomInt(0, 3));
        const int k = RandomInt(0, 9);
        // The id is made of the level twice, first padded to two digits: k = 7 gives "07rank7".
        // The same seat can come up more than once in the list.
        unlocked.push_back({.sit = sit,
                            .id = sit,
                            .conid = Game().seats->Seat(sit).ConId(),
                            .acvid = QString("%1rank%2").arg(k, 2, 10, QChar('0')).arg(k),
                            .acvTitle = "I Am " + app::Levels::LevelToString(k),
                            .exp = app::Levels::ExpMinByCurrentLevel(k)});
    }
    Game().achievements->ShowUnlockedAchievements(unlocked);
}

// A pass paid by one seat to another, or between two seats drawn at random. The payer's chips show what is
// left after paying: what it held before would show chips that it no longer has.
Routine TestGaple::PassChip(int fromSit, int toSit) {
    constexpr double beforeZap = 1;
    constexpr double statSeconds = 4;
    constexpr int passChips = 5;
    // One negative seat is enough for both to be drawn anew, so a given seat is kept only when the
    // other is given too.
    if (fromSit < 0 || toSit < 0) {
        fromSit = RandomInt(sits, -1);
        toSit = RandomInt(sits, fromSit);
    }
    // Taken off before the first wait, so that PayAcross, which reads the payer's chips when it
    // draws them, shows the reduced amount.
    inHand.at(fromSit) -= PassFee;
    const double received = inHand.at(toSit) + PassFee;
    Game().layout->MoveChipDealer(toSit);
    co_await Seconds(beforeZap);
    Game().layout->ZapSeat(fromSit);
    // The PASS sign is handed over as a callback, so that it appears when the stake has landed on
    // the payer's stack and not when it sets off.
    PayAcross(fromSit, toSit, received, passChips, [fromSit] {
        Game().seats->Seat(fromSit).SetStat(games::EnumStat::PASS, {}, "-$" + app::Util::FormatChip(PassFee),
                                            statSeconds);
    });
}

// The payer's stake onto its stack, which it has already taken from the payer's chips, and a second after
// it has landed, at least `chips` of the stack's chips on to the receiver, whose chips then read `received`.
void TestGaple::PayAcross(int fromSit, int toSit, double received, int chips, std::function<void()> onDrawn) {
    constexpr double beforePaying = 1;
    // Returns at once: the rest runs from callbacks, first when the stake has landed and then
    // after the pause. They hold copies of the seats and amounts, because this call's own
    // variables are gone by then.
    const Sequence drawn =
        Game().money->DrawChip(fromSit, PassFee, inHand.at(fromSit), games::GapleMoney::ChipsPerPayment);
    drawn.OnComplete(Guard([this, fromSit, toSit, received, chips, onDrawn = std::move(onDrawn)] {
        if (onDrawn)
            onDrawn();
        After(beforePaying, [fromSit, toSit, received, chips] {
            Game().money->Win(*Game().layout->Seat(fromSit).posChip, toSit, PassFee, received,
                              games::EnumStat::PASS, chips);
        });
    }));
}

void TestGaple::OpenSkipCards(bool force) {
    if (force) {
        // Cuts the shared deck to the tiles of four full hands, so a real deal needs
        // ResetNShuffleCard afterwards to bring back the whole set.
        cards.resize(rules::gapleHandSize * sits.size());
        std::iota(cards.begin(), cards.end(), 0);
        app::Util::Shuffle(cards);
        // Lists are indexed by seat number, up to 7, hence eight entries with the even ones
        // unused.
        skipped.assign(8, {});
        // Runs on across the seats, so no tile is given out twice; at five tiles for each of four
        // seats, at most 20 are taken.
        std::size_t next = 0;
        for (const int sit : sits)
            for (int count = RandomInt(1, 5); count > 0; --count)
                skipped.at(sit).push_back(cards.at(next++));
    }
    std::vector<GapleCardData> open;
    for (const int sit : sits)
        for (const int tile : skipped.at(sit))
            open.push_back({.sitNo = sit, .faceIdx = tile});
    Game().tiles->OpenRows(open);
}

// The counting of a blocked game on made-up skip tiles: each seat's count runs down until the lowest reaches
// 0, and every other seat pays the stake to that one.
Routine TestGaple::CalculateStake() {
    OpenSkipCards(true);
    co_await Seconds(4);
    std::map<int, int> counters;
    for (const int sit : sits)
        counters[sit] = PipsOf(skipped.at(sit));
    // Gives the first seat in the order of sits whose count is 0, so that one wins when two seats
    // share the lowest count.
    const auto zero = [&] { return std::ranges::find_if(sits, [&](int sit) { return counters[sit] == 0; }); };
    // All counts fall by one together, so the lowest arrives first and none goes below 0. Counts
    // of 9, 4, 12 and 7 stand at 5, 0, 8 and 3 after four rounds, and the second seat wins. A seat
    // that starts at 0 wins with no countdown.
    while (zero() == sits.end()) {
        for (const int sit : sits) {
            counters[sit] -= 1;
            Game().layout->Seat(sit).posOpen->posGaple->SetText1(QString::number(counters[sit]) + "X");
        }
        app::Audio::PlayOneShot(app::EnumSound::blip);
        co_await Seconds(0.1);
    }
    const int winner = *zero();
    co_await Seconds(1);
    Game().money->ShowWinnerEffects({winner}, WinnerSeconds);
    co_await Seconds(2);

    // The winner's chips count each stake in as it comes.
    double received = inHand.at(winner);
    for (const int sit : sits) {
        // The winner pays nothing, but its place in the loop still takes the two seconds below.
        // The others are given a growing total: its chips plus one fee, then two, then three.
        if (sit != winner) {
            inHand.at(sit) -= PassFee;
            received += PassFee;
            PayAcross(sit, winner, received, games::GapleMoney::ChipsPerPayment, {});
        }
        co_await Seconds(2);
    }
}

void TestGaple::TogglePlayers() {
    playerVisible = !playerVisible;
    for (const int sit : sits) {
        if (playerVisible)
            Game().seats->Seat(sit).AddPlayer({.connectId = IdOf(sit),
                                               .firstname = "Player" + QString::number(sit),
                                               .inHand = inHand.at(sit),
                                               .vip = true,
                                               .level = RandomInt(0, 9),
                                               .avatar = RandomInt(1, 78)});
        else
            Game().seats->RemovePlayer(sit);
    }
}

// The pot's total is cleared along with the chips, since ChipPot adds to it instead of setting it.
void TestGaple::GameReset() {
    core::Log() << "Game Reset";
    Game().money->ChipReset();
    ResetNShuffleCard();
    ingameChips = 0;
}

void TestGaple::ResetNShuffleCard() {
    // Comes first, so that a turn or an ending still waiting cannot wake up and work on the hands
    // and chain emptied below.
    StopAllRoutines();
    pCards.assign(8, {});
    skipped.assign(8, {});
    chain = {};
    // With -1 the first turn falls to seat 1, as CyclePlayerTurn adds 2. It also means that no
    // seat has laid a tile yet.
    curSitTurn = lastSitTurn = -1;
    Game().tiles->ResetCard(true);
    // Sized anew each time, because OpenSkipCards may have shortened the deck.
    cards.resize(rules::tileCount);
    std::iota(cards.begin(), cards.end(), 0);
    app::Util::Shuffle(cards);
    isDrawed = false;
    Game().tiles->hands->SetOwnSeat(OwnSeat);
}

// Each seat's stake onto its stack, and a second after the last has landed, every stack into the pot.
void TestGaple::ChipPot(double value) {
    constexpr double beforeGathering = 1;
    // Overwritten for each seat, so the gathering hangs on the last seat's stake alone. GatherPot
    // reads ingameChips when the pause is over, by which time every stake has been added.
    Sequence last;
    for (const int sit : sits) {
        ingameChips += value;
        last = Game().money->DrawChip(sit, value, inHand.at(sit) - value, games::GapleMoney::ChipsPerPayment);
    }
    last.OnComplete(
        Guard([this] { After(beforeGathering, [this] { Game().money->GatherPot(ingameChips); }); }));
}

void TestGaple::DrawCard() {
    // Stops a second deal on top of the first, which would give each seat another full hand.
    if (isDrawed)
        return;
    std::vector<GapleCardData> deal;
    std::size_t next = 0;
    // One tile for each seat at a time, in the order of sits: the first four tiles go to seats 1,
    // 3, 5 and 7, the fifth to seat 1 again. The hands are filled at once, but isDrawed goes up
    // when the dealing has been shown.
    for (int round = 0; round < rules::gapleHandSize; ++round)
        for (const int sit : sits) {
            const int tile = cards.at(next++);
            pCards.at(sit).push_back(tile);
            deal.push_back({.sitNo = sit, .faceIdx = tile});
        }
    Game().tiles->hands->DrawPlayerCard(deal, [this] { isDrawed = true; });
}

// Copies of the hands and discards, so what a caller holds does not follow later changes to pCards
// or skipped.
std::vector<rules::GapleHand> TestGaple::Hands() const {
    std::vector<rules::GapleHand> hands;
    for (const int sit : sits)
        hands.push_back({sit, pCards.at(sit), skipped.at(sit)});
    return hands;
}

Routine TestGaple::CyclePlayerTurn() {
    // Steps over the unused even numbers: -1 gives 1, then 3, 5 and 7, and 7 + 2 is no longer
    // below 8, so it goes back to 1.
    curSitTurn = curSitTurn + 2 < 8 ? curSitTurn + 2 : 1;
    core::Log().nospace() << "Turn sit " << curSitTurn << " delay for " << 0 << " sec";
    const std::vector<rules::GapleHand> hands = Hands();
    // Asked before the seat does anything, so the last move of a round is shown in full and the
    // ending comes with the next press.
    if (const std::optional<rules::GapleEnding> ending = rules::GapleEndingOf(hands, chain)) {
        Routine end = EndRound(*ending);
        co_await end;
        co_return;
    }
    const std::vector<int>& hand = pCards.at(curSitTurn);
    // A seat that has laid its last tile, with discards behind it, sits the turn out.
    if (hand.empty()) {
        state = 3;
        co_return;
    }
    // After the check for an empty hand, so SkipCard is called with at least one tile to discard.
    if (!chain.AcceptsAny(hand)) {
        core::Log() << "No valid card";
        SkipCard(curSitTurn);
        co_return;
    }
    if (curSitTurn != OwnSeat) {
        // On an empty chain the biggest tile of the whole hand opens; after that, the search is
        // given the chain's two end values.
        const int tile = chain.IsEmpty()
                             ? rules::CardUtil::FindBiggestInList(hand)
                             : rules::CardUtil::FindBiggestInList(hand, chain.topValue, chain.botValue);
        Lay(curSitTurn, tile, ComputerEnd(tile));
        co_return;
    }
    const games::gaple::Turn turn{.sitNo = OwnSeat,
                                  .conId = IdOf(OwnSeat),
                                  .topIndex = chain.topCount,
                                  .topValue = chain.topValue,
                                  .botIndex = chain.botCount,
                                  .botValue = chain.botValue,
                                  .isFirst = chain.IsEmpty(),
                                  .milliseconds = TurnMilliseconds};
    // The turn waits for a touch however long it takes.
    Game().seats->StartTimer(OwnSeat, TurnMilliseconds);
    // The routine ends here with the state still 4. OnOwnChoice carries the turn on, and until it
    // accepts a tile Space has no effect.
    Game().tiles->BeginTurn(turn, [this](int faceIdx, GapleEnd end) { OnOwnChoice(faceIdx, end); });
}

// A tile that joins both ends, one half to each, goes to either at random; any other to the first end it
// fits.
GapleEnd TestGaple::ComputerEnd(int tile) const {
    const int top = rules::CardUtil::topValue[tile], bot = rules::CardUtil::botValue[tile];
    // With ends 3 and 5, the tile 3-5 can go to either end and one is drawn; 3-4 fits one end and
    // gives Any. Two equal ends, or an empty chain, give Any as well.
    const bool pairs = chain.topValue != chain.botValue && !chain.IsEmpty() &&
                       ((top == chain.topValue && bot == chain.botValue) ||
                        (top == chain.botValue && bot == chain.topValue));
    if (!pairs)
        return GapleEnd::Any;
    return app::Util::IsOdd(RandomInt(0, 10)) ? GapleEnd::Top : GapleEnd::Bot;
}

void TestGaple::OnOwnChoice(int faceIdx, GapleEnd end) {
    // A touch counts just while the operator's turn is open and for a tile that is in its hand;
    // anything else is ignored and the turn goes on waiting.
    if (state != 4 || curSitTurn != OwnSeat || std::ranges::count(pCards.at(OwnSeat), faceIdx) == 0)
        return;
    Game().tiles->EndTurn();
    Lay(OwnSeat, faceIdx, end);
}

void TestGaple::Lay(int sit, int faceIdx, GapleEnd end) {
    const std::optional<rules::GaplePlace> laid = chain.Lay(faceIdx, end);
    // A tile that the chain refuses stays in the hand. The state still returns to 3, and the next
    // press goes on to the following seat.
    if (!laid) {
        core::Log().nospace() << "Invalid card top:" << rules::CardUtil::topValue[faceIdx]
                              << " bot:" << rules::CardUtil::botValue[faceIdx] << " tv:" << chain.topValue
                              << " bv:" << chain.botValue;
        state = 3;
        return;
    }
    // Removed only once the chain has taken the tile, so hand and chain agree. The seat is then
    // remembered as the one that is paid when another passes.
    std::erase(pCards.at(sit), faceIdx);
    lastSitTurn = sit;
    Game().HandleDraw(
        {.conId = IdOf(sit),
         .tile = {
             .sitNo = sit, .tableIdx = laid->tableIdx, .faceIdx = faceIdx, .enumGapleCard = laid->place}});
    AfterMove(sit == OwnSeat ? OwnMoveSeconds : ComputerMoveSeconds);
}

void TestGaple::SkipCard(int sit) {
    // Discard works on this copy and moves a tile from the hand to the skipped ones, so both lists
    // have to be written back.
    rules::GapleHand hand{sit, pCards.at(sit), skipped.at(sit)};
    const int tile = hand.Discard();
    pCards.at(sit) = hand.tiles;
    skipped.at(sit) = hand.skipped;
    core::Log().nospace() << "No valid cards found, skip or pass lowest card faceIdx: " << tile;
    games::gaple::Move move{
        .conId = IdOf(sit),
        .tile = {.sitNo = sit, .faceIdx = tile, .enumGapleCard = rules::EnumGapleCard::IsSkipped}};
    Game().HandleDraw(move);
    Game().seats->StopTimer(sit);
    AfterMove(sit == OwnSeat ? OwnMoveSeconds : ComputerMoveSeconds);
    // The seat that passes pays the one that laid the last tile.
    Start(PassChip(sit, lastSitTurn));
}

// Reopens the turn step after a pause; until then state 4 keeps Space from starting another turn.
void TestGaple::AfterMove(double seconds) {
    After(seconds, [this] { state = 3; });
}

Routine TestGaple::EndRound(rules::GapleEnding ending) {
    // Taken before the hands are emptied below, because GapleWinners is asked at the end and needs
    // the tiles as they were when the round stopped.
    const std::vector<rules::GapleHand> hands = Hands();
    games::gaple::Stop stop{.deadEnd = ending.deadEnd, .markedSits = sits, .namedSit = ending.finisher};
    for (const int sit : sits)
        for (const int tile : pCards.at(sit))
            stop.leftOver.push_back({.sitNo = sit, .faceIdx = tile});
    Game().HandleStop(stop);
    // The table folds the tiles that are left as the sign goes; a seat with none left folds too.
    co_await Seconds(StopFoldSeconds);
    for (const int sit : sits)
        if (pCards.at(sit).empty()) {
            app::Audio::PlayOneShot(app::EnumSound::check);
            Game().seats->Seat(sit).SetStat(games::EnumStat::FOLD);
        }
    co_await Seconds(2);

    std::vector<GapleCardData> open;
    // The tiles left in a hand join its discards, so that one row for each seat shows everything
    // it is counted on, and the hand itself is left empty.
    for (const int sit : sits) {
        for (const int tile : pCards.at(sit))
            skipped.at(sit).push_back(tile);
        pCards.at(sit).clear();
        for (const int tile : skipped.at(sit))
            open.push_back({.sitNo = sit, .faceIdx = tile});
    }
    Game().tiles->OpenRows(open);
    co_await Seconds(2);

    const std::vector<int> winners = rules::GapleWinners(hands, ending);
    Game().seats->StopTimer(games::SeatRing::All);
    Game().money->ShowWinnerEffects(winners, WinnerSeconds);
    for (const int sit : winners) {
        // The pot in equal parts, each rounded to a whole chip: 1,000 between two gives 500 each,
        // between three 333 each.
        const double share = std::nearbyint(ingameChips / double(winners.size()));
        Game().seats->Seat(sit).SetStat(games::EnumStat::WIN, "+$" + app::Util::FormatChip(share));
        Game().money->Win(*Game().money->posTableChip, sit, share, inHand.at(sit) + share,
                          games::EnumStat::WIN);
    }
    co_await Seconds(5);
    // Set after the last wait, so the next Space starts with GameReset and cannot clear the table
    // while the winners are still shown.
    state = 0;
}

} // namespace devtools
