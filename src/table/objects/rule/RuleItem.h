#pragma once

// The row of five marks that pictures a betting rule: check, call, raise, fold and all-in, each allowed or
// prohibited. Place it in a canvas as `RuleItem {}` after `import table.objects.rule`.

#include "app/model/Enums.h"
#include "app/ui/Ui.h"

namespace table {

class RuleItem : public engine::Component {
public:
    using Component::Component;

    // A custom rule leaves the marks as they are.
    void SetRule(bool visible, app::EnumBetRule betRule);

private:
    std::vector<core::Ref<engine::Widget>> actions = BindAll<engine::Widget>("action");
};

} // namespace table
