/*
 * Takes the player through one transfer of chips, with one of four content nodes visible at a
 * time. Show works out the limit and prepares the slider, OnCheck looks up the receiver and keeps
 * the record in target, OnSend asks for confirmation, and Send makes the request whose answer
 * fills the last step. Pending answers are tied to the current opening, and OnClosed drops them,
 * so a late one cannot change a popup that has been opened again.
 */
#include "lobby/popups/PopupSendChips.h"

#include "app/config/App.h"
#include "app/model/Levels.h"
#include "app/ui/SpritePooler.h"
#include "backend/PlayerStore.h"
#include "backend/RewardRoom.h"
#include "lobby/profile/ProfileBar.h"

#include <QClipboard>

#include <QGuiApplication>

namespace lobby {

namespace {

// An amount is a whole number of these parts of the limit.
constexpr int AmountSteps = 10;

void Inform(const QString& text) {
    PopupManager::EPopupDialog().OKDialog({}, "Information", text);
}

} // namespace

void PopupSendChips::PlayerCard::Set(const QString& id, const QString& name, int avatar, double chips) {
    portrait->Show(id, avatar);
    playerId->SetText(id);
    playerName->SetText(name);
    playerChips->SetText(Util::FormatNumber(chips));
}

void PopupSendChips::OnCreated() {
    OnClick(btnNext, [this] {
        targetInput->SetText({});
        ShowStep(contentCheck);
        targetInput->Focus();
    });
    OnClick(btnPaste, [this] {
        if (const QString text = QGuiApplication::clipboard()->text(); !text.isEmpty())
            targetInput->SetText(text);
    });
    OnClick(btnCheck, [this] { OnCheck(); });
    OnClick(btnBack, [this] { ShowStep(contentCheck); });
    OnClick(btnSend, [this] { OnSend(); });
    OnClick(btnFinish, [this] { Hide(); });
    // Submitting the field does not go through the button, so the button's state is tested here;
    // without that, a second lookup could start while the first is still loading.
    targetInput->onSubmit.Set(this, [this] {
        if (TakesInput() && btnCheck->IsActive() && btnCheck->Interactable())
            OnCheck();
    });
    // Whole steps from 1 to 10: the lowest position already stands for a tenth of the limit, not
    // for zero.
    slider->SetRange(1, AmountSteps, 1);
    slider->onValueChanged.Set(this, [this](double) { ValidateBuyValue(); });
}

void PopupSendChips::Show() {
    if (IsShowing() || !User::Instance)
        return;
    Open();
    // Has to precede the lines below, since the two labels, ValidateBuyValue and SetLoading all
    // read the valMax that it sets.
    ShowLimits();
    minValueText->SetText(Util::FormatChip(valMax / AmountSteps));
    maxValueText->SetText(Util::FormatChip(valMax));
    // Set silently, so the handler does not run; the explicit ValidateBuyValue that follows
    // updates the texts even if the slider already stood at 1.
    slider->SetValueSilently(1);
    ValidateBuyValue();
    SetLoading(false);
    ShowStep(contentInfo);
}

void PopupSendChips::OnClosed() {
    opening.DropAll();
    limitRows.ResetAll();
    PIO::Rewards().DisconnectReward();
}

void PopupSendChips::ShowStep(const Node* step) {
    for (Node* each : {contentInfo, contentCheck, contentSend, contentResult})
        each->SetActive(each == step);
}

void PopupSendChips::SetLoading(bool active) {
    // With valMax at 0 these controls stay off even when nothing is loading, so the popup cannot
    // get past its first step.
    for (Widget* control : std::initializer_list<Widget*>{btnBack, btnNext, btnCheck, btnSend, slider})
        control->SetInteractable(!active && valMax > 0);
    progressCircle->SetActive(active);
}

// Fills the list and picks valMax on the way. If TopLevel were 9, the configuration would need 11
// values: indexes 0 to 9 for the levels and the last one for VIP. A shorter list adds no rows and
// leaves valMax at 0. A VIP player gets the VIP limit whatever their level.
void PopupSendChips::ShowLimits() {
    valMax = 0;
    const std::vector<double> daily = App::Config().SendChipLimits();
    // One for each level, then the one for VIP players.
    if (std::ssize(daily) < TopLevel + 2)
        return;
    const bool isVip = User::Instance->IsVip();
    AddLimit("currency/vip", "VIP USER", daily.back(), isVip);
    for (int level = 0; level <= TopLevel; ++level)
        AddLimit(SpritePooler::GetAchievementSprite(level), Levels::LevelToString(level), daily[level],
                 !isVip && level == PlayerLevel());
}

void PopupSendChips::AddLimit(const Sprite& badge, const QString& name, double limit, bool applies) {
    LimitRow& row = limitRows.GetPooledItem(limits->content);
    row.badge->SetSprite(badge);
    row.levelName->SetText(name);
    row.limit->SetText(Util::FormatChip(limit));
    row.SetProperty("lit", applies);
    row.SetActive(true);
    if (applies)
        valMax = limit;
}

void PopupSendChips::OnCheck() {
    const QString id = targetInput->Text();
    if (id.isEmpty())
        return Inform("User id tujuan harus diisi");
    if (id == User::Instance->connectId)
        return Inform("Tidak dapat mengirim ke diri sendiri");

    // Serves both outcomes of the lookup: a failure is passed on as an empty record, so it ends
    // the loading and shows the same message as an unknown id.
    const auto onAnswer = opening.Guard(Guard([this](const std::optional<protocol::DatabaseObject>& record) {
        SetLoading(false);
        if (!record)
            return Inform("Data user tujuan tidak ditemukan");
        target = *record;
        ShowTarget(*targetCard, target.GetDouble("Chips"));
        ShowStep(contentSend);
    }));
    SetLoading(true);
    backend::PlayerStore::LoadPlayerObject(id, onAnswer,
                                           [onAnswer](const QString&, int) { onAnswer(std::nullopt); });
}

void PopupSendChips::ShowTarget(PlayerCard& card, double chips) {
    card.Set(target.Key(), target.GetString("Online.Firstname"), target.GetInt("Online.Avatar"), chips);
}

// The slider's position is rounded to a whole step before it is scaled: with a limit of 5000 and
// the slider at 3, the result is 5000 * 3 / 10 = 1500.
double PopupSendChips::SendValue() const {
    return valMax * std::round(slider->Value()) / AmountSteps;
}

void PopupSendChips::ValidateBuyValue() {
    // What would remain after sending: 1000 chips less an amount of 1500 gives -500, which shows
    // the warning and turns the send button off; exactly 0 is still allowed.
    const double left = User::Instance->chips - SendValue();
    inputValue->SetText(Util::FormatNumber(SendValue()));
    textCurrentChips->SetText(left >= 0 ? SingletonLanguange::Get("Generic023", Util::FormatNumber(left))
                                        : SingletonLanguange::Get("Alert016"));
    textCurrentChips->SetProperty("warns", left < 0);
    btnSend->SetInteractable(left >= 0);
}

void PopupSendChips::OnSend() {
    const double value = SendValue();
    if (value == 0)
        return Inform("Invalid value");
    if (value > User::Instance->chips)
        return Inform("Chips tidak cukup");
    // The amount is captured when the question is asked, so the sum sent is the one named in the
    // prompt.
    PopupManager::EPopupDialog().OKCancel({}, "Confirmation",
                                          "Yakin akan mengirim chips " + Util::FormatChip(value) + "?",
                                          opening.Guard(Guard([this, value] { Send(value); })));
}

void PopupSendChips::Send(double value) {
    // The player learns how it went even after closing the popup.
    const auto showResult = opening.Guard([this](const RewardData& result) { ShowResult(result); });
    // Kept apart from the rest of onSent: once the popup has closed, this must not touch the
    // controls of a later opening, while the profile bar and the toast still follow.
    const auto endLoading = opening.Guard([this] { SetLoading(false); });
    const auto onSent = [=](const RewardData& result) {
        endLoading();
        showResult(result);
        if (ProfileBar::Instance)
            ProfileBar::Instance->Refresh();
        PopupManager::EPopupToast().Show({}, "Berhasil mengirim chips " + Util::FormatNumber(value));
    };
    // A failure leaves the amount step in place with its controls released, so the player can try
    // again.
    const auto onFailed = [endLoading](const QString& reason, int) {
        endLoading();
        Inform(reason);
    };
    SetLoading(true);
    PIO::Rewards().SendChips(target.Key(), value, Guard(onSent), Guard(onFailed));
}

// Both balances come from the answer to the request, not from the values held before sending.
void PopupSendChips::ShowResult(const RewardData& result) {
    const User& user = *User::Instance;
    sourceCard->Set(user.connectId, user.firstname, user.avatarIdx, result.sourceAfter);
    ShowTarget(*receiverCard, result.targetAfter);
    ShowStep(contentResult);
}

} // namespace lobby
