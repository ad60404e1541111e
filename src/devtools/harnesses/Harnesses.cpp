/*
 * Keeps one fixed list of developer tables and serves the names, the help text and the opening
 * from it, so an entry added to the list shows up in all three. Opening looks an entry up by name
 * and runs its function. Except for the Hold'em view, these functions go through OpenTable, which
 * enters a room, loads the scene and then adds the harness component to the controller's node.
 * That order matters, because the component is attached through the controller's Instance, which
 * is read right after the load.
 */
#include "devtools/harnesses/Harnesses.h"

#include "devtools/harnesses/TestBDadu.h"
#include "devtools/harnesses/TestBQiu.h"
#include "devtools/harnesses/TestBaccarat.h"
#include "devtools/harnesses/TestCeme.h"
#include "devtools/harnesses/TestCus.h"
#include "devtools/harnesses/TestGaple.h"
#include "devtools/harnesses/TestHighLow.h"
#include "devtools/harnesses/TestHoldem.h"
#include "devtools/harnesses/TestQiuQiu.h"
#include "devtools/harnesses/TestTexas.h"
#include "devtools/scripts/BDaduRoom.h"
#include "devtools/scripts/BaccaratRoom.h"
#include "devtools/scripts/BankerTables.h"
#include "devtools/scripts/CusScript.h"
#include "devtools/scripts/GapleScript.h"
#include "devtools/scripts/HighLowScript.h"
#include "devtools/scripts/HoldemScript.h"
#include "devtools/scripts/QiuQiuScript.h"

#include <functional>

namespace devtools {

namespace {

// One entry of the list. The function takes no arguments and does its work when called, so
// building the list opens nothing.
struct Harness {
    QString name;
    QString description;
    std::function<void()> open;
};

// Enters the room, opens the game's table, and puts the harness beside its controller.
template <class Controller, class Component, class... Args>
void OpenTable(const QString& scene, const app::Room& room, Args... args) {
    // The room is entered before the load, so code that runs as the scene starts finds the room
    // already in place.
    TableScript<Controller>::EnterRoom(room);
    engine::SceneManager().Load(scene);
    // Instance is dereferenced without a test, so the scene must have created this controller by
    // the time Load comes back.
    Controller::Instance->node.template Add<Component>(args...);
}

const std::vector<Harness>& All() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. OpenHarness takes the first entry whose name matches, so names must be distinct: a
    // duplicate further down could never be opened.
    static const std::vector<Harness> harnesses{
        {"qiuqiu", "QiuQiu: Space deals two and two and opens, C shuffles and deals four",
         [] {
             OpenTable<games::QiuQiuController, TestQiuQiu>("SceneQiuQiu", QiuQiuScript::TableRoom(),
                                                            TestQiuQiu::Flags{});
         }},
        {"holdemview", "Hold'em table view: Space resets, deals twice and opens every hand, P seats players",
         [] {
             // The view lays out the larger deck of the tables that deal faces freely.
             backend::PIO::LastGameType = app::EnumGameType::Texas;
             // This entry does without OpenTable and enters no room. The game type has to be
             // written before the load for the scene's start to see it.
             engine::SceneManager().Load(EnumName(app::EnumScene::SceneHoldem));
             tableview::GameController::Instance->node.Add<TestHoldem>();
         }},
        {"gaple", "Gaple: Space plays a local round, seat 1 by touch",
         [] {
             OpenTable<games::GapleController, TestGaple>("SceneGaple", GapleScript::TableRoom(),
                                                          TestGaple::Flags{});
         }},
        {"texas", "Texas Hold'em: Space plays a hand to a showdown, C deals and opens the cards alone",
         [] {
             OpenTable<games::TexasController, TestTexas>("SceneTexas", HoldemScript::TableRoom(),
                                                          TestTexas::Flags{});
         }},
        {"highlow", "High-Low: Space starts an endless local game, seat 4 by touch",
         [] {
             OpenTable<games::HighLowController, TestHighLow>("SceneHighLow", HighLowScript::TableRoom(),
                                                              TestHighLow::Flags{});
         }},
        {"baccarat", "Baccarat: Space deals, bets from every place, opens and settles a round",
         [] {
             OpenTable<games::BaccaratController, TestBaccarat>("SceneBaccarat", BaccaratRoom(),
                                                                TestBaccarat::Flags{});
         }},
        {"cus", "Cus: Space seats and deals, and the computer players play the whole game on every seat",
         [] {
             // Flags and Setup are both at their defaults here. The two entries below use the same
             // scene and room and change one field each: mySit in the first, the game flag in the
             // second.
             OpenTable<games::cus::CusController, TestCus>("SceneCus", cus::TableRoom(), TestCus::Flags{},
                                                           TestCus::Setup{});
         }},
        {"cus-hand", "Cus: the same, with seat 1 played on the action panel",
         [] {
             OpenTable<games::cus::CusController, TestCus>("SceneCus", cus::TableRoom(), TestCus::Flags{},
                                                           TestCus::Setup{.mySit = 1});
         }},
        {"cus-keys", "Cus: P seats, C deals and opens, 1 to 3 move the chips, and the seats' own keys",
         [] {
             OpenTable<games::cus::CusController, TestCus>("SceneCus", cus::TableRoom(),
                                                           TestCus::Flags{.game = false}, TestCus::Setup{});
         }},
        {"bqiuqiu",
         "Bandar QiuQiu: each Space plays the next of a banker round's eight steps with bots; C in three "
         "presses clears, deals the dealer four doubles and opens",
         [] {
             // Both banker tables get their room from the same function, told apart by the game
             // passed in.
             OpenTable<games::BQiuController, TestBQiu>("SceneBQiu", BankerRoom(games::banker::Game::BQiu),
                                                        TestBQiu::Flags{});
         }},
        {"bceme",
         "Bandar Ceme: each Space plays the next of a banker round's five steps with bots; C dims or "
         "restores the opened hands",
         [] {
             OpenTable<games::BCemeController, TestCeme>("SceneBCeme", BankerRoom(games::banker::Game::BCeme),
                                                         TestCeme::Flags{});
         }},
        {"bdadu", "Bandar Dadu: Space seats, bets, rolls a triple, collects and pays a round",
         [] {
             OpenTable<games::bdadu::BDaduController, TestBDadu>("SceneBDadu", BDaduRoom(),
                                                                 TestBDadu::Flags{});
         }},
    };
    return harnesses;
}

} // namespace

QStringList HarnessNames() {
    QStringList names;
    for (const Harness& harness : All())
        names << harness.name;
    return names;
}

QString HarnessHelp() {
    QString help;
    // The negative width pads the name on the right to ten characters: "gaple" gets five spaces,
    // while "holdemview" fills the column exactly. A longer name would not be cut, but would push
    // its description out of line.
    for (const Harness& harness : All())
        help += QString("    %1  %2\n").arg(harness.name, -10).arg(harness.description);
    return help;
}

void OpenHarness(const QString& name) {
    // The match is exact and case matters, so "Gaple" finds nothing and ends in the exception,
    // whose text lists the valid names.
    for (const Harness& harness : All())
        if (harness.name == name)
            return harness.open();
    throw std::runtime_error(
        ("no harness '" + name + "': choose " + HarnessNames().join(", ")).toStdString());
}

} // namespace devtools
