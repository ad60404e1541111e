#pragma once

// The banner over a seat for an unlocked achievement or a title.

#include "table/objects/common/Objects.h"

namespace table {

class PlayerAchievement : public Component {
public:
    using Component::Component;

    // Only the level achievements show their title. `onShow` runs when the entrance has ended, or
    // when the next banner cuts it short.
    void Show(const QString& acvId, const QString& acvTitle, OnCallback onShow = {});
    void ShowTitle(const QString& title);

private:
    void OnCreated() override { SetActive(false); }
    void Enter(const std::vector<Node*>& growing, Node& spinning, OnCallback onShow);

    Ref<Image> acvImage = Bind("acvImage");
    Ref<Node> acvHeaderText = Bind("acvHeaderText");
    Ref<Label> acvTitleText = Bind("acvTitleText");
    Tween entrance;
};

} // namespace table
