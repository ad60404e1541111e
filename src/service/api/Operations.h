#pragma once

// What an authenticated app may ask of the game service outside a room.

#include "service/Context.h"

#include <span>

namespace service {

struct Call {
    Context& context;
    // The caller's connect id, proven by the session.
    const QString& player;
    const DatabaseObject& arguments;

    QStringList Texts(const QString& name) const { return protocol::UnpackTexts(arguments.GetArray(name)); }
    TextMap Map(const QString& name) const { return protocol::UnpackTextMap(arguments.GetArray(name)); }
};

// By the operation's name. A handler runs as one transaction; it gives the result or throws Refused.
using Operations = std::map<QString, std::function<DatabaseObject(const Call&)>>;

// Loading, saving and deleting records, within what a player may.
void AddDatabaseOperations(Operations& operations);
// The room list, the vault and the achievements.
void AddListOperations(Operations& operations);
void AddLeaderboardOperations(Operations& operations);

// Checks the credentials and gives the session. Throws Refused.
DatabaseObject Authenticate(Context& context, const DatabaseObject& request);

// Up to `count` elements from `start`, whatever numbers the caller sent.
template <class T>
std::span<const T> Page(const std::vector<T>& all, int start, int count) {
    const std::span rest = std::span(all).subspan(std::clamp<qsizetype>(start, 0, std::ssize(all)));
    return rest.first(std::clamp<qsizetype>(count, 0, std::ssize(rest)));
}

// The result that is a list, with each element packed by the given function.
template <class Range, class Pack>
DatabaseObject ListResult(const Range& elements, Pack pack) {
    DatabaseArray list;
    for (const auto& element : elements)
        list << pack(element);
    return {{"list", list}};
}

} // namespace service
