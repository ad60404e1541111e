// The real table against the real room, with a player who uses the pointer.

#include "app/util/Util.h"
#include "games/gaple/GapleController.h"
#include "support/TableRoomTest.h"
#include "table/objects/seats/GameProfile.h"

using namespace games;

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
        if (FindId("btnBuyMin"))
            TapId("btnBuyMin");
        else if (PopupManager::IsShowing<PopupDialog>())
            PopupManager::EPopupDialog().Hide(false);
        const auto worth = [this](const Card* card) {
            return std::pair(ends.OffersChoice(card->faceIdx), rules::CardUtil::cardValue[card->faceIdx]);
        };
        Card* chosen = nullptr;
        for (Card* card : Tiles().hands->posTurn->CardList)
            if (card->TouchEnabled() && (!chosen || worth(card) > worth(chosen)))
                chosen = card;
        if (!chosen)
            return;
        Advance(0.5);
        tappedFace = chosen->faceIdx;
        Tap(chosen->node);
        if (const GapleChainRow& chain = *Tiles().chain; chain.selectTop->IsActive()) {
            wantsTop = ++endsChosen % 2;
            Tap((*wantsTop ? chain.selectTop : chain.selectBot)->node);
        }
    }

    // Follows the round from its messages alone, and compares the table with that.
    void Check(const Message& m) {
        const QString& type = m.Type();
        if (type == "res") {
            laid.clear();
        } else if (type == "pot") {
            EXPECT_EQ(Tiles().deck->posShuffleCenter->Count(), 28);
        } else if (type == "turn" || type == "stop") {
            ExpectTilesAccountedFor(*Tiles().deck);
            EXPECT_EQ(Tiles().chain->row->Faces(), laid);
            if (type == "turn")
                ends = {m.GetInt(5), m.GetInt(7)};
        } else if (type == "draw") {
            laid.push_back(m.GetInt(3));
            if (const auto face = std::exchange(tappedFace, {})) {
                EXPECT_EQ(m.GetInt(3), *face);
            }
            if (const auto top = std::exchange(wantsTop, {})) {
                EXPECT_EQ(m.GetInt(5) <= int(EnumGapleCard::IsBotTop), *top);
            }
        } else if (type == "wstk") {
            for (int at = 1; at < m.Count(); at += 8) {
                const PosCard& opened = *Game().layout->Seat(m.GetInt(at + 1)).posOpen;
                EXPECT_EQ(rules::CardUtil::TotalPips(opened.Faces()), m.GetInt(at + 3));
            }
        }
    }

    void PlayRound(const std::function<void()>& play) {
        onHeard = [this](const Message& message) { Check(message); };
        ASSERT_TRUE(PlayUntil("cnt", play, 400));
        ASSERT_TRUE(PlayUntil("res", play));
        ExpectSeatsAgree();
        EXPECT_LE(ChipPooler::Get().Size(), 80);
        onHeard = {};
    }

    bool Heard(const QString& type, int index, const protocol::Value& value) const {
        return std::ranges::any_of(
            heard, [&](const Message& m) { return m.Type() == type && m.Values().at(index) == value; });
    }

    std::function<void()> layATile = [this] { LayATile(); };
    rules::GapleChain ends;
    std::vector<int> laid;
    std::optional<int> tappedFace;
    std::optional<bool> wantsTop;
    int endsChosen = 0;
};

} // namespace

TEST_F(GapleAgainstRoom, EveryLabelAgreesWithTheServiceAndNoTileIsLost) {
    Enter();
    SitDown();
    // Both ends chosen, a pass made, a pass paid for, both endings, and a pot won.
    const auto sawEverything = [this] {
        return endsChosen >= 2 && Heard("pass", 1, me) && Heard("pass", 9, me) && Heard("stop", 0, true) &&
               Heard("stop", 0, false) && Heard("wpot", 1, me);
    };
    for (int round = 0; round < 30 && !sawEverything() && !HasFailure(); ++round)
        PlayRound(layATile);
    EXPECT_TRUE(sawEverything());
}

TEST_F(GapleAgainstRoom, TheRoomPlaysForASilentPlayerAtAVipTable) {
    Enter(EnumRoomStatus::VIP);
    SitDown();
    PlayRound({});
    EXPECT_TRUE(Heard("draw", 1, me));
}

TEST_F(GapleAgainstRoom, APlayerStandsComesBackStandsAgainAndLeavesWithTheRightBalance) {
    const auto stand = [this] {
        ASSERT_TRUE(PlayUntil("draw", layATile));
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
    while (laid.size() < 6)
        ASSERT_TRUE(PlayUntil("draw", layATile));
    const double pot = Game().money->posTableChip->CurrentValue();
    PIO::gameConnection->Disconnect();
    ASSERT_TRUE(AwaitText("RECONNECT"));
    Settle();
    TapText("RECONNECT");
    ASSERT_TRUE(AdvanceUntil([this] { return TableConnected() && !Game().GetPlayerIds().contains(me); }));

    EXPECT_EQ(Game().money->posTableChip->CurrentValue(), pot);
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
    DeliverMalformed(heard, {"lob", "ful", "sam"});
    ASSERT_TRUE(PlayUntil("res"));
    ASSERT_TRUE(PlayUntil("pot"));
    EXPECT_EQ(Tiles().deck->posShuffleCenter->Count(), 28);
    ExpectTilesAccountedFor(*Tiles().deck);
}
