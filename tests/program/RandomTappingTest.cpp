// An hour of random play in all, over a slow and failing network. ZORVELLA_SEED is added to each seed.

#include "app/ui/loading/SingletonLoading.h"
#include "backend/StaticObject.h"
#include "core/Log.h"
#include "program/Monkey.h"
#include "program/Sandbox.h"
#include "program/ShakyTransport.h"
#include "shop/store/PopupShop.h"
#include "support/AppTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>

#include "protocol/tables/Common.h"
#include <set>

using namespace protocol::literals;

using namespace app;
using backend::PIO;
namespace common = protocol::common;

namespace {

constexpr int Seeds = 6;
constexpr double SecondsEach = 3600.0 / Seeds;
// A seed that has not been everywhere by then gets more time.
constexpr double LongestSeconds = 6 * SecondsEach;
constexpr int MostTapsHome = 300;

// A stretch of play that is drawn towards one part of the app.
struct Outing {
    double seconds;
    QStringList lures;
    std::optional<EnumGameType> table;
};

const QStringList TableLures{"buttonSit", "buttonBuy"};
// Seated, the player mostly attends to the round, or a turn would seldom be played.
const QStringList SeatLures{"buttonCheck", "buttonCall",  "buttonRaise",  "buttonReady",   "tile",
                            "selectTop",   "selectBot",   "buttonClose",  "buttonModal",   "PopupStand",
                            "tap",         "toggleChip2", "area49",       "area50",        "area45",
                            "buttonPlay",  "buttonPass",  "labelButton1", "labelButton10", "rect0",
                            "rect2",       "rect6"};
const Outing Outings[] = {
    {40, {}},
    {35, {"btnShop", "buttonBuy", "btnBuy", "buttonAccept"}},
    {25, {"GameItem", "btnChat", "btnMenu", "buttonAgree", "btnNext", "btnPaste", "btnCheck", "btnSend"}},
    {90, TableLures, EnumGameType::QiuQiu},
    {90, TableLures, EnumGameType::Gaple},
    {90, TableLures, EnumGameType::Texas},
    {90, TableLures, EnumGameType::Baccarat},
    {90, TableLures, EnumGameType::BDadu},
    {90, TableLures, EnumGameType::Cus},
    {45, TableLures, EnumGameType::HighLow},
    {20, {"btnSetting", "btnLogout", "buttonRight", "btnFacebook", "btnGoogle", "ProfileRow"}},
};

// The name that the places at a table go by.
QString PlaceName(EnumGameType table) {
    switch (table) {
    case EnumGameType::Texas: return "Holdem";
    case EnumGameType::BDadu: return "Bandar Dadu";
    case EnumGameType::Gaple: return "Gaple";
    case EnumGameType::Baccarat: return "Baccarat";
    case EnumGameType::Cus: return "Cus";
    case EnumGameType::HighLow: return "HighLow";
    case EnumGameType::BQiu: return "BQiu";
    case EnumGameType::BCeme: return "BCeme";
    default: return "QiuQiu";
    }
}

// Whether a place is one that an outing leads to: its table's, or for an outing to no table, any place away
// from the tables.
bool LeadsTo(const Outing& outing, const QString& place) {
    return outing.table ? place.startsWith(PlaceName(*outing.table) + ' ')
                        : !place.endsWith(" seat") && !place.endsWith(" move");
}

const std::set<QString> Everywhere{
    "sign-in",     "menu",          "shop",          "room list",        "lobby chat",
    "QiuQiu seat", "QiuQiu move",   "Gaple seat",    "Gaple move",       "Holdem seat",
    "Holdem move", "Baccarat seat", "Baccarat move", "Bandar Dadu seat", "Bandar Dadu move",
    "Cus seat",    "Cus move",      "HighLow seat",  "lost connection"};

// The banker tables, played by a test of their own so that the paths of the outings above stay as they were.
const QStringList BankerSeatLures{"btnCheck", "btnBet1", "btnBet2", "btnReady", "buttonClose", "PopupStand"};
const Outing BankerOutings[] = {{90, TableLures, EnumGameType::BQiu}, {90, TableLures, EnumGameType::BCeme}};
const std::set<QString> AtTheBankers{"BQiu seat", "BQiu move", "BCeme seat", "BCeme move"};

class RandomTapping : public AppTest, public testing::WithParamInterface<int> {
protected:
    RandomTapping() {
        using enum platform::EnumPlatform;
        drawsOnlyShots = true;
        platform::Device::Current().kind = std::array{android, android, desktop}[seed % 3];
        platform::Settings::DeleteKey("hasTutorial");
        service.KeepOnDisk();
        service.Context().random.Seed(seed);
        network->onSent = [this](const protocol::Message& message) {
            if (atTheBankers) {
                if (IsBankerScene() && (message.Type() == "bet" || message.Type() == "bopn"))
                    reached.insert(BankerName() + " move");
                return;
            }
            if (IsMove(message.Type()))
                reached.insert(GameName() + " move");
        };
        guest = &service.SignIn("Budi");
        service.SetChips(guest->id, 1e12);
        // For the player to paste as the receiver of chips.
        QGuiApplication::clipboard()->setText(guest->id);
        Launch(network);
    }

    void Go(const Outing& outing) {
        network->latency = std::array{0.0, 0.05, 0.3, 1.0}[random.Int(0, 3)];
        const bool stormy = random.Chance(0.35);
        ChangeFortune();
        for (const double end = clock.Now() + outing.seconds; clock.Now() < end && !HasFailure();) {
            if (outing.table && PIO::IsMenuScene() && random.Chance(0.15))
                QuickSeat(*outing.table);
            if (atTheBankers)
                monkey.Play(InBankerSeat() ? BankerSeatLures : outing.lures);
            else
                monkey.Play(Seated() ? SeatLures : outing.lures);
            if (Seated() && !PopupManager::Frontmost())
                Advance(random.Real(0, 2));
            if (random.Chance(0.1))
                LetTheGuestAct();
            if (stormy)
                Disturb();
            LookAround();
        }
    }

    // From wherever the play has led, taps alone must bring the player back to the choice of games.
    void ExpectWayHome() {
        network->latency = 0;
        monkey.ForgetWaysTried();
        core::Log() << "Going home";
        for (int taps = 0; !User::Instance || !monkey.Choices().contains("GameItem"); ++taps) {
            if (taps == MostTapsHome) {
                Shot(QString("stuck-%1").arg(seed));
                FAIL() << "Stuck in " << SceneManager().ActiveName() << " with "
                       << monkey.Choices().join(' ');
            }
            monkey.SeekWayOut();
            LookAround();
        }
    }

    const int seed = GetParam() + qEnvironmentVariableIntValue("ZORVELLA_SEED");
    core::Random random{std::uint64_t(seed)};
    std::set<QString> reached;
    bool atTheBankers = false;

private:
    static inline const QStringList QiuQiuMoves{"bchk", "bcal", "brai", "ball", "bfol"};

    static bool Seated() { return PIO::IsGameScene() && PIO::userSitNo > 0; }
    static bool IsBankerScene() { return PIO::IsBQiuScene() || PIO::IsBCemeScene(); }
    static QString BankerName() { return PIO::IsBQiuScene() ? "BQiu" : "BCeme"; }
    // A guest's place at the banker tables is numbered after the seats.
    static bool InBankerSeat() { return IsBankerScene() && PIO::userSitNo > 0 && PIO::userSitNo < 8; }
    static bool IsTexasScene() { return PIO::CurrentScene() == EnumScene::SceneTexas; }
    static bool IsCusScene() { return PIO::CurrentScene() == EnumScene::SceneCus; }
    static bool IsHighLowScene() { return PIO::CurrentScene() == EnumScene::SceneHighLow; }
    static QString GameName() {
        return IsHighLowScene()         ? "HighLow"
               : PIO::IsBDaduScene()    ? "Bandar Dadu"
               : PIO::IsGapleScene()    ? "Gaple"
               : IsTexasScene()         ? "Holdem"
               : PIO::IsBaccaratScene() ? "Baccarat"
               : IsCusScene()           ? "Cus"
                                        : "QiuQiu";
    }
    static bool IsMove(const QString& type) {
        if (PIO::IsGapleScene())
            return type == "turn";
        // A High-Low player's turn comes too seldom in a short stretch to be asked for.
        if (IsHighLowScene())
            return false;
        return IsTexasScene() || PIO::IsBaccaratScene() || PIO::IsBDaduScene() || IsCusScene()
                   ? type == "bet"
                   : QiuQiuMoves.contains(type);
    }

    // Changes the scene under whatever is open or moving.
    void QuickSeat(EnumGameType game) {
        if (!User::Instance || SingletonLoading::Get().IsActive())
            return;
        core::Log() << "Quick seat";
        backend::StaticObject::FindMeRoom(game, 0);
    }

    // What the service knows of the player changes behind the app's back, as it does on a second device.
    void ChangeFortune() {
        if (!User::Instance || !service.Context().accounts.Exists(User::Instance->connectId))
            return;
        const QString& me = User::Instance->connectId;
        service.SetChips(me, random.Chance(0.1) ? 0 : random.Chance(0.2) ? 3e12 : 2e7);
        if (random.Chance(0.8))
            User::Instance->chips = service.Chips(me);
        if (random.Chance(0.15)) {
            service.SetVip(me);
            service.SetGolds(me, 1e6);
        }
        // An admin places no bets at some tables, so the right is taken back after a few outings.
        if (random.Chance(0.05)) {
            core::Log() << "Made an admin";
            service.SetAdmin(me);
            adminOutings = 3;
        } else if (adminOutings > 0 && --adminOutings == 0) {
            core::Log() << "No longer an admin";
            service.SetAdmin(me, false);
        }
        if (random.Chance(0.2))
            clock.SkipDate(random.Int(1, 30) * 3600);
    }

    // Another person follows the player from table to table, sits, talks, makes friends and leaves.
    void LetTheGuestAct() {
        const RoomPtr table = PIO::currentRoom;
        const service::Room* room = table ? service.Context().rooms.Find(table->roomid) : nullptr;
        if (!room || random.Chance(0.1))
            return guestSeat.reset();
        const int sit = random.Int(1, table->max);
        if (!guestSeat) {
            guestSeat = guest->Join(table->roomid, room->Type(), {}, {{"fn", "Budi"}});
            return guestSeat->Send<common::Buy>("seat"_f = sit, "amount"_f = table->BuyMin());
        }
        switch (random.Int(0, 3)) {
        case 0: return guestSeat->Send<common::Buy>("seat"_f = sit, "amount"_f = table->BuyMin());
        case 1: return guestSeat->Send<common::Say>("text"_f = "Hello");
        case 2: return guestSeat->Send<common::SendEmoji>("emoji"_f = 1);
        default:
            return guestSeat->Send<common::AskFriend>("status"_f = random.Int(0, 3),
                                                      "seat"_f = PIO::userSitNo,
                                                      "conId"_f = User::Instance->connectId);
        }
    }

    void Disturb() {
        if (random.Chance(0.02)) {
            core::Log() << "Connections cut";
            network->Cut();
        } else if (random.Chance(0.008)) {
            core::Log() << "Service down";
            service.Stop();
            for (int gestures = random.Int(0, 20); gestures > 0; --gestures) {
                monkey.Play({});
                LookAround();
            }
            core::Log() << "Service up";
            service.Start();
            service.Context().random.Seed(random());
        }
    }

    void LookAround() {
        if (Engine::Current().QuitAsked()) {
            core::Log() << "Launched again";
            return Launch(network);
        }
        if (random.Chance(0.01))
            Window().grabWindow();

        const QStringList choices = monkey.Choices();
        // The file chooser would lead out of the sandbox.
        if (choices.contains("fileDialogListView"))
            PressKey(Qt::Key_Escape);
        const std::pair<QString, bool> places[] = {
            {"sign-in", choices.contains("btnFacebook")},
            {"menu", choices.contains("GameItem")},
            {"shop", PopupManager::IsShowing<shop::PopupShop>()},
            {"room list", choices.contains("buttonPlayNow")},
            {"lobby chat", PIO::IsMenuScene() && choices.contains("chatInputEmoji")},
            {GameName() + " seat", Seated()},
            {BankerName() + " seat", atTheBankers && InBankerSeat()},
            {"lost connection", PopupManager::IsShowing<PopupDialog>() && Sees("RECONNECT")}};
        for (const auto& [place, there] : places)
            if (there)
                reached.insert(place);
    }

    Sandbox sandbox;
    std::shared_ptr<ShakyTransport> network = std::make_shared<ShakyTransport>(service.Transport());
    support::TestPlayer* guest;
    std::unique_ptr<support::TestSeat> guestSeat;
    int adminOutings = 0;
    Monkey monkey{*this, random};
};

} // namespace

TEST_P(RandomTapping, GetsEverywhereAndAlwaysFindsTheWayHome) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto goesOn = [this] {
        return clock.Now() < (reached == Everywhere ? SecondsEach : LongestSeconds) && !HasFailure();
    };
    // Past its share of the hour, a seed that has not been everywhere goes only on the outings that lead to
    // where it has not been, so that a long way round to one table is not left to chance among all the
    // others.
    const auto worthGoing = [this](const Outing& outing) {
        return clock.Now() < SecondsEach || std::ranges::any_of(Everywhere, [&](const QString& place) {
                   return !reached.contains(place) && LeadsTo(outing, place);
               });
    };
    for (std::size_t next = 0; goesOn(); ++next) {
        const Outing& outing = Outings[next % std::size(Outings)];
        if (!worthGoing(outing))
            continue;
        Go(outing);
        ExpectWayHome();
    }
    if (!HasFailure()) {
        EXPECT_THAT(reached, testing::ContainerEq(Everywhere));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapping, testing::Range(0, Seeds));

TEST_P(RandomTapping, PlaysAtTheBankerTablesAndFindsTheWayHome) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    atTheBankers = true;
    ExpectWayHome();
    const auto missing = [this] { return !std::ranges::includes(reached, AtTheBankers); };
    for (std::size_t next = 0; missing() && clock.Now() < LongestSeconds && !HasFailure(); ++next) {
        Go(BankerOutings[next % std::size(BankerOutings)]);
        ExpectWayHome();
    }
    EXPECT_FALSE(missing()) << "reached only " << testing::PrintToString(reached);
}
