/*
 * Fills the statistics page from a stored copy of one player's record. Show keeps the record and
 * switches the first toggle on; the group's change handler then calls DrawGame, which also runs
 * when the user picks another game. DrawGame takes the row of Games at the active index and joins
 * its prefix to the key lists to read the counts.
 */
#include "table/popups/social/profile/ProfileStats.h"

#include "app/ui/SpritePooler.h"
#include "app/util/ColorUtil.h"

namespace table {

namespace {

struct GameKeys {
    const char* prefix;
    const char* highestWin;
    // The pictures of its special hands; none for a card game.
    Sprite (*dominoPicture)(int);
};

// Each list is in the order of its toggles or cells.
constexpr std::array<GameKeys, 3> Games{{
    {"Achievements.", "Win", SpritePooler::GetSpecialDomino},
    {"Achievements.QiuQiu.Premium.", "High", SpritePooler::GetSpecialPremium},
    {"Achievements.Texas.", "High", nullptr},
}};
const QStringList ResultKeys{"xWin", "xLose", "xSplit"};
const QStringList ActionKeys{"xAll", "xFold", "xCall", "xRaise", "xCheck"};
const QStringList DominoKeys{"Six", "Twin", "Small5", "Small", "Big43", "Big", "Double"};
const QStringList PokerKeys{"tRFS", "tSFS", "tFOK", "tFUL", "tFLS", "tSTR", "tTOK", "tTWP", "tPAI", "tHIG"};

} // namespace

void ProfileStats::OnCreated() {
    toggleGroup->Init();
    toggleGroup->OnChange.Set(this, [this](Toggle&) { DrawGame(); });
}

void ProfileStats::Show(const protocol::DatabaseObject& player) {
    // The copy must be in place before the toggles change, because DrawGame reads it from their
    // handler.
    data = player;
    // The first toggle may still be on from the previous player; clearing the group lets SetOn
    // change it again.
    toggleGroup->SetAllTogglesOff();
    toggleGroup->Toggles().front()->SetOn(true);
}

void ProfileStats::DrawGame() {
    const GameKeys& game = Games.at(toggleGroup->ActiveIndex());
    const QString prefix = game.prefix;
    statHigh->SetText(Util::FormatChip(data.GetDouble(prefix + game.highestWin)));
    DrawShares(results, prefix, ResultKeys);
    DrawShares(actions, prefix, ActionKeys);

    specialQiuQiu->SetActive(game.dominoPicture != nullptr);
    specialTexas->SetActive(game.dominoPicture == nullptr);
    // A null picture function marks the card game, so the poker hands are filled and the domino
    // cells, now hidden, keep their old values.
    if (!game.dominoPicture)
        return DrawSpecials(pokerHands, prefix, PokerKeys);
    DrawSpecials(dominoHands, prefix, DominoKeys);
    for (int hand = 0; hand < std::ssize(dominoHands); ++hand)
        dominoHands[hand]->SetProperty("source", game.dominoPicture(hand).Name());
}

void ProfileStats::DrawShares(const Cells& cells, const QString& prefix, const QStringList& keys) {
    // Wins 3, losses 1 and splits 0 give 75%, 25% and 0%. Division rounds down, so three equal
    // counts show 33% each. With a total of 0 the cells stay blank and nothing is divided.
    qint64 total = 0;
    for (const QString& key : keys)
        total += data.GetInt(prefix + key);
    for (int index = 0; index < keys.size(); ++index) {
        const qint64 count = data.GetInt(prefix + keys[index]);
        Label& cell = *cells.at(index);
        cell.SetText(total > 0 ? ToText(count) : QString());
        cell.SetProperty("percent",
                         total > 0 ? ToText(std::max<qint64>(count, 0) * 100 / total) + "%" : QString());
    }
}

void ProfileStats::DrawSpecials(const Cells& cells, const QString& prefix, const QStringList& keys) {
    for (int index = 0; index < keys.size(); ++index) {
        const int count = data.GetInt(prefix + keys[index]);
        cells.at(index)->SetText(ToText(count));
        // A hand never made still shows its 0, but in the disabled colour.
        cells.at(index)->SetProperty("tint", count < 1 ? ColorUtil::SpecialDisabledColor : QColor(Qt::white));
    }
}

} // namespace table
