/*
 * Builds small QML scenes on a stage and drives them with taps and typing, then reads properties
 * or the pixels of a screenshot. It covers what the controls must get right together: a popup
 * blocking input, captions following the language, keyboard focus, a drop-down on a scaled window
 * and a label that shrinks to fit.
 */
#include "app/localization/SingletonLanguange.h"
#include "platform/device/Settings.h"
#include "support/StageTest.h"

#include <QQuickWindow>

namespace {

struct Controls : StageTest {
    // The bounds of whatever is drawn, in the picture's pixels, for a stage that holds one light thing.
    static QRect Ink(const QImage& picture) {
        // Uniting with an empty rectangle gives the other one, so the first bright pixel sets the
        // bounds. A picture without bright pixels leaves it empty.
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qRed(picture.pixel(x, y)) > 200)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }
};

} // namespace

TEST_F(Controls, APopupKeepsTapsFromWhatLiesUnderIt) {
    Build(R"(Item {
        width: 1280; height: 720
        CheckBox { id: outside; x: 20; y: 20 }
        CheckBox { id: behind; x: 620; y: 340 }
        PopupFrame { id: popup; buttonClose.onClicked: visible = false }
    })");
    // One box lies beneath the frame and the other well away from it; the popup must stop taps on
    // both.
    const auto tapBoth = [&](bool expected) {
        for (const char* id : {"outside", "behind"}) {
            TapId(id);
            EXPECT_EQ(FindId(id)->property("checked").toBool(), expected) << id;
        }
    };
    tapBoth(false);
    TapId("buttonClose");
    tapBoth(true);
}

TEST_F(Controls, ACaptionFollowsTheLanguage) {
    // Needed before the language is set, since InitLanguage stores the choice in the settings.
    const platform::Settings settings;
    app::SingletonLanguange::InitLanguage(app::EnumLanguange::en);
    Build(R"(Label { id: caption; text: visible ? qsTrId("Confirm006") : "" })");
    EXPECT_EQ(TextOf("caption"), "Yes");
    app::SingletonLanguange::InitLanguage(app::EnumLanguange::id);
    EXPECT_EQ(TextOf("caption"), "Ya");
}

TEST_F(Controls, AButtonLeavesTheKeyboardWithTheField) {
    Build(R"(Column {
        TextField { id: field }
        TextArea { id: area }
        Button { id: button }
    })");
    for (const char* id : {"field", "area"}) {
        TapId(id);
        // The text looks like markup on purpose: it has to come back literally. The x typed after
        // the button's tap shows that the field still has the keyboard.
        Type("<b>");
        TapId("button");
        Type("x");
        EXPECT_EQ(TextOf(id), "<b>x");
    }
}

TEST_F(Controls, ADropDownOpensUnderItsFieldOnAScaledStage) {
    Build(R"(Item {
        width: 1280; height: 720
        ComboBox { id: combo; x: 520; y: 336; model: ["A", "B", "C", "D"] }
    })");
    Window().resize(1920, 1080);
    Frames(2);
    TapId("combo");
    Shot("controls_drop_down");
    // The middle of the fourth row: 24 + 8 + 154 = 186 stage pixels below the centre. It is
    // negated below because the engine's y axis points up.
    const double lastRow = 24 + 8 + 3.5 * 44;
    Tap(engine::Vec(100 / engine::PixelsPerUnit, -lastRow / engine::PixelsPerUnit));
    EXPECT_EQ(FindId("combo")->property("currentText").toString(), "D");
}

TEST_F(Controls, AGradientLabelFitsItsWidthAndFollowsItsTextWhileHidden) {
    Build(R"(Item {
        width: 1280; height: 720
        GradientLabel { id: amount; x: 100; y: 100; width: 120; text: "9,999,999,999,999,999"; gradient: "gold" }
    })");
    const QRect wide = Ink(Shot("controls_fitted"));
    EXPECT_TRUE(QRect(100, 100, 120, 30).contains(wide));
    EXPECT_GT(wide.width(), 100);

    QQuickItem* amount = FindId("amount");
    // The text changes while nothing is drawn, so the label must not show its old picture when it
    // returns. A single digit needs no shrinking and therefore stands taller than the long number
    // did.
    amount->setVisible(false);
    amount->setProperty("text", "9");
    EXPECT_TRUE(Ink(Shot("controls_fitted")).isEmpty());
    amount->setVisible(true);
    const QRect narrow = Ink(Shot("controls_fitted"));
    EXPECT_LT(narrow.width(), 20);
    EXPECT_GT(narrow.height(), wide.height());
}
