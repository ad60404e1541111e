#pragma once

// The player's place on the QiuQiu leaderboard, with an arrow when it has moved since the menu was last left.

#include "backend/LeaderboardData.h"
#include "lobby/Lobby.h"

namespace lobby {

class ProfileRank : public Button, public Single<ProfileRank> {
public:
    using Button::Button;

    void InitRank();

private:
    void OnCreated() override;
    void ShowLoading();
    void ShowEntry(const std::optional<backend::LeaderboardEntry>& entry);
    void Bounce(Node& arrow, double pixelsUp);

    Ref<Node> upperArrow = Bind("upperArrow");
    Ref<Node> bottomArrow = Bind("bottomArrow");
    Ref<Label> textRank = Bind("textRank");
    Ref<Node> loadingCircle = Bind("loadingCircle");
    core::CallbackScope request;
};

} // namespace lobby
