/*
 * Sets up three optional buttons, each bound to its own ExitChoice. Every choice, closing
 * included, ends in Choose, which hides the menu and passes the result on.
 */
#include "table/popups/PopupExitRoom.h"

namespace table {

void PopupExitRoom::Show(std::function<void(ExitChoice)> onResult, const QString& message,
                         const QString& standLabel, const QString& exitLabel, const QString& changeLabel) {
    if (IsShowing())
        return;
    resultCallback = std::move(onResult);
    tmessage->SetText(message);
    Offer(btnStand, standLabel, ExitChoice::Stand);
    Offer(btnExit, exitLabel, ExitChoice::Exit);
    Offer(btnChange, changeLabel, ExitChoice::ChangeRoom);
    Audio::PlayOneShot(EnumSound::button);
    Open();
}

void PopupExitRoom::Offer(Button* button, const QString& label, ExitChoice choice) {
    button->SetActive(!label.isNull());
    // A null QString is also empty, so a hidden button keeps its text too.
    if (!label.isEmpty())
        button->SetText(label);
    OnClick(button, [this, choice] { Choose(choice); });
}

void PopupExitRoom::Choose(ExitChoice choice) {
    // The callback is copied, so a later Show cannot swap it under a pending result.
    Hide([onResult = resultCallback, choice] { Call(onResult, choice); });
}

} // namespace table
