/*
 * Shows a board's title with the player's rank and score, and separately the player's name and
 * portrait, so either part can be refreshed without the other.
 */
#pragma once

// A small card with the signed-in player's own standing on a board.

#include "backend/Portrait.h"
#include "lobby/leaderboard/RowRankItem.h"

namespace lobby {

class LeaderboardItem : public Component {
public:
    using Component::Component;

    void SetValue(const QString& boardName, EnumLeaderGroupId group,
                  const std::optional<backend::LeaderboardEntry>& entry) {
        title->SetText(boardName);
        // Rank 7 gives "#7 - " followed by the score as the group writes it; a player without an
        // entry gets a lone dash.
        score->SetText(entry ? Format("#{0} - {1}", entry->rank, ScoreText(group, entry->score)) : "-");
    }
    void SetPlayer(const User& user) {
        username->SetText(user.firstname);
        profileImage->Show(user.connectId, user.avatarIdx);
    }

private:
    Ref<Label> title = Bind("title");
    Ref<Label> username = Bind("username");
    Ref<Label> score = Bind("score");
    Ref<backend::Portrait> profileImage = Bind("portrait");
};

} // namespace lobby
