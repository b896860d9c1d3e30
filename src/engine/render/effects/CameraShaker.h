#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct ShakeSettings {
    float Magnitude = 0;
    float Roughness = 0; ///< swings per second
    float FadeIn = 0;    ///< seconds
    float FadeOut = 0;   ///< seconds
    Vec3 PositionInfluence{};
    Vec3 RotationInfluence{}; ///< degrees
};

/// Shakes its object, which is the parent of a camera and rests at the origin. Shakes add up, run on scaled time and
/// are dropped when they have faded out.
class CameraShaker final : public Component {
public:
    /// Names one shake, and goes stale safely. 0 names none.
    using ShakeId = std::uint32_t;

    ShakeId ShakeOnce(const ShakeSettings& settings);
    bool IsShaking(ShakeId id) const;
    /// A duration of 0 ends the shake in the next frame.
    void StartFadeOut(ShakeId id, float seconds);

    void Update() override;

private:
    struct Shake {
        /// False once it has faded out.
        bool Advance(float seconds);

        ShakeId Id;
        ShakeSettings Settings;
        float Strength;
        bool IsFadingOut;
        float Phase = 0;
    };

    std::vector<Shake> _shakes;
    ShakeId _lastId = 0;
};

} // namespace engine
