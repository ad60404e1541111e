/*
 * Plays a looping preview of one card mode: SlidesOf gives the start and end of each moving tile,
 * and OnEnabled turns them into tweens of one sequence, which OnDisabled kills.
 */
#include "table/popups/ToggleCardMode.h"

namespace table {

namespace {

constexpr double PauseSeconds = 0.5;
constexpr double SlideSeconds = 2;

// In tile widths to the right of the place that the template gives the tile.
struct Slide {
    // Index into cards from 0, so 3 is the last of the four tiles.
    int card;
    double from;
    double to;
};

std::vector<Slide> SlidesOf(EnumCardMode mode) {
    switch (mode) {
    case EnumCardMode::HideAll: return {{1, -0.25, -0.7}, {2, -0.5, -1.4}, {3, -0.75, -2.1}};
    case EnumCardMode::HidePair: return {{1, 0, -1}, {3, 0, 1}};
    case EnumCardMode::HideLast: return {{3, 0, 1}};
    default: return {};
    }
}

} // namespace

void ToggleCardMode::OnEnabled() {
    const std::vector<Slide> slides = SlidesOf(cardMode);
    if (slides.empty())
        return;
    // With tiles 80 wide, HideAll moves tile 3 from -60 to -168.
    const double width = cards.front()->Property("width").toDouble();
    preview = NewSequence();
    for (const auto& [card, from, to] : slides) {
        cards[card]->node.SetLocalPosition(Vec(from * width, 0));
        // Two Yoyo loops run out and back, so a cycle takes 0.5 + 2 * 2 = 4.5 seconds.
        preview.Insert(
            PauseSeconds,
            Animate(cards[card]).LocalMove(Vec(to * width, 0), SlideSeconds).SetLoops(2, Loop::Yoyo));
    }
    preview.SetLoops(Forever);
}

} // namespace table
