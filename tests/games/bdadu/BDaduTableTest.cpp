// The dice table with no room: single messages, and the faults that it must not have.

#include "app/util/Util.h"
#include "games/bdadu/BDaduScript.h"
#include "platform/device/Settings.h"
#include "protocol/tables/BDadu.h"
#include "support/Heard.h"
#include "table/popups/PopupBuyShop.h"
#include "table/popups/PopupRebuy.h"
#include "table/popups/social/chat/PopupChatMobile.h"

using namespace protocol::literals;

using namespace games::bdadu;
using namespace rules::DiceBet;

namespace wire = protocol::bdadu;

namespace {

struct BDaduTable : BDaduScript {

    void OpenBetting() {
        Open();
        Init();
        Tell(protocol::Build<wire::Reset>("new round"_f = true), 2);
        Tell(protocol::Build<wire::Betting>("seconds"_f = 15, 0.0, 0.0), 0.5);
    }

    void RollFourFiveSix() {
        Tell(protocol::Build<wire::Roll>(true, "face"_f = 4, "face"_f = 5, "face"_f = 6, "variant"_f = 0,
                                         "variant"_f = 1, "variant"_f = 2),
             2.1);
    }

    // Nothing lost, and the bets of places 1 and 8 on Big paid back twice over.
    void PayBothBigBets(double seconds) {
        Tell(protocol::Build<wire::Lose>("taken"_f = 0.0), 0.2);
        Tell(protocol::Build<wire::Win>(true, "paid"_f = 3 * Unit, "place"_f = 1, "id"_f = 1,
                                        "conId"_f = IdOf(1), "kind"_f = Big, "stake"_f = Unit,
                                        "returned"_f = 2 * Unit, "chips here"_f = 41 * Unit, "place"_f = 8,
                                        "id"_f = 8, "conId"_f = IdOf(8), "kind"_f = Big, "stake"_f = 2 * Unit,
                                        "returned"_f = 4 * Unit, "chips here"_f = 42 * Unit),
             seconds);
    }

    // Place 1's bet of one unit, leaving it 35 units.
    static void PitchPlaceOnesBet(int kind) {
        Game().money->DrawChips({.enumBDaduBet = EnumBDaduBet(kind),
                                 .betValue = Unit,
                                 .sitNo = 1,
                                 .conId = "1",
                                 .playerInHand = 35 * Unit},
                                BDaduMoney::OtherBetChips);
    }

    static std::vector<int> Lit() {
        std::vector<int> lit;
        for (const auto& area : Game().board->Areas())
            if (area->Lit())
                lit.push_back(int(area->Kind()));
        std::ranges::sort(lit);
        return lit;
    }
};

// The leave-table menu's stand sends the stand and asks nothing; the panel's stand button asks first.
TEST_F(BDaduTable, TheLeaveMenusStandSendsTheStandAndThePanelsAsksFirst) {
    Open();
    Init();
    Sent();
    Game().OnHomeClicked();
    Advance(0.5);
    TapText(SingletonLanguange::Get("BERDIRI"));
    Advance(0.5);
    auto sent = Sent();
    EXPECT_EQ(std::ranges::count(sent, QString("stnd"), &Message::Type), 1);
    EXPECT_FALSE(Sees(SingletonLanguange::Get("Confirm008")));

    Game().StandCallback(true);
    Advance(0.5);
    EXPECT_TRUE(Sees(SingletonLanguange::Get("Confirm008")));
    EXPECT_TRUE(Sent().empty());
}

// A refused roll or payout may carry the values of an accepted one after its false; the banker still says so.
TEST_F(BDaduTable, RefusalsThatCarryValuesAreStillSaid) {
    OpenBetting();
    for (const auto& [refusal, key] :
         {std::pair{Message(wire::Roll.Type(), false, 4, 5, 6, 0, 1, 2), "Generic034"},
          {Message(wire::Win.Type(), false, 3 * Unit), "Generic041"}}) {
        SCOPED_TRACE(key);
        Tell(refusal, 0.5);
        EXPECT_TRUE(Sees(SingletonLanguange::Get(key)));
        Advance(2.5);
    }
}

// Every recorded tumble ends so that the settling move shows the face that was rolled.
TEST_F(BDaduTable, EveryClipSettlesOnItsFace) {
    Open();
    for (int variant = 0; variant < 5; ++variant)
        for (int face = 1; face <= 6; ++face) {
            const DiceData dice{{face, 7 - face, face}, {variant, variant, variant}};
            Game().board->Roll(dice);
            Advance(1.8);
            ASSERT_FALSE(Game().board->IsAnimating());
            for (int index = 0; index < 3; ++index)
                EXPECT_EQ(DiceCube::FaceUp(Game().board->Dices(index).node.Rotation()),
                          dice.sides[std::size_t(index)])
                    << dice.Anim(index);
        }

    // A variant that was never recorded plays the first.
    EXPECT_EQ(TableBDadu::ClipName({{3, 3, 3}, {9, 0, 0}}, 0, ClipSet::Load(TableBDadu::ClipFile)), "030");
}

TEST_F(BDaduTable, ARollLightsTheAreasThatItPays) {
    Open();
    const auto pair = [](int first, int second) {
        return Pair12 +
               int(std::ranges::find(rules::PairFaces, std::array{first, second}) - rules::PairFaces.begin());
    };
    Game().board->Roll({{4, 4, 6}});
    Advance(2);
    EXPECT_EQ(Lit(), (std::vector{Double1 + 3, Number4 + 10, pair(4, 6), Single1 + 3, Single1 + 5, Big}));
    Game().board->HideGlow();
    EXPECT_TRUE(Lit().empty());
}

// The waiting count pops at each second; the betting window ticks with the looped clip alone, until the roll.
TEST_F(BDaduTable, TheBettingWindowTicksAndTheWaitingCountPops) {
    Open();
    Init();
    sound.played.clear();
    Tell(protocol::Build<wire::Countdown>("seconds"_f = 5), 3);
    EXPECT_GE(sound.played.count("blop"), 3);
    EXPECT_TRUE(sound.looping.isEmpty());

    Tell(protocol::Build<wire::Reset>("new round"_f = true), 2);
    sound.played.clear();
    Tell(protocol::Build<wire::Betting>("seconds"_f = 15, 0.0, 0.0), 3);
    EXPECT_EQ(sound.played.count("blop"), 0);
    EXPECT_EQ(sound.looping, QStringList{"tick"});
    RollFourFiveSix();
    EXPECT_TRUE(sound.looping.isEmpty());
}

// Another place's bet tells its chips left as the first chip sets off, also where the bettor's id is not the
// seat player's, as the developer's scripted bets are.
TEST_F(BDaduTable, ABetShowsItsChipsLeftAsItsFirstChipSetsOff) {
    OpenBetting();
    PitchPlaceOnesBet(Big);
    EXPECT_EQ(Seat(1).playerChips->Text(), "$" + Util::FormatNumber(35 * Unit));
}

// The own bet's chips and another place's all come to rest on the area's centre.
TEST_F(BDaduTable, EveryBetsChipsLandOnTheAreasCentre) {
    OpenBetting();
    TapArea(Big);
    PitchPlaceOnesBet(Small);
    Advance(3);
    for (const int kind : {Big, Small}) {
        const games::PosChip& area = Game().money->Area(kind);
        ASSERT_GT(area.Count(), 0) << kind;
        for (int index = 0; index < area.Count(); ++index) {
            const engine::Vec3 off = area.ChipFromTop(index)->node.Position() - area.Position();
            EXPECT_LT(std::hypot(off.x(), off.y()), 1e-3) << "area " << kind << ", chip " << index;
        }
    }
}

// A waiting count that comes in the betting window ends the window, as if it had run out: the board takes no
// bet until the next one opens.
TEST_F(BDaduTable, AWaitingCountEndsTheBettingWindow) {
    OpenBetting();
    Tell(protocol::Build<wire::Countdown>("seconds"_f = 5), 0.5);
    Sent();
    TapArea(Big);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Game().betController->Bets().empty());
}

TEST_F(BDaduTable, ARefusedBetComesBackWhole) {
    OpenBetting();
    const double before = Game().betController->InHand();
    TapArea(Big);
    Advance(1.5);
    const auto sent = Sent();
    ASSERT_TRUE(std::ranges::any_of(sent, [](const Message& m) {
        return support::Is(wire::PlaceBet, m) && protocol::Fields(wire::PlaceBet, m).Int("kind") == Big;
    }));
    EXPECT_EQ(Game().betController->InHand(), before - Unit);
    EXPECT_GT(Game().money->Area(Big).Count(), 0);

    Tell(protocol::Build<wire::Bet>(false), 0.5);
    EXPECT_EQ(Game().betController->InHand(), before);
    EXPECT_TRUE(Game().betController->Bets().empty());
    EXPECT_EQ(Game().money->Area(Big).Count(), 0);
    EXPECT_EQ(Game().money->Area(Big).CurrentValue(), 0);
    EXPECT_TRUE(Sees(app::SingletonLanguange::Get("Alert016")));
    PopupManager::EPopupDialog().Hide(false);
    Advance(0.5);
    // With nothing of its own left to take back, a refusal still offers the buy-in and takes nothing more.
    Tell(protocol::Build<wire::Bet>(false), 0.5);
    EXPECT_EQ(Game().betController->InHand(), before);
    EXPECT_TRUE(Sees(app::SingletonLanguange::Get("Alert016")));
    EXPECT_TRUE(Sees("BUYIN"));
}

// A refusal that comes after the reset has cleared the board takes nothing more off the area, whose next bets
// then count up from nothing.
TEST_F(BDaduTable, ARefusalAfterTheResetLeavesTheAreaAtNothing) {
    OpenBetting();
    TapArea(Big);
    Advance(1);
    Tell(protocol::Build<wire::Reset>("new round"_f = true), 0.5);
    Tell(Message(wire::Bet.Type(), false), 0.5);
    Bet(1, Big, Unit, 39 * Unit);
    Advance(1);
    EXPECT_EQ(Game().money->Area(Big).CurrentValue(), Unit);
}

TEST_F(BDaduTable, OneBetARoundWithoutVipAndNeverMoreThanTheChipsInHand) {
    OpenBetting();
    // The count is a number alone: its caption is the panel's own, in the player's language.
    EXPECT_EQ(TextOf("betCount"), "1");
    TapArea(Small);
    TapArea(Big);
    EXPECT_EQ(Game().betController->Bets().size(), 1u);
    EXPECT_EQ(TextOf("betCount"), "0");
    EXPECT_FALSE(Game().board->Area(Single1)->TouchEnabled());

    // Without a room there is nothing to buy into, and nothing is read of it.
    Tell(protocol::Build<wire::Reset>("new round"_f = true), 2);
    Tell(protocol::Build<wire::Betting>("seconds"_f = 15, 0.0, 0.0), 0.5);
    Game().betController->SetInHand(Unit / 2);
    backend::PIO::currentRoom.reset();
    Sent();
    TapArea(Big);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Game().betController->Bets().empty());
}

TEST_F(BDaduTable, AResetDuringThePayoutsLandsEveryAmount) {
    OpenBetting();
    Bet(1, Big, Unit, 39 * Unit);
    Bet(8, Big, 2 * Unit, 38 * Unit);
    Advance(1);
    RollFourFiveSix();
    PayBothBigBets(1.2);
    Tell(protocol::Build<wire::Reset>("new round"_f = true), 0.1);
    EXPECT_FALSE(Game().money->IsPaying());
    EXPECT_EQ(Seat(1).playerChips->Text(), "$" + Util::FormatNumber(41 * Unit));
    EXPECT_EQ(Game().money->Area(Big).Count(), 0);
    Advance(5);
    EXPECT_EQ(Game().money->Area(Big).Count(), 0);
}

// What the room tells of the player's chips while the own payout is on its way stands: the payout's chips,
// counted before it, used to take the panel and the seat back to what they were, at their landing or at the
// reset. A top-up keeps the seat; a stand leaves the panel with what the balance affords.
TEST_F(BDaduTable, ChipsToldDuringThePayoutAreNotUndoneByIt) {
    struct Case {
        const char* name;
        Message told;
        double inHand;
        bool seated;
    };
    for (const auto& [name, told, inHand, seated] :
         {Case{"top-up",
               protocol::Build<wire::Rebought>("seat"_f = ownSit, "conId"_f = IdOf(ownSit),
               "stack"_f = 61 * Unit),
               61 * Unit, true},
          Case{"stand",
               protocol::Build<wire::Stood>(true, "seat"_f = ownSit, "place taken"_f = 20, "id"_f = ownSit,
                                                  "conId"_f = IdOf(ownSit), "avatar"_f = 4,
                                                  "name"_f = "Putri", "balance"_f = 30 * Unit),
               30 * Unit, false}}) {
        for (const double reset : {8.0, 0.5}) {
            SCOPED_TRACE(std::string(name) + (reset > 1 ? ", landed" : ", cut short"));
            OpenBetting();
            Bet(ownSit, Big, Unit, 49 * Unit);
            Advance(1);
            RollFourFiveSix();
            Tell(protocol::Build<wire::Lose>("taken"_f = 0.0), 0.2);
            Tell(protocol::Build<wire::Win>(true, "paid"_f = Unit, "place"_f = ownSit, "id"_f = ownSit,
                                            "conId"_f = IdOf(ownSit), "kind"_f = Big, "stake"_f = Unit,
                                            "returned"_f = 2 * Unit, "chips here"_f = 51 * Unit),
                 0.3);
            Tell(told, reset);
            Tell(protocol::Build<wire::Reset>("new round"_f = true), 0.5);
            EXPECT_EQ(Game().betController->InHand(), inHand);
            if (seated) {
                EXPECT_EQ(Seat(ownSit).playerChips->Text(), "$" + Util::FormatNumber(inHand));
            }
        }
    }
}

// A winner who leaves before the payout and whose seat someone else takes: the reset gives the newcomer none
// of the leaver's chips.
TEST_F(BDaduTable, AResetGivesALeaversPayoutToNobodyElse) {
    OpenBetting();
    Bet(2, Big, Unit, 39 * Unit);
    Advance(1);
    RollFourFiveSix();
    Tell(protocol::Build<wire::Win>(true, "paid"_f = Unit, "place"_f = 2, "id"_f = 2, "conId"_f = IdOf(2),
                                    "kind"_f = Big, "stake"_f = Unit, "returned"_f = 2 * Unit,
                                    "chips here"_f = 41 * Unit),
         0.3);
    Tell(protocol::Build<wire::Left>("place"_f = 2, "id"_f = 2, "conId"_f = IdOf(2)), 0.1);
    Tell(protocol::Build<wire::Entered>("place"_f = 2, "id"_f = 90, "conId"_f = "fb90", "name"_f = "Nia",
                                        "avatar"_f = 2, "VIP"_f = 0, "level"_f = 1,
                                        "chips here"_f = 70 * Unit),
         0.1);
    Tell(protocol::Build<wire::Reset>("new round"_f = true), 0.5);
    EXPECT_EQ(Seat(2).playerChips->Text(), "$" + Util::FormatNumber(70 * Unit));
}

// A winner's seat lights up as the first of its chips arrives, with the win shown.
TEST_F(BDaduTable, AWinnerLightsUpAsItsFirstChipArrives) {
    OpenBetting();
    Bet(1, Big, Unit, 39 * Unit);
    Advance(1);
    RollFourFiveSix();
    Tell(protocol::Build<wire::Lose>("taken"_f = 0.0), 0.2);
    Tell(protocol::Build<wire::Win>(true, "paid"_f = Unit, "place"_f = 1, "id"_f = 1, "conId"_f = IdOf(1),
                                    "kind"_f = Big, "stake"_f = Unit, "returned"_f = 2 * Unit,
                                    "chips here"_f = 41 * Unit),
         0.02);
    const QString before = Seat(1).ValueText();
    for (int frame = 0; frame < 600 && !FindId("winEffect"); ++frame)
        Advance(0.02);
    ASSERT_TRUE(FindId("winEffect"));
    EXPECT_NE(Seat(1).ValueText(), before) << "the win shows as the seat lights up";
}

// The banker's place counts what it takes, and then in red what it pays, like the other tables' banks.
TEST_F(BDaduTable, TheBankerShowsWhatItTakesAndPays) {
    OpenBetting();
    Bet(1, Big, Unit, 39 * Unit);
    Bet(8, Small, 2 * Unit, 38 * Unit);
    Advance(1);
    RollFourFiveSix();
    Tell(protocol::Build<wire::Lose>("taken"_f = 2 * Unit, "kind"_f = Small), 1);
    ASSERT_EQ(WinPooler::Get().Used().size(), 1u);
    EXPECT_EQ(TextsOf("amount"), QStringList{"+$" + Util::FormatNumber(2 * Unit)});
    EXPECT_FALSE(Sees("BANKER TAKES $2K")) << "the banker's plate says it, not its speech";
    Advance(5);
    EXPECT_TRUE(WinPooler::Get().Used().empty());

    Tell(protocol::Build<wire::Win>(true, "paid"_f = Unit, "place"_f = 1, "id"_f = 1, "conId"_f = IdOf(1),
                                    "kind"_f = Big, "stake"_f = Unit, "returned"_f = 2 * Unit,
                                    "chips here"_f = 41 * Unit),
         1.2);
    EXPECT_EQ(TextsOf("amount"), QStringList{"-$" + Util::FormatNumber(Unit)});
    Advance(8);
    EXPECT_TRUE(WinPooler::Get().Used().empty()) << "the seat's win plate has gone too";
}

// The first winner used to take every chip of the area and empty its label, leaving nothing to fly to the
// others.
TEST_F(BDaduTable, EachWinnerButTheLastTakesFiveChipsAndTheLabelDropsByEachWin) {
    OpenBetting();
    Bet(1, Big, Unit, 39 * Unit);
    Bet(8, Big, 2 * Unit, 38 * Unit);
    Advance(1);
    PosChip& area = Game().money->Area(Big);
    ASSERT_EQ(area.Count(), 6);
    RollFourFiveSix();
    PayBothBigBets(1.5);
    EXPECT_EQ(area.MaxChip(), 6 + 2 * 5) << "room for five chips a winner";
    EXPECT_EQ(area.Count(), 11) << "at least five from the banker";
    EXPECT_EQ(area.CurrentValue(), 6 * Unit);
    Advance(0.7);
    EXPECT_EQ(area.Count(), 6);
    EXPECT_EQ(area.CurrentValue(), 4 * Unit);
    Advance(0.5);
    EXPECT_EQ(area.Count(), 0);
    EXPECT_EQ(area.CurrentValue(), 0);
    Advance(4);
    EXPECT_EQ(Seat(1).playerChips->Text(), "$" + Util::FormatNumber(41 * Unit));
}

// The winners of two areas, listed out of area order: each area's first winner still takes five of its chips
// and leaves the rest to the last, where it once took them all for want of a neighbour of its own area.
TEST_F(BDaduTable, WinnersListedOutOfAreaOrderArePaidAreaByArea) {
    constexpr int SingleFour = Single1 + 3;
    OpenBetting();
    Bet(1, Big, Unit, 39 * Unit);
    Bet(2, SingleFour, Unit, 39 * Unit);
    Bet(8, Big, 2 * Unit, 38 * Unit);
    Advance(1);
    RollFourFiveSix();
    Tell(protocol::Build<wire::Lose>("taken"_f = 0.0), 0.2);
    Tell(protocol::Build<wire::Win>(
             true, "paid"_f = 4 * Unit, "place"_f = 1, "id"_f = 1, "conId"_f = IdOf(1), "kind"_f = Big,
             "stake"_f = Unit, "returned"_f = 2 * Unit, "chips here"_f = 41 * Unit, "place"_f = 2, "id"_f = 2,
             "conId"_f = IdOf(2), "kind"_f = SingleFour, "stake"_f = Unit, "returned"_f = 2 * Unit,
             "chips here"_f = 41 * Unit, "place"_f = 8, "id"_f = 8, "conId"_f = IdOf(8), "kind"_f = Big,
             "stake"_f = 2 * Unit, "returned"_f = 4 * Unit, "chips here"_f = 42 * Unit),
         0);
    PosChip& big = Game().money->Area(Big);
    int most = 0;
    std::vector<int> afterMost;
    for (double waited = 0; waited < 15; waited += 0.05) {
        Advance(0.05);
        if (big.Count() > most) {
            most = big.Count();
            afterMost.clear();
        } else if (big.Count() < most && (afterMost.empty() || afterMost.back() != big.Count())) {
            afterMost.push_back(big.Count());
        }
    }
    EXPECT_EQ(most, 11) << "the area's chips with at least five from the banker";
    EXPECT_THAT(afterMost, testing::ElementsAre(most - 5, 0)) << "five for the first, the rest for the last";
    EXPECT_EQ(Game().money->Area(SingleFour).Count(), 0);
    EXPECT_EQ(Seat(1).playerChips->Text(), "$" + Util::FormatNumber(41 * Unit));
    EXPECT_EQ(Seat(2).playerChips->Text(), "$" + Util::FormatNumber(41 * Unit));
}

// The banker pays onto every area that it is given, one that no winner's payout names too, and pays only the
// winners of those areas.
TEST_F(BDaduTable, TheBankerPaysOntoEveryListedAreaAndOnlyItsWinners) {
    OpenBetting();
    Bet(1, Big, Unit, 39 * Unit);
    Advance(1);
    Game().money->DealerLose(Unit, {EnumBDaduBet(Big), EnumBDaduBet(Small)},
                             {{.enumBDaduBet = EnumBDaduBet(Big),
                               .betValue = Unit,
                               .winValue = 2 * Unit,
                               .sitNo = 1,
                               .conId = IdOf(1),
                               .playerInHand = 41 * Unit},
                              {.enumBDaduBet = EnumBDaduBet(Triple),
                               .betValue = Unit,
                               .winValue = 40 * Unit,
                               .sitNo = 2,
                               .conId = IdOf(2),
                               .playerInHand = 80 * Unit}});
    Advance(2.5);
    EXPECT_GT(Game().money->Area(Small).Count(), 0) << "the banker's chips, a second after Big's";
    EXPECT_EQ(Game().money->Area(Triple).Count(), 0);
    Advance(5);
    EXPECT_EQ(Seat(1).playerChips->Text(), "$" + Util::FormatNumber(41 * Unit));
    EXPECT_EQ(Seat(2).playerChips->Text(), "$" + Util::FormatNumber(40 * Unit)) << "its area was not paid";
    EXPECT_EQ(Game().money->Area(Big).Count(), 0);
    EXPECT_GT(Game().money->Area(Small).Count(), 0) << "no winner takes them";
}

// A state asked for in the middle of a round names who is where and leaves the round on the board as it was.
TEST_F(BDaduTable, AStateInTheMiddleOfARoundLeavesTheBoardsChips) {
    OpenBetting();
    Bet(1, Big, Unit, 39 * Unit);
    Bet(2, Big, Unit, 39 * Unit);
    Bet(8, Big, Unit, 39 * Unit);
    Advance(1);
    PosChip& big = Game().money->Area(Big);
    const int chips = big.Count();
    ASSERT_GT(chips, 0);
    Init();
    EXPECT_EQ(big.Count(), chips);
    EXPECT_EQ(big.CurrentValue(), 3 * Unit);
    EXPECT_EQ(backend::PIO::userSitNo, ownSit);
    EXPECT_TRUE(Game().seats->Place(8).guest->IsActive());
}

// Who comes in is listed among those present, the player's own arrival too, and who leaves is taken off.
TEST_F(BDaduTable, ComingsAndGoingsKeepTheChatsListOfThosePresent) {
    Open();
    Init(2);
    Enter(20, 70, "fb70");
    Enter(21, 71, IdOf(ownSit));
    EXPECT_TRUE(PopupChatMobile::Instance->HasUser(70));
    EXPECT_TRUE(PopupChatMobile::Instance->HasUser(71));
    Tell(protocol::Build<wire::Left>("place"_f = 20, "id"_f = 70, "conId"_f = "fb70"), 0.1);
    EXPECT_FALSE(PopupChatMobile::Instance->HasUser(70));
}

// The room gives watchers the places 7 to 45; each of them must be on the table, the last one too.
TEST_F(BDaduTable, EveryWatchersPlaceOfTheRoomIsOnTheTable) {
    Open();
    Init(39);
    for (int place = 7; place <= 45; ++place) {
        ASSERT_TRUE(Game().seats->IsPlace(place)) << place;
        EXPECT_TRUE(Game().seats->Place(place).guest && Game().seats->Place(place).guest->IsActive())
            << place;
    }
}

TEST_F(BDaduTable, MessagesThatNameNoPlaceOrKindAreDropped) {
    OpenBetting();
    for (const Message& nonsense :
         {protocol::Build<wire::Bet>(true, "id"_f = 1, "conId"_f = "x", "place"_f = 99, "kind"_f = Big,
                                           "stake"_f = Unit, "chips here"_f = Unit),
          protocol::Build<wire::Bet>(true, "id"_f = 1, "conId"_f = "x", "place"_f = 1, "kind"_f = 77,
                                           "stake"_f = Unit, "chips here"_f = Unit),
          protocol::Build<wire::Lose>("taken"_f = Unit, "kind"_f = 0),
          protocol::Build<wire::Win>(true, "paid"_f = Unit, "place"_f = 60, "id"_f = 1, "conId"_f = "x",
                                           "kind"_f = Big, "stake"_f = Unit, "returned"_f = Unit,
                                           "chips here"_f = Unit),
          protocol::Build<wire::Entered>("place"_f = 0, "id"_f = 1, "conId"_f = "x", "name"_f = "X",
          "avatar"_f = 1, "VIP"_f = 0, "level"_f = 0, "chips here"_f = Unit),
          protocol::Build<wire::Left>("place"_f = 46, "id"_f = 1, "conId"_f = "x"),
          protocol::Build<wire::Roll>(true, "face"_f = 7, "face"_f = 1, "face"_f = 1, "variant"_f = 0,
                                            "variant"_f = 0, "variant"_f = 0)})
        Tell(nonsense, 0.1);
    for (const auto& area : Game().board->Areas())
        EXPECT_EQ(Game().money->Area(int(area->Kind())).Count(), 0);
    EXPECT_FALSE(Game().board->IsAnimating());
}

TEST_F(BDaduTable, TheBannerSaysWinWhenAnyBetWon) {
    Open();
    const struct {
        std::vector<BDaduData> bets;
        DiceData dice;
        QString verdict;
        // Each line tells its own bet's result: what it won, or the stake that it lost.
        QStringList lines;
    } cases[] = {
        {{{EnumBDaduBet::Big, 100}}, {{5, 5, 6}}, "YOU WIN", {"BIG WIN $100"}},
        {{{EnumBDaduBet::Small, 100}, {EnumBDaduBet::Triple3, 1000}},
         {{1, 2, 3}},
         "YOU WIN",
         {"SMALL WIN $100", "TRIPLE3 LOSE $1K"}},
        {{{EnumBDaduBet::Big, 100}, {EnumBDaduBet::Small, 100}, {EnumBDaduBet::Pair12, 100}},
         {{3, 3, 3}},
         "YOU LOSE",
         {"BIG LOSE $100", "SMALL LOSE $100", "PAIR12 LOSE $100"}},
        {{{EnumBDaduBet::Double2, 300}, {EnumBDaduBet::Single4, 500}},
         {{2, 2, 4}},
         "YOU WIN",
         {"DOUBLE2 WIN $3.3K", "SINGLE4 WIN $500"}},
    };
    for (auto [bets, dice, verdict, lines] : cases) {
        Game().WinBanner().Show(dice, bets);
        Advance(0.7);
        EXPECT_EQ(Game().WinBanner().Verdict(), verdict);
        QStringList shown = TextsOf("betWin");
        shown.removeAll("");
        EXPECT_EQ(shown, lines);
        Advance(3.5);
        EXPECT_FALSE(Game().WinBanner().IsShowing());
    }
}

TEST_F(BDaduTable, AnEarlyHideEndsTheCelebrationWithNoBannerAndNoChipOut) {
    Open();
    bool bannerAsked = false;
    Game().Jackpot().Show({{6, 6, 6}}, [&] { bannerAsked = true; });
    Advance(1);
    EXPECT_GT(Game().Jackpot().ChipsOut(), 0);
    Game().Jackpot().Hide();
    Advance(3);
    EXPECT_FALSE(bannerAsked);
    EXPECT_EQ(Game().Jackpot().ChipsOut(), 0);
    Game().Jackpot().Show({{6, 6, 6}}, [&] { bannerAsked = true; });
    Advance(3.1);
    EXPECT_TRUE(bannerAsked);
    EXPECT_FALSE(Game().Jackpot().IsShowing());
}

TEST_F(BDaduTable, TheTutorialPagesOnceATapHoweverOftenItOpens) {
    platform::Settings::SetInt(BDaduTutorial::Setting, 0);
    Open();
    platform::Settings::SetInt(BDaduTutorial::Setting, 0);
    Init();
    BDaduTutorial& tutorial = Game().Tutorial();
    ASSERT_TRUE(tutorial.IsShowing());
    tutorial.Show();
    TapId("btnNext");
    EXPECT_EQ(tutorial.Page(), 1);
    TapId("btnBack");
    EXPECT_EQ(tutorial.Page(), 1);
    TapId("btnPair");
    TapId("btnTripleB");
    EXPECT_EQ(tutorial.Page(), 8);
    EXPECT_EQ(tutorial.Glowing(), (std::vector{false, false, false, false, false, false, false, true}));
    for (int page = 8; page < BDaduTutorial::LastPage; ++page)
        TapId("btnNext");
    EXPECT_EQ(tutorial.Page(), BDaduTutorial::LastPage);
    TapId("btnNext");
    EXPECT_FALSE(tutorial.IsShowing());
    EXPECT_TRUE(BDaduTutorial::Seen());
    Init();
    EXPECT_FALSE(tutorial.IsShowing());
}

} // namespace

namespace {

// A handler that fails on what it meets neither stops the messages after it nor is run again.
TEST_F(BDaduTable, AFailingHandlerIsLoggedAndTheQueueGoesOn) {
    Open();
    int failed = 0, after = 0;
    Game().room->On("boom", [&](const Message&) {
        ++failed;
        throw std::out_of_range("no such thing");
    });
    Game().room->On("after", [&](const Message&) { ++after; });
    Game().room->HandleMessage(Message("boom"));
    Game().room->HandleMessage(Message("after"));
    Advance(0.2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(after, 1);
}

} // namespace

namespace {

TEST_F(BDaduTable, ARebuyOfferOpensAndItsAnswerFillsTheSeat) {
    Open();
    Init(4, Unit / 2);
    Tell(protocol::Build<wire::RebuyOffer>("seconds"_f = 10), 0.5);
    EXPECT_TRUE(PopupManager::IsShowing<PopupRebuy>());
    Tell(protocol::Build<wire::Rebought>("seat"_f = ownSit, "conId"_f = IdOf(ownSit), "stack"_f = 40 * Unit),
         0.5);
    EXPECT_FALSE(PopupManager::IsShowing<PopupRebuy>());
    EXPECT_EQ(Game().betController->InHand(), 40 * Unit);
    EXPECT_EQ(Seat(ownSit).playerChips->Text(), "$" + Util::FormatNumber(40 * Unit));
}

} // namespace

// A seated player tops up from the panel as a watcher does: BUY stays, and a bet beyond the chips in hand
// opens the buy-in rather than the shop.
TEST_F(BDaduTable, ASeatedPlayerShortOfChipsIsOfferedTheBuyIn) {
    OpenBetting();
    ASSERT_EQ(backend::PIO::userSitNo, ownSit);
    EXPECT_TRUE(FindId("btnBuy") && FindId("btnBuy")->isVisible());
    Game().betController->SetInHand(Unit / 2);
    TapArea(Big);
    Advance(1);
    EXPECT_FALSE(PopupManager::IsShowing<PopupBuyShop>());
    EXPECT_NE(FindId("buttonBuy"), nullptr);
    EXPECT_TRUE(Game().betController->Bets().empty());
}

// The chips in hand end as the room counts them, whichever of the player's bets it takes and refuses, and
// in whatever order its answers come.
TEST_F(BDaduTable, TheChipsInHandEndAsTheRoomCountsThem) {
    Open(app::EnumRoomStatus::VIP);
    User::Instance->vipDate = core::UtcNow().addDays(1);
    Init();
    Tell(protocol::Build<wire::Reset>("new round"_f = true), 2);
    Tell(protocol::Build<wire::Betting>("seconds"_f = 15, 0.0, 0.0), 0.5);
    const double before = Game().betController->InHand();
    TapArea(Big);
    TapArea(Small);
    Advance(1);
    ASSERT_EQ(Game().betController->Bets().size(), 2u);
    EXPECT_EQ(Game().betController->InHand(), before - 2 * Unit);

    const double counted = before - Unit - 50;
    Bet(ownSit, Big, Unit, counted);
    EXPECT_EQ(Game().betController->InHand(), counted - Unit);
    Tell(protocol::Build<wire::Bet>(false), 0.5);
    EXPECT_EQ(Game().betController->InHand(), counted);
    EXPECT_EQ(Game().money->Area(Small).Count(), 0);
}
