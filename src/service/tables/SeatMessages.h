#pragma once

// Seat messages that games declare alike: a departure or a removal with the seat's stack, a rebuy with the
// stacks before and after, and a refusal that gives its reason and the balance. A game whose declarations
// have these fields builds them here from its own; the fields' names are checked as it is compiled.

#include "protocol/MessageSpec.h"
#include "protocol/tables/Common.h"
#include "service/tables/Seat.h"
#include "service/tables/TableGame.h"

namespace service {

template <const protocol::MessageSpec& Left>
Message LeftWithStack(const Seat& seat, double balance) {
    using namespace protocol::literals;
    return protocol::Build<Left>("seat"_f = seat.number, "conId"_f = seat.connectId,
                                 "stack"_f = double(seat.stack), "balance"_f = balance);
}

template <const protocol::MessageSpec& Kicked>
Message KickedWithStack(const Seat& seat) {
    using namespace protocol::literals;
    return protocol::Build<Kicked>("seat"_f = seat.number, "conId"_f = seat.connectId,
                                   "stack"_f = double(seat.stack));
}

// A taken seat and a wrong amount get the tables' common answers.
template <const protocol::MessageSpec& Refused>
Message RefusedWithReason(BuyRefusal reason, double balance) {
    using namespace protocol::literals;
    switch (reason) {
    case BuyRefusal::SeatTaken: return protocol::Build<protocol::common::SeatTaken>();
    case BuyRefusal::NotVip: return protocol::Build<Refused>("reason"_f = ReasonFor(reason));
    case BuyRefusal::NotEnough:
        return protocol::Build<Refused>("reason"_f = ReasonFor(reason), "balance"_f = balance);
    case BuyRefusal::BadAmount: break;
    }
    return protocol::Build<protocol::common::WrongAmount>("allowed"_f = false);
}

template <const protocol::MessageSpec& Rebought>
Message ReboughtInFull(const Seat& seat, Chips amount, double balance) {
    using namespace protocol::literals;
    return protocol::Build<Rebought>("seat"_f = seat.number, "conId"_f = seat.connectId,
                                     "name"_f = seat.firstname, "amount"_f = double(amount),
                                     "stack before"_f = double(seat.stack - amount),
                                     "stack after"_f = double(seat.stack), "balance"_f = balance);
}

} // namespace service
