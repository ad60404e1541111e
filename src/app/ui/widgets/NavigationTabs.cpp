/*
 * Pages and bar follow the group's active toggle: each change shows the page with the same index,
 * moves the bar and then tells the listeners.
 */
#include "app/ui/widgets/NavigationTabs.h"

namespace app {

void NavigationTabs::SetPages(std::vector<Ref<Node>> pages, Node* highlightBar) {
    tabContents = std::move(pages);
    bar = highlightBar ? &highlightBar->GetOrAdd<MoveToTarget>() : nullptr;
    // The toggles must join first, since the active index is looked up among them.
    Init();
    ShowActivePage();
}

void NavigationTabs::SetActiveTab(int idx) {
    if (idx < 0 || idx >= std::ssize(Toggles()))
        return;
    // Choosing the current tab only realigns the bar.
    if (idx == ActiveIndex())
        return MoveBar();
    // A header that was off tells of the change as it turns on, and then once more.
    Toggle& header = *Toggles()[idx];
    header.SetOn(true);
    DoOnChange(header);
}

void NavigationTabs::DoOnChange(Toggle& newActive) {
    ShowActivePage();
    MoveBar();
    CustomToggleGroup::DoOnChange(newActive);
}

void NavigationTabs::ShowActivePage() {
    // With no header on, the index is -1 and every page is hidden.
    for (int index = 0; index < std::ssize(tabContents); ++index)
        tabContents[index]->SetActive(index == ActiveIndex());
}

void NavigationTabs::MoveBar() {
    const Toggle* header = Active();
    if (!bar || !header)
        return;
    bar->SetProperty("width", header->Property("width"));
    // Only x follows the header; the bar keeps its own height on the screen.
    bar->SetTargetTransform({header->Position().x(), bar->Position().y(), 0});
}

} // namespace app
