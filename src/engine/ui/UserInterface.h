#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Canvas;
class Input;
class LayoutElement;
class TouchTarget;
struct Touch;

/// A button that a tap would press right now.
struct ReachableButton {
    std::string Command;  ///< Without the path to its context.
    std::string Argument; ///< As it is written in data; empty when there is none.
    std::string Caption;  ///< Its first text, in the current language.
    Vec2 Position;        ///< Where to tap, in screen units from the bottom left.
};

/// Knows the scene's canvases: hands them the touches, and keeps their layout up to date.
class UserInterface final {
public:
    /// A touch that begins on a button, slider, scroll area or blocker is taken from the game until it ends.
    void RouteTouches(Input& input);
    /// Does all the layout that is due. It runs before each frame is drawn; call it to measure something sooner.
    void UpdateLayout();
    /// In the order of the tree, those whose centre is covered last.
    std::vector<ReachableButton> ReachableButtons() const;

    void RequestLayout(LayoutElement& element);
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

private:
    /// A finger and the target that has it.
    struct Grip {
        int FingerId;
        Vec2 Start;
        Ref<engine::Canvas> Canvas;
        Ref<TouchTarget> Target;
    };

    /// Gives whether the touch was taken.
    bool Press(const Touch& touch);
    void Follow(Grip& grip, const Touch& touch);
    void HandToScrollArea(Grip& grip, Vec2 position);
    bool IsHeld(const TouchTarget& target) const;
    TouchTarget* TargetAt(Vec2 screen) const;

    std::vector<Canvas*> _canvases; ///< Topmost first.
    std::vector<Grip> _grips;
    std::vector<Ref<LayoutElement>> _layoutRequests;
};

} // namespace engine
