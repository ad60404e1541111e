/*
 * Turns key presses into calls on the seven-seat table view, for seats, tiles, chips and panels,
 * and keeps a small made-up game behind them. Tiles move through a four-step cycle in state, where
 * a step that closes the own hand keeps its routine in closing so that Space can wait for it.
 * Chips are booked in inHand and inGame at once, while a bet's flying chips update the seat only
 * when they land. Side pots must be laid out with Control+5 before Control+6 or Control+7 can pay
 * them one after another.
 */
#include "devtools/harnesses/TestHoldem.h"

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "devtools/harnesses/SharedKeys.h"
#include "table/objects/scenery/Connection.h"

#include <numeric>

namespace devtools {

using namespace engine;
using app::Util::RandomInt;
using games::EnumStat;
using games::SeatRing;

namespace {

constexpr double Blind = 50;
constexpr double Stake = 100;
constexpr int BlindChips = 2;
constexpr int StakeChips = 3;
constexpr int WinChips = 10;
constexpr int ShareChips = 5;
// Counts in milliseconds, unlike the fades and the loading bar, which count in seconds.
constexpr double TimerMilliseconds = 10'000;
constexpr int TurnSteps = 3;
constexpr double HandFadeSeconds = 0.2;
constexpr double WinnerFadeSeconds = 0.5;
constexpr double LoadingBarSeconds = 2;

} // namespace

void TestHoldem::PlayerKeys() {
    if (Input::KeyPressed(Qt::Key_P)) {
        SeatPlayers(!playerVisible);
    } else if (Input::KeyPressed(Qt::Key_S)) {
        ToggleSeat();
    } else if (Input::KeyPressed(Qt::Key_T)) {
        timerVisible = !timerVisible;
        // The callback clears the flag when the time runs out, so the next T starts a new timer
        // instead of stopping one that has ended.
        if (timerVisible)
            Game().StartTimer(SeatRing::All, TimerMilliseconds, [this] { timerVisible = false; });
        else
            Game().StopTimer(SeatRing::All);
    } else if (Input::KeyPressed(Qt::Key_Left) || Input::KeyPressed(Qt::Key_Right)) {
        // Another arrow is ignored until the turn ends, since only the callback clears the flag.
        if (!isRotating) {
            isRotating = true;
            Game().ring->Turn(Input::KeyPressed(Qt::Key_Left) ? -TurnSteps : TurnSteps,
                              [this] { isRotating = false; });
        }
    } else if (Input::KeyPressed(Qt::Key_L)) {
        for (const int angle : backend::PIO::sitAngles)
            Game().SetSpotLight(angle, false);
        Game().SetSpotLight(backend::PIO::sitAngles.at(std::size_t(RandomInt(0, 7))), true);
    } else if (Input::KeyPressed(Qt::Key_E)) {
        for (int sit = 1; sit <= HoldemViewDeal::SeatCount; ++sit)
            Game().seats->Seat(sit).AddValue(RandomInt(1, 5), "XP");
    } else if (Input::KeyPressed(Qt::Key_Q)) {
        for (int sit = 1; sit <= HoldemViewDeal::SeatCount; ++sit)
            Game().seats->Seat(sit).AddValue(RandomInt(1, 9999), "PTS");
    }
}

void TestHoldem::SeatPlayers(bool seated) {
    playerVisible = seated;
    for (int sit = 1; sit <= HoldemViewDeal::SeatCount; ++sit) {
        if (seated)
            Game().seats->Seat(sit).AddPlayer(HoldemViewDeal::PlainPlayer());
        else
            Game().seats->RemovePlayer(sit);
    }
}

// Goes by what the drawn seat holds, not by playerVisible, so P still flips its own last choice
// after S has changed single seats.
void TestHoldem::ToggleSeat() {
    const int sit = RandomInt(1, HoldemViewDeal::SeatCount);
    core::Log() << sit;
    table::Player& seat = Game().seats->Seat(sit);
    if (seat.HasPlayer())
        seat.OutPlayer();
    else
        seat.AddPlayer(HoldemViewDeal::VipPlayer(sit));
}

void TestHoldem::CardKeys() {
    if (Input::KeyPressed(Qt::Key_Space)) {
        // Nor while the own hand closes: the next step would start before the second deal has laid its tiles,
        // and the opening would read hands that hold fewer than four.
        if (Game().DealInProgress() == 0 && !closing.IsRunning())
            NextRoundStep();
    } else if (Input::KeyPressed(Qt::Key_X)) {
        // The fold starts in the callback, once the own hand has closed, and the handle goes into
        // closing so that Space waits for it.
        closing = Start(Game().holdem->RestorePlayerTurnHoldem(
            TurnSeat, [this] { Start(Game().holdem->FoldCoroutineHoldem(TurnSeat)); }));
    }
}

void TestHoldem::NextRoundStep() {
    tableview::HoldemTiles& tiles = *Game().holdem;
    switch (state) {
    case 0:
        deal.Reset();
        Game().CardReset(true);
        break;
    case 1: Start(tiles.DrawCard0(deal.DealRound(0), true)); break;
    case 2:
        // The init capture takes the second round from deal right now, while its tiles are drawn
        // only once the hand has closed.
        closing = Start(tiles.RestorePlayerTurnHoldem(
            TurnSeat, [this, dealt = deal.DealRound(1)] { Start(Game().holdem->DrawCard1(dealt, true)); }));
        break;
    default:
        // Here deal is read when the callback runs. Space is refused while closing runs, so step 0
        // cannot reset deal in between.
        closing = Start(tiles.RestorePlayerTurnHoldem(
            TurnSeat, [this] { Start(Game().holdem->OpenCoroutineHoldem(deal.OpenedHands(), {})); }));
        break;
    }
    // The step advances at once, not when the animation ends: 0, 1, 2, 3 and back to 0.
    state = (state + 1) % 4;
}

void TestHoldem::ChipKeys() {
    if (!Input::KeyHeld(Qt::Key_Control))
        return;
    if (Input::KeyPressed(Qt::Key_0)) {
        Game().chips->ChipReset();
    } else if (Input::KeyPressed(Qt::Key_1)) {
        Blinds();
    } else if (Input::KeyPressed(Qt::Key_2)) {
        Bet(Stake);
    } else if (Input::KeyPressed(Qt::Key_3)) {
        Bet(0);
    } else if (Input::KeyPressed(Qt::Key_4)) {
        // The sum is taken before the stakes are cleared. After one blind of 50 and one raise of
        // 100 from seven seats it is 7 * 150 = 1050.
        const double total = std::accumulate(inGame.begin(), inGame.end(), 0.0);
        inGame.fill(0);
        Game().RoundChip(0, total);
    } else if (Input::KeyPressed(Qt::Key_5)) {
        splitValues = {1000, 2000, 3000};
        // One before the first pot, because PaySplit steps forward before it reads. The three
        // values are fixed and do not come from inGame.
        roundIdx = -1;
        Game().RoundSplit(0, splitValues, ShareChips);
        app::Audio::PlayOneShot(app::EnumSound::split);
    } else if (Input::KeyPressed(Qt::Key_6)) {
        PaySplit(1);
    } else if (Input::KeyPressed(Qt::Key_7)) {
        PaySplit(2);
    }
}

void TestHoldem::Blinds() {
    std::vector<games::ChipData> blinds;
    for (int sit = 1; sit <= HoldemViewDeal::SeatCount; ++sit) {
        double& chips = inHand.at(std::size_t(sit));
        if (chips < Blind)
            continue;
        chips -= Blind;
        inGame.at(std::size_t(sit)) += Blind;
        // The amount in hand is the rest after the blind, so a seat with 5000 is sent as 4950.
        blinds.push_back({.sitNo = sit, .inHand = chips, .endValue = Blind});
    }
    Game().DrawBlind(blinds, BlindChips);
}

void TestHoldem::Bet(double value) {
    const app::EnumSound sound = value > 0 ? app::EnumSound::raise : app::EnumSound::allin;
    for (int sit = 1; sit <= HoldemViewDeal::SeatCount; ++sit) {
        double& chips = inHand.at(std::size_t(sit));
        const double amount = value > 0 ? value : chips;
        // A raise of 100 skips a seat that holds 50 instead of taking what it has. For an all-in
        // only the first test matters, and it drops a seat with nothing left.
        if (amount <= 0 || chips < amount)
            continue;
        chips -= amount;
        inGame.at(std::size_t(sit)) += amount;
        const auto onStart = [sound] {
            app::Audio::PlayOneShot(sound);
            FadeRow(*Game().tiles->posTurn, false, HandFadeSeconds);
        };
        const auto onComplete = [this, sit] {
            // Read at landing rather than captured at the bet, so the seat shows the current
            // booking even if another bet was made while these chips flew.
            Game().seats->Seat(sit).SetInHand(InHand(sit));
            FadeRow(*Game().tiles->posTurn, true, HandFadeSeconds);
        };
        Game().DrawChip(sit, amount, chips, StakeChips, onStart, Guard(onComplete));
    }
}

// The next side pot goes to one seat of the seven, or in halves to two of the first six.
void TestHoldem::PaySplit(int winnerCount) {
    // Both sides are signed: with no pots laid out the limit is -1 and nothing is paid. With
    // three, the indexes 0 to 2 are paid and a further press does nothing.
    if (roundIdx >= std::ssize(splitValues) - 1)
        return;
    ++roundIdx;
    std::vector<int> winners{RandomInt(1, HoldemViewDeal::SeatCount)};
    if (winnerCount == 2) {
        winners = {1, 2, 3, 4, 5, 6};
        app::Util::Shuffle(winners);
        winners.resize(2);
    }
    Game().tiles->SetWinnerCardAlpha(winners, WinnerFadeSeconds);
    const double share = splitValues.at(std::size_t(roundIdx)) / winnerCount;
    for (const int sit : winners) {
        inHand.at(std::size_t(sit)) += share;
        Game().SetStat(sit, EnumStat::NONE);
        Game().Win(0, roundIdx, sit, share, InHand(sit), winnerCount == 1 ? EnumStat::WIN : EnumStat::SPLIT,
                   WinChips);
    }
}

void TestHoldem::UiKeys() {
    if (Input::KeyPressed(Qt::Key_Q)) {
        lowEnable = !lowEnable;
        table::LowConnection::Get().SetEnabled(lowEnable);
    } else if (Input::KeyPressed(Qt::Key_U)) {
        uiState = NextPanelStep(*Game().betController, uiState);
    } else if (Input::KeyPressed(Qt::Key_B)) {
        app::LoadingBar::Get().Show("Test loading bar", {}, {}, LoadingBarSeconds);
    }
}

} // namespace devtools
