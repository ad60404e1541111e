#include "table/objects/rule/RuleItem.h"

namespace table {

void RuleItem::SetRule(bool visible, app::EnumBetRule betRule) {
    // Each rule prohibits that many actions, counted from the left.
    constexpr std::array<std::size_t, 3> prohibitedCounts{0, 3, 4};
    SetActive(visible);
    const auto rule = static_cast<std::size_t>(betRule);
    if (!visible || rule >= prohibitedCounts.size())
        return;
    for (std::size_t i = 0; i < actions.size(); ++i)
        actions[i]->SetProperty("allowed", i >= prohibitedCounts[rule]);
}

} // namespace table
