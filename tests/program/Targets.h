#pragma once

// What a player could tap at this moment: the enabled controls and touchable sprites that nothing covers.

#include "engine/Math.h"

#include <QQuickItem>

struct Target {
    enum class Kind { Button, Field, Draggable, Sprite };

    // Its QML id, or else its type.
    QString name;
    Kind kind;
    engine::Vec3 position;
};

// `items` are the visible ones, back to front.
std::vector<Target> FindTargets(const std::vector<QQuickItem*>& items);
