#pragma once

// The whole app with a menu that does nothing, and a way to meddle with the service's answers.

#include "support/AppTest.h"

// Passes everything on to the service, except the web requests that a test answers itself.
class MeddlingTransport final : public protocol::Transport {
public:
    explicit MeddlingTransport(std::shared_ptr<Transport> inner) : inner(std::move(inner)) {}

    QUrl BaseUrl() const override { return inner->BaseUrl(); }
    std::unique_ptr<protocol::Link> OpenLink() override { return inner->OpenLink(); }
    void Fetch(const protocol::HttpRequest& request, const core::Trackable* owner,
               protocol::HttpCallback onDone) override {
        requests.push_back(request);
        const auto canned = answers.find(request.method + ' ' + request.url.path());
        if (canned == answers.end())
            return inner->Fetch(request, owner, onDone);
        core::Clock::Current().After(answerDelay, owner,
                                     [onDone, response = canned->second] { onDone(response); });
    }

    int CountRequests(const QString& pathStart) const {
        return int(std::ranges::count_if(
            requests, [&](const auto& sent) { return sent.url.path().startsWith(pathStart); }));
    }

    // By method and path, as in "GET /config".
    std::map<QString, protocol::HttpResponse> answers;
    // Seconds before each of those answers arrives.
    double answerDelay = 0;
    std::vector<protocol::HttpRequest> requests;

private:
    std::shared_ptr<Transport> inner;
};

class BackendTest : public AppTest {
public:
    BackendTest() {
        Restart(web);
        RegisterBlank(app::EnumScene::SceneMenu);
    }

    static void RegisterBlank(app::EnumScene scene) {
        engine::SceneManager().Register<engine::Component>(EnumName(scene), "../tests/engine/EmptyScene.qml");
    }

    // Callbacks that write "ok", or "failed" and the reason, into `heard`.
    auto Ok() {
        return [this](const auto&...) { heard << "ok"; };
    }
    app::OnFailed Failed() {
        return [this](const QString& reason, int) { heard << ("failed " + reason).trimmed(); };
    }
    // Lets the answers arrive, and gives what was heard since the last call.
    QString Heard() {
        Advance(0.1);
        return std::exchange(heard, {}).join(", ");
    }

    std::shared_ptr<MeddlingTransport> web = std::make_shared<MeddlingTransport>(service.Transport());
    QStringList heard;
};
