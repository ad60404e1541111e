/*
 * Keeps the messages and release notes that the apps show, both as database records. Seed fills in
 * what is lacking, the two setters write single records, and the two readers turn the tables into
 * JSON for the web routes.
 */
#include "service/web/Notices.h"

#include "core/Clock.h"
#include "core/Resources.h"
#include "service/Text.h"

#include <QJsonObject>
#include <QVersionNumber>

namespace service {
namespace {

const QString MessagesTable = "Messages";
const QString ReleasesTable = "Releases";

// The service does not know which language an app shows.
const QString Welcome =
    "Selamat datang di Zorvella! Chip pertamamu hadiah dari kami. Chip gratis tersedia lagi setiap beberapa "
    "jam, bonus harian bertambah selama sembilan hari berturut-turut, dan pencapaian berhadiah chip serta "
    "hari VIP. Pilih meja dan selamat bermain.\n\n"
    "Welcome to Zorvella! Your first chips are on the house. Free chips come back every few "
    "hours, the daily bonus grows for nine days in a row, and achievements pay out in chips and "
    "VIP days. Pick a table and enjoy the game.";
const QString CurrentNotes = R"(Domino tables against computer players and friends.\n)"
                             R"(Daily bonus, free chips, achievements and half-month leaderboards.\n)"
                             R"(Lobby chat, and sending chips to other players.)";

} // namespace

// Can run at every start: the welcome is added only while there are no messages at all, and the
// notes only when this version has none, so notes stored earlier are kept.
void Notices::Seed() {
    if (records.LoadAll(MessagesTable).empty())
        AddMessage("Zorvella", Welcome);
    if (!records.Load(ReleasesTable, core::Version()))
        SetRelease(core::Version(), CurrentNotes);
}

void Notices::AddMessage(const QString& sender, const QString& text, const QString& link) {
    // The id is the number of messages plus one, so after three messages comes "4". Ids stay
    // unique only as long as no message is deleted.
    records.Put(MessagesTable, QString::number(records.LoadAll(MessagesTable).size() + 1),
                {{"sender", sender}, {"text", text}, {"link", link}, {"created", core::UtcNow()}});
}

void Notices::SetRelease(const QString& version, const QString& notes) {
    records.Put(ReleasesTable, version, {{"info", notes}});
}

QJsonArray Notices::MessagesAfter(int lastId) {
    QJsonArray list;
    for (const DatabaseObject& message : records.LoadAll(MessagesTable))
        if (const int id = message.Key().toInt(); id > lastId)
            list << QJsonObject{{"id", id},
                                {"text", message.GetString("text")},
                                {"link", message.GetString("link")},
                                {"sender", message.GetString("sender")},
                                {"created", DateText(message.GetDateTime("created"))}};
    return list;
}

QJsonArray Notices::Releases() {
    std::vector<DatabaseObject> releases = records.LoadAll(ReleasesTable);
    // Newest first, compared part by part as numbers: 1.10 comes before 1.9, which sorting by text
    // would turn round.
    std::ranges::sort(releases, [](const DatabaseObject& left, const DatabaseObject& right) {
        return QVersionNumber::fromString(left.Key()) > QVersionNumber::fromString(right.Key());
    });
    QJsonArray list;
    for (const DatabaseObject& release : releases)
        list << QJsonObject{{"ver", 'v' + release.Key()}, {"info", release.GetString("info")}};
    return list;
}

} // namespace service
