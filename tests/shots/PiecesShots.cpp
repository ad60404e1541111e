/*
 * Lays out rows of tiles and playing cards in many states and takes one picture per family, so
 * that a change in drawing shows up side by side. The fixture paints a table backdrop, and its
 * helpers create a row from a line of layout text, fill it and return it for further calls. Nearly
 * all the work in a test only starts animations; the single Advance before Shot lets them run
 * together. Placement is by hand, so a new row needs a free spot in the same picture.
 */
#include "games/cus/CusRow.h"
#include "games/gaple/GapleRow.h"
#include "games/gaple/GapleSign.h"
#include "games/holdem/HoldemRow.h"
#include "table/objects/pieces/PiecesTest.h"
#include "table/objects/pieces/PosGaple.h"
#include "table/objects/pieces/PosTouch.h"
#include "table/objects/pieces/PosValue.h"

using namespace table;
using namespace games;
using namespace games::cus;

namespace {

struct PiecesShots : PiecesTest {
    PiecesShots() {
        Build(R"(Canvas {
            sortingLayer: Layer.Background
            Rectangle { anchors.fill: parent; color: "#17694a" }
            Picture { anchors.fill: parent; keepAspect: false; source: "table/vignette" }
        })");
    }

    // place is spliced into the row's layout text, so it has to be a list of properties separated
    // by semicolons. The row is returned so that a value can be shown on it afterwards.
    PosCard& Opened(const QString& place, std::string_view names) {
        PosCard& row = NewRow("OpenRow {" + place + "}");
        for (Card* tile : Tiles(names))
            row.OpenCard(tile, EnumOrderLayer::CardTurn);
        return row;
    }

    // The tiles go in through the PosCard that sits on the same node as the PosTouch. Land runs
    // before the return, so callers enable touch or drag on tiles that have already been dealt.
    PosTouch& Hand(const QString& place, std::string_view names, EnumCardMode mode) {
        PosTouch& touch = NewRow<PosTouch>("HandRow {" + place + "}");
        for (Card* tile : Tiles(names))
            touch.node.Get<PosCard>()->DrawTurn(tile, mode);
        Land();
        return touch;
    }
};

} // namespace

TEST_F(PiecesShots, tiles) {
    // The hands below mostly repeat the same four tiles, so what differs between them is the card
    // mode, the tile width and whether touch or drag is on.
    Hand("x: 2; y: -0.9; tileWidth: 40; valuesAbove: true", "16 02 35 46", EnumCardMode::OpenAll)
        .EnableTouch();
    Hand("y: -2.1", "16 02 35 46", EnumCardMode::OpenAll).EnableTouch();
    Hand("y: -0.85", "66 11 33 44", EnumCardMode::OpenAll).EnableTouch();
    Hand("x: -3.5; y: -2", "16 02 35 46", EnumCardMode::HidePair).EnableDrag(EnumCardMode::HidePair, {});
    Hand("x: 3.5; y: -2", "16 02 35 46", EnumCardMode::HideAll).EnableDrag(EnumCardMode::HideAll, {});
    Hand("x: 4; y: -0.7; tileWidth: 40", "16 02 35 46", EnumCardMode::HideLast)
        .EnableDrag(EnumCardMode::HideLast, {});
    PosCard& seat = NewRow("TileRow { x: -4; y: -0.5 }");
    PosCard& folded = NewRow("TileRow { x: -2.6; y: -0.5 }");
    for (Card* tile : Tiles("00 00 00 00"))
        seat.DrawCard(tile, -1, EnumOrderLayer::CardTable);
    for (Card* tile : Tiles("00 00 00"))
        folded.FoldCard(tile);

    using enum rules::EnumQiuSpecial;
    // OpenValueBQiu does not act alone: its result is handed to Start on the row that owns it.
    const auto show = [](PosCard& row, QiuValue value) { row.Start(row.posValue->OpenValueBQiu(value, 1)); };
    // The values are written out by hand and have to agree with the tiles. A pair counts its pips
    // and keeps the last digit: 16 and 02 make 9, while 35 and 46 make 18, hence 8.
    show(Opened("x: -4; y: 1.9", "16 02 35 46"), {false, None, 9, 8});
    show(Opened("x: -2; y: 1.9", "16 02 35 56"), {true, Double, 9, 9});
    // Each of these tiles has six pips, which is what Six stands for here; both pairs add up to 12
    // and so count 2.
    show(Opened("x: 0; y: 1.9", "06 15 24 33"), {false, Six, 2, 2});
    PosCard& ceme = Opened("x: 2; y: 1.9; tiles: 2", "16 02");
    ceme.Start(ceme.posValue->OpenValueBCeme(CemeValue{.pair = 9}, 1));
    PosCard& loser = Opened("x: 4; y: 1.9", "16 03 35 44");
    // 16 and 03 make 10, which counts 0, and 35 with 44 makes 16, which counts 6. The row is then
    // faded like a losing hand.
    show(loser, {false, None, 0, 6});
    FadeRow(loser, false, 0.5);

    PosCard& turn = NewRow("import games.gaple\nGapleTurnRow { x: -2; y: 0.4; tileWidth: 44 }");
    for (Card* tile : Tiles("13 24 56 00 33"))
        turn.DrawTurn(tile, EnumCardMode::OpenAll);
    // With 3 and 5 passed in, the row holds tiles of both kinds: 13, 56 and 33 carry one of the
    // numbers, 24 and 00 carry neither.
    LightFittingTiles(turn, false, true, 3, 5, [](Card&) {});
    turn.ShowHideInfoText(true, SingletonLanguange::Get("Generic028"));
    PosCard& open = NewRow("import games.gaple\nGapleOpenRow { x: 2.5; y: 0.4 }");
    for (Card* tile : Tiles("13 24 56"))
        OpenGapleTile(open, tile, EnumDirection::Right);
    open.Start(open.posGaple->ShowValue(0));
    open.posGaple->SetText2("3X1.5T");
    Advance(1.6);
    Shot("pieces_tiles");
}

TEST_F(PiecesShots, gapleSign) {
    Instantiate<games::GapleSign>(Root()).Show("Alert041", {}, {}, {}, 0);
    Advance(1);
    Shot("pieces_gaple_sign");
}

TEST_F(PiecesShots, cards) {
    PosCardRm& board = NewRow<PosCardRm>("CardRow { y: 2 }");
    for (Cardrm* card : Cards("As Td 2c Qh Jh"))
        LayBoardCard(board, card);
    board.CardList[2]->SetDisabled({}, true, 0.6f, 0.2);

    // The return type is spelled out because a lambda would otherwise deduce a plain value and try
    // to copy the row, and later calls would miss the one on the table.
    const auto seatAt = [&](const QString& place) -> PosCardRm& {
        PosCardRm& seat = NewRow<PosCardRm>("import games.holdem\nTexasSeatRow {" + place + "}");
        for (Cardrm* card : Cards("2c 2d"))
            DealHoldemCard(seat, card, EnumOrderLayer::CardTable);
        return seat;
    };
    seatAt("x: -4; y: 2");
    FoldHoldemHand(seatAt("x: -3; y: 2"));
    // The rank is assigned, not worked out from the cards. rankResult starts without a value, so
    // emplace has to create one before rankEnum can be set.
    rules::TexasHand hand;
    hand.cards = rules::CardsOf("Kh Ts");
    hand.rankResult.emplace().rankEnum = rules::EnumHandRank::StraightFlush;
    OpenHoldemHand(seatAt("x: 3.5; y: 2"), hand, Uniform(0.55), true);

    constexpr auto thirteen = "3d 4c 5h 6s 7d 8c 9h Ts Jd Qc Kh As 2d";
    PosCardRm& closed = NewRow<PosCardRm>("import games.cus\nCusSeatRow { x: -3; y: 0.6 }");
    PosCardRm& own = NewRow<PosCardRm>("import games.cus\nCusSeatRow { y: -1.8 }");
    PosCardRm& open = NewRow<PosCardRm>("import games.cus\nCusOpenRow { x: 0.5; y: 0.3 }");
    // The same thirteen cards go to three rows; this one and the next differ in the last argument
    // to DealCusCard, and only this one shows a card count.
    for (Cardrm* card : Cards(thirteen))
        DealCusCard(closed, {}, card, 0.2, 0, false);
    closed.SetCardCount(true);
    for (Cardrm* card : Cards(thirteen))
        DealCusCard(own, {}, card, 0.2, 0, true);
    own.CardList[3]->SetCombo(2, 0.2);
    // The count is read before each call, so it serves as the slot of the card about to land. The
    // first gets slot 0 and no shift; with three cards in the row the next is aimed 0.6 to the
    // right.
    for (Cardrm* card : Cards(thirteen))
        OpenCusCard(open, {}, card, open.Count(),
                    {open.Position() + Vec(0.2 * open.Count(), 0), FaceUp, Uniform(0.5)}, 0.2);
    open.SetBackground(true);
    open.SetSummary(true, -65000, 0.13f, 1.5e12, -0.13f, "13 X 5K");
    Advance(3);
    Shot("pieces_cards");
}
