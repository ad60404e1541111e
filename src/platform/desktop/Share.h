#pragma once

// Stands in for a phone's share sheet: what is shared goes to the clipboard, to be pasted anywhere.

#include <QClipboard>

#include <QGuiApplication>

namespace platform {

inline void Share(const QString& subject, const QString& text, const QString& url) {
    QGuiApplication::clipboard()->setText(subject + '\n' + text + '\n' + url);
}

} // namespace platform
