#pragma once

// A RichLabel that shows a plain text with its web addresses as short links, which open in the browser.

#include "app/ui/Ui.h"

namespace app {

class LinkText : public Widget {
public:
    explicit LinkText(Node& node);

    // Everything but the addresses is shown literally.
    void SetText(const QString& text) { SetProperty("text", CheckLinks(text)); }

    static QString CheckLinks(const QString& text);
    static QString ShortLink(const QString& link);
    // Hands an http, https or "www." address to the system, and refuses anything else.
    static bool OpenLink(const QString& link);
};

} // namespace app
