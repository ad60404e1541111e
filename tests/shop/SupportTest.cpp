/*
 * Checks the support form from the player's taps to the ticket in the service's database. The
 * fixture signs in and opens the form with a reported player, so a test starts with the form
 * showing. SendAndExpect also closes the dialog it checks, which leaves the form free for the next
 * attempt.
 */
#include "shop/ShopperTest.h"
#include "shop/support/PopupSupport.h"

#include <QTemporaryDir>
#include <QtCore/qtestsupport_core.h>

using namespace shop;

namespace {

struct Support : ShopperTest {
    Support() {
        Arrive();
        PopupManager::Get<PopupSupport>().Show(EnumSupportType::reportuser, "fb42");
        Settle();
    }

    void Fill(const QString& id, const QString& text) { FindId(id)->setProperty("text", text); }

    void SendAndExpect(const QString& dialogText) {
        TapAndSettle("buttonSend");
        EXPECT_TRUE(Sees(dialogText)) << dialogText;
        TapText("OK");
        Settle();
    }

    QVariant Stored(const char* sql) { return service.Context().database.Scalar(sql); }
};

} // namespace

TEST_F(Support, SendsOnlyACompleteFormAndShowsItLiterally) {
    // Each attempt clears one obstacle, which shows the order of the checks: message first, then a
    // missing code, then a wrong one.
    SendAndExpect("Please write your message");
    Fill("userMessage", "<b>Cheat</b> & liar");
    SendAndExpect("Please type the code");
    Fill("inputCode", "12");
    SendAndExpect("Invalid code");

    Fill("inputCode", TextOf("codeText"));
    transport->Lose(FaultyTransport::Loss::Request, "unsupport");
    SendAndExpect("Unable to send message");
    // The code is read again in case the form has changed it, and the spaces around it must not
    // matter.
    Fill("inputCode", " " + TextOf("codeText") + " ");
    SendAndExpect("Message sent successfully");

    EXPECT_EQ(TextOf("column1"), "1\nReport a player");
    // The message appears with its markup escaped, so a player's tags are shown as text.
    EXPECT_TRUE(TextOf("column2").contains("&lt;b&gt;Cheat&lt;/b&gt; &amp; liar"));
    EXPECT_TRUE(Sees("no reply yet"));
    // Joins the values of all tickets. A second ticket from the lost attempt would give
    // "fb42,fb42".
    EXPECT_EQ(Stored("SELECT group_concat(reported) FROM tickets"), "fb42");
}

TEST_F(Support, SendsAPickedPictureScaledDown) {
    const QTemporaryDir folder;
    QImage screenshot(1080, 1920, QImage::Format_RGB32);
    screenshot.fill(Qt::darkGreen);
    ASSERT_TRUE(screenshot.save(folder.filePath("my shot.png")));

    TapAndSettle("buttonPick");
    // The file chooser is the child added last to the window.
    Node& chooser = *PopupManager::Get<PopupSupport>().node.Children().back();
    QObject& dialog = *FindById(chooser.Object(), "dialog");
    ASSERT_TRUE(dialog.property("visible").toBool());
    dialog.setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    // Another thread lists the folder.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Sees("my shot.png"); }));
    TapText("my shot.png");
    TapText("Open");
    Settle();
    EXPECT_TRUE(FindId("ssImage"));

    Fill("userMessage", "Look");
    Fill("inputCode", TextOf("codeText"));
    SendAndExpect("Message sent successfully");
    // Scaled by 512 / 1920, so the width becomes 1080 * 512 / 1920 = 288 and the proportions hold.
    EXPECT_EQ(QImage::fromData(Stored("SELECT photo FROM tickets").toByteArray(), "JPEG").size(),
              QSize(288, 512));
}
