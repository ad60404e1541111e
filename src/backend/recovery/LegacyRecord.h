#pragma once

// A player's progress as the older account store holds it, and its move into a player record.

#include "protocol/DatabaseObject.h"

namespace backend::LegacyRecord {

// Writes the JSON record onto `player`; what the record does not mention stays. The admin flag is never
// carried over. False, with `player` untouched, when the text is no JSON object or holds an unreadable date.
bool ParseToObject(const QString& json, protocol::DatabaseObject& player);

} // namespace backend::LegacyRecord
