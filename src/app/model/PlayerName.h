#pragma once

// The rules for the names that players give themselves.

#include <QString>

#include <optional>

namespace app::PlayerName {

// The first rule that a pair of names breaks, with the title and text of a dialog about it.
struct Fault {
    QString title;
    QString message;
    bool inLastName = false;
};

std::optional<Fault> Check(const QString& first, const QString& last);

// Without surrounding space, and without the two characters that separate the fields of the texts in which
// names travel.
QString Clean(QString name);

} // namespace app::PlayerName
