/*
 * Plays a made-up game on the QiuQiu table, one key press at a time, with handlers for the game,
 * seats, tiles, chips and panels. Tiles go from the shuffled order in cards to the lists by seat
 * in pCards, which OpenCard later arranges and sends to the table. Space and C step through the
 * same state, so both keys share the reset and the opening. Blinds, bets and payouts are booked in
 * inHand before their chips fly, and a split has to be laid out before PaySplit can pay it.
 */
#include "devtools/harnesses/TestQiuQiu.h"

#include "app/localization/SingletonLanguange.h"
#include "app/util/Util.h"
#include "devtools/harnesses/SharedKeys.h"
#include "devtools/scripts/MadeUpAchievements.h"
#include "games/qiuqiu/AdminSign.h"
#include "rules/QiuHand.h"
#include "shop/notices/PopupInfo.h"
#include "table/objects/chips/ChipVipDrawer.h"
#include "table/objects/scenery/CameraController.h"
#include "table/objects/scenery/Carriers.h"
#include "table/objects/seats/GameProfile.h"
#include "table/popups/PopupBuyIn.h"
#include "table/topbar/UIController.h"

#include <numeric>

namespace devtools {

using namespace engine;
using app::Util::RandomInt;
using games::CardData;
using games::WinData;

namespace {

constexpr double Blind = 50;
constexpr int BlindChips = 2;
constexpr int SplitChips = 5;
// Counts in milliseconds, while the fade below counts in seconds.
constexpr double TimerMilliseconds = 10'000;
constexpr double TurnFadeSeconds = 0.2;

const QString ChatRules =
    "PERHATIAN !!!, Harap menjaga kenyamanan room, tidak berkata kasar dan mengandung SARA "
    "dalam chat, sangsi pengurangan XP akan diberikan bagi yang melanggar\n"
    "Terima kasih, selamat bermain. Salam ZV";

} // namespace

void TestQiuQiu::GameKeys() {
    // Space does nothing while tiles are still being dealt, so the state cannot run ahead of the
    // table.
    if (!Input::KeyPressed(Qt::Key_Space) || Game().tiles->DealInProgress())
        return;
    switch (state) {
    case 0:
        if (!playerVisible)
            SeatPlayers(true);
        ResetCard();
        state = 1;
        break;
    case 1:
        // Back to the top of the existing order: unless C has shuffled in between, the next game
        // deals the same tiles again.
        lastIdx = 0;
        DrawCard(2);
        state = 2;
        break;
    case 2:
        // lastIdx carries on from the first deal, so these are the third and fourth tiles of each
        // seat.
        DrawCard(2);
        state = 3;
        break;
    case 3:
        OpenCard();
        state = 0;
        break;
    default: break;
    }
}

void TestQiuQiu::CardKeys() {
    if (!Input::KeyPressed(Qt::Key_C))
        return;
    switch (state) {
    case 0:
        ResetCard();
        state = 1;
        break;
    case 1:
        ShuffleCard();
        state = 2;
        break;
    case 2:
        lastIdx = 0;
        DrawCard(4);
        // GameKeys has no case for this number, so after four tiles at once only C leads on to the
        // opening.
        state = 11;
        break;
    case 11:
        OpenCard();
        state = 0;
        break;
    default: break;
    }
}

void TestQiuQiu::PlayerKeys() {
    games::SeatRing& seats = *Game().seats;
    if (Input::KeyPressed(Qt::Key_P)) {
        SeatPlayers(!playerVisible);
    } else if (Input::KeyPressed(Qt::Key_A)) {
        ShowAchievements();
    } else if (Input::KeyPressed(Qt::Key_T)) {
        timerVisible = !timerVisible;
        // When the time runs out the callback clears the flag, so the next T starts a new timer.
        if (timerVisible)
            seats.StartTimer(games::SeatRing::All, TimerMilliseconds, [this] { timerVisible = false; });
        else
            seats.StopTimer(games::SeatRing::All);
    } else if (Input::KeyPressed(Qt::Key_Left) || Input::KeyPressed(Qt::Key_Right)) {
        if (!isRotating) {
            isRotating = true;
            const games::SeatCarousel& ring = *Game().ring;
            const games::RingSeat* bottom = &ring.AtBottom();
            int at = 0;
            // Finds the bottom seat's index in the ring's list. The index counts from 0, while the
            // number given to BringToBottom counts from 1.
            while (at < int(ring.All().size()) && ring.All().at(at).Get() != bottom)
                ++at;
            const int step = Input::KeyPressed(Qt::Key_Left) ? -1 : 1;
            // Adding 7 keeps the dividend from going negative, since % in C++ takes the dividend's
            // sign. From index 0, left gives (0 - 1 + 7) % 7 + 1 = 7; from index 6, right gives 14
            // % 7 + 1 = 1.
            const int next = (at + step + 7) % 7 + 1;
            Game().ring->BringToBottom(next, [this] { isRotating = false; });
        }
    } else if (Input::KeyPressed(Qt::Key_L)) {
        // The dealer's place, 0, has a light too.
        if (!seats.IsPlace(games::SeatRing::House))
            seats.AddHouse(*Game().ring->posRest);
        // The eight places are cleared before one is lit, so lights from earlier presses do not
        // pile up.
        for (int place = 0; place <= 7; ++place)
            seats.SetSpotLight(place, false);
        seats.SetSpotLight(RandomInt(0, 7), true);
    } else if (Input::KeyPressed(Qt::Key_E)) {
        ShowRandomXp(seats, sits);
    } else if (Input::KeyPressed(Qt::Key_Q)) {
        ShowRandomPoints(seats, sits);
    } else if (Input::KeyPressed(Qt::Key_O)) {
        const int place = RandomInt(0, 7);
        // Place 0 is the ring's rest position, not a numbered seat. A place without a player
        // object gets no sign.
        const table::PosSit& sit = place == 0 ? *Game().ring->posRest : Game().seats->Place(place);
        if (sit.player)
            games::AdminSign::Get().SetTarget(sit.player->GetPosAdmin(sit.angle), true);
    } else if (Input::KeyPressed(Qt::Key_R)) {
        // The two draws are independent, so the envelope may start and end at the same seat.
        const int from = RandomInt(1, 7);
        const int to = RandomInt(1, 6);
        core::Log() << from << " to " << to;
        table::EnvelopeSign::Get().MoveToTarget(Game().seats->Place(from).Position(),
                                                Game().seats->Place(to).Position());
    } else if (Input::KeyPressed(Qt::Key_D)) {
        Game().notices->HandleDrone(ChatRules);
    } else if (Input::KeyPressed(Qt::Key_S)) {
        // Empty seats are set to NONE rather than passed over, which clears a mark left by a
        // player who has gone.
        for (const int sit : sits)
            seats.SetStat(sit, seats.Seat(sit).HasPlayer() ? games::EnumStat::ALLIN : games::EnumStat::NONE);
    }
}

void TestQiuQiu::ChipKeys() {
    games::PotChips& chips = *Game().chips;
    if (Input::KeyPressed(Qt::Key_0)) {
        chips.ChipReset();
    } else if (Input::KeyPressed(Qt::Key_1)) {
        // Only the chips fly: the dealer says nothing, as no blind message came.
        for (const int sit : sits)
            if (inHand.at(sit) >= Blind) {
                // Booked before the flight, because DrawChip is given the amount left: 5000 - 50 =
                // 4950.
                inHand.at(sit) -= Blind;
                inGame.at(sit) += Blind;
                chips.DrawChip(sit, Blind, inHand.at(sit), BlindChips);
            }
        // One sound for the whole round of blinds, whereas Bet plays its sound at the start of
        // each flight.
        app::Audio::PlayOneShot(app::EnumSound::blind);
    } else if (Input::KeyPressed(Qt::Key_2)) {
        Bet(100, 3, app::EnumSound::raise);
    } else if (Input::KeyPressed(Qt::Key_3)) {
        Bet(0, 5, app::EnumSound::allin);
    } else if (Input::KeyPressed(Qt::Key_4)) {
        const double total = std::accumulate(inGame.begin(), inGame.end(), 0.0);
        // Cleared once the sum is taken, so a second press brings in 0 rather than the same stakes
        // again.
        inGame.fill(0);
        chips.RoundChip(0, {total});
    } else if (Input::KeyPressed(Qt::Key_5)) {
        splitValues = {1000, 2000, 3000};
        // One before the first share, since PaySplit moves on before it reads.
        roundIdx = -1;
        // The shares replace the pot's value rather than join it.
        chips.RoundSplit(0, splitValues, SplitChips);
        app::Audio::PlayOneShot(app::EnumSound::split);
    } else if (Input::KeyPressed(Qt::Key_6)) {
        PaySplit(1);
    } else if (Input::KeyPressed(Qt::Key_7)) {
        PaySplit(2);
    } else if (Input::KeyPressed(Qt::Key_8)) {
        VipFlight(true);
    } else if (Input::KeyPressed(Qt::Key_9)) {
        VipFlight(false);
    }
}

void TestQiuQiu::UiKeys() {
    // Stands apart from the else chain below, so U and one of the other keys can both act in the
    // same call.
    if (Input::KeyPressed(Qt::Key_U))
        uiState = NextPanelStep(*Game().betController, uiState);
    if (Input::KeyPressed(Qt::Key_E)) {
        ShowDoubleExp(Game());
    } else if (Input::KeyPressed(Qt::Key_B)) {
        app::PopupManager::Get<table::PopupBuyIn>().Test(1e10, 4e9, 6e9);
    } else if (Input::KeyPressed(Qt::Key_C)) {
        AddTestChat(++chatCount);
    } else if (Input::KeyPressed(Qt::Key_O)) {
        ToggleOnlineRow();
    } else if (Input::KeyPressed(Qt::Key_S)) {
        table::CameraController::ShakeCamera();
    } else if (Input::KeyPressed(Qt::Key_R)) {
        ruleVisible = !ruleVisible;
        if (table::UIController::Instance)
            table::UIController::Instance->ShowHideButtonAdmin(ruleVisible,
                                                               app::SingletonLanguange::Get("Alert026"));
    } else if (Input::KeyPressed(Qt::Key_I)) {
        app::PopupManager::Get<shop::PopupInfo>().Show(false);
    }
}

// A billion in chips from the own profile to seat 4, or back.
void TestQiuQiu::VipFlight(bool toSeat) {
    using End = table::ChipVipDrawer::End;
    // The two amounts of each end differ by this value: towards the seat, the profile has 1e10 and
    // 9e9, the seat 0 and 1e9. On the way back they are swapped. The amounts are for show, and
    // inHand is not booked.
    constexpr double value = 1e9;
    table::GameProfile& profile = table::GameProfile::Get();
    const table::Player& seat = Game().seats->Seat(TurnSeat);
    const End own(profile.chipImage, profile.chipValue, toSeat ? 1e10 : 9e9, toSeat ? 9e9 : 1e10);
    const End other(seat.playerImage, seat.playerChips, toSeat ? 0 : value, toSeat ? value : 0);
    table::ChipVipDrawer::Get().DrawChipFromToObject(app::EnumRoomStatus::Premium, value, 20,
                                                     toSeat ? own : other, toSeat ? other : own);
}

void TestQiuQiu::SeatPlayers(bool seated) {
    playerVisible = seated;
    // Drawn once for the whole table: this seat gets level 9 and the others 0 to 8, so exactly one
    // seat has level 9.
    const int glowing = RandomInt(1, 7);
    for (const int sit : sits) {
        if (seated)
            Game().seats->Seat(sit).AddPlayer({.connectId = "id" + QString::number(sit),
                                               .firstname = "Player" + QString::number(sit),
                                               .inHand = 1000,
                                               .vip = true,
                                               .level = sit == glowing ? 9 : RandomInt(0, 8),
                                               .avatar = RandomInt(1, 78)});
        else
            Game().seats->RemovePlayer(sit);
    }
}

void TestQiuQiu::ResetCard() {
    // Eight lists let a seat number serve directly as the index; list 0 stays empty.
    pCards.assign(8, {});
    Game().tiles->CardReset(false);
}

void TestQiuQiu::ShuffleCard() {
    cards.resize(rules::tileCount);
    // Filling with 0, 1, 2 and so on makes each tile number occur exactly once, whatever order the
    // shuffle then gives.
    std::iota(cards.begin(), cards.end(), 0);
    app::Util::Shuffle(cards);
    Game().tiles->CardReset(true);
}

// A deal that the tile order cannot serve, before the first shuffle or after a full deal, starts a fresh
// order.
void TestQiuQiu::DrawCard(int count) {
    // Two tiles for seven seats take 14. With no order yet, 0 + 14 > 0 makes one. From 14 in an
    // order of 28 tiles, 14 + 14 is not more than 28, so the second deal of a game goes on in the
    // same order.
    if (lastIdx + count * sits.size() > cards.size()) {
        cards.resize(rules::tileCount);
        std::iota(cards.begin(), cards.end(), 0);
        app::Util::Shuffle(cards);
        lastIdx = 0;
        // The lists are emptied along with the new order, or a seat could still hold a tile that
        // the fresh order deals again.
        pCards.assign(8, {});
        Game().tiles->CardReset(false);
    }
    std::vector<CardData> dealt;
    // Each round gives one tile to every seat, rather than all of a seat's tiles in one go. A deal
    // of two from the top gives seat 4 the entries 3 and 10.
    for (int round = 0; round < count; ++round)
        for (const int sit : sits) {
            const int tile = cards.at(lastIdx++);
            pCards.at(sit).push_back(tile);
            dealt.push_back({.id = sit,
                             .faceIdx = tile,
                             .sit = sit,
                             .connectId = "test" + QString::number(sit),
                             .stat = -1});
        }
    Game().tiles->Deal(dealt, TurnSeat);
}

// Only a seat that holds four tiles has a hand to open.
void TestQiuQiu::OpenCard() {
    std::vector<CardData> hands;
    for (const int sit : sits) {
        if (pCards.at(sit).size() != 4)
            continue;
        // The arrangement that comes back replaces the dealt order in pCards, so the list matches
        // the values sent with it: val1 belongs to the first two tiles and val2 to the last two.
        const rules::QiuHand best = rules::CardUtil::BestPairCombo(rules::ToQiuHand(pCards.at(sit)));
        pCards.at(sit).assign(best.begin(), best.end());
        hands.push_back({.id = sit,
                         .sit = sit,
                         .val1 = rules::CardUtil::GetPairValue(best[0], best[1]),
                         .val2 = rules::CardUtil::GetPairValue(best[2], best[3]),
                         .spcl = rules::CardUtil::GetSpecialState(best),
                         .cards = pCards.at(sit)});
    }
    // With no full hand there is nothing to show, and the own hand is not closed either.
    if (hands.empty())
        return;
    // The list is captured by value because the callback may run after this method has returned
    // and its local list is gone.
    Game().tiles->RestorePlayerTurn(TurnSeat, [hands] { Game().tiles->Open(hands); });
}

void TestQiuQiu::ShowAchievements() {
    Game().achievements->ShowUnlockedAchievements(
        RandomAchievements(7, [](int sit) { return Game().seats->Seat(sit).ConId(); }));
}

// A value of 0 bets everything in hand.
void TestQiuQiu::Bet(double value, int chipCount, app::EnumSound sound) {
    for (const int sit : sits) {
        const double amount = value > 0 ? value : inHand.at(sit);
        // A raise of 100 skips a seat that holds 60 instead of taking what it has. An all-in skips
        // only a seat with nothing left.
        if (amount <= 0 || inHand.at(sit) < amount)
            continue;
        inHand.at(sit) -= amount;
        inGame.at(sit) += amount;
        // Captured as a number, so each flight shows on landing what was left after its own bet,
        // even if another has been booked since.
        const double left = inHand.at(sit);
        // The hand in turn dims while its own chips fly.
        Game()
            .chips->DrawChip(sit, amount, left, chipCount)
            .OnStart([sit, sound] {
                app::Audio::PlayOneShot(sound);
                // The row belongs to the one hand in turn, so the flights of the other six seats
                // leave it alone.
                if (sit == TurnSeat)
                    FadeRow(*Game().tiles->posTurn, false, TurnFadeSeconds);
            })
            .OnComplete([sit, left] {
                Game().seats->Seat(sit).SetInHand(left);
                if (sit == TurnSeat)
                    FadeRow(*Game().tiles->posTurn, true, TurnFadeSeconds);
            });
    }
}

// Pays the next split pot to one seat from 1 to 7, or in halves to two seats from 1 to 6.
void TestQiuQiu::PaySplit(int winnerCount) {
    // The cast keeps the comparison signed. Against an unsigned size, the -1 set by key 5 would
    // become a huge number and no share would ever be paid. With no shares the limit is -1, and
    // the method returns.
    if (roundIdx >= int(splitValues.size()) - 1)
        return;
    ++roundIdx;
    std::vector<int> winners{RandomInt(1, 7)};
    if (winnerCount == 2) {
        winners = {1, 2, 3, 4, 5, 6};
        // Shuffling a list and keeping two entries gives two different seats, which two separate
        // draws would not ensure.
        app::Util::Shuffle(winners);
        winners.resize(2);
    }
    Game().tiles->SetWinnerCardAlpha(winners);
    // The share of 3000 gives two winners 1500 each. It is booked before Win, which is given the
    // new amount in hand.
    const double share = splitValues.at(roundIdx) / winnerCount;
    for (const int sit : winners) {
        inHand.at(sit) += share;
        Game().seats->SetStat(sit, games::EnumStat::NONE);
        Game().chips->Win({.rnd = 0, .idx = roundIdx, .sit = sit, .val = share, .ih = inHand.at(sit)},
                          winnerCount == 1 ? games::EnumStat::WIN : games::EnumStat::SPLIT);
    }
}

} // namespace devtools
