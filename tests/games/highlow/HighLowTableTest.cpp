// What single messages do to the table, and the faults that they once caused.

#include "app/model/Levels.h"
#include "app/util/Util.h"
#include "games/highlow/HighLowScript.h"
#include "games/highlow/PopupBuyHighLow.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/HighLow.h"
#include "table/objects/chips/ChipPooler.h"
#include "table/popups/PopupRebuy.h"
#include "table/popups/social/chat/PopupChatMobile.h"

using namespace protocol::literals;

using namespace games;
using rules::TileOf;
using testing::ElementsAre;

namespace wire = protocol::highlow;

namespace {

struct HighLowTable : HighLowScript {
    static PosChip& Pot() { return *Money().posTableChip; }
    static HighLowBet& Wheel() { return Game().tableHighLow->Wheel(); }
};

} // namespace

// A second state lays its chips over the first's, and its amounts stand alone.
TEST_F(HighLowTable, ASecondStateLaysItsChipsOverTheFirstAndOnlySeatsHaveStakes) {
    Open();
    for (int time = 0; time < 2; ++time)
        State({1, 5, 9}, 40'000, 300'000, {{1, 5'000}, {5, 2'500}, {9, 7'000}});
    EXPECT_EQ(Pot().CurrentValue(), 40'000);
    EXPECT_EQ(Pot().Count(), 40) << "the pot holds up to a hundred chips";
    EXPECT_EQ(Money().Spot(1).CurrentValue(), 5'000);
    EXPECT_EQ(Money().Spot(5).CurrentValue(), 2'500);
    EXPECT_TRUE(Game().seats->Place(9).guest->IsActive());
    EXPECT_FALSE(Seat(3).HasPlayer());
}

// The room gives watchers every place from 8 to 44, lowest free first: each one has a figure, and a state
// that names any of them still lays the seats and the pot.
TEST_F(HighLowTable, EveryWatcherPlaceTheRoomGivesHasAFigure) {
    Open();
    std::vector<int> places{2, 4};
    for (int place = 8; place <= 44; ++place)
        places.push_back(place);
    State(places, 40'000);
    for (int place = 8; place <= 44; ++place) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(Game().seats->IsPlace(place));
        EXPECT_TRUE(Game().seats->Place(place).guest->IsActive());
    }
    EXPECT_TRUE(Seat(4).HasPlayer());
    EXPECT_EQ(Pot().CurrentValue(), 40'000);
    Tell(protocol::Build<wire::Left>("place"_f = 44, "id"_f = 44, "conId"_f = IdOf(44)), 0.5);
    EXPECT_FALSE(Game().seats->Place(44).guest->IsActive());
    Tell(protocol::Build<wire::Entered>("place left"_f = 0, "place"_f = 44, "id"_f = 44, "conId"_f = IdOf(44),
                                        "name"_f = QString("Guest"), "avatar"_f = 4, 0, 0),
         0.5);
    EXPECT_TRUE(Game().seats->Place(44).guest->IsActive());
}

// An arrival carries no chips in hand and seats nobody, not even at a seat that it names: a seat is the
// answer to sitting down.
TEST_F(HighLowTable, AnArrivalSeatsNobody) {
    Open();
    State({2});
    Tell(protocol::Build<wire::Entered>("place left"_f = 0, "place"_f = 6, "id"_f = 6, "conId"_f = IdOf(6),
                                        "name"_f = QString("Agus"), "avatar"_f = 6, 0, 0),
         0.5);
    EXPECT_FALSE(Seat(6).HasPlayer());
    EXPECT_TRUE(Seat(2).HasPlayer());
}

// The chat lists everybody that the table's state names and everybody who comes in, the player too and to a
// seat too, and takes off whoever leaves.
TEST_F(HighLowTable, TheChatListsWhoeverIsInTheRoom) {
    Open();
    State({2, 9});
    const auto enter = [this](int place, int id, const QString& conId) {
        Tell(protocol::Build<wire::Entered>("place left"_f = 0, "place"_f = place, "id"_f = id,
                                            "conId"_f = conId, "name"_f = QString("Nia"), "avatar"_f = 2, 0,
                                            0));
    };
    enter(10, 70, "fb70");
    enter(11, 71, IdOf(ownSit));
    enter(3, 72, "fb72");
    for (const int id : {2, 9, 70, 71, 72})
        EXPECT_TRUE(PopupChatMobile::Instance->HasUser(id)) << id;
    Tell(protocol::Build<wire::Left>("place"_f = 10, "id"_f = 70, "conId"_f = QString("fb70")));
    Tell(protocol::Build<wire::Left>("place"_f = 2, "id"_f = 2, "conId"_f = IdOf(2)));
    EXPECT_FALSE(PopupChatMobile::Instance->HasUser(70));
    EXPECT_FALSE(PopupChatMobile::Instance->HasUser(2));
    EXPECT_TRUE(PopupChatMobile::Instance->HasUser(9));
}

// A departure from no place empties the table: every seat and every watcher's place.
TEST_F(HighLowTable, ADepartureFromNoPlaceEmptiesEveryPlace) {
    Open();
    State({2, 5, 9, 12});
    Tell(protocol::Build<wire::Left>("place"_f = -1, "id"_f = 0, "conId"_f = QString("x")), 0.5);
    for (const int seat : {2, 5})
        EXPECT_FALSE(Seat(seat).HasPlayer()) << seat;
    for (const int place : {9, 12})
        EXPECT_FALSE(Game().seats->Place(place).guest->IsActive()) << place;
}

// Each seat shows the level and the avatar that its record gives, not one for the other.
TEST_F(HighLowTable, ASeatShowsItsOwnLevelAndAvatar) {
    Open();
    Tell(protocol::Build<wire::State>("version"_f = 1500, "own id"_f = 1, "balance"_f = 1'000'000.0,
                                      "pot"_f = 0.0, "place"_f = 2, "id"_f = 2, "avatar"_f = 33,
                                      "conId"_f = IdOf(2), "name"_f = QString("Wayan"), "VIP"_f = false,
                                      "level"_f = 5, "stack"_f = 300'000.0, "stake"_f = 0.0),
         0.5);
    EXPECT_EQ(Seat(2).LevelText(), app::Levels::LevelToString(5));
    EXPECT_EQ(Seat(2).playerImage->CurAvatar(), 33);
}

// A refused cash-out may tell only the stack; only one that says the player is in a game explains itself.
TEST_F(HighLowTable, ARefusedCashOutTellsTheStackAndExplainsOnlyWhenItSaysSo) {
    Open();
    State({ownSit});
    for (const int count : {2, 3, 4, 6}) {
        SCOPED_TRACE(count);
        Message refused =
            protocol::Build<wire::CashedOut>(false, "stack"_f = 250'000.0 + count, "in a game"_f = true, 0.0);
        refused.Values().resize(std::size_t(count), QString("more"));
        Tell(refused, 0.5);
        EXPECT_EQ(Game().betController->InHand(), 250'000 + count);
        EXPECT_EQ(Sees(SingletonLanguange::Get("Alert047")), count >= 4);
        PopupManager::EPopupDialog().Hide();
        Advance(0.5);
    }
}

TEST_F(HighLowTable, AStandRefusedWithACodeThatCannotBeReadSaysSoForAWhile) {
    Open();
    State({ownSit});
    for (Message refused : {Message(wire::Stood.Type(), false), Message(wire::Stood.Type(), false, "busy")}) {
        SCOPED_TRACE(refused.ToString().toStdString());
        Tell(refused, 0.5);
        EXPECT_TRUE(Sees("Unable to stand"));
        Advance(3);
        EXPECT_FALSE(Sees("Unable to stand"));
    }
}

// The house takes the pot's own chips, each in one hop straight to it, a twenty-fifth of a second apart, and
// counts them in: it holds the pot as the last lands.
TEST_F(HighLowTable, TheHouseTakesThePotsChipsInOneHopEach) {
    Open();
    State({1, 2}, 10'000);
    ASSERT_EQ(Pot().Count(), 20);
    Tell(protocol::Build<wire::HouseTakes>("pot"_f = 10'000.0), 1.1);
    EXPECT_EQ(Money().House().ValueText(), "") << "the last chips are on their way";
    Advance(0.2);
    EXPECT_FALSE(Money().House().ValueText().isEmpty()) << "the last chip is in";
}

// The reset sends the turn's marker back beside the pot.
TEST_F(HighLowTable, AResetGlidesTheMarkerHome) {
    Open();
    State({5});
    Advance(1.5);
    const Vec3 home = Money().Marker().Position();
    Turn(5, TileOf(1, 4), "0~2~", "5~6~7~8~0~8~7~9~", 295'000, 2);
    ASSERT_LT((Money().Marker().Position() - Money().Spot(5).Position()).length(), 1e-4);
    Tell(protocol::Build<wire::Reset>("game over"_f = true), 0.75);
    EXPECT_GT((Money().Marker().Position() - Money().Spot(5).Position()).length(), 0.1) << "on its way";
    Advance(1);
    EXPECT_LT((Money().Marker().Position() - home).length(), 1e-4);
}

TEST_F(HighLowTable, LabelsEndAtTheRoomsAmountsWhenNoChipFlies) {
    Open();
    State({1, 2}, 0, 300'000, {{1, 1'000}});
    // A win of a sliver of the pot takes none of its twenty chips.
    Tell(protocol::Build<wire::State>("version"_f = 1500, "own id"_f = 1, "balance"_f = 1'000'000.0,
                                      "pot"_f = 1'000'000.0, "place"_f = 2, "id"_f = 2, "avatar"_f = 2,
                                      "conId"_f = IdOf(2), "name"_f = QString("Wayan"), "VIP"_f = false,
                                      "level"_f = 2, "stack"_f = 300'000.0, "stake"_f = 1'000.0),
         0.5);
    Tell(protocol::Build<wire::Opened>("seat"_f = 2, "id"_f = 2, "conId"_f = IdOf(2), "option"_f = 2,
                                       "value"_f = 1'000.0, "stake"_f = 1'000.0, "stack before"_f = 299'000.0,
                                       "stack after"_f = 301'000.0, "amount"_f = 1'000.0,
                                       "pot before"_f = 1'000'000.0, "pot after"_f = 999'000.0,
                                       "won"_f = true, "exterminator"_f = false, "insurance"_f = false,
                                       "tile"_f = TileOf(1, 4), "tile"_f = TileOf(1, 2), "pair value"_f = 8),
         5);
    EXPECT_EQ(Pot().CurrentValue(), 999'000);
    // An insured loss of a stake that lies as one chip sends none to the pot.
    Tell(protocol::Build<wire::State>("version"_f = 1500, "own id"_f = 1, "balance"_f = 1'000'000.0,
                                      "pot"_f = 500.0, "place"_f = 3, "id"_f = 3, "avatar"_f = 3,
                                      "conId"_f = IdOf(3), "name"_f = QString("Mei"), "VIP"_f = false,
                                      "level"_f = 2, "stack"_f = 300'000.0, "stake"_f = 1'000.0),
         0.5);
    ASSERT_EQ(Money().Spot(3).Count(), 10);
    Tell(protocol::Build<wire::Opened>("seat"_f = 3, "id"_f = 3, "conId"_f = IdOf(3), "option"_f = 2,
                                       "value"_f = 1'000.0, "stake"_f = 1'000.0, "stack before"_f = 299'000.0,
                                       "stack after"_f = 299'500.0, "amount"_f = 500.0,
                                       "pot before"_f = 500.0, "pot after"_f = 1'000.0, "won"_f = false,
                                       "exterminator"_f = false, "insurance"_f = true,
                                       "tile"_f = TileOf(3, 3), "tile"_f = TileOf(6, 6), "pair value"_f = 8),
         5);
    EXPECT_EQ(Pot().CurrentValue(), 1'000);
}

TEST_F(HighLowTable, AfterASplitTheHouseShowsItsOwnShare) {
    Open();
    State({4}, 60'000);
    Tell(protocol::Build<wire::Split>("seat"_f = 4, "id"_f = 4, "conId"_f = IdOf(4), "stack"_f = 330'000.0,
                                      "share"_f = 30'000.0, "house's share"_f = 30'000.0),
         8);
    EXPECT_EQ(Seat(4).playerChips->Text(), "$330,000");
    EXPECT_EQ(Money().House().playerChips->Text(), "$30,000");
}

// A reset that comes while a payout is still on its way, as after a stall in the connection, used to leave
// the seat, and the own panel, at the chips in hand from before it.
TEST_F(HighLowTable, AResetDuringAPayoutLeavesTheSeatsChipsInHandAsPaid) {
    const auto opened = [this](int seat, bool won, bool insurance, double after, double amount) {
        return protocol::Build<wire::Opened>(
            "seat"_f = seat, "id"_f = seat, "conId"_f = IdOf(seat), "option"_f = 2, "value"_f = 10'000.0,
            "stake"_f = 10'000.0, "stack before"_f = 290'000.0, "stack after"_f = after, "amount"_f = amount,
            "pot before"_f = 100'000.0, "pot after"_f = won ? 100'000.0 - amount : 100'000.0 + amount,
            "won"_f = won, "exterminator"_f = false, "insurance"_f = insurance, "tile"_f = TileOf(1, 4),
            "tile"_f = TileOf(1, 2), "pair value"_f = 8);
    };
    struct Case {
        const char* what;
        Message payout;
        double seconds;
        double after;
    };
    for (const Case& c :
         {Case{"a win", opened(ownSit, true, false, 310'000, 10'000), 2.5, 310'000},
          {"an insured loss", opened(ownSit, false, true, 295'000, 5'000), 3.5, 295'000},
          {"a split",
           protocol::Build<wire::Split>("seat"_f = ownSit, "id"_f = ownSit, "conId"_f = IdOf(ownSit),
           "stack"_f = 350'000.0, "share"_f = 50'000.0, "house's share"_f = 50'000.0),
           0.2, 350'000}}) {
        Open();
        State({2, ownSit}, 100'000, 300'000, {{ownSit, 10'000}});
        Game().betController->SetInHand(290'000);
        Tell(c.payout, c.seconds);
        Tell(protocol::Build<wire::Reset>("game over"_f = false), 3);
        EXPECT_EQ(Seat(ownSit).playerChips->Text(), "$" + Util::FormatNumber(c.after, 0)) << c.what;
        EXPECT_EQ(Game().betController->InHand(), c.after) << c.what;
    }
}

// A top-up or a cash-out answered while a win or a split flies tells newer chips than the payout's record:
// its landing, or a reset's settling of it, used to take the seat and the own panel back to the record's.
TEST_F(HighLowTable, ChipsToldDuringAPayoutAreNotUndoneByIt) {
    const Message win = protocol::Build<wire::Opened>(
        "seat"_f = ownSit, "id"_f = ownSit, "conId"_f = IdOf(ownSit), "option"_f = 2, "value"_f = 10'000.0,
        "stake"_f = 10'000.0, "stack before"_f = 290'000.0, "stack after"_f = 310'000.0,
        "amount"_f = 10'000.0, "pot before"_f = 100'000.0, "pot after"_f = 90'000.0, "won"_f = true,
        "exterminator"_f = false, "insurance"_f = false, "tile"_f = TileOf(1, 4), "tile"_f = TileOf(1, 2),
        "pair value"_f = 8);
    const Message split = protocol::Build<wire::Split>("seat"_f = ownSit, "id"_f = ownSit,
                                                       "conId"_f = IdOf(ownSit), "stack"_f = 350'000.0,
                                                       "share"_f = 50'000.0, "house's share"_f = 50'000.0);
    const std::vector<std::pair<Message, double>> toldChips{
        {protocol::Build<wire::Rebought>(true, "seat"_f = ownSit, "conId"_f = IdOf(ownSit),
                                         "stack"_f = 500'000.0, "balance"_f = 800'000.0),
         500'000},
        {protocol::Build<wire::CashedOut>(true, "seat"_f = ownSit, "conId"_f = IdOf(ownSit),
                                          "stack"_f = 200'000.0, "amount"_f = 110'000.0,
                                          "balance"_f = 900'000.0),
         200'000}};
    for (const Message& payout : {win, split})
        for (const auto& [told, inHand] : toldChips)
            for (const double landing : {8.0, 0.0}) {
                SCOPED_TRACE(QString("%1, then %2, %3")
                                 .arg(payout.Type(), told.Type(), landing > 0 ? "landed" : "cut short")
                                 .toStdString());
                Open();
                State({2, ownSit}, 100'000, 300'000, {{ownSit, 10'000}});
                Tell(payout, 0.2);
                Tell(told, landing);
                Tell(protocol::Build<wire::Reset>("game over"_f = false), 3);
                EXPECT_EQ(Seat(ownSit).playerChips->Text(), "$" + Util::FormatNumber(inHand, 0));
                EXPECT_EQ(Game().betController->InHand(), inHand);
            }
}

// A winner's spot goes on showing what it pays while its chips fly home, and empties as the last lands.
TEST_F(HighLowTable, AWinnersSpotShowsWhatItPaysUntilTheLastChipIsHome) {
    Open();
    State({2}, 40'000, 300'000, {{2, 10'000}});
    Tell(protocol::Build<wire::Opened>(
        "seat"_f = 2, "id"_f = 2, "conId"_f = IdOf(2), "option"_f = 2, "value"_f = 10'000.0,
        "stake"_f = 10'000.0, "stack before"_f = 290'000.0, "stack after"_f = 310'000.0,
        "amount"_f = 10'000.0, "pot before"_f = 40'000.0, "pot after"_f = 30'000.0, "won"_f = true,
        "exterminator"_f = false, "insurance"_f = false, "tile"_f = TileOf(1, 4), "tile"_f = TileOf(1, 2),
        "pair value"_f = 8));
    PosChip& spot = Money().Spot(2);
    // Until the pot's chips have joined the stake and all of them have set off for the seat.
    QString shown;
    for (int step = 0; step < 400 && (shown.isEmpty() || spot.Count() > 0); ++step) {
        if (spot.Count() > 0)
            shown = spot.Text();
        Advance(0.02);
    }
    ASSERT_EQ(spot.Count(), 0);
    EXPECT_EQ(shown, "$" + Util::FormatChip(20'000));
    EXPECT_EQ(spot.Text(), shown) << "the chips are leaving";
    Advance(1);
    EXPECT_EQ(spot.Text(), shown) << "the chips are on their way home";
    Advance(1.5);
    EXPECT_EQ(spot.Text(), "") << "the last chip is home";
    Advance(3);
    EXPECT_EQ(Seat(2).playerChips->Text(), "$310,000");
}

// A split sends the pot's own chips every other one to the house, the first to the seat, and an empty pot
// twenty new ones.
TEST_F(HighLowTable, ASplitDealsThePotsChipsAlternatelyToTheSeatAndTheHouse) {
    struct Case {
        int onPot;
        int seat, house;
    };
    for (const auto& [onPot, seatChips, houseChips] : {Case{7, 4, 3}, Case{1, 1, 0}, Case{0, 10, 10}}) {
        Open();
        State({4}, 0);
        // The pot's chips from the bottom up.
        std::vector<Chip*> laid;
        for (int index = 0; index < onPot; ++index) {
            Chip& chip = ChipPooler::Get().GetPooledChip(EnumRoomStatus::Free);
            chip.Idx = index;
            chip.SetActive(true);
            Pot().AddChip(chip, 60'000, onPot);
            laid.push_back(&chip);
        }
        // Every chip is down, and none has left for its seat yet.
        Tell(protocol::Build<wire::Split>("seat"_f = 4, "id"_f = 4, "conId"_f = IdOf(4),
                                          "stack"_f = 330'000.0, "share"_f = 30'000.0,
                                          "house's share"_f = 30'000.0),
             0.9);
        const std::string pot = std::to_string(onPot) + " on the pot";
        EXPECT_EQ(Money().Spot(4).Count(), seatChips) << pot;
        EXPECT_EQ(Money().Spot(0).Count(), houseChips) << pot;
        EXPECT_EQ(Pot().Count(), 0) << pot;
        for (int taken = 0; taken < onPot; ++taken)
            EXPECT_EQ(laid[std::size_t(onPot - 1 - taken)]->node.Parent(),
                      &Money().Spot(taken % 2 ? 0 : 4).node)
                << pot << ", chip " << taken << " off the top";
        EXPECT_EQ(Money().Spot(4).CurrentValue(), 30'000) << pot;
        EXPECT_EQ(Money().Spot(0).CurrentValue(), houseChips > 0 ? 30'000 : 0) << pot;
        Advance(8);
        EXPECT_EQ(Seat(4).playerChips->Text(), "$330,000") << pot;
    }
}

// The own options come up on the panel's slots; a tap grows the badge and flies it to the selection point,
// and only then is the choice sent, once.
TEST_F(HighLowTable, TheOwnOptionsStandOnThePanelAndATapFliesOneChoiceBeforeItIsSent) {
    Open();
    State({ownSit});
    Sit(ownSit);
    Turn(ownSit, TileOf(3, 3), "0~1~2~3~5~6~7~", "5~6~7~8~0~8~7~295000~", 295'000, 2);
    EXPECT_THAT(Wheel().ShownOptions(), ElementsAre(0, 1, 2, 3, 5, 6, 7));
    for (const int option : {0, 2, 7}) {
        EXPECT_LT((Wheel().Item(option).Position() - Panel().GetRectObject(option).Position()).length(), 1e-4)
            << "option " << option;
        EXPECT_TRUE(Wheel().Item(option).TouchEnabled());
    }
    EXPECT_FALSE(Panel().GetRectObject(4).IsActive()) << "a slot for each offered option only";
    EXPECT_EQ(Wheel().Item(2).StakeText(), "$7");
    EXPECT_EQ(Wheel().Item(7).StakeText(), "ALLIN");
    Sent();
    Tap(Panel().GetRectObject(2));
    Tap(Panel().GetRectObject(6));
    Advance(0.3);
    EXPECT_TRUE(Sent().empty()) << "the badge is still on its way";
    Advance(0.3);
    EXPECT_THAT(Sent(), ElementsAre(protocol::Build<wire::Choose>("option"_f = 2)));
    EXPECT_THAT(Wheel().ShownOptions(), ElementsAre(2));
    EXPECT_LT((Wheel().Item(2).Position() - Game().tableHighLow->SelectPosition()).length(), 1e-4);
    // The echo leaves the badge where it came to rest, and the turn's end takes it back.
    Bet(ownSit, 2, 7, 7, 294'993, false, 1);
    EXPECT_THAT(Wheel().ShownOptions(), ElementsAre(2));
    Game().turns->StopBet(ownSit, true);
    Advance(0.5);
    EXPECT_TRUE(Wheel().ShownOptions().empty());
    EXPECT_EQ(&Wheel().Item(2).node.Parent()->Parent()->Get<HighLowBet>()->node, &Wheel().node)
        << "back on the wheel";
}

// A reset that comes while a choice is still on its way ends it: nothing of it stays on the table, the own
// tap is not sent, and an announced stake shows only in the chips in hand.
TEST_F(HighLowTable, AResetEndsAChoiceStillOnItsWay) {
    for (const bool tapped : {true, false}) {
        const char* what = tapped ? "a tap" : "an announced choice";
        Open();
        State({ownSit});
        Sit(ownSit);
        Turn(ownSit, TileOf(3, 3), "0~2~6~", "5~6~7~8~0~8~7~9~", 295'000, 2);
        Sent();
        if (tapped)
            Tap(Panel().GetRectObject(2));
        else
            Bet(ownSit, 2, 7, 7, 294'993, false, 0.1);
        Tell(protocol::Build<wire::Reset>("game over"_f = true), 3);
        EXPECT_TRUE(Wheel().ShownOptions().empty()) << what;
        EXPECT_FALSE(Seat(ownSit).InTimer()) << what;
        EXPECT_EQ(Money().Spot(ownSit).Count(), 0) << what;
        for (const protocol::Message& sent : Sent())
            EXPECT_NE(sent.Type(), wire::Choose.Type()) << what;
        EXPECT_EQ(Game().betController->InHand(), tapped ? 300'000 : 294'993) << what;
        EXPECT_EQ(Seat(ownSit).playerChips->Text(), tapped ? "$300,000" : "$294,993") << what;
    }
}

// The options show as the seat's timer starts, and a seat that shows nobody starts none.
TEST_F(HighLowTable, ATurnAtASeatThatShowsNobodyOffersNothing) {
    Open();
    State({1});
    Turn(3, TileOf(3, 3), "0~2~", "5~6~7~8~0~8~7~9~", 295'000, 2);
    EXPECT_FALSE(Wheel().Shown());
    EXPECT_TRUE(Wheel().ShownOptions().empty());
}

// The panel's cash-out opens only with chips in hand, and buying and cashing out are locked while the own
// turn's timer runs.
TEST_F(HighLowTable, ThePanelCashesOutOnlyChipsInHandAndLocksBothDuringTheOwnTurn) {
    const auto enabled = [this](const QString& id) {
        const QQuickItem* button = FindId(id);
        return button && button->property("enabled").toBool();
    };
    for (const double inHand : {0.0, 300'000.0}) {
        Open();
        State({});
        Sit(ownSit, inHand);
        TapId("btnMin");
        Advance(0.5);
        EXPECT_EQ(PopupManager::IsShowing<PopupBuyHighLow>(), inHand > 0) << inHand;
        PopupManager::Get<PopupBuyHighLow>().Hide();
        Advance(0.5);
    }
    Turn(ownSit, TileOf(3, 3), "0~2~6~", "5~6~7~8~0~8~7~9~", 295'000, 2);
    EXPECT_FALSE(enabled("btnBuy"));
    EXPECT_FALSE(enabled("btnMin"));
    Game().turns->StopBet(ownSit, true);
    Advance(0.5);
    EXPECT_TRUE(enabled("btnBuy"));
    EXPECT_TRUE(enabled("btnMin"));
}

// An opened pair is named by its tiles when both have six pips or both are doubles, and otherwise by the
// value that the room sent, which then shows too. A choice other than pass or fold is judged: a special
// result lights the flames, a right choice bursts, a wrong one is told by voice, and 0.7 s later the sign
// grows, green or red.
TEST_F(HighLowTable, TheOpenedPairIsNamedAndTheChoiceJudged) {
    using enum rules::EnumHighLowBet;
    struct Case {
        int first, second, value;
        rules::EnumHighLowBet chosen;
        QString name, valueShown, effect, voice, sign;
    };
    const Case cases[] = {
        {TileOf(0, 6), TileOf(1, 5), 2, betSix, "SIX", "", "explode", "", "correctgreen"},
        {TileOf(0, 0), TileOf(1, 1), 2, betHigh, "TWIN", "", "flames", "dtwin", "wrongred"},
        {TileOf(3, 3), TileOf(2, 4), 2, betTwin, "SIX", "", "flames", "dsix", "wrongred"},
        {TileOf(1, 2), TileOf(0, 1), 4, betLow, "LOW", "4", "explode", "", "correctgreen"},
        {TileOf(1, 2), TileOf(0, 1), 5, betLow, "HIGH", "5", "", "dhigh", "wrongred"},
        {TileOf(1, 2), TileOf(0, 1), 0, betHigh, "ZERO", "0", "flames", "dzero", "wrongred"},
        {TileOf(1, 2), TileOf(0, 1), 9, betPass, "QIU", "9", "", "", ""},
        {TileOf(1, 2), TileOf(0, 1), 5, betFold, "HIGH", "5", "", "", ""},
    };
    Open();
    BaseOpenHighLow& display = *Game().tiles->baseOpen;
    for (const Case& c : cases) {
        const std::string what = c.name.toStdString() + " for option " + std::to_string(int(c.chosen));
        display.OpenHideValue(nullptr, 0);
        sound.played.clear();
        const CardData pair{.val2 = c.value, .cards = {c.first, c.second}};
        display.OpenHideValue(&pair, int(c.chosen));
        Frames(1);
        EXPECT_EQ(TextOf("specialText"), c.name) << what;
        EXPECT_EQ(TextOf("valueText"), c.valueShown) << what;
        for (const QString effect : {"flames", "explode"})
            EXPECT_EQ(FindId(effect) != nullptr, effect == c.effect) << what << ": " << effect.toStdString();
        for (const QString voice : {"dnine", "dhigh", "dtwin", "dsix", "dlow", "dzero"})
            EXPECT_EQ(sound.played.contains(voice), voice == c.voice) << what << ": " << voice.toStdString();
        Advance(0.6);
        EXPECT_EQ(FindId("signPicture"), nullptr) << what << ": the sign waits";
        Advance(0.2);
        const QQuickItem* sign = FindId("signPicture");
        EXPECT_EQ(sign ? sign->property("source").toString().section('/', -1) : QString(), c.sign) << what;
        EXPECT_EQ(sound.played.contains("result"), c.sign == "correctgreen") << what;
        EXPECT_EQ(sound.played.contains("losetechno"), c.sign == "wrongred") << what;
    }
    display.OpenHideValue(nullptr, 0);
    Frames(1);
    EXPECT_EQ(TextOf("specialText"), "") << "hidden with the result";
    EXPECT_EQ(FindId("signPicture"), nullptr);
}

TEST_F(HighLowTable, EightOptionsStandAllRoundTheWheel) {
    Open();
    State({1});
    Turn(1, TileOf(3, 3), "0~1~2~3~4~5~6~7~", "5~6~7~8~0~8~7~9~", 295'000, 2);
    EXPECT_THAT(Wheel().ShownOptions(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

// Another seat's options turn in a fan about its place, laid out by their number; its choice flies to the
// selection point, and its turn's end takes the wheel away.
TEST_F(HighLowTable, AnotherSeatsFanStandsAtItsPlaceAndSendsNothing) {
    ownSit = 9;
    Open();
    State({1, 2, 3, 4, 5, 6, 7});
    Sent();
    for (int sit = 1; sit <= 7; ++sit) {
        Turn(sit, TileOf(1, 4), "0~2~", "5~6~7~8~0~8~7~9~", 295'000, 0.5);
        EXPECT_TRUE(Wheel().ShownOptions().empty()) << "the options come up after a pause";
        Advance(1.2);
        EXPECT_THAT(Wheel().ShownOptions(), ElementsAre(0, 2));
        EXPECT_LT((Wheel().Position() - Game().seats->Place(sit).Position()).length(), 1e-4)
            << "seat " << sit;
        EXPECT_LT((Wheel().Item(2).Position() - Wheel().Position()).length(), 1)
            << "seat " << sit << ": the last choice is back on the wheel";
        EXPECT_EQ(Wheel().Item(2).StakeText(), "");
        // Two options stand at 315 and 0 degrees.
        EXPECT_NEAR(Wheel().Item(0).Pivot().LocalEuler().z(), 315, 1e-3);
        EXPECT_NEAR(Wheel().Item(2).Pivot().LocalEuler().z(), 0, 1e-3);
        Bet(sit, 2, 7, 7, 294'993, false, 1);
        EXPECT_THAT(Wheel().ShownOptions(), ElementsAre(2));
        EXPECT_EQ(Wheel().Item(2).StakeText(), "$7");
        EXPECT_LT((Wheel().Item(2).Position() - Game().tableHighLow->SelectPosition()).length(), 1e-4);
        Game().turns->StopBet(sit, false);
        Advance(0.5);
        EXPECT_FALSE(Wheel().Shown());
        EXPECT_TRUE(Wheel().ShownOptions().empty());
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(HighLowTable, TheWholeWheelTurnsInTheMiddleInPlaceOfAChoiceThatItShowed) {
    Open();
    State({1});
    Turn(1, TileOf(1, 4), "0~1~2~6~7~", "5~6~7~8~0~8~7~9~", 295'000, 2);
    Bet(1, 2, 7, 7, 294'993, false, 2);
    ASSERT_THAT(Wheel().ShownOptions(), ElementsAre(2));
    Wheel().RotateToTarget(5, 6);
    Advance(1);
    EXPECT_THAT(Wheel().ShownOptions(), ElementsAre(0, 1, 2, 3, 5, 6, 7));
    EXPECT_LT((Wheel().Position() - Game().tableHighLow->Position()).length(), 1e-4);
    EXPECT_EQ(Wheel().Item(2).StakeText(), "") << "the chosen badge is small again";
}

// An offer to buy again that runs out unanswered stands the player up, as the stand button would.
TEST_F(HighLowTable, ARebuyOfferLeftUnansweredStandsThePlayerUp) {
    Open();
    State({});
    Sit(ownSit);
    Sent();
    Tell(protocol::Build<wire::RebuyOffer>("seconds"_f = 5));
    EXPECT_TRUE(PopupManager::IsShowing<PopupRebuy>());
    Advance(5);
    EXPECT_FALSE(PopupManager::IsShowing<PopupRebuy>());
    std::vector<QString> types;
    for (const protocol::Message& sent : Sent())
        types.push_back(sent.Type());
    EXPECT_THAT(types, testing::Contains(protocol::common::Stand.Type()));
}
