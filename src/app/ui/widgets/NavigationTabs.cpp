#include "app/ui/widgets/NavigationTabs.h"

namespace app {

void NavigationTabs::SetPages(std::vector<Ref<Node>> pages, Node* highlightBar) {
    tabContents = std::move(pages);
    bar = highlightBar ? &highlightBar->GetOrAdd<MoveToTarget>() : nullptr;
    Init();
    ShowActivePage();
}

void NavigationTabs::SetActiveTab(int idx) {
    if (idx < 0 || idx >= std::ssize(Toggles()))
        return;
    Toggles()[idx]->SetOn(true);
    MoveBar();
}

void NavigationTabs::DoOnChange(Toggle& newActive) {
    ShowActivePage();
    MoveBar();
    CustomToggleGroup::DoOnChange(newActive);
}

void NavigationTabs::ShowActivePage() {
    for (int index = 0; index < std::ssize(tabContents); ++index)
        tabContents[index]->SetActive(index == ActiveIndex());
}

void NavigationTabs::MoveBar() {
    const Toggle* header = Active();
    if (!bar || !header)
        return;
    bar->SetProperty("width", header->Property("width"));
    bar->SetTargetTransform({header->Position().x(), bar->Position().y(), 0});
}

} // namespace app
