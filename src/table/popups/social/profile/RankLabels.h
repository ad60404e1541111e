#pragma once

// A player's place and score on the QiuQiu leaderboard, in the labels `profileRank` and `profileScore`.

#include "backend/LeaderboardData.h"
#include "table/popups/social/Social.h"

namespace table {

class RankLabels : public Component {
public:
    using Component::Component;

    // Also drops an answer that is still on its way.
    void Clear(const QString& rankText = {}) {
        request.DropAll();
        profileRank->SetText(rankText);
        profileScore->SetText({});
    }

    // For a player with no entry the labels stay as they are.
    void Load(const QString& connectId) {
        const auto show = [this](const std::optional<backend::LeaderboardEntry>& entry) {
            if (!entry)
                return;
            profileRank->SetText("#" + ToText(entry->rank));
            profileScore->SetText(ToText(entry->score));
        };
        if (PIO::client)
            PIO::Leaderboards().GetRank(EnumLeaderGroupId::qiuqiu, connectId, request.Guard(Guard(show)));
    }

private:
    Ref<Label> profileRank = Bind("profileRank");
    Ref<Label> profileScore = Bind("profileScore");
    core::CallbackScope request;
};

} // namespace table
