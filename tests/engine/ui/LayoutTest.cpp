/*
 * Builds interface objects from JSON on a test canvas and compares the boxes that the layout gives
 * them. Boxes are measured in canvas units from the middle of the canvas, 1280 by 720, with y
 * pointing up. Groups and texts are then changed while shown, to check that the sizes depending on
 * them follow within a frame or on request.
 */
#include <gtest/gtest.h>

#include "engine/text/TextTables.h"
#include "engine/ui/graphics/Text.h"
#include "support/TestCanvas.h"

namespace engine {
namespace {

class Layout : public testing::Test, public TestCanvas {
protected:
    /// Centre and size in canvas units, rounded.
    std::array<long, 4> BoxOf(SceneObject& object) {
        // Corners 0 and 2 lie opposite each other, so these two are enough to span the box.
        const auto corners = RectTransform::Of(object).WorldCorners();
        const Rect box = Rect::FromCorners(Canvas.Transform().InverseTransformPoint(corners[0]),
                                           Canvas.Transform().InverseTransformPoint(corners[2]));
        return {std::lround(box.Center().x), std::lround(box.Center().y), std::lround(box.Size.x),
                std::lround(box.Size.y)};
    }
};

using Box = std::array<long, 4>;

TEST_F(Layout, AnchorsPivotsAndMarginsPlaceARectangle) {
    // Positions count from the anchor to the pivot. TopRight is at (640, 360), so an offset of
    // (-50, -48) gives (590, 312). Between anchors a size is added to the span: 640 - 40 = 600.
    // Margins of 100 at the left and 20 at the top move the centre by half of that, to (50, -10).
    const std::pair<const char*, Box> cases[] = {
        {R"({})", {0, 0, 1280, 720}},
        {R"({"position": [-50, -48], "RectTransform": {"Anchor": "TopRight", "Size": 72}})", {590, 312, 72, 72}},
        {R"({"RectTransform": {"Anchor": "Left", "Pivot": "Left", "Size": [100, 20]}})", {-590, 0, 100, 20}},
        {R"({"RectTransform": {"Anchor": "BottomLeft", "AnchorMax": [0.5, 0], "Size": [-40, 10]}})",
         {-320, -360, 600, 10}},
        {R"({"RectTransform": {"Margins": [100, 20, 0, 0]}})", {50, -10, 1180, 700}},
    };
    for (const auto& [json, box] : cases)
        EXPECT_EQ(BoxOf(Show(json)), box) << json;
    // BoxOf speaks only of canvas units, so this is the one check here that ties the canvas to
    // world units.
    EXPECT_NEAR(RectTransform::Of(Canvas).WorldCorners()[2].y, 5, 1e-4);
}

TEST_F(Layout, NestedGroupsFollowTheirChildrenAsTheyComeGoAndChangePlaces) {
    SceneObject& column = Show(R"({"RectTransform": {"Size": [220, 0]},
        "LayoutGroup": {"Direction": "Vertical", "Padding": 10, "Spacing": 20, "Stretches": true, "Fit": "Height"},
        "children": {
          "Title": {"RectTransform": {"Size": 40}},
          "Row": {"LayoutGroup": {"Fit": "Height"}, "children": {
            "Icon": {"RectTransform": {"Size": 60}}, "Rest": {"RectTransform": {"Size": 20, "Grows": true}}}}}})");
    // The height is 10 + 40 + 20 + 60 + 10 = 140. Padding leaves the row 200 wide, of which the
    // icon takes 60 and Rest grows into the other 140.
    EXPECT_EQ(BoxOf(column), (Box{0, 0, 220, 140}));
    EXPECT_EQ(BoxOf(*column.Find("Row/Rest")), (Box{30, -30, 140, 20}));

    column.Find("Row/Icon")->SetActive(false);
    // Setting the same parent again moves the title to the end. The column is now 10 + 20 + 20 +
    // 40 + 10 = 100 high with the row on top, so the centre of Rest is at 50 - 10 - 10 = 30.
    column.Find("Title")->SetParent(&column, false);
    RunFrames(1);
    EXPECT_EQ(BoxOf(*column.Find("Row/Rest")), (Box{0, 30, 200, 20}));

    column.SetActive(false);
    Make(R"({"RectTransform": {"Size": 30}})").SetParent(&column, false);
    // An inactive column can still be laid out on demand. The new child adds its 30 and a spacing
    // of 20 to the 100 from before.
    RectTransform::Of(column).RebuildLayout();
    EXPECT_EQ(BoxOf(column), (Box{0, 0, 220, 150}));
}

TEST_F(Layout, ATextShrinksUntilItFitsAcrossAndWarnsOnlyWhenItIsTooTall) {
    const char* wrapping =
        R"({"RectTransform": {"Size": [200, 50]}, "Text": {"Size": 40, "MinSize": 20, "Wraps": true}})";
    const char* counter = R"({"RectTransform": {"Size": [80, 50]}, "Text": {"Size": 26, "MinSize": 20}})";
    const struct {
        const char* Json;
        const char* Value;
        bool Fits;
    } cases[] = {
        {wrapping, "Скорая помощь уже в пути", true},
        {wrapping, "1 000 000 000 000 000 000 000", true},
        {wrapping, "one\ntwo\nthree", false},
        {counter, "99 999 999", true},
        {counter, "12", true},
    };
    for (const auto& [json, value, fits] : cases) {
        auto& text = Show(json).RequireComponent<Text>();
        // Lines logged while the object was being shown must not count towards this value.
        LogLines.clear();
        text.SetValue(value);
        // Several frames also show that the warning isn't repeated on each of them.
        RunFrames(3);
        // The warning is what tells that the text leaves its box.
        EXPECT_EQ(LogLines.size(), fits ? 0u : 1u) << value;
    }
}

TEST_F(Layout, AChangeOfLanguageRefitsTheTextAndItsGroupInTheSameFrame) {
    SceneObject& bubble = Show(R"({"LayoutGroup": {"Fit": "Both"}, "children": {
        "Text": {"Text": {"Size": 30, "Key": "TK_BUTTON_CONTINUE", "Fit": "Both"}}}})");
    const long englishWidth = BoxOf(bubble)[2];
    Engine.Texts().ChangeLanguage("ru");
    RunFrames(1);
    EXPECT_GT(BoxOf(bubble)[2], englishWidth);
    // The group has no padding and fits both ways, so it must match its text exactly. A group laid
    // out before the text was refitted would still have the old width.
    EXPECT_EQ(BoxOf(bubble), BoxOf(*bubble.Find("Text")));
}

} // namespace
} // namespace engine
