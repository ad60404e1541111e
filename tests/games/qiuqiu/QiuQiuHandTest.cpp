// The own hand on the real table, handled by the pointer in each card mode.

#include "games/qiuqiu/QiuQiuScript.h"
#include "protocol/tables/QiuQiu.h"
#include "rules/Notation.h"

using namespace protocol::literals;

using namespace games;
using rules::TilesOf;
using testing::ElementsAre;
using enum EnumCardMode;

namespace wire = protocol::qiuqiu;

namespace {

// Each test runs once per card mode. The helpers work on the real table, and PeekAndReveal and the
// tests read GetParam() again wherever the mode decides which tile is handled.
struct QiuQiuHand : QiuQiuScript, testing::WithParamInterface<EnumCardMode> {
    static PosCard& Hand() { return *Game().tiles->posTurn; }
    static QString PictureOf(const Card* tile) { return tile->sprite->GetSprite().Name(); }

    void DealFourTiles() {
        // The mode is set before the table opens, so that the whole deal takes place in it.
        PIO::selectedCardMode = GetParam();
        Open();
        for (int sit = 1; sit <= 7; ++sit)
            Join(sit);
        Game().tiles->CardReset(true);
        Advance(6);
        Blinds(everyone);
        Deal(everyone, TilesOf("01 02 34"));
        Deal(everyone, TilesOf("56"));
        // Throws away what the table sent during the set-up, so that the tests can later compare
        // the sent messages exactly.
        table.connection->TakeSent();
    }

    // Drags the top tile aside and lets go, then opens the hand with a double tap.
    void PeekAndReveal() {
        // HideAll is tried on the first tile of the list, the other modes on the third.
        Card& top = *Hand().CardList[GetParam() == HideAll ? 0 : 2];
        const Vec3 rest = top.Position();
        const Vec3 aside = rest + Vec(0.8, 0.2);
        EXPECT_EQ(TextOf("valueRight"), "");
        Press(rest);
        MoveTo(aside);
        EXPECT_LT((top.Position() - aside).length(), 0.02);
        Release(aside);
        Advance(1);
        // A tile let go outside its place has to come back to it within a second.
        EXPECT_LT((top.Position() - rest).length(), 0.01);
        // No time passes between the two taps, so they count as one double tap.
        Tap(top);
        Tap(top);
        Advance(1);
    }

    const std::vector<int> everyone{1, 2, 3, 4, 5, 6, 7};
};

} // namespace

TEST_P(QiuQiuHand, IsDealtPeekedAtMixedAndHandedOver) {
    DealFourTiles();
    ASSERT_EQ(Hand().Faces(), TilesOf("01 02 34 56"));
    for (const Card* tile : Hand().CardList)
        EXPECT_NE(PictureOf(tile), "tiles/back");
    if (GetParam() != OpenAll)
        PeekAndReveal();
    // Each pair counts its pips modulo ten: 01 and 02 give 3, 34 and 56 give 7 + 11 = 18, so 8.
    EXPECT_EQ(TextOf("valueLeft") + TextOf("valueRight"), "38");

    Tap(Hand());
    Advance(1);
    TapId("buttonSwitch");
    Advance(1);
    // The second and fourth tiles have changed places: 1 + 11 = 12 counts 2, and 7 + 2 counts 9.
    EXPECT_EQ(Hand().Faces(), TilesOf("01 56 34 02"));
    EXPECT_EQ(TextOf("valueLeft") + TextOf("valueRight"), "29");

    Tell(
        protocol::Build<wire::ArrangeTime>("seat"_f = ownSit, "time"_f = 10000.0f, "conId"_f = IdOf(ownSit)));
    TapId("buttonReady");
    Advance(0.3);
    // The pair worth 9 is sent ahead of the pair worth 2, although the hand shows them the other
    // way round.
    const std::vector<int> sent = TilesOf("34 02 01 56");
    EXPECT_THAT(table.connection->TakeSent(),
                ElementsAre(protocol::Build<wire::Arrange>("tile"_f = sent[0], "tile"_f = sent[1],
                                                           "tile"_f = sent[2], "tile"_f = sent[3])));
}

TEST_P(QiuQiuHand, IsFoldedFaceDownEvenFromUnderTheFinger) {
    DealFourTiles();
    // A copy of the list, because the fold empties the hand while the test still follows the same
    // tiles.
    const std::vector<Ref<Card>> tiles = Hand().CardList;
    Turn(ownSit, 50);
    TapId("buttonFold");
    EXPECT_THAT(table.connection->TakeSent(), ElementsAre(protocol::Build<wire::Fold>()));

    // The finger is already down on a tile when the fold arrives. The later move and release must
    // not carry that tile off the pile.
    Press(tiles[GetParam() == HideAll ? 0 : 2]->Position());
    Tell(protocol::Build<wire::Folded>("seat"_f = ownSit, "conId"_f = IdOf(ownSit), "name"_f = "Sari"));
    MoveTo({});
    Advance(2);
    Release({});
    Advance(1);
    const Vec3 pile = Game().ring->At(ownSit).posCard->Position();
    for (const Card* tile : tiles) {
        EXPECT_EQ(PictureOf(tile), "tiles/back");
        EXPECT_LT((tile->Position() - pile).length(), 0.01);
    }
    EXPECT_FALSE(FindId("buttonMix") || FindId("valueLeft") || FindId("handHint"));
}

// Naming the cases after the enum value lets a failure tell its card mode.
INSTANTIATE_TEST_SUITE_P(, QiuQiuHand, testing::Values(OpenAll, HideAll, HidePair, HideLast),
                         [](const auto& info) { return EnumName(info.param).toStdString(); });
