/*
 * Builds the map of texts that steers the service and is also handed to the apps. The constructor
 * starts from the defaults and adds two entries derived from the service's secret; Set can replace
 * any entry later, as Service does with the folder's settings. Values stay text until Int or List
 * converts them, so one that is not a number is accepted by Set and reads as 0.
 */
#include "service/Config.h"

#include "core/Resources.h"
#include "protocol/Enums.h"
#include "protocol/Secrets.h"
#include "service/Text.h"

namespace service {
namespace {

// Fifteen bytes make exactly 20 base64 characters, with no padding at the end.
constexpr int SharedSecretLength = 15;
constexpr int PassPhraseLength = 32;

QMap<QString, QString> Defaults() {
    // The maintenance time starts as no date, which DateText writes as 01/01/0001 00:00:00. The
    // lists end in a backtick, as List expects.
    QMap<QString, QString> values{
        {"appver", core::Version()},
        {"forceupdatever", core::Version()},
        {"appcongp", "playgames"},
        {"appconfb", "facebook"},
        {"ioappid", "zorvella"},
        {"gpappid", "1000000000001"},
        {"fbtokenstring", "empty"},
        {"maintenancetime", DateText({})},
        {"gpurl", "market://details?id=org.zorvella.game"},
        {"gpposturl", "paygoogles/newpayvaultgpl"},
        {"gpverifyurl", "paygoogles/ungplverify"},
        {"gpcompleteurl", "paygoogles/ungplcomplete"},
        {"gphistoryurl", "paygoogles/history"},
        {"unsupporturl", "admessages/unsupport"},
        {"supporthistoryurl", "admessages/history"},
        {"fbposturl", "orders/newpayvaultfbc"},
        {"codainiturl", "codas/uninit"},
        {"codainventoryurl", "codas/uninventory"},
        {"codacheckouturl", "codas/uncheckout"},
        {"codaitemconsumeurl", "codas/itemconsume"},
        {"codaitemfinishurl", "codas/itemfinish"},
        {"codahistoryurl", "codas/history"},
        {"messageurl", "messages/get"},
        {"releaseurl", "request/ungetrelease"},
        {"lobbyvisible", "false"},
        {"lobbyminlevel", "100"},
        {"fbshopenable", "true"},
        {"gpshopenable", "true"},
        {"gpcodalevel", "-1"},
        {"fbcodalevel", "-1"},
        {"refreshinterval", "5"},
        {"bonushour", "2"},
        {"lastmessageid", "14"},
        {"inventorylimit", "20"},
        {"freefriendlimit", "5"},
        {"vipfriendlimit", "20"},
        {"loginbonus", "100000`200000`300000`400000`500000`600000`700000`800000`900000`"},
        {"vipbonus", "1000000`2000000`3000000`4000000`5000000`6000000`7000000`8000000`9000000`"},
        {"sendchiplimit", "10000000`50000000`100000000`250000000`500000000`1000000000`2000000000`"
                          "5000000000`10000000000`50000000000`100000000000`"},
        {"events", ""},
        {"roompremiumlevelcount", "1`1`1`1`1`0`0`0`0`0`"},
        {"premiumpromogold", "2"},
        {"jsonconfig", R"({"usegamever":false})"},
    };
    // One entry for each game type, its name in lower case between "room" and "levelcount", with
    // ten levels of 2 each.
    for (const auto game : core::EnumValues<protocol::EnumGameType>())
        values["room" + core::EnumName(game).toLower() + "levelcount"] = "2`2`2`2`2`2`2`2`2`2`";
    return values;
}

} // namespace

Config::Config(const QString& secret) : values(Defaults()) {
    // Stored in base64 because Authenticate decodes it before it checks a token's signature; the
    // two must change together. The same secret gives the same value at every start, so tokens
    // still verify after a restart.
    Set("appauth", protocol::Sign(secret, "appauth").left(SharedSecretLength).toLatin1().toBase64());
    Set("accountpass", protocol::Sign(secret, "accountpass").left(PassPhraseLength));
}

std::vector<double> Config::List(const QString& key) const {
    std::vector<double> list;
    // The closing backtick leaves an empty last part, which is skipped: "1`1`0`" gives three
    // values, not four. An unknown key gives an empty list.
    for (const QString& value : Text(key).split('`', Qt::SkipEmptyParts))
        list.push_back(value.toDouble());
    return list;
}

QJsonObject Config::ToJson(const QString& authority) const {
    QJsonObject json{{"domain", "https://" + authority + '/'}};
    // Everything in the map goes out, so a value that must stay inside the service has no place in
    // it. An entry named "domain" would replace the one built from the authority.
    for (const auto& [key, value] : values.asKeyValueRange())
        json[key] = value;
    return json;
}

} // namespace service
