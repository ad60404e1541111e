#pragma once

// Orders a list of records, or of pointers to them, by one key: SortBy(rooms, &Room::level).

#include "rules/Order.h"

#include <algorithm>
#include <functional>

namespace app {

using rules::EnumOrder;

// Texts compare by character code. Records with equal keys keep their order.
template <class List, class Key>
void SortBy(List& list, Key key, EnumOrder order = EnumOrder::Ascending) {
    std::stable_sort(std::begin(list), std::end(list), [&](const auto& x, const auto& y) {
        return rules::Precedes(order, std::invoke(key, x), std::invoke(key, y));
    });
}

} // namespace app
