#include "games/cus/CusController.h"

#include "app/util/ColorUtil.h"
#include "app/util/Util.h"
#include "protocol/tables/Cus.h"
#include "table/objects/chips/ChipPooler.h"
#include "table/popups/PopupRebuy.h"

namespace games::cus {

namespace {

constexpr double ChipDealerSeconds = 1;
// Between the slots of the fan and of the table piles, in world units.
constexpr double TurnStep = 0.34;
constexpr double TableStep = 0.3;
constexpr int TurnSlots = 13;
constexpr int TableSlots = 5;

} // namespace

CusController::CusController(Node& node)
    : TableController(node, {.scene = EnumScene::SceneCus, .chips = 100, .winPanels = 4}) {}

void RegisterGame(engine::Scenes& scenes) {
    scenes.Register<CusController>(EnumName(EnumScene::SceneCus));
}

void CusController::BuildTable() {
    room->Declare(protocol::cus::All);
    seats->tickClip = EnumTick::tick2;
    deck->InitCards();
    for (Cardrm* card : deck->CardList)
        card->selectedColor =
            IsVipRoom() ? ColorUtil::cardSelectedColorBlue : ColorUtil::cardSelectedColorGreen;
    for (const int sitNo : sitAvailable) {
        corners[sitNo] = Ref<CusSeat>(Bind("seat" + ToText(sitNo)));
        seats->Add(sitNo, *Seat(sitNo).posSit);
    }
    chipDealer = ChipPooler::Get().GetChipDealer(true, EnumRoomStatus::VIP, node);
    chipDealer->node.SetPosition(posChipDealerHome->Position());
    for (int slot = 0; slot < TurnSlots; ++slot) {
        posTurn->turnOddTransform.push_back(TurnSlot(1, slot - TurnSlots / 2));
        posTurn->turnEvenTransform.push_back(TurnSlot(2, slot - TurnSlots / 2));
    }
    betController->Attach(*posTurn, turnTarget, [this] { return PanelPlayer(); });
    room->onJoined.Add(this, [this] { SetTable(); });
    room->onJoining.Add(this, [this] { PutAwayOwnSeat(); });

    AddSeatHandlers();
    AddRoundHandlers();
    OnBuyRefusals();
    OnExperience(protocol::cus::Experience);
    OnPoints(protocol::cus::Points);
}

void CusController::AddRoundHandlers() {
    room->On(protocol::cus::Count, [this](const Message& m) { HandleCount(ReadCount(m)); });
    // A table that is closed, or waits for players, already is not reset again.
    room->On(protocol::cus::NewRound, [this](const Message& m) {
        SetRound(CusState::Reset);
        HandleReset(m.GetBool(0), false);
    });
    room->On(protocol::cus::Closed, [this](const Message&) {
        if (EnterRound(CusState::Closed))
            HandleReset(false, false);
    });
    room->On(protocol::cus::WaitingForPlayers, [this](const Message&) {
        if (EnterRound(CusState::Wait))
            HandleReset(false, true);
    });
    room->On(protocol::cus::Blinds, [this](const Message& m) {
        SetRound(CusState::Blind);
        HandleBlindNCard(ReadBlinds(m));
    });
    room->On(protocol::cus::Hand, [this](const Message& m) { HandlePlayerCard(ReadHand(m)); });
    room->On(protocol::cus::Turn, [this](const Message& m) {
        SetRound(CusState::Turn);
        HandleTurn(ReadTurn(m));
    });
    room->On(protocol::cus::Move, [this](const Message& m) { HandleBet(ReadBet(m)); });
    room->On(protocol::cus::Cleared, [this](const Message&) { HandleTarget(); });
    room->On(protocol::cus::TimersOff, [this](const Message&) { seats->StopTimer(SeatRing::All); });
    room->On(protocol::cus::Opened, [this](const Message& m) { HandleOpen(ReadOpen(m)); });
    room->On(protocol::cus::Won, [this](const Message& m) { HandleWin(ReadWin(m)); });
    room->On(protocol::cus::Finished, [this](const Message&) { HandleFinish(); });
    room->On(protocol::cus::RebuyOffer, [this](const Message& m) {
        const int seconds = m.GetInt(0, 1, 600);
        if (PIO::currentRoom)
            PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, seconds - 1,
                                                 Guard([this] { PlayerStand(false); }), true);
    });
}

// The layout points of a row of `count` cards: the slots of an odd and of an even row, centred on the
// middle one, from `offset` slots to its left.
Placement CusController::TurnSlot(int count, int offset) const {
    const double shift = count % 2 == 1 ? 0 : 0.5;
    return {posTurn->Position() + Vec((offset + shift) * TurnStep, 0), FaceUp, posTurn->node.Scale()};
}

Placement CusController::TableSlot(int pile, int count, int index) const {
    const PosCardRm& row = *posTableCards[pile];
    const int slot = Util::GetIndex5(count) + index;
    const double offset = slot - TableSlots / 2 + (count % 2 == 1 ? 0 : 0.5);
    return {row.Position() + Vec(offset * TableStep, 0), FaceUp, row.node.Scale()};
}

std::vector<Ref<PosChip>> CusController::SeatStacks() const {
    std::vector<Ref<PosChip>> stacks;
    for (const int sitNo : sitAvailable)
        stacks.push_back(Seat(sitNo).posChip);
    return stacks;
}

void CusController::ChipReset() {
    chipFlights->Reset(SeatStacks());
}

void CusController::MoveChipDealer(int sitNo) {
    if (std::exchange(curSitChipDealer, sitNo) == sitNo)
        return;
    const Node& place = sitNo > 0 ? *Seat(sitNo).posDealer : *posChipDealerHome;
    chipDealer->node.KillTweens();
    Animate(chipDealer).Move(place.Position(), ChipDealerSeconds).SetEase(Ease::OutBack);
    if (sitNo > 0)
        Audio::PlayOneShot(EnumSound::whoos);
}

} // namespace games::cus
