/*
 * Treats the felt as one list in which a bet kind numbered n lies at index n - 1, so the kinds,
 * the odds table and the order of the areas have to change together. Glowing and being open to
 * taps are separate states, and neither method touches the other's.
 */
#include "games/baccarat/TableBaccarat.h"

#include "rules/Baccarat.h"

namespace games {

void TableBaccarat::OnCreated() {
    // The odds are indexed by bet kind, so entry 0, which belongs to no area, is skipped.
    for (std::size_t i = 0; i < areas.size(); ++i)
        areas[i]->SetProperty("odds", QString("1 : %1").arg(rules::baccaratTableOdds[i + 1]));
    ResetGlow();
}

BaccaratArea* TableBaccarat::Area(EnumBaccaratBet kind) const {
    // Kind 1 gives index 0 and kind 12 gives index 11; anything outside that range gives null.
    const int index = int(kind) - 1;
    return index >= 0 && index < int(areas.size()) ? areas[std::size_t(index)].Get() : nullptr;
}

void TableBaccarat::Glow(const std::vector<EnumBaccaratBet>& list) {
    constexpr double pulseSeconds = 0.5;
    ResetGlow();
    // An area listed twice is already active the second time, so it does not get a second pulse.
    for (const EnumBaccaratBet kind : list)
        if (BaccaratArea* area = Area(kind); area && !area->glow->IsActive()) {
            area->glow->SetActive(true);
            area->glow->SetAlpha(0);
            Animate(area->glow).Fade(1, pulseSeconds).SetLoops(Forever, Loop::Yoyo);
        }
}

void TableBaccarat::ResetGlow() {
    for (const Ref<BaccaratArea>& area : areas) {
        // The pulse loops forever and ends only when it is killed.
        area->glow->KillTweens();
        area->glow->SetActive(false);
    }
}

void TableBaccarat::SetRoomText(const QString& text) {
    roomTextLeft->SetText(text);
    roomTextRight->SetText(text);
}

void TableBaccarat::SetOpen(bool open) {
    for (const Ref<BaccaratArea>& area : areas) {
        area->SetProperty("open", open);
        area->tap->SetInteractable(open);
    }
}

} // namespace games
