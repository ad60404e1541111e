#pragma once

// One option of the card-mode chooser. While it is visible it plays how that mode reveals the four tiles.

#include "app/model/Enums.h"
#include "table/popups/TablePopup.h"

namespace table {

class ToggleCardMode : public Toggle {
public:
    using Toggle::Toggle;

private:
    void OnCreated() override { SetText(EnumName(cardMode)); }
    void OnEnabled() override;
    void OnDisabled() override { preview.Kill(); }

    EnumCardMode cardMode = EnumFromName<EnumCardMode>(Property("cardMode").toString()).value();
    std::vector<Ref<Image>> cards = BindAll<Image>("card");
    Sequence preview;
};

} // namespace table
