/*
 * Sums smooth noise over all running shakes each frame and writes the result as the object's local
 * position and rotation. ShakeOnce adds an entry, and Update takes each one from fading in to
 * fading out and erases it when its strength is used up. Callers hold only an id, so a shake that
 * has ended is simply not found.
 */
#include "engine/render/effects/CameraShaker.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/render/Noise.h"
#include "engine/scene/SceneObject.h"

namespace engine {

CameraShaker::ShakeId CameraShaker::ShakeOnce(const ShakeSettings& settings) {
    // Without a fade in the shake starts at full strength and already fading out, so Advance never
    // divides by a FadeIn of 0.
    const bool isSudden = settings.FadeIn <= 0;
    _shakes.push_back({++_lastId, settings, isSudden ? 1.0f : 0.0f, isSudden});
    return _lastId;
}

bool CameraShaker::IsShaking(ShakeId id) const {
    return std::ranges::find(_shakes, id, &Shake::Id) != _shakes.end();
}

void CameraShaker::StartFadeOut(ShakeId id, float seconds) {
    const auto shake = std::ranges::find(_shakes, id, &Shake::Id);
    if (shake == _shakes.end())
        return;
    shake->Settings.FadeOut = seconds;
    shake->IsFadingOut = true;
}

void CameraShaker::Update() {
    if (_shakes.empty())
        return;
    Vec3 position(0);
    Vec3 rotation(0);
    for (auto shake = _shakes.begin(); shake != _shakes.end();) {
        if (!shake->Advance(GetEngine().Clock().DeltaTime())) {
            shake = _shakes.erase(shake);
            continue;
        }
        // The axes are out of step, or the shake would run along one line.
        const auto noise = [&](std::uint32_t axis) {
            return SmoothNoise(shake->Phase + static_cast<float>(axis) / 3, shake->Id * 3 + axis);
        };
        const Vec3 swing = Vec3(noise(0), noise(1), noise(2)) * shake->Settings.Magnitude * shake->Strength;
        position += swing * shake->Settings.PositionInfluence;
        rotation += swing * shake->Settings.RotationInfluence;
        ++shake;
    }
    // The frame that erases the last shake still gets here with both sums at zero, which puts the
    // object back to rest.
    Transform().SetLocalPosition(position);
    Transform().SetLocalEulers(rotation);
}

bool CameraShaker::Shake::Advance(float seconds) {
    Phase += seconds * Settings.Roughness;
    if (IsFadingOut) {
        // The rate is that of a full fade: a shake stopped at strength 0.5 with a FadeOut of 2
        // lasts 1 second.
        Strength = Settings.FadeOut > 0 ? Strength - seconds / Settings.FadeOut : 0;
        return Strength > 0;
    }
    Strength = std::min(Strength + seconds / Settings.FadeIn, 1.0f);
    IsFadingOut = Strength == 1;
    return true;
}

} // namespace engine
