/*
 * Turns place numbers into scene objects for the table's other parts: 0 is the house, then come
 * the seats, then the guests from 8. Build has to run first, since it binds the rows that Rows
 * dereferences and sets the game that decides how many seats there are. The house has rows but
 * never joins the seat ring, so OccupiedSeat finds nobody there and the house is handled apart.
 */
#include "games/banker/BankerLayout.h"

#include "games/banker/WinSign.h"

namespace games {

using namespace banker;

namespace {

constexpr int GuestPlaces = 8;

} // namespace

void BankerLayout::Build(Game played) {
    game = played;
    for (int place = House; place <= SeatCount(game); ++place) {
        rows[place] = Ref<BankerSeat>(Bind("seat" + ToText(place)));
        if (place > House)
            seats->Add(place, *rows[place]->place);
    }
    // Places 8 to 15 are bound here, although a message may name a guest's place up to 57, so
    // RemovePlayer asks the ring before it touches one.
    for (int place = FirstGuest; place < FirstGuest + GuestPlaces; ++place)
        seats->Add(place, *Ref<PosSit>(Bind("posSit" + ToText(place))));
    ForgetNames();
}

std::vector<Ref<PosChip>> BankerLayout::Stacks() const {
    std::vector<Ref<PosChip>> stacks;
    for (int place = House; place <= SeatCount(game); ++place)
        stacks.push_back(Rows(place).posChip);
    return stacks;
}

Player* BankerLayout::OccupiedSeat(int place) const {
    return seats->IsSeat(place) && seats->Seat(place).HasPlayer() ? &seats->Seat(place) : nullptr;
}

void BankerLayout::SetBottomProfile(bool enabled) const {
    constexpr int BottomSeat = 4;
    if (game == banker::Game::BCeme && seats->IsSeat(BottomSeat))
        seats->Seat(BottomSeat).SetButtonProfile(enabled);
}

Vec3 BankerLayout::PlacePosition(int place) const {
    return place == House ? dealer->Position() : Rows(place).place->Position();
}

QString BankerLayout::NameAt(int place) const {
    return place >= House && place < int(playerNames.size()) ? playerNames[place] : QString();
}

// A guest's number lies past the eight names and is dropped: only the house and the seats have
// one.
void BankerLayout::SetName(int place, const QString& name) {
    if (place >= House && place < int(playerNames.size()))
        playerNames[place] = name;
}

void BankerLayout::ForgetNames() {
    playerNames.fill({});
    playerNames[House] = "Dealer";
}

void BankerLayout::AddPlayer(int sitNo, const Occupant& occupant) {
    if (!seats->IsSeat(sitNo))
        return;
    seats->Seat(sitNo).AddPlayer(occupant);
    SetName(sitNo, occupant.firstname);
}

void BankerLayout::RemovePlayer(int place) {
    if (place >= FirstGuest) {
        if (seats->IsPlace(place))
            seats->Place(place).guest->RemovePlayer();
    } else if (seats->IsSeat(place)) {
        // Name, player and bet stack go together, so that whoever sits here next starts with
        // nothing of the last.
        SetName(place, {});
        seats->RemovePlayer(place);
        Rows(place).posChip->ClearStack(true);
    }
}

void BankerLayout::StartSeatTimer(int sitNo, double milliseconds, bool own, OnCallback onStop) {
    if (!seats->IsSeat(sitNo) || !seats->Seat(sitNo).HasPlayer())
        return;
    seats->StartTimer(sitNo, milliseconds, std::move(onStop));
    // The own seat's countdown takes over from the one in the bet controls.
    if (own)
        betController->StopTimer();
}

void BankerLayout::StopTimers(int sitNo) {
    seats->StopTimer(sitNo < 0 ? SeatRing::All : sitNo);
    if (sitNo < 0 || sitNo == PIO::userSitNo)
        betController->StopTimer();
}

void BankerLayout::ShowSign(int sitNo, const QString& text, bool reverse, EnumSound sound, double hideDelay) {
    if (!IsPlace(sitNo))
        return;
    // A seat left during the round has its hand opened, but no one there to win or lose.
    if (sitNo != House && !OccupiedSeat(sitNo))
        return;
    WinSignPooler::Get().GetPooledItem().Show(text, *Rows(sitNo).place, reverse, sound, hideDelay);
}

} // namespace games
