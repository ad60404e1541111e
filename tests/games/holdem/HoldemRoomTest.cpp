// The real table against the real room, with a player who uses the pointer.

#include "app/util/Util.h"
#include "games/holdem/TexasController.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Holdem.h"
#include "support/TableRoomTest.h"
#include "table/objects/seats/GameProfile.h"

#include <ranges>
#include <set>

using namespace protocol::literals;

using namespace games;
namespace common = protocol::common;
namespace wire = protocol::holdem;

namespace {

constexpr double Funds = 50'000'000;

struct HoldemAgainstRoom : TableRoomTest {
    // Looked up afresh at each call and dereferenced unchecked, so a table must be loaded before
    // this is used.
    static TexasController& Game() { return *TexasController::Instance; }

    // Any status but Free also turns on the second argument of the sign-in, so the account and the
    // room are set up to match.
    void Enter(EnumRoomStatus status = EnumRoomStatus::Free) {
        SignInWith(Funds, status != EnumRoomStatus::Free);
        EnterRoom(EnumGameType::Texas, status);
    }

    // Taps one of the buttons that the turn shows, or now and then a toggle for the next turn.
    void Act() {
        if (FindId("btnBuyMin"))
            TapId("btnBuyMin");
        // The call is listed twice to weight it: with call, raise, all in and fold on show, the
        // call is picked 2 times in 5 and the others 1 in 5.
        std::vector<QString> shown;
        for (const char* id :
             {"buttonCheck", "buttonCall", "buttonCall", "buttonRaise", "buttonAllIn", "buttonFold"})
            if (FindId(id))
                shown.emplace_back(id);
        if (!shown.empty())
            return TapId(shown[std::size_t(core::Random::Shared().Int(0, int(shown.size()) - 1))]);
        // Reached only when no bet button is on show. At 5% a call, split evenly, either toggle is
        // tapped in about 2.5% of the calls.
        if (FindId("toggleCallAny") && core::Random::Shared().Chance(0.05))
            TapId(core::Random::Shared().Chance(0.5) ? "toggleCallAny" : "toggleCheckOrFold");
    }

    // Every card lies in exactly one row, and knows which.
    void ExpectCardsAccountedFor() {
        // A set, because many cards point to the same row and its count must enter the sum once.
        std::set<const PosCardRm*> rows;
        for (const Cardrm* card : Game().cards->Deck().CardList) {
            ASSERT_TRUE(card && card->ParentCardSlot);
            // Compares the pointers held by the row, so a different card object with the same face
            // does not count.
            EXPECT_EQ(std::ranges::count(card->ParentCardSlot->CardList, card, &Ref<Cardrm>::Get), 1);
            rows.insert(card->ParentCardSlot);
        }
        int inRows = 0;
        for (const PosCardRm* row : rows)
            inRows += row->Count();
        // The check above starts from the deck's cards and would miss an extra one lying in a row.
        // Such a card shows up here, as 53 instead of 52.
        EXPECT_EQ(inRows, 52);
    }

    // Follows the hand from its messages alone, and compares the table with that.
    void Check(const Message& m) {
        if (support::Is(wire::Deal, m)) {
            board.clear();
            ExpectCardsAccountedFor();
        } else if (const auto dealt = support::As(wire::Board, m)) {
            // Records are added to what came before, so the board builds up over several messages
            // until the next deal clears it.
            for (int at = 0; at < dealt->Records(); ++at)
                board.emplace_back(dealt->Record(at).Int("suit"), dealt->Record(at).Int("rank"));
        } else if (support::Is(wire::Finish, m)) {
            rules::Cards shown;
            for (const Cardrm* card : Game().cards->BoardRow().CardList)
                shown.push_back(card->Value());
            // Order counts as well as content. A hand that ends before any board card compares two
            // empty lists.
            EXPECT_EQ(shown, board);
            ExpectCardsAccountedFor();
        } else if (support::Is(wire::Countdown, m)) {
            ++hands;
        }
    }

    // Plays from wherever the table stands through the next finish and on to the countdown, with
    // Check following the messages. A failed ASSERT leaves this method but not the test that
    // called it, so a loop around it has to look at HasFailure itself.
    void PlayHand(const std::function<void()>& play) {
        onHeard = [this](const Message& message) { Check(message); };
        ASSERT_TRUE(PlayUntil(wire::Finish, play, 400));
        // The last chips have landed, and nothing has been reset yet.
        ASSERT_TRUE(PlayUntil(wire::Countdown, play, 60));
        ExpectSeatsAgree();
        ExpectCardsAccountedFor();
        // Check stops following here, so a later user of the board has to install it again before
        // the deal.
        onHeard = {};
    }

    // Whether the player has been heard to act so.
    bool Did(const protocol::MessageSpec& action) const {
        // The projection reduces each heard message to its conId, so the same action by another
        // player does not count.
        return std::ranges::count(HeardOf(action), me,
                                  [](const support::Heard& m) { return m.String("conId"); }) > 0;
    }

    std::function<void()> act = [this] { Act(); };
    // The board as the messages tell it, kept apart from the table's own cards so that the two can
    // be compared.
    rules::Cards board;
    int hands = 0;
};

} // namespace

TEST_F(HoldemAgainstRoom, EverySeatPotAndCardAgreesWithTheService) {
    Enter();
    SitDown();
    // All five actions must come from this player, while an Open counts whoever caused it.
    const auto sawEverything = [this] {
        return Did(wire::Called) && Did(wire::Raised) && Did(wire::WentAllIn) && Did(wire::Folded) &&
               Did(wire::Checked) && !HeardOf(wire::Open).empty();
    };
    // The play is random, so the number of hands varies: it stops once everything has been seen,
    // at the first failure, or after 40 hands. Running out of hands fails the expectation below.
    for (int hand = 0; hand < 40 && !sawEverything() && !HasFailure(); ++hand)
        PlayHand(act);
    EXPECT_TRUE(sawEverything());
    // A fixed bound, however many hands were played, so a pool that grows with each hand is
    // noticed.
    EXPECT_LE(ChipPooler::Get().Size(), 120);
}

TEST_F(HoldemAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    SitDown();
    PlayHand(act);
    // The hand just played supplies real messages as examples. They are copied, so the handmade
    // ones below do not enter the record of what was heard.
    std::vector<Message> examples = heard;
    // Replies with two shapes are given in both, such as a Seated that succeeds with a seat and
    // stack and one that fails with a reason. Repeated names form lists: the State has three pots,
    // and the Split two shares.
    examples.insert(
        examples.end(),
        {protocol::Build<wire::State>("version"_f = 1500, "dealer picture"_f = 2, "own id"_f = 7,
                                      "balance"_f = 5.0, "board"_f = "7,14~|1,3~|4,10~|", "pot"_f = 5.0,
                                      "pot"_f = 0.0, "pot"_f = 0.0, "seat"_f = 3, "id"_f = 3, "avatar"_f = 4,
                                      "conId"_f = "a", "name"_f = "A", "VIP"_f = false, "level"_f = 2,
                                      "stack"_f = 50.0, "bet"_f = 5.0, "cards"_f = 1),
         protocol::Build<wire::Seated>(true, "place left"_f = -1, "seat"_f = 3, 0, "conId"_f = "a",
                                       "name"_f = "A", "avatar"_f = 4, "VIP"_f = 1, "level"_f = 2,
                                       "stack"_f = 50.0, "balance"_f = 5.0),
         protocol::Build<wire::Seated>(false, "reason"_f = "No"),
         protocol::Build<wire::Stood>(true, "place taken"_f = -1, "seat"_f = 3, 0, "conId"_f = "a", 0,
                                      "balance"_f = 5.0),
         protocol::Build<wire::Stood>(false, "error"_f = 7),
         protocol::Build<wire::Left>("seat"_f = 3, "id"_f = 7, "conId"_f = "a"),
         protocol::Build<wire::Entered>(0, 0, "id"_f = 7, "conId"_f = "a", "name"_f = "A", "avatar"_f = 4),
         protocol::Build<wire::Rebought>(true, "seat"_f = 3, "conId"_f = "a", "stack"_f = 50.0,
                                         "balance"_f = 5.0),
         protocol::Build<wire::Rebought>(false, "reason"_f = "No"),
         protocol::Build<wire::Split>("pot"_f = 0, "side pot"_f = 0, "amount"_f = 5.0, "seat"_f = 3,
                                      "stack"_f = 5.0, "pot"_f = 0, "side pot"_f = 0, "amount"_f = 5.0,
                                      "seat"_f = 4, "stack"_f = 5.0),
         protocol::Build<common::Friend>(true, "status"_f = 0, "sender"_f = "a", "receiver"_f = me,
                                         "sender's seat"_f = 1, "receiver's seat"_f = 3,
                                         "receiver's entry"_f = "A~x~1~pending~0~",
                                         "sender's entry"_f = "B~x~1~pending~1~"),
         protocol::Build<common::Achievements>("seat"_f = 1, "id"_f = 1, "conId"_f = "a",
                                               "achievement"_f = "05", "title"_f = "T",
                                               "total experience"_f = 5.0),
         protocol::Build<common::Emoji>("seat"_f = 1, "emoji"_f = 1)});
    DeliverMalformed(examples);
    // Checked before the room's state is asked for, since a fresh state could hide a card that was
    // lost or doubled.
    ExpectCardsAccountedFor();
    // What was well formed but untrue is put right by the room's own state.
    Deliver(protocol::Build<wire::AskAgain>());
    PlayHand(act);
    // The stand button shows that the player still holds a seat after all this.
    EXPECT_TRUE(FindId("buttonStand"));
}

// A second table state, after a lost connection, lays the table afresh instead of over what it shows.
TEST_F(HoldemAgainstRoom, AfterALostConnectionTheHandIsDrawnOnceAndWatchedToItsEnd) {
    Enter();
    const auto other = Visit("Bob", Funds);
    SitDown();
    onHeard = [this](const Message& message) { Check(message); };
    ASSERT_TRUE(PlayUntil(wire::Board, act));
    // Waiting for a board and then a turn means that cards already lie on the table and the hand
    // is still running when the connection drops.
    ASSERT_TRUE(PlayUntil(wire::Turn, act));
    // Copied while Check still follows the messages; from the next line on, board stands still.
    const rules::Cards before = board;
    onHeard = {};
    PIO::gameConnection->Disconnect();
    ASSERT_TRUE(AwaitText("RECONNECT"));
    Settle();
    TapText("RECONNECT");
    // The player comes back as a watcher, so being connected is not enough: the old seat must be
    // gone from the table too.
    ASSERT_TRUE(AdvanceUntil([this] { return TableConnected() && !Game().GetPlayerIds().contains(me); }));
    Listen();
    Frames(3);
    ExpectCardsAccountedFor();
    rules::Cards shown;
    for (const Cardrm* card : Game().cards->BoardRow().CardList)
        shown.push_back(card->Value());
    // The hand may have moved on meanwhile, so more cards than before are fine. Fewer must stop
    // the test here, as std::equal below reads as many cards from shown as before holds.
    ASSERT_GE(shown.size(), before.size());
    // A board drawn over the old one would exceed this: three cards laid twice make six.
    ASSERT_LE(shown.size(), 5u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), shown.begin()));
    // The set drops equal cards, so its size matches the list only if no card appears twice.
    EXPECT_EQ(
        std::set(shown.begin(), shown.end(), [](auto& x, auto& y) { return x.Value() < y.Value(); }).size(),
        shown.size());

    // No play is passed, because the player has no seat and the hand must reach its end without
    // them.
    ASSERT_TRUE(PlayUntil(wire::Countdown, {}, 400));
    ExpectSeatsAgree();
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
}

TEST_F(HoldemAgainstRoom, APlayerStandsUpAndLeavesWithTheRightBalance) {
    Enter();
    const auto before = service.Chips(me);
    SitDown();
    // Stops at a turn, so that the player stands up in the middle of a hand.
    ASSERT_TRUE(PlayUntil(wire::Turn, act));
    TapId("buttonStand");
    Settle();
    TapText("OK");
    // A negative seat number means that the player sits nowhere.
    ASSERT_TRUE(AdvanceUntil([] { return PIO::userSitNo < 0; }, 20));
    Advance(4.5);
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
    EXPECT_FALSE(FindId("buttonStand"));
    EXPECT_FALSE(Game().GetPlayerIds().contains(me));
    // Standing up mid-hand gives up what was bet, and no more.
    const auto afterStanding = service.Chips(me);
    // Equal is allowed, since the player may have had nothing in the pot yet.
    EXPECT_LE(afterStanding, before);
    EXPECT_GT(afterStanding, 0);

    TapId("buttonHome");
    Settle();
    TapId("btnExit");
    EXPECT_TRUE(AwaitScene(EnumScene::SceneMenu));
    // Standing up has already settled the stack, so leaving must neither pay it out again nor take
    // anything more.
    EXPECT_EQ(service.Chips(me), afterStanding) << "leaving the room changes the balance no further";
}
