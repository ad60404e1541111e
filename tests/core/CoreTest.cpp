/*
 * Checks the ordering rules of the clocks, and how callbacks end with the object that owns them.
 * SteppedClock moves only when a test advances it, so its tests can compare exact orders and
 * times. SystemClock runs inside a real QEventLoop, so its tests work with short real delays and
 * use the loop's exit code to tell which action ended it. The last two tests cover guards and
 * references that outlive their object, and a signal destroyed while it is emitting.
 */
#include "core/Clock.h"
#include "core/Signal.h"
#include "support/Printers.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>

using namespace core;
using testing::ElementsAre;

TEST(Clock, RunsActionsInTimeOrderThenInTheOrderGiven) {
    SteppedClock clock;
    Trackable owner;
    std::vector<int> order;
    clock.After(2, &owner, [&] { order.push_back(4); });
    clock.After(1, &owner, [&] {
        order.push_back(1);
        // Posted while the clock is already at 1, this goes behind the other action due at 1,
        // which was given earlier, so 3 follows 2.
        clock.Post(&owner, [&] { order.push_back(3); });
    });
    clock.After(1, &owner, [&] { order.push_back(2); });

    // Stops short of 2, so the action given first is still waiting when the order is compared.
    clock.Advance(1.5);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_TRUE(clock.AdvanceUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(clock.Now(), 2);
    // The condition can never hold, so the limit of 3 has to end the wait and give false.
    EXPECT_FALSE(clock.AdvanceUntil([] { return false; }, 3));
}

// The 20 actions due at 2.0 come before the ten others, whose times run from 5.0 for index 0 down
// to 2.3 for index 27. Those ten therefore run as 27, 24 and so on to 0.
TEST(Clock, ManyActionsDueTogetherRunInTheOrderGivenAmongOthers) {
    SteppedClock clock;
    Trackable owner;
    std::vector<int> order;
    // Given out of time order, with those due together spread through the list.
    for (int index = 0; index < 30; ++index)
        clock.After(index % 3 == 0 ? 5.0 - index / 10.0 : 2.0, &owner,
                    [&order, index] { order.push_back(index); });
    clock.Advance(10);
    std::vector<int> together, others;
    for (int index = 0; index < 30; ++index)
        (index % 3 == 0 ? others : together).push_back(index);
    ASSERT_EQ(order.size(), 30u);
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 20), together);
    // The others by their times, the latest given first.
    std::ranges::reverse(others);
    EXPECT_EQ(std::vector(order.begin() + 20, order.end()), others);
}

TEST(Clock, SystemClockWakesTheEventLoopAndSkipsDroppedActions) {
    SystemClock clock;
    Trackable owner;
    CallbackScope dropped;
    QEventLoop loop;
    clock.After(0.002, &owner, [&] { loop.exit(0); });
    // Due before the action above, so if dropping its scope failed to cancel it, the loop would
    // end with 1.
    clock.Post(&dropped.Owner(), [&] { loop.exit(1); });
    dropped.DropAll();
    EXPECT_EQ(loop.exec(), 0);
}

TEST(Clock, SystemClockWakesForWhatFallsDueBeforeOrAfterItsNextWakeUp) {
    SystemClock clock;
    Trackable owner;
    QEventLoop loop;
    std::vector<int> order;
    // A time limit: if the clock missed the earlier actions, the loop would end with 1 instead of
    // hanging.
    clock.After(5, &owner, [&] { loop.exit(1); });
    clock.After(0.03, &owner, [&] {
        order.push_back(3);
        loop.exit(0);
    });
    clock.After(0.001, &owner, [&] {
        order.push_back(1);
        // Given at about 0.001 and due at about 0.005, so the clock has to bring forward a wake-up
        // it may have set for 0.02.
        clock.After(0.004, &owner, [&] { order.push_back(2); });
    });
    clock.After(0.02, &owner, [&] { order.push_back(2); });
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_THAT(order, ElementsAre(1, 2, 2, 3));
}

TEST(Clock, SystemClockSleepsThroughAnActionWhoseOwnerHasGone) {
    SystemClock clock;
    Trackable owner;
    auto gone = std::make_unique<Trackable>();
    QEventLoop loop;
    std::vector<double> wakes;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &loop,
                     [&] { wakes.push_back(clock.Now()); });
    clock.After(0.02, &owner, [] {});
    // Its owner is gone before the loop starts. The window from 0.04 to 0.12 surrounds its time of
    // 0.06 and stays clear of the live actions at 0.02 and 0.15.
    clock.After(0.06, gone.get(), [] { FAIL(); });
    clock.After(0.15, &owner, [&] { loop.exit(0); });
    gone.reset();
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_TRUE(std::ranges::none_of(wakes, [](double at) { return at > 0.04 && at < 0.12; }));
}

TEST(Clock, SystemClockWithTicksRunsWhatFallsDueNearTogetherInOneWakeUp) {
    SystemClock clock(0.05);
    Trackable owner;
    QEventLoop loop;
    std::vector<double> ran;
    double posted = 0;
    clock.After(5, &owner, [&] { loop.exit(1); });
    clock.After(0.002, &owner, [&] {
        ran.push_back(clock.Now());
        // The bound on this delay is half the 0.05 tick, so waiting for another boundary would
        // exceed it.
        clock.Post(&owner, [&] {
            posted = clock.Now();
            loop.exit(0);
        });
    });
    clock.After(0.03, &owner, [&] { ran.push_back(clock.Now()); });
    EXPECT_EQ(loop.exec(), 0);
    ASSERT_EQ(ran.size(), 2u);
    // The first waited for the second, on the boundary after both, and neither ran early.
    EXPECT_GE(ran[0], 0.03);
    EXPECT_LT(ran[1] - ran[0], 0.005);
    // What is posted runs at once, not on the next boundary.
    EXPECT_LT(posted - ran[0], 0.025);
}

TEST(Clock, SystemClockWithTicksRunsWhatIsDueWhenTheLoopWakesForSomethingElse) {
    // A tick of 0.5 would hold the action back past the 0.2 limit, so only the timer at 40 ms can
    // explain its running in time.
    SystemClock clock(0.5);
    Trackable owner;
    QEventLoop loop;
    double ran = 0;
    clock.After(5, &owner, [&] { loop.exit(1); });
    clock.After(0.01, &owner, [&] {
        ran = clock.Now();
        loop.exit(0);
    });
    // Before the action is due, and after.
    QTimer::singleShot(2, [] {});
    QTimer::singleShot(40, [] {});
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_GE(ran, 0.01);
    EXPECT_LT(ran, 0.2);
}

TEST(Clock, SystemClockGivesWayToTheLoopOnceItHasRunLongEnough) {
    SystemClock clock(0, 0.001);
    Trackable owner;
    QEventLoop loop;
    std::vector<int> order;
    clock.After(0.002, &owner, [&] {
        order.push_back(1);
        QMetaObject::invokeMethod(
            &loop, [&] { order.push_back(2); }, Qt::QueuedConnection);
        // Spins for 2 ms, past the 1 ms the clock may run at a stretch, so the queued 2 gets its
        // turn before the second action, though that is already due.
        for (const double until = clock.Now() + 0.002; clock.Now() < until;) {
        }
    });
    clock.After(0.002, &owner, [&] {
        order.push_back(3);
        loop.exit(0);
    });
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST(Lifetime, ReferencesAndGuardsEndWithTheirObject) {
    auto object = std::make_unique<Trackable>();
    const Ref<Trackable> ref = object.get();
    int sum = 0;
    const std::function<void(int)> add = object->Guard([&](int value) { sum += value; });
    add(1);
    object.reset();
    add(2);
    EXPECT_EQ(sum, 1);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Alive(), std::logic_error);
}

TEST(Signal, AHandlerMayDestroyTheSignalAndLaterHandlersThenStaySilent) {
    Trackable owner;
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    signal->Add(&owner, [&] {
        // The rest of this handler still runs after the signal is gone, so Emit must keep the
        // running handler alive and touch nothing of the signal afterwards.
        signal.reset();
        ++calls;
    });
    signal->Add(&owner, [&] { ++calls; });
    signal->Emit();
    EXPECT_EQ(calls, 1);
}
