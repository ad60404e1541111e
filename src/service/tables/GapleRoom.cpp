#include "service/tables/GapleRoom.h"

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
    OnSeated(wire::Lay, [this](Seat& seat, const Fields& message) { Lay(seat, message); });
    OnSeated(protocol::common::Stand, [this](Seat& seat, const Fields&) { Stand(seat); });
    On(wire::KeepPlaying, [this](Member& member, const Fields&) { Resume(member); });
}

GapleStakes GapleRoom::Stakes() const {
    const Chips ante = terms.buyMin / AntesPerBuyIn;
    return {ante, ante * DealerFeePercent / 100, terms.buyMin / PassFeesPerBuyIn,
            terms.buyMin / PipStakesPerBuyIn};
}

// Whoever has just come has no seat, so every tile in a hand is hidden from them.
void GapleRoom::SendState(Member& member) {
    Message state = Build(wire::State, ServerVersion, member.Id(), MembersText(), ChainText(),
                          round ? double(round->Pot()) : 0.0);
    for (const auto& [number, seat] : seats) {
        const auto tiles = tilesOnTable && seat.inRound ? std::ssize(round->HandOf(number)->tiles) : 0;
        state.Add(seat.computer.has_value(), number, seat.id, seat.connectId, seat.firstname,
                  double(StackOf(seat)), seat.avatar, int(seat.vip), seat.level,
                  QString("%1~").arg(rules::hiddenTile).repeated(tiles));
    }
    member.Send(state);
}

QString GapleRoom::MembersText() const {
    QString text;
    for (const Member* member : Members()) {
        // These two end a field here, but are allowed in a name.
        const QString name = QString(member->firstname).replace('#', ' ').replace('.', ' ');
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
    return Build(wire::Joined, seat.number, seat.connectId, seat.firstname, seat.lastname, double(seat.stack),
                 seat.computer.has_value(), int(seat.vip), seat.level, seat.inRound, seat.avatar,
                 context.accounts.Experience(seat.connectId), seat.id);
}

Message GapleRoom::LeftMessage(const Seat& seat, double balance) const {
    return Build(wire::Left, seat.number, seat.connectId, double(seat.stack), balance);
}

Message GapleRoom::KickedMessage(const Seat& seat, double) const {
    return Build(wire::Kicked, seat.number, seat.connectId, double(seat.stack));
}

Message GapleRoom::RefusedMessage(BuyRefusal reason, double balance) const {
    switch (reason) {
    case BuyRefusal::SeatTaken: return Build(protocol::common::SeatTaken);
    case BuyRefusal::NotVip: return Build(wire::Refused, QString("This table is for VIP members"));
    case BuyRefusal::NotEnough: return Build(wire::Refused, QString("You do not have enough chips"), balance);
    default: return Build(protocol::common::WrongAmount, false);
    }
}

Message GapleRoom::ReboughtMessage(const Seat& seat, Chips amount, double balance) const {
    return Build(wire::Rebought, seat.number, seat.connectId, seat.firstname, double(amount),
                 double(seat.stack - amount), double(seat.stack), balance);
}

void GapleRoom::AddExperienceRecord(Message& message, const Seat& seat) const {
    message.Add(seat.number, seat.award.experience);
}

void GapleRoom::Stand(Seat& seat) {
    if (!seat.inRound)
        return StandUp(seat);
    SendTo(seat, Build(wire::Standing));
    if (!std::exchange(seat.standing, true) && IsAwaited(seat))
        AwaitTile(seat);
}

void GapleRoom::Resume(Member& member) {
    const Seat* seat = SeatOf(member.connectId);
    if (seat)
        seats.at(seat->number).standing = false;
    member.Send(Build(wire::Playing, seat != nullptr));
}

void RegisterGapleRoom(Rooms& rooms) {
    rooms.Register<GapleRoom>(GapleRoom::TypeName);
}

} // namespace service
