/*
 * Checks component hooks, routines, scene changes, id binding, pooling, the resting frame loop and
 * particle effects against the fixture's clock. A Probe appends a string to a shared list at each
 * hook or routine step, and tests compare the whole list, so order and missing entries both count.
 * Frames asks for whole frames, while Advance lets seconds pass, during which the loop may run far
 * fewer frames than sixty a second. Tests that care only about later events begin with Started,
 * which gets the first hooks over and empties the list.
 */
#include "engine/Particles.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Events = std::vector<std::string>;

namespace {

class Probe : public Component {
public:
    Probe(Node& node, Events& events) : Component(node), events(events) {}

    // The name is taken by value because it must live in the coroutine's own frame across the
    // waits. Each entry is written before its wait, so Count(name, 2) writes at 0 and 1 seconds
    // and returns only at 2.
    Routine Count(std::string name, int steps) {
        for (int step = 0; step < steps; ++step) {
            events.push_back(name + std::to_string(step));
            co_await Seconds(1);
        }
    }

    Routine Nest() {
        const std::string name = "inner";
        co_await Count(name, 2);
        events.push_back("outer");
    }

    // The first wait makes the action run from the loop and not from inside Start. Nothing
    // suspends between the action and "same step", so that entry appears even if the action ends
    // the routine, while "next step" needs one more resumption.
    Routine RunThenWait(std::function<void()> action) {
        co_await NextFrame();
        action();
        events.push_back("same step");
        co_await NextFrame();
        events.push_back("next step");
    }

private:
    void OnCreated() override { events.push_back("created"); }
    void OnEnabled() override { events.push_back("enabled"); }
    void OnStart() override { events.push_back("start"); }
    void OnDisabled() override { events.push_back("disabled"); }
    void OnDestroyed() override { events.push_back("destroyed"); }

    Events& events;
};

// The binding is a member initialiser, so it runs while the component is being constructed, and a
// missing id makes Add itself throw.
struct Inner : Component {
    using Component::Component;
    Ref<Label> caption = Bind("title");
};

// Asks for the same id "title" as Inner, so that only the place where each component sits can
// decide which label it gets.
struct Outer : Component {
    using Component::Component;
    Ref<Label> caption = Bind("title");
    Ref<Inner> popup = Bind("popup");
    std::vector<Ref<Node>> rows = BindAll<Node>("row");
};

// Outlives the engine, whose last hooks still write to it.
struct Recording {
    Events events;
};

// Recording must stay the first base: bases are built in order and destroyed in reverse, which
// keeps the list alive until StageTest is gone.
struct Components : Recording, StageTest {
    // The frame lets OnStart run before the list is emptied. The list is shared, so a second call
    // also wipes what earlier probes have recorded.
    Probe& Started(Node& node) {
        Probe& probe = node.Add<Probe>(events);
        Frames(1);
        events.clear();
        return probe;
    }
};

} // namespace

TEST_F(Components, HooksFollowTheActivityOfWorldObjectsAndItemsAlike) {
    for (const char* qml : {"Node { Node {} }", "Item { Item {} }", "Canvas { Item {} }"}) {
        SCOPED_TRACE(qml);
        Node& parent = Build(qml);
        // Switched off before the probe is added, so only "created" may come; "enabled" and
        // "start" have to wait for the parent.
        parent.SetActive(false);
        const Ref<Probe> probe = parent.Children().front()->Add<Probe>(events);
        Frames(2);
        // The exchange empties the list as it is read, so the next expectation sees only what
        // follows.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("created"));

        parent.SetActive(true);
        Frames(2);
        // Off and on again with no frame between must still give both hooks, and no second
        // "start".
        parent.SetActive(false);
        parent.SetActive(true);
        Frames(2);
        parent.Destroy();
        // The reference must be empty straight after Destroy, before another frame has run.
        EXPECT_FALSE(probe);
        Frames(1);
        EXPECT_THAT(std::exchange(events, {}),
                    ElementsAre("enabled", "start", "disabled", "enabled", "disabled", "destroyed"));
    }
}

TEST_F(Components, RoutinesRunAtOnceNestAndWait) {
    Probe& probe = Started(Root().AddChild());
    const RoutineHandle handle = probe.Start(probe.Nest());
    EXPECT_THAT(events, ElementsAre("inner0"));
    // Count writes at 0 and 1 seconds and ends at 2, so 1.9 falls just before "outer" and the
    // further 0.2, at 2.1, just after it.
    Advance(1.9);
    EXPECT_THAT(events, ElementsAre("inner0", "inner1"));
    Advance(0.2);
    EXPECT_THAT(events, ElementsAre("inner0", "inner1", "outer"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Components, RoutinesEndWithDeactivationAndDoNotComeBack) {
    Probe& probe = Started(Root().AddChild());
    probe.Start(probe.Nest());
    probe.SetActive(false);
    // The list below holds no "refused0": calling Count only makes the routine, and Start does not
    // run its first step on an inactive probe.
    EXPECT_FALSE(probe.Start(probe.Count("refused", 1)).IsRunning());
    probe.SetActive(true);
    Advance(5);
    EXPECT_THAT(events, ElementsAre("inner0", "disabled", "enabled"));
}

TEST_F(Components, ARoutineThatDestroysItsOwnerFinishesOnlyItsCurrentStep) {
    Probe& probe = Started(Root().AddChild());
    // Destroy calls the hooks before it returns, so "disabled" and "destroyed" precede "same
    // step". The coroutine's frame has to survive until its next wait, although its owner is gone.
    probe.Start(probe.RunThenWait([&] { probe.node.Destroy(); }));
    Frames(4);
    EXPECT_THAT(events, ElementsAre("disabled", "destroyed", "same step"));
}

TEST_F(Components, ARoutineStartedByAnotherComponentEndsWithItsOwnObject) {
    Probe& starter = Started(Root().AddChild());
    Probe& object = Started(Root().AddChild());
    // The routine runs on starter, but its body uses object's members, so it must end with object
    // even though starter lives on.
    starter.Start(object.Count("step", 3));
    object.node.Destroy();
    // Drops "step0" and the hooks of the destruction, so that only a step run too late could fill
    // the list.
    events.clear();
    Advance(5);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Components, ASceneWaitsForLeaveToActivateAndEndsTheOneBefore) {
    struct Empty : Component {
        using Component::Component;
    };
    SceneManager().Register<Empty>("Next", "../tests/engine/EmptyScene.qml");
    const Ref<Probe> old = Started(Root().AddChild());
    const Ref<Probe> lasting = Started(SceneManager().Persistent().AddChild());

    const auto load = SceneManager().LoadAsync("Next");
    // The load gets as far as Ready and stays there, with the old scene still alive, until
    // activation is allowed.
    Advance(1);
    EXPECT_EQ(load->progress, SceneLoad::Ready);
    EXPECT_TRUE(old);
    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_EQ(SceneManager().ActiveName(), "Next");
    EXPECT_FALSE(old);
    EXPECT_TRUE(lasting);
}

TEST_F(Components, ANestedTemplateBindsItsOwnIdsBeforeThoseAroundIt) {
    const Outer& outer = Build(R"(Item {
        Label { id: title; text: "outer" }
        PopupFrame { id: popup; title.text: "inner" }
        Item { id: row1 } Item { id: row2 }
    })")
                             .Add<Outer>();
    EXPECT_EQ(outer.caption->Text(), "outer");
    EXPECT_EQ(outer.popup->caption->Text(), "inner");
    EXPECT_EQ(outer.rows.size(), 2u);

    // The item has no "title" inside or around it, so Inner's initialiser throws, and the message
    // names the id that was sought.
    EXPECT_THAT([&] { Build("Item {}").Add<Inner>(); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr(".qml has no node or item 'title'")));
}

TEST_F(Components, APoolReusesItsFirstFreePieceAndGrowsOnlyWhenDry) {
    struct Piece : Component {
        using Component::Component;
        void Reset() { ++resets; }
        int resets = 0;
    };
    Pool<Piece> pool(Root(), "piece_", "piece", "../tests/engine/EmptyScene.qml");
    pool.InitPooler(2);
    Piece& first = pool.GetPooledItem();
    pool.GetPooledItem();
    // Giving back a piece that is already free must do nothing, so two calls count as one reset
    // and the piece cannot be handed out twice.
    pool.ResetItem(first);
    pool.ResetItem(first);
    EXPECT_EQ(first.resets, 1);
    EXPECT_EQ(&pool.GetPooledItem(), &first);
    // Both initial pieces are out by now, so the pool makes a third and numbers it after the
    // prefix.
    EXPECT_EQ(pool.GetPooledItem().node.Name(), "piece_003");

    // A pool whose pieces are free while hidden hands out a hidden piece that it has handed out before,
    // shown and at the origin.
    first.node.SetActive(false);
    first.node.SetPosition({2, 1, 0});
    EXPECT_EQ(&pool.GetHiddenItem(Root()), &first);
    EXPECT_TRUE(first.node.ActiveSelf());
    EXPECT_EQ(first.node.Position(), Vec3());
}

TEST_F(Components, TheLoopRestsWhileNothingMovesAndWakesOnTheBeatWithTheGamesTimeKept) {
    Probe& probe = Started(Root().AddChild());
    Advance(1);
    const std::uint64_t restedAt = Time::Frame();
    // The gap between the clock and the game's time is taken before the rest, and may differ
    // afterwards by no more than one frame.
    const double lag = clock.Now() - Time::Now();
    Advance(10);
    EXPECT_EQ(Time::Frame(), restedAt);
    // Between frames the game's time goes on with the clock, so that a wait begun now ends on time.
    EXPECT_NEAR(clock.Now() - Time::Now(), lag, 1 / 60.0);

    probe.Start(probe.Count("tick", 2));
    // The second tick is due after 1 second: 0.95 stops short of it and 0.1 more passes it.
    Advance(0.95);
    EXPECT_THAT(events, ElementsAre("tick0"));
    Advance(0.1);
    EXPECT_THAT(events, ElementsAre("tick0", "tick1"));
    EXPECT_LE(Time::Frame() - restedAt, 4u) << "frames only where the routine wakes";

    // What starts moving in a rest moves a whole frame at each beat from the next one, at 60 a second.
    Node& moved = Root().AddChild();
    const std::uint64_t before = Time::Frame();
    // Linear, 6 units in 1 second: half a second gives x = 3 and, at 60 frames a second, 30
    // frames.
    probe.Animate(moved).MoveX(6, 1).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_NEAR(moved.Position().x(), 3, 0.01);
    EXPECT_NEAR(double(Time::Frame() - before), 30, 1);
}

// Two effects that step in turn never both move in one frame, and each still moves in every other one.
TEST_F(Components, ParticlesOfTwoPhasesStepInTurn) {
    // At 30 steps a second a phase of 0.5 shifts the grid by 1/60 second, which is one frame. The
    // third effect sets no step rate and keeps frames coming between the steps of the other two.
    Build("Canvas { width: 200; height: 200; "
          "Particles { id: even; anchors.fill: parent; burst: 4; rate: 0; lifetime: 5; speed: 30; "
          "sources: ['effects/sparkle']; stepsPerSecond: 30 } "
          "Particles { id: odd; anchors.fill: parent; burst: 4; rate: 0; lifetime: 5; speed: 30; "
          "sources: ['effects/sparkle']; stepsPerSecond: 30; stepPhase: 0.5 } "
          "Particles { anchors.fill: parent; rate: 20; lifetime: 1; sources: ['effects/sparkle'] } }");
    Advance(0.5);
    // The first living particle stays the same one throughout: each burst comes once, the rate is
    // 0, and the lifetime of 5 seconds outlasts the 1.5 seconds or so of the test.
    const auto where = [&](const char* id) { return qobject_cast<Particles*>(FindId(id))->Living().at(0); };
    int evenMoves = 0, oddMoves = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const QPointF even = where("even"), odd = where("odd");
        Frames(1);
        const bool evenMoved = where("even") != even, oddMoved = where("odd") != odd;
        EXPECT_FALSE(evenMoved && oddMoved) << "frame " << frame;
        evenMoves += evenMoved;
        oddMoves += oddMoved;
    }
    EXPECT_NEAR(evenMoves, 30, 1);
    EXPECT_NEAR(oddMoves, 30, 1);
}

// The software renderer gets the living particles as one piece: each is drawn where it is, in its tint, and
// none once the effect is hidden.
TEST_F(Components, ParticlesArePaintedWhereTheyLiveAndNotOnceHidden) {
    // With a speed of 0 the particles stay put, so positions read before the shot still hold when
    // its pixels are checked.
    Build(
        "Canvas { width: 200; height: 200; Particles { id: sparks; anchors.fill: parent; burst: 3; rate: 0; "
        "lifetime: 2; speed: 0; size: 40; sources: ['effects/sparkle']; tints: ['#ff0000'] } }");
    Advance(0.5);
    auto* sparks = qobject_cast<Particles*>(FindId("sparks"));
    ASSERT_TRUE(sparks);
    const std::vector<QPointF> living = sparks->Living();
    ASSERT_EQ(living.size(), 3u);
    // The canvas is centred in the 1280x720 window.
    const auto onScreen = [](QPointF at) { return (at + QPointF(540, 260)).toPoint(); };
    const QImage shown = Shot("particles");
    // This corner lies outside the centred canvas, so it gives the bare background to compare with
    // later.
    const QColor empty = shown.pixelColor(5, 5);
    for (const QPointF& at : living) {
        const QColor colour = shown.pixelColor(onScreen(at));
        EXPECT_GT(colour.red(), colour.green() + 60) << "a particle at " << at.x() << "," << at.y();
    }
    sparks->setVisible(false);
    Frames(1);
    const QImage hidden = Shot("particles_hidden");
    for (const QPointF& at : living)
        EXPECT_EQ(hidden.pixelColor(onScreen(at)), empty);
}

TEST_F(Components, SteppedParticlesMoveOnTheirGridAndLetTheLoopRestInBetween) {
    struct Case {
        int stepsPerSecond;
        int fewestFrames, mostFrames;
    };
    // Four seconds at 60 frames a second make 240 frames, and at 6 steps a second 24, each with
    // some slack.
    for (const Case& test : {Case{0, 230, 250}, Case{6, 20, 30}}) {
        SCOPED_TRACE(test.stepsPerSecond);
        Node& canvas =
            Build(QString("Canvas { width: 200; height: 200; Particles { id: sparks; anchors.fill: parent; "
                          "rate: 9; lifetime: 1.2; speed: 30; sources: ['effects/sparkle']; "
                          "stepsPerSecond: %1 } }")
                      .arg(test.stepsPerSecond));
        Advance(1);
        const auto* sparks = qobject_cast<Particles*>(FindId("sparks"));
        ASSERT_TRUE(sparks);
        const auto positions = [&] { return sparks->Living(); };
        const std::uint64_t before = Time::Frame();
        const auto first = positions();
        Advance(4);
        EXPECT_GE(Time::Frame() - before, std::uint64_t(test.fewestFrames));
        EXPECT_LE(Time::Frame() - before, std::uint64_t(test.mostFrames));
        EXPECT_NE(positions(), first) << "the sparkles still move";
        EXPECT_FALSE(positions().empty());
        // Switched off, they live out their lifetime in game time, however few frames that took, and then
        // nothing wakes the loop.
        FindId("sparks")->setProperty("running", false);
        Advance(1.2 + 0.5);
        EXPECT_TRUE(positions().empty());
        const std::uint64_t stopped = Time::Frame();
        Advance(2);
        EXPECT_LE(Time::Frame() - stopped, 1u);
        // The canvas goes before the next case, which builds another effect under the same id.
        canvas.Destroy();
        Frames(1);
    }
}
