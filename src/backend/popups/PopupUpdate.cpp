/*
 * Fills one window for two uses: ShowUpdate and ShowInfo wire the buttons and then share Show,
 * which sets the title, picks the buttons and opens the window. Once it is open the release notes
 * are requested, and SetContent turns them into pooled rows. Closing drops the pending reply and
 * resets the rows, so that the next opening starts its list afresh.
 */
#include "backend/popups/PopupUpdate.h"

#include "app/util/Util.h"
#include "backend/PIO.h"
#include "core/Resources.h"

namespace backend {

using namespace app;

void PopupUpdate::ShowUpdate(bool forceUpdate, OnCallback onUpdateClick, OnCallback onExitClick) {
    // A call while the window shows is dropped whole, callbacks included, so the buttons keep
    // those of the first caller.
    if (IsShowing())
        return;
    // forceUpdate changes only this label; what leaving means is up to onExitClick.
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
        // A failed load is only logged: the buttons are wired already, so the player can go on
        // with an empty list.
        PIO::Messages().GetReleaseNotes(loading.Guard([this, offersUpdate] { SetContent(offersUpdate); }),
                                        [](const QString& reason, int) {
                                            core::LogError()
                                                << "Unable to load release notes item," << reason;
                                        });
    });
}

namespace {

// Whether every dotted part of a version is a whole number.
bool IsVersionNumber(const QString& version) {
    // "1.2.3" gives three parts that all convert. "1.2b" fails on "2b", and an empty text fails
    // too, since it splits into one empty part.
    const QStringList parts = version.split('.');
    return std::ranges::all_of(parts, [](const QString& part) {
        bool number = false;
        part.toUInt(&number);
        return number;
    });
}

} // namespace

void PopupUpdate::SetContent(bool showNewVersion) {
    if (!IsVersionNumber(core::Version())) {
        core::LogError() << "The app's version is no version number:" << core::Version();
        return;
    }
    for (const ReleaseData& release : PIO::Messages().releases) {
        // "v1.4" is compared as "1.4", while the row still shows the text as it came.
        const QString version = QString(release.ver).remove('v');
        // The notes are listed in order, so one that cannot be placed ends the list.
        if (!IsVersionNumber(version)) {
            core::LogError() << "Release notes version is no version number:" << release.ver;
            break;
        }
        if (!showNewVersion && !Util::IsValidVersion(core::Version(), version))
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
