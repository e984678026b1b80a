#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/statics.h"

namespace busline {

/// Calls its handlers in the order they were added. Each handler has an owner and ends with it.
///
/// A handler may add or remove handlers, raise the event again, or destroy it.
template <class... Args>
class Event {
public:
    /// `handler` is a method of `owner` or any callable. It may leave out the event's arguments.
    ///
    ///     button->Clicked.Add(this, &Horn::Cycle);
    ///     bank->OnCoinsChanged.Add(label, [label](int coins) { ... });
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if (!owner) return;
        std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
        entries.push_back(std::make_shared<Entry>(owner, Bind(owner, std::move(handler))));
    }

    template <class Owner, class Handler>
    void Add(const Ref<Owner>& owner, Handler handler) {
        Add(owner.Get(), std::move(handler));
    }

    /// Removes every handler of that owner.
    void Remove(const Tracked* owner) {
        for (const auto& entry : entries) {
            if (entry->owner.Get() == owner) entry->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& entry : entries) entry->owner = nullptr;
        entries.clear();
    }

    int HandlerCount() const {
        int count = 0;
        for (const auto& entry : entries) count += entry->owner ? 1 : 0;
        return count;
    }

    void Raise(Args... args) const {
        for (const auto& entry : std::vector(entries)) {
            if (entry->owner) Guarded([&] { entry->call(args...); });
        }
    }

private:
    using Call = std::function<void(Args...)>;

    struct Entry {
        Ref<const Tracked> owner;
        Call call;
    };

    template <class Owner, class Handler>
    static Call Bind(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Bind(owner, std::bind_front(handler, owner));
        } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

/// An event that belongs to a class, not to an object: `static inline StaticEvent<> LanguageChanged;`
template <class... Args>
class StaticEvent final : public Event<Args...>, Resettable {
    void Reset() override { this->Clear(); }
};

}  // namespace busline
