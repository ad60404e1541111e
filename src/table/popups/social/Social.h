#pragma once

// What the chat, the friends panel and the windows about players share.

#include "app/config/App.h"
#include "app/util/Util.h"
#include "table/popups/TablePopup.h"

namespace table {

// Of the panels that slide in from an edge of the screen.
inline constexpr double SlideSeconds = 0.5;

inline void Toast(const QString& key, const QStringList& arguments = {}) {
    PopupManager::EPopupToast().ShowFormatted(key, arguments);
}

inline QString FullAmount(double value) {
    return "$" + Util::FormatNumber(value);
}

inline bool IsComputerId(const QString& connectId) {
    return connectId.startsWith("AI");
}

} // namespace table
