#pragma once

// The leave-table menu. It hands the player's choice to the caller once it has closed.

#include "table/popups/TablePopup.h"

namespace table {

enum class ExitChoice { Close, Stand, Exit, ChangeRoom };

class PopupExitRoom : public Popup, public Single<PopupExitRoom> {
public:
    static constexpr auto Template = "table/popups/PopupExitRoom.qml";
    explicit PopupExitRoom(Node& node)
        : Popup(node,
                {.openSound = std::nullopt, .closeSound = EnumSound::button, .liveWhileOpening = true}) {}

    // A null label leaves its button out; an empty one keeps the button's text.
    void Show(std::function<void(ExitChoice)> onResult, const QString& message, const QString& standLabel,
              const QString& exitLabel, const QString& changeLabel);

private:
    void OnCloseClicked() override { Choose(ExitChoice::Close); }
    void Offer(Button* button, const QString& label, ExitChoice choice);
    void Choose(ExitChoice choice);

    Ref<Label> tmessage = Bind("tmessage");
    Ref<Button> btnStand = Bind("btnStand");
    Ref<Button> btnExit = Bind("btnExit");
    Ref<Button> btnChange = Bind("btnChange");
    std::function<void(ExitChoice)> resultCallback;
};

} // namespace table
