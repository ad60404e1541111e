#pragma once

// The room admin's badge, which travels to the seat of whoever the room names.

#include "games/table/Games.h"

namespace games {

class AdminSign : public Component, public SceneObject<AdminSign> {
public:
    static constexpr auto Template = "games/qiuqiu/AdminSign.qml";
    using Component::Component;

    // Does nothing, and does not call back, for the target that it marks already.
    void SetTarget(Node& target, bool animate, OnCallback onCallback = {});
    // Follows a target that has moved.
    void MoveToTarget(bool animate, OnCallback onCallback = {});
    void Hide() { SetActive(false); }

private:
    void OnCreated() override { Hide(); }

    Ref<Node> currentTarget;
};

} // namespace games
