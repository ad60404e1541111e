#pragma once

// The app's fixed web pages.

#include "app/util/Generic.h"
#include "platform/web/WebView.h"

namespace backend {

enum class EnumWebPage { Privacy, Terms, CusRules };

// A fresh web view over `area` that shows the page once it has loaded. `onClose` runs when the page or the
// back key asks for that; the caller destroys the view. Null when there is no network.
platform::WebView* OpenPage(EnumWebPage page, engine::NodeRef area, app::OnCallback onClose);

} // namespace backend
