#pragma once

// The local service, whole: game service, web service, account service and sign-in providers. Apps reach it
// through a protocol::LoopbackTransport in the same process, or through a SocketServer.

#include "service/api/Gateway.h"
#include "service/rewards/RewardRoom.h"
#include "service/web/Router.h"

namespace service {

class Service final : public protocol::Host {
public:
    // Keeps its data in the folder, or in memory when none is given. Throws std::runtime_error, with a text
    // for the user, when the folder is in use or its contents cannot be read. Development mode is said in the
    // error output, so that nobody runs it by mistake.
    explicit Service(const QString& dataFolder = {}, ServiceMode mode = ServiceMode::ordinary);

    void Accept(std::unique_ptr<protocol::Link> link) override { gateway.Accept(std::move(link)); }
    HttpResponse Handle(const protocol::HttpRequest& request) override { return router.Handle(request); }

    Context& GetContext() { return context; }

private:
    void Install();
    void Seed();
    void ApplySettings(const QJsonObject& settings);

    // Reward rooms refer to these, so they outlast the context.
    RewardHandlers rewardHandlers;
    Context context;
    Operations operations;
    Router router{context};
    Gateway gateway{context, operations};
};

} // namespace service
