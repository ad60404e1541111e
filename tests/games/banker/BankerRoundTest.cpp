// What single messages and the round's drawing operations do to a banker table, with no room behind it.

#include "app/util/Util.h"
#include "devtools/scripts/BankerTables.h"
#include "devtools/scripts/TableScript.h"
#include "games/banker/BankerController.h"
#include "games/banker/PopupBandar.h"
#include "protocol/tables/Banker.h"
#include "support/FakeConnection.h"
#include "support/UiTest.h"
#include "table/base/OwnSeat.h"
#include "table/popups/PopupRebuy.h"
#include "table/popups/PopupStand.h"

#include <QQmlContext>
#include <QQuickItem>

using namespace protocol::literals;

using namespace games;
using banker::House;
using banker::OpenHand;
using banker::Opening;

namespace wire = protocol::banker;

namespace {

constexpr double InHand = 100'000;

struct BankerRound : UiTest {
    BankerRound() { QLocale::setDefault(QLocale(QLocale::English)); }

    void Open(banker::Game game = banker::Game::BQiu, std::vector<int> seated = {1, 2, 3, 4, 5, 6}) {
        devtools::TableScript<BankerController>::EnterRoom(devtools::BankerRoom(game));
        banker::RegisterGame(engine::SceneManager());
        engine::SceneManager().Load(game == banker::Game::BQiu ? "SceneBQiu" : "SceneBCeme");
        Frames(2);
        for (const int sit : seated)
            Game().layout->AddPlayer(sit, devtools::MadeUpPlayer(sit, 6, InHand));
    }
    static BankerController& Game() { return *BankerController::Instance; }
    static Player& Seat(int sit) { return Game().seats->Seat(sit); }
    static QString ChipsShown(int sit) { return Seat(sit).playerChips->Text(); }
    static QString Chips(double amount) { return "$" + app::Util::FormatNumber(amount); }

    // As the room would send it, on the table's clock.
    void Tell(protocol::Message message, double thenSeconds = 0.05) {
        if (const protocol::MessageSpec* declaration = Game().room->Declaration(message.Type()))
            protocol::Conform(*declaration, message);
        Game().room->HandleMessage(message);
        Advance(thenSeconds);
    }
    void Run(Routine routine) { Game().Start(std::move(routine)); }

    static OpenHand Winner(int sit, double stake, double won) {
        return {.sit = sit,
                .conId = "id" + QString::number(sit),
                .winX = 1,
                .betValue = stake,
                .winValue = won,
                .endValue = stake + won,
                .inHand = InHand + won};
    }
    // A stake of `amount` on a seat's stack.
    static void Stake(int sit, double amount) {
        Game().money->DrawBet({.accepted = true,
                               .sit = sit,
                               .conId = "id" + QString::number(sit),
                               .inHand = InHand - amount,
                               .amount = amount,
                               .stack = amount});
    }

    static constexpr double Blind = 1000, BetAmount = 5000;
    // The house banks, and these seats pay the blind and are dealt in.
    static protocol::Message BlindDeal(std::initializer_list<int> sits) {
        protocol::Message deal = protocol::Begin<wire::BlindQiu>(
            "banker"_f = 0, "banker's id"_f = 0, "banker's conId"_f = QString(), "time"_f = 10'000.0f,
            "blind"_f = Blind, "bet"_f = Blind, "bet"_f = 2 * Blind, "bet"_f = BetAmount,
            "bet"_f = 10 * Blind, "buy dealer"_f = 2'000'000.0);
        for (const int sit : sits)
            protocol::AddRecord<wire::BlindQiu>(
                deal, "seat"_f = sit, "id"_f = sit, "conId"_f = "id" + QString::number(sit),
                "stack"_f = InHand - Blind, "blind paid"_f = Blind, "all-in"_f = false, "tile"_f = sit,
                "tile"_f = sit + 7, "tile"_f = sit + 14);
        return deal;
    }
    // The seat's bet after its blind.
    static protocol::Message Bet(int sit) {
        return protocol::Build<wire::Bet>(
            true, "seat"_f = sit, "id"_f = sit, "conId"_f = "id" + QString::number(sit),
            "stack"_f = InHand - Blind - BetAmount, "amount"_f = BetAmount, "stake"_f = Blind + BetAmount,
            "all-in"_f = false, "check"_f = false);
    }

    FakeTable table;
};

} // namespace

// The countdown to a round is the dealer's to say, under the room's caption or the usual one; a second
// start while it runs changes nothing.
TEST_F(BankerRound, TheCountdownRunsInTheDealersBubble) {
    Open();
    struct Case {
        QStringList caption;
        QString shown;
    };
    for (const auto& [caption, shown] :
         {Case{{}, "NEXT ROUND IN"}, Case{{"LAST ROUND IN"}, "LAST ROUND IN"}}) {
        protocol::Message start = protocol::Build<wire::Countdown>(true, "seconds"_f = 5);
        for (const QString& text : caption)
            start.Add(text);
        wire::Countdown.Check(start);
        Tell(start, 1);
        EXPECT_TRUE(TextOf("dealerText").startsWith(shown)) << TextOf("dealerText").toStdString();
        EXPECT_FALSE(Sees("GAME RESET"));
        const QString counting = TextOf("dealerText");
        Tell(protocol::Build<wire::Countdown>(true, "seconds"_f = 9, "caption"_f = QString("ELSEWHERE")),
             0.1);
        EXPECT_EQ(TextOf("dealerText"), counting);
        // Stopping it closes the bubble.
        Tell(protocol::Build<wire::Countdown>(false, "text"_f = QString("WAIT")), 0.1);
        EXPECT_EQ(TextOf("dealerText"), "");
        Tell(protocol::Build<wire::NewRound>("new round"_f = true), 6);
    }
}

// The opened hands sweep to the pick pile with a sound of their own as the next round gathers the tiles; a
// gathering with nothing opened is silent.
TEST_F(BankerRound, OpenedHandsSweepOffWithASound) {
    for (const banker::Game game : {banker::Game::BQiu, banker::Game::BCeme}) {
        Open(game, {1, 2});
        const auto sweeps = [this] { return std::exchange(sound.played, {}).count("whoosin"); };
        const auto gather = [this] {
            Tell(protocol::Build<wire::NewRound>("new round"_f = true), 0.1);
            ASSERT_TRUE(AdvanceUntil([] { return Game().tiles->DealInProgress() == 0; }, 30));
        };
        gather();
        EXPECT_EQ(sweeps(), 0) << "the first gathering";

        const std::size_t size = game == banker::Game::BQiu ? 4 : 2;
        std::vector<banker::DealtHand> dealt;
        std::vector<OpenHand> opened;
        for (const int sit : {1, 2}) {
            dealt.push_back({.sit = sit, .faces = std::vector(size, rules::hiddenTile)});
            std::vector<int> faces(size);
            std::iota(faces.begin(), faces.end(), int(size) * sit);
            opened.push_back({.sit = sit, .faces = faces, .pair0 = sit, .pair1 = sit});
        }
        Run(Game().tiles->DrawCoroutine(dealt, 0));
        ASSERT_TRUE(AdvanceUntil([] { return Game().tiles->DealInProgress() == 0; }, 30));
        EXPECT_EQ(sweeps(), 0) << "a deal that leaves the hands in their rows";
        Run(Game().tiles->OpenCoroutine(opened, 0, {}));
        ASSERT_TRUE(AdvanceUntil([] { return Game().tiles->DealInProgress() == 0; }, 30));
        ASSERT_FALSE(Game().layout->Rows(1).posOpen->Empty());
        sweeps();
        gather();
        EXPECT_EQ(sweeps(), 1) << "after an opening";
        gather();
        EXPECT_EQ(sweeps(), 0) << "once the opened rows are bare";
    }
}

// The table reads only the seconds of a rebuy offer, so a room may send them alone.
TEST_F(BankerRound, ARebuyOfferOfSecondsAloneIsOpened) {
    Open();
    protocol::Message offer = protocol::Build<wire::RebuyOffer>("seconds"_f = 10, "seat"_f = 3);
    offer.Values().pop_back();
    Tell(offer, 0.5);
    EXPECT_TRUE(PopupManager::IsShowing<PopupRebuy>());
}

// A replay that the room refuses leaves the stand-up bar to be tapped again; one that it takes removes the
// bar. A refusal used to leave the bar locked for good.
TEST_F(BankerRound, ARefusedReplayFreesTheStandBar) {
    Open(banker::Game::BCeme, {1, 2});
    PopupManager::Get<PopupStand>().Show([] { PIO::Send<wire::KeepPlaying>(); }, "Generic027");
    const QString bar = SingletonLanguange::Get("Generic027");
    for (const bool seated : {false, true}) {
        TapText(bar);
        TapText(bar);
        EXPECT_EQ(table.connection->TakeSent(), std::vector{protocol::Build<wire::KeepPlaying>()})
            << "one tap, one request, until the answer";
        Tell(protocol::Build<wire::Playing>("seated"_f = seated));
        EXPECT_EQ(PopupStand::Instance->IsActive(), !seated);
    }
}

// A banker's stand that the room refuses takes the bet buttons away, and at Bandar QiuQiu the ready button,
// which Bandar Ceme's banker keeps to open its hand with.
TEST_F(BankerRound, ARefusedBankersStandKeepsTheReadyButtonAtBandarCemeAlone) {
    for (const banker::Game game : {banker::Game::BQiu, banker::Game::BCeme}) {
        Open(game, {1, 2});
        OwnSeat::MoveTo(1);
        Game().betController->AddSit(InHand, 0, {});
        Game().betController->ShowReady([] {}, 10'000);
        Tell(protocol::Build<wire::Stood>(false, "error"_f = 6), 0.5);
        EXPECT_EQ(Game().betController->ReadyShown(), game == banker::Game::BCeme);
        EXPECT_FALSE(Sees("PlayerIsDealer"));
    }
}

// A seat refused, in the room's own refusal or in a "sit" false, closes the bank's buy-in and says why.
TEST_F(BankerRound, ARefusedSeatClosesTheBuyInAndSaysWhy) {
    Open(banker::Game::BQiu, {1, 2});
    const std::vector<std::pair<protocol::Message, QString>> refusals{
        {protocol::Build<wire::NoSeat>(), SingletonLanguange::Get("Alert005")},
        {protocol::Build<wire::Sat>(false, "reason"_f = "That seat is taken"), "That seat is taken"}};
    for (const auto& [refusal, text] : refusals) {
        SCOPED_TRACE(refusal.Type().toStdString());
        PopupManager::Get<PopupBandar>().ShowBuy(3);
        Advance(0.5);
        ASSERT_TRUE(PopupManager::IsShowing<PopupBandar>());
        Tell(refusal, 0.5);
        EXPECT_FALSE(PopupManager::IsShowing<PopupBandar>());
        EXPECT_TRUE(Sees(text));
        PopupManager::EPopupDialog().Hide();
        Advance(0.5);
    }
}

// A refused cash-out whose code cannot be read falls back to the common word, and one that says more than the
// table reads is read all the same.
TEST_F(BankerRound, ARefusedCashOutWithAnUnreadableCodeStillClosesThePopupAndSaysWhy) {
    Open(banker::Game::BQiu, {1, 2});
    for (const protocol::Message& refusal :
         {protocol::Message(wire::CashedOut.Type(), false, 400.0, "busy"),
          protocol::Message(wire::CashedOut.Type(), false, 400.0),
          protocol::Message(wire::CashedOut.Type(), false, 400.0, 5, "more")}) {
        SCOPED_TRACE(refusal.ToString().toStdString());
        PopupManager::Get<PopupBandar>().ShowBuy(3);
        Advance(0.5);
        Tell(refusal, 0.5);
        EXPECT_FALSE(PopupManager::IsShowing<PopupBandar>());
        EXPECT_TRUE(Sees(SingletonLanguange::Get(refusal.Count() > 3 ? "Alert049" : "Alert047")));
        PopupManager::EPopupDialog().Hide();
        Advance(0.5);
    }
}

// Seven winners used to be paid one after another, for more than twenty seconds; each now starts a second
// after the one before, and the bank settles once the last is paid.
TEST_F(BankerRound, WinnersArePaidASecondApart) {
    Open(banker::Game::BCeme, {1, 2, 3, 4, 5, 6, 7});
    std::vector<OpenHand> winners;
    for (int sit = 2; sit <= 7; ++sit) {
        Stake(sit, 1000 * sit);
        winners.push_back(Winner(sit, 1000 * sit, 2000 * sit));
    }
    Advance(3);
    const Opening opening{
        .banker = 1, .bankerConId = "id1", .bankerBefore = InHand, .bankerAfter = 50'000, .paid = 54'000};
    Run(Game().money->PlayerWin(opening, winners));
    // Two seconds' wait, then each winner's ten chips take 1.45 s.
    Advance(2 + 1.6);
    EXPECT_EQ(Game().layout->StackAt(2), winners[0].endValue);
    EXPECT_NE(Game().layout->StackAt(3), winners[1].endValue);
    Advance(1);
    EXPECT_EQ(Game().layout->StackAt(3), winners[1].endValue);
    EXPECT_NE(Game().layout->StackAt(4), winners[2].endValue);

    // The last stack goes home a second after it is paid, and counts up on its seat.
    Advance(4 + 1 + 4);
    for (const OpenHand& hand : winners)
        EXPECT_EQ(ChipsShown(hand.sit), Chips(hand.inHand)) << "seat " << hand.sit;
    EXPECT_EQ(ChipsShown(1), Chips(opening.bankerAfter));
}

// A winner's stack goes home chip by chip, each counted in on the seat, and the win shows there as the last
// chip lands, not as the first sets off. The own panel has the new in-hand as the first chip lands; the
// stack's label stays until the last is home.
TEST_F(BankerRound, TheWinShowsAsTheLastChipHomeLands) {
    for (const banker::Game game : {banker::Game::BQiu, banker::Game::BCeme}) {
        Open(game, {1, 2});
        Game().betController->AddPlayer();
        Game().betController->AddSit(InHand, 0, {});
        Stake(2, 4000);
        Advance(3);
        OpenHand hand = Winner(2, 4000, 6000);
        hand.conId = app::User::Instance->connectId;
        const QString staked = Seat(2).ValueText();
        Run(Game().money->PlayerWin({.banker = 1, .bankerConId = "id1", .bankerBefore = InHand, .paid = 6000},
                                    {hand}));
        sound.played.clear();
        constexpr double Step = 0.02;
        // The seat's counter ticks as each chip lands.
        double shown = -1, firstLanded = -1, lastLanded = -1, panelShown = -1;
        const PosChip& stack = *Game().layout->Rows(2).posChip;
        QString labelAsTheFirstLanded;
        for (double time = Step; time < 12; time += Step) {
            const qsizetype landed = sound.played.count("chip");
            Advance(Step);
            if (sound.played.count("chip") > landed) {
                lastLanded = time;
                if (firstLanded < 0) {
                    firstLanded = time;
                    labelAsTheFirstLanded = stack.Text();
                }
            }
            if (shown < 0 && Seat(2).ValueText() != staked)
                shown = time;
            if (panelShown < 0 && TextsOf("playerChips").contains(Chips(hand.inHand)))
                panelShown = time;
        }
        ASSERT_LT(firstLanded, lastLanded) << "no stack came home";
        EXPECT_DOUBLE_EQ(shown, lastLanded) << "the first chip home landed at " << firstLanded << " s";
        EXPECT_EQ(Seat(2).ValueText(), app::Util::FormatAmount(hand.winValue, true));
        EXPECT_DOUBLE_EQ(panelShown, firstLanded);
        EXPECT_FALSE(labelAsTheFirstLanded.isEmpty());
        EXPECT_EQ(stack.Text(), "");
    }
}

// The losers' chips fly to the banker's seat, which counts them in on a win panel as they land. A stack
// keeps its label until its last chip sets off.
TEST_F(BankerRound, TheBankerCountsInWhatTheLosersStaked) {
    Open();
    Stake(2, 4000);
    Stake(3, 6000);
    Advance(3);
    const Opening opening{.banker = 1, .bankerConId = "id1", .bankerBefore = InHand, .won = 10'000};
    bool handedOver = false;
    Run(Game().money->PlayerLose(opening, {Winner(2, 4000, 0), Winner(3, 6000, 0)},
                                 [&] { handedOver = true; }));
    Advance(2.1);
    EXPECT_EQ(Game().layout->Rows(2).posChip->Text(), "$4K");
    EXPECT_EQ(Game().layout->Rows(3).posChip->Text(), "$6K");
    QStringList counted;
    for (int frame = 0; frame < 4 * 60 && !handedOver; ++frame) {
        Advance(1 / 60.0);
        for (const QString& text : TextsOf("amount"))
            if (!counted.contains(text))
                counted << text;
    }
    ASSERT_TRUE(handedOver);
    EXPECT_TRUE(counted.contains(Chips(opening.won))) << counted.join(' ').toStdString();
    EXPECT_EQ(Game().layout->Rows(2).posChip->Count() + Game().layout->Rows(3).posChip->Count(), 0);
    Advance(3);
    EXPECT_EQ(ChipsShown(1), Chips(InHand + opening.won));
}

// A stack going home leaps half a unit off the felt in the table's layer, then flies to its seat under the
// opened tiles.
TEST_F(BankerRound, AStackGoingHomeLeapsOffTheFeltAndFliesUnderTheOpenedTiles) {
    Open();
    Stake(2, 4000);
    Advance(3);
    PosChip& stack = *Game().layout->Rows(2).posChip;
    Chip* chip = stack.ChipFromTop(0);
    ASSERT_NE(chip, nullptr);
    OpenHand draw = Winner(2, 4000, 0);
    draw.draw = true;
    Run(Game().money->PlayerReturn({draw}, {}));
    ASSERT_TRUE(AdvanceUntil([&] { return stack.Count() == 0; }, 5)) << "the stack never left";
    const auto layer = [&] { return EnumOrderLayer(chip->node.Object().property("sortingLayer").toInt()); };
    // Half a second off the felt, sampled at every frame.
    std::vector<float> heights{chip->node.Position().y()};
    std::vector<EnumOrderLayer> layers;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        heights.push_back(chip->node.Position().y());
        layers.push_back(layer());
    }
    float rise = 0;
    for (std::size_t frame = 0; frame < heights.size(); ++frame) {
        const float along = float(frame) / float(heights.size() - 1);
        rise = std::max(rise, heights[frame] - std::lerp(heights.front(), heights.back(), along));
    }
    EXPECT_GT(rise, 0.4f);
    EXPECT_EQ(layers[layers.size() / 2], EnumOrderLayer::ChipTable) << "it leaps in the table's layer";
    Frames(6);
    EXPECT_EQ(layer(), EnumOrderLayer::Sprite) << "it flies home under the opened tiles";
}

// The bank passes with a marker that turns twice on its way and the dealer chip that goes to the bank's
// stack; a seat's number and the dealer line are said one after the other, the house speaks for itself.
TEST_F(BankerRound, TheMarkerAndTheDealerChipCarryTheBank) {
    Open();
    struct Case {
        int sit;
        bool sound;
        QStringList voices;
        QString said;
    };
    const Case cases[] = {
        {3, true, {"dplayerthree", "ddealer"}, "PLAYER 3 DEALER"},
        {0, true, {"dnodealer"}, "I AM DEALER"},
        {5, false, {"dplayerfive", "ddealer"}, "PLAYER 5 DEALER"},
        {0, false, {}, ""},
    };
    const auto voices = [this] {
        QStringList said;
        for (const QString& played : sound.played)
            if (played.startsWith("dplayer") || played.endsWith("dealer"))
                said << played;
        return said;
    };
    engine::Node& marker = *Game().money->dealerMarker;
    for (const Case& step : cases) {
        const int before = Game().money->CurrentDealer();
        const float turnedFrom = marker.Euler().z();
        sound.played.clear();
        Game().money->SetDealer(step.sit, true, step.sound);
        Advance(0.25);
        EXPECT_EQ(Game().money->CurrentDealer(), before);
        EXPECT_GT(std::abs(marker.Euler().z() - turnedFrom), 1) << "seat " << step.sit;
        Advance(0.85);
        EXPECT_EQ(Game().money->CurrentDealer(), step.sit);
        EXPECT_LT((marker.Position() - Game().layout->Rows(step.sit).posDealer->Position()).length(), 1e-3);
        EXPECT_LT((Game().money->chipDealer->Position() - Game().layout->Rows(step.sit).posChip->Position())
                      .length(),
                  1e-3);
        EXPECT_EQ(TextOf("dealerText"), step.said) << "seat " << step.sit;
        EXPECT_EQ(TextsOf("playerDealer").size(), step.sit == House ? 0u : 1u) << "seat " << step.sit;
        Advance(2.5);
        EXPECT_EQ(voices(), step.voices) << "seat " << step.sit;
    }
    // The bank that stays where it is says nothing.
    sound.played.clear();
    Game().money->SetDealer(House, true, true);
    Advance(1.5);
    EXPECT_TRUE(voices().isEmpty());
}

// The calls to bet, to arrange the tiles and of the shuffle stay up for five seconds; the gathering fades
// the seats back in.
TEST_F(BankerRound, TheLongerCallsStayUpFiveSeconds) {
    Open(banker::Game::BQiu, {2, 4});
    Seat(2).node.SetAlpha(0.3f);
    const auto staysUp = [this](const QString& key) {
        const QString text = SingletonLanguange::Get(key);
        if (!AdvanceUntil([&] { return TextOf("dealerText") == text; }, 10))
            return testing::AssertionFailure() << key.toStdString() << " never said";
        Advance(4.8);
        if (TextOf("dealerText") != text)
            return testing::AssertionFailure() << key.toStdString() << " gone too soon";
        Advance(0.8);
        if (TextOf("dealerText") == text)
            return testing::AssertionFailure() << key.toStdString() << " stays too long";
        return testing::AssertionSuccess();
    };
    Tell(protocol::Build<wire::NewRound>("new round"_f = true));
    EXPECT_TRUE(staysUp("Generic046"));
    EXPECT_EQ(Seat(2).node.Alpha(), 1);

    protocol::Message blind = protocol::Begin<wire::BlindQiu>(
        "banker"_f = 0, "banker's id"_f = 0, "banker's conId"_f = QString(), "time"_f = 10'000.0f,
        "blind"_f = 1000.0, "bet"_f = 1000.0, "bet"_f = 2000.0, "bet"_f = 5000.0, "bet"_f = 10'000.0,
        "buy dealer"_f = 2'000'000.0);
    for (const int sit : {2, 4})
        protocol::AddRecord<wire::BlindQiu>(
            blind, "seat"_f = sit, "id"_f = sit, "conId"_f = "id" + QString::number(sit),
            "stack"_f = InHand - 1000, "blind paid"_f = 1000.0, "all-in"_f = false, "tile"_f = sit,
            "tile"_f = sit + 7, "tile"_f = sit + 14);
    wire::BlindQiu.Check(blind);
    Tell(blind);
    EXPECT_TRUE(staysUp("Generic032"));
    protocol::Message last = protocol::Begin<wire::LastTileQiu>("time"_f = 10'000.0f);
    for (const int sit : {0, 2, 4})
        protocol::AddRecord<wire::LastTileQiu>(last, "seat"_f = sit, "id"_f = sit,
                                               "conId"_f = "id" + QString::number(sit), "tile"_f = sit + 21);
    wire::LastTileQiu.Check(last);
    Tell(last);
    EXPECT_TRUE(staysUp("Generic049"));
}

// A bet on top of the blind: the dealer says the bet and the seat shows it spent, and the stack's label
// counts again to the whole stake, the blind in it once.
TEST_F(BankerRound, APlacedBetSaysTheBetAndItsStackShowsTheBlindAndTheBet) {
    Open(banker::Game::BQiu, {2, 4});
    Tell(BlindDeal({2, 4}), 2);
    ASSERT_EQ(Game().layout->StackAt(2), Blind);

    Tell(Bet(2), 0.1);
    EXPECT_EQ(TextOf("dealerText"), Game().layout->NameAt(2) + " " + app::Util::FormatChip(BetAmount));
    EXPECT_EQ(Seat(2).ValueText(), app::Util::FormatAmount(-BetAmount, true));
    // The label starts again as the first chip lands, and steps up chip by chip.
    EXPECT_EQ(Game().layout->Rows(2).posChip->Text(), app::Util::FormatAmount(Blind, true));
    Advance(0.15);
    EXPECT_EQ(Game().layout->Rows(2).posChip->Text(), app::Util::FormatAmount(0, true));
    Advance(0.1);
    EXPECT_EQ(Game().layout->Rows(2).posChip->Text(),
              app::Util::FormatAmount((Blind + BetAmount) / 10, true));
    Advance(2);
    EXPECT_EQ(Game().layout->StackAt(2), Blind + BetAmount);
    EXPECT_EQ(Game().layout->Rows(2).posChip->Text(), app::Util::FormatAmount(Blind + BetAmount, true));
}

// A seat whose figure the table does not show pays its blind and places its bet from its place all the same,
// as the room dealt it in: the chips lie on its stack for the opening to take or pay.
TEST_F(BankerRound, ASeatWithNoFigureShownStakesItsBlindAndItsBet) {
    Open(banker::Game::BQiu, {2});
    ASSERT_FALSE(Seat(5).HasPlayer());
    Tell(BlindDeal({2, 5}), 2);
    for (const int sit : {2, 5}) {
        EXPECT_EQ(Game().layout->StackAt(sit), Blind) << sit;
        EXPECT_GT(Game().layout->Rows(sit).posChip->Count(), 0) << sit;
    }
    Tell(Bet(5), 0.1);
    EXPECT_EQ(Seat(5).ValueText(), app::Util::FormatAmount(-BetAmount, true));
    Advance(2);
    EXPECT_EQ(Game().layout->StackAt(5), Blind + BetAmount);
}

// With every seat taken, no place's bet stack, nor the bank's marker where it stands for that place, lies on
// another place's tiles, opened hand, plate or stack, nor the marker on its own place's stack: the lower
// seats' stacks once lay on their neighbours' hands, and the marker of a side seat on the card row above it.
TEST_F(BankerRound, NoStackOrMarkerLiesOnAnotherPlacesPieces) {
    constexpr double Unit = 128, Margin = 2;
    const auto box = [](engine::Vec3 at, double width, double height, double down = 0) {
        const QPointF centre(640 + at.x() * Unit, 360 - at.y() * Unit + down);
        return QRectF(centre - QPointF(width, height) / 2, QSizeF(width, height));
    };
    for (const banker::Game game : {banker::Game::BQiu, banker::Game::BCeme}) {
        const int seats = banker::SeatCount(game), tiles = game == banker::Game::BQiu ? 4 : 2;
        std::vector<int> all(seats);
        std::iota(all.begin(), all.end(), 1);
        Open(game, all);
        // What each place shows that another's pieces must leave clear, and what it puts down itself.
        std::vector<std::vector<std::pair<std::string, QRectF>>> shows(seats + 1), puts(seats + 1);
        for (int place = House; place <= seats; ++place) {
            const BankerSeat& rows = Game().layout->Rows(place);
            const double card = rows.posCard->Property("tileWidth").toDouble();
            const double open = rows.posOpen->Property("tileWidth").toDouble();
            const double pitch = 1.025 * open;
            if (place != House) {
                shows[place].emplace_back("portrait", box(rows.place->Position(), 104, 104));
                shows[place].emplace_back("plate", box(rows.place->Position(), 150, 50, 65));
            }
            shows[place].emplace_back("tiles", box(rows.posCard->Position(), tiles * 1.025 * card, 2 * card));
            shows[place].emplace_back("opened hand",
                                      box(rows.posOpen->Position(), tiles * pitch + 16, 2 * open + 16));
            shows[place].emplace_back("hand's values",
                                      box(rows.posOpen->Position(), tiles * pitch + 30, 30, -(open + 8)));
            for (auto* list : {&shows[place], &puts[place]}) {
                list->emplace_back("stack", box(rows.posChip->Position(), 72, 64, -4));
                list->emplace_back("stack's label", box(rows.posChip->Position(), 76, 24, 26));
            }
            puts[place].emplace_back("marker", box(rows.posDealer->Position(), 43, 43));
        }
        for (int place = House; place <= seats; ++place)
            for (const auto& [what, rect] : puts[place])
                for (int other = House; other <= seats; ++other)
                    for (const auto& [whose, covered] : shows[other])
                        EXPECT_TRUE((other == place && (what != "marker" || !whose.starts_with("stack"))) ||
                                    !rect.adjusted(-Margin, -Margin, Margin, Margin).intersects(covered))
                            << (game == banker::Game::BQiu ? "Bandar QiuQiu" : "Bandar Ceme") << ": place "
                            << place << "'s " << what << " on place " << other << "'s " << whose;
    }
}

// Where the items with that QML id are drawn, each with its text, in stage pixels; an item of no size stands
// for what it holds.
std::vector<std::pair<QString, QRectF>> Drawn(StageTest& stage, const QString& id) {
    std::vector<std::pair<QString, QRectF>> drawn;
    for (const QQuickItem* item : stage.VisibleItems()) {
        const QQmlContext* context = qmlContext(item);
        if (!context || context->objectForName(id) != item)
            continue;
        QRectF box = item->mapRectToScene(item->boundingRect());
        if (box.isEmpty())
            for (const QQuickItem* child : item->childItems())
                if (child->isVisible())
                    box |= child->mapRectToScene(child->boundingRect());
        drawn.emplace_back(item->property("text").toString(), box);
    }
    return drawn;
}

std::string Text(const QRectF& box) {
    return QString("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).toStdString();
}

QRectF DrawnTiles(const PosCard& row) {
    QRectF box;
    for (const Ref<Card>& tile : row.CardList) {
        const QQuickItem& item = dynamic_cast<const engine::SpriteNode&>(tile->node).Item();
        box |= item.mapRectToScene(item.boundingRect());
    }
    return box;
}

// With every seat taken and whichever place banks, no place's bet, its chips wherever they land or its label,
// nor the bank's marker, lies on that place's own tile row, opened hand or pair values, as they are drawn:
// the stacks of the lower seats once lay on their own rows, and the pair values of the opened hands at the
// bottom on their bets' labels. Nor does a hand's name lie on a portrait or plate: the lower seats' names
// once covered the tops of their own portraits.
TEST_F(BankerRound, APlacesBetLeavesItsOwnTilesAndOpenedHandInSight) {
    constexpr double Unit = 128, Margin = 2;
    // Every other hand has a name in place of its values, each place in turn as the bank moves round.
    const auto Named = [](int place, int banker) { return (place + banker) % 2 == 1; };
    // Where a bet's chips may land about its stack: the flights' scatter and half a chip.
    constexpr double ChipReach = (0.2 + 0.25 / 2) * Unit;
    for (const banker::Game game : {banker::Game::BQiu, banker::Game::BCeme}) {
        const int seats = banker::SeatCount(game), size = game == banker::Game::BQiu ? 4 : 2;
        const std::string table = game == banker::Game::BQiu ? "Bandar QiuQiu" : "Bandar Ceme";
        std::vector<int> all(seats);
        std::iota(all.begin(), all.end(), 1);
        for (int banker = House; banker <= seats; ++banker) {
            Open(game, all);
            Game().money->SetDealer(banker, false, false);
            std::vector<banker::DealtHand> dealt;
            std::vector<OpenHand> opened;
            for (int place = House; place <= seats; ++place) {
                dealt.push_back({.sit = place, .faces = std::vector(std::size_t(size), rules::hiddenTile)});
                std::vector<int> faces(static_cast<std::size_t>(size));
                std::iota(faces.begin(), faces.end(), size * place);
                opened.push_back({.sit = place,
                                  .isDealer = place == banker,
                                  .faces = faces,
                                  .pair0 = place,
                                  .pair1 = place,
                                  .special = Named(place, banker) ? rules::EnumQiuSpecial::Twin
                                                                  : rules::EnumQiuSpecial::None,
                                  .twin = Named(place, banker)});
            }
            Run(Game().tiles->DrawCoroutine(dealt, 0));
            ASSERT_TRUE(AdvanceUntil([] { return Game().tiles->DealInProgress() == 0; }, 30));
            // A stake of its own size at each seat, so that each label says whose it is.
            for (int sit = 1; sit <= seats; ++sit)
                if (sit != banker)
                    Stake(sit, 10'000.0 * sit);
            Advance(2);
            std::map<int, QRectF> labels;
            for (const auto& [text, box] : Drawn(*this, "chipTextValue"))
                for (int sit = 1; sit <= seats; ++sit)
                    if (text == Game().layout->Rows(sit).posChip->Text() && !text.isEmpty())
                        labels[sit] = box;
            const auto bet = [&](int place) {
                std::vector<std::pair<std::string, QRectF>> pieces;
                const engine::Vec3 at = Game().layout->Rows(place).posChip->Position();
                const QPointF centre(640 + at.x() * Unit, 360 - at.y() * Unit);
                const double reach = place == banker ? 0.25 / 2 * Unit : ChipReach;
                pieces.emplace_back(place == banker ? "bank's chip" : "chips",
                                    QRectF(centre - QPointF(reach, reach), centre + QPointF(reach, reach)));
                if (labels.contains(place))
                    pieces.emplace_back("label", labels.at(place));
                if (place == banker) {
                    const QQuickItem& marker = Game().money->dealerMarker->Item();
                    pieces.emplace_back("bank's marker", marker.mapRectToScene(marker.boundingRect()));
                }
                return pieces;
            };
            const auto expectApart = [&](int place, const std::string& what, const QRectF& shown) {
                for (const auto& [piece, box] : bet(place))
                    EXPECT_FALSE(box.adjusted(-Margin, -Margin, Margin, Margin).intersects(shown))
                        << table << ", the bank at " << banker << ": place " << place << "'s " << piece
                        << " on its own " << what << ", " << Text(box) << " on " << Text(shown);
            };
            for (int place = House; place <= seats; ++place) {
                ASSERT_EQ(Game().layout->Rows(place).posCard->Count(), size) << table << ", place " << place;
                expectApart(place, "tile row", DrawnTiles(*Game().layout->Rows(place).posCard));
            }
            Run(Game().tiles->OpenCoroutine(opened, 0, {}));
            ASSERT_TRUE(AdvanceUntil([] { return Game().tiles->DealInProgress() == 0; }, 60));
            std::map<int, int> values;
            for (const QString id : {"valueLeft", "valueRight"})
                for (const auto& [text, box] : Drawn(*this, id)) {
                    const int place = text.toInt();
                    ++values[place];
                    expectApart(place, "pair value " + text.toStdString(), box);
                }
            for (int place = House; place <= seats; ++place) {
                EXPECT_EQ(values[place], Named(place, banker)         ? 0
                                         : game == banker::Game::BQiu ? 2
                                                                      : 1)
                    << table << ", place " << place;
                expectApart(place, "opened hand", DrawnTiles(*Game().layout->Rows(place).posOpen));
            }
            for (const auto& [text, box] : Drawn(*this, "bankerBackground"))
                expectApart(banker, "opened hand's frame", box);
            // Each hand's name lies on no portrait or plate, its own among them.
            std::vector<std::pair<std::string, QRectF>> places;
            for (const QString id : {"playerProfile", "plate"})
                for (const auto& [text, box] : Drawn(*this, id))
                    places.emplace_back(id.toStdString(), box);
            ASSERT_GE(places.size(), 2u * std::size_t(seats)) << table;
            int names = 0;
            for (const auto& [text, name] : Drawn(*this, "valueSpecial")) {
                ++names;
                for (const auto& [what, box] : places)
                    EXPECT_FALSE(name.adjusted(-Margin, -Margin, Margin, Margin).intersects(box))
                        << table << ", the bank at " << banker << ": the hand's name " << text.toStdString()
                        << " at " << Text(name) << " on a " << what << " at " << Text(box);
            }
            EXPECT_EQ(names, std::ranges::count_if(std::views::iota(House, seats + 1),
                                                   [&](int place) { return Named(place, banker); }))
                << table << ", the bank at " << banker;
        }
    }
}

// The panel's turn buttons letter their words at one size, the amounts as CHECK and ALL IN.
TEST_F(BankerRound, TheTurnButtonsLetterTheirWordsAtOneSize) {
    Open();
    Game().betController->AddPlayer();
    Game().betController->AddSit(InHand, 0, {});
    Game().betController->ShowBet({10'000, 20'000, 50'000, 100'000}, true, 10'000);
    Advance(1);
    std::map<QString, qreal> heights;
    for (const QString id : {"btnCheck", "btnBet1", "btnBet2", "btnBet3", "btnBet4", "btnAllIn"}) {
        ASSERT_TRUE(FindId(id)) << id.toStdString();
        std::vector<QQuickItem*> items{FindId(id)};
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
                heights[item->property("text").toString()] = item->property("contentHeight").toReal();
            for (QQuickItem* child : item->childItems())
                items.push_back(child);
        }
    }
    ASSERT_EQ(heights.size(), 6u);
    for (const auto& [word, height] : heights)
        EXPECT_EQ(height, heights.at("CHECK")) << word.toStdString();
}

// The amount just bet is named, lies in the action panel where the bet buttons were, and gives way to the
// ready button.
TEST_F(BankerRound, TheBetJustPlacedIsNamedInThePanelUntilTheReadyButton) {
    for (const auto& [language, caption] :
         {std::pair{app::EnumLanguange::en, "YOUR BET"}, std::pair{app::EnumLanguange::id, "TARUHANMU"}}) {
        ASSERT_TRUE(SingletonLanguange::InitLanguage(language));
        Open();
        Game().betController->AddPlayer();
        Game().betController->AddSit(InHand, 0, {});
        Game().betController->SetInHand(InHand - 100'000);
        Game().betController->SetBetStat(100'000);
        Advance(0.5);
        ASSERT_TRUE(FindId("betStat"));
        const QQuickItem& amount = *FindId("betStat");
        EXPECT_EQ(amount.property("text").toString(), "$100,000");
        ASSERT_EQ(amount.childItems().size(), 1);
        const QQuickItem& name = *amount.childItems().front();
        EXPECT_EQ(name.property("text").toString(), caption);
        const QRectF shown =
            amount.mapRectToScene(QRectF(0, 0, amount.property("contentWidth").toReal(), amount.height()))
                .united(name.mapRectToScene(QRectF(QPointF(), name.size())));
        EXPECT_GE(shown.top(), 640);
        EXPECT_LE(shown.right(), 1280);
        for (const char* other : {"playerChips", "dealerLabel", "piritLabel"})
            if (const QQuickItem* item = FindId(other)) {
                EXPECT_FALSE(shown.intersects(item->mapRectToScene(item->boundingRect()))) << other;
            }
        Game().betController->ShowReady([] {}, 5'000);
        Advance(0.1);
        EXPECT_FALSE(FindId("betStat"));
    }
}

// The panel's switches ask and show only what the room answers: a seat that cannot cover a new buy-dealer
// value gives the bank up whether or not its switch is on; the "pirit" request goes back off and stays
// usable; with no connection the switch is left as the player put it and nothing is sent.
TEST_F(BankerRound, ThePanelsSwitchesAskTheRoom) {
    Open(banker::Game::BCeme, {1, 2});
    app::User::Instance->vipDate = core::UtcNow().addDays(1);
    BetControllerBanker& panel = *Game().betController;
    panel.AddPlayer();
    table.connection->TakeSent();
    panel.AddSit(InHand, 2 * InHand, {});
    EXPECT_EQ(table.connection->TakeSent(), std::vector{protocol::Build<wire::AskBank>(false)});

    Advance(0.5);
    TapId("switchPirit");
    Advance(0.1);
    EXPECT_EQ(table.connection->TakeSent(), std::vector{protocol::Build<wire::SlowReveal>("on"_f = true)});
    ASSERT_TRUE(FindId("switchPirit"));
    EXPECT_FALSE(FindId("switchPirit")->property("checked").toBool());
    EXPECT_TRUE(FindId("switchPirit")->property("enabled").toBool());

    table.connection->connected = false;
    TapId("switchPirit");
    Advance(0.1);
    EXPECT_TRUE(table.connection->TakeSent().empty());
    EXPECT_TRUE(FindId("switchPirit")->property("checked").toBool());
}

// At Bandar Ceme the player's own bet countdown takes the bottom seat's profile button out of reach, and
// gives it back as the countdown ends; Bandar QiuQiu leaves it be.
TEST_F(BankerRound, TheOwnBetCountdownHoldsTheBottomProfileAtBandarCemeAlone) {
    constexpr int Bottom = 4;
    // The profile buttons that may be tapped: the seats', and the panel's own strip.
    const auto inReach = [this] {
        return std::ranges::count_if(VisibleItems(), [](const QQuickItem* item) {
            const QQmlContext* context = qmlContext(item);
            return context && context->objectForName("playerProfile") == item && item->isEnabled();
        });
    };
    for (const auto& [game, held] : {std::pair{banker::Game::BCeme, true}, {banker::Game::BQiu, false}}) {
        Open(game, {1, 2});
        table::Occupant own = devtools::MadeUpPlayer(Bottom, banker::SeatCount(game), InHand);
        own.connectId = app::User::Instance->connectId;
        Game().layout->AddPlayer(Bottom, own);
        table::OwnSeat::MoveTo(Bottom);
        banker::BlindDeal deal{.milliseconds = 5000, .blind = 1000, .bets = {1000, 2000, 5000, 10000}};
        for (const int sit : {1, 2, Bottom})
            deal.hands.push_back(
                {.sit = sit,
                 .conId = sit == Bottom ? own.connectId : "id" + QString::number(sit),
                 .inHand = InHand,
                 .faces = std::vector(game == banker::Game::BCeme ? 1u : 3u, rules::hiddenTile)});
        Advance(0.5);
        const auto before = inReach();
        Game().HandleBlind(deal);
        const std::string table = game == banker::Game::BCeme ? "Bandar Ceme" : "Bandar QiuQiu";
        ASSERT_TRUE(AdvanceUntil([this] { return FindId("btnBet1") != nullptr; }, 10)) << table;
        EXPECT_EQ(inReach(), before - (held ? 1 : 0)) << table;
        Advance(6);
        EXPECT_FALSE(FindId("btnBet1")) << table;
        EXPECT_EQ(inReach(), before) << table;
    }
}

// A table state that finds the player seated starts Bandar QiuQiu's panel over, while Bandar Ceme's keeps the
// seat's stand button and profile strip.
TEST_F(BankerRound, ATableStateKeepsTheSeatControlsAtBandarCemeAlone) {
    for (const auto& [game, kept] : {std::pair{banker::Game::BCeme, true}, {banker::Game::BQiu, false}}) {
        Open(game);
        BetControllerBanker& panel = *Game().betController;
        panel.AddPlayer();
        panel.AddSit(InHand, 0, {});
        Advance(0.1);
        ASSERT_TRUE(FindId("btnStand"));
        panel.AddPlayer();
        Advance(0.1);
        const std::string table = game == banker::Game::BCeme ? "Bandar Ceme" : "Bandar QiuQiu";
        EXPECT_EQ(FindId("btnStand") != nullptr, kept) << table;
        EXPECT_EQ(FindId("btnBuy") != nullptr, kept) << table;
        EXPECT_TRUE(FindId("toggleEmoji")) << table;
    }
}

// On a phone the mix and switch buttons take the profile strip's turn.
TEST_F(BankerRound, MixAndSwitchTakeTheProfileStripsTurn) {
    Open();
    BetControllerBanker& panel = *Game().betController;
    panel.AddPlayer();
    panel.AddSit(InHand, 0, {});
    Advance(0.5);
    ASSERT_TRUE(FindId("btnMin"));
    panel.ShowMixSwitch([] {}, [] {});
    Advance(0.1);
    EXPECT_TRUE(FindId("btnMix"));
    EXPECT_FALSE(FindId("btnMin"));
    panel.HideMixSwitch();
    Advance(0.1);
    EXPECT_TRUE(FindId("btnMin"));
}
