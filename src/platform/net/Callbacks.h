#pragma once

// Who waits for the answer of a service call. Written in place, as in
//     database.Load(table, key, {this, onLoaded, onError});
// One of the two is called, later and never inside the call, unless the owner has gone. Either may be empty.

#include "core/Signal.h"

#include <QString>

namespace platform {

struct ServiceError {
    // The code's name, such as "RoomIsFull"; protocol/Operations.h lists them.
    QString code;
    QString message;
};

template <class... Results>
class Callbacks {
public:
    using OnSuccess = std::function<void(Results...)>;
    using OnError = std::function<void(const ServiceError&)>;

    // Nobody waits.
    Callbacks() = default;
    Callbacks(const core::Trackable* owner, OnSuccess onSuccess, OnError onError = {})
        : owner(owner->Token()), onSuccess(std::move(onSuccess)), onError(std::move(onError)) {}

    void Succeed(Results... results) const {
        if (owner.Alive())
            core::Call(onSuccess, std::move(results)...);
    }

    void Fail(const ServiceError& error) const {
        if (owner.Alive())
            core::Call(onError, error);
    }

    // The same waiting caller, for an answer of another type that `convert` turns into its result.
    template <class Source, class Convert>
    Callbacks<Source> From(Convert convert) const {
        Callbacks<Source> outer;
        outer.owner = owner;
        outer.onError = onError;
        outer.onSuccess = [inner = *this, convert](Source source) {
            if constexpr (sizeof...(Results) == 0) {
                convert(source);
                inner.Succeed();
            } else {
                inner.Succeed(convert(source));
            }
        };
        return outer;
    }

private:
    template <class...>
    friend class Callbacks;

    core::LifeToken owner;
    OnSuccess onSuccess;
    OnError onError;
};

} // namespace platform
