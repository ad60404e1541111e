/*
 * Hangs a single badge on one target node at a time: SetTarget remembers the node, and
 * MoveToTarget reparents the badge to it and brings it to the node's origin, in flight or at once.
 */
#include "games/qiuqiu/AdminSign.h"

namespace games {

void AdminSign::SetTarget(Node& target, bool animate, OnCallback onCallback) {
    if (currentTarget == &target)
        return;
    currentTarget = target;
    MoveToTarget(animate, std::move(onCallback));
}

void AdminSign::MoveToTarget(bool animate, OnCallback onCallback) {
    if (!currentTarget)
        return;
    // A flight still running towards an earlier target would otherwise go on moving the badge.
    KillOwnTweens();
    // Under its target, it stays beside a seat that moves.
    node.SetParent(*currentTarget);
    SetActive(true);
    if (animate) {
        Audio::PlayOneShot(EnumSound::whoos);
        Animate().LocalMove({}, 1).SetEase(Ease::OutBack).OnComplete(std::move(onCallback));
    } else {
        node.SetLocalPosition({});
        Call(onCallback);
    }
}

} // namespace games
