#pragma once

// Fills the lobby's entries in the interfaces through which the shop and the in-table popups call up into it.

namespace lobby {

void FillLinks();

} // namespace lobby
