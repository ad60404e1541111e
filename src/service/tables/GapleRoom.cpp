/*
 * Sets up the Gaple table, derives its stakes, describes the table to newcomers and handles
 * players who stand up or come back. SendState combines a record for each seat with two packed
 * strings, the members in the room and the chain of moves. The tilesOnTable flag guards the reads
 * of hands and moves, and a seat's standing flag, set by Stand and cleared by Resume, marks a
 * player who wants to leave during a round.
 */
#include "service/tables/GapleRoom.h"
#include "service/tables/SeatMessages.h"

namespace service {

namespace wire = protocol::gaple;
namespace {

constexpr int AntesPerBuyIn = 4;
constexpr int PassFeesPerBuyIn = 10;
constexpr int PipStakesPerBuyIn = 50;
constexpr int DealerFeePercent = 2;

TableStyle GapleStyle() {
    // A round is long, so the computer players give a newcomer more time to sit down.
    return {.game = EnumGameType::Gaple,
            .seats = {5, 3, 7, 1},
            .sideGame = true,
            .patienceSeconds = 45,
            .rebuySeconds = 5,
            .experience = &wire::Experience,
            .points = &wire::Points};
}

} // namespace

GapleRoom::GapleRoom(RoomSetup setup) : GameRoom(std::move(setup), GapleStyle()) {
    // Lay runs only while the round awaits the sender's seat. Stand needs a seat but no turn, and
    // Resume needs neither.
    OnAction(wire::Lay, [this](Seat& seat, const Fields& message) { Lay(seat, message); });
    OnSeated(protocol::common::Stand, [this](Seat& seat, const Fields&) { Stand(seat); });
    On(wire::KeepPlaying, [this](Member& member, const Fields&) { Resume(member); });
}

GapleStakes GapleRoom::Stakes() const {
    // The values go by position, so their order must match the fields of GapleStakes. A minimum
    // buy-in of 1000 gives an ante of 250, a dealer's fee of 250 * 2 / 100 = 5, a pass fee of 100
    // and a pip stake of 20. Multiplying before dividing loses less to rounding in whole chips.
    const Chips ante = terms.buyMin / AntesPerBuyIn;
    return {ante, ante * DealerFeePercent / 100, terms.buyMin / PassFeesPerBuyIn,
            terms.buyMin / PipStakesPerBuyIn};
}

// Whoever has just come has no seat, so every tile in a hand is hidden from them.
void GapleRoom::SendState(Member& member) {
    // The pot is guarded by the round itself, not by tilesOnTable: it is 0 before the first round,
    // and afterwards comes from the latest one, even if that has ended.
    Message state =
        Build<wire::State>("version"_f = ServerVersion, "own id"_f = member.Id(), "members"_f = MembersText(),
                           "chain"_f = ChainText(), "pot"_f = round ? double(round->Pot()) : 0.0);
    for (const auto& [number, seat] : seats) {
        // HandOf is dereferenced straight away, so both conditions must hold before it is called.
        // A count of 0 makes the tile text below empty; a count of 3 repeats the hidden tile and
        // its "~" three times.
        const auto tiles = tilesOnTable && seat.inRound ? std::ssize(round->HandOf(number)->tiles) : 0;
        AddRecord<wire::State>(state, "computer"_f = seat.computer.has_value(), "seat"_f = number,
                               "id"_f = seat.id, "conId"_f = seat.connectId, "name"_f = seat.firstname,
                               "stack"_f = double(StackOf(seat)), "avatar"_f = seat.avatar,
                               "VIP"_f = int(seat.vip), "level"_f = seat.level,
                               "tiles"_f = QString("%1~").arg(rules::hiddenTile).repeated(tiles));
    }
    member.Send(state);
}

QString GapleRoom::MembersText() const {
    QString text;
    for (const Member* member : Members()) {
        // These two end a field here, but are allowed in a name.
        const QString name = QString(member->firstname).replace('#', ' ').replace('.', ' ');
        // Member 7, named "A.B", with connectId c9 and avatar 3, becomes "7#A B~c9.3`|". Passing
        // all four values as strings in one arg call fills the markers in a single pass, so a name
        // that contains "%4" is not itself filled in.
        text +=
            QString("%1#%2~%3.%4`|")
                .arg(QString::number(member->Id()), name, member->connectId, QString::number(member->avatar));
    }
    return text;
}

QString GapleRoom::ChainText() const {
    QString text;
    if (!tilesOnTable)
        return text;
    // Passes stay in the chain with the hidden tile in place of a real one, so they take up order
    // numbers too. A first move by seat 3 at place 1 with table index 2 reads "0#3~1.", then the
    // tile, then "`2@|".
    for (int order = 0; const GapleMove& move : round->Moves())
        text += QString("%1#%2~%3.%4`%5@|")
                    .arg(order++)
                    .arg(move.seat)
                    .arg(int(move.place.place))
                    .arg(move.IsPass() ? rules::hiddenTile : move.tile)
                    .arg(move.place.tableIdx);
    return text;
}

Message GapleRoom::JoinedMessage(const Seat& seat) const {
    return Build<wire::Joined>(
        "seat"_f = seat.number, "conId"_f = seat.connectId, "name"_f = seat.firstname,
        "last name"_f = seat.lastname, "stack"_f = double(seat.stack),
        "computer"_f = seat.computer.has_value(), "VIP"_f = int(seat.vip), "level"_f = seat.level,
        "in the round"_f = seat.inRound, "avatar"_f = seat.avatar,
        "experience"_f = context.accounts.Experience(seat.connectId), "id"_f = seat.id);
}

Message GapleRoom::LeftMessage(const Seat& seat, double balance) const {
    return service::LeftWithStack<wire::Left>(seat, balance);
}

Message GapleRoom::KickedMessage(const Seat& seat, double) const {
    return service::KickedWithStack<wire::Kicked>(seat);
}

Message GapleRoom::RefusedMessage(BuyRefusal reason, double balance) const {
    return service::RefusedWithReason<wire::Refused>(reason, balance);
}

Message GapleRoom::ReboughtMessage(const Seat& seat, Chips amount, double balance) const {
    return service::ReboughtInFull<wire::Rebought>(seat, amount, balance);
}

// This reports the experience held in the seat's award, whereas JoinedMessage reads the figure
// from the account.
void GapleRoom::AddExperienceRecord(Message& message, const Seat& seat) const {
    AddRecord<wire::Experience>(message, "seat"_f = seat.number, "experience"_f = seat.award.experience);
}

// Outside a round the seat is given up at once, and the return keeps the rest from touching it.
// During a round the player is only marked as standing.
void GapleRoom::Stand(Seat& seat) {
    if (!seat.inRound)
        return StandUp(seat);
    SendTo(seat, Build<wire::Standing>());
    // The exchange sets the flag before AwaitTile runs and yields its former value, so a repeated
    // request during the same turn does not call it again.
    if (!std::exchange(seat.standing, true) && IsAwaited(seat))
        AwaitTile(seat);
}

void GapleRoom::Resume(Member& member) {
    const Seat* seat = SeatOf(member.connectId);
    if (seat)
        seats.at(seat->number).standing = false;
    // The reply goes out even to a member who has lost the seat meanwhile, and "seated" tells them
    // which case applies.
    member.Send(Build<wire::Playing>("seated"_f = seat != nullptr));
}

void RegisterGapleRoom(Rooms& rooms) {
    rooms.Register<GapleRoom>(GapleRoom::TypeName);
}

} // namespace service
