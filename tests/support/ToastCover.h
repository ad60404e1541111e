#pragma once

// What a resting toast may hide: the box of its bubble, and the words shown around it.

#include "support/StageTest.h"

#include <QQuickItem>

namespace support {

// The toast's bubble, in stage pixels; empty when no toast shows.
inline QRectF ToastBubble(StageTest& stage) {
    const QQuickItem* message = stage.FindId("toastMessage");
    if (!message || !message->parentItem())
        return {};
    const QQuickItem& bubble = *message->parentItem();
    return bubble.mapRectToScene(bubble.boundingRect());
}

// The words of every visible text but the toast's own, each with the box that its letters fill.
inline std::vector<std::pair<QString, QRectF>> ShownWords(StageTest& stage) {
    std::vector<std::pair<QString, QRectF>> words;
    const QQuickItem* message = stage.FindId("toastMessage");
    for (const QQuickItem* item : stage.VisibleItems()) {
        const QString text = item->property("text").toString();
        if (item == message || text.isEmpty() || item->property("contentWidth").toReal() <= 0)
            continue;
        const QRectF box = item->mapRectToScene(item->boundingRect());
        const qreal width = std::min(item->property("contentWidth").toReal(), box.width());
        const qreal height = item->property("contentHeight").toReal();
        words.emplace_back(
            text, QRectF(box.center().x() - width / 2, box.center().y() - height / 2, width, height));
    }
    return words;
}

} // namespace support
