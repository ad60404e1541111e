/*
 * Attaches effects and small widgets to nodes built from QML, moves time forward and checks what
 * is seen or reported. Most of the cases are about timing: what happens to a request made while an
 * earlier one is still running, and when a repeated check notices a change.
 */
#include "app/ui/effects/Looks.h"
#include "app/ui/effects/Motions.h"
#include "app/ui/popups/ShowHide.h"
#include "app/ui/widgets/LinkText.h"
#include "app/ui/widgets/Marquee.h"
#include "app/ui/widgets/ScrollToSnap.h"
#include "app/ui/widgets/WaitCoroutine.h"
#include "support/UiTest.h"

using namespace app;
using Effects = UiTest;

TEST_F(Effects, LinksAreShortenedOnceEachAndTheRestStaysLiteral) {
    const QString link = R"(<a href="www.zorvella.test">www.zorvella.test</a>)";
    // The address stands in both the target and the visible text of a link, so linking a result
    // again would nest one link in another. Other markup is escaped.
    EXPECT_EQ(LinkText::CheckLinks("<b>www.zorvella.test or www.zorvella.test"),
              "&lt;b&gt;" + link + " or " + link);
    EXPECT_TRUE(LinkText::CheckLinks("https://zorvella.test/a/very/long/address")
                    .endsWith(">https://z...ery/long/address</a>"));
    EXPECT_FALSE(LinkText::OpenLink("file:///etc/passwd"));
    Build("RichLabel {}").Add<LinkText>().SetText("see www.zorvella.test");
    EXPECT_TRUE(Sees(link));
}

TEST_F(Effects, AMarqueeScrollsItsTextsInTurn) {
    Marquee& marquee = Build("Item { Label { id: scrollText } }").Add<Marquee>();
    marquee.AddMarquee("first");
    marquee.AddMarquee("second");
    marquee.CheckList();
    Advance(5);
    marquee.CheckList();
    EXPECT_TRUE(Sees("first"));
    Advance(1990);
    // CheckList is what brings on the next text, but only once the current one has drifted out,
    // which happens between 1995 and 2005 seconds.
    marquee.CheckList();
    EXPECT_TRUE(Sees("first")) << "a text drifts for over half an hour";
    Advance(10);
    marquee.CheckList();
    Advance(0.5);
    EXPECT_TRUE(Sees("second"));
}

TEST_F(Effects, ASnapGlideIgnoresRequestsUntilItIsOver) {
    auto& view =
        Build("ScrollList { width: 100; height: 500; Item { width: 1; height: 2500 } }").Add<ScrollToSnap>();
    view.GoToIndex(1);
    // Asked for during the glide, so it is dropped; otherwise the view would end at 0.
    view.GoToIndex(0);
    Advance(3.1);
    EXPECT_NEAR(view.Property("contentY").toDouble(), 1000, 10);
}

TEST_F(Effects, AWaitRepeatsUntilItsConditionIsSet) {
    WaitCoroutine& wait = Spawn<WaitCoroutine>(Root());
    int calls = 0;
    wait.StartWait(2, false, [&] { ++calls; });
    // The condition is looked at every 2 seconds, so it is set between the checks at 4 and 6.
    // Nothing is called at 5.5, and one call has come by 10.5.
    Advance(5);
    wait.trueCondition = true;
    Advance(0.5);
    EXPECT_EQ(calls, 0);
    Advance(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(Effects, AShadowStaysAtItsOffsetWhileItsSpriteTurns) {
    Node& sprite = Build("Sprite { source: 'tiles/07' }");
    sprite.Add<DropShadow>().shadowOffset = Vec(0.1, -0.1);
    sprite.Add<Rotate>();
    Advance(0.1);
    // Makes sure that the sprite has really turned. A child would normally swing round with its
    // parent, so the shadow's offset has to be corrected for the turn.
    EXPECT_NE(sprite.Euler().z(), 0);
    EXPECT_LT((sprite.Children().front()->Position() - Vec(0.1, -0.1)).length(), 0.001);
}

TEST_F(Effects, TheFrameRateIsHiddenFromPlayersAndSettlesOnTheTrueRate) {
    EXPECT_FALSE(Build("Label {}").Add<FpsText>().IsActive());
    // The platform must be changed before the second label is built.
    platform::Device::Current().kind = platform::EnumPlatform::editor;
    const FpsText& fps = Build("Label {}").Add<FpsText>();
    Advance(3);
    EXPECT_THAT(fps.Text(), testing::AnyOf("FPS: 60", "FPS: 61"));
}

TEST_F(Effects, APanelReportsEachAnimationOnce) {
    ShowHide& panel = Build("PopupFrame {}").Add<ShowHide>();
    QString events;
    const auto note = [&](char event) { return [&events, event] { events += event; }; };
    // The letter x marks callbacks that must not run: hiding a panel that is not shown, and
    // showing one that is already on its way in.
    panel.Hide(note('x'), note('x'));
    panel.Show(note('a'), note('b'));
    panel.Show(note('x'), note('x'));
    Settle();
    panel.Hide(note('c'), note('d'));
    Settle();
    EXPECT_EQ(events, "abcd");
}
