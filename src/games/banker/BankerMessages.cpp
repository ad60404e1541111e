/*
 * Reads the room's messages into plain records, field by field through the declared spec, and
 * throws at the first value that does not fit. The caller gets a whole record or none, so the
 * table never draws from a half-read one. The game sets the bounds, six seats or seven and four
 * tiles or two, and picks the spec where the two games' messages differ.
 */
#include "games/banker/BankerMessages.h"

#include "protocol/Fields.h"
#include "protocol/tables/Banker.h"

namespace games::banker {

namespace {

namespace wire = protocol::banker;

int Seat(const Fields& f, std::string_view name, Game game) {
    return f.Int(name, 1, SeatCount(game));
}

// The house or a seat.
int HouseOrSeat(const Fields& f, std::string_view name, Game game) {
    return f.Int(name, House, SeatCount(game));
}

// The house, a seat, or a guest's place.
int Place(const Fields& f, std::string_view name, Game game) {
    // The range alone still lets through a number between the last seat and the first guest. At
    // Bandar QiuQiu that is 7, above its six seats and below 8; Bandar Ceme has a seat 7, so there
    // is no gap.
    const int place = f.Int(name, House, LastGuest);
    if (place > SeatCount(game) && place < FirstGuest)
        throw MalformedMessage(Format("no place {0}", place));
    return place;
}

std::vector<int> Faces(const Fields& f, std::string_view name, std::size_t count) {
    std::vector<int> faces = f.Ints(name);
    if (faces.size() != count)
        throw MalformedMessage(Format("{0} tiles where {1} are dealt", faces.size(), count));
    std::ranges::transform(faces, faces.begin(), CheckedFace);
    return faces;
}

} // namespace

TableState ReadTableState(const Message& m, Game game) {
    const Fields f(wire::State, m);
    TableState state{
        .dllVersion = f.Int("version"), .tableId = f.Int("own id"), .chips = Amount(f, "balance")};
    state.banker = HouseOrSeat(f, "banker", game);
    state.members = f.ReadRecords([game](const Fields& r) {
        Member member;
        member.place = Place(r, "place", game);
        member.tableId = r.Int("id");
        member.occupant = ReadOccupant(r);
        member.stack = Amount(r, "bet");
        return member;
    });
    return state;
}

BlindDeal ReadBlindDeal(const Message& m, Game game, bool vipRoom) {
    const Fields f(game == Game::BCeme ? wire::BlindCeme : wire::BlindQiu, m);
    // Bandar QiuQiu deals its four tiles as three and one, or in a VIP room as two and two, so
    // this count and the one in ReadLastDeal have to add up to HandSize.
    const std::size_t tiles = game == Game::BCeme ? 1 : vipRoom ? 2 : 3;
    BlindDeal deal;
    deal.banker = HouseOrSeat(f, "banker", game);
    deal.bankerConId = f.String("banker's conId");
    deal.milliseconds = CheckedAmount(f.Float("time"));
    deal.blind = Amount(f, "blind");
    const std::vector<double> bets = f.Doubles("bet");
    // The number of bets follows from the message's declaration in the program, hence a
    // logic_error and not a MalformedMessage. The transform below has no bound of its own and
    // would write past the four slots.
    if (bets.size() != deal.bets.size())
        throw std::logic_error("the deal declares another count of bets");
    std::ranges::transform(bets, deal.bets.begin(), CheckedAmount);
    deal.buyDealer = Amount(f, "buy dealer");
    deal.hands = f.ReadRecords([&](const Fields& r) {
        DealtHand hand;
        hand.sit = HouseOrSeat(r, "seat", game);
        hand.id = r.Int("id");
        hand.conId = r.String("conId");
        hand.inHand = Amount(r, "stack");
        hand.blind = Amount(r, "blind paid");
        hand.canAllIn = r.Bool("all-in");
        hand.faces = Faces(r, "tile", tiles);
        return hand;
    });
    return deal;
}

BetAnswer ReadBet(const Message& m, Game game) {
    const Fields f(wire::Bet, m);
    BetAnswer bet{.accepted = f.Form() == 0};
    bet.inHand = Amount(f, "stack");
    // A refusal still brings the player's stack. The other fields keep their defaults, so its sit
    // of 0 does not mean the house.
    if (!bet.accepted)
        return bet;
    bet.sit = Seat(f, "seat", game);
    bet.conId = f.String("conId");
    bet.amount = Amount(f, "amount");
    bet.stack = Amount(f, "stake");
    bet.allIn = f.Bool("all-in");
    bet.check = f.Bool("check");
    return bet;
}

LastDeal ReadLastDeal(const Message& m, Game game, bool vipRoom) {
    if (game == Game::BQiu) {
        const Fields f(wire::LastTileQiu, m);
        const std::size_t tiles = vipRoom ? 2 : 1;
        LastDeal deal{.milliseconds = CheckedAmount(f.Float("time"))};
        deal.hands = f.ReadRecords([&](const Fields& r) {
            DealtHand hand{.sit = HouseOrSeat(r, "seat", game), .id = r.Int("id")};
            hand.conId = r.String("conId");
            hand.faces = Faces(r, "tile", tiles);
            return hand;
        });
        return deal;
    }
    const Fields f(wire::LastTileCeme, m);
    LastDeal deal{.milliseconds = CheckedAmount(f.Float("time"))};
    // The banker stands in the message's own fields, not in its records, and goes in first, the
    // order that LastDeal promises. It may be the house, while the records take seats only.
    DealtHand banker{.sit = HouseOrSeat(f, "banker", game), .id = f.Int("banker's id")};
    banker.conId = f.String("banker's conId");
    banker.pirit = f.Bool("banker reveals");
    // Two faces are a whole hand here, though the blind deal already carried one.
    banker.faces = Faces(f, "tile", 2);
    deal.hands.push_back(banker);
    for (int at = 0; at < f.Records(); ++at) {
        const Fields r = f.Record(at);
        DealtHand hand{.sit = Seat(r, "seat", game), .id = r.Int("id")};
        hand.conId = r.String("conId");
        hand.pirit = r.Bool("reveals");
        hand.faces = Faces(r, "tile", 2);
        deal.hands.push_back(hand);
    }
    return deal;
}

ReadySign ReadReady(const Message& m, Game game) {
    const Fields f(wire::Ready, m);
    return {.sit = Seat(f, "seat", game), .conId = f.String("conId")};
}

Opening ReadOpening(const Message& m, Game game) {
    const Fields f(game == Game::BQiu ? wire::OpenQiu : wire::OpenCeme, m);
    Opening opening;
    opening.banker = HouseOrSeat(f, "banker", game);
    opening.bankerConId = f.String("banker's conId");
    opening.bankerBefore = Amount(f, "banker before");
    opening.bankerAfter = Amount(f, "banker after");
    opening.won = Amount(f, "won");
    opening.paid = Amount(f, "paid");
    opening.hands = f.ReadRecords([&](const Fields& r) {
        OpenHand hand{.sit = HouseOrSeat(r, "seat", game)};
        hand.conId = r.String("conId");
        // Needs opening.banker, which is why the banker is read before the records.
        hand.isDealer = hand.sit == opening.banker;
        hand.faces = Faces(r, "tile", std::size_t(HandSize(game)));
        if (game == Game::BQiu) {
            const std::vector<int> pairs = r.Ints("pair");
            for (const int pair : pairs)
                if (pair < -1 || pair > 9)
                    throw MalformedMessage(Format("no pair of value {0}", pair));
            hand.pair0 = pairs[0];
            hand.pair1 = pairs[1];
            // The number is checked before the cast, so special cannot hold a value beyond None.
            hand.special = rules::EnumQiuSpecial(r.Int("special", 0, int(rules::EnumQiuSpecial::None)));
            hand.draw = r.Bool("draw");
        } else {
            // Bandar Ceme has one value for its hand, kept in pair0; pair1 stays at -1.
            hand.pair0 = r.Int("value", -1, 9);
            hand.six = r.Bool("six");
            hand.twin = r.Bool("twin");
        }
        hand.winX = r.Int("multiple", 0, 9);
        hand.betValue = Amount(r, "stake");
        hand.winValue = Amount(r, "won");
        hand.endValue = Amount(r, "returned");
        hand.inHand = Amount(r, "stack");
        hand.dealerInHand = Amount(r, "banker's stack");
        return hand;
    });
    return opening;
}

DealerAnswer ReadDealer(const Message& m, Game game) {
    const Fields f(wire::Bank, m);
    // Form 0 is accepted and in the rotation, and brings stack, seat and balance; form 1 is
    // accepted but outside it, with nothing more to read. In form 2, a refusal, "asks" can still
    // set inRotation, yet only the reason is read with it.
    DealerAnswer dealer{.ok = f.Form() < 2, .inRotation = f.Form() == 0 || (f.Form() == 2 && f.Bool("asks"))};
    if (!dealer.ok) {
        dealer.reason = f.String("reason");
    } else if (dealer.inRotation) {
        dealer.inHand = Amount(f, "stack");
        dealer.sit = Seat(f, "seat", game);
        dealer.chips = Amount(f, "balance");
    }
    return dealer;
}

} // namespace games::banker
