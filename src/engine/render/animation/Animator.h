#pragma once

#include <string_view>
#include <vector>

#include "engine/render/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

class Tintable;

/// Plays the first of its clips whose conditions hold, and blends over when another takes its place. Poses are
/// relative to where each object rests, so layout and tweens may move the objects meanwhile. Disabling it freezes it.
class Animator final : public Component {
public:
    void SetInteger(std::string_view name, int value) { _parameters[std::string(name)] = value; }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    /// Plays the clip of that trigger once, from its start.
    void SetTrigger(std::string_view name);
    /// Puts every object at rest and time at 0.
    void Rewind();

    void Load(Fields& fields) override;
    void LateUpdate() override;

private:
    /// A property that others may write as well: any value but the last one written here is its new rest.
    template <class T>
    struct Driven {
        T RestGiven(T current) {
            if (current != Written)
                Rest = current;
            return Rest;
        }

        T Rest{};
        T Written{};
    };

    /// An object that some clip moves.
    struct Channel {
        void Apply(const AnimationPose& pose);

        Ref<SceneObject> Target;
        Tintable* Tint;
        AnimationPose Applied{};
        AnimationPose BlendStart{};
        Driven<Vec3> Position{};
        Driven<float> Angle{};
        Driven<Vec3> Scale{};
        Driven<engine::Color> Color{};
    };

    const AnimationClip* ChooseClip() const;
    void SwitchTo(const AnimationClip* clip);
    void Animate(Channel& channel, float fraction) const;

    std::vector<AnimationClip> _clips;
    std::vector<Channel> _channels;
    AnimationParameters _parameters;
    const AnimationClip* _clip = nullptr;
    float _time = 0;
    float _blendSeconds = 0.1f;
    bool _isUnscaled = false;
};

} // namespace engine
