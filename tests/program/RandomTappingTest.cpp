// An hour of random play in all, over a slow and failing network. ZORVELLA_SEED is added to each seed.

#include "app/model/GameFacts.h"
#include "app/ui/loading/SingletonLoading.h"
#include "backend/StaticObject.h"
#include "core/Log.h"
#include "program/Monkey.h"
#include "program/Sandbox.h"
#include "program/ShakyTransport.h"
#include "shop/store/PopupShop.h"
#include "support/AppTest.h"
#include "support/GameTapping.h"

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
    const support::GameTapping* table = nullptr;
};

const QStringList TableLures{"buttonSit", "buttonBuy"};
// Seated, the player mostly attends to the round, or a turn would seldom be played: the game's own buttons,
// and those of the popups that a table opens. At the tables played apart, the chat is left alone.
const QStringList PopupLures{"buttonClose", "PopupStand"};
const QStringList ChatLures{"buttonModal"};

// The games played together, or those played apart, in the order of their outings.
std::vector<const support::GameTapping*> GamesInTurn(bool apart) {
    std::vector<const support::GameTapping*> games;
    for (const support::GameTapping& game : support::AllGameTapping())
        if (game.apart == apart)
            games.push_back(&game);
    std::ranges::stable_sort(games, {}, &support::GameTapping::turn);
    return games;
}

// Every game's outing comes between those to the menu, the shop and the chat and that to the settings.
std::vector<Outing> Outings(bool apart) {
    std::vector<Outing> outings;
    if (!apart)
        outings = {{40, {}},
                   {35, {"btnShop", "buttonBuy", "btnBuy", "buttonAccept"}},
                   {25,
                    {"GameItem", "btnChat", "btnMenu", "buttonAgree", "btnNext", "btnPaste", "btnCheck",
                     "btnSend"}}};
    for (const support::GameTapping* game : GamesInTurn(apart))
        outings.push_back({game->seconds, TableLures, game});
    if (!apart)
        outings.push_back(
            {20, {"btnSetting", "btnLogout", "buttonRight", "btnFacebook", "btnGoogle", "ProfileRow"}});
    return outings;
}

QStringList SeatLures(bool apart) {
    QStringList lures = PopupLures + (apart ? QStringList() : ChatLures);
    for (const support::GameTapping* game : GamesInTurn(apart))
        lures += game->seatLures;
    return lures;
}

// Whether a place is one that an outing leads to: its table's, or for an outing to no table, any place away
// from the tables.
bool LeadsTo(const Outing& outing, const QString& place) {
    return outing.table ? place.startsWith(outing.table->place + ' ')
                        : !place.endsWith(" seat") && !place.endsWith(" move");
}

// The places away from the tables, and each table's seat and, where it counts them, its move.
std::set<QString> Everywhere(bool apart) {
    std::set<QString> places;
    if (!apart)
        places = {"sign-in", "menu", "shop", "room list", "lobby chat", "lost connection"};
    for (const support::GameTapping* game : GamesInTurn(apart)) {
        places.insert(game->place + " seat");
        if (!game->moves.isEmpty())
            places.insert(game->place + " move");
    }
    return places;
}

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
            if (const support::GameTapping* game = Here(); game && game->moves.contains(message.Type()))
                reached.insert(game->place + " move");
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
                QuickSeat(outing.table->game);
            monkey.Play((apart ? AtASeat() : Seated()) ? seatLures : outing.lures);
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
    // Whether this test plays the games that are played apart.
    bool apart = false;
    QStringList seatLures = SeatLures(false);

    void PlayApart() {
        apart = true;
        seatLures = SeatLures(true);
    }

private:
    static bool Seated() { return PIO::IsGameScene() && PIO::userSitNo > 0; }

    // The game of this test whose table is on screen, if any.
    const support::GameTapping* Here() const {
        for (const support::GameTapping* game : GamesInTurn(apart))
            if (const app::GameFacts* facts = app::Games::Of(game->game);
                facts && (PIO::CurrentScene() == facts->scene || PIO::CurrentScene() == facts->premiumScene))
                return game;
        return nullptr;
    }

    // At one of this test's tables, in a seat rather than a watcher's place.
    bool AtASeat() const {
        const support::GameTapping* game = Here();
        return game && Seated() && (game->highestSeat == 0 || PIO::userSitNo <= game->highestSeat);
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
            {Here() ? Here()->place + " seat" : QString(), AtASeat()},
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
    const std::vector<Outing> outings = Outings(false);
    const std::set<QString> everywhere = Everywhere(false);
    const auto goesOn = [&] {
        return clock.Now() < (reached == everywhere ? SecondsEach : LongestSeconds) && !HasFailure();
    };
    // Past its share of the hour, a seed that has not been everywhere goes only on the outings that lead to
    // where it has not been, so that a long way round to one table is not left to chance among all the
    // others.
    const auto worthGoing = [&](const Outing& outing) {
        return clock.Now() < SecondsEach || std::ranges::any_of(everywhere, [&](const QString& place) {
                   return !reached.contains(place) && LeadsTo(outing, place);
               });
    };
    for (std::size_t next = 0; goesOn(); ++next) {
        const Outing& outing = outings[next % outings.size()];
        if (!worthGoing(outing))
            continue;
        Go(outing);
        ExpectWayHome();
    }
    if (!HasFailure()) {
        EXPECT_THAT(reached, testing::ContainerEq(everywhere));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapping, testing::Range(0, Seeds));

TEST_P(RandomTapping, PlaysAtTheTablesPlayedApartAndFindsTheWayHome) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PlayApart();
    const std::vector<Outing> outings = Outings(true);
    const std::set<QString> there = Everywhere(true);
    ExpectWayHome();
    const auto missing = [&] { return !std::ranges::includes(reached, there); };
    for (std::size_t next = 0; missing() && clock.Now() < LongestSeconds && !HasFailure(); ++next) {
        Go(outings[next % outings.size()]);
        ExpectWayHome();
    }
    EXPECT_FALSE(missing()) << "reached only " << testing::PrintToString(reached);
}
