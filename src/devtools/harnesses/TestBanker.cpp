/*
 * Does the bookkeeping of a banker round and passes each change to the table. Blinds and bets move
 * chips from InHand to InGame, Settle empties InGame into winners, returns and losers, and
 * PlayerLose, PlayerReturn and PlayerWin then hand those lists to the table with the opening
 * Settle stored. The harness's numbers change at once while the table takes time to show them, so
 * slow steps are kept as routines and Busy tells whether one still runs. Settle must therefore
 * come after the last bot's bet and before the three list steps.
 */
#include "devtools/harnesses/TestBanker.h"

#include "app/util/Util.h"
#include "devtools/harnesses/SharedKeys.h"
#include "devtools/scripts/BankerTables.h"
#include "engine/Input.h"

#include <numeric>

namespace devtools {

using namespace games::banker;
using app::Util::RandomInt;
using engine::Routine;
using engine::Seconds;
using engine::Input::KeyPressed;

namespace {

// Only an upper bound: ToggleGuests stops earlier at the first place the table doesn't have.
constexpr int HighestGuestPlace = 44;
// Bots act between second 2 and second 9, so a bot stops its timer before the ten seconds run out.
constexpr double BetMilliseconds = 10'000;
constexpr double ToastSeconds = 1;
constexpr int BotFirstSecond = 2;
constexpr int BotLastSecond = 9;
// A house bank for the rules: every win is paid in full, whatever the dealer holds.
constexpr rules::BankChips PaysInFull = -1;

// The member pointer picks what is added up: FakeLose totals endValue, FakeWin winValue. An empty
// list gives 0.
double Sum(const std::vector<OpenHand>& hands, double OpenHand::*value) {
    return std::accumulate(hands.begin(), hands.end(), 0.0,
                           [value](double sum, const OpenHand& hand) { return sum + hand.*value; });
}

QString ConIdOf(int place) {
    return "player" + QString::number(place);
}

void Announce(const QString& text) {
    app::PopupManager::EPopupToast().Show({}, text, ToastSeconds);
}

} // namespace

// pCards has one entry more than there are seats, for the house at 0, while InHand and InGame
// cover the places below FirstGuest, so guests have no chips here. In the initialisers `game` is
// the parameter; the member of that name is declared after these and isn't set yet.
TestBanker::TestBanker(engine::Node& node, Flags flags, games::banker::Game game)
    : KeyGroups(node, flags, {Group::Player, Group::Card, Group::Chip, Group::Ui, Group::Game}),
      sits(SeatCount(game)), pCards(std::size_t(SeatCount(game) + 1)), InHand(FirstGuest), InGame(FirstGuest),
      game(game) {
    std::iota(sits.begin(), sits.end(), 1);
}

namespace {

bool AnyRuns(const std::vector<engine::RoutineHandle>& routines) {
    return std::ranges::any_of(routines,
                               [](const engine::RoutineHandle& routine) { return routine.IsRunning(); });
}

// Finished routines are dropped on each addition, so the list doesn't grow from round to round.
void Keep(std::vector<engine::RoutineHandle>& routines, engine::RoutineHandle started) {
    std::erase_if(routines, [](const engine::RoutineHandle& routine) { return !routine.IsRunning(); });
    routines.push_back(std::move(started));
}

} // namespace

// The blind needs a flag of its own because it ends in a callback and leaves no routine handle to
// ask.
bool TestBanker::Busy() const {
    return blindFlying || Game().tiles->DealInProgress() > 0 || AnyRuns(steps) || AnyRuns(bots);
}

void TestBanker::RunStep(Routine routine) {
    Keep(steps, Start(std::move(routine)));
}

void TestBanker::AfterBlind(const std::vector<int>& turn, std::function<Routine()> next) {
    // Raised before the call, so a callback that came at once would still have the last word. The
    // callback lowers it and starts the next step in one go, which leaves no frame between them
    // for another key press.
    blindFlying = true;
    DrawBlind(turn, [this, next = std::move(next)] {
        blindFlying = false;
        RunStep(next());
    });
}

void TestBanker::PlayerKeys() {
    games::SeatRing& seats = *Game().seats;
    if (KeyPressed(Qt::Key_P)) {
        if (playerVisible)
            RemovePlayers();
        else
            AddPlayer();
    } else if (KeyPressed(Qt::Key_G)) {
        ToggleGuests();
    } else if (KeyPressed(Qt::Key_D)) {
        // SeatsAfterDealer, the bets and Settle all read this, so a change in mid-round also
        // changes who pays.
        dealerSit = RandomInt(House, LastSeat());
        Game().money->SetDealer(dealerSit, true, true);
    } else if (KeyPressed(Qt::Key_E)) {
        ShowRandomPlaceEmoji(seats);
    } else if (KeyPressed(Qt::Key_W)) {
        Game().layout->ShowSign(RandomInt(1, 7), "WIN\n2X", false, app::EnumSound::success, 2);
    } else if (KeyPressed(Qt::Key_S)) {
        for (const int sit : seats.Numbers())
            seats.Seat(sit).SetStat(games::EnumStat::ALLIN, {}, {}, 3);
    } else if (KeyPressed(Qt::Key_Q)) {
        Game().money->ShowCleanSweep(House);
    }
}

void TestBanker::NextPanelStep(bool mixAndSwitch) {
    games::BetControllerBanker& panel = *Game().betController;
    // Step 4 is passed over without the mix and switch buttons: betState 4 shows step 5, and
    // betState 7 shows step 8, the last, so eight states make the cycle.
    const int steps = mixAndSwitch ? 9 : 8;
    // Without the mix and switch buttons, the later states come one step sooner.
    const int step = !mixAndSwitch && betState >= 4 ? betState + 1 : betState;
    switch (step) {
    case 0: panel.AddPlayer(); break;
    case 1: panel.AddSit(100'000, 10'000, {}); break;
    // The bet and ready buttons come with no countdown of their own: no turn is running.
    case 2:
        panel.ShowBet({10'000, 20'000, 30'000, 40'000}, true, 0);
        panel.StopTimer();
        break;
    case 3: panel.HideBet(); break;
    case 4: panel.ShowMixSwitch([] { Announce("Mix"); }, [] { Announce("Switch"); }); break;
    case 5:
        panel.ShowReady([] { Announce("Ready"); }, 0);
        panel.StopTimer();
        break;
    case 6: panel.HideReady(); break;
    case 7: panel.RemoveSit(); break;
    default: panel.RemovePlayer(); break;
    }
    betState = (betState + 1) % steps;
}

// Players who come in start afresh with buyMin and no stake. While they stay this does nothing, so
// their chips carry over between rounds.
void TestBanker::AddPlayer() {
    if (std::exchange(playerVisible, true))
        return;
    for (const int sit : Game().seats->Numbers()) {
        Game().layout->AddPlayer(sit, MadeUpPlayer(sit, LastSeat(), buyMin));
        InHand[sit] = buyMin;
        InGame[sit] = 0;
    }
}

void TestBanker::RemovePlayers() {
    for (const int sit : Game().seats->Numbers())
        Game().layout->RemovePlayer(sit);
    playerVisible = false;
}

void TestBanker::ToggleGuests() {
    guestVisible = !guestVisible;
    for (int place = FirstGuest; place <= HighestGuestPlace && Game().seats->IsPlace(place); ++place) {
        if (guestVisible)
            Game().seats->Place(place).guest->SetPlayer(place, RandomInt(1, 78), {});
        else
            Game().layout->RemovePlayer(place);
    }
}

// The table's chips are cleared either way. With clearStakes off, InGame keeps its stakes for a
// later step. A number in `sits` that the table has no seat for gets its chips in the books only.
void TestBanker::RefillChips(bool clearStakes) {
    Game().money->ChipReset();
    for (const int sit : sits) {
        InHand[sit] = buyMin;
        if (clearStakes)
            InGame[sit] = 0;
        if (Game().seats->IsSeat(sit))
            Game().seats->Seat(sit).SetInHand(buyMin);
    }
}

// With seven seats and the dealer on 5, the steps give 6, 7, 1, 2, 3, 4 and then 5, which is left
// out. With the house at 0 they give 1 to 7, and none is dropped.
std::vector<int> TestBanker::SeatsAfterDealer() const {
    std::vector<int> after;
    for (int step = 1; step <= LastSeat(); ++step) {
        const int sit = (dealerSit + step - 1) % LastSeat() + 1;
        if (sit != dealerSit)
            after.push_back(sit);
    }
    return after;
}

void TestBanker::NewRound() {
    if (!playerVisible)
        AddPlayer();
    ResetCard();
    Game().money->ChipReset();
}

void TestBanker::ResetCard() {
    cards = rules::TileSet();
    app::Util::Shuffle(cards);
    lastIdx = 0;
    for (std::vector<int>& hand : pCards)
        hand.clear();
    // The tile order is ready at once, but the table's shuffle takes time, and as a step it keeps
    // Busy true until it ends.
    RunStep(Game().tiles->ShuffleCoroutine(true));
}

// A deal that asks for more tiles than the order holds, as the special hands' deal in the middle of a
// round does, gets no more.
std::optional<int> TestBanker::NextTile() {
    // This also covers a draw before the first ResetCard, when the order is still empty.
    if (lastIdx >= cards.size())
        return std::nullopt;
    return cards[lastIdx++];
}

DealtHand TestBanker::Dealt(int place, std::vector<int> faces) const {
    return {.sit = place,
            .id = place,
            .conId = ConIdOf(place),
            .inHand = InHand[place],
            .faces = std::move(faces)};
}

void TestBanker::DrawBlind(const std::vector<int>& turn, app::OnCallback callback) {
    std::vector<DealtHand> payers;
    for (const int sit : turn) {
        if (sit == dealerSit || InHand[sit] < blind)
            continue;
        // Must come before Dealt, which copies the chips in hand. A seat that holds exactly the
        // blind pays it and is left with 0; one that holds less pays nothing.
        InHand[sit] -= blind;
        InGame[sit] += blind;
        DealtHand paid = Dealt(sit, {});
        paid.blind = blind;
        payers.push_back(paid);
    }
    Game().money->DrawBlind(payers, std::move(callback));
}

// With 15,000 in hand, a bet of 20,000 becomes 15,000 and shows as all in. Chips below zero, which
// a dealer can have, make the amount negative and so bet nothing. The stack sent is the whole
// stake: a blind of 10,000 and a bet of 20,000 give 30,000.
void TestBanker::Bet(int sit, double amount, bool showAllIn) {
    amount = std::min(amount, InHand[sit]);
    if (amount <= 0)
        return;
    InHand[sit] -= amount;
    InGame[sit] += amount;
    Game().money->DrawBet({.accepted = true,
                           .sit = sit,
                           .conId = QString::number(sit),
                           .inHand = InHand[sit],
                           .amount = amount,
                           .stack = InGame[sit],
                           .allIn = showAllIn && InHand[sit] <= 0});
}

// Each seat gets a routine of its own, so the bots bet in random order, and Busy holds until the
// last has bet.
void TestBanker::StartBet(const std::vector<int>& turn) {
    for (const int sit : turn) {
        if (sit == dealerSit)
            continue;
        Game().layout->StartSeatTimer(sit, BetMilliseconds, false);
        Keep(bots, Start(AITurn(sit)));
    }
}

// The round's next step waits for its bet, so that no stake comes in after the hands are settled.
Routine TestBanker::AITurn(int sit) {
    co_await Seconds(RandomInt(BotFirstSecond, BotLastSecond));
    Game().layout->StopTimers(sit);
    BeforeBotBet(sit);
    Bet(sit, stake);
}

// `hands` and `results` go together by index, so there must be a result for each hand. A place may
// be listed only once, because all claims are read from InGame before any stake is cleared.
void TestBanker::Settle(std::vector<OpenHand>& hands, const std::vector<rules::BankerResult>& results) {
    listWinners.clear();
    listLosers.clear();
    listReturns.clear();
    std::vector<rules::BankClaim> claims;
    for (std::size_t index = 0; index < hands.size(); ++index)
        claims.push_back({rules::BankChips(InGame[hands[index].sit]), results[index]});
    const rules::BankSettlement settlement = rules::SettleBank(PaysInFull, claims);

    const double before = InHand[dealerSit];
    double won = 0, paid = 0;
    for (std::size_t index = 0; index < hands.size(); ++index) {
        OpenHand& hand = hands[index];
        // Clearing the stake as it is read keeps a later settlement from paying it again.
        const double staked = std::exchange(InGame[hand.sit], 0);
        hand.betValue = staked;
        switch (results[index].outcome) {
        case rules::BankerResult::Win:
            hand.winValue = double(settlement.won[index]);
            hand.endValue = double(settlement.returned[index]);
            hand.winX = results[index].multiple;
            paid += hand.winValue;
            break;
        case rules::BankerResult::Draw:
            hand.endValue = staked;
            hand.draw = true;
            break;
        case rules::BankerResult::Lose: won += staked; break;
        }
        InHand[hand.sit] += double(settlement.returned[index]);
        hand.inHand = InHand[hand.sit];
    }
    InHand[dealerSit] += double(settlement.bankerGain);

    // The dealer's chips as the table moves them: the losers' stakes first, then each win in turn.
    double bank = before + won;
    // This needs a second pass, since the bank starts from all the lost stakes, known only after
    // the first. From 100,000, with 30,000 lost to the dealer and one win of 40,000, it goes to
    // 130,000 and then 90,000. The lists take copies, so each hand must be complete before it is
    // added.
    for (std::size_t index = 0; index < hands.size(); ++index) {
        OpenHand& hand = hands[index];
        bank -= hand.winValue;
        hand.dealerInHand = bank;
        switch (results[index].outcome) {
        case rules::BankerResult::Win: listWinners.push_back(hand); break;
        case rules::BankerResult::Draw: listReturns.push_back(hand); break;
        case rules::BankerResult::Lose: listLosers.push_back(hand); break;
        }
    }
    opening = OpeningOf(won, paid);
}

// Works backwards from the dealer's present chips, so they must be updated first: 90,000 now, with
// 30,000 won and 40,000 paid, gives 100,000 before.
Opening TestBanker::OpeningOf(double won, double paid) const {
    return {.banker = dealerSit,
            .bankerBefore = InHand[dealerSit] - won + paid,
            .bankerAfter = InHand[dealerSit],
            .won = won,
            .paid = paid};
}

// Takes its opening from the last Settle, as PlayerWin does. An empty list starts no step, so the
// next key press needn't wait.
void TestBanker::PlayerLose(const std::vector<OpenHand>& list) {
    if (!list.empty())
        RunStep(Game().money->PlayerLose(opening, list, {}));
}

void TestBanker::PlayerReturn(const std::vector<OpenHand>& list) {
    if (!list.empty())
        RunStep(Game().money->PlayerReturn(list, {}));
}

void TestBanker::PlayerWin(const std::vector<OpenHand>& list) {
    if (!list.empty())
        RunStep(Game().money->PlayerWin(opening, list));
}

void TestBanker::FakeLose(const std::vector<int>& places) {
    // endValue carries the lost stake here. The dealer's chips don't change, so with 60,000 lost
    // and 100,000 in hand the opening reads from 40,000 to 100,000.
    std::vector<OpenHand> losers;
    for (const int sit : places)
        losers.push_back({.sit = sit, .endValue = std::exchange(InGame[sit], 0)});
    RunStep(Game().money->PlayerLose(OpeningOf(Sum(losers, &OpenHand::endValue), 0), losers, {}));
}

// A stake of 20,000 at a multiple of 2 wins 40,000: the seat gets 60,000 with its stake back, and
// the dealer loses 40,000. Each entry records the dealer's chips after that win. The stakes are
// cleared, so calling again without new bets wins 0.
void TestBanker::FakeWin(const std::vector<int>& places, int multiple) {
    std::vector<OpenHand> winners;
    for (const int sit : places) {
        const double staked = std::exchange(InGame[sit], 0);
        const double win = staked * multiple;
        InHand[sit] += staked + win;
        InHand[dealerSit] -= win;
        winners.push_back({.sit = sit,
                           .winValue = win,
                           .endValue = staked + win,
                           .inHand = InHand[sit],
                           .dealerInHand = InHand[dealerSit]});
    }
    RunStep(Game().money->PlayerWin(OpeningOf(0, Sum(winners, &OpenHand::winValue)), winners));
}

} // namespace devtools
