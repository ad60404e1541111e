#include "devtools/admin/TestInput.h"

#include "app/ui/popups/PopupManager.h"
#include "backend/PIO.h"
#include "platform/net/GameService.h"
#include "protocol/tables/Common.h"

using namespace protocol::literals;

namespace devtools {

using backend::PIO;

std::optional<int> TestInput::ReadDays(const QString& text) {
    bool whole = false;
    const int days = text.trimmed().toInt(&whole);
    return whole && days >= 1 && days <= MaxDays ? std::optional(days) : std::nullopt;
}

void TestInput::ShowInput(const QString& title, OnInputSubmit onSubmit) {
    onInputSubmit = std::move(onSubmit);
    Input1->SetText({});
    Input2->SetText({});
    Open(false, title);
}

void TestInput::ShowSuspend(const QString& title, const QString& suspect) {
    suspectId = suspect;
    inputSuspectId->SetText(suspect);
    inputDay->SetText("1");
    toggleForce->SetOn(false);
    Open(true, title);
}

void TestInput::Open(bool suspend, const QString& title) {
    suspending = suspend;
    inputInfo->SetText(title);
    dayHint->SetActive(false);
    inputContainer->SetActive(!suspend);
    inputSuspend->SetActive(suspend);
    Popup::Open();
}

// The buttons act only once the dialog has grown, so a press during the pop-in does nothing.
void TestInput::OnOpened() {
    OnClick(ButtonCancel, [this] { Hide(); });
    OnClick(ButtonSubmit, [this] { Submit(); });
    OnClick(ButtonDisconnect, [this] { ConfirmDisconnect(); });
}

void TestInput::Submit() {
    if (!suspending) {
        const QString first = Input1->Text(), second = Input2->Text();
        return Hide(OnCallback([this, first, second] { Call(onInputSubmit, first, second); }));
    }
    // A days value that the service would not take keeps the dialog open, rather than closing it as if the
    // suspension had been sent.
    const std::optional<int> days = ReadDays(inputDay->Text());
    if (!days) {
        dayHint->SetText(QString("Enter a whole number of days from 1 to %1").arg(MaxDays));
        dayHint->SetActive(true);
        return;
    }
    const bool force = toggleForce->IsOn();
    // What is sent is always the id that the dialog was opened for, whatever the field now shows.
    Hide(OnCallback([suspect = suspectId, days = *days, force] {
        PIO::Send<protocol::common::Suspend>("conId"_f = suspect, "days"_f = days, "replace"_f = force);
    }));
}

void TestInput::ConfirmDisconnect() {
    app::PopupManager::EPopupDialog().OKCancel({}, "Confirmation", "Disconnect room?", [this] {
        if (!PIO::gameConnection || !PIO::gameConnection->Connected())
            return;
        Hide(OnCallback([] {
            // Closed as if it were lost, so that the table offers to reconnect.
            if (PIO::gameConnection && PIO::gameConnection->Connected())
                PIO::gameConnection->Disconnect();
        }));
    });
}

} // namespace devtools
