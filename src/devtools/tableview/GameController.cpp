/*
 * Draws the table by handing each operation to the component that owns the piece: seats, ring,
 * tiles, chips or bet panel. What it adds is the choice of seat, row or layout, made from its own
 * settings and from the shared user and room state in PIO. OnStart reads the saved settings and
 * fills the pools before it dresses the table, deck and seats, so PIO should describe the room by
 * then. Work that must wait for an animation is passed on as a callback.
 */
#include "devtools/tableview/GameController.h"

#include "app/model/Levels.h"
#include "app/util/ColorUtil.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "protocol/tables/Common.h"
#include "table/base/SharedSettings.h"
#include "table/objects/chips/VipPooler.h"
#include "table/objects/scenery/Carpet.h"
#include "table/objects/scenery/Connection.h"

using namespace protocol::literals;

namespace devtools::tableview {

using platform::Settings;

namespace {

constexpr int PooledChips = 100;
constexpr int WinPanels = 7;
constexpr int VipCards = 10;
constexpr int FreeDealPieces = 32;
constexpr double BlindDimSeconds = 0.1;
constexpr double HandFadeSeconds = 0.2;
// The view lingers a little longer on each opened hand than the tables do.
constexpr double CardOpenDelay = 0.6;
// The bets gathered into a pot lie close around its centre.
constexpr double PotReach = 0.1;

// Needs a signed-in user who is in play as well as the matching seat number, so a seat number left
// in PIO is not enough by itself.
bool PlaysAt(int sit) {
    return User::Instance && PIO::userHasTurn && PIO::userSitNo == sit;
}

// Without a room the table is dressed as for level 0.
int RoomLevel() {
    return PIO::currentRoom ? PIO::currentRoom->level : 0;
}

// Of the 28 domino tiles, or 32 pieces at tables that deal faces freely.
int DeckSize() {
    return PIO::LastGameType == EnumGameType::QiuQiu ? ::rules::tileCount : FreeDealPieces;
}

} // namespace

void RegisterGame(engine::Scenes& scenes) {
    scenes.Register<GameController>(EnumName(EnumScene::SceneHoldem));
}

// Component is the first base, so it is already constructed when TableHost receives the reference
// to it.
GameController::GameController(Node& node)
    : Component(node), TableHost(static_cast<const Component&>(*this)) {}

// Seats stand 45 degrees apart, so the result is (180 - angle) / 45: 90 gives 2 and 270 gives -2.
// Only exact angles match; 180 is already at the bottom and falls to the default.
int RotationStep(int angle) {
    switch (angle) {
    case 45: return 3;
    case 90: return 2;
    case 135: return 1;
    case 225: return -1;
    case 270: return -2;
    case 315: return -3;
    default: return 0;
    }
}

void GameController::OnStart() {
    // Any stored value other than classic means simple. This has to be read before SetTable, whose
    // call to SetLayout uses it.
    currentLayout = Settings::GetInt(LayoutSetting) == ToInt(EnumLayout::classic) ? EnumLayout::classic
                                                                                  : EnumLayout::simple;
    rotateSit = Settings::GetInt(RotateSitSetting) == 1;
    VipPooler::Get().InitPooler(VipCards);
    WinPooler::Get().InitPooler(WinPanels);
    ChipPooler::Get().InitPooler(PooledChips);
    LowConnection::Get();
    SetTable();
    tiles->InitCards(DeckSize(), PIO::RoomStatus());
    tiles->cardOpenDelay = CardOpenDelay;
    chips->potReach = chips->potReachY = PotReach;
    // A gathering with no bets only empties their labels: the view has no room whose pot it would stand for.
    chips->laysUntoldPot = false;
    for (int sit = 1; sit <= SeatCarousel::SeatCount; ++sit)
        seats->Add(sit, *ring->At(sit).posSit);
    seats->AddHouse(*ring->posRest);
}

void GameController::SetTable() {
    felt->Dress(PIO::RoomStatus(), ColorUtil::GetTableColor(RoomLevel()));
    Carpet::Get().SetCarpet(RoomLevel());
    // With no room the logo keeps the text it has.
    if (const auto& room = PIO::currentRoom)
        tableLogo->SetInfoText(QStringList{EnumName(PIO::LastGameType), room->region, room->roomid,
                                           app::Levels::LevelToString(room->level), room->status}
                                   .join(' '));
    SetLayout();
}

// Works from currentLayout alone, so that field must be right before this runs. It serves both the
// start and the end of a layout change.
void GameController::SetLayout() {
    const bool classic = currentLayout == EnumLayout::classic;
    betController->SetPanelBet(classic);
    tableBase->SetPosition((classic ? tableBaseClassic : tableBaseSimple)->Position());
    tiles->posTurn->node.SetPosition(betController->PosTurn().Position());
}

void GameController::ChangeLayout(EnumLayout targetLayout) {
    // The callback reads currentLayout when it runs, so it relies on running after the assignment
    // below. If the bet controller refuses the change, the old layout stays in force.
    if (targetLayout != currentLayout && betController->ChangeLayout(Guard([this] { SetLayout(); })))
        currentLayout = targetLayout;
}

void GameController::ShowHideMixSwitch(OnCallback onMix, OnCallback onSwitch) {
    betController->ShowHideMixSwitch(std::move(onMix), std::move(onSwitch));
}

void GameController::SendEmoji(EnumEmoji enumEmoji) {
    // In the editor the emoji is shown directly, on the bottom slot's seat if the player has none.
    // Elsewhere it goes to the room as a message, and a player without a seat sends nothing.
    if (platform::Device::IsEditor())
        seats->Seat(PIO::userSitNo > 0 ? PIO::userSitNo : SeatCarousel::BottomSlot).ShowEmoji(enumEmoji);
    else if (PIO::userSitNo > 0)
        PIO::Send<protocol::common::SendEmoji>("emoji"_f = enumEmoji);
}

void GameController::EnableRotation() {
    // The steps are counted from where the seat stands now, so a second call with the seat at the
    // bottom asks for 0 steps. The profile rule depends on the places, so it is applied through
    // the ring's callback.
    if (PIO::userSitNo > 0 && seats->IsSeat(PIO::userSitNo))
        ring->Turn(RotationStep(seats->Place(PIO::userSitNo).angle), [this] { ApplyProfileRule(); });
}

void GameController::DisableRotation() {
    // Measures the seat's present place instead of remembering the earlier turn, so it works from
    // any rotation and needs no seated player.
    ring->Turn(RotationStep(seats->Place(SeatCarousel::BottomSlot).angle), [this] { ApplyProfileRule(); });
}

void GameController::ApplyProfileRule() {
    if (!PIO::isMobile)
        return;
    for (const int sit : seats->Numbers())
        if (Player& seat = seats->Seat(sit); seat.HasPlayer())
            seat.SetButtonProfile(seats->Place(sit).angle != BottomAngle ||
                                  currentLayout != EnumLayout::simple);
}

void GameController::SetCurrentRule(bool visible, EnumBetRule newRule, bool setNextRule) {
    currentRule = newRule;
    tableLogo->SetRule(visible, newRule);
    if (setNextRule)
        nextRule = newRule;
}

void GameController::SetSpotLight(int angle, bool visible) {
    // Places move with the ring, so the seat is looked up by its present angle. The dealer's angle
    // is tried only after the seats, and an angle that matches neither changes nothing.
    for (const int sit : seats->Numbers())
        if (seats->Place(sit).angle == angle)
            return seats->SetSpotLight(sit, visible);
    if (angle == PIO::sitAngles.front())
        seats->SetSpotLight(SeatRing::House, visible);
}

void GameController::StartTimer(int sitNo, double milliseconds, OnCallback onTimerStop) {
    if (sitNo < 0)
        seats->StartTimer(SeatRing::All, milliseconds, std::move(onTimerStop));
    else if (PlaysAt(sitNo) || seats->Seat(sitNo).HasPlayer())
        seats->StartTimer(sitNo, milliseconds, std::move(onTimerStop));
}

void GameController::StopTimer(int sitNo) {
    seats->StopTimer(sitNo < 0 ? SeatRing::All : sitNo);
}

// The table's row first, then the seats' hands, open rows and piles, a kind at a time, and the player's hand
// last.
void GameController::CardReset(bool newRound) {
    // Values and pairings are cleared and the rows made visible again before the tiles are
    // gathered, because rows may still be dimmed from the last hand. The order of `rows` is the
    // order handed to Regather; seven ring seats make 1 + 7 + 14 + 1 = 23 rows.
    constexpr double seatFadeSeconds = 1;
    SetStat(SeatRing::All, EnumStat::NONE);
    PosCard& table = *holdem->posTableCard;
    EnableTiles(table, true);
    SetRowAlpha(table, true);
    table.HideValue();
    // Its pairings would name tiles that are on their way back to the deck.
    betController->ShowHideCombo(false, {});
    std::vector<Ref<PosCard>> rows{holdem->posTableCard};
    for (const RingSeat* seat : ring->All()) {
        seat->posSit->player->FadeInOut(1, seatFadeSeconds);
        SetRowAlpha(*seat->posCard, true);
        rows.push_back(seat->posCard);
    }
    for (const RingSeat* seat : ring->All()) {
        SetRowAlpha(*seat->posOpen, true);
        seat->posOpen->HideValue();
        rows.push_back(seat->posOpen);
    }
    for (const RingSeat* seat : ring->All()) {
        SetRowAlpha(*seat->posFold, true);
        rows.push_back(seat->posFold);
    }
    // FadeInOutPlayerCard or DrawBlind may have left this row dimmed.
    SetRowAlpha(*tiles->posTurn, true);
    tiles->posTurn->HideValue();
    rows.push_back(tiles->posTurn);
    tiles->Regather(std::move(rows), newRound);
}

void GameController::FadeInOutPlayerCard(int sit, bool alpha) {
    if (PlaysAt(sit))
        FadeRow(*tiles->posTurn, alpha, HandFadeSeconds);
}

void GameController::DrawBlind(const std::vector<ChipData>& chipDatas, int count) {
    Audio::PlayOneShot(EnumSound::blind);
    const bool dims = User::Instance && PIO::userHasTurn;
    if (dims)
        FadeRow(*tiles->posTurn, false, BlindDimSeconds);
    // The throws start together in the loop and only the last one's sequence is kept, so the hand
    // comes back when the last listed seat's chips are done.
    Sequence last;
    for (const ChipData& blind : chipDatas)
        last = chips->DrawChip(blind.sitNo, blind.endValue, blind.inHand, count);
    const auto restore = [this] { FadeRow(*tiles->posTurn, true, BlindDimSeconds); };
    // If that sequence is not active there is no completion to wait for, so the hand is brought
    // back at once; otherwise it could stay dimmed.
    if (dims && last.IsActive())
        last.OnComplete(Guard(restore));
    else if (dims)
        restore();
}

Sequence GameController::DrawChip(int sitNo, double endValue, double inHand, int count,
                                  OnCallback onDrawStart, OnCallback onDrawComplete) {
    const Sequence flight = chips->DrawChip(sitNo, endValue, inHand, count);
    // Runs as soon as the flight has been set up, before this returns, while `onDrawComplete`
    // waits for the flight to end.
    Call(onDrawStart);
    if (onDrawComplete)
        flight.OnComplete(Guard(std::move(onDrawComplete)));
    return flight;
}

void GameController::Win(int rnd, int posIdx, int sit, double win, double inhand, EnumStat stat, int count) {
    chips->Win({.rnd = rnd, .idx = posIdx, .sit = sit, .val = win, .ih = inhand}, stat, count);
}

} // namespace devtools::tableview
