#pragma once

// A list of handlers, each tied to an owner. Handlers may add and remove handlers, or destroy the
// signal itself, while it is being emitted.

#include "core/Lifetime.h"

#include <functional>
#include <memory>
#include <vector>

namespace core {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    void Add(const Trackable* owner, Handler handler) {
        std::erase_if(entries, [](const auto& entry) { return !entry->token.Alive(); });
        entries.push_back(std::make_shared<Entry>(Entry{owner, owner->Token(), std::move(handler)}));
    }

    // Replaces every handler by this one.
    void Set(const Trackable* owner, Handler handler) {
        Clear();
        Add(owner, std::move(handler));
    }

    void Remove(const Trackable* owner) {
        for (const auto& entry : entries)
            if (entry->owner == owner)
                entry->token = {};
        std::erase_if(entries, [owner](const auto& entry) { return entry->owner == owner; });
    }

    void Clear() {
        for (const auto& entry : entries)
            entry->token = {};
        entries.clear();
    }

    void Emit(Args... args) const {
        for (const auto& entry : std::vector(entries))
            if (entry->token.Alive() && entry->handler)
                entry->handler(args...);
    }

private:
    struct Entry {
        const Trackable* owner;
        LifeToken token;
        Handler handler;
    };

    std::vector<std::shared_ptr<Entry>> entries;
};

// Calls an optional callback when it is given.
template <class Function, class... Args>
void Call(const Function& function, Args&&... args) {
    if (function)
        function(std::forward<Args>(args)...);
}

} // namespace core
