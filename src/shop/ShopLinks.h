#pragma once

// The shop's side of the calls that lower folders make into it.

namespace shop {

void FillLinks();

} // namespace shop
