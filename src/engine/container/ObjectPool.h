#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

namespace engine {

class Container;

struct PoolOptions {
    Template Source;
    int InitialCount = 0;
    std::string GroupName; ///< The top object, made when it is missing, under which the copies lie.
};

/// What every `ObjectPool` does, whatever its component.
class ObjectPoolBase {
public:
    virtual ~ObjectPoolBase() = default;

    /// Makes the initial copies. The container calls it once the pool can be found, since the copies ask for it.
    void Fill(Container& container);
    /// Makes copies until it holds `count`, which from then on it counts as filled with. Only after `Fill`.
    void Reserve(int count);

    int TotalCount() const { return static_cast<int>(_copies.size()); }
    int SpawnedCount() const { return static_cast<int>(_copies.size() - _free.size()); }
    /// The most copies that were out at once.
    int PeakSpawnedCount() const { return _peakSpawnedCount; }
    /// It had to make more copies than it was filled with.
    bool HasGrown() const { return TotalCount() > _options.InitialCount; }
    const std::string& GroupName() const { return _options.GroupName; }

protected:
    explicit ObjectPoolBase(PoolOptions options) : _options(std::move(options)) {}

    Component& TakeCopy();
    /// Does nothing for a copy that is already back.
    void ReturnCopy(Component& copy);

private:
    /// Finds the pooled component of a new copy and runs the creation hook.
    virtual Component& SetUp(SceneObject& copy) = 0;
    void Grow();

    PoolOptions _options;
    SceneObject* _group = nullptr;
    std::vector<Component*> _copies;
    std::vector<Component*> _free;
    int _peakSpawnedCount = 0;
};

/// Inactive copies of one template, each with a `T` on its top object. It grows when it is empty and never shrinks.
/// Pools are found in the container by type, so two pools of one component are two classes derived from this one.
template <class T>
class ObjectPool : public ObjectPoolBase {
public:
    using CreationHook = std::function<void(T&)>;

    explicit ObjectPool(PoolOptions options, CreationHook onCreated = {})
        : ObjectPoolBase(std::move(options)), _onCreated(std::move(onCreated)) {}

    /// A copy that is still inactive, for a caller that prepares it before switching it on.
    T& Take() { return static_cast<T&>(TakeCopy()); }

    T& Spawn() {
        T& copy = Take();
        copy.Object().SetActive(true);
        return copy;
    }

    /// Switches the copy off and puts it back under the pool's group.
    void Despawn(T& copy) { ReturnCopy(copy); }

private:
    Component& SetUp(SceneObject& copy) override {
        T& component = copy.RequireComponent<T>();
        if (_onCreated)
            _onCreated(component);
        return component;
    }

    CreationHook _onCreated;
};

} // namespace engine
