#pragma once

// Deals MiniCeme to a table's spectators and settles it against their accounts.

#include "service/games/MiniCeme.h"
#include "service/tables/TableRoom.h"

namespace service {

class MiniCemeDealer {
public:
    MiniCemeDealer(Context& context, const TableRoom& table, const TableTerms& terms)
        : context(context), table(table), terms(terms) {}

    // A deal that has not been played is dealt again, so asking anew brings no better tiles.
    void Deal(const Member& member);
    void Play(const Member& member, const Message& message);

private:
    // Empty when the stake is fine.
    QString Objection(const QString& player, double stake) const;

    Context& context;
    const TableRoom& table;
    const TableTerms& terms;
    std::map<QString, MiniCeme> deals;
};

} // namespace service
