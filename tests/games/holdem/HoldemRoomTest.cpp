// The real table against the real room, with a player who uses the pointer.

#include "app/util/Util.h"
#include "games/holdem/TexasController.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/Holdem.h"
#include "support/TableRoomTest.h"
#include "table/objects/seats/GameProfile.h"

#include <ranges>
#include <set>

using namespace games;
using protocol::Compose;
namespace common = protocol::common;
namespace wire = protocol::holdem;

namespace {

constexpr double Funds = 50'000'000;

struct HoldemAgainstRoom : TableRoomTest {
    static TexasController& Game() { return *TexasController::Instance; }

    void Enter(EnumRoomStatus status = EnumRoomStatus::Free) {
        SignInWith(Funds, status != EnumRoomStatus::Free);
        EnterRoom(EnumGameType::Texas, status);
    }

    // Taps one of the buttons that the turn shows, or now and then a toggle for the next turn.
    void Act() {
        if (FindId("btnBuyMin"))
            TapId("btnBuyMin");
        std::vector<QString> shown;
        for (const char* id :
             {"buttonCheck", "buttonCall", "buttonCall", "buttonRaise", "buttonAllIn", "buttonFold"})
            if (FindId(id))
                shown.emplace_back(id);
        if (!shown.empty())
            return TapId(shown[std::size_t(core::Random::Shared().Int(0, int(shown.size()) - 1))]);
        if (FindId("toggleCallAny") && core::Random::Shared().Chance(0.05))
            TapId(core::Random::Shared().Chance(0.5) ? "toggleCallAny" : "toggleCheckOrFold");
    }

    // Every card lies in exactly one row, and knows which.
    void ExpectCardsAccountedFor() {
        std::set<const PosCardRm*> rows;
        for (const Cardrm* card : Game().cards->Deck().CardList) {
            ASSERT_TRUE(card && card->ParentCardSlot);
            EXPECT_EQ(std::ranges::count(card->ParentCardSlot->CardList, card, &Ref<Cardrm>::Get), 1);
            rows.insert(card->ParentCardSlot);
        }
        int inRows = 0;
        for (const PosCardRm* row : rows)
            inRows += row->Count();
        EXPECT_EQ(inRows, 52);
    }

    // Follows the hand from its messages alone, and compares the table with that.
    void Check(const Message& m) {
        if (support::Is(wire::Deal, m)) {
            board.clear();
            ExpectCardsAccountedFor();
        } else if (const auto dealt = support::As(wire::Board, m)) {
            for (int at = 0; at < dealt->Records(); ++at)
                board.emplace_back(dealt->Record(at).Int("suit"), dealt->Record(at).Int("rank"));
        } else if (support::Is(wire::Finish, m)) {
            rules::Cards shown;
            for (const Cardrm* card : Game().cards->BoardRow().CardList)
                shown.push_back(card->Value());
            EXPECT_EQ(shown, board);
            ExpectCardsAccountedFor();
        } else if (support::Is(wire::Countdown, m)) {
            ++hands;
        }
    }

    void PlayHand(const std::function<void()>& play) {
        onHeard = [this](const Message& message) { Check(message); };
        ASSERT_TRUE(PlayUntil(wire::Finish, play, 400));
        // The last chips have landed, and nothing has been reset yet.
        ASSERT_TRUE(PlayUntil(wire::Countdown, play, 60));
        ExpectSeatsAgree();
        ExpectCardsAccountedFor();
        onHeard = {};
    }

    // Whether the player has been heard to act so.
    bool Did(const protocol::MessageSpec& action) const {
        return std::ranges::count(HeardOf(action), me,
                                  [](const support::Heard& m) { return m.String("conId"); }) > 0;
    }

    std::function<void()> act = [this] { Act(); };
    rules::Cards board;
    int hands = 0;
};

} // namespace

TEST_F(HoldemAgainstRoom, EverySeatPotAndCardAgreesWithTheService) {
    Enter();
    SitDown();
    const auto sawEverything = [this] {
        return Did(wire::Called) && Did(wire::Raised) && Did(wire::WentAllIn) && Did(wire::Folded) &&
               Did(wire::Checked) && !HeardOf(wire::Open).empty();
    };
    for (int hand = 0; hand < 40 && !sawEverything() && !HasFailure(); ++hand)
        PlayHand(act);
    EXPECT_TRUE(sawEverything());
    EXPECT_LE(ChipPooler::Get().Size(), 120);
}

TEST_F(HoldemAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    SitDown();
    PlayHand(act);
    std::vector<Message> examples = heard;
    examples.insert(examples.end(),
                    {Compose<wire::State>(1500, 2, 7, 5.0, "7,14~|1,3~|4,10~|", 5.0, 0.0, 0.0, 3, 3, 4, "a",
                                          "A", false, 2, 50.0, 5.0, 1),
                     Compose<wire::Seated>(true, -1, 3, 0, "a", "A", 4, 1, 2, 50.0, 5.0),
                     Compose<wire::Seated>(false, "No"), Compose<wire::Stood>(true, -1, 3, 0, "a", 0, 5.0),
                     Compose<wire::Stood>(false, 7), Compose<wire::Left>(3, 7, "a"),
                     Compose<wire::Entered>(0, 0, 7, "a", "A", 4),
                     Compose<wire::Rebought>(true, 3, "a", 50.0, 5.0), Compose<wire::Rebought>(false, "No"),
                     Compose<wire::Split>(0, 0, 5.0, 3, 5.0, 0, 0, 5.0, 4, 5.0),
                     Compose<common::Friend>(true, 0, "a", me, 1, 3, "A~x~1~pending~0~", "B~x~1~pending~1~"),
                     Compose<common::Achievements>(1, 1, "a", "05", "T", 5.0), Compose<common::Emoji>(1, 1)});
    DeliverMalformed(examples);
    ExpectCardsAccountedFor();
    // What was well formed but untrue is put right by the room's own state.
    Deliver(Compose<wire::AskAgain>());
    PlayHand(act);
    EXPECT_TRUE(FindId("buttonStand"));
}

// A second table state, after a lost connection, lays the table afresh instead of over what it shows.
TEST_F(HoldemAgainstRoom, AfterALostConnectionTheHandIsDrawnOnceAndWatchedToItsEnd) {
    Enter();
    const auto other = Visit("Bob", Funds);
    SitDown();
    onHeard = [this](const Message& message) { Check(message); };
    ASSERT_TRUE(PlayUntil(wire::Board, act));
    ASSERT_TRUE(PlayUntil(wire::Turn, act));
    const rules::Cards before = board;
    onHeard = {};
    PIO::gameConnection->Disconnect();
    ASSERT_TRUE(AwaitText("RECONNECT"));
    Settle();
    TapText("RECONNECT");
    ASSERT_TRUE(AdvanceUntil([this] { return TableConnected() && !Game().GetPlayerIds().contains(me); }));
    Listen();
    Frames(3);
    ExpectCardsAccountedFor();
    rules::Cards shown;
    for (const Cardrm* card : Game().cards->BoardRow().CardList)
        shown.push_back(card->Value());
    ASSERT_GE(shown.size(), before.size());
    ASSERT_LE(shown.size(), 5u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), shown.begin()));
    EXPECT_EQ(
        std::set(shown.begin(), shown.end(), [](auto& x, auto& y) { return x.Value() < y.Value(); }).size(),
        shown.size());

    ASSERT_TRUE(PlayUntil(wire::Countdown, {}, 400));
    ExpectSeatsAgree();
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
}

TEST_F(HoldemAgainstRoom, APlayerStandsUpAndLeavesWithTheRightBalance) {
    Enter();
    const auto before = service.Chips(me);
    SitDown();
    ASSERT_TRUE(PlayUntil(wire::Turn, act));
    TapId("buttonStand");
    Settle();
    TapText("OK");
    ASSERT_TRUE(AdvanceUntil([] { return PIO::userSitNo < 0; }, 20));
    Advance(4.5);
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
    EXPECT_FALSE(FindId("buttonStand"));
    EXPECT_FALSE(Game().GetPlayerIds().contains(me));
    // Standing up mid-hand gives up what was bet, and no more.
    const auto afterStanding = service.Chips(me);
    EXPECT_LE(afterStanding, before);
    EXPECT_GT(afterStanding, 0);

    TapId("buttonHome");
    Settle();
    TapId("btnExit");
    EXPECT_TRUE(AwaitScene(EnumScene::SceneMenu));
    EXPECT_EQ(service.Chips(me), afterStanding) << "leaving the room changes the balance no further";
}
