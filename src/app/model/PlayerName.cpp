/*
 * Checks a pair of names rule by rule, stopping at the first one broken, and strips characters
 * that names may not carry.
 */
#include "app/model/PlayerName.h"

#include <QRegularExpression>

namespace app::PlayerName {

namespace {

constexpr int ShortestName = 3;
constexpr int LongestName = 10;

bool IsAlphanumeric(const QString& name) {
    // Anchored so that the whole name must match, not just a part. The star accepts an empty text,
    // which lets a player leave out the last name.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("[a-zA-Z0-9]*"));
    return pattern.match(name).hasMatch();
}

} // namespace

std::optional<Fault> Check(const QString& first, const QString& last) {
    if (first.isEmpty())
        return Fault{"Information", "Firstname tidak boleh kosong"};
    if (first.size() < ShortestName || first.size() > LongestName)
        return Fault{"Information", "Firstname minimal 3 character, maksimal 10 character"};
    if (!IsAlphanumeric(first))
        return Fault{"Warning", "Firstname hanya diperbolehkan alphanumeric"};
    if (!IsAlphanumeric(last))
        return Fault{"Warning", "Lastname hanya diperbolehkan alphanumeric", true};
    return std::nullopt;
}

QString Clean(QString name) {
    // Trimming comes last, so that space behind a removed character goes too: "~ Ana" becomes
    // "Ana".
    return name.remove('~').remove('`').trimmed();
}

} // namespace app::PlayerName
