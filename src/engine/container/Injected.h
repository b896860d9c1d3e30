#pragma once

#include <cassert>

namespace engine {

/// A service of a scene component, which exists before its services do. `Container::Inject` fills it in `Construct`.
template <class T>
class Injected final {
public:
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        assert(_service);
        return static_cast<T*>(_service);
    }

private:
    friend class Container;

    void* _service = nullptr;
};

} // namespace engine
