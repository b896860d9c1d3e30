#pragma once

#include "engine/base/Math.h"
#include "engine/binding/Property.h"
#include "engine/tween/Tween.h"

namespace engine {
class Tweens;
}

namespace game {

/// The cheer for a trick: a caption and the points that it has earned.
class TrickPanel final : public engine::DataContext {
public:
    /// How the panel takes new points.
    enum class Pace {
        Slow,  ///< The old points shrink, then the new ones land with a shake.
        Quick, ///< All within half a second, for points that keep coming.
    };

    TrickPanel(engine::Tweens& tweens, Pace pace) : _tweens(tweens), _pace(pace) {}

    void Show(std::string text, int pointsCount);
    void SetCounter(int pointsCount);
    /// Only fades: the texts stay readable on the way out.
    void Hide();

    engine::TextProperty Text{*this, "Text"};
    engine::TextProperty CounterText{*this, "CounterText"};
    engine::Property<float> Alpha{*this, "Alpha"};
    engine::Property<engine::Vec3> Scale{*this, "Scale"};
    engine::Property<engine::Vec3> CounterTextScale{*this, "CounterTextScale"};
    /// Euler angles in degrees.
    engine::Property<engine::Vec3> Rotation{*this, "Rotation"};

private:
    engine::Tween Shake();
    engine::Tween ScaleCounter(engine::Vec3 from, engine::Vec3 to, float duration);
    void WritePoints(int pointsCount);

    engine::Tweens& _tweens;
    Pace _pace;
    engine::Tween _initSequence;
    engine::Tween _counterSequence;
};

} // namespace game
