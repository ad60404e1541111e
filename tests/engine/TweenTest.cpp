/*
 * Checks tweens and sequences: when they read their start values, the order of their callbacks,
 * how they end and how stepped ones share a grid. Tweens are made through owner and mostly act on
 * node, which are separate so that either can be destroyed alone. Callbacks made by Note record
 * into events, while Advance or Complete moves time on.
 */
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Tweens : StageTest {
    // The event is copied into the callback, which runs long after this call has returned.
    std::function<void()> Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    Component& owner = Spawn<Component>(Root());
    SceneNode& node = Root().AddChild();
    std::vector<std::string> events;
};

} // namespace

TEST_F(Tweens, ReadTheirStartValueAfterTheStartCallbackAndRunOnInactiveNodes) {
    node.SetActive(false);
    // After the delay, 1.5 seconds is halfway through the move. From the callback's x = 2, three
    // quarters of the way to 4 is 3.5; a start value read at creation, 0, would give 3.
    owner.Animate(node).MoveX(4, 1).SetDelay(1).OnStart([this] { node.SetPosition({2, 1, 0}); });
    Advance(1.5);
    EXPECT_NEAR(node.Position().x(), 3.5, 0.001) << "out-quad has gone three quarters at half time";
    Advance(0.5);
    EXPECT_EQ(node.Position(), Vec(4, 1));
}

TEST_F(Tweens, OneLongStepFiresEverySkippedCallbackInTimeOrder) {
    // The first tween fills 0 to 1 second, the second 1 to 3, and the joined one starts with the
    // second and ends at 2. "inserted" is placed at 0.5, inside the first.
    const Sequence sequence = owner.NewSequence();
    sequence.Append(owner.Animate(node).Scale(2, 1).OnStart(Note("a starts")).OnComplete(Note("a ends")))
        .Append(owner.Animate(node).Scale(3, 2).OnStart(Note("b starts")).OnComplete(Note("b ends")))
        .Join(owner.Animate(node).Fade(0, 1).OnComplete(Note("joined ends")))
        .InsertCallback(0.5, Note("inserted"))
        .OnStart(Note("start"))
        .OnComplete(Note("end"));
    sequence.Complete();
    EXPECT_THAT(events, ElementsAre("start", "a starts", "inserted", "a ends", "b starts", "joined ends",
                                    "b ends", "end"));
    EXPECT_EQ(node.Scale(), Uniform(3));
}

TEST_F(Tweens, AnEmptySequenceStartsAndCompletesAndALoopedOneRepeatsItsCallbacks) {
    owner.NewSequence().OnStart(Note("start")).OnComplete(Note("end"));
    // Each lap is one second of waiting and then the callback, so the two laps end at 1 and 2
    // seconds.
    owner.NewSequence().AppendInterval(1).AppendCallback(Note("lap")).SetLoops(2);
    Advance(5);
    EXPECT_THAT(events, ElementsAre("start", "end", "lap", "lap"));
}

TEST_F(Tweens, EndSilentlyWithTheirTargetOrOwnerEvenFromInsideACallback) {
    SceneNode& other = Root().AddChild();
    owner.Animate(node).Scale(2, 1).OnStart([this] { node.Destroy(); }).OnComplete(Note("target gone"));
    // The target lives on here and the owner goes, from inside a nested tween's callback, so the
    // sequence must stop before its next entry.
    owner.NewSequence()
        .Append(owner.Animate(other).Scale(2, 1).OnComplete([this] { owner.node.Destroy(); }))
        .AppendCallback(Note("owner gone"));
    Advance(3);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Tweens, YoyosAndOverlappingShakesLeaveTheNodeAsTheyFoundIt) {
    node.SetPosition({1, 2, 0});
    owner.Animate(node).Scale(1.2, 0.1).SetLoops(2, Loop::Yoyo);
    owner.Animate(node).ShakePosition(0.5, 0.3);
    Advance(0.15);
    EXPECT_NE(node.Position(), Vec(1, 2));
    // Starts while the first shake holds the node off its place, so the position it finds is not
    // the one to go back to.
    const Tween second = owner.Animate(node).ShakePosition(2, 0.3);
    Advance(1);
    second.Kill();
    EXPECT_EQ(node.Position(), Vec(1, 2));
    EXPECT_EQ(node.Scale(), Uniform(1));
}

TEST_F(Tweens, TurnTheShortWayUnlessToldToKeepWholeTurns) {
    // The short way from 0 to 300 degrees is 60 backwards, so halfway is -30, read as 330; the
    // full turn is at 150.
    for (const auto& [turn, halfWay] : {std::pair(Turn::Shortest, 330), std::pair(Turn::Full, 150)}) {
        node.SetEuler({});
        owner.Animate(node).Rotate({0, 0, 300}, 1, turn).SetEase(Ease::Linear);
        Advance(0.5);
        EXPECT_NEAR(node.Euler().z(), halfWay, 0.1);
        Advance(1);
    }
}

TEST_F(Tweens, SteppedOnesChangeOnlyOnTheirGridTogetherAndEndWhereTheyGo) {
    SceneNode& other = Root().AddChild();
    owner.Animate(node).MoveX(4, 1).SetEase(Ease::Linear).SetSteps(10);
    // Sets the two starts one frame apart. Grids counted from each tween's own start would then
    // change in different frames and nearly double the count.
    Frames(1);
    owner.Animate(other).MoveX(4, 1).SetEase(Ease::Linear).SetSteps(10);
    int changing = 0;
    for (int frame = 0; frame < 70; ++frame) {
        const Vec3 before = node.Position();
        const Vec3 otherBefore = other.Position();
        Frames(1);
        // A frame in which both nodes move counts once.
        changing += node.Position() != before || other.Position() != otherBefore;
    }
    EXPECT_LE(changing, 12) << "ten steps a second, the two in the same frames, and each its end";
    EXPECT_EQ(node.Position().x(), 4);
    EXPECT_EQ(other.Position().x(), 4);
}
