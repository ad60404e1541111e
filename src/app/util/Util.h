#pragma once

// Small routines that every screen uses: chip and number texts, random choices, the compact lists that
// the services send, versions and dates.

#include "app/util/Format.h"
#include "core/NamedEnum.h"
#include "core/Random.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace app::Util {

// 1500 gives "1.5K". Tenths round to even and never carry, so 999999 gives "999.9K".
QString FormatChip(double val);
// Grouped by the device's conventions: a whole number when `dec` is below 1, else with two decimals.
QString FormatNumber(double num, int dec = 0);
// An amount behind its currency sign, short (FormatChip) or in full; a loss keeps its minus after the sign,
// as in "$-25K".
QString FormatAmount(double val, bool shortForm, const QString& symbol = QStringLiteral("$"));

constexpr bool IsOdd(int value) {
    return (value & 1) != 0;
}

// Both ends included.
int RandomInt(int min, int max);
std::int64_t RandomInt(std::int64_t min, std::int64_t max);
// One of the list. An `exclude` of 0 or more is left out, unless the list holds nothing else.
int RandomInt(const std::vector<int>& list, int exclude);

template <core::NamedEnum T>
T RandomEnum() {
    return static_cast<T>(RandomInt(core::EnumTable::Of<T>().Values(), -1));
}

template <class Range>
void Shuffle(Range& list) {
    core::Random::Shared().Shuffle(list);
}

// Letter case does not matter; an empty or unknown name gives the smallest value.
template <core::NamedEnum T>
T GetEnumValue(const QString& name) {
    return core::EnumFromName<T>(name).value_or(static_cast<T>(core::EnumTable::Of<T>().Values().front()));
}

// In these lists every piece is closed by `symbol`; a tail that is not is dropped. The number lists skip
// empty pieces and throw protocol::MalformedMessage at a bad one.
QStringList ParseToListString(const QString& parts, QChar symbol = '`');
std::vector<int> ParseToListInt(const QString& parts, QChar symbol = '`');
std::vector<double> ParseToListDouble(const QString& parts, QChar symbol = '`');
// The closed pieces that are not empty.
QStringList ParseToFields(const QString& parts, QChar symbol);

// Wraps a bare JSON array in the object that JsonHelper::FromJson reads.
QString FixJson(const QString& value);

// Whether dotted version `v1` is not below `v2`. Positions where either is no number are skipped.
bool IsValidVersion(const QString& v1, const QString& v2);

// Reads the text as UTC, in exactly that format.
QDateTime TryParseExactDate(const QString& text, const QDateTime& defaultDate, const QString& format);

// The label of a special QiuQiu hand, 1 to 5.
QString SpecialName(int idx);

// The first slot that centres `count` items in a row of 5, or of 13.
int GetIndex5(int count);
int GetIndex13(int count);

// Forgets a player's last room and, with `removeid`, the names and avatar edited on this device.
void DeletePlayerPrefsStat(const QString& conid, bool removeid);

// The filter of chat and name inputs. It refuses emoji, other symbols and combining marks.
bool IsPlainCharacter(QChar character);

bool IsConnected();

} // namespace app::Util
