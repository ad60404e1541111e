#include "shop/rewards/PopupReward.h"

#include "app/model/User.h"
#include "app/util/Util.h"
#include "shop/MenuLinks.h"
#include "shop/Pictures.h"
#include "table/objects/chips/ChipVipDrawer.h"
#include "table/objects/seats/GameProfile.h"

namespace shop {

using table::ChipVipDrawer;

namespace {

constexpr int FlyingChips = 10;
constexpr int ChipPicture = 4;
constexpr int GoldPicture = 1;
constexpr double PrizePopSeconds = 0.45;

RewardTargets FindTargets() {
    // A table has one counter, for whichever currency it is played in.
    if (const table::GameProfile* own = table::GameProfile::Instance)
        return {own->chipImage, own->chipImage, own->btnProfile->node, own->chipValue, own->chipValue};
    const auto& find = MenuLinks::Get().FindRewardTargets;
    return find ? find() : RewardTargets();
}

// The shop and its like would cover the counters that rewards fly to.
void ShowOtherPopups(const Popup& own, bool shown) {
    for (Node* sibling : PopupManager::Layer().Children())
        if (const Popup* popup = sibling->Get<Popup>();
            popup && popup != &own && (shown || popup->IsShowing()))
            sibling->SetAlpha(shown ? 1 : 0);
}

} // namespace

PopupReward::PopupReward(Node& node) : Popup(node, {.openSound = std::nullopt, .closeSound = std::nullopt}) {
    // Its frames only follow the other popups as they open and close.
    KeepTheLoopAwake(false);
    OnClick(modalButton, [this] { ModalClicked(); });
}

// A window still closing closes first; the reward that follows opens it again.
void PopupReward::Initialize(const QString& text, const QString& title) {
    if (IsShowing())
        return;
    ShowFace(true, title);
    progress->Show(text);
    Audio::Play(EnumSound::popup);
    Open();
}

void PopupReward::GetReward(const RewardData& reward, const QString& title, const QString& ribbonText,
                            OnCallback onHide) {
    // The end of a close under way would hide this reward and call its caller back before it was seen.
    if (closing)
        Popup::Hide(false);
    // The service has granted the reward that is replaced, whether or not it was shown to the end.
    flight.DropAll();
    flying = false;
    CreditChips();
    CreditGolds();
    CreditVip();

    rewardData = reward;
    onHideCallback = std::move(onHide);
    ShowFace(false, title);
    ShowOtherPopups(*this, false);
    tapInfoText->SetText(SingletonLanguange::Get("Generic003"));
    ribbon->SetText(ribbonText);
    ribbon->SetActive(!ribbonText.isEmpty());
    if (IsShowing()) {
        node.SetAsLastSibling();
        ShowContent();
    } else {
        Open(flight.Guard([this] { ShowContent(); }));
    }
}

void PopupReward::Hide() {
    if (!IsShowing() || flying)
        return;
    closing = true;
    ShowOtherPopups(*this, true);
    SetEffect(false);
    Popup::Hide();
}

// At every frame, since the popup that started the claim may still be closing.
void PopupReward::OnFrame() {
    const auto isOtherPopup = [this](Node* other) {
        return other != &node && other->IsActive() && other->Get<Popup>();
    };
    SetProperty("overPopup", std::ranges::any_of(PopupManager::Layer().Children(), isOtherPopup));
}

void PopupReward::OnClosed() {
    closing = false;
    rewardData = {};
    Call(std::exchange(onHideCallback, {}));
}

void PopupReward::ShowFace(bool waiting, const QString& title) {
    SetEffect(false);
    windowTitle->SetText(title);
    progressCircle->SetActive(waiting);
    background->SetActive(!waiting);
    for (const NodeRef part : std::initializer_list<NodeRef>{ribbon, prize, message, tapInfoText})
        part->SetActive(false);
}

void PopupReward::ShowContent() {
    if (rewardData.chipValue > 0)
        ShowChips();
    else if (rewardData.goldValue > 0)
        ShowGolds();
    else if (rewardData.vipValue > 0)
        ShowVip();
    else
        WaitForTap();
}

// While the window waits, only the rays turn on, in their few steps a second.
void PopupReward::WaitForTap() {
    tapInfoText->SetActive(true);
    lights->SetProperty("sparkling", false);
}

void PopupReward::ShowChips() {
    Present(ChipHeap(ChipPicture),
            SingletonLanguange::Get("Generic030", Util::FormatNumber(rewardData.chipValue), "chips"));
    const RewardTargets targets = FindTargets();
    const bool isVip = User::Instance && User::Instance->IsVip();
    ChipVipDrawer::Get().DrawChipFromToObject(
        isVip ? EnumRoomStatus::VIP : EnumRoomStatus::Free, rewardData.chipValue, FlyingChips, {prize},
        {OrCorner(targets.chipImage), targets.chipValue, rewardData.chipBefore, rewardData.chipAfter},
        OnLanding(&PopupReward::CreditChips));
}

void PopupReward::ShowGolds() {
    Present(GoldHeap(GoldPicture),
            SingletonLanguange::Get("Generic030", Util::FormatNumber(rewardData.goldValue), "premium chips"));
    const RewardTargets targets = FindTargets();
    ChipVipDrawer::Get().DrawChipFromToObject(
        EnumRoomStatus::Premium, rewardData.goldValue, FlyingChips, {prize},
        {OrCorner(targets.goldImage), targets.goldValue, rewardData.goldBefore, rewardData.goldAfter},
        OnLanding(&PopupReward::CreditGolds));
}

void PopupReward::ShowVip() {
    Present(VipSprite, Format("YOU GOT \n${0} DAYS \nVIP GOLD PASS", rewardData.vipValue));
    ChipVipDrawer::Get().DrawProfileVip(rewardData.vipValue, prize, OrCorner(FindTargets().vipImage),
                                        OnLanding(&PopupReward::CreditVip));
}

Node* PopupReward::OrCorner(Node* target) const {
    return target ? target : corner.Get();
}

void PopupReward::Present(const Sprite& picture, const QString& text) {
    flying = true;
    tapInfoText->SetActive(false);
    message->SetText(text);
    message->SetActive(true);
    prize->SetSprite(picture);
    prize->SetActive(true);
    prize->node.KillTweens();
    prize->node.SetScale(0);
    Animate(prize).Scale(1, PrizePopSeconds).SetEase(Ease::OutBack);
    SetEffect(true);
    Audio::PlayOneShot(EnumSound::reward2);
}

OnCallback PopupReward::OnLanding(void (PopupReward::*credit)()) {
    return flight.Guard([this, credit] {
        flying = false;
        (this->*credit)();
        WaitForTap();
    });
}

void PopupReward::CreditChips() {
    const double value = std::exchange(rewardData.chipValue, 0);
    if (User::Instance)
        User::Instance->chips += value;
}

void PopupReward::CreditGolds() {
    // Not a sum: the answer to the premium bonus has put its golds into the record already.
    if (std::exchange(rewardData.goldValue, 0) > 0 && User::Instance)
        User::Instance->golds = rewardData.goldAfter;
}

void PopupReward::CreditVip() {
    if (const int days = std::exchange(rewardData.vipValue, 0); days > 0 && User::Instance)
        User::Instance->AddDate(days);
}

void PopupReward::ModalClicked() {
    if (!tapInfoText->IsActive())
        return;
    if (rewardData.Count() > 0)
        ShowContent();
    else
        Hide();
}

void PopupReward::SetEffect(bool on) {
    lights->SetProperty("sparkling", true);
    lights->SetActive(on);
    // Hiding the particles first makes them burst anew.
    effect->SetActive(false);
    effect->SetActive(on);
}

} // namespace shop
