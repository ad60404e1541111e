#pragma once

// The sorting layers, back to front. QML knows them as `Layer.CardTable` and so on.

#include <QObject>

namespace engine {
Q_NAMESPACE

enum class EnumOrderLayer {
    Background,
    CardTable,
    CardPlayer,
    ChipTable,
    ChipValue,
    Players,
    Sprite,
    CardTurn,
    ChipWin,
    Effect,
    UI,
    Default,
};
Q_ENUM_NS(EnumOrderLayer)

} // namespace engine
