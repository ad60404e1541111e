#pragma once

// Every configurable value with its default. The remote configuration overwrites them at start, from
// keys of the same names. Lists are texts in which each value is followed by a backtick.

#include "app/util/DateUtil.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace app {

// A timed game event, announced in the menu's footer.
struct AppEvent {
    static AppEvent FromJson(const QJsonObject& json);

    int id = 0;
    bool enable = false;
    QString name;
    // Hours of the day, UTC.
    int start = 0;
    int end = 0;
    QString game;
};

struct AppConfig {
    static constexpr char oneRoomPerLevel[] = "1`1`1`1`1`1`1`1`1`1`";

    // The parsed lists. One whose text is damaged is logged and reads as empty.
    std::vector<int> LoginBonus() const { return Integers(loginbonus); }
    std::vector<int> VipBonus() const { return Integers(vipbonus); }
    std::vector<double> SendChipLimits() const;
    // How many rooms each level of that game starts with, by the game's name.
    std::vector<int> RoomLevelCount(const QString& game) const;
    std::vector<int> RoomPremiumLevelCount() const { return Integers(roompremiumlevelcount); }
    // Enabled or not.
    std::vector<AppEvent> Events() const;

    // Whether a table room is created under its game's name instead of its version text.
    bool usegamever = false;
    // Which Facebook players without golds are offered the premium promotion: 0 none, 1 those who are VIP,
    // 2 those who ever were, 3 all.
    int premiumpromogold = 2;

    // The newest version, and the oldest that may skip the update.
    QString appver = "1.9.7";
    QString forceupdatever = "1.9.7";
    // The end of a maintenance window, in DateUtil::DateTimeFormat.
    QString maintenanceTime = DateUtil::Print(DateUtil::MinDate());

    // Who the app is to its services, as the service names them when it is set up with its defaults, so
    // that a player can sign in to a service that could not be asked for its configuration at start.
    // `appauth` (the game service's shared secret, in Base64) and `fbtokenstring` (the app access token) are
    // each service's own, so they come from the remote configuration alone and must never be logged.
    QString appconfb = "facebook";
    QString appcongp = "playgames";
    QString appauth;
    QString ioappid = "zorvella";
    QString gpappid;
    QString fbtokenstring;
    QString gpurl = "market://details?id=app.zorvella";

    // The web service's base address, ending in "/", and the paths that are appended to it.
    QString domain;
    QString gpposturl = "paygoogles/newpayvaultgpl";
    QString gpverifyurl = "paygoogles/ungplverify";
    QString gpcompleteurl = "paygoogles/ungplcomplete";
    QString gphistoryurl = "paygoogles/history";
    QString unsupporturl = "admessages/unsupport";
    QString supporthistoryurl = "admessages/history";
    QString fbposturl = "orders/newpayvaultfbc";
    QString codainiturl = "codas/uninit";
    QString codainventoryurl = "codas/uninventory";
    QString codacheckouturl = "codas/uncheckout";
    QString codaitemconsumeurl = "codas/itemconsume";
    QString codaitemfinishurl = "codas/itemfinish";
    QString codahistoryurl = "codas/history";
    QString messageurl = "messages/get";
    QString releaseurl = "request/ungetrelease";

    // Chips for each step of the daily login bonus.
    QString loginbonus = "100000`200000`300000`400000`500000`600000`700000`800000`900000`";
    QString vipbonus = "1000000`2000000`3000000`4000000`5000000`6000000`7000000`8000000`9000000`";
    // The most chips that may be sent in a day: one value per level, then the one for VIP players.
    QString sendchiplimit = "10000000`50000000`100000000`250000000`500000000`1000000000`2000000000`"
                            "5000000000`10000000000`50000000000`100000000000`";
    // AppEvent records, as JsonHelper reads them.
    QString events;

    // Hours between two claims of free chips.
    int bonushour = 2;
    int lastmessageid = 14;
    // Minutes after which a room list is fetched again.
    int refreshinterval = 5;
    int inventorylimit = 1;
    int freefriendlimit = 5;
    int vipfriendlimit = 20;
    bool fbshopenable = false;
    bool gpshopenable = true;
    // Coda payments are offered above this level: on the web, and on Android.
    int fbcodalevel = 0;
    int gpcodalevel = 1;
    bool lobbyvisible = false;
    int lobbyminlevel = 100;

    // How many rooms each level starts with: of each game, from the key "room" + its name in lower case +
    // "levelcount", and of the premium rooms. A game with no entry here starts with one room a level.
    QHash<QString, QString> roomlevelcounts;
    QString roompremiumlevelcount = "1`1`1`1`1`0`0`0`0`0`";

private:
    static std::vector<int> Integers(const QString& list);
};

} // namespace app
