/*
 * Plays high-low on the table from local hands, a local pot and a local tile order, and shows each
 * change through the controller's seats, tiles, turns and money. Single keys trigger separate
 * pieces, while Space starts an endless routine: ResetGame shuffles, takes the blinds and awaits
 * CyclePlayerTurn until the rounds are played or the pot is empty. A turn opens one tile, takes a
 * choice through SelectBet, opens the second tile and settles in SetWinOrLose. SelectBet must run
 * before settling, because it leaves the stake in betdata, where SetWin and SetLose read it. The
 * keys and the routine change the same fields.
 */
#include "devtools/harnesses/TestHighLow.h"

#include "app/util/DateUtil.h"
#include "app/util/Util.h"
#include "core/Log.h"
#include "devtools/harnesses/SharedKeys.h"
#include "devtools/scripts/MadeUpPlayers.h"
#include "engine/Input.h"
#include "rules/CardUtil.h"
#include "rules/HighLow.h"

#include <numeric>

namespace devtools {

using namespace engine;
using app::Util::RandomInt;
using engine::Input::KeyPressed;
using games::highlow::LastSeat;
using rules::EnumHighLowBet;

namespace {

// In milliseconds, so ten seconds, unlike the pacing values below, which are in seconds.
constexpr double TurnMilliseconds = 10'000;
// The U key's buttons are marked all-in from this many chips.
constexpr double DisplayInHand = 100'000;
constexpr double EventSeconds = 25;

// The game's pace.
constexpr double AfterReset = 3;
constexpr double AfterBlinds = 3;
constexpr double FirstTurnDelay = 2;
constexpr double NextTurnDelay = 1;
constexpr double AfterReshuffle = 4;
constexpr double AfterFirstTile = 1;
constexpr double BeforeSecondTile = 2;
constexpr double ResultSeconds = 3;
constexpr double AfterWin = 3;
constexpr double AfterLoss = 1;
constexpr double ChipsToPotDelay = 0.5;
constexpr double BetweenGames = 2;
constexpr int ShortestThought = 2;
constexpr int LongestThought = 5;

// Every option but fold, in the order of the panel.
const std::vector<int> Offered{int(EnumHighLowBet::betPass), int(EnumHighLowBet::betQiu),
                               int(EnumHighLowBet::betHigh), int(EnumHighLowBet::betTwin),
                               int(EnumHighLowBet::betSix),  int(EnumHighLowBet::betLow),
                               int(EnumHighLowBet::betZero)};

QString IdOf(int sit) {
    return "id" + QString::number(sit);
}

// Dereferences the instance unchecked, so it may be called only while the table's controller
// exists.
games::HighLowController& Game() {
    return *games::HighLowController::Instance;
}

int RandomBet() {
    return Offered[std::size_t(RandomInt(0, int(Offered.size()) - 1))];
}

// Draws until it holds count different options, in the order drawn. A count above highLowBetCount
// would never finish; the wheel asks for 3 to 6.
std::vector<int> GetListRandomBet(int count) {
    std::vector<int> listBets;
    while (int(listBets.size()) < count)
        if (const int option = RandomInt(0, rules::highLowBetCount - 1);
            !std::ranges::count(listBets, option))
            listBets.push_back(option);
    return listBets;
}

// What a computer seat may choose after that open tile.
std::vector<int> AvailableBets(int firstTile) {
    std::vector<int> listBets;
    for (const EnumHighLowBet option : rules::HighLowOptions(firstTile))
        listBets.push_back(int(option));
    return listBets;
}

void FoldCard() {
    Game().tiles->FoldToShuffle();
}

} // namespace

// The result is indexed by option number, which is how SelectBet looks up its price. The values
// follow the pot passed in, so they have to be fetched again once the pot changes.
std::array<double, 8> TestHighLow::GetBetValues(double pot) const {
    return rules::HighLowOptionValues(pot, blind, rules::StakeRounding::KeepRemainder);
}

void TestHighLow::PlayerKeys() {
    if (KeyPressed(Qt::Key_P)) {
        if (playerVisible)
            RemovePlayers();
        else
            AddPlayer();
    } else if (KeyPressed(Qt::Key_G)) {
        ToggleGuests();
    } else if (KeyPressed(Qt::Key_E)) {
        ShowRandomPlaceEmoji(*Game().seats);
    }
}

void TestHighLow::CardKeys() {
    if (!KeyPressed(Qt::Key_M))
        return;
    // Four presses make one cycle: shuffle, first tile, second tile, fold. The order matters,
    // since OpenCard needs a filled tile list and round 1 needs the tile left by round 0.
    switch (cardState) {
    case 0: ResetCard(); break;
    case 1: OpenCard(0, {}, 2); break;
    case 2: OpenCard(1, {}, 2); break;
    default: FoldCard(); break;
    }
    cardState = (cardState + 1) % 4;
}

void TestHighLow::ChipKeys() {
    games::HighLowMoney& money = *Game().money;
    if (KeyPressed(Qt::Key_1)) {
        money.ChipReset();
        totalInGame = 0;
        for (const int sit : Game().seats->Numbers()) {
            InHand[sit] = buyMin;
            Game().seats->Seat(sit).SetInHand(InHand[sit]);
        }
    } else if (KeyPressed(Qt::Key_2)) {
        DrawBlind();
    } else if (KeyPressed(Qt::Key_3)) {
        DrawBet();
    } else if (KeyPressed(Qt::Key_4)) {
        DrawLose(true);
    } else if (KeyPressed(Qt::Key_5)) {
        DrawWin();
    } else if (KeyPressed(Qt::Key_6)) {
        Split();
    } else if (KeyPressed(Qt::Key_7)) {
        if (totalInGame > 0)
            money.DealerFinish(totalInGame);
    }
}

void TestHighLow::UiKeys() {
    if (KeyPressed(Qt::Key_U)) {
        ToggleOptionButtons();
    } else if (KeyPressed(Qt::Key_T)) {
        ToggleWheel();
    } else if (KeyPressed(Qt::Key_S)) {
        // Only once U or T has named a seat: the house has no spot to stake on.
        if (games::highlow::IsSeat(curSit))
            SelectBet(curSit, RandomBet());
    } else if (KeyPressed(Qt::Key_E)) {
        const QDateTime end = core::UtcNow().addSecs(qint64(EventSeconds));
        Game().notices->ShowEvent("DOUBLE XP", app::DateUtil::Print(end));
    } else if (KeyPressed(Qt::Key_R)) {
        ToggleRotation();
    } else if (KeyPressed(Qt::Key_W)) {
        Game().money->ShowWinSign(RandomInt(1, LastSeat));
    }
}

void TestHighLow::GameKeys() {
    // The state leaves 0 on the first press and the routine loops by itself, so another press
    // cannot start a second routine over the same hands and pot.
    if (!KeyPressed(Qt::Key_Space) || state != 0)
        return;
    state = 1;
    Start(ResetGame());
}

void TestHighLow::AddPlayer() {
    // The exchange sets the flag and returns its old value, so calling this with players already
    // seated leaves their chips alone.
    if (std::exchange(playerVisible, true))
        return;
    for (const int sit : Game().seats->Numbers()) {
        InHand[sit] = buyMin;
        Game().seats->Seat(sit).AddPlayer(MadeUpPlayer(sit, LastSeat, InHand[sit]));
    }
}

void TestHighLow::RemovePlayers() {
    for (const int sit : Game().seats->Numbers())
        Game().RemovePlayer(sit);
    playerVisible = false;
}

void TestHighLow::ToggleGuests() {
    guestVisible = !guestVisible;
    // Guests take the places numbered after the last playing seat, up to the first number that is
    // not a place.
    for (int place = LastSeat + 1; Game().seats->IsPlace(place); ++place) {
        if (guestVisible)
            Game().seating->EnterPlace({.member = {.sit = place, .occupant = {.avatar = RandomInt(1, 78)}}});
        else
            Game().RemovePlayer(place);
    }
}

void TestHighLow::ResetCard() {
    cards.resize(rules::tileCount);
    std::iota(cards.begin(), cards.end(), 0);
    app::Util::Shuffle(cards);
    tableCards.clear();
    Game().tiles->Shuffle(true);
    // The draw position goes back to the start together with the new order. OpenCard only ever
    // moves it forward, so without this reset it would run past the end of the tiles.
    lastIdx = 0;
    newShuffle = true;
}

void TestHighLow::OpenCard(int round, app::OnCallback onCallback, double delayCallback) {
    if (round == 0)
        tableCards.clear();
    // Each call takes just one tile, but the records below are rebuilt for all open tiles: round 0
    // sends one record, round 1 sends both, the second also carrying the pair and its value.
    tableCards.push_back(cards[std::size_t(lastIdx++)]);
    std::vector<games::CardData> cardDatas;
    for (std::size_t i = 0; i < tableCards.size(); ++i) {
        games::CardData record{.faceIdx = tableCards[i],
                               .sit = int(i),
                               .val1 = rules::CardUtil::cardValue[tableCards[i]],
                               .val2 = -1};
        if (i == 1) {
            record.val2 = rules::CardUtil::GetPairValue(tableCards[0], tableCards[1]);
            record.cards = {tableCards[0], tableCards[1]};
        }
        cardDatas.push_back(record);
    }
    // The shuffle flag is handed over once and cleared, so only the first opening after ResetCard
    // reports a fresh shuffle.
    Game().tiles->DrawOpen(cardDatas, betdata.betSelected, std::move(onCallback), delayCallback,
                           std::exchange(newShuffle, false));
}

void TestHighLow::DrawBlind() {
    games::highlow::Blinds blinds{.totalBefore = totalInGame};
    for (const int sit : Game().seats->Numbers()) {
        // A seat that cannot cover the blind is passed over and gets no payment entry. Having
        // exactly the blind is enough and leaves it with zero.
        if (InHand[sit] < blind)
            continue;
        InHand[sit] -= blind;
        totalInGame += blind;
        blinds.payments.push_back(
            {.sitNo = sit, .id = IdOf(sit), .tableId = sit, .inHand = InHand[sit], .endValue = blind});
    }
    blinds.totalAfter = totalInGame;
    Game().money->DrawBlind(blinds);
}

void TestHighLow::DrawBet() {
    curSitTurn = RandomInt(1, LastSeat);
    totalInGame += blind;
    InHand[curSitTurn] -= blind;
    Game().money->DrawBet({.sitNo = curSitTurn,
                           .tableId = curSitTurn,
                           .betSelected = int(EnumHighLowBet::betPass),
                           .finalBet = blind,
                           .inHand = InHand[curSitTurn]});
}

void TestHighLow::DrawLose(bool insurance) {
    // Before any turn there is no seat to give the insured half back to.
    if (!games::highlow::IsSeat(curSitTurn))
        return;
    const double lost = insurance ? rules::HighLowInsuredLoss(blind) : blind;
    InHand[curSitTurn] += blind - lost;
    // The exchange stores the new pot and returns the old one, because the table needs both
    // amounts.
    const double before = std::exchange(totalInGame, totalInGame + lost);
    Game().money->AddToTable(curSitTurn, IdOf(curSitTurn), insurance, lost, blind - lost, InHand[curSitTurn],
                             before, totalInGame, 0);
}

void TestHighLow::DrawWin() {
    const double before = std::exchange(totalInGame, totalInGame - blind);
    InHand[curSitTurn] += blind;
    Game().money->WinFromTable(curSitTurn, IdOf(curSitTurn), blind, blind, InHand[curSitTurn], before,
                               totalInGame, false);
}

void TestHighLow::Split() {
    const int sit = RandomInt(1, LastSeat);
    const double half = totalInGame / 2;
    InHand[sit] += half;
    totalInGame = 0;
    Game().money->SplitTableChips(sit, IdOf(sit), half, InHand[sit]);
}

int TestHighLow::DrawOtherSeat() {
    const int sit = RandomInt(1, LastSeat);
    if (sit == curSit) {
        // The caller has already marked the bet as visible. Drawing the same seat again shows
        // nothing, so the mark is taken back; otherwise the next press would try to stop a bet
        // that was never started.
        betVisible = false;
        return 0;
    }
    curSit = sit;
    return sit;
}

void TestHighLow::ToggleOptionButtons() {
    // The old value decides: true means something is showing and gets stopped. ToggleWheel shares
    // this flag, so either key closes what the other opened.
    if (std::exchange(betVisible, !betVisible)) {
        Game().turns->StopBet(curSit, true);
        return;
    }
    const int sit = DrawOtherSeat();
    if (sit == 0)
        return;
    const std::array<double, 8> values = GetBetValues(totalInGame);
    Game().turns->StartTurn(sit, TurnMilliseconds, Offered, {values.begin(), values.end()}, DisplayInHand,
                            Guard([this](int option) { SelectBet(curSit, option); }));
}

void TestHighLow::ToggleWheel() {
    if (std::exchange(betVisible, !betVisible)) {
        Game().turns->StopBet(curSit, false);
        return;
    }
    if (const int sit = DrawOtherSeat(); sit != 0)
        Game().turns->StartBet(sit, TurnMilliseconds, GetListRandomBet(RandomInt(3, 6)));
}

void TestHighLow::ToggleRotation() {
    games::HighLowBet& wheel = Game().tableHighLow->Wheel();
    if (std::exchange(isRotate, !isRotate))
        wheel.ResetRotation(true);
    else
        wheel.RotateToTarget(RandomInt(0, LastSeat), RandomBet());
}

void TestHighLow::SelectBet(int sit, int betSelected) {
    const double value = GetBetValues(totalInGame)[std::size_t(betSelected)];
    // The stake is capped at what the seat holds. With a price of 500 and 300 in hand, the stake
    // is 300, the hand drops to 0 and allin is set; with exactly 500 in hand, the stake is 500 and
    // allin stays false.
    const double stake = std::min(value, InHand[sit]);
    const bool allin = InHand[sit] < value;
    InHand[sit] -= stake;
    // Keeps the full price in valSelected and the amount really paid in finalBet. The stake is not
    // added to the pot here; that waits for the settlement.
    betdata = {.sitNo = sit,
               .tableId = sit,
               .conId = IdOf(sit),
               .betSelected = betSelected,
               .valSelected = value,
               .finalBet = stake,
               .inHand = InHand[sit],
               .allin = allin};
    Game().SelectBet(betdata);
}

Routine TestHighLow::ResetGame() {
    for (;;) {
        // Players are seated only if absent, so hands carry over from one game to the next.
        if (!playerVisible)
            AddPlayer();
        ResetCard();
        Game().money->ChipReset();
        co_await Seconds(AfterReset);
        DrawBlind();
        co_await Seconds(AfterBlinds);
        roundPlayed = 0;
        for (double delay = FirstTurnDelay;; delay = NextTurnDelay) {
            co_await Seconds(delay);
            // Checked after the pause and before each turn, so a win that empties the pot ends the
            // game early.
            if (roundPlayed == TimesRound || totalInGame == 0)
                break;
            Routine turn = CyclePlayerTurn();
            co_await turn;
        }
        core::Log() << "Game reset";
        co_await Seconds(BetweenGames);
    }
}

Routine TestHighLow::CyclePlayerTurn() {
    // Has to be read before the increment. Zero means that no seat has had a turn yet, and that
    // first turn opens round one; later rounds are counted when the seat number wraps.
    const bool firstTurn = curSitTurn == 0;
    if (++curSitTurn > LastSeat) {
        // Each turn uses two tiles, so the set is shuffled again whenever the turn passes the last
        // seat.
        ResetCard();
        co_await Seconds(AfterReshuffle);
        curSitTurn = 1;
        ++roundPlayed;
    }
    if (firstTurn)
        ++roundPlayed;

    Game().money->MoveChipDealer(curSitTurn, true);
    OpenCard(0, {}, 2);
    co_await Seconds(AfterFirstTile);

    if (curSitTurn == OwnSeat) {
        const std::array<double, 8> values = GetBetValues(totalInGame);
        // Set before the buttons appear, since the touch clears it and the loop below waits on it.
        // Once cleared, a repeated touch returns early instead of staking twice.
        awaitingTouch = true;
        // The timer only runs down: the turn waits for a touch however long it takes.
        Game().turns->StartTurn(OwnSeat, TurnMilliseconds, Offered, {values.begin(), values.end()},
                                InHand[OwnSeat], Guard([this](int option) {
                                    if (!awaitingTouch || curSitTurn != OwnSeat)
                                        return;
                                    awaitingTouch = false;
                                    SelectBet(OwnSeat, option);
                                }));
        while (awaitingTouch)
            co_await NextFrame();
    } else {
        Game().turns->StartBet(curSitTurn, TurnMilliseconds, Offered);
        co_await Seconds(RandomInt(ShortestThought, LongestThought));
        // The choice depends on the open tile, so the first OpenCard must already have filled
        // tableCards. The list must hold at least one option for the draw to have a valid index.
        const std::vector<int> listBets = AvailableBets(tableCards.at(0));
        SelectBet(curSitTurn, listBets[std::size_t(RandomInt(0, int(listBets.size()) - 1))]);
    }
    const int selectedBet = betdata.betSelected;
    co_await Seconds(BeforeSecondTile);

    // Cleared before the tile opens, so that the callback's signal cannot be overwritten and leave
    // the loop waiting forever.
    pairShown = false;
    OpenCard(1, Guard([this] { pairShown = true; }), ResultSeconds);
    while (!pairShown)
        co_await NextFrame();
    Routine end = SetWinOrLose(selectedBet);
    co_await end;
}

Routine TestHighLow::SetWinOrLose(int selectedBet) {
    using rules::HighLowOutcome;
    // None moves no chips and folds no tiles. The other outcomes settle first and then wait,
    // longer after a win.
    switch (rules::HighLowSettle(EnumHighLowBet(selectedBet), tableCards.at(0), tableCards.at(1))) {
    case HighLowOutcome::None: core::LogError() << "Fold is not allowed"; break;
    case HighLowOutcome::Win:
        SetWin();
        co_await Seconds(AfterWin);
        break;
    case HighLowOutcome::Lose:
        SetLose(false);
        co_await Seconds(AfterLoss);
        break;
    case HighLowOutcome::LoseInsured:
        SetLose(true);
        co_await Seconds(AfterLoss);
        break;
    }
}

// The stake comes back with the win, as the seat's spot shows them.
void TestHighLow::SetWin() {
    const double stake = betdata.finalBet;
    FoldCard();
    Game().turns->StopBet(curSitTurn, false);
    // The stake left the hand in SelectBet but never entered the pot, so the hand gets it twice
    // and the pot pays it once. From 1000 in hand and 800 in the pot, a stake of 200 leaves 800 in
    // hand, then 1200, with 600 in the pot: 1800 in total before and after.
    InHand[curSitTurn] += stake * 2;
    const double before = std::exchange(totalInGame, totalInGame - stake);
    Game().money->WinFromTable(curSitTurn, IdOf(curSitTurn), stake, stake * 2, InHand[curSitTurn], before,
                               totalInGame, before - stake <= 0);
}

// The pot takes the stake, or with insurance the room's half of it, and the rest goes back to the seat, as
// the room settles it: given back the rounded half as well, an odd stake would lose a chip between the two.
void TestHighLow::SetLose(bool insurance) {
    const double stake = betdata.finalBet;
    FoldCard();
    Game().turns->StopBet(curSitTurn, false);
    const double lost = insurance ? rules::HighLowInsuredLoss(stake) : stake;
    // Without insurance this adds zero, as the whole stake is lost. Hand and pot together always
    // receive exactly the stake.
    InHand[curSitTurn] += stake - lost;
    const double before = std::exchange(totalInGame, totalInGame + lost);
    Game().money->AddToTable(curSitTurn, IdOf(curSitTurn), insurance, lost, stake - lost, InHand[curSitTurn],
                             before, totalInGame, ChipsToPotDelay);
}

} // namespace devtools
