#include "shop/rewards/PopupBonus.h"

#include "app/config/App.h"
#include "app/model/User.h"
#include "shop/MenuLinks.h"

namespace shop {

void PopupBonus::Show() {
    if (IsShowing())
        return;
    Open();
    if (const User* user = User::Instance)
        SetContent(user->lastBonusStep, user->lastBonusStepUtc);
    else
        SetContent(-1, core::UtcNow());
}

void PopupBonus::SetContent(int lastStep, const QDateTime& lastDate) {
    const BonusCalendar calendar(lastStep, lastDate, core::UtcNow());
    const std::vector<int> listBonus = App::Config().LoginBonus();
    std::vector<int> vipBonus = App::Config().VipBonus();
    vipBonus.resize(listBonus.size());

    days.ResetAll();
    for (int idx = 0; idx < std::ssize(listBonus); ++idx) {
        BonusItem& day = days.GetPooledItem(grid->content);
        day.SetItem(idx, listBonus[idx], vipBonus[idx], calendar.StateOf(idx));
        OnClick(day.btnClaim, [this, idx, chips = listBonus[idx]] { OnClaimItem(idx, chips); });
        day.SetActive(true);
    }

    infoText1->SetActive(false);
    countDown->StopCountDown();
    if (calendar.wait == BonusCalendar::Wait::UntilClose)
        SetCountDown(calendar.waitEnd, "Generic010", "Generic011");
    else if (calendar.wait == BonusCalendar::Wait::UntilOpen)
        SetCountDown(calendar.waitEnd, "Generic012", "Generic013");
}

void PopupBonus::SetCountDown(const QDateTime& target, const QString& infoKey, const QString& doneKey) {
    infoText1->SetText(SingletonLanguange::Get(infoKey));
    infoText1->SetActive(true);
    // A countdown that ended without a text hid its label, which is the widget's own node.
    countDown->SetActive(true);
    countDown->StartCountDown(target, {.onTimerStop = Guard([this] { infoText1->SetActive(false); }),
                                       .donetext = SingletonLanguange::Get(doneKey),
                                       .showTimes = true});
}

void PopupBonus::OnClaimItem(int step, int chips) {
    countDown->StopCountDown();
    Call(MenuLinks::Get().GetLoginBonus, step, chips, Guard([this](const RewardData& record) {
             if (IsShowing())
                 SetContent(record.lastBonusStep, record.lastBonusStepUtc);
         }));
}

} // namespace shop
