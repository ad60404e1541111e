#pragma once

// One row of a leaderboard.

#include "app/ui/effects/Looks.h"
#include "backend/LeaderboardData.h"
#include "backend/Portrait.h"
#include "lobby/Lobby.h"

namespace lobby {

NAMED_ENUM(Highlight, None, Best, Own);

// The Baccarat boards count chips; the QiuQiu boards count points or hands.
QString ScoreText(EnumLeaderGroupId group, qint64 score);

class RowRankItem : public Component {
public:
    static constexpr auto Template = "lobby/leaderboard/RowRankItem.qml";
    using Component::Component;

    // A player who has no record shows only rank and score.
    void SetItem(EnumLeaderGroupId group, const backend::LeaderboardDataItem& item, Highlight highlight);
    void Reset();

private:
    void SetRecord(EnumLeaderGroupId group, const protocol::DatabaseObject& data);

    Ref<backend::Portrait> profileImage = Bind("portrait");
    Ref<Rank> imageLevel = Bind("imageLevel");
    Ref<Label> textRank = Bind("textRank");
    Ref<Label> textName = Bind("textName");
    Ref<Label> textLevel = Bind("textLevel");
    Ref<Label> textScore = Bind("textScore");
    Ref<Label> textPlay = Bind("textPlay");
    Ref<Label> textWin = Bind("textWin");
    Ref<Label> textChips = Bind("textChips");
    Ref<Label> textLogin = Bind("textLogin");
};

} // namespace lobby
