#include "backend/popups/PopupUpdate.h"

#include "app/util/Util.h"
#include "backend/PIO.h"
#include "core/Resources.h"

namespace backend {

using namespace app;

void PopupUpdate::ShowUpdate(bool forceUpdate, OnCallback onUpdateClick, OnCallback onExitClick) {
    if (IsShowing())
        return;
    btnExit->SetText(forceUpdate ? "Exit" : "Later");
    OnClick(btnExit, [this, onExitClick] { Hide(onExitClick); });
    OnClick(btnUpdate, [this, onUpdateClick] { Hide(onUpdateClick); });
    Show(SingletonLanguange::Get("Generic002"), true);
}

void PopupUpdate::ShowInfo(OnCallback onOKClick) {
    if (IsShowing())
        return;
    OnClick(btnOK, [this, onOKClick] { Hide(onOKClick); });
    Show("Current Version " + core::Version(), false);
}

void PopupUpdate::Show(const QString& titleText, bool offersUpdate) {
    title->SetText(titleText);
    btnExit->SetActive(offersUpdate);
    btnUpdate->SetActive(offersUpdate);
    btnOK->SetActive(!offersUpdate);
    Open([this, offersUpdate] {
        PIO::Messages().GetReleaseNotes(loading.Guard([this, offersUpdate] { SetContent(offersUpdate); }),
                                        [](const QString& reason, int) {
                                            core::LogError()
                                                << "Unable to load release notes item," << reason;
                                        });
    });
}

void PopupUpdate::SetContent(bool showNewVersion) {
    for (const ReleaseData& release : PIO::Messages().releases) {
        if (!showNewVersion && !Util::IsValidVersion(core::Version(), QString(release.ver).remove('v')))
            continue;
        ReleaseItem& row = rows.GetPooledItem();
        row.SetValue(release);
        row.SetActive(true);
    }
    scrollView->ScrollToTop();
}

// The back key stands for OK; the offer of an update needs a choice.
void PopupUpdate::OnCloseClicked() {
    if (btnOK->IsActive())
        btnOK->onClick.Emit();
}

void PopupUpdate::OnClosed() {
    loading.DropAll();
    rows.ResetAll();
}

} // namespace backend
