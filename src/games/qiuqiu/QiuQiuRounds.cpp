// A round's beginning and end: the reset with the room's admin and rule, the pots, the opening and the
// payout.

#include "app/ui/loading/LoadingBar.h"
#include "games/qiuqiu/AdminSign.h"
#include "games/qiuqiu/QiuQiuController.h"
#include "protocol/tables/QiuQiu.h"
#include "table/base/OwnSeat.h"
#include "table/objects/scenery/Connection.h"
#include "table/topbar/UIController.h"

using namespace protocol::literals;

namespace games {

namespace wire = protocol::qiuqiu;

using namespace qiuqiu;

namespace {

constexpr double RefusalSeconds = 5;
constexpr double RuleBarSeconds = 3;

} // namespace

void QiuQiuController::AddRoundHandlers() {
    room->On(wire::NewRound, [this](const Message& m) {
        const bool newRound = IsNewRound(m);
        HandleReset(newRound, newRound && HasRules() ? ReadRoundAdmin(m) : std::nullopt);
    });
    room->On(wire::Rule, [this](const Message& m) {
        if (IsVipRoom())
            HandleRule(ReadRuleChange(m));
    });
    room->On(wire::Pot, [this](const Message& m) { HandleRoundStack(ReadPot(m)); });
    room->On(wire::ArrangeTime, [this](const Message& m) { HandleCount(ReadArrangeTimes(m)); });
    room->On(wire::Arranged, [this](const Message& m) {
        const Sign ready = ReadSign(wire::Arranged, m);
        HandleReady(ready.sit, ready.connectId);
    });
    room->On(wire::TimersStop, [this](const Message&) { HandleStop(); });
    room->On(wire::Open, [this](const Message& m) { HandleOpen(ReadOpenHands(m)); });
    room->On(wire::Spread, [this](const Message& m) { chips->RoundSplit(ReadSpread(m)); });
    room->On(wire::Win, [this](const Message& m) {
        HandleWin({ReadWin(m)}, IsReturned(m) ? EnumStat::RETURN : EnumStat::WIN);
    });
    room->On(wire::Split, [this](const Message& m) {
        const std::vector<WinData> shares = ReadShares(m);
        HandleWin(shares, shares.size() == 1 ? EnumStat::WIN : EnumStat::SPLIT);
    });
}

void QiuQiuController::HandleReset(bool newRound, const std::optional<RoundAdmin>& admin) {
    dealer->ShowHideText(newRound ? "NEW ROUND" : "TABLE CLOSED", Dealer::Remark);
    if (newRound) {
        room->SendPing();
        if (admin)
            NameAdmin(*admin);
    } else {
        PingData::Get().Set(0);
        if (HasRules()) {
            ForgetAdmin();
            SetCurrentRule(EnumBetRule::NoRule, true);
        }
    }
    ClearRound(newRound);
}

void QiuQiuController::ClearRound(bool newRound) {
    betController->HideReady();
    betController->HideBet();
    betController->HideToggle();
    betController->ResetToggle();
    seats->StopTimer(SeatRing::All);
    chips->ChipReset();
    seats->SetStat(SeatRing::All, EnumStat::NONE);
    tiles->CardReset(newRound);
    OwnSeat::SetAllIn(false);
    OwnSeat::SetFolded(false);
    missedRoundStart = false;
}

void QiuQiuController::SetCurrentRule(EnumBetRule newRule, bool setNextRule) {
    currentRule = newRule;
    tableLogo->SetRule(true, newRule);
    if (setNextRule)
        nextRule = newRule;
}

void QiuQiuController::NameAdmin(const RoundAdmin& admin) {
    if (admin.rule != currentRule)
        PopupManager::EPopupToast().ShowFormatted("Alert040", {EnumName(admin.rule)});
    SetCurrentRule(admin.rule, true);
    if (std::exchange(lastAdminSit, admin.sit) != admin.sit)
        MoveAdminSign(admin.sit);
    if (std::exchange(lastAdminConId, admin.connectId) == admin.connectId)
        return;
    if (admin.sit > 0)
        dealer->ShowHideText(admin.name + " NOW IS ROOM ADMIN");
    UIController::Instance->ShowHideButtonAdmin(IsUser(admin.connectId), SingletonLanguange::Get("Alert026"));
}

// So that the same person gets badge and button back when named again.
void QiuQiuController::ForgetAdmin() {
    lastAdminSit = 0;
    lastAdminConId.clear();
    MoveAdminSign(0);
    UIController::Instance->ShowHideButtonAdmin(false);
}

void QiuQiuController::MoveAdminSign(int sit) {
    const PosSit& place = sit > 0 ? seats->Place(sit) : *ring->posRest;
    AdminSign& sign = AdminSign::Get();
    if (!sign.IsActive())
        sign.node.SetPosition(ring->posRest->Position());
    sign.SetTarget(place.player->GetPosAdmin(place.angle), true);
}

void QiuQiuController::HandleRule(const std::optional<RuleChange>& change) {
    if (!change)
        return UIController::Instance->tipsBtnAdmin->Show(SingletonLanguange::Get("Alert028"),
                                                          RefusalSeconds);
    nextRule = change->rule;
    const QString name =
        nextRule == EnumBetRule::NoRule ? SingletonLanguange::Get("NORULE") : EnumName(nextRule);
    const QString announcement = SingletonLanguange::Get("Generic022", change->name, name);
    dealer->ShowHideText(announcement, Dealer::Sentence);
    if (IsUser(change->connectId))
        LoadingBar::Get().Show(SingletonLanguange::Get("Alert027", name), {}, {}, RuleBarSeconds);
    else
        PopupManager::EPopupToast().Show({}, announcement);
}

void QiuQiuController::HandleRoundStack(const Pot& pot) {
    betController->HideBet();
    betController->HideToggle();
    betController->ResetToggle();
    seats->StopTimer(SeatRing::All);
    chips->RoundChip(pot.round, pot.values);
}

void QiuQiuController::HandleCount(const std::vector<ArrangeTime>& times) {
    dealer->ShowHideText("Ready to open cards", Dealer::Sentence);
    seats->StopTimer(SeatRing::All);
    for (const ArrangeTime& time : times) {
        if (IsUser(time.connectId))
            betController->ShowReady(Guard([this] { ReadyCallback(); }), time.milliseconds);
        seats->StartTimer(time.sit, time.milliseconds - room->Latency());
    }
}

void QiuQiuController::ReadyCallback() {
    tiles->posTouch->GetReadyCards(Guard([this](const std::vector<Ref<Card>>& cards) {
        PIO::Send<protocol::qiuqiu::Arrange>("tile"_f = cards[0]->faceIdx, "tile"_f = cards[1]->faceIdx,
                                             "tile"_f = cards[2]->faceIdx, "tile"_f = cards[3]->faceIdx);
        tiles->RestorePlayerTurn(PIO::userSitNo);
    }));
}

void QiuQiuController::HandleReady(int sit, const QString& connectId) {
    Audio::PlayOneShot(EnumSound::ready);
    seats->SetStat(sit, EnumStat::READY);
    seats->StopTimer(sit);
    if (IsUser(connectId))
        betController->HideReady();
}

void QiuQiuController::HandleStop() {
    seats->StopTimer(SeatRing::All);
    betController->HideReady();
    betController->HideBet();
}

void QiuQiuController::HandleOpen(const std::vector<CardData>& hands) {
    dealer->ShowHideText("OPENING CARDS", Dealer::Sentence);
    seats->StopTimer(SeatRing::All);
    for (const CardData& hand : hands)
        seats->SetStat(hand.sit, EnumStat::NONE);
    tiles->RestorePlayerTurn(PIO::userSitNo, Guard([this, hands] { tiles->Open(hands); }));
}

void QiuQiuController::HandleWin(const std::vector<WinData>& shares, EnumStat stat) {
    if (PIO::userHasTurn)
        tiles->RestorePlayerTurn(PIO::userSitNo);
    if (shares.empty())
        return;
    std::vector<int> winSits;
    for (const WinData& share : shares) {
        winSits.push_back(share.sit);
        chips->Win(share, stat);
    }
    tiles->SetWinnerCardAlpha(winSits);
}

} // namespace games
