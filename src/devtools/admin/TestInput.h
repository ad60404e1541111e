#pragma once

// The administrator's input dialog: a form of two texts for the admin tools, and the form that suspends a
// player, which the seat menu opens.

#include "app/ui/popups/Popup.h"
#include "devtools/admin/Admin.h"

namespace devtools {

class TestInput : public app::Popup, public Single<TestInput> {
public:
    static constexpr auto Template = "devtools/admin/TestInput.qml";
    // The most days that the service accepts.
    static constexpr int MaxDays = 32767;

    explicit TestInput(Node& node) : Popup(node) {}

    using OnInputSubmit = std::function<void(const QString& first, const QString& second)>;
    void ShowInput(const QString& title, OnInputSubmit onInputSubmit);
    void ShowSuspend(const QString& title, const QString& suspectId);

    // The days as typed, when they are a whole number from 1 to MaxDays.
    static std::optional<int> ReadDays(const QString& text);

private:
    void Open(bool suspend, const QString& title);
    void OnOpened() override;
    void Submit();
    void ConfirmDisconnect();

    Ref<Label> inputInfo = Bind("inputInfo");
    Ref<InputField> Input1 = Bind("input1");
    Ref<InputField> Input2 = Bind("input2");
    Ref<Button> ButtonDisconnect = Bind("buttonDisconnect");
    Ref<Button> ButtonSubmit = Bind("buttonSubmit");
    Ref<Button> ButtonCancel = Bind("buttonCancel");
    Ref<Node> inputContainer = Bind("inputContainer");
    Ref<Node> inputSuspend = Bind("inputSuspend");
    Ref<InputField> inputSuspectId = Bind("inputSuspectId");
    Ref<InputField> inputDay = Bind("inputDay");
    Ref<Toggle> toggleForce = Bind("toggleForce");
    Ref<Label> dayHint = Bind("dayHint");

    bool suspending = false;
    QString suspectId;
    OnInputSubmit onInputSubmit;
};

} // namespace devtools
