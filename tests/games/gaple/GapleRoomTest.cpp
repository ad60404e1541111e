// The real table against the real room, with a player who uses the pointer.

#include "app/util/Util.h"
#include "games/gaple/GapleController.h"
#include "protocol/tables/Gaple.h"
#include "support/TableRoomTest.h"
#include "table/objects/seats/GameProfile.h"

using namespace games;
using protocol::Fields;
using support::As;
using support::Is;
namespace wire = protocol::gaple;

namespace {

constexpr double Funds = 50'000'000;

struct GapleAgainstRoom : TableRoomTest {
    static GapleController& Game() { return *GapleController::Instance; }
    static GapleTiles& Tiles() { return *Game().tiles; }

    void Enter(EnumRoomStatus status = EnumRoomStatus::Free) {
        SignInWith(Funds, status != EnumRoomStatus::Free);
        EnterRoom(EnumGameType::Gaple, status);
    }

    // The highest, unless one fits both ends; those go to each end in turn.
    void LayATile() {
        // A rebuy offer is accepted, which keeps the player in chips; failing that, a dialog is
        // hidden, so that neither stands in the way of the taps below.
        if (FindId("btnBuyMin"))
            TapId("btnBuyMin");
        else if (PopupManager::IsShowing<PopupDialog>())
            PopupManager::EPopupDialog().Hide(false);
        // Pairs compare by their first part, so a tile that fits both ends beats any that does
        // not: (true, 3) ranks above (false, 12). Value decides only between tiles alike in that.
        const auto worth = [this](const Card* card) {
            return std::pair(ends.OffersChoice(card->faceIdx), rules::CardUtil::cardValue[card->faceIdx]);
        };
        Card* chosen = nullptr;
        // Touchable tiles are the ones the table itself offers, so the test never taps a tile on
        // its own reading of the rules. On a tie the earlier card stays.
        for (Card* card : Tiles().hands->posTurn->CardList)
            if (card->TouchEnabled() && (!chosen || worth(card) > worth(chosen)))
                chosen = card;
        if (!chosen)
            return;
        Advance(0.5);
        // Noted before the tap, so that Check can compare it with the next Laid message.
        tappedFace = chosen->faceIdx;
        Tap(chosen->node);
        if (const GapleChainRow& chain = *Tiles().chain; chain.selectTop->IsActive()) {
            // The count goes up first, so the first choice gives 1 and the top, the second gives 0
            // and the bottom. Two choices therefore cover both ends.
            wantsTop = ++endsChosen % 2;
            Tap((*wantsTop ? chain.selectTop : chain.selectBot)->node);
        }
    }

    // Follows the round from its messages alone, and compares the table with that.
    void Check(const Message& m) {
        const auto turn = As(wire::Turn, m);
        if (Is(wire::NewRound, m)) {
            laid.clear();
        } else if (Is(wire::Antes, m)) {
            // The antes come before the deal, so the whole set of 28 tiles must be back in the
            // deck.
            EXPECT_EQ(Tiles().deck->posShuffleCenter->Count(), 28);
        } else if (turn || Is(wire::Stop, m)) {
            // Compared at a turn or a stop rather than at each Laid, when the tile may still be on
            // its way to the chain.
            ExpectTilesAccountedFor(*Tiles().deck);
            EXPECT_EQ(Tiles().chain->row->Faces(), laid);
            if (turn)
                ends = {turn->Int("top pips"), turn->Int("bottom pips")};
        } else if (const auto laidTile = As(wire::Laid, m)) {
            laid.push_back(laidTile->Int("tile"));
            // The exchange empties the note, so one tap is checked against one Laid message. Tiles
            // laid with no tap noted skip the comparison.
            if (const auto face = std::exchange(tappedFace, {})) {
                EXPECT_EQ(laidTile->Int("tile"), *face);
            }
            if (const auto top = std::exchange(wantsTop, {})) {
                // The places up to IsBotTop belong to the top end, those after it to the bottom.
                EXPECT_EQ(laidTile->Int("place") <= int(EnumGapleCard::IsBotTop), *top);
            }
        } else if (const auto paid = As(wire::StakesPaid, m)) {
            for (int at = 0; at < paid->Records(); ++at) {
                const Fields stake = paid->Record(at);
                const PosCard& opened = *Game().layout->Seat(stake.Int("seat")).posOpen;
                // The pips the room charges for must equal the pips on the tiles that the table
                // shows open at that seat.
                EXPECT_EQ(rules::CardUtil::TotalPips(opened.Faces()), stake.Int("pips"));
            }
        }
    }

    // Plays to the gathering of the tiles and on to the next round, with Check hearing every
    // message between. A failed ASSERT leaves only this function, so a caller that loops must look
    // at HasFailure itself.
    void PlayRound(const std::function<void()>& play) {
        onHeard = [this](const Message& message) { Check(message); };
        ASSERT_TRUE(PlayUntil(wire::Gathered, play, 400));
        ASSERT_TRUE(PlayUntil(wire::NewRound, play));
        ExpectSeatsAgree();
        // Bounds the pool after a full round, so chips that are never given back show up as
        // growth.
        EXPECT_LE(ChipPooler::Get().Size(), 80);
        onHeard = {};
    }

    std::function<void()> layATile = [this] { LayATile(); };
    // The ends as the latest turn told them; LayATile reads them to see which tiles offer a
    // choice.
    rules::GapleChain ends;
    std::vector<int> laid;
    std::optional<int> tappedFace;
    // True for the top end, false for the bottom, empty when no choice awaits its Laid message.
    std::optional<bool> wantsTop;
    int endsChosen = 0;
};

} // namespace

TEST_F(GapleAgainstRoom, EveryLabelAgreesWithTheServiceAndNoTileIsLost) {
    Enter();
    SitDown();
    // Both ends chosen, a pass made, a pass paid for, both endings, and a pot won.
    const auto sawEverything = [this] {
        const auto conIdIs = [this](std::string_view name) {
            return [this, name](const Fields& m) { return m.String(name) == me; };
        };
        const auto deadEndIs = [](bool dead) {
            return [dead](const Fields& m) { return m.Bool("dead end") == dead; };
        };
        return endsChosen >= 2 && AnyHeard(wire::Passed, conIdIs("conId")) &&
               AnyHeard(wire::Passed, conIdIs("payee's conId")) && AnyHeard(wire::Stop, deadEndIs(true)) &&
               AnyHeard(wire::Stop, deadEndIs(false)) && AnyHeard(wire::PotWon, [this](const Fields& m) {
                   return m.Records() > 0 && m.Record(0).String("conId") == me;
               });
    };
    // Which endings come up depends on the play, so rounds go on until each has been seen, for 30
    // at most. The check after the loop tells a full set from a spent limit.
    for (int round = 0; round < 30 && !sawEverything() && !HasFailure(); ++round)
        PlayRound(layATile);
    EXPECT_TRUE(sawEverything());
}

TEST_F(GapleAgainstRoom, TheRoomPlaysForASilentPlayerAtAVipTable) {
    Enter(EnumRoomStatus::VIP);
    SitDown();
    // With an empty play nothing is ever tapped, so a Laid message under the player's own id must
    // be the room's doing.
    PlayRound({});
    EXPECT_TRUE(AnyHeard(wire::Laid, [this](const Fields& m) { return m.String("conId") == me; }));
}

TEST_F(GapleAgainstRoom, APlayerStandsComesBackStandsAgainAndLeavesWithTheRightBalance) {
    // A tile is awaited first, so the player stands up in the middle of a round, with stakes
    // already in play.
    const auto stand = [this] {
        ASSERT_TRUE(PlayUntil(wire::Laid, layATile));
        TapId("buttonStand");
        Settle();
        TapText("OK");
        ASSERT_TRUE(AwaitText(SingletonLanguange::Get("Generic027"), 1));
    };
    Enter();
    SitDown();
    stand();
    TapText(SingletonLanguange::Get("Generic027"));
    Advance(0.5);
    EXPECT_FALSE(Sees(SingletonLanguange::Get("Generic027")));
    stand();
    ASSERT_TRUE(AdvanceUntil([] { return PIO::userSitNo < 0; }, 200));
    Advance(4.5);
    EXPECT_NE(service.Chips(me), Funds);
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
    EXPECT_FALSE(FindId("buttonStand") || Sees(SingletonLanguange::Get("Generic027")));

    TapId("buttonHome");
    Settle();
    TapId("btnExit");
    EXPECT_TRUE(AwaitScene(EnumScene::SceneMenu));
}

TEST_F(GapleAgainstRoom, AfterALostConnectionTheRoundIsDrawnAfreshAndWatchedToItsEnd) {
    Enter();
    const auto other = Visit("Bob", Funds);
    SitDown();
    onHeard = [this](const Message& message) { Check(message); };
    // The list grows in Check, which is why onHeard is set before this loop.
    while (laid.size() < 6)
        ASSERT_TRUE(PlayUntil(wire::Laid, layATile));
    const double pot = Game().money->posTableChip->CurrentValue();
    PIO::gameConnection->Disconnect();
    ASSERT_TRUE(AwaitText("RECONNECT"));
    Settle();
    TapText("RECONNECT");
    // The table is connected again, but the player is no longer among the seated: from here on
    // they watch.
    ASSERT_TRUE(AdvanceUntil([this] { return TableConnected() && !Game().GetPlayerIds().contains(me); }));

    EXPECT_EQ(Game().money->posTableChip->CurrentValue(), pot);
    // One more tile may have been laid during the break. With 6 known and 7 restored, the seventh
    // is cut off and the first six must match in order.
    std::vector<int> restored = Tiles().chain->row->Faces();
    EXPECT_LE(restored.size(), laid.size() + 1);
    restored.resize(laid.size());
    EXPECT_EQ(restored, laid);
    EXPECT_FALSE(FindId("buttonStand"));
    ExpectTilesAccountedFor(*Tiles().deck);

    ASSERT_TRUE(AdvanceUntil([this] { return Sees("NEW ROUND"); }, 200));
    ExpectSeatsAgree();
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
}

TEST_F(GapleAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    SitDown();
    PlayRound(layATile);
    // The round played before this fills heard with real messages, from which the malformed ones
    // are made.
    DeliverMalformed(heard);
    ASSERT_TRUE(PlayUntil(wire::NewRound));
    ASSERT_TRUE(PlayUntil(wire::Antes));
    EXPECT_EQ(Tiles().deck->posShuffleCenter->Count(), 28);
    ExpectTilesAccountedFor(*Tiles().deck);
}
