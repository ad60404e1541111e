/*
 * Feeds lines to the on-screen console, through the core log or straight through HandleLog, and
 * reads back what it would show. It covers the collapsing of repeats, lines logged from several
 * threads, the limit on kept lines, the colours and the key that opens it. Lines logged on the
 * main thread can be read at once, while those from other threads need a frame first.
 */
#include "devtools/admin/Console.h"
#include "support/UiTest.h"

#include <thread>

namespace devtools {
namespace {

class ConsoleTest : public UiTest {
protected:
    QStringList Listed() {
        QStringList texts;
        for (const Console::Log* log : console.Shown())
            texts << log->message;
        return texts;
    }

    // Made anew for each test, so no lines carry over from one to the next.
    Console& console = Instantiate<Console>(Root());
};

TEST_F(ConsoleTest, CollectsTheDebugLogAndCollapsesOnlyRepeatsInARow) {
    core::KeepLogEnabled();
    for (const char* message : {"A", "A", "B", "A"})
        core::Log() << message;
    EXPECT_EQ(Listed(), QStringList({"A", "A", "B", "A"}));
    // Only neighbours merge: A, A, B, A becomes A, B, A, and the last A keeps its own line.
    console.SetCollapse(true);
    EXPECT_EQ(Listed(), QStringList({"A", "B", "A"}));

    console.Clear();
    core::LogError() << "C";
    EXPECT_EQ(Listed(), QStringList{"C"});
    EXPECT_EQ(console.Shown().front()->type, Console::LogType::Error);
}

// Lines from Qt's own threads used to go straight into the list that the main loop reads and draws.
TEST_F(ConsoleTest, LinesFromOtherThreadsArriveWholeOnTheMainLoop) {
    core::KeepLogEnabled();
    constexpr int perThread = 200;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 3; ++thread)
        threads.emplace_back([thread] {
            for (int line = 0; line < perThread; ++line)
                core::Log() << "t" + QString::number(thread);
        });
    for (int line = 0; line < perThread; ++line)
        core::Log() << "main";
    for (std::thread& thread : threads)
        thread.join();
    // Joining the threads proves only that the lines were logged. This frame lets the main loop
    // take them into the list.
    Frames(1);
    const QStringList listed = Listed();
    // Three threads and the main one with 200 lines each make 800. The counts per text then show
    // that none was lost, doubled or mixed with another.
    EXPECT_EQ(listed.size(), 4 * perThread);
    for (const char* text : {"main", "t0", "t1", "t2"})
        EXPECT_EQ(listed.count(text), perThread) << text;
}

TEST_F(ConsoleTest, KeepsOnlyTheNewestThousandLines) {
    for (int i = 0; i < 1500; ++i)
        console.HandleLog(QString::number(i), {}, Console::LogType::Log);
    const QStringList listed = Listed();
    ASSERT_EQ(listed.size(), 1000);
    // With 1,500 lines and room for 1,000, the oldest 500, numbered 0 to 499, are dropped.
    EXPECT_EQ(listed.front(), "500");
    EXPECT_EQ(listed.back(), "1499");
}

TEST_F(ConsoleTest, ColoursEachKindAndTheKeyShowsAndHidesIt) {
    const QColor yellow = QColor::fromRgbF(1, 235 / 255.0f, 4 / 255.0f), red(Qt::red), white(Qt::white);
    for (const auto& [type, colour] : {std::pair{Console::LogType::Warning, yellow},
                                       {Console::LogType::Error, red},
                                       {Console::LogType::Exception, red},
                                       {Console::LogType::Log, white},
                                       {Console::LogType::Assert, white}})
        EXPECT_EQ(Console::ColorOf(type), colour) << int(type);

    console.HandleLog("shown", {}, Console::LogType::Warning);
    Frames(1);
    // The console collects lines while hidden but draws nothing until its key is pressed.
    EXPECT_FALSE(Sees("shown"));
    PressKey(Qt::Key_QuoteLeft);
    EXPECT_TRUE(console.IsShown() && Sees("shown"));
    TapText("Close");
    EXPECT_FALSE(console.IsShown());
    // Two presses open it and close it again, so it ends hidden as it began.
    PressKey(Qt::Key_QuoteLeft);
    PressKey(Qt::Key_QuoteLeft);
    EXPECT_FALSE(console.IsShown());
}

} // namespace
} // namespace devtools
