#pragma once

#include <bitset>

#include "engine/base/Ref.h"

namespace engine {

class Container;
class Engine;
class Fields;
class SceneObject;
class Transform;

/// The hooks that the scene calls over and over.
enum class FrameHook { FixedUpdate, Update, LateUpdate };
inline constexpr std::size_t FrameHookCount = 3;

/// One piece of behaviour or data on a scene object. Its life:
/// `Load` (every object of its scene or template exists), `Construct` (all of them are loaded), `Awake` when its
/// object first becomes active, `OnEnable`, `Start` before its first frame hook, the frame hooks while it is active and
/// enabled, `OnDisable`, and `OnDestroy`. Any hook may switch, make or destroy any object.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }
    engine::Transform& Transform() const;
    Engine& GetEngine() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Reads its fields from the scene or template.
    virtual void Load(Fields&) {}
    /// Takes its services and subscribes to signals. An override calls that of its base class first.
    virtual void Construct(Container&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// Before the solver, in each physics step.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Its object, or one above it, has got another parent or another place among its siblings.
    virtual void OnReparented() {}
    /// Only for a component that has been awake.
    virtual void OnDestroy() {}

    /// Runs `Construct` unless it has run already.
    void EnsureConstructed(Container& container);

private:
    friend class SceneObject;
    friend class Scene;

    /// Runs the hooks that bring it in line with its own switch and its object's.
    void Refresh();
    void Destroy();

    SceneObject* _object = nullptr;
    std::bitset<FrameHookCount> _hooks;       ///< Those that its class overrides.
    std::bitset<FrameHookCount> _listedHooks; ///< Those for which the scene has it in a list.
    bool _isEnabled = true;
    bool _isConstructed = false;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _isStarted = false;
};

/// Which frame hooks a class overrides, so that the scene need not call the empty ones.
template <class T>
std::bitset<FrameHookCount> FrameHooksOf() {
    using Inherited = void (Component::*)();
    std::bitset<FrameHookCount> hooks;
    hooks[0] = !requires(Inherited hook) {
        hook = &T::FixedUpdate;
    };
    hooks[1] = !requires(Inherited hook) {
        hook = &T::Update;
    };
    hooks[2] = !requires(Inherited hook) {
        hook = &T::LateUpdate;
    };
    return hooks;
}

} // namespace engine
