/*
 * Opens the window first and then reads the rules for the current language from a text file, so
 * agreeing becomes possible only once the text is in place. Both answers run through Hide.
 */
#include "shop/notices/PopupUGC.h"

#include "core/Resources.h"

#include <QFile>

namespace shop {

void PopupUGC::Show(OnCallback onAgree, OnCallback onDisagree, OnFailed onFailed) {
    if (IsShowing())
        return;
    contentText->SetText({});
    buttonAgree->SetInteractable(false);
    progressCircle->Show();
    OnClick(buttonAgree, [this, onAgree] { Hide(onAgree); });
    OnClick(buttonCancel, [this, onDisagree] { Hide(onDisagree); });
    Open([this, onFailed] { GetText(onFailed); });
}

void PopupUGC::GetText(const OnFailed& onFailed) {
    progressCircle->Hide();
    QFile rules(core::AssetPath(Format("ugc_{0}.txt", SingletonLanguange::GetCurrentLanguage())));
    if (!rules.open(QIODevice::ReadOnly)) {
        core::LogError() << "Cannot find data file!";
        Call(onFailed, QString(), noErrorCode);
        return;
    }
    contentText->SetText(QString::fromUtf8(rules.readAll()));
    // The view may still be scrolled down from an earlier showing.
    scrollRect->ScrollToTop();
    buttonAgree->SetInteractable(true);
}

} // namespace shop
