#pragma once

#include "engine/core/object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace ys {

using Action = std::function<void()>;

/// Tells member functions apart, whatever their types. The default stands for "no member function".
struct MethodId {
    std::array<std::uintptr_t, 2> words{};

    MethodId() = default;
    template <class Method>
    explicit MethodId(Method method) {
        static_assert(sizeof method == sizeof words);
        std::memcpy(words.data(), &method, sizeof method);
    }
    bool operator==(const MethodId&) const = default;
};

/// A list of callbacks, called in the order in which they were added. It may be changed, called again or destroyed
/// during its own call: a callback added meanwhile waits for the next call, a removed one is skipped. The callbacks of
/// a destroyed owner drop out by themselves. An error in one callback reaches the caller.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    /// The method takes the signal's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void add(Owner* owner, Method method) {
        append(owner->objectId(), MethodId(method), [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
                (owner->*method)(args...);
            else
                (owner->*method)();
        });
    }
    void add(const Object* owner, Callback callback) { append(owner->objectId(), {}, std::move(callback)); }
    /// For a callback that captures nothing that the signal could outlive.
    void add(Callback callback) { append({}, {}, std::move(callback)); }

    /// Takes out the last occurrence.
    template <class Method>
    void remove(const Object* owner, Method method) {
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
            if ((*entry)->owner != owner->objectId() || (*entry)->method != MethodId(method)) continue;
            (*entry)->removed = true;
            break;
        }
        prune();
    }
    void removeAll(const Object* owner) {
        for (auto& entry : _entries) entry->removed |= entry->owner == owner->objectId();
        prune();
    }
    void clear() {
        for (auto& entry : _entries) entry->removed = true;
        _entries.clear();
    }
    bool empty() const {
        for (const auto& entry : _entries)
            if (entry->live()) return false;
        return true;
    }

    void operator()(Args... args) const {
        const auto entries = _entries;
        for (const auto& entry : entries)
            if (entry->live()) entry->callback(args...);
    }

private:
    struct Entry {
        ObjectId owner;
        MethodId method;
        Callback callback;
        bool removed = false;

        bool live() const { return !removed && (owner == ObjectId{} || owner.alive()); }
    };

    void append(ObjectId owner, MethodId method, Callback callback) {
        prune();
        if (callback) _entries.push_back(std::make_shared<Entry>(Entry{owner, method, std::move(callback)}));
    }
    void prune() {
        std::erase_if(_entries, [](const auto& entry) { return !entry->live(); });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace ys
