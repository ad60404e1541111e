/*
 * Writes numbers as short or grouped texts, draws random values from one shared generator, and
 * reads lists, versions and dates out of texts. The list readers build on each other:
 * ParseToListString drops the unclosed tail, ParseToFields the empty pieces, and ParseNumbers
 * converts what is left or throws at the first bad piece.
 */
#include "app/util/Util.h"

#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "protocol/Message.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace app::Util {

namespace {

struct Abbreviation {
    double unit;
    char suffix;
};
// Largest unit first, because FormatChip stops at the first one that the amount reaches.
constexpr std::array<Abbreviation, 5> Abbreviations{
    {{1e15, 'Q'}, {1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}}};

template <class Number, class Convert>
std::vector<Number> ParseNumbers(const QString& parts, QChar symbol, Convert convert) {
    std::vector<Number> numbers;
    for (const QString& piece : ParseToFields(parts, symbol)) {
        bool ok = false;
        numbers.push_back(convert(piece, &ok));
        // Qt also reads "inf" and "nan" as doubles, so a successful conversion is not enough.
        if (!ok || !std::isfinite(numbers.back()))
            throw protocol::MalformedMessage("not a number in range: " + piece);
    }
    return numbers;
}

int CentredIndex(int count, int row) {
    // Two items in a row of 5 start at (5 - 2) / 2 = 1. A count below 1 or above the row starts at
    // 0.
    return count >= 1 && count <= row ? (row - count) / 2 : 0;
}

} // namespace

QString FormatChip(double val) {
    const double amount = std::abs(val);
    for (const auto& [unit, suffix] : Abbreviations) {
        // Written as a negation so that NaN, which fails every comparison, skips all units and
        // ends in the plain ToText below.
        if (!(amount >= unit))
            continue;
        const double remainder = std::fmod(amount, unit);
        // Tenths are rounded apart from the whole part. 1250 leaves 250, so 2.5 rounds to the even
        // 2 and gives "1.2K"; 12950 leaves 950, so 9.5 rounds to 10, is capped at 9 and gives
        // "12.9K".
        const double tenths = std::min(std::nearbyint(remainder / (unit / 10)), 9.0);
        QString text = ToText((amount - remainder) / unit);
        if (tenths > 0)
            text += '.' + ToText(tenths);
        return (val < 0 ? "-" : "") + text + suffix;
    }
    return ToText(val);
}

QString FormatNumber(double num, int dec) {
    QLocale locale;
    // The C locale would otherwise leave the digits ungrouped.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return dec < 1 ? locale.toString(std::round(num), 'f', 0) : locale.toString(num, 'f', 2);
}

QString FormatAmount(double val, bool shortForm, const QString& symbol) {
    return symbol + (shortForm ? FormatChip(val) : FormatNumber(val));
}

int RandomInt(int min, int max) {
    return core::Random::Shared().Int(min, max);
}

std::int64_t RandomInt(std::int64_t min, std::int64_t max) {
    const auto r = static_cast<std::int64_t>(core::Random::Shared()());
    // Unsigned arithmetic, since max - min can overflow the signed type. The full 64-bit range
    // wraps round to a span of 0.
    const auto span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min) + 1;
    // A span wider than the signed range has no remainder to take (it would divide by zero or overflow).
    if (span == 0 || span > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        return std::uniform_int_distribution(min, max)(core::Random::Shared());
    return min + std::abs(r % static_cast<std::int64_t>(span));
}

int RandomInt(const std::vector<int>& list, int exclude) {
    std::vector<int> choices = list;
    if (exclude >= 0)
        std::erase(choices, exclude);
    // Nothing is left when the list is empty or holds only `exclude`; `exclude` itself is then the
    // answer.
    return choices.empty() ? exclude : choices[RandomInt(0, int(choices.size()) - 1)];
}

QStringList ParseToListString(const QString& parts, QChar symbol) {
    QStringList pieces = parts.split(symbol);
    // split gives at least one piece even for an empty text, so there is one to remove. "a`b`"
    // splits into "a", "b" and "" and loses only the empty end, while "a`b" loses "b".
    pieces.removeLast();
    return pieces;
}

QStringList ParseToFields(const QString& parts, QChar symbol) {
    QStringList pieces = ParseToListString(parts, symbol);
    pieces.removeAll(QString());
    return pieces;
}

std::vector<int> ParseToListInt(const QString& parts, QChar symbol) {
    return ParseNumbers<int>(parts, symbol, [](const QString& piece, bool* ok) { return piece.toInt(ok); });
}

std::vector<double> ParseToListDouble(const QString& parts, QChar symbol) {
    return ParseNumbers<double>(parts, symbol,
                                [](const QString& piece, bool* ok) { return piece.toDouble(ok); });
}

QString FixJson(const QString& value) {
    return "{\"Items\":" + value + '}';
}

bool IsValidVersion(const QString& v1, const QString& v2) {
    const QStringList left = v1.split('.');
    const QStringList right = v2.split('.');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        bool leftOk = false;
        bool rightOk = false;
        // A missing position counts as 0, so "1.2" equals "1.2.0". Positions compare as numbers
        // and the first difference decides: "1.10" passes against "1.9", since 10 > 9.
        const int a = left.value(i, "0").toInt(&leftOk);
        const int b = right.value(i, "0").toInt(&rightOk);
        if (leftOk && rightOk && a != b)
            return a > b;
    }
    return true;
}

QDateTime TryParseExactDate(const QString& text, const QDateTime& defaultDate, const QString& format) {
    // Without a zone Qt reads local time, and refuses the hour that daylight saving skips.
    const QDateTime date = QDateTime::fromString(text + " Z", format + " t");
    return date.isValid() ? date.toUTC() : defaultDate;
}

QString SpecialName(int idx) {
    static const QStringList names{"", "6666", "TWIN", "SMALL", "BIG", "DOUBLE"};
    // An index outside the list gives an empty text.
    return names.value(idx);
}

int GetIndex5(int count) {
    return CentredIndex(count, 5);
}

int GetIndex13(int count) {
    return CentredIndex(count, 13);
}

void DeletePlayerPrefsStat(const QString& conid, bool removeid) {
    QStringList words{"RoomId", "Region"};
    if (removeid)
        words += {"avatar", "firstname", "lastname"};
    for (const QString& word : words)
        platform::Settings::DeleteKey(conid + word);
}

bool IsPlainCharacter(QChar character) {
    // A QChar is a single UTF-16 unit. Characters beyond the basic plane, most emoji among them,
    // arrive as two surrogates, and each half is refused.
    switch (character.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Other_Surrogate:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other: return false;
    default: return true;
    }
}

bool IsConnected() {
    return platform::Device::IsConnected();
}

} // namespace app::Util
