#pragma once

// Weak references and guarded callbacks: how anything that answers later avoids touching an object
// that has gone in the meantime. Main loop only.

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace core {

// Tells whether a Trackable still lives. An empty token stands for one that does not.
class LifeToken {
public:
    LifeToken() = default;
    bool Alive() const { return alive && *alive; }

private:
    friend class Trackable;
    explicit LifeToken(std::shared_ptr<const bool> flag) : alive(std::move(flag)) {}

    std::shared_ptr<const bool> alive;
};

// Base of (or a member in) anything that owns callbacks or is referred to weakly.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { Expire(); }

    LifeToken Token() const { return LifeToken(alive); }
    bool Alive() const { return *alive; }

    // Wraps a callback so that it does nothing once this object has gone.
    template <class Function>
    auto Guard(Function function) const {
        return [ token = Token(), function = std::move(function) ]<class... Args>(
            Args && ... args) requires std::invocable<const Function&, Args...> {
            if (token.Alive())
                function(std::forward<Args>(args)...);
        };
    }

protected:
    // Ends the object's life for all observers ahead of its deletion.
    void Expire() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// An owner for callbacks that can be dropped together, such as the answers to a superseded request.
class CallbackScope {
public:
    template <class Function>
    auto Guard(Function function) const {
        return owner->Guard(std::move(function));
    }
    const Trackable& Owner() const { return *owner; }
    void DropAll() { owner = std::make_unique<Trackable>(); }

private:
    std::unique_ptr<Trackable> owner = std::make_unique<Trackable>();
};

// A weak pointer to a Trackable: reads as null once the object has gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), token(object ? object->Token() : LifeToken()) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return token.Alive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!token.Alive())
            throw std::logic_error("use of an absent reference");
        return *object;
    }

private:
    T* object = nullptr;
    LifeToken token;
};

} // namespace core
