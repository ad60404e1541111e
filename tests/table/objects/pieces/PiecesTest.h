/*
 * Shared ground for the tests of tiles and cards: it builds rows and pieces on the stage, then
 * reduces a row to plain numbers, picture names and text that a test can compare. Pieces are made
 * loose under the root, and the test deals them into a row itself.
 */
#pragma once

// A stage on which rows are made from QML text, and tiles and cards from their usual notation.

#include "rules/Notation.h"
#include "support/UiTest.h"
#include "table/base/TableHost.h"
#include "table/objects/pieces/PosCard.h"
#include "table/objects/pieces/PosCardRm.h"

class PiecesTest : public UiTest, public table::TableHost, public table::HandArrangement {
public:
    // UiTest is the first base, so the stage is already built when TableHost receives it.
    PiecesTest() : TableHost(static_cast<StageTest&>(*this)) {}

    template <class Row = table::PosCard>
    Row& NewRow(const QString& qml) {
        return Build("import table.objects.pieces\n" + qml).GetOrAdd<Row>();
    }

    std::vector<table::Card*> Tiles(std::string_view names) {
        std::vector<table::Card*> tiles;
        for (const int face : rules::TilesOf(names)) {
            tiles.push_back(&engine::Instantiate<table::Card>(Root()));
            tiles.back()->faceIdx = face;
        }
        return tiles;
    }

    std::vector<table::Cardrm*> Cards(std::string_view names) {
        std::vector<table::Cardrm*> cards;
        for (const rules::RMCard& value : rules::CardsOf(names)) {
            cards.push_back(&engine::Instantiate<table::Cardrm>(Root()));
            cards.back()->SetValue(value);
        }
        return cards;
    }

    // The x of each piece of a row, in whole pixels.
    template <class Row>
    static std::vector<int> PixelsOf(const Row& row) {
        std::vector<int> xs;
        for (const auto& piece : row.CardList)
            xs.push_back(qRound(piece->Position().x() * engine::PixelsPerUnit));
        return xs;
    }

    static QString PictureOf(const table::Piece* piece) { return piece->sprite->GetSprite().Name(); }

    // With no value showing this gives "||".
    QString Values() {
        return TextOf("valueLeft") + "|" + TextOf("valueSpecial") + "|" + TextOf("valueRight");
    }

    void Land() { Advance(2); }
};
