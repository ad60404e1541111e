#pragma once

// All the domino rules of namespace CardUtil.

#include "rules/Arrangements.h"
#include "rules/GapleMatching.h"
#include "rules/QiuHand.h"
#include "rules/Tiles.h"
