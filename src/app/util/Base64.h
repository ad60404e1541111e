#pragma once

// Standard Base64 of UTF-8 texts.

#include <QString>

#include <optional>

namespace app::Base64 {

QString Encode(const QString& text);
// Nothing when the text is not Base64 with its padding. White space is ignored.
std::optional<QString> Decode(const QString& encoded);

} // namespace app::Base64
