#pragma once

// The form with which an admin starts a named event.

#include "table/popups/TablePopup.h"

namespace table {

class PopupAdmin : public Component, public Single<PopupAdmin> {
public:
    static constexpr auto Template = "table/popups/PopupAdmin.qml";
    using Component::Component;

    void Show();
    void Submit();
    void Hide() { SetActive(false); }

private:
    void OnCreated() override;

    Ref<InputField> inputEvent = Bind("inputEvent");
    Ref<Dropdown> dropHour = Bind("dropHour");
    Ref<Button> btnCancel = Bind("btnCancel");
    Ref<Button> btnSubmit = Bind("btnSubmit");
};

} // namespace table
