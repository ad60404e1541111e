#pragma once

// The made-up players that developers sign in as. Only a service in development mode lets them in, from any
// device and without a profile of their own; an ordinary service treats them as strangers.

#include <QString>

#include <algorithm>
#include <array>

namespace protocol {

struct DevelopmentAccount {
    // With the "fb" provider, so the connect id is "fb" followed by this.
    const char* id;
    const char* firstname;
    const char* lastname;
    // Empty for all but one of them.
    const char* email = "";

    QString ConnectId() const { return QString("fb") + id; }
};

inline constexpr std::array<DevelopmentAccount, 12> DevelopmentAccounts{{
    {"900000000000101", "Ardi", "Tester"},
    {"900000000000102", "Bunga", "Tester"},
    {"900000000000103", "Candra", "Tester"},
    {"900000000000104", "Dewi", "Tester"},
    {"900000000000105", "Eko", "Tester"},
    {"900000000000106", "Fajar", "Tester"},
    {"900000000000107", "Gita", "Tester"},
    {"900000000000108", "Hadi", "Tester"},
    {"900000000000109", "Intan", "Tester"},
    {"900000000000110", "Joko", "Tester"},
    {"900000000000111", "Kartika", "Tester"},
    {"9000000112", "Lestari", "Admin", "lestari.admin@example.invalid"},
}};

inline const DevelopmentAccount* FindDevelopmentAccount(const QString& connectId) {
    const auto found = std::ranges::find_if(DevelopmentAccounts, [&](const DevelopmentAccount& account) {
        return account.ConnectId() == connectId;
    });
    return found == DevelopmentAccounts.end() ? nullptr : &*found;
}

} // namespace protocol
