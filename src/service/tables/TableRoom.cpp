#include "service/tables/TableRoom.h"

#include "service/Context.h"
#include "service/Text.h"
#include "service/rooms/Chat.h"
#include "service/tables/MiniCemeDealer.h"
#include "service/tables/TableTalk.h"

#include "protocol/tables/Common.h"

namespace service {
namespace {

namespace wire = protocol::common;

constexpr std::size_t MaxMembers = 50;

const Seats NoGuests;

} // namespace

TableReach::TableReach(Context& context)
    : database(context.database), random(context.random), records(context.records),
      accounts(context.accounts), stakes(context.stakes), achievements(context.achievements),
      leaderboards(context.leaderboards), friends(context.friends), computers(context.computers),
      rooms(context.rooms) {}

TableRoom::TableRoom(RoomSetup setup, TableStyle tableStyle)
    : Room(VetTable(setup, tableStyle.game)), context(setup.context), style(std::move(tableStyle)),
      terms(*this, style) {
    SetData("Game", core::EnumName(style.game));
    SetData("Status", core::EnumName(terms.status));
    SetData("Code", LevelCode(terms.level));
    SetData("Max", QString::number(style.seats.size()));
    if (style.guestPlaces.first > 0)
        guestPlaces.emplace(context, *this, terms, style.guestPlaces);
    if (style.rotatingBank)
        bank.emplace();
    if (style.cashier)
        cashier.emplace(context, *this, terms, style.topUpLimit);

    for (const auto& [spec, talk] : TalkHandlers())
        On(*spec, [this, talk](Member& member, const protocol::Fields& message) {
            talk({context, *this, member, message});
        });
    On(wire::Buy, [this](Member& member, const protocol::Fields& message) { Buy(member, message); });
    OnSeated(wire::Rebuy,
             [this](Seat& seat, const protocol::Fields& message) { AnswerRebuy(seat, message); });
    OnSeated(wire::Stand, [this](Seat& seat, const protocol::Fields&) { StandUp(seat); });
    if (style.sideGame) {
        sideGame = std::make_unique<MiniCemeDealer>(context, *this, terms);
        On(wire::AskMiniGame, [this](Member& member, const protocol::Fields&) { sideGame->Deal(member); });
        On(wire::PlayMiniGame,
           [this](Member& member, const protocol::Fields& message) { sideGame->Play(member, message); });
    }
    WaitForPeople();
}

TableRoom::~TableRoom() {
    for (const auto& [number, seat] : seats)
        if (seat.computer)
            context.computers.Left(seat.connectId);
}

const Seat* TableRoom::SeatOf(const QString& connectId) const {
    const auto found =
        std::ranges::find(seats, connectId, [](const auto& entry) { return entry.second.connectId; });
    return found != seats.end() ? &found->second : nullptr;
}

const Seats& TableRoom::Guests() const {
    return guestPlaces ? guestPlaces->All() : NoGuests;
}

Seat* TableRoom::PlayerAt(int number) {
    Seat* place = nullptr;
    if (guestPlaces && guestPlaces->Includes(number))
        place = guestPlaces->At(number);
    else if (const auto found = seats.find(number); found != seats.end())
        place = &found->second;
    return place && place->inRound ? place : nullptr;
}

void TableRoom::On(const protocol::MessageSpec& spec, MemberHandler handler) {
    if (spec.direction != protocol::ToRoom)
        throw std::logic_error(std::string(spec.type) + " is not sent to a room");
    handlers[spec.Type()] = {&spec, std::move(handler)};
}

void TableRoom::OnSeated(const protocol::MessageSpec& spec, SeatHandler handler) {
    On(spec, [this, handler = std::move(handler)](Member& member, const protocol::Fields& message) {
        if (const Seat* seat = SeatOf(member.connectId))
            handler(seats.at(seat->number), message);
    });
}

void TableRoom::OnPlaced(const protocol::MessageSpec& spec, SeatHandler handler, MemberHandler unplaced) {
    On(spec, [this, handler = std::move(handler),
              unplaced = std::move(unplaced)](Member& member, const protocol::Fields& message) {
        if (const Seat* seat = SeatOf(member.connectId))
            handler(seats.at(seat->number), message);
        else if (Seat* guest = guestPlaces ? guestPlaces->For(member) : nullptr)
            handler(*guest, message);
        else
            unplaced(member, message);
    });
}

Message TableGame::PresenceOf(const Member& member, bool present) const {
    return PresenceMessage(member, present);
}

void TableRoom::SendTo(const Seat& seat, const Message& message) const {
    if (const Member* member = FindMember(seat.connectId))
        member->Send(message);
}

void TableRoom::SendViews(const std::function<Message(int viewer)>& messageFor) const {
    for (const Member* member : Members()) {
        const Seat* seat = SeatOf(member->connectId);
        if (!seat && guestPlaces)
            seat = guestPlaces->Of(member->connectId);
        member->Send(messageFor(seat && seat->inRound ? seat->number : 0));
    }
}

void TableRoom::CheckJoin(const QString&) {
    if (Members().size() >= MaxMembers)
        throw Refused(protocol::error::RoomIsFull, "This room is full");
}

void TableRoom::OnJoined(Member& member) {
    SendState(member);
    if (const auto event = RunningEventMessage(context, *style.runningEvent))
        member.Send(*event);
    Broadcast(PresenceOf(member, true), &member);
    ArrangeCompany();
    PublishData();
}

void TableRoom::OnMessage(Member& member, const Message& message) {
    // Reading the fields checks the message against its declaration: a misfit goes no further.
    if (const auto handler = handlers.find(message.Type()); handler != handlers.end())
        handler->second.handle(member, protocol::Fields(*handler->second.spec, message));
}

void TableRoom::OnLeft(Member& member) {
    if (const Seat* seat = SeatOf(member.connectId))
        StandUp(seats.at(seat->number));
    // A guest's chips in the round go home.
    if (Seat* guest = guestPlaces ? guestPlaces->Of(member.connectId) : nullptr) {
        if (guest->inRound)
            CashOut(*guest);
        guestPlaces->Remove(guest->number);
    }
    Broadcast(PresenceOf(member, false));
    MemberLeft(member);
    PublishData();
}

void TableRoom::PublishData() {
    QString users;
    for (const auto& [number, seat] : seats)
        users += seat.connectId + '~';
    const int computers = Company::Count(seats);
    // A table where a computer player would make room must not look full to those who seek a seat.
    const auto online = std::min(seats.size(), style.seats.size() - (computers > 0 ? 1 : 0));

    SetData("Users", users);
    SetData("Online", QString::number(online));
    SetData("Guest", QString::number(std::ssize(Members()) - (std::ssize(seats) - computers)));
    SetData("TotalPlayer", QString::number(totalPlayers));
    SetData("TotalRound", QString::number(totalRounds));
    SetData("HighPot", AmountText(double(highestPot)));
}

} // namespace service
