/*
 * Turns key presses into calls on the shared table and keeps the round's tiles and results beside
 * it. GameKeys walks a five-step cycle on gameState: the blinds step fixes roundSeats and hands
 * over to FirstDeal, and the next step gives roundSeats to LastDeal. LastDeal calls
 * CalculateWinner before OpenCard, because OpenCard copies the win amounts out of listWinners. The
 * last two steps play the losers and winners from their lists. The chip, card and UI handlers do
 * not assign gameState themselves, but they work on the same seats and chips.
 */
#include "devtools/harnesses/TestCeme.h"

#include "app/util/Util.h"
#include "core/Log.h"
#include "engine/Input.h"
#include "games/banker/PopupBandar.h"

namespace devtools {

using namespace games::banker;
using engine::Routine;
using engine::Seconds;
using engine::Input::KeyPressed;
namespace CardUtil = rules::CardUtil;

namespace {

constexpr double TimerMilliseconds = 10'000;
constexpr double DealDelay = 1;
constexpr double ShownDelay = 1;
constexpr double RestoreDelay = 1;
constexpr double OpenDelay = 1;
// CalculateWinner and OpenCard pass over a hand with fewer tiles than this, which can happen when
// NextTile has nothing left to give.
constexpr int HandTiles = 2;

} // namespace

void TestCeme::GameKeys() {
    if (!KeyPressed(Qt::Key_Space) || Busy())
        return;
    switch (gameState) {
    case 0: NewRound(); break;
    case 1: {
        Game().money->SetDealer(dealerSit, true, true);
        const std::vector<int> turn = GetListTurn(true, false);
        // Fixed before AfterBlind and the bets, since GetListTurn tests the chips held at the
        // moment of the call. A list built again at the second deal would lose a seat that had
        // staked itself below the blind, and leave it with one tile.
        roundSeats = GetListTurn(false, false);
        AfterBlind(turn, [this, turn] { return FirstDeal(turn); });
        break;
    }
    case 2:
        Game().layout->StopTimers(-1);
        RunStep(LastDeal(roundSeats));
        break;
    case 3: PlayerLose(listLosers); break;
    default: PlayerWin(listWinners); break;
    }
    // Steps 0 to 4, the last being the default case: 4 + 1 wraps to 0, a new round. The number
    // moves on as soon as a step is started, so Busy() is what holds the next press back.
    gameState = (gameState + 1) % 5;
}

void TestCeme::CardKeys() {
    if (!KeyPressed(Qt::Key_C))
        return;
    // std::exchange flips the flag and returns its old value: the first press passes false to
    // FadeCard, while the log below prints the new value, "True".
    Game().tiles->FadeCard(std::exchange(cardIsFade, !cardIsFade));
    core::Log().noquote() << (cardIsFade ? "True" : "False");
}

void TestCeme::ChipKeys() {
    if (KeyPressed(Qt::Key_1)) {
        RefillChips(true);
    } else if (KeyPressed(Qt::Key_2)) {
        DrawBlind(GetListTurn(false, false));
    } else if (KeyPressed(Qt::Key_3)) {
        // The list is built once, before the loop, so a bet placed for one seat does not change
        // which seats follow. Seats that hold the blind but less than the stake are passed over.
        for (const int sit : GetListTurn(false, false))
            if (stake <= InHand[sit])
                Bet(sit, stake);
    } else if (KeyPressed(Qt::Key_4)) {
        for (const int sit : GetListTurn(false, false))
            Bet(sit, InHand[sit]);
    } else if (KeyPressed(Qt::Key_5)) {
        FakeLose({1, 3, 7});
    } else if (KeyPressed(Qt::Key_6)) {
        FakeWin({2, 4, 5, 6}, 1);
    }
}

void TestCeme::UiKeys() {
    if (KeyPressed(Qt::Key_R)) {
        for (const int sit : sits)
            Game().layout->StartSeatTimer(sit, TimerMilliseconds, false);
    } else if (KeyPressed(Qt::Key_B)) {
        ToggleDealerPopup();
    } else if (KeyPressed(Qt::Key_U)) {
        NextPanelStep(false);
    }
}

void TestCeme::ToggleDealerPopup() {
    using app::Util::RandomInt;
    if (app::PopupManager::IsShowing<games::PopupBandar>())
        return games::PopupBandar::Instance->Hide();
    constexpr double chips = 100'109'287'376;
    // The bounds go past what a 32-bit int can hold, about 2.1 billion, so they are given as
    // 64-bit values and the result is turned into a double afterwards.
    app::PopupManager::Get<games::PopupBandar>().TestDealer(
        double(RandomInt(std::int64_t(50'000'000), std::int64_t(20'000'000'000))),
        double(RandomInt(std::int64_t(30'000'000'000), std::int64_t(80'000'000'000))), chips);
}

// With dealer 3 and seats 4, 5 and 1 able to pay, (true, false) gives 3, 4, 5, 1, 3, (true, true)
// gives 4, 5, 1, 3, and (false, any) gives 4, 5, 1. Exactly the blind is enough for a seat, and
// the dealer's own chips are not tested.
std::vector<int> TestCeme::GetListTurn(bool includeDealer, bool round) const {
    std::vector<int> turn;
    if (includeDealer && !round)
        turn.push_back(dealerSit);
    for (const int sit : SeatsAfterDealer())
        if (InHand[sit] >= blind)
            turn.push_back(sit);
    if (includeDealer)
        turn.push_back(dealerSit);
    return turn;
}

// The tiles are entered in pCards before the routine is returned, so the hands are up to date
// whatever the animation is doing. A place for which no tile is left is simply not dealt to.
Routine TestCeme::DrawCard(const std::vector<int>& turn, double delay) {
    std::vector<DealtHand> hands;
    for (const int place : turn)
        if (const std::optional<int> tile = NextTile()) {
            pCards[place].push_back(*tile);
            hands.push_back(Dealt(place, {*tile}));
        }
    return Game().tiles->DrawCoroutine(hands, delay);
}

Routine TestCeme::OpenPlayerCard(const std::vector<int>& turn, double delay) {
    std::vector<DealtHand> shown;
    // The dealer stands twice in the turn of the first deal, and its tiles stay closed until
    // OpenCard.
    for (const int place : turn)
        if (place != dealerSit && !pCards[place].empty())
            shown.push_back(Dealt(place, {pCards[place].front()}));
    return Game().tiles->OpenPlayerCard(shown, delay);
}

// The blind has been paid: one tile each, the dealer's first and last, the seats' shown, then the bets.
Routine TestCeme::FirstDeal(std::vector<int> turn) {
    Routine deal = DrawCard(turn, DealDelay);
    co_await deal;
    Routine shown = OpenPlayerCard(turn, ShownDelay);
    co_await shown;
    StartBet(turn);
}

// The first step's seats get their second tile, whatever they have staked since, and open with the dealer.
Routine TestCeme::LastDeal(std::vector<int> turn) {
    for (int sit = 1; sit <= LastSeat(); ++sit)
        Game().tiles->RestoreOpenedCard(sit);
    co_await Seconds(RestoreDelay);
    // The dealer is not in this turn: FirstDeal gave it both its tiles. It joins the list below,
    // for the opening alone.
    Routine deal = DrawCard(turn, 0);
    co_await deal;
    CalculateWinner(turn);
    turn.push_back(dealerSit);
    OpenCard(turn);
}

// Against a six pair or a twin pair the seats are settled in their order, otherwise from the last to the
// first.
void TestCeme::CalculateWinner(const std::vector<int>& turn) {
    std::vector<OpenHand> hands;
    std::vector<rules::BankerResult> results;
    const std::vector<int>& dealerTiles = pCards[dealerSit];
    // With no full dealer hand there is nothing to compare against, so Settle gets two empty
    // lists.
    if (dealerTiles.size() < HandTiles)
        return Settle(hands, results);
    const rules::CemeHand bank = rules::CemeHandOf(dealerTiles[0], dealerTiles[1]);
    std::vector<int> order;
    for (const int sit : turn)
        if (sit != dealerSit && pCards[sit].size() >= HandTiles)
            order.push_back(sit);
    // Seats 2, 3, 5 become 5, 3, 2 against a plain dealer hand.
    if (bank.rank == rules::CemeRank::Plain)
        std::ranges::reverse(order);
    for (const int sit : order) {
        const int tile1 = pCards[sit][0], tile2 = pCards[sit][1];
        const rules::CemeHand own = rules::CemeHandOf(tile1, tile2);
        const rules::BankerResult result = rules::BCemeResult(own, bank, Multiples);
        const bool won = result.outcome == rules::BankerResult::Win;
        // One entry goes into hands and one into results for each seat, so the same index means
        // the same seat in both. Six and twin are marked on winning hands alone, unlike in
        // OpenCard, which marks them on any opened hand.
        hands.push_back({.sit = sit,
                         .conId = "player" + QString::number(sit),
                         .faces = {tile1, tile2},
                         .pair0 = CardUtil::GetPairValue(tile1, tile2),
                         .six = won && own.rank == rules::CemeRank::Six,
                         .twin = won && own.rank == rules::CemeRank::Twin});
        results.push_back(result);
    }
    Settle(hands, results);
}

// The opened hands are the table's to sign: each winner's carries its win.
void TestCeme::OpenCard(const std::vector<int>& openTurn) {
    cemeDatas.clear();
    for (const int place : openTurn) {
        const std::vector<int>& tiles = pCards[place];
        if (tiles.size() < HandTiles)
            continue;
        OpenHand hand{.sit = place,
                      .conId = "player" + QString::number(place),
                      .isDealer = place == dealerSit,
                      .faces = {tiles[0], tiles[1]},
                      .pair0 = CardUtil::GetPairValue(tiles[0], tiles[1]),
                      .six = CardUtil::IsSixPair(tiles[0], tiles[1]),
                      .twin = CardUtil::IsTwinPair(tiles[0], tiles[1])};
        // The dealer is left out of the copying, and a seat that is not among the winners keeps
        // the default win fields.
        if (const auto winner = std::ranges::find(listWinners, place, &OpenHand::sit);
            !hand.isDealer && winner != listWinners.end()) {
            hand.winValue = winner->winValue;
            hand.winX = winner->winX;
        }
        cemeDatas.push_back(hand);
    }
    RunStep(Game().tiles->OpenCoroutine(cemeDatas, OpenDelay, {}));
}

} // namespace devtools
