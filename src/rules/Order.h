#pragma once

// The direction of a sort, shared by all comparers.

namespace rules {

enum class EnumOrder { Ascending, Descending };

// Whether key x sorts strictly before key y.
template <class Key>
constexpr bool Precedes(EnumOrder order, const Key& x, const Key& y) {
    return order == EnumOrder::Ascending ? x < y : y < x;
}

} // namespace rules
