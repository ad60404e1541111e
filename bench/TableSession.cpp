#include "TableSession.h"

#include "Figures.h"
#include "app/ui/loading/SingletonLoading.h"
#include "backend/StaticObject.h"
#include "backend/TableJoin.h"
#include "engine/Engine.h"
#include "engine/Stage.h"
#include "games/bdadu/BDaduTutorial.h"
#include "games/table/SitGate.h"
#include "protocol/tables/Places.h"
#include "support/Heard.h"
#include "table/popups/PopupRebuy.h"

#include <QQuickWindow>
#include <QtTest/qtestmouse.h>

namespace bench {

using namespace games;

namespace {

constexpr double Funds = 50'000'000;
constexpr double LongestWaitSeconds = 300;
// How long the company takes to sit down, at most.
constexpr double CompanySeconds = 10;
// About as often as a player looks at the table.
constexpr int FramesPerGlance = 45;

bool Shows(EnumScene scene) {
    return SceneManager().ActiveName() == EnumName(scene);
}

bool IsLoading() {
    return SingletonLoading::Get().IsActive();
}

} // namespace

TableSession::TableSession(const TablePlay& play) : play(&play) {
    // A machine with no sound server warns, which is no failure here.
    qInstallMessageHandler(nullptr);
    service.KeepOnDisk();
    SignInWith(Funds, true);
    // The player soon outgrows the lowest tables, and would be asked about it.
    platform::Settings::SetInt(IgnoreLevelSetting, 1);
    // Seen once, on the first visit to the dice table.
    platform::Settings::SetInt(bdadu::BDaduTutorial::Setting, 1);
    LoadScene(EnumScene::SceneMenu);
    const double end = clock.Now() + 2;
    RunUntil("the menu", [&] { return clock.Now() > end; });
}

TableSession::~TableSession() {
    watching.clear();
    Restart();
}

void TableSession::Resize(QSize size) {
    constexpr double LongestWaitMilliseconds = 10'000;
    Window().resize(size);
    // The window system answers in its own time, not in the stepped time of the game.
    for (const Stopwatch waited; Window().size() != size || !Window().isExposed();) {
        if (waited.Milliseconds() > LongestWaitMilliseconds)
            throw std::runtime_error("the window did not take its new size");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Long enough for the stage to take the size in.
    const double end = clock.Now() + 1;
    RunUntil("the stage", [&] { return clock.Now() > end; });
}

void TableSession::OpenTable() {
    const backend::RoomList& rooms = backend::StaticObject::GetBaseRoom(play->game);
    backend::StaticObject::JoinRoom(*std::ranges::find_if(
        rooms, [](const RoomPtr& room) { return room->status == EnumName(EnumRoomStatus::Free); }));
    const auto scene = backend::TableJoin::TargetScene(play->game, EnumRoomStatus::Free);
    RunUntil("the table's scene", [scene] { return scene && Shows(*scene); });
}

void TableSession::FillSeats() {
    if (!play->roundEnd)
        throw std::runtime_error("the play names no end of a round");
    RunUntil("the room", [] { return !IsLoading() && TableConnected(); });
    PIO::gameConnection->messageReceived.Add(
        this, [this](const Message& message) { roundsEnded += support::Is(*play->roundEnd, message); });
    service.SetChips(me, Funds);
    // The company sits down first, so that the seat that the player taps stays free.
    const double end = clock.Now() + CompanySeconds;
    RunUntil("the company", [&] { return clock.Now() > end; });
    SitDown();
    if (HasFailure() || PIO::userSitNo <= 0)
        throw std::runtime_error("the player found no seat");
    for (int watcher = int(watching.size()); watcher < play->watchers; ++watcher) {
        support::TestSeat& seat = *watching.emplace_back(Visit("Watcher" + QString::number(watcher), Funds));
        // Nobody reads what they hear, and an hour of it would be the largest thing in memory.
        seat.connection->messageReceived.Add(&seat, [&seat](const Message&) { seat.messages.clear(); });
        if (play->betAreas > 0)
            FollowBets(seat, watcher);
    }
    PlayUntilNext(roundsEnded);
}

void TableSession::PlayUntilNext(const int& counter, double seconds) {
    const double end = clock.Now() + seconds;
    RunUntil("the round", [&, before = counter] {
        if (Time::Frame() % FramesPerGlance == 0 && !AnswerTheTable())
            play->glance(*this);
        return counter > before || clock.Now() > end;
    });
}

void TableSession::FollowBets(support::TestSeat& watcher, int number) {
    constexpr double LongestThoughtSeconds = 2;
    watcher.connection->messageReceived.Add(
        &watcher, [this, &watcher, number, hasBet = false](const Message& message) mutable {
            // Nobody reads them, and an hour of them would be the largest thing in memory.
            watcher.messages.clear();
            if (support::Is(protocol::places::Betting, message)) {
                hasBet = false;
            } else if (const auto taken = support::As(*play->betTaken, message);
                       taken && support::Agreed(*taken) && !std::exchange(hasBet, true)) {
                const int area = 1 + (taken->Int(play->area) + number) % play->betAreas;
                clock.After(whims.Real(0, LongestThoughtSeconds), &watcher,
                            [&watcher, bet = play->bet(area, taken->Double("stake"))] {
                                watcher.connection->Send(bet);
                            });
            }
        });
}

bool TableSession::AnswerTheTable() {
    if (PopupManager::IsShowing<PopupDialog>()) {
        PopupManager::EPopupDialog().Hide(false);
        return true;
    }
    return AimAt({"btnBuyMin"});
}

int TableSession::PlayRounds(int count, double seconds) {
    const int before = roundsEnded;
    for (const double end = clock.Now() + seconds; roundsEnded - before < count && clock.Now() < end;)
        PlayUntilNext(roundsEnded, end - clock.Now());
    if (PIO::userSitNo <= 0 || HasFailure())
        throw std::runtime_error("the player lost the seat");
    return roundsEnded - before;
}

void TableSession::StayInMenu(double seconds) {
    const double end = clock.Now() + seconds;
    RunUntil("the menu's time", [&] { return clock.Now() > end; });
}

void TableSession::SwitchTo(const TablePlay& next) {
    if (!Shows(EnumScene::SceneMenu))
        throw std::runtime_error("another game is chosen from the menu");
    play = &next;
}

void TableSession::ReturnToMenu() {
    watching.clear();
    Table().PlayerLeft();
    // A table that asks whether to stand up in the middle of a hand is told yes.
    RunUntil("the menu", [this] {
        if (PopupManager::IsShowing<PopupDialog>())
            AimAt({"buttonRight"});
        return Shows(EnumScene::SceneMenu) && !IsLoading();
    });
}

void TableSession::Aim(engine::Vec3 world) {
    engine::Stage& stage = engine::Engine::Current().GetStage();
    stage.Sync();
    click = stage.ToWindow(world).toPoint();
}

bool TableSession::AimAt(std::initializer_list<const char*> ids) {
    for (const char* id : ids)
        if (const QQuickItem* button = FindId(id); button && button->isEnabled()) {
            click = button->mapToScene(button->boundingRect().center()).toPoint();
            return true;
        }
    return false;
}

void TableSession::RunUntil(const char* what, const std::function<bool()>& condition) {
    for (const double end = clock.Now() + LongestWaitSeconds; !condition(); RunFrame())
        if (clock.Now() > end)
            throw std::runtime_error(std::string("waited in vain for ") + what);
}

void TableSession::RunFrame() {
    const Stopwatch whole;
    const double startedAt = clock.Now();
    if (const auto spot = std::exchange(click, {}))
        QTest::mouseClick(&Window(), Qt::LeftButton, {}, *spot);

    // The clock asks between any two of its actions, and the engine's frame is one action.
    Stopwatch action;
    ThreadClock actionCpu;
    double update = 0, updateCpu = 0;
    clock.AdvanceUntil([&, frame = Time::Frame()] {
        update = std::exchange(action, {}).Milliseconds();
        updateCpu = std::exchange(actionCpu, {}).Milliseconds();
        return Time::Frame() > frame;
    });

    // A frame in which nothing has changed draws nothing, and costs next to nothing.
    const ThreadClock drawing;
    if (Time::Frame() % drawEvery == 0) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&Window(), &request);
    }
    if (times) {
        times->update.push_back(update);
        times->frame.push_back(whole.Milliseconds());
        times->appCpu += updateCpu + drawing.Milliseconds();
        times->seconds += clock.Now() - startedAt;
    }
}

} // namespace bench
