#pragma once

// Deals MiniCeme to a table's spectators and settles it against their accounts.

#include "service/games/MiniCeme.h"
#include "service/tables/TableRoom.h"

#include <set>

namespace service {

class MiniCemeDealer {
public:
    MiniCemeDealer(const TableReach& context, const TableRoom& table, const TableTerms& terms)
        : context(context), table(table), terms(terms) {}

    // Face down: the faces come with the result, so that nobody stakes knowing them.
    void Deal(const Member& member);
    void Play(const Member& member, const protocol::Fields& message);

private:
    // Empty when the stake is fine.
    QString Objection(const QString& player, double stake) const;

    const TableReach& context;
    const TableRoom& table;
    const TableTerms& terms;
    std::set<QString> dealtTo;
};

} // namespace service
