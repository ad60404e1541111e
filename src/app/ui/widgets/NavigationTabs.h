#pragma once

// A toggle group whose headers switch pages, with an optional bar that glides under the active header.

#include "app/ui/widgets/CustomToggleGroup.h"
#include "app/ui/widgets/MoveToTarget.h"

namespace app {

class NavigationTabs : public CustomToggleGroup {
public:
    using CustomToggleGroup::CustomToggleGroup;

    // The headers are the toggles among the node's children; page i belongs to header i.
    void SetPages(std::vector<Ref<Node>> pages, Node* highlightBar = nullptr);
    // Raises the change only when the tab is another one.
    void SetActiveTab(int idx);

private:
    void DoOnChange(Toggle& newActive) override;
    void ShowActivePage();
    void MoveBar();

    std::vector<Ref<Node>> tabContents;
    Ref<MoveToTarget> bar;
};

} // namespace app
