#pragma once

// The grid from which the player sends an emoji to the table. The one used last comes first, and after each
// the grid rests for a few seconds.

#include "table/popups/TablePopup.h"

namespace table {

class PopupEmoji : public Component, public Single<PopupEmoji> {
public:
    static constexpr auto Template = "table/popups/PopupEmoji.qml";
    using Component::Component;

    void Show(OnCallback onHide = {});
    void Hide();

private:
    void OnCreated() override;
    void ButtonClicked(Button& button, EnumEmoji emoji);

    Ref<Button> buttonModal = Bind("buttonModal");
    Ref<Widget> grid = Bind("grid");
    std::optional<double> lastEmojiSend;
    OnCallback hideCallback;
};

} // namespace table
