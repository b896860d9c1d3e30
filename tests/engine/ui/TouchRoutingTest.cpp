/*
 * Plays finger movements on a test canvas and checks who gets them: a button, a scrolling list or
 * the game behind the interface. The game sees a touch through the engine's input only if nothing
 * in the interface took it. Clicks are counted by a listener in the fixture, and a finger stays
 * down after a drag until it is lifted or cancelled. The last test asks the interface itself which
 * buttons a tap could press.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/UserInterface.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"
#include "support/TestCanvas.h"

namespace engine {
namespace {

constexpr auto SmallButton = R"({"RectTransform": {"Size": 100}, "Button": {}})";
// The content is 1400 high in a view of 400, which leaves 1000 units to scroll. One button covers
// all of it, so any touch on the list also starts on a button.
constexpr auto List = R"({"RectTransform": {"Size": 400}, "ScrollArea": {"Content": "Rows"}, "Clip": {}, "children": {
    "Rows": {"RectTransform": {"Anchor": "Top", "Pivot": "Top", "Size": [400, 1400]}, "Button": {}}}})";

class TouchRouting : public testing::Test, public TestCanvas {
protected:
    SceneObject& ShowCounted(std::string_view json) {
        SceneObject& object = Show(json);
        // The JSON must contain a button, on the object itself or below it, since the result is
        // used without a check. Keeping the connection in the fixture lets the count go on after
        // this method returns.
        _clicked = object.GetComponentInChildren<Button>()->Clicked.Listen([this] { ++_clicks; });
        return object;
    }

    int _clicks = 0;
    Connection _clicked;
};

TEST_F(TouchRouting, OnlyVisibleTargetsKeepATouchFromTheGame) {
    // A disabled button still takes the touch, but a disabled slider doesn't. In the last case the
    // child reaches from -150 to 750, but its parent clips it to 250 to 350, so a finger between 0
    // and 200 touches nothing visible.
    const std::pair<const char*, bool> cases[] = {
        {SmallButton, true},
        {R"({"Button": {"Interactable": false}})", true},
        {R"({"TouchBlocker": {}})", true},
        {R"({"Image": {}})", false},
        {R"({"Slider": {"Interactable": false}})", false},
        {R"({"Button": {}, "CanvasGroup": {"Alpha": 0}})", false},
        {R"({"Button": {}, "CanvasGroup": {"Touchable": false}})", false},
        {R"({"Button": {}, "scale": 0})", false},
        {R"({"position": [300, 0], "RectTransform": {"Size": 100}, "Clip": {},
             "children": {"Wide": {"RectTransform": {"Size": 900}, "Button": {}}}})",
         false},
    };
    for (const auto& [json, isTaken] : cases) {
        SceneObject& object = Show(json);
        // The finger ends up outside the small button, at 200 against an edge at 50, and the touch
        // must still belong to where it began.
        Drag({0, 0}, {200, 0}, 2);
        EXPECT_EQ(Engine.Input().Touches().empty(), isTaken) << json;
        Up();
        object.Destroy();
    }
}

TEST_F(TouchRouting, AButtonClicksOnlyWhenTheFingerIsLiftedFromIt) {
    SceneObject& button = ShowCounted(SmallButton);
    // The button reaches 50 units from its centre, so lifting at 40 clicks and lifting at 80 below
    // doesn't.
    Drag({0, 0}, {40, 0}, 2);
    Up();
    EXPECT_EQ(_clicks, 1);

    Drag({0, 0}, {80, 0}, 2);
    Up();
    Down({0, 0});
    Engine.Input().CancelFingers();
    RunFrames(2);
    Down({0, 0});
    // The finger went down on the button, but something else lies under it when it is lifted, so
    // this is no click.
    SceneObject& cover = Show(R"({"TouchBlocker": {}})");
    Up();
    cover.Destroy();
    Down({0, 0});
    button.Destroy();
    // The pressed button no longer exists here, and lifting the finger must cope with that.
    Up();
    EXPECT_EQ(_clicks, 1);
}

TEST_F(TouchRouting, ADragOnAButtonScrollsAndGlidesWithoutClicking) {
    const auto& rows = RectTransform::Of(*ShowCounted(List).Find("Rows"));
    Drag({0, -100}, {0, 100}, 10);
    Up();
    const float released = rows.AnchoredPosition().y;
    // The rows follow the finger over its 200 units. The tolerance leaves room for movement that
    // passes before the drag is taken for scrolling.
    EXPECT_NEAR(released, 200, 20);
    RunFrames(10);
    EXPECT_GT(rows.AnchoredPosition().y, released + 50);

    Tap({0, 0});
    EXPECT_EQ(_clicks, 0) << "this tap only stops the list";
    Tap({0, 0});
    EXPECT_EQ(_clicks, 1);
}

TEST_F(TouchRouting, AListSpringsBackToItsEnds) {
    const auto& rows = RectTransform::Of(*Show(List).Find("Rows"));
    // The second flick starts from the end that the first one reached. Both must come to rest
    // exactly on an end, 1000 or 0, however far the list was thrown.
    for (const auto& [flick, rest] : {std::pair(340.0f, 1000.0f), std::pair(-340.0f, 0.0f)}) {
        Drag({0, 0}, {0, flick}, 4);
        Up();
        RunSeconds(3);
        EXPECT_NEAR(rows.AnchoredPosition().y, rest, 0.5f);
    }
}

TEST_F(TouchRouting, ReachableButtonsAreThoseThatATapWouldPress) {
    Show(R"({"children": {
        "Covered": {"RectTransform": {"Size": 100}, "Button": {"Command": "Covered"}},
        "Backdrop": {"Button": {"Command": "Window.OnClickBack"}},
        "Window": {"RectTransform": {"Size": 600}, "TouchBlocker": {}},
        "Away": {"position": [0, 500], "RectTransform": {"Size": 100}, "Button": {"Command": "Away"}},
        "Next": {"position": [100, 0], "extends": "screens/kit/button",
                 "with": {"command": "OnClickStep", "argument": true, "key": "TK_BUTTON_MENU"}}}})");
    std::vector<std::string> found;
    for (const ReachableButton& button : Engine.UI().ReachableButtons())
        found.push_back(fmt::format("{}|{}|{}|{}", button.Command, button.Argument, button.Caption, button.Position));
    // Topmost buttons come first, with positions counted from a corner of the canvas: 640 + 100 =
    // 740. The window hides the middle of the backdrop from 340 to 940, so the point given for it
    // is at 192. Covered lies beneath both, and Away begins at 450, above the edge at 360.
    EXPECT_EQ(found,
              (std::vector<std::string>{"OnClickStep|true|Menu|(740.0, 360.0)", "OnClickBack|||(192.0, 360.0)"}));
}

} // namespace
} // namespace engine
