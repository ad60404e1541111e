#pragma once

// Everything that a service knows and keeps, as its rooms, operations and web routes reach it.

#include "core/Random.h"
#include "service/Config.h"
#include "service/Errors.h"
#include "service/players/Achievements.h"
#include "service/players/ComputerPlayers.h"
#include "service/players/Friends.h"
#include "service/players/Leaderboards.h"
#include "service/players/LegacyAccounts.h"
#include "service/players/Profiles.h"
#include "service/players/Stakes.h"
#include "service/rewards/Orders.h"
#include "service/rooms/Rooms.h"
#include "service/shop/Sales.h"
#include "service/shop/Tickets.h"
#include "service/store/DataFolder.h"
#include "service/web/Notices.h"

namespace service {

// A service in development mode also takes what the developer tools send, such as a sign-in as a development
// account without its credential. It is chosen when the service starts and never changes while it runs.
enum class ServiceMode { ordinary, development };

struct Context {
    explicit Context(const QString& dataFolder, ServiceMode mode = ServiceMode::ordinary)
        : mode(mode), folder(dataFolder) {}

    bool InDevelopment() const { return mode == ServiceMode::development; }

    const ServiceMode mode;

    DataFolder folder;
    Database database{folder.DatabasePath()};
    // Sign with it (protocol::Sign, with a purpose in the text); never send it.
    const QString secret = folder.LoadSecret();
    Config config{secret};
    // The system's random source, unless a test has seeded it.
    core::Random random;

    Records records{database};
    Profiles profiles{database};
    Accounts accounts{records};
    Stakes stakes{database, accounts};
    Achievements achievements{database, accounts};
    Leaderboards leaderboards{database, accounts};
    Friends friends{database, records, accounts, config};
    ComputerPlayers computers{accounts};
    LegacyAccounts legacy{database, accounts};
    Orders orders{database, accounts};
    Sales sales{database, records, accounts};
    Tickets tickets{database};
    Notices notices{records};
    Rooms rooms{*this};
};

} // namespace service
