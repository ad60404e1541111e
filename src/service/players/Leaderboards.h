#pragma once

// Thirteen groups of rankings, each with a new board every half month. Of two equal scores the earlier ranks
// higher.

#include "service/players/Accounts.h"

namespace service {

namespace leaderboard {
inline const QString QiuQiu = "qiuqiu";
inline const QString DoubleNine = "doubledragons";
inline const QString Big = "bigisgood";
inline const QString Big43 = "bigbiggest";
inline const QString Small = "justninedots";
inline const QString Small5 = "smallsmallest";
inline const QString Twin = "thetwins";
inline const QString SixDevil = "sonofevil";
inline const QString Baccarat = "baccarat";
inline const QString BaccaratDraw = "baccaratdraw";
inline const QString BaccaratQiu = "baccaratqiu";
inline const QString BaccaratTwin = "baccarattwin";
inline const QString BaccaratSix = "baccaratsix";
} // namespace leaderboard

struct Standing {
    QString player;
    int rank = 0;
    qint64 score = 0;
};

class Leaderboards {
public:
    Leaderboards(Database& database, Accounts& accounts);

    // Such as "2026-03-01-15" or "2026-03-16-31".
    static QString CurrentBoard();

    // These write to the current board, and throw Refused for a group that does not exist.
    void AddScore(const QString& group, const QString& player, qint64 points);
    void SetScore(const QString& group, const QString& player, qint64 score);
    // One more game played on the QiuQiu or the Baccarat board, and what it won, as the ranking rows show
    // them.
    void CountGame(const QString& group, const QString& player, double won);

    // The positions from `start`, counted from 0; those that lie outside the board are left out.
    std::vector<Standing> Range(const QString& group, const QString& board, qint64 start, int count);
    std::optional<Standing> Find(const QString& group, const QString& board, const QString& player);

private:
    void OpenCurrentBoard();
    void Write(const QString& group, const QString& player, qint64 score);

    Database& database;
    Accounts& accounts;
};

} // namespace service
