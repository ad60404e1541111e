/*
 * Fills one leaderboard row from a ranked entry, and from the player's record when the entry
 * carries one. SetItem writes rank, score and highlight on each call and leaves the rest to
 * SetRecord, while Reset empties what SetRecord filled. A row that is used again must therefore be
 * reset first, or an entry without a record would keep the previous player's name and picture.
 */
#include "lobby/leaderboard/RowRankItem.h"

#include "app/model/Levels.h"

namespace lobby {

namespace {

// A game's first board also names that game's counters in a player's record.
EnumLeaderGroupId GameOf(EnumLeaderGroupId group) {
    // Relies on the order of the enum: baccarat and the groups after it belong to Baccarat, those
    // before it to QiuQiu.
    return group >= EnumLeaderGroupId::baccarat ? EnumLeaderGroupId::baccarat : EnumLeaderGroupId::qiuqiu;
}

} // namespace

QString ScoreText(EnumLeaderGroupId group, qint64 score) {
    return GameOf(group) == EnumLeaderGroupId::baccarat ? Util::FormatChip(double(score)) : ToText(score);
}

void RowRankItem::SetItem(EnumLeaderGroupId group, const backend::LeaderboardDataItem& item,
                          Highlight highlight) {
    SetProperty("highlight", EnumName(highlight));
    textRank->SetText("#" + ToText(item.entry.rank));
    textScore->SetText(ScoreText(group, item.entry.score));
    if (item.data)
        SetRecord(group, *item.data);
}

void RowRankItem::SetRecord(EnumLeaderGroupId group, const protocol::DatabaseObject& data) {
    // Experience can lead past the highest level, so the level is capped before it picks a sprite
    // and a text.
    const int level = std::min(Levels::LevelByExp(data.GetDouble("Achievements.Exp")), TopLevel);
    const auto period =
        data.GetObject(Format("Leaderboard.{0}.{1}", GameOf(group), PIO::Leaderboards().BoardIdString()));
    const int played = period.GetInt("playcount");
    const double won = period.GetDouble("winvalue");

    profileImage->Show(data);
    textName->SetText(data.GetString("Online.Firstname"));
    imageLevel->SetSprite(level);
    textLevel->SetText(Levels::LevelToString(level));
    textChips->SetText("$" + Util::FormatNumber(data.GetDouble("Chips")));
    // Zero, as for a player with no hands counted in this period, shows as a dash.
    textPlay->SetText(played > 0 ? ToText(played) : "-");
    textWin->SetText(won > 0 ? Util::FormatNumber(won) : "-");
    textLogin->SetText(DateUtil::GetPrettyDate(data.GetDateTime("Misc.LastLogin", DateUtil::MinDate())));
}

void RowRankItem::Reset() {
    profileImage->Clear();
    // Names the base class's SetSprite to empty the picture, since the row otherwise passes Rank a
    // level number.
    imageLevel->Image::SetSprite({});
    for (Label* label : {textName, textLevel, textPlay, textWin, textChips, textLogin})
        label->SetText({});
}

} // namespace lobby
