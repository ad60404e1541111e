/*
 * Checks countdowns, tabs and a tappable sprite by building small scenes from text, adding the
 * widget to a node and moving simulated time or tapping. A countdown writes to a label or drains
 * the ring of a picture, depending on the node it is added to. Its callbacks count or record what
 * happened, so the tests can tell a stop that came once from one that came twice or not at all.
 */
#include "app/ui/widgets/CountDown.h"
#include "app/ui/widgets/NavigationTabs.h"
#include "app/ui/widgets/SpriteTouch.h"
#include "support/UiTest.h"

using namespace app;
using testing::ElementsAre;
using Widgets = UiTest;

TEST_F(Widgets, ADateCountdownWritesDaysAndClockAndThenItsDoneText) {
    CountDown& countDown = Build("Label {}").Add<CountDown>();
    const Label& label = *countDown.node.Get<Label>();
    const QDateTime later = core::UtcNow().addDays(2).addSecs(3 * 3600 + 7 * 60 + 59);
    countDown.StartCountDown(later, {.showTimes = true});
    EXPECT_EQ(label.Text(), "2 days  03:07:59");

    int stops = 0;
    // Starting again on the same countdown replaces the date and options; the stop counted below
    // belongs to this 3 second run.
    countDown.StartCountDown(core::UtcNow().addSecs(3),
                             {.onTimerStop = [&] { ++stops; }, .ticktext = " left"});
    EXPECT_EQ(label.Text(), "00:00:03 left");
    Advance(5);
    EXPECT_EQ(label.Text(), "EXPIRED");
    EXPECT_EQ(stops, 1);
}

// A label that is its own countdown and has been hidden (as the end of an earlier countdown hides it) stays
// hidden when a countdown is started on it: only the start callback runs, until the caller shows it.
TEST_F(Widgets, ACountdownOnAHiddenLabelOfItsOwnCountsNothing) {
    // The two ways of starting, by a number of seconds and by a date, must treat a hidden label
    // alike, so each goes through the same checks.
    const std::vector<std::function<void(CountDown&, const CountDown::SecondOptions&)>> starts{
        [](CountDown& countDown, const CountDown::SecondOptions& options) {
            countDown.InitSecond(3, "NEXT IN");
            countDown.StartCountDown(options);
        },
        [](CountDown& countDown, const CountDown::SecondOptions& options) {
            // Dates take a different options type, so the two callbacks are copied across one by
            // one.
            countDown.StartCountDown(core::UtcNow().addSecs(3), {.onTimerStart = options.onTimerStart,
                                                                 .onTimerStop = options.onTimerStop});
        },
    };
    for (const auto& start : starts) {
        CountDown& countDown = Build("Label { visible: false }").Add<CountDown>();
        int started = 0;
        int stopped = 0;
        start(countDown, {.onTimerStart = [&] { ++started; }, .onTimerStop = [&] { ++stopped; }});
        Advance(4);
        EXPECT_EQ(started, 1);
        EXPECT_FALSE(countDown.IsCounting());
        EXPECT_FALSE(countDown.IsActive());
        EXPECT_EQ(stopped, 0);

        countDown.SetActive(true);
        // Once the label is shown the same call counts normally. The counter was still 0 before
        // this, so the single stop comes from this run.
        start(countDown, {.onTimerStop = [&] { ++stopped; }});
        EXPECT_TRUE(countDown.IsCounting());
        Advance(4);
        EXPECT_EQ(stopped, 1);
    }
}

TEST_F(Widgets, ASecondsCountdownFillsWarnsTwiceAndHidesItsRing) {
    CountDown& countDown = Build("Picture {}").Add<CountDown>();
    const Image& ring = *countDown.node.Get<Image>();
    std::vector<int> shakenAt;
    bool stopped = false;
    countDown.InitSecond(10);
    // The warnings are noted by clock time. Just after 4 seconds a little less than 6 remain,
    // whose whole part is 5; just after 7 the whole part becomes 2.
    countDown.StartCountDown({.onTimerStop = [&] { stopped = true; },
                              .onTimerShake = [&] { shakenAt.push_back(qRound(clock.Now())); }});
    Advance(5);
    EXPECT_NEAR(ring.Fill(), 0.5, 0.01);
    // Brings the total to 10.1 seconds, just past the end, so the stop has run and the ring is
    // hidden.
    Advance(5.1);
    EXPECT_THAT(shakenAt, ElementsAre(4, 7)) << "as the whole seconds left become 5 and 2";
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(ring.IsActive());
}

TEST_F(Widgets, ARingDrainsOnTheAmbientStepsBesideItsWholeSeconds) {
    CountDown& countDown = Build("Picture { width: 100 }").Add<CountDown>();
    const Image& ring = *countDown.node.Get<Image>();
    countDown.InitSecond(10);
    countDown.StartCountDown({});
    int steps = 0;
    int between = 0;
    // Goes on frame by frame until the countdown ends by itself, with fill holding the value last
    // seen.
    for (double fill = ring.Fill(); countDown.IsCounting();) {
        Frames(1);
        if (std::exchange(fill, ring.Fill()) == fill)
            continue;
        ++steps;
        const double now = engine::Time::Now();
        // A change more than a millionth of a second away from an ambient step counts as one
        // between the steps.
        between += std::abs(now - engine::Time::StepAtOrBefore(now, AmbientSteps)) > 1e-6;
    }
    // A rim of 314 pixels drains over ten seconds, faster than the ambient steps come.
    EXPECT_GT(steps, 150);
    // The limit is one change for each ambient step in ten seconds, plus one for each of the ten
    // whole seconds.
    EXPECT_LE(steps, 10 * int(AmbientSteps) + 10);
    EXPECT_LE(between, 10) << "only the whole seconds fall between the steps";
}

TEST_F(Widgets, TabsShowOnePageAndCannotBeSwitchedOff) {
    const auto nodes = Build(R"(Column {
        Row { Tab { text: "One"; checked: true } Tab { text: "Two" } }
        Label { text: "first page" } Label { text: "second page" }
    })")
                           .Children();
    NavigationTabs& tabs = nodes[0]->Add<NavigationTabs>();
    // Pages pair with tabs by position: the row is nodes[0], so the labels at 1 and 2 belong to
    // "One" and "Two".
    tabs.SetPages({nodes[1], nodes[2]});
    std::vector<QString> changes;
    tabs.OnChange.Add(this, [&](Toggle& tab) { changes.push_back(tab.Text()); });

    TapText("Two");
    // Tapping the tab that is already active neither switches it off nor reports a change, so
    // "Two" is recorded once.
    TapText("Two");
    EXPECT_TRUE(Sees("second page"));
    EXPECT_FALSE(Sees("first page"));
    EXPECT_EQ(tabs.ActiveIndex(), 1);
    tabs.SetActiveTab(0);
    tabs.SetActiveTab(0);
    // There is no tab 5, and the first stays the last one reported. The three calls from code add
    // two reports, both "One", whereas the repeated tap above added none.
    tabs.SetActiveTab(5);
    EXPECT_THAT(changes, ElementsAre("Two", "One", "One"));
}

TEST_F(Widgets, ATouchSpriteReportsOneTap) {
    SpriteTouch& touch = Build("Sprite { source: 'tiles/slot'; width: 0.5 }").Add<SpriteTouch>();
    SceneNode& spot = Root().AddChild();
    spot.SetPosition({2, 1, 0});
    int taps = 0;
    touch.EnableTouch(spot, [&] { ++taps; });
    Tap(Vec(0, 0));
    EXPECT_EQ(taps, 0);
    // One EnableTouch gives one report, so the second tap on the same spot is not counted. The tap
    // at the origin missed because the sprite is touched where the spot is, at 2, 1.
    Tap(spot);
    Tap(spot);
    EXPECT_EQ(taps, 1);
}
