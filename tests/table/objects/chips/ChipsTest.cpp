/*
 * Drives the chip stacks, the counting text and the flights of chips by stepping the clock and
 * reading the text in between. Land puts chips on a stack directly, while Fly sends ten through
 * the drawer, which moves the text from one value to another as they arrive. Stack and drawer
 * borrow from shared pools, so the tests also count what is in use, to see that chips are given
 * back.
 */
#include "app/model/User.h"
#include "support/UiTest.h"
#include "table/base/AppLinks.h"
#include "table/objects/chips/ChipVipDrawer.h"
#include "table/objects/chips/PosChip.h"

using namespace table;

namespace {

struct Chips : UiTest {
    // A test may leave a link that refers to its own local variables, so the links are cleared
    // before the next test.
    ~Chips() override { AppLinks::Get() = {}; }

    void Land(int index, double value, int count) {
        Chip& chip = pool.GetPooledChip(EnumRoomStatus::Free);
        chip.Idx = index;
        stack.AddChip(chip, value, count);
    }
    void Fly(double value, double from, double to, OnCallback onCompleted = {}) {
        drawer.DrawChipFromToObject(EnumRoomStatus::VIP, value, 10, {stack}, {text, &text, from, to},
                                    onCompleted);
    }

    ChipPooler& pool = ChipPooler::Get();
    ChipVipDrawer& drawer = ChipVipDrawer::Get();
    PosChip& stack = Instantiate<PosChip>(Root());
    StepperText& text = Build("GradientLabel {}").Add<StepperText>();
};

} // namespace

TEST_F(Chips, ACountingTextStepsAndIsColouredBySign) {
    text.SetSymbol("$");
    text.SetValue(1500, true);
    text.StepValue(500, true, true);
    EXPECT_EQ(text.Text(), "$2K");
    EXPECT_EQ(text.Property("gradient"), "yellowToGreen");
    // 2000 less 3000 is -1000; the symbol stays in front of the minus sign.
    text.StepReverse(3000, true, true);
    EXPECT_EQ(text.Text(), "$-1K");
    EXPECT_EQ(text.Property("gradient"), "orangeToRed");

    text.SetValue(core::UtcNow().addSecs(2 * 3600 + 5));
    EXPECT_EQ(text.Text(), "02:00:05");
    text.StepDate(1);
    EXPECT_EQ(text.Text(), "1 days 02:00:05");
}

TEST_F(Chips, ANewTextCancelsTheFadeOfTheLast) {
    // The text waits 3 seconds and fades for 3 more. New text at 5 seconds comes in mid-fade, and
    // the next Hide must again take the full 6.
    text.Hide(3, 3);
    Advance(5);
    text.SetText("again");
    Advance(5);
    EXPECT_TRUE(text.IsActive());
    text.Hide(3, 3);
    Advance(6.1);
    EXPECT_FALSE(text.IsActive());
}

TEST_F(Chips, AStackCountsUpToTheExactValueAndNeverHoldsMoreThanEleven) {
    stack.SetProperty("shortenChipValue", false);
    stack.SetValue(1000);
    // Of three chips worth 300, the first shows the old value, the second adds 100, and the last
    // goes straight to the exact total of 1300.
    for (int index = 0; const char* shown : {"$1000", "$1100", "$1300"}) {
        Land(index++, 300, 3);
        EXPECT_EQ(stack.Text().remove(','), shown);
    }
    stack.SetProperty("shortenChipValue", true);
    // 700 does not divide evenly by 30, yet the total must come to 2000. Chips beyond the eleven
    // kept go back to the pool.
    for (int index = 0; index < 30; ++index)
        Land(index, 700, 30);
    EXPECT_EQ(stack.Text(), "$2K");
    EXPECT_EQ(stack.Count(), 11);
    EXPECT_EQ(pool.Used().size(), 11u);

    stack.ClearStack();
    EXPECT_TRUE(pool.Used().empty());
    EXPECT_FALSE(Sees("$0"));
    // The count starts from what the stack held: nothing, for the first chip of a new stack.
    Land(0, 300, 3);
    EXPECT_TRUE(Sees("$0"));
}

TEST_F(Chips, AStackKeepsOneChipAboveItsCapWhateverTheCapIs) {
    for (const int max : {5, 20, 100}) {
        stack.SetMaxChip(max);
        for (int index = 0; index < 150; ++index)
            Land(index, 100, 150);
        EXPECT_EQ(stack.Count(), max + 1) << max;
        stack.ClearStack();
        EXPECT_EQ(stack.MaxChip(), max) << "clearing keeps the cap";
    }
}

// A stake taken back off a stack used to come back with the next batch to land on it.
TEST_F(Chips, ATakenBackValueStaysOffWhenTheNextBatchLands) {
    stack.SetProperty("shortenChipValue", false);
    for (int index = 0; index < 3; ++index)
        Land(index, 300, 3);
    // Leaves 200, so the batch of 50 must end at 250; if the 100 came back it would be 350.
    stack.ReverseValue(100, false, false, true);
    for (int index = 0; index < 2; ++index)
        Land(index, 50, 2);
    EXPECT_EQ(stack.CurrentValue(), 250);
    EXPECT_EQ(stack.Text(), "$250");
}

TEST_F(Chips, AFlightCountsAsItsChipsLandAndOutlastsTheTablesReset) {
    int completed = 0;
    Fly(1000, 500, 1500, [&] { ++completed; });
    Advance(2.05);
    EXPECT_EQ(text.Text(), "500");
    // The table's reset must not take chips that are still in the air: 0.2 seconds later two more
    // steps of 100 have been counted.
    pool.ResetAll();
    Advance(0.2);
    EXPECT_EQ(text.Text(), "700");
    EXPECT_TRUE(drawer.IsAnimating());
    Advance(0.7);
    EXPECT_EQ(text.Text().remove(','), "1500");
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(drawer.IsAnimating());
    EXPECT_TRUE(pool.Used().empty());
}

TEST_F(Chips, ANewFlightFinishesTheRunningOneFirst) {
    int completed = 0;
    Fly(300, 500, 200, [&] { ++completed; });
    Advance(1);
    // Starting this flight ends the first at once, with its callback and its final 200. Only the
    // ten new chips remain in use.
    Fly(100, 200, 300);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(text.Text(), "200");
    EXPECT_EQ(pool.Used().size(), 10u);
    Advance(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(text.Text(), "300");
}

TEST_F(Chips, VipCardsAreLimitedButTheDateMovesByAllDays) {
    User::Create(EnumLoginType::gp, "1", "Ann").vipDate = core::UtcNow().addDays(10);
    // Fixed before the flight, so the seconds it takes must not shift the date: 10 days held plus
    // 45 bought. Only 30 cards fly for the 45 days.
    const QDateTime expected = core::UtcNow().addDays(55);
    QDateTime restarted;
    AppLinks::Get().StartVipCountDown = [&](const QDateTime& end) { restarted = end; };
    drawer.DrawProfileVip(45, stack, text);
    EXPECT_EQ(VipPooler::Get().Used().size(), 30u);
    ASSERT_TRUE(AdvanceUntil([&] { return !drawer.IsAnimating(); }));
    EXPECT_EQ(restarted, expected);
    EXPECT_TRUE(VipPooler::Get().Used().empty());
}
