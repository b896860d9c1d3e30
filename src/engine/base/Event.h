#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Keeps one listener attached to an event until it is reset or destroyed. It may outlive the event.
class [[nodiscard]] Connection final {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<bool> isAttached) : _isAttached(std::move(isAttached)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&& other) noexcept {
        Reset();
        _isAttached = std::move(other._isAttached);
        return *this;
    }
    ~Connection() { Reset(); }

    void Reset() {
        if (_isAttached)
            *_isAttached = false;
        _isAttached.reset();
    }

private:
    std::shared_ptr<bool> _isAttached;
};

/// A list of listeners, called in the order in which they were added. A listener added while the event is being raised
/// misses that call; one detached before its turn is skipped.
template <class... Args>
class Event final {
public:
    Connection Listen(std::function<void(Args...)> callback) {
        DropDetached();
        const auto listener = std::make_shared<Listener>(Listener{std::move(callback)});
        _listeners.push_back(listener);
        return Connection(std::shared_ptr<bool>(listener, &listener->IsAttached));
    }

    /// Returns whether anyone was listening.
    bool Raise(Args... args) {
        bool isHeard = false;
        ++_depth;
        for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) {
            if (!_listeners[i]->IsAttached)
                continue;
            isHeard = true;
            _listeners[i]->Callback(args...);
        }
        --_depth;
        return isHeard;
    }

    std::size_t ListenerCount() {
        DropDetached();
        return _listeners.size();
    }

private:
    struct Listener {
        std::function<void(Args...)> Callback;
        bool IsAttached = true;
    };

    void DropDetached() {
        if (_depth == 0)
            std::erase_if(_listeners, [](const auto& listener) { return !listener->IsAttached; });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
    int _depth = 0;
};

} // namespace engine
