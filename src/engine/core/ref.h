#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace busline {

/// Whatever a `Ref` can point at, and so whatever can own an event handler.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

private:
    template <class>
    friend class Ref;
    friend class World;

    /// Empties every `Ref` to this ahead of its destructor.
    void Expire() { life.reset(); }

    std::shared_ptr<void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A pointer that reads as empty once its target is destroyed. Hold one for anything that outlives a call.
///
/// It converts to and from `T*`, so functions take and return plain pointers. Going through an empty one throws,
/// which ends the running callback with an error in the log.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object) {
        if (object) life = static_cast<const Tracked*>(object)->life;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (life.expired()) ThrowEmptyRef(typeid(T*));
        return target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<void> life;
};

}  // namespace busline
