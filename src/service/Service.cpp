/*
 * Assembles the service and brings its stored data to a known state before any app connects. The
 * constructor reads the folder's settings, then registers what the service offers, publishes the
 * built-in records, applies the settings and clears what a previous run left behind, all in one
 * transaction. Afterwards the gateway and the router serve from the same context, operations and
 * handlers that were filled here.
 */
#include "service/Service.h"

#include "protocol/Secrets.h"
#include "service/rooms/LobbyRoom.h"
#include "service/shop/ShopRoutes.h"
#include "service/tables/TableRooms.h"

#include <cstdio>

namespace service {

Service::Service(const QString& dataFolder, ServiceMode mode) : context(dataFolder, mode) {
    if (context.InDevelopment())
        std::fputs(
            "*** DEVELOPMENT MODE: this service lets anyone sign in as a development account, from any "
            "device. Never let players reach it. ***\n",
            stderr);
    // Read before the transaction opens, so settings that cannot be read stop the start before
    // these steps write anything.
    const QJsonObject settings = context.folder.LoadSettings();
    context.database.Transaction([&] {
        Install();
        Seed();
        ApplySettings(settings);
        // After a crash these still tell of tables that are gone.
        context.stakes.ReturnAll();
        context.records.Clear(protocol::table::OnlineObjects);
    });
}

// Every room type, operation, reward request and web route that the service offers.
void Service::Install() {
    context.rooms.Register<LobbyRoom>(LobbyRoom::TypeName);
    context.rooms.Reserve(LobbyRoom::RoomId, LobbyRoom::TypeName);
    // The handlers are added further down, after this registration. That works because the factory
    // runs only when a room is made, and the room refers to the member itself.
    context.rooms.Register(RewardRoom::TypeName, [this](RoomSetup setup) {
        // Whatever was asked for, so that it can neither be found nor take a table's id.
        setup.id = protocol::MakeSecret();
        setup.visible = false;
        return std::make_unique<RewardRoom>(std::move(setup), rewardHandlers);
    });
    RegisterTableRooms(context.rooms);

    AddDatabaseOperations(operations);
    AddListOperations(operations);
    AddLeaderboardOperations(operations);

    AddBonusRequests(rewardHandlers);
    AddAccountRequests(rewardHandlers);

    AddProfileRoutes(router);
    AddContentRoutes(router);
    AddAccountRoutes(router);

    AddStoreBilling(router, context);
    AddCodaRoutes(router);
    AddCanvasPayment(router, operations);
    AddHistoryRoutes(router);
    AddSupportRoutes(router);
}

// Runs at every start, also on a folder that already holds these records, so each step here must
// bear being repeated.
void Service::Seed() {
    PublishLevels(context.records);
    PublishCatalogue(context.records);
    context.computers.Seed();
    context.notices.Seed();
}

void Service::ApplySettings(const QJsonObject& settings) {
    const QJsonObject config = settings["config"].toObject();
    // Config holds texts only, so a JSON 5 becomes "5" and true becomes "true". A section that is
    // absent reads as an empty object, and its loop does nothing.
    for (const QString& key : config.keys())
        context.config.Set(key, config[key].toVariant().toString());
    const QJsonObject admins = settings["admins"].toObject();
    // A player without an account is passed over, and the entry takes effect at a later start once
    // the account exists. An entry of false takes the rights away; leaving the player out changes
    // nothing.
    for (const QString& player : admins.keys())
        if (context.accounts.Exists(player))
            context.accounts.SetAdmin(player, admins[player].toBool());
    const QJsonObject legacy = settings["legacy"].toObject();
    for (const QString& player : legacy.keys())
        context.legacy.Add(player, legacy[player].toObject());
}

} // namespace service
