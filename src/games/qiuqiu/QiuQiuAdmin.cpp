#include "games/qiuqiu/QiuQiuAdmin.h"

#include "app/ui/loading/LoadingBar.h"
#include "games/qiuqiu/AdminSign.h"
#include "table/topbar/UIController.h"

namespace games {

using namespace qiuqiu;

namespace {

constexpr double RefusalSeconds = 5;
constexpr double RuleBarSeconds = 3;

} // namespace

void QiuQiuAdmin::SetCurrentRule(EnumBetRule newRule, bool setNextRule) {
    currentRule = newRule;
    tableLogo->SetRule(true, newRule);
    if (setNextRule)
        nextRule = newRule;
}

void QiuQiuAdmin::NameAdmin(const RoundAdmin& admin) {
    if (admin.rule != currentRule)
        PopupManager::EPopupToast().ShowFormatted("Alert040", {EnumName(admin.rule)});
    SetCurrentRule(admin.rule, true);
    if (!admin.sit)
        return;
    if (std::exchange(lastAdminSit, *admin.sit) != *admin.sit)
        MoveAdminSign(*admin.sit);
    // Only the admin keeps the admin button: left to one who no longer is, or shown while nobody is, it would
    // offer a rule change that the room refuses. A round with no admin is therefore forgotten as an admin, so
    // that whoever is named next is announced and gets the button.
    if (!admin.named || std::exchange(lastAdminConId, admin.connectId) == admin.connectId)
        return;
    if (*admin.sit > 0)
        dealer->ShowHideText(admin.name + " NOW IS ROOM ADMIN");
    UIController::Instance->ShowHideButtonAdmin(IsUser(admin.connectId), SingletonLanguange::Get("Alert026"));
}

// So that the same person gets badge and button back when named again.
void QiuQiuAdmin::ForgetAdmin() {
    lastAdminSit = 0;
    lastAdminConId.clear();
    MoveAdminSign(0);
    UIController::Instance->ShowHideButtonAdmin(false);
}

void QiuQiuAdmin::MoveAdminSign(int sit) {
    const PosSit& place = sit > 0 ? seats->Place(sit) : *ring->posRest;
    AdminSign& sign = AdminSign::Get();
    if (!sign.IsActive())
        sign.node.SetPosition(ring->posRest->Position());
    sign.SetTarget(place.player->GetPosAdmin(place.angle), true);
}

void QiuQiuAdmin::HandleRule(const std::optional<RuleChange>& change) {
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

} // namespace games
