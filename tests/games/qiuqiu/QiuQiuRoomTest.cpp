// The real table against the real room.

#include "app/ui/loading/SingletonLoading.h"
#include "app/util/Util.h"
#include "backend/RoomCatalogue.h"
#include "backend/StaticObject.h"
#include "games/qiuqiu/QiuQiuFixture.h"
#include "platform/device/Settings.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/QiuQiu.h"
#include "rules/CardUtil.h"
#include "table/objects/seats/GameProfile.h"
#include "table/popups/PopupBuyIn.h"
#include "table/popups/social/room/PopupRoomInfo.h"

using namespace protocol::literals;

using namespace games;
using protocol::Fields;
using support::Is;
namespace common = protocol::common;
namespace wire = protocol::qiuqiu;

namespace {

// Plays the real table against the room service and compares the two as messages arrive.
// PlayRounds puts the checks into onHeard, so they run while PlayUntil waits; the tests supply the
// moves through the play callback.
struct QiuQiuRoom : QiuQiuFixture {
    // A turn tells the acting seat's stack and bet, and all that is at stake.
    void ExpectLabelsAgreeWith(const Fields& turn) {
        const RingSeat& acting = Game().ring->At(turn.Int("seat"));
        EXPECT_EQ(acting.posSit->player->playerChips->Text(), "$" + Util::FormatNumber(turn.Double("stack")));
        // Chips still in flight belong to no stack yet, so the flights are ended before any value
        // is read.
        Game().chipFlights->Finish();
        EXPECT_EQ(acting.posChip->CurrentValue(), turn.Double("bet"));
        // A copy, so that adding the seats' bets leaves the table's own list of pots as it was.
        std::vector<Ref<PosChip>> stacks = Game().chips->posTables;
        for (const RingSeat* seat : Game().ring->All())
            stacks.push_back(seat->posChip);
        double atStake = 0;
        for (const PosChip* stack : stacks) {
            const double value = stack->CurrentValue();
            // An empty stack must show no text at all, not "$0".
            EXPECT_EQ(stack->Text(), value > 0 ? "$" + Util::FormatChip(value) : QString());
            atStake += value;
        }
        // Pots and open bets together must make up the pot told: pots of 300 with two bets of 50
        // need a turn that says 400.
        EXPECT_EQ(atStake, turn.Double("pot"));
    }

    void PlayRounds(int count, const std::function<void()>& play) {
        // The handler stays in place after the rounds are over, so a test that goes on with other
        // messages has to replace or clear it.
        onHeard = [this](const Message& message) {
            if (const auto turn = support::As(wire::Turn, message))
                ExpectLabelsAgreeWith(*turn);
            if (Is(wire::NewRound, message) || Is(wire::Turn, message))
                ExpectTilesAccountedFor(*Game().tiles->deck);
            if (Is(wire::Blinds, message)) {
                // By the time of the blinds the tiles of the last round must all be back: the full
                // set of 28, from 0|0 to 6|6.
                EXPECT_EQ(Game().tiles->deck->posShuffleCenter->Count(), 28);
            }
        };
        for (int round = 0; round < count; ++round) {
            // A failed ASSERT leaves this function alone; the calling test runs on.
            ASSERT_TRUE(PlayUntil(wire::NewRound, play));
            ExpectSeatsAgree();
            // Limits on the pools show up chips or win effects that are not handed back, since the
            // pools would then grow from round to round.
            EXPECT_LE(ChipPooler::Get().Size(), 100);
            EXPECT_LE(WinPooler::Get().Size(), 7);
        }
    }

    // Keeps the player in the game, whatever has happened to the stack.
    void StayIn() {
        // The buy-in comes first: a dialog is dismissed when no buy-in is offered, and one call
        // does one of the two.
        if (FindId("btnBuyMin"))
            TapId("btnBuyMin");
        else if (PopupManager::IsShowing<PopupDialog>())
            PopupManager::EPopupDialog().Hide(false);
    }

    int Heard(const protocol::MessageSpec& spec) const { return int(HeardOf(spec).size()); }
};

// One run of the rounds. The layout also seeds the random moves, so variants with the same layout
// draw from the same seed.
struct Variant {
    EnumRoomStatus status;
    int layout;
    int rotates;
    EnumCardMode cardMode;
};

struct QiuQiuRounds : QiuQiuRoom, testing::WithParamInterface<Variant> {};

} // namespace

TEST_P(QiuQiuRounds, EveryLabelAgreesWithTheServiceAndNoTileIsLost) {
    // The settings are written before the room is entered, so that the table is built with them.
    platform::Settings::SetInt("layout", GetParam().layout);
    platform::Settings::SetInt("rotatesit", GetParam().rotates);
    Enter(GetParam().status);
    PIO::selectedCardMode = GetParam().cardMode;
    SitDown();
    // A fixed seed, 7 or 8 here, makes the choices repeatable when a run fails.
    core::Random whim(GetParam().layout + 7);
    PlayRounds(8, [&] {
        StayIn();
        // About three plays in ten try a bolder move first. The raise stands in the list twice, at
        // 0 and 3, so it is picked more often than a fold or an all-in.
        if (whim.Chance(0.3))
            TapFirst({std::array{"buttonRaise", "buttonFold", "buttonAllIn", "buttonRaise"}[whim.Int(0, 3)]});
        // Called in either case, so a turn is still answered when the button picked was not on the
        // screen.
        callDown();
    });
    // Without an open hand and a win among the rounds, the checks above would have passed without
    // seeing a showdown.
    EXPECT_GT(Heard(wire::Open), 0);
    EXPECT_GT(Heard(wire::Win), 0);
}

INSTANTIATE_TEST_SUITE_P(, QiuQiuRounds,
                         testing::Values(Variant{EnumRoomStatus::Free, 0, 0, EnumCardMode::OpenAll},
                                         Variant{EnumRoomStatus::VIP, 1, 1, EnumCardMode::HideLast},
                                         Variant{EnumRoomStatus::Premium, 0, 1, EnumCardMode::HidePair}));

TEST_F(QiuQiuRoom, APlayerSitsPlaysStandsAndLeavesWithTheRightBalance) {
    Enter();
    SitDown(4);
    // Read from the service straight after sitting down, before a bet can change the stack.
    const double buyIn = double(ServiceRoom().SeatOf(me)->stack);
    ASSERT_TRUE(PlayUntil(wire::ArrangeTime, callDown));
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(Funds - buyIn));

    // The hand is opened as the player paired it, the higher pair first.
    TapId("buttonMix");
    Advance(1);
    // Noted before the hand is handed over, to be compared with what the showdown lays open.
    const std::vector<int> paired = Game().tiles->posTurn->Faces();
    TapId("buttonReady");
    ASSERT_TRUE(PlayUntil(wire::Open));
    // The tiles reach their places some time after the message, so the test waits for all four.
    ASSERT_TRUE(AdvanceUntil([] { return Game().ring->At(4).posOpen->Count() == 4; }));
    const std::vector<int> opened = Game().ring->At(4).posOpen->Faces();
    // The pairs may change places but stay whole: a b c d may open as a b c d or c d a b, not as a
    // c b d.
    EXPECT_THAT(opened, testing::AnyOf(paired, std::vector{paired[2], paired[3], paired[0], paired[1]}));
    EXPECT_GE(rules::CardUtil::GetPairValue(opened[0], opened[1]),
              rules::CardUtil::GetPairValue(opened[2], opened[3]));

    // The finished round may have cost the whole stack, so a buy-in or dialog is dealt with on the
    // way to the next deal.
    ASSERT_TRUE(PlayUntil(wire::Deal, [this] { StayIn(); }));
    TapId("toggleEmoji");
    TapId("picture");
    ASSERT_TRUE(AdvanceUntil([this] { return FindId("playerEmoji"); }, 1));

    TapId("buttonStand");
    Settle();
    TapText("OK");
    ASSERT_TRUE(AdvanceUntil([] { return PIO::userSitNo < 0; }, 2));
    Advance(4.5);
    // The balance must have moved away from Funds. Otherwise a label that was never refreshed
    // could pass the next check.
    EXPECT_NE(service.Chips(me), Funds);
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
    EXPECT_TRUE(Game().tiles->posTurn->Empty());
    EXPECT_FALSE(FindId("buttonStand"));

    TapId("buttonHome");
    Settle();
    TapId("btnExit");
    EXPECT_TRUE(AwaitScene(EnumScene::SceneMenu));
}

TEST_F(QiuQiuRoom, ASilentPlayerAndASpectatorWhoCameMidRoundStayInStep) {
    Enter();
    const auto other = Visit("Bob", Funds);
    ASSERT_TRUE(PlayUntil(wire::Turn));
    // Dropping the connection and entering again in the middle of a hand makes a spectator who has
    // missed the deal.
    PIO::ResetConnection(true, false, false);
    EnterRoom(EnumGameType::QiuQiu);
    onHeard = [this](const Message& message) {
        const auto turn = support::As(wire::Turn, message);
        if (!turn)
            return;
        ExpectLabelsAgreeWith(*turn);
        // The first deal gives three tiles, so whoever is to act holds at least three, also on a
        // table drawn from the room's state.
        EXPECT_GE(Game().ring->At(turn->Int("seat")).posCard->Count(), 3);
    };
    ASSERT_TRUE(PlayUntil(wire::Turn));
    ASSERT_TRUE(PlayUntil(wire::NewRound));
    ExpectSeatsAgree();
    SitDown();
    // No move is made here: StayIn deals with buy-ins and dialogs but leaves the turns unanswered,
    // so they have to run out.
    PlayRounds(3, [this] { StayIn(); });
}

TEST_F(QiuQiuRoom, ASpectatorWhoComesAtTheShowdownSeesTheHandsAndThePots) {
    Enter();
    const auto other = Visit("Bob", Funds);
    ASSERT_TRUE(PlayUntil(wire::Open, {}, 1000));
    // The hand and the pot are noted before the connection goes, as the measure for the table
    // drawn after it.
    const support::Heard hands = HeardOf(wire::Open).front();
    const Fields opened = hands.Record(0);
    const double blinds = Game().chips->posTables[0]->CurrentValue();
    PIO::gameConnection->Disconnect();
    ASSERT_TRUE(AwaitText("RECONNECT"));
    Settle();
    TapText("RECONNECT");
    // Kept short, because the hands must still be lying open when they are compared.
    Advance(1.2);
    EXPECT_EQ(Game().ring->At(opened.Int("seat")).posOpen->Faces(), opened.Ints("tile"));
    EXPECT_EQ(Game().chips->posTables[0]->CurrentValue(), blinds);
    ExpectTilesAccountedFor(*Game().tiles->deck);
}

TEST_F(QiuQiuRoom, AfterALostConnectionTheTableIsDrawnAfresh) {
    Enter();
    const auto other = Visit("Bob", Funds);
    SitDown();
    ASSERT_TRUE(PlayUntil(wire::Turn));
    PIO::gameConnection->Disconnect();
    ASSERT_TRUE(AwaitText("RECONNECT"));
    Settle();
    TapText("RECONNECT");
    // Being connected is not enough: the old seat may still be shown for a while, so the test also
    // waits until the player is gone from it.
    ASSERT_TRUE(AdvanceUntil([] {
        return TableConnected() && !Game().seats->GetPlayerIds().contains(User::Instance->connectId);
    }));
    EXPECT_EQ(PIO::userSitNo, PIO::noSeat);
    EXPECT_TRUE(Game().tiles->posTurn->Empty());
    EXPECT_FALSE(FindId("buttonStand"));
    Advance(5);
    // The stack left behind at the seat must be back in the balance that the table shows.
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
}

TEST_F(QiuQiuRoom, AReconnectionDropsTheUnansweredBuyInAndTheMembersWhoLeftMeanwhile) {
    Enter();
    // A member announced to the table alone. The room does not know the id, so a list built anew
    // after the reconnection cannot hold it.
    Deliver(protocol::Build<common::Presence>("online"_f = true, "id"_f = 99, "name"_f = "Departed",
                                              "conId"_f = "fb99", "avatar"_f = 3));
    PopupManager::Get<PopupBuyIn>().ShowBuy(1);
    Settle();
    PIO::gameConnection->Disconnect();
    // The purchase is confirmed when the connection is already gone, so no answer to it can come.
    TapId("buttonBuy");
    ASSERT_TRUE(AwaitText("RECONNECT"));
    Settle();
    TapText("RECONNECT");
    Advance(3);
    EXPECT_FALSE(FindId("buttonBuy"));

    platform::Settings::SetInt("ugc", 1);
    TapId("toggleChat");
    Settle();
    // A name must be visible in the list, or an empty list would pass for one without the departed
    // member.
    EXPECT_TRUE(FindId("userNameText") && !Sees("Departed"));
}

TEST_F(QiuQiuRoom, AnIdFromAnEarlierTableDoesNotGiveThePlayerAnothersExperience) {
    SignInWith(Funds);
    // The id left from an earlier table equals the one the other player gets here, so a comparison
    // by id alone would mix the two up.
    User::Instance->tableId = 99;
    EnterRoom(EnumGameType::QiuQiu);
    const double before = User::Instance->exp;
    Deliver(protocol::Build<wire::Joined>(
        "seat"_f = 1, "conId"_f = "fb99", "name"_f = "Bob", "last name"_f = "", "stack"_f = 5.0,
        "computer"_f = false, "VIP"_f = 0, "level"_f = 1, "in the round"_f = false, "avatar"_f = 3));
    // A total far above the player's own, so that taking it over by mistake could not go
    // unnoticed.
    Deliver(protocol::Build<common::Achievements>("seat"_f = 1, "id"_f = 99, "conId"_f = "fb99",
                                                  "achievement"_f = "01", "title"_f = "First",
                                                  "total experience"_f = before + 1e6));
    Advance(1);
    // Shows that the message was handled, which gives the unchanged experience below its meaning.
    EXPECT_TRUE(Sees("First"));
    EXPECT_EQ(User::Instance->exp, before);
}

// A room that does not tell the balance after a leave has the table read it anew.
TEST_F(QiuQiuRoom, ALeaveThatTellsNoBalanceReadsTheBalanceAnew) {
    Enter();
    SitDown();
    const int sit = PIO::userSitNo;
    // A wrong balance on purpose: it can match the service again only after a fresh reading.
    User::Instance->chips = 1;
    Message left =
        protocol::Build<wire::Left>("seat"_f = sit, "conId"_f = me, "name"_f = "Ann", "balance"_f = 0.0);
    // The balance is the last value of the message, so taking that one off gives the short form.
    left.Values().pop_back();
    Deliver(left);
    ASSERT_TRUE(AdvanceUntil([] { return PIO::userSitNo < 0; }, 2));
    EXPECT_FALSE(Game().seats->Seat(sit).HasPlayer());
    // The seat is cleared first and the balance may arrive later, so it is waited for separately.
    EXPECT_TRUE(AdvanceUntil([this] { return User::Instance->chips == service.Chips(me); }, 2));
}

TEST_F(QiuQiuRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter(EnumRoomStatus::VIP);
    SitDown();
    // The rounds fill the list of heard messages, from which the malformed ones are made.
    PlayRounds(3, callDown);
    // The round checks are taken off first: they compare labels with what a message says, which
    // makes no sense for a malformed one.
    onHeard = {};
    DeliverMalformed(heard);
    ASSERT_TRUE(PlayUntil(wire::NewRound));
    // The count is taken at the blinds, when the tiles are on the deck and none has been dealt.
    ASSERT_TRUE(PlayUntil(wire::Blinds));
    EXPECT_EQ(Game().tiles->deck->posShuffleCenter->Count(), 28);
    ExpectTilesAccountedFor(*Game().tiles->deck);
}

TEST_F(QiuQiuRoom, BackInTheLobbyTheRoomShowsItsRoundsAndHighestPot) {
    Enter();
    SitDown();
    PlayRounds(3, [this] {
        StayIn();
        callDown();
    });
    // Kept by the test, because its id is needed to find the room in the list after the table has
    // been left.
    const RoomPtr played = PIO::currentRoom;
    const int rounds = ServiceRoom().Data().Get("TotalRound").toInt();
    const double highest = ServiceRoom().Data().Get("HighPot").toDouble();
    // Both must be above zero, or a list entry that was never filled in would agree with them.
    ASSERT_GT(rounds, 0);
    ASSERT_GT(highest, 0);

    TapId("buttonHome");
    Settle();
    TapId("btnExit");
    ASSERT_TRUE(AwaitScene(EnumScene::SceneMenu));
    // The menu may still be loading when its scene is there, and the list is asked for after that.
    ASSERT_TRUE(wait([] { return !SingletonLoading::Get().IsActive(); }));
    bool listed = false;
    PIO::Catalogue().UpdateRoomList(EnumGameType::QiuQiu, [&] { listed = true; });
    ASSERT_TRUE(wait([&] { return listed; }));
    const auto& rooms = backend::StaticObject::GetBaseRoom(EnumGameType::QiuQiu);
    const auto room = std::ranges::find(rooms, played->roomid, &Room::roomid);
    // ASSERT, because the iterator is dereferenced below.
    ASSERT_NE(room, rooms.end());
    EXPECT_EQ((*room)->totalround, rounds);
    EXPECT_EQ((*room)->high, highest);

    PopupManager::Get<table::PopupRoomInfo>().Show(*room);
    Settle();
    EXPECT_EQ(TextOf("rowTotalRound"), ToText(rounds));
    EXPECT_EQ(TextOf("rowHighPot"), "$" + Util::FormatChip(highest));
}
