#pragma once

#include <functional>
#include <utility>

namespace busline {

/// A static that is put back when an `Engine` ends, so that the game can quit and start again in one process.
class Resettable {
public:
    Resettable(const Resettable&) = delete;
    Resettable& operator=(const Resettable&) = delete;

    static void ResetAll();

protected:
    Resettable();
    virtual ~Resettable();

private:
    virtual void Reset() = 0;
};

/// Every mutable static of the game is one of these or a `StaticEvent`. Main thread only.
///
///     static inline Static<bool> hasBooted{false};
///     *hasBooted = true;
template <class T>
class Static final : Resettable {
public:
    Static() : initial([] { return T{}; }) {}
    explicit Static(const T& first) : initial([first] { return first; }) {}

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Reset() override { value = initial(); }

    std::function<T()> initial;
    T value = initial();
};

}  // namespace busline
