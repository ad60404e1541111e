#pragma once

// A whole service on a test's stepped clock, with any number of players.

#include "core/Clock.h"
#include "protocol/LoopbackTransport.h"
#include "service/Service.h"
#include "support/Printers.h"
#include "support/TestPlayer.h"

#include <QTemporaryDir>

namespace support {

class TestService {
public:
    // In memory unless given a folder. Its random source is seeded, so a test's deals repeat.
    explicit TestService(core::SteppedClock& clock, QString dataFolder = {},
                         service::ServiceMode mode = service::ServiceMode::ordinary);

    // For an app under test: platform::Network(service.Transport(), deviceKey).
    std::shared_ptr<protocol::Transport> Transport() const { return transport; }
    service::Context& Context() { return running->GetContext(); }

    // A new player, with no chips yet. Lives as long as this object.
    TestPlayer& SignIn(const QString& name = "Ann", const QString& provider = "fb");

    // Nothing happens to a client but that its connections are lost.
    void Stop() { running.reset(); }
    // With the same folder; a service in memory starts empty.
    void Start();
    // Starts afresh in a temporary folder, so that its data outlasts a Stop.
    void KeepOnDisk();

    double Chips(const QString& player) { return Context().accounts.Balance(player); }
    double Golds(const QString& player) {
        return Context().accounts.Balance(player, service::Currency::Golds);
    }
    void SetChips(const QString& player, double chips) { Set(player, "Chips", chips); }
    void SetGolds(const QString& player, double golds) { Set(player, "Golds", golds); }
    void SetExperience(const QString& player, double points) { Set(player, "Achievements.Exp", points); }
    void SetVip(const QString& player, int days = 30) {
        Set(player, "VipGold", core::UtcNow().addDays(days));
    }
    void SetAdmin(const QString& player, bool admin = true) { Context().accounts.SetAdmin(player, admin); }
    // Any property of the player's record.
    void Set(const QString& player, const QString& path, const protocol::DatabaseValue& value);

private:
    core::SteppedClock& clock;
    std::optional<QTemporaryDir> ownFolder;
    QString dataFolder;
    service::ServiceMode mode;
    std::unique_ptr<service::Service> running;
    std::shared_ptr<protocol::LoopbackTransport> transport =
        std::make_shared<protocol::LoopbackTransport>(nullptr);
    std::list<TestPlayer> players;
};

// The fixture of tests that need a service and no stage.
class ServiceTest : public testing::Test {
protected:
    // Lets everything that is under way arrive.
    void Settle() { clock.Advance(0); }

    core::SteppedClock clock;
    TestService service{clock};
    service::Context& context = service.Context();
};

} // namespace support
