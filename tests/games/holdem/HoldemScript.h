#pragma once

// The Hold'em room's part, for a table in a test, with the cards written as players write them.

#include "devtools/scripts/HoldemScript.h"
#include "games/table/TableScript.h"
#include "rules/Notation.h"

struct HoldemScript : Scripted<devtools::HoldemScript> {
    void Deal(const std::vector<int>& sits, double blind, double inHand, const QString& own = "As Kd") {
        devtools::HoldemScript::Deal(sits, blind, inHand, rules::CardsOf(own.toStdString()));
    }
    void DealBoard(const std::string& cards) { devtools::HoldemScript::DealBoard(rules::CardsOf(cards)); }
};
