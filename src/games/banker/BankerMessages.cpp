#include "games/banker/BankerMessages.h"

namespace games::banker {

namespace {

int Seat(MessageReader& reader, Game game) {
    return reader.Int(1, SeatCount(game));
}

// The house, a seat, or a guest's place.
int Place(MessageReader& reader, Game game) {
    const int place = reader.Int(House, LastGuest);
    if (place > SeatCount(game) && place < FirstGuest)
        throw MalformedMessage(Format("no place {0}", place));
    return place;
}

double Amount(MessageReader& reader) {
    return CheckedAmount(reader.Number());
}

std::vector<int> Faces(MessageReader& reader, int count) {
    std::vector<int> faces;
    for (int face = 0; face < count; ++face)
        faces.push_back(CheckedFace(reader.Int()));
    return faces;
}

void CheckRecords(const Message& m, int start, int length) {
    if (m.Count() <= start || (m.Count() - start) % length != 0)
        throw MalformedMessage("a record is cut short");
}

} // namespace

TableState ReadTableState(const Message& m, Game game) {
    constexpr int first = 4, length = 10;
    MessageReader reader(m);
    TableState state{.dllVersion = reader.Int(), .tableId = reader.Int(), .chips = Amount(reader)};
    state.banker = reader.Int(House, SeatCount(game));
    if ((m.Count() - first) % length != 0)
        throw MalformedMessage("a record is cut short");
    while (!reader.AtEnd()) {
        Member member;
        member.place = Place(reader, game);
        member.tableId = reader.Int();
        member.occupant.avatar = reader.Int();
        member.occupant.connectId = reader.String();
        member.occupant.firstname = reader.String();
        member.occupant.vip = reader.Bool();
        member.occupant.level = reader.Int();
        member.occupant.inHand = Amount(reader);
        reader.Skip();
        member.stack = Amount(reader);
        state.members.push_back(member);
    }
    return state;
}

BlindDeal ReadBlindDeal(const Message& m, Game game, bool vipRoom) {
    constexpr int first = 10;
    const int tiles = game == Game::BCeme ? 1 : vipRoom ? 2 : 3;
    CheckRecords(m, first, 6 + tiles);
    MessageReader reader(m);
    BlindDeal deal;
    deal.banker = reader.Int(House, SeatCount(game));
    reader.Skip();
    deal.bankerConId = reader.String();
    deal.milliseconds = CheckedAmount(reader.Number());
    deal.blind = Amount(reader);
    for (double& bet : deal.bets)
        bet = Amount(reader);
    deal.buyDealer = Amount(reader);
    while (!reader.AtEnd()) {
        DealtHand hand;
        hand.sit = reader.Int(House, SeatCount(game));
        hand.id = reader.Int();
        hand.conId = reader.String();
        hand.inHand = Amount(reader);
        hand.blind = Amount(reader);
        hand.canAllIn = reader.Bool();
        hand.faces = Faces(reader, tiles);
        deal.hands.push_back(hand);
    }
    return deal;
}

BetAnswer ReadBet(const Message& m, Game game) {
    MessageReader reader(m);
    BetAnswer bet{.accepted = reader.Bool()};
    if (!bet.accepted) {
        bet.inHand = Amount(reader);
        return bet;
    }
    bet.sit = Seat(reader, game);
    reader.Skip();
    bet.conId = reader.String();
    bet.inHand = Amount(reader);
    bet.amount = Amount(reader);
    bet.stack = Amount(reader);
    bet.allIn = reader.Bool();
    bet.check = reader.Bool();
    return bet;
}

LastDeal ReadLastDeal(const Message& m, Game game, bool vipRoom) {
    MessageReader reader(m);
    LastDeal deal{.milliseconds = CheckedAmount(reader.Number())};
    if (game == Game::BQiu) {
        const int tiles = vipRoom ? 2 : 1;
        CheckRecords(m, 1, 3 + tiles);
        while (!reader.AtEnd()) {
            DealtHand hand{.sit = reader.Int(House, SeatCount(game)), .id = reader.Int()};
            hand.conId = reader.String();
            hand.faces = Faces(reader, tiles);
            deal.hands.push_back(hand);
        }
        return deal;
    }
    CheckRecords(m, 7, 6);
    while (!reader.AtEnd()) {
        const bool banker = deal.hands.empty();
        DealtHand hand{.sit = banker ? reader.Int(House, SeatCount(game)) : Seat(reader, game),
                       .id = reader.Int()};
        hand.conId = reader.String();
        hand.pirit = reader.Bool();
        hand.faces = Faces(reader, 2);
        deal.hands.push_back(hand);
    }
    return deal;
}

ReadySign ReadReady(const Message& m, Game game) {
    MessageReader reader(m);
    ReadySign ready{.sit = Seat(reader, game)};
    reader.Skip();
    ready.conId = reader.String();
    return ready;
}

Opening ReadOpening(const Message& m, Game game) {
    constexpr int first = 7;
    const int length = game == Game::BQiu ? 18 : 14;
    CheckRecords(m, first, length);
    MessageReader reader(m);
    Opening opening;
    opening.banker = reader.Int(House, SeatCount(game));
    reader.Skip();
    opening.bankerConId = reader.String();
    opening.bankerBefore = Amount(reader);
    opening.bankerAfter = Amount(reader);
    opening.won = Amount(reader);
    opening.paid = Amount(reader);
    while (!reader.AtEnd()) {
        OpenHand hand{.sit = reader.Int(House, SeatCount(game))};
        reader.Skip();
        hand.conId = reader.String();
        hand.isDealer = hand.sit == opening.banker;
        hand.faces = Faces(reader, HandSize(game));
        if (game == Game::BQiu) {
            hand.pair0 = reader.Int(-1, 9);
            hand.pair1 = reader.Int(-1, 9);
            reader.Skip();
            hand.special = rules::EnumQiuSpecial(reader.Int(0, int(rules::EnumQiuSpecial::None)));
            hand.draw = reader.Bool();
        } else {
            hand.pair0 = reader.Int(-1, 9);
            hand.six = reader.Bool();
            hand.twin = reader.Bool();
        }
        hand.winX = reader.Int(0, 9);
        hand.betValue = Amount(reader);
        hand.winValue = Amount(reader);
        hand.endValue = Amount(reader);
        hand.inHand = Amount(reader);
        hand.dealerInHand = Amount(reader);
        opening.hands.push_back(hand);
    }
    return opening;
}

DealerAnswer ReadDealer(const Message& m, Game game) {
    MessageReader reader(m);
    DealerAnswer dealer{.ok = reader.Bool(), .inRotation = reader.Bool()};
    if (!dealer.ok) {
        dealer.reason = reader.String();
    } else if (dealer.inRotation) {
        dealer.inHand = Amount(reader);
        dealer.sit = Seat(reader, game);
        dealer.chips = Amount(reader);
    }
    return dealer;
}

} // namespace games::banker
