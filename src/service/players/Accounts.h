#pragma once

// The players' own records, by connect id: balances, VIP time, experience and rights. A computer
// player's record is reached in the same way. Each call is one transaction; Database::Transaction joins
// several.

#include "service/players/Levels.h"

namespace service {

// How a player appears to others.
struct Identity {
    QString connectId;
    QString firstname;
    QString lastname;
    int avatar = 0;
};

template <class T>
struct Change {
    T before{};
    T after{};
};

// What a reward or a purchase gives, and what giving it did.
struct Goods {
    double chips = 0;
    double golds = 0;
    int vipDays = 0;
};

struct Receipt {
    Goods goods;
    Change<double> chips;
    Change<double> golds;
    Change<QDateTime> vipEnd;
};

bool IsComputer(const QString& connectId);

class Accounts {
public:
    explicit Accounts(Records& records) : records(records) {}

    bool Exists(const QString& player);
    // Empty for a player who does not exist.
    DatabaseObject Load(const QString& player);
    void Update(const QString& player, const std::function<void(DatabaseObject&)>& change);

    Identity Identify(const QString& player);
    // Takes over the name and avatar that a player states on joining a room: "fn", "ln", "av".
    void AdoptAppearance(const QString& player, const protocol::TextMap& joinData);

    double Balance(const QString& player, Currency currency = Currency::Chips);
    // These throw Refused for an amount that is negative or not finite, and Debit for one above the balance.
    Change<double> Credit(const QString& player, Currency currency, double amount);
    Change<double> Debit(const QString& player, Currency currency, double amount);
    Receipt Give(const QString& player, const Goods& goods);

    bool IsVip(const QString& player);
    bool IsAdmin(const QString& player);
    void SetAdmin(const QString& player, bool admin);

    double Experience(const QString& player);
    int Level(const QString& player) { return LevelOf(Experience(player)); }
    // Gives the new total.
    double AddExperience(const QString& player, double amount);

    // The end of a suspension that is still running.
    std::optional<QDateTime> SuspendedUntil(const QString& player);
    void Suspend(const QString& player, const QDateTime& until);
    // Throws Refused while the player is suspended.
    void RequireNotSuspended(const QString& player);

private:
    Change<double> Add(const QString& player, const QString& path, double amount);

    Records& records;
};

} // namespace service
