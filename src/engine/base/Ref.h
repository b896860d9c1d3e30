#pragma once

#include <cassert>
#include <memory>

namespace engine {

/// Base of whatever a `Ref` can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False once the object has been destroyed, even though its memory is kept until the end of the frame.
    bool IsAlive() const { return *_isAlive; }

protected:
    ~Tracked() { Expire(); }
    void Expire() { *_isAlive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

/// A pointer to a scene object, transform or component that becomes null when its target is destroyed.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(T* target) : _target(target), _isAlive(target ? target->Tracked::_isAlive : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return _isAlive && *_isAlive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        assert(Get());
        return _target;
    }

    /// It was given a target, which has since been destroyed.
    bool IsStale() const { return _isAlive && !*_isAlive; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _isAlive;
};

} // namespace engine
