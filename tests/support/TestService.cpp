/*
 * Runs the service inside the test on a stepped clock and signs players in to it. Start puts a new
 * service behind the same transport, so players signed in earlier keep a transport that leads to
 * the running one.
 */
#include "support/TestService.h"

namespace support {
namespace {

// Of stepped time: longer than any turn or round lasts.
constexpr double LongestWaitSeconds = 300;

} // namespace

TestService::TestService(core::SteppedClock& clock, QString dataFolder, service::ServiceMode mode)
    : clock(clock), dataFolder(std::move(dataFolder)), mode(mode) {
    Start();
}

TestPlayer& TestService::SignIn(const QString& name, const QString& provider) {
    const Wait wait = [this](const auto& condition) {
        return clock.AdvanceUntil(condition, LongestWaitSeconds);
    };
    return players.emplace_back(transport, wait, name, provider);
}

void TestService::Start() {
    Stop();
    running = std::make_unique<service::Service>(dataFolder, mode);
    // The same seed at each start makes the service's random choices repeat from run to run.
    Context().random.Seed(1);
    transport->SetHost(running.get());
}

void TestService::KeepOnDisk() {
    // The running service is stopped before `dataFolder` changes, and only the next one is given
    // the new folder.
    Stop();
    dataFolder = ownFolder.emplace().path();
    Start();
}

void TestService::Set(const QString& player, const QString& path, const protocol::DatabaseValue& value) {
    Context().accounts.Update(player, [&](protocol::DatabaseObject& record) { record.Set(path, value); });
}

} // namespace support
