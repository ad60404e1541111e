// The Baccarat table driven message by message, with no room.

#include "app/model/Levels.h"
#include "app/util/Util.h"
#include "engine/ItemNode.h"
#include "games/baccarat/BaccaratScript.h"
#include "games/baccarat/PopupBuyBaccarat.h"
#include "protocol/tables/Baccarat.h"
#include "table/popups/social/chat/PopupChatMobile.h"
#include "table/popups/social/friends/PanelSocial.h"

#include <QQmlContext>

using namespace protocol::literals;

using app::EnumBaccaratBet;
using app::PopupDialog;
namespace PopupManager = app::PopupManager;
using games::BetControllerBaccarat;
using rules::TileOf;

namespace wire = protocol::baccarat;

namespace {

struct BaccaratTable : BaccaratScript {
    void SetUp() override {
        Open();
        Init({1, 3, 5}, 3);
        Round({TileOf(3, 6), TileOf(1, 3)});
        Turn();
    }

    static Message Opening(std::vector<EnumBaccaratBet> won) {
        Message open = protocol::Begin<wire::Open>(
            true, "player's first"_f = TileOf(3, 6), "banker's first"_f = TileOf(1, 3),
            "player's second"_f = TileOf(0, 0), "banker's second"_f = TileOf(0, 1), "player's value"_f = 9,
            "banker's value"_f = 5, "winner"_f = 1);
        for (const EnumBaccaratBet area : won)
            protocol::AddRecord<wire::Open>(open, "area"_f = int(area));
        return open;
    }
    QString Outcome() { return TextOf("betStat"); }
};

TEST_F(BaccaratTable, ABetTakesTheStakeOnceAndFliesToItsArea) {
    PlaceOwnBet(EnumBaccaratBet::betPlayer9, 1);
    EXPECT_EQ(Board().InHand(), 500'000 - 20'000);
    EXPECT_FALSE(Board().IsBetting()) << "one bet a round";
    PlaceOwnBet(EnumBaccaratBet::betBanker, 0);
    EXPECT_EQ(Board().InHand(), 500'000 - 20'000);
    const std::vector<Message> sent = Sent();
    ASSERT_EQ(std::ranges::count(sent, wire::PlaceBet.Type(), &Message::Type), 1);
    const protocol::Fields bet(wire::PlaceBet, sent.back());
    EXPECT_EQ(bet.Int("area"), int(EnumBaccaratBet::betPlayer9));
    EXPECT_EQ(bet.Double("stake"), 20'000);
    Advance(2);
    EXPECT_EQ(Stack(EnumBaccaratBet::betPlayer9).CurrentValue(), 20'000);
}

// A bet's chips lie along a side bet's row, and around the middle of the other areas.
TEST_F(BaccaratTable, ABetsChipsLieAlongASideBetAndAroundTheOtherAreas) {
    PlaceOwnBet(EnumBaccaratBet::betDraw, 0);
    Bet(1, EnumBaccaratBet::betPlayer, 10'000, 490'000);
    Advance(2);
    for (const auto& [area, reach] : {std::pair{EnumBaccaratBet::betDraw, engine::Vec(0.65, 0)},
                                      {EnumBaccaratBet::betPlayer, engine::Vec(0.2, 0.2)}}) {
        table::PosChip& stack = Stack(area);
        ASSERT_GT(stack.Count(), 0);
        double across = 0, upDown = 0;
        while (const table::Chip* chip = stack.TakeTop()) {
            const engine::Vec3 offset = chip->node.Position() - stack.Position();
            across = std::max(across, double(std::abs(offset.x())));
            upDown = std::max(upDown, double(std::abs(offset.y())));
        }
        EXPECT_LE(across, reach.x() + 1e-4) << int(area);
        EXPECT_LE(upDown, reach.y() + 1e-4) << int(area);
    }
}

// The house collects area after area, from the top chip down: an area's label goes as its bottom chip sets
// off, not before.
TEST_F(BaccaratTable, ALosingAreasLabelGoesAsItsBottomChipSetsOff) {
    Bet(1, EnumBaccaratBet::betBanker, 20'000, 480'000);
    Bet(5, EnumBaccaratBet::betPlayer9, 60'000, 440'000);
    Advance(2);
    ASSERT_FALSE(Stack(EnumBaccaratBet::betPlayer9).Text().isEmpty());
    Tell(protocol::Build<wire::Lose>("dealer's place"_f = 0, "bank"_f = 1.0, "taken"_f = 80'000.0,
                                     "area"_f = 6, "area"_f = 7),
         0.15);
    EXPECT_TRUE(Stack(EnumBaccaratBet::betBanker).Text().isEmpty());
    EXPECT_FALSE(Stack(EnumBaccaratBet::betPlayer9).Text().isEmpty()) << "its chips wait their turn";
    Advance(1);
    EXPECT_TRUE(Stack(EnumBaccaratBet::betPlayer9).Text().isEmpty());
}

// Each record tells a place, its player's conId and the experience, which flies up from a seat or a watcher.
TEST_F(BaccaratTable, TheExperienceGainedRisesFromEachPlaceThatGainedIt) {
    Tell(protocol::Build<wire::Experience>("seat"_f = 3, "conId"_f = IdOf(3), "experience"_f = 50.0,
                                           "seat"_f = 9, "conId"_f = "g9", "experience"_f = 40.0),
         0.5);
    EXPECT_TRUE(Sees("+50XP"));
    EXPECT_TRUE(Sees("+40XP"));
}

// A refused bet used to stay deducted, and to show a win or a loss later.
TEST_F(BaccaratTable, ARefusedBetGivesTheStakeBackAndCountsForNothing) {
    PlaceOwnBet(EnumBaccaratBet::betBanker, 2);
    Advance(2);
    Bet(ownSit, EnumBaccaratBet::betBanker, 40'000, 500'000, false);
    EXPECT_EQ(Board().InHand(), 500'000);
    EXPECT_EQ(Board().CurrentBet(), EnumBaccaratBet::betNone);
    EXPECT_EQ(Stack(EnumBaccaratBet::betBanker).CurrentValue(), 0);
    EXPECT_TRUE(PopupManager::IsShowing<PopupDialog>());
    PopupManager::EPopupDialog().Hide(false);
    Tell(Opening({EnumBaccaratBet::betPlayer}), 12);
    EXPECT_EQ(Outcome(), "");
}

// The chips in hand end as the room counts them, whatever the board had taken off; and a watcher whom the
// room found no place for gets the refusal too, with place none, and the chips back.
TEST_F(BaccaratTable, ARefusedBetEndsAtTheRoomsCountAndReachesAWatcherWithNoPlace) {
    struct Case {
        std::vector<int> sits;
        int place;
        double counted;
    };
    for (const Case& c : {Case{{1, 3, 5}, ownSit, 470'000}, {{1, 5}, 0, 1'000'000}}) {
        Init(c.sits);
        Round({TileOf(3, 6), TileOf(1, 3)});
        Turn();
        PlaceOwnBet(EnumBaccaratBet::betBanker, 2);
        Advance(2);
        ASSERT_EQ(Board().CurrentBet(), EnumBaccaratBet::betBanker) << c.place;
        Tell(protocol::Build<wire::Bet>("accepted"_f = false, "id"_f = 1, "conId"_f = IdOf(ownSit),
                                        "place"_f = c.place, "area"_f = int(EnumBaccaratBet::betBanker),
                                        "stake"_f = 40'000.0, "chips here"_f = c.counted),
             0.5);
        EXPECT_EQ(Board().InHand(), c.counted) << c.place;
        EXPECT_EQ(Stack(EnumBaccaratBet::betBanker).CurrentValue(), 0) << c.place;
        EXPECT_TRUE(Sees(app::SingletonLanguange::Get("Alert016"))) << c.place;
        EXPECT_TRUE(Sees("BUYIN")) << c.place;
        PopupManager::EPopupDialog().Hide(false);
        Tell(Opening({EnumBaccaratBet::betBanker}), 12);
        EXPECT_EQ(Outcome(), "") << c.place;
    }
}

// A cash-out confirmed while the areas are open closes them: the chips are on their way off the table.
TEST_F(BaccaratTable, ACashOutDuringTheBettingClosesTheAreas) {
    ASSERT_TRUE(Board().IsBetting());
    TapId("btnMin");
    Advance(1);
    ASSERT_TRUE(PopupManager::IsShowing<games::PopupBuyBaccarat>());
    TapId("buttonBuy");
    Advance(0.5);
    EXPECT_FALSE(Board().IsBetting());
    EXPECT_EQ(std::ranges::count(Sent(), wire::CashOut.Type(), &Message::Type), 1);
    PlaceOwnBet(EnumBaccaratBet::betBanker);
    EXPECT_EQ(Board().CurrentBet(), EnumBaccaratBet::betNone);
}

// The room's answer to a cash-out closes the areas too, also one that comes once the betting has begun.
TEST_F(BaccaratTable, TheAnswerToACashOutClosesTheAreas) {
    ASSERT_TRUE(Board().IsBetting());
    Tell(protocol::Build<wire::CashedOut>(true, "seat"_f = ownSit, "conId"_f = IdOf(ownSit),
                                          "stack"_f = 300'000.0, "amount"_f = 200'000.0,
                                          "balance"_f = 700'000.0),
         0.5);
    EXPECT_EQ(Board().InHand(), 300'000);
    EXPECT_FALSE(Board().IsBetting());
}

// The window closes at any answer to a cash-out, another player's too.
TEST_F(BaccaratTable, AnotherPlayersCashOutClosesTheWindow) {
    TapId("btnMin");
    Advance(1);
    ASSERT_TRUE(PopupManager::IsShowing<games::PopupBuyBaccarat>());
    Tell(protocol::Build<wire::CashedOut>(true, "seat"_f = 5, "conId"_f = IdOf(5), "stack"_f = 300'000.0,
                                          "amount"_f = 200'000.0, "balance"_f = 700'000.0),
         1);
    EXPECT_FALSE(PopupManager::IsShowing<games::PopupBuyBaccarat>());
    EXPECT_EQ(Board().InHand(), 500'000);
}

// A departure from no place empties the table: every seat and every watcher's place.
TEST_F(BaccaratTable, ADepartureFromNoPlaceEmptiesEveryPlace) {
    Tell(protocol::Build<wire::Left>("place"_f = -1, "id"_f = 0, "conId"_f = QString("x")), 0.5);
    for (const int seat : {1, 3, 5})
        EXPECT_FALSE(Seat(seat).HasPlayer()) << seat;
    for (const int place : {8, 9, 10})
        EXPECT_FALSE(Game().seats->Place(place).guest->IsActive()) << place;
}

// The loss shown used to be the chip chosen at the time, not the stake.
TEST_F(BaccaratTable, ALossShowsTheStakeThatWasPlaced) {
    PlaceOwnBet(EnumBaccaratBet::betBanker, 2);
    TapId("toggleChip0");
    Tell(Opening({EnumBaccaratBet::betPlayer, EnumBaccaratBet::betPlayer9}), 10);
    EXPECT_EQ(Outcome(), "YOU LOSE");
    EXPECT_EQ(TextOf("playerBet"), "-40,000");
}

// A refused opening or payout may carry values after its false; the dealer still says so, once the betting is
// over.
TEST_F(BaccaratTable, RefusalsThatCarryValuesAreStillSaid) {
    Advance(12);
    for (const auto& [refusal, key] :
         {std::pair{Message(wire::Open.Type(), false, TileOf(3, 6), TileOf(1, 3)), "Generic034"},
          {Message(wire::Win.Type(), false, 0, 1.0, 2.0), "Generic041"}}) {
        SCOPED_TRACE(key);
        Tell(refusal, 0.5);
        EXPECT_TRUE(Sees(app::SingletonLanguange::Get(key)));
        Advance(3);
    }
}

// The settlement used to rewrite the list that the opening was still reading.
TEST_F(BaccaratTable, TheOpeningKeepsItsOwnWinnersWhateverTheSettlementSays) {
    PlaceOwnBet(EnumBaccaratBet::betPlayer, 0);
    Tell(Opening({EnumBaccaratBet::betPlayer}), 3);
    Tell(protocol::Build<wire::Lose>("dealer's place"_f = 0, "bank"_f = 1.0, "taken"_f = 1.0, "area"_f = 5,
                                     "area"_f = 6, "area"_f = 1));
    Tell(protocol::Build<wire::Win>(true, "dealer's place"_f = 0, "bank"_f = 1.0, "paid"_f = 1.0,
                                    "place"_f = 3, "id"_f = 3, "conId"_f = IdOf(3), "area"_f = 6,
                                    "stake"_f = 10'000.0, "returned"_f = 20'000.0,
                                    "chips here"_f = 510'000.0),
         8);
    EXPECT_EQ(Outcome(), "YOU WIN");
    ASSERT_EQ(Game().panelScore->scrollRect->Count(), 1);
}

// The second tiles are dealt with no face of their own: a first tile that is the double blank is found in
// its row again and dealt once more, and the second comes straight from the stock as the side opens.
TEST_F(BaccaratTable, AFirstDoubleBlankIsDealtAgainAndTheSecondTileJoinsItAsItOpens) {
    Round({TileOf(0, 0), TileOf(1, 3)});
    Turn();
    Message open = protocol::Begin<wire::Open>(
        true, "player's first"_f = TileOf(0, 0), "banker's first"_f = TileOf(1, 3),
        "player's second"_f = TileOf(2, 5), "banker's second"_f = TileOf(0, 1), "player's value"_f = 7,
        "banker's value"_f = 5, "winner"_f = 1);
    protocol::AddRecord<wire::Open>(open, "area"_f = int(EnumBaccaratBet::betPlayer));
    Tell(open, 2.4);
    EXPECT_EQ(Game().tiles->posCards[0]->Count(), 1) << "the player's side was dealt its first tile again";
    EXPECT_EQ(Game().tiles->posCards[1]->Count(), 2);
    Advance(8);
    std::vector<int> player;
    for (const core::Ref<table::Card>& tile : Game().tiles->posCards[2]->CardList)
        player.push_back(tile->faceIdx);
    EXPECT_THAT(player, testing::UnorderedElementsAre(TileOf(0, 0), TileOf(2, 5)));
    EXPECT_EQ(Game().panelScore->scrollRect->Count(), 1);
}

// A stock too short to fill the banker's side leaves that side closed, and shows no result of the round.
TEST_F(BaccaratTable, ASideTheStockCannotFillStaysClosedAndTheLastOneShowsNoResult) {
    PlaceOwnBet(EnumBaccaratBet::betPlayer, 0);
    games::TileDeck& deck = *Game().tiles->deck;
    while (deck.posShuffleCenter->Count() > 1)
        deck.Pick().AddCard(deck.TopCard());
    Tell(Opening({EnumBaccaratBet::betPlayer}), 12);
    EXPECT_EQ(Game().tiles->posCards[4]->Count(), 2) << "the player's side opened";
    EXPECT_EQ(Game().tiles->posCards[1]->Count(), 1) << "the banker's side stayed in its draw row";
    EXPECT_EQ(Game().panelScore->scrollRect->Count(), 0);
    EXPECT_EQ(Outcome(), "");
}

// Put at a place at once, or hidden, the sign still counts as standing where it stood: a swing to that place
// afterwards is a swing, and a hidden sign goes nowhere.
TEST_F(BaccaratTable, OnlyASwingMovesTheDealerSignsPlace) {
    Game().SetDealer(true, 3, false);
    EXPECT_EQ(Game().DealerSit(), 0);
    Game().SetDealer(false, 5, true);
    Advance(0.05);
    EXPECT_EQ(Game().DealerSit(), 0);
    EXPECT_FALSE(Game().dealerSign->IsActive());
    Game().SetDealer(true, 3, true);
    Advance(0.05);
    EXPECT_EQ(Game().DealerSit(), 3);
    EXPECT_EQ(TextOf("dealerText"), "PLAYER 3 DEALER");
}

// The dealer sign swings out past where it starts and past where it stops, turning once round on its way in
// step with the move, and swells and settles back; the dealer names the new dealer as it sets off.
TEST_F(BaccaratTable, TheDealerSignTurnsOnceRoundAsItSwingsToItsPlace) {
    engine::Node& sign = *Game().dealerSign;
    const engine::Vec3 from = sign.Position();
    sound.played.clear();
    Game().SetDealer(true, 3, true);
    Advance(0.05);
    EXPECT_EQ(sound.played, QStringList{"whoos"});
    EXPECT_EQ(TextOf("dealerText"), "PLAYER 3 DEALER");

    struct Sample {
        engine::Vec3 position;
        double degrees, scale;
    };
    std::vector<Sample> samples;
    for (double time = 0; time < 2.5; time += 0.02) {
        const engine::Vec3 x = sign.LocalRotation().rotatedVector({1, 0, 0});
        samples.push_back({sign.Position(), qRadiansToDegrees(std::atan2(x.y(), x.x())), sign.Scale().x()});
        Advance(0.02);
    }
    const engine::Vec3 to = sign.Position();
    ASSERT_GT(from.distanceToPoint(to), 1);
    double least = 1, most = 0, widest = 1, offTurn = 0;
    for (const auto& [position, degrees, scale] : samples) {
        const double progress =
            engine::Vec3::dotProduct(position - from, to - from) / (to - from).lengthSquared();
        least = std::min(least, progress);
        most = std::max(most, progress);
        widest = std::max(widest, scale);
        // As far round as along: one turn over the whole way.
        offTurn = std::max(offTurn, std::abs(std::remainder(degrees - 360 * progress, 360)));
    }
    EXPECT_LT(offTurn, 1) << "degrees off one turn in step with the move";
    EXPECT_LT(least, -0.05) << "it swings back before it sets off";
    EXPECT_GT(most, 1.05) << "and past its place before it stops";
    EXPECT_NEAR(widest, 1.2, 0.02);
    EXPECT_FLOAT_EQ(sign.Scale().x(), 1);
}

// The history's button only opens it; a tap beside it closes it.
TEST_F(BaccaratTable, TheHistorysButtonOpensItAndATapBesideClosesIt) {
    games::PanelScore& history = *Game().panelScore;
    Tap(history.buttonRoomInfo);
    Advance(1);
    ASSERT_TRUE(history.IsOpen());
    Tap(history.buttonRoomInfo);
    Advance(1);
    EXPECT_TRUE(history.IsOpen());
    Tap(engine::Vec(-2, -1.5));
    Advance(1);
    EXPECT_FALSE(history.IsOpen());
}

// The chat's list of those present: everyone the state names, whoever comes in, the player too, and not
// whoever leaves.
TEST_F(BaccaratTable, TheChatListsThoseInTheStateAndWhoeverComesAndGoes) {
    const table::PopupChatMobile& chat = *table::PopupChatMobile::Instance;
    for (const int id : {1, 3, 5, 8, 9, 10})
        EXPECT_TRUE(chat.HasUser(id)) << id;
    Enter(20, 70, "fb70");
    Enter(21, 71, IdOf(ownSit));
    EXPECT_TRUE(chat.HasUser(70));
    EXPECT_TRUE(chat.HasUser(71));
    Tell(protocol::Build<wire::Left>("place"_f = 20, "id"_f = 70, "conId"_f = "fb70"), 0.1);
    EXPECT_FALSE(chat.HasUser(70));
    Tell(protocol::Build<wire::Left>("place"_f = 1, "id"_f = 1, "conId"_f = IdOf(1)), 0.1);
    EXPECT_FALSE(chat.HasUser(1));
}

// A tap during a slide: on the button or beside the panel, as it slides in or out (the sliding panel covers
// the button but for the start of the slide in and the end of the slide out). Wherever the panel ends up,
// once it is in, a tap beside it closes it and places no bet on the felt under it; a tap on the button at the
// end of the slide out used to bring it back with nothing beside it to catch that tap.
TEST_F(BaccaratTable, ATapDuringTheHistorysSlideLeavesItClosableByATapBeside) {
    games::PanelScore& history = *Game().panelScore;
    const auto depthOf = [](const engine::Component* panel) {
        return dynamic_cast<const engine::Canvas&>(panel->node).Depth();
    };
    const engine::Vec3 beside = Game().tableBaccarat->Area(EnumBaccaratBet::betPlayer)->tap->node.Position();
    TapId("toggleChip0");
    struct Case {
        const char* what;
        bool closing;
        bool onButton;
        double after;
        bool endsOpen;
    };
    for (const Case& tap : {Case{"beside, sliding in", false, false, 0.25, true},
                            {"button, sliding in", false, true, 0.01, true},
                            {"beside, sliding out", true, false, 0.25, false},
                            {"button, sliding out", true, true, 0.4, true}}) {
        SCOPED_TRACE(tap.what);
        Tap(history.buttonRoomInfo);
        if (tap.closing) {
            Advance(1);
            ASSERT_TRUE(history.IsOpen());
            Tap(beside);
        }
        Advance(tap.after);
        EXPECT_EQ(history.IsOpen(), tap.closing)
            << "open from the end of the slide in to the end of the slide out";
        Tap(tap.onButton ? history.buttonRoomInfo->node.Position() : beside);
        Advance(1);
        ASSERT_EQ(history.IsOpen(), tap.endsOpen);
        if (tap.endsOpen) {
            EXPECT_GT(history.canvas->Depth(), depthOf(table::PopupChatMobile::Instance.Get()))
                << "over the chat";
            Tap(beside);
            Advance(1);
        }
        EXPECT_FALSE(history.IsOpen());
        EXPECT_LT(history.canvas->Depth(), depthOf(table::PanelSocial::Instance.Get()))
            << "under the social panel";
        EXPECT_TRUE(Board().IsBetting()) << "no bet placed through it";
    }
}

// The first seated winner used to take every chip of the area and empty its label; the house showed neither
// what it took nor what it paid.
TEST_F(BaccaratTable, TheHouseMakesRoomForFiveChipsAWinnerAndEachButTheLastTakesFive) {
    Bet(1, EnumBaccaratBet::betPlayer, 10'000, 490'000);
    Bet(5, EnumBaccaratBet::betPlayer, 10'000, 490'000);
    Bet(8, EnumBaccaratBet::betPlayer, 10'000, 0);
    PlaceOwnBet(EnumBaccaratBet::betBanker, 1);
    Advance(2);
    table::PosChip& area = Stack(EnumBaccaratBet::betPlayer);
    ASSERT_EQ(area.Count(), 9);
    Tell(Opening({EnumBaccaratBet::betPlayer}), 10);
    Tell(protocol::Build<wire::Lose>("dealer's place"_f = 0, "bank"_f = 100'020'000.0, "taken"_f = 20'000.0,
                                     "area"_f = int(EnumBaccaratBet::betBanker)),
         1);
    EXPECT_EQ(TextsOf("amount"), QStringList{"+$20,000"});
    Advance(3);
    Tell(protocol::Build<wire::Win>(
             true, "dealer's place"_f = 0, "bank"_f = 99'960'000.0, "paid"_f = 60'000.0, "place"_f = 1,
             "id"_f = 1, "conId"_f = IdOf(1), "area"_f = 5, "stake"_f = 10'000.0, "returned"_f = 20'000.0,
             "chips here"_f = 510'000.0, "place"_f = 5, "id"_f = 5, "conId"_f = IdOf(5), "area"_f = 5,
             "stake"_f = 10'000.0, "returned"_f = 20'000.0, "chips here"_f = 510'000.0, "place"_f = 8,
             "id"_f = 8, "conId"_f = "g8", "area"_f = 5, "stake"_f = 10'000.0, "returned"_f = 20'000.0,
             "chips here"_f = 20'000.0),
         1.5);
    EXPECT_EQ(area.MaxChip(), 9 + 3 * 5) << "room for five chips a winner";
    EXPECT_EQ(area.Count(), 15);
    EXPECT_EQ(area.CurrentValue(), 60'000);
    EXPECT_EQ(TextsOf("amount"), QStringList{"-$60,000"});
    Advance(0.4);
    for (const auto& [count, value] : {std::pair{10, 40'000}, {5, 20'000}, {0, 0}}) {
        Advance(0.5);
        EXPECT_EQ(area.Count(), count);
        EXPECT_EQ(area.CurrentValue(), value);
    }
    Advance(3);
    EXPECT_EQ(Seat(1).playerChips->Text(), "$510,000");
    EXPECT_EQ(Seat(5).playerChips->Text(), "$510,000");
    Tell(protocol::Build<wire::Reset>("new round"_f = true), 1);
    EXPECT_EQ(area.MaxChip(), 50);
    EXPECT_EQ(Stack(EnumBaccaratBet::betPlayer0).MaxChip(), 5);
}

// A reset that comes while the winners are still being paid, as after a stall in the connection, used to
// leave every winner not yet reached, and the own chips in hand, at what they were before the round's payout.
TEST_F(BaccaratTable, AResetDuringThePayoutLeavesEveryWinnersChipsInHandAsPaid) {
    Bet(1, EnumBaccaratBet::betPlayer, 10'000, 490'000);
    PlaceOwnBet(EnumBaccaratBet::betPlayer, 1);
    Advance(2);
    Tell(Opening({EnumBaccaratBet::betPlayer}), 10);
    Tell(protocol::Build<wire::Win>(
             true, "dealer's place"_f = 0, "bank"_f = 99'940'000.0, "paid"_f = 60'000.0, "place"_f = 1,
             "id"_f = 1, "conId"_f = IdOf(1), "area"_f = 5, "stake"_f = 10'000.0, "returned"_f = 20'000.0,
             "chips here"_f = 510'000.0, "place"_f = ownSit, "id"_f = ownSit, "conId"_f = IdOf(ownSit),
             "area"_f = 5, "stake"_f = 20'000.0, "returned"_f = 40'000.0, "chips here"_f = 520'000.0),
         0.5);
    Tell(protocol::Build<wire::Reset>("new round"_f = true), 3);
    EXPECT_EQ(Seat(1).playerChips->Text(), "$510,000");
    EXPECT_EQ(Seat(ownSit).playerChips->Text(), "$520,000");
    EXPECT_EQ(Board().InHand(), 520'000);
    EXPECT_EQ(Stack(EnumBaccaratBet::betPlayer).CurrentValue(), 0);
}

// A top-up or a cash-out answered while the payout flies tells newer chips than the payout's records: its
// landing, or a reset's settling of what it had not yet paid, used to take the seat and the board back to the
// record's.
TEST_F(BaccaratTable, ChipsToldDuringThePayoutAreNotUndoneByIt) {
    struct Case {
        const char* what;
        Message told;
        double inHand;
    };
    for (const auto& [what, told, inHand] :
         {Case{"a top-up",
               protocol::Build<wire::Rebought>("seat"_f = ownSit, "conId"_f = IdOf(ownSit),
               "stack"_f = 700'000.0),
               700'000},
          Case{"a cash-out",
               protocol::Build<wire::CashedOut>(true, "seat"_f = ownSit, "conId"_f = IdOf(ownSit),
                                                      "stack"_f = 300'000.0, "amount"_f = 220'000.0,
                                                      "balance"_f = 900'000.0),
               300'000}}) {
        for (const double landing : {8.0, 0.0}) {
            SCOPED_TRACE(std::string(what) + (landing > 0 ? ", landed" : ", cut short"));
            SetUp();
            PlaceOwnBet(EnumBaccaratBet::betPlayer, 1);
            Advance(2);
            Tell(Opening({EnumBaccaratBet::betPlayer}), 10);
            Tell(protocol::Build<wire::Win>(true, "dealer's place"_f = 0, "bank"_f = 99'980'000.0,
                                            "paid"_f = 20'000.0, "place"_f = ownSit, "id"_f = ownSit,
                                            "conId"_f = IdOf(ownSit), "area"_f = 5, "stake"_f = 20'000.0,
                                            "returned"_f = 40'000.0, "chips here"_f = 520'000.0),
                 0.5);
            Tell(told, landing);
            Tell(protocol::Build<wire::Reset>("new round"_f = true), 3);
            EXPECT_EQ(Seat(ownSit).playerChips->Text(), "$" + app::Util::FormatNumber(inHand, 0));
            EXPECT_EQ(Board().InHand(), inHand);
        }
    }
}

// A seat that holds the bank gathers the losing chips; its top-up, answered while they are on their way,
// stands over the chips in hand that the collection gives it, whether the chips get home or a reset cuts
// them short.
TEST_F(BaccaratTable, ADealersTopUpDuringTheCollectionStands) {
    for (const double landing : {8.0, 0.0}) {
        SCOPED_TRACE(landing > 0 ? "landed" : "cut short");
        SetUp();
        Bet(1, EnumBaccaratBet::betPlayer, 40'000, 460'000);
        Advance(2);
        Tell(Opening({EnumBaccaratBet::betBanker}), 10);
        Tell(protocol::Build<wire::Lose>("dealer's place"_f = 5, "bank"_f = 540'000.0, "taken"_f = 40'000.0,
                                         "area"_f = int(EnumBaccaratBet::betPlayer)),
             0.2);
        Tell(protocol::Build<wire::Rebought>("seat"_f = 5, "conId"_f = IdOf(5), "stack"_f = 700'000.0),
             landing);
        Tell(protocol::Build<wire::Reset>("new round"_f = true), 3);
        EXPECT_EQ(Seat(5).playerChips->Text(), "$700,000");
    }
}

// On a phone the chips come up from below the edge as the table opens, and rest in view.
TEST(BaccaratBoard, TheChipsRiseIntoPlaceAsTheTableOpens) {
    struct Fresh : BaccaratScript {
        void TestBody() override {}
    } table;
    table.Open();
    QQuickItem* rests = table.FindId("posShowAll");
    ASSERT_TRUE(rests);
    const auto chips = qobject_cast<QQuickItem*>(qmlContext(rests)->objectForName("chipGroup"));
    ASSERT_TRUE(chips);
    const auto height = [](QQuickItem* item) { return engine::ItemNode::For(*item).Position().y(); };
    EXPECT_LT(height(chips), height(rests) - 0.5) << "below the edge";
    table.Advance(0.6);
    EXPECT_NEAR(height(chips), height(rests), 1e-6);
}

// Area numbers out of range used to index lists unchecked.
TEST_F(BaccaratTable, UnknownAreasAreSkippedAndTheRestShows) {
    PlaceOwnBet(EnumBaccaratBet::betPlayer, 0);
    Tell(Opening({EnumBaccaratBet::betPlayer, EnumBaccaratBet(13)}), 10);
    EXPECT_EQ(Outcome(), "YOU WIN");
    Tell(protocol::Build<wire::Lose>("dealer's place"_f = 0, "bank"_f = 1.0, "taken"_f = 1.0, "area"_f = 6,
                                     "area"_f = 14, "area"_f = -1, "area"_f = 1));
    EXPECT_TRUE(Game().tableBaccarat->Area(EnumBaccaratBet::betPlayer)->glow->IsActive());
    EXPECT_FALSE(Game().tableBaccarat->Area(EnumBaccaratBet::betBanker)->glow->IsActive());
    Tell(protocol::Build<wire::Win>(
             true, "dealer's place"_f = 0, "bank"_f = 1.0, "paid"_f = 1.0, "place"_f = 3, "id"_f = 3,
             "conId"_f = IdOf(3), "area"_f = 99, "stake"_f = 10'000.0, "returned"_f = 20'000.0,
             "chips here"_f = 510'000.0, "place"_f = 3, "id"_f = 3, "conId"_f = IdOf(3), "area"_f = 5,
             "stake"_f = 10'000.0, "returned"_f = 20'000.0, "chips here"_f = 510'000.0),
         8);
    EXPECT_EQ(Board().InHand(), 510'000);
    Tell(protocol::Build<wire::Bet>("accepted"_f = true, "id"_f = 1, "conId"_f = IdOf(1), "place"_f = 1,
                                    "area"_f = 0, "stake"_f = 10'000.0, "chips here"_f = 1.0));
    Tell(protocol::Build<wire::Bet>("accepted"_f = true, "id"_f = 1, "conId"_f = IdOf(1), "place"_f = 0,
                                    "area"_f = 5, "stake"_f = 10'000.0, "chips here"_f = 1.0));
    Tell(protocol::Build<wire::Bet>("accepted"_f = true, "id"_f = 1, "conId"_f = IdOf(1), "place"_f = 1,
                                    "area"_f = 5, "stake"_f = 10'000.0, "chips here"_f = 1.0),
         1.5);
    EXPECT_EQ(Stack(EnumBaccaratBet::betPlayer).CurrentValue(), 10'000);
}

// Without a player's balance and a room, as in the developer's harness, there is nothing to buy into.
TEST_F(BaccaratTable, AStakeAboveTheChipsInHandOnlyClosesTheAreasWithoutARoom) {
    Board().SetInHand(5'000, false);
    backend::PIO::currentRoom.reset();
    Sent();
    PlaceOwnBet(EnumBaccaratBet::betPlayer, 0);
    EXPECT_FALSE(Board().IsBetting());
    EXPECT_FALSE(PopupManager::IsShowing<games::PopupBuyBaccarat>());
    EXPECT_TRUE(Sent().empty());
}

// Each seat shows the level and the avatar that its record gives, not one for the other.
TEST_F(BaccaratTable, ASeatShowsItsOwnLevelAndAvatar) {
    for (const int sit : {1, 5}) {
        EXPECT_EQ(Seat(sit).LevelText(), app::Levels::LevelToString(sit + 1)) << sit;
        EXPECT_EQ(Seat(sit).playerImage->CurAvatar(), 9 * sit) << sit;
    }
}

TEST_F(BaccaratTable, TheHistoryKeepsTwoHundredAndOneRows) {
    for (int round = 0; round < 203; ++round)
        Game().panelScore->AddScore({EnumBaccaratBet::betDraw});
    EXPECT_EQ(Game().panelScore->scrollRect->Count(), 201);
}

} // namespace

namespace {

struct BaccaratWatcher : BaccaratScript {};

// A watcher's chips go home after each round, so a cash-out would wait for an answer that never comes.
TEST_F(BaccaratWatcher, OnlyASeatCashesOut) {
    Open();
    Init({1, 5});
    TapId("btnMin");
    EXPECT_FALSE(PopupManager::IsShowing<games::PopupBuyBaccarat>());
    Init({1, 3, 5});
    TapId("btnMin");
    EXPECT_TRUE(PopupManager::IsShowing<games::PopupBuyBaccarat>());
}

} // namespace
