/*
 * Collects an event's name and length and sends them as a request; each opening starts with a
 * cleared form.
 */
#include "table/popups/PopupAdmin.h"
#include "protocol/tables/Common.h"

using namespace protocol::literals;

namespace table {

void PopupAdmin::OnCreated() {
    btnCancel->onClick.Set(this, [this] { Hide(); });
    btnSubmit->onClick.Set(this, [this] { Submit(); });
    Hide();
}

void PopupAdmin::Show() {
    inputEvent->SetText({});
    dropHour->SetIndex(0);
    node.SetAsLastSibling();
    SetActive(true);
    inputEvent->Focus();
}

void PopupAdmin::Submit() {
    // An empty name sends nothing, yet the form still closes. The first entry means 1 hour, any
    // other 2.
    if (!inputEvent->Text().isEmpty())
        PIO::Send<protocol::common::StartEvent>("name"_f = inputEvent->Text().toUpper(),
                                                "hours"_f = dropHour->Index() == 0 ? 1 : 2);
    Hide();
}

} // namespace table
