/*
 * Builds the messages that tell the apps who is at the table and how a hand stands, and derives
 * the stakes from the table's terms. GameRoom calls the overrides as members come, sit, rebuy and
 * leave, while the constructor wires the two incoming messages to their handlers. The shared state
 * is `seats` and `round`: a seat takes part in the hand only while its `inRound` is set, and
 * `round` may be null between hands. The pot helpers at the end map betting rounds to the pots on
 * screen, for the state sent here and for the hand's collections and payouts.
 */
#include "service/tables/HoldemRoom.h"

#include "protocol/tables/Holdem.h"

namespace service {

namespace wire = protocol::holdem;
namespace {

constexpr int BlindsPerBuyIn = 100;
constexpr int MinRaisesPerBuyIn = 10;
constexpr int DealerPictures = 3;

TableStyle HoldemStyle() {
    // Computer players leave the seat at the foot of the table, nearest the player, till last.
    return {.game = EnumGameType::Texas,
            .seats = {2, 8, 4, 6, 3, 7, 1, 9, 5},
            .company = 5,
            .experience = &wire::Experience,
            .points = &wire::Points,
            .runningEvent = &wire::RunningEvent};
}

} // namespace

// The picture is drawn once per room, so everyone who asks for the state sees the same dealer.
HoldemRoom::HoldemRoom(RoomSetup setup)
    : GameRoom(std::move(setup), HoldemStyle()), dealerPicture(context.random.Int(1, DealerPictures)) {
    // A bet arrives with the sender's seat, whereas the state is answered to a member, so those
    // who only watch can ask for it too.
    OnAction(wire::Bet, [this](Seat& seat, const Fields& message) { Bet(seat, message); });
    On(wire::AskState, [this](Member& member, const Fields&) { SendState(member); });
}

HoldemStakes HoldemRoom::Stakes() const {
    // Both stakes come from the smallest buy-in: with a `buyMin` of 1000 the blind is 10 and the
    // smallest raise 100.
    return {terms.buyMin / BlindsPerBuyIn, terms.buyMin / MinRaisesPerBuyIn};
}

ProgressKeys HoldemRoom::Keys() const {
    return {};
}

// A newcomer sees the bets and the pots of a hand that is running, and its cards face down.
void HoldemRoom::SendState(Member& member) {
    // A round object alone is not enough: it may be finished, or no seat may be in it any more. In
    // those cases the table is shown empty.
    const bool midRound = round && !round->Finished() &&
                          std::ranges::any_of(seats, [](const auto& entry) { return entry.second.inRound; });
    // PotTotals dereferences `round`, so it may run only once `midRound` has established that
    // there is one.
    const auto [pot0, pot1, pot2] = midRound ? PotTotals() : std::array<double, 3>{};
    Message state = Build<wire::State>(
        "version"_f = ServerVersion, "dealer picture"_f = dealerPicture, "own id"_f = member.Id(),
        "balance"_f = context.accounts.Balance(member.connectId, terms.currency),
        "board"_f =
            midRound ? QString::fromStdString(rules::CardUtilRm::EncodeCard(round->Board())) : QString(),
        "pot"_f = pot0, "pot"_f = pot1, "pot"_f = pot2);
    for (const auto& [number, seat] : seats) {
        // Someone who sat down during the hand has no player in it and shows no bet and no cards.
        // A player who is no longer live still shows the bet, but no cards.
        const HoldemRound::Player* player = midRound && seat.inRound ? round->Find(number) : nullptr;
        const int cards = player && player->live ? HoldemRound::HoleCards : 0;
        AddRecord<wire::State>(state, "seat"_f = number, "id"_f = seat.id, "avatar"_f = seat.avatar,
                               "conId"_f = seat.connectId, "name"_f = seat.firstname, "VIP"_f = seat.vip,
                               "level"_f = seat.level, "stack"_f = double(StackOf(seat)),
                               "bet"_f = double(player ? player->bet : 0), "cards"_f = cards);
    }
    member.Send(state);
}

std::optional<Message> HoldemRoom::PresenceOf(const Member& member, bool present) const {
    if (present)
        return Build<wire::Entered>(0, 0, "id"_f = member.Id(), "conId"_f = member.connectId,
                                    "name"_f = member.firstname, "avatar"_f = member.avatar);
    // Seat 0 tells the apps that the member held no seat.
    const Seat* seat = SeatOf(member.connectId);
    return Build<wire::Left>("seat"_f = seat ? seat->number : 0, "id"_f = member.Id(),
                             "conId"_f = member.connectId);
}

Message HoldemRoom::JoinedMessage(const Seat& seat) const {
    return Build<wire::Seated>(true, "place left"_f = -1, "seat"_f = seat.number, 0,
                               "conId"_f = seat.connectId, "name"_f = seat.firstname,
                               "avatar"_f = seat.avatar, "VIP"_f = int(seat.vip), "level"_f = seat.level,
                               "stack"_f = double(seat.stack),
                               "balance"_f = context.accounts.Balance(seat.connectId, terms.currency));
}

Message HoldemRoom::LeftMessage(const Seat& seat, double balance) const {
    return Build<wire::Stood>(true, "place taken"_f = -1, "seat"_f = seat.number, 0,
                              "conId"_f = seat.connectId, 0, "balance"_f = balance);
}

Message HoldemRoom::KickedMessage(const Seat& seat, double balance) const {
    return LeftMessage(seat, balance);
}

Message HoldemRoom::RefusedMessage(BuyRefusal reason, double) const {
    switch (reason) {
    case BuyRefusal::SeatTaken: return Build<wire::SeatTaken>();
    case BuyRefusal::NotVip: return Build<wire::NotVip>();
    case BuyRefusal::NotEnough: return Build<wire::TooFewChips>();
    // Refusals without a message of their own travel as a failed sit-down that carries the reason.
    default: return Build<wire::Seated>(false, "reason"_f = ReasonFor(reason));
    }
}

Message HoldemRoom::RebuyOfferMessage(const Seat&) const {
    return Build<wire::RebuyOffer>("seconds"_f = int(style.rebuySeconds));
}

Message HoldemRoom::ReboughtMessage(const Seat& seat, Chips, double balance) const {
    return Build<wire::Rebought>(true, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                 "stack"_f = double(seat.stack), "balance"_f = balance);
}

void HoldemRoom::AddExperienceRecord(Message& message, const Seat& seat) const {
    AddRecord<wire::Experience>(message, "seat"_f = seat.number, "conId"_f = seat.connectId,
                                "gained"_f = seat.award.experience);
}

void HoldemRoom::CloseTable() {
    Broadcast(Build<wire::Waiting>());
}

int HoldemRoom::PotIndex(int street) {
    // Rounds 0, 1, 2 and 3 give pots 0, 1, 2 and 2.
    return std::min(street, 2);
}

int HoldemRoom::SideIndex(int street, int side) const {
    const auto& pots = round->Pots();
    // The last round's side pots come after those of the round before, with which they share a
    // pot. If that round left two side pots, side 1 of the last becomes 3. The size check keeps
    // `pots[2]` from being read before it exists.
    return street == HoldemRound::Streets - 1 && pots.size() > 2 ? side + int(pots[2].size()) : side;
}

// Needs a round. Side pots of 100, 50, 30 and 20 over the four rounds add up to 100, 50 and 50.
std::array<double, 3> HoldemRoom::PotTotals() const {
    std::array<double, 3> totals{};
    for (int street = 0; street < std::ssize(round->Pots()); ++street)
        for (const SidePot& side : round->Pots()[street])
            totals[std::size_t(PotIndex(street))] += double(side.amount);
    return totals;
}

void RegisterHoldemRoom(Rooms& rooms) {
    rooms.Register<HoldemRoom>(HoldemRoom::TypeName);
}

} // namespace service
