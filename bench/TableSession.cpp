#include "TableSession.h"

#include "Figures.h"
#include "app/ui/loading/SingletonLoading.h"
#include "backend/StaticObject.h"
#include "games/table/SitGate.h"
#include "table/popups/PopupRebuy.h"

#include <QQuickWindow>
#include <QtTest/qtestmouse.h>

namespace bench {

using namespace games;

namespace {

constexpr double FoldChance = 0.1;
constexpr double LongestWaitSeconds = 300;
// About as often as a player looks at the buttons.
constexpr int FramesPerGlance = 45;

bool Shows(EnumScene scene) {
    return SceneManager().ActiveName() == EnumName(scene);
}

bool IsLoading() {
    return SingletonLoading::Get().IsActive();
}

} // namespace

TableSession::TableSession() {
    // A machine with no sound server warns, which is no failure here.
    qInstallMessageHandler(nullptr);
    service.Stop();
    Restart(onDisk.Transport());
    me = SignIn();
    onDisk.SetChips(me, Funds);
    RefreshUser();
    for (const char* name : {"Budi", "Citra", "Dewi", "Eko", "Fitri", "Gilang"})
        others.push_back(&onDisk.SignIn(name));
    LoadScene(EnumScene::SceneMenu);
    const double end = clock.Now() + 2;
    RunUntil("the menu", [&] { return clock.Now() > end; });
}

TableSession::~TableSession() {
    Restart();
}

void TableSession::OpenTable() {
    const backend::RoomList& rooms = backend::StaticObject::GetBaseRoom(EnumGameType::QiuQiu);
    backend::StaticObject::JoinRoom(*std::ranges::find_if(
        rooms, [](const RoomPtr& room) { return room->status == EnumName(EnumRoomStatus::Free); }));
    RunUntil("the table's scene", [] { return Shows(EnumScene::SceneQiuQiu); });
}

void TableSession::FillSeats() {
    RunUntil("the room", [] { return !IsLoading() && TableConnected(); });
    PIO::gameConnection->messageReceived.Add(this, [this](const Message& message) {
        roundsBegun += message.Type() == "bli";
        roundsEnded += message.Type() == "res";
    });
    onDisk.SetChips(me, Funds);
    // The player soon outgrows the table, and would be asked about it.
    platform::Settings::SetInt(IgnoreLevelSetting, 1);
    SitDown();
    for (support::TestPlayer* other : others) {
        onDisk.SetChips(other->id, Funds);
        bots.emplace_back(*other, PIO::currentRoom->roomid, whims, FoldChance);
    }
    RunUntil("seven players", [] { return Game().GetPlayerIds().size() == qiuqiu::SeatCount; });
    PlayUntilNext(roundsBegun);
}

void TableSession::PlayUntilNext(const int& counter) {
    RunUntil("the round", [&, before = counter] {
        if (Time::Frame() % FramesPerGlance == 0) {
            if (PopupManager::IsShowing<PopupRebuy>())
                AimAt({"btnBuyMin"});
            else if (PIO::userHasTurn)
                AimAt({"buttonReady", "buttonCheck", "buttonCall", "buttonAllIn"});
        }
        return counter > before;
    });
}

void TableSession::PlayRounds(int count) {
    for (int round = 0; round < count; ++round)
        PlayUntilNext(roundsEnded);
    if (PIO::userSitNo <= 0 || HasFailure())
        throw std::runtime_error("the rounds were not played to the end");
}

void TableSession::ReturnToMenu() {
    bots.clear();
    Game().PlayerLeft();
    RunUntil("the menu", [] { return Shows(EnumScene::SceneMenu) && !IsLoading(); });
}

void TableSession::AimAt(const std::vector<const char*>& ids) {
    for (const char* id : ids)
        if (const QQuickItem* button = FindId(id); button && button->isEnabled()) {
            click = button->mapToScene(button->boundingRect().center()).toPoint();
            return;
        }
}

void TableSession::RunUntil(const char* what, const std::function<bool()>& condition) {
    for (const double end = clock.Now() + LongestWaitSeconds; !condition(); RunFrame())
        if (clock.Now() > end)
            throw std::runtime_error(std::string("waited in vain for ") + what);
}

void TableSession::RunFrame() {
    const Stopwatch whole;
    if (const auto spot = std::exchange(click, {}))
        QTest::mouseClick(&Window(), Qt::LeftButton, {}, *spot);

    // The clock asks between any two of its actions, and the engine's frame is one action.
    Stopwatch action;
    double update = 0;
    clock.AdvanceUntil([&, frame = Time::Frame()] {
        update = std::exchange(action, {}).Milliseconds();
        return Time::Frame() > frame;
    });

    if (Time::Frame() % drawEvery == 0) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&Window(), &request);
    }
    if (times) {
        times->update.push_back(update);
        times->frame.push_back(whole.Milliseconds());
    }
}

} // namespace bench
