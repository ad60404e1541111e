/*
 * Tracks the current host: the latest one constructed takes over, and an inert one stands in once
 * its owner is gone.
 */
#include "table/base/TableHost.h"

namespace table {

TableHost::TableHost(const core::Trackable& owner) : owner(owner.Token()) {
    current = this;
}

TableHost::~TableHost() {
    // A newer host may have registered meanwhile, and its entry must survive this one's end.
    if (current == this)
        current = nullptr;
}

TableHost& TableHost::Current() {
    static TableHost none;
    return current && current->owner.Alive() ? *current : none;
}

} // namespace table
