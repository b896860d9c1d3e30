/*
 * Screens described in JSON are bound to small contexts, and the tests check that properties,
 * nested contexts, commands and lists stay in step with what is shown. Row and Shop play the
 * game's side: they register properties and commands by name, and the JSON refers to those names.
 * TestCanvas builds the objects and plays the pointer. Changes flow from property to screen and,
 * for a slider or a button, back again.
 */
#include <gtest/gtest.h>

#include "engine/binding/Collection.h"
#include "engine/binding/ContextHolder.h"
#include "engine/data/AssetError.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "support/TestCanvas.h"

namespace engine {
namespace {

struct Row final : DataContext {
    Row() { AddCommand("OnClick", &Row::OnClick); }
    void OnClick() { Clicked(); }

    TextProperty Name{*this, "Name"};
    // Must be set before the row is tapped, since calling an empty std::function throws.
    std::function<void()> Clicked;
};

struct Shop final : DataContext {
    Shop() {
        AddCommand("OnClickChoose", &Shop::OnClickChoose);
        // Makes the nested row reachable by name, as in the path "Offer". The member is already
        // constructed when this body runs.
        Add("Offer", Offer);
    }
    void OnClickChoose(const std::string& choice) { Choice.Set(choice); }

    Property<bool> IsLocked{*this, "IsLocked"};
    Property<float> Volume{*this, "Volume", 0.75f};
    TextProperty Choice{*this, "Choice"};
    Collection<Row> Rows{*this, "Rows"};
    Row Offer;
};

class Binding : public testing::Test, public TestCanvas {
protected:
    Shop _shop;
};

TEST_F(Binding, ConditionsAndValuesFollowTheirPropertiesAtOnceAcrossNestedContexts) {
    // The label's context is the Offer, which has Name but no IsLocked, so that name has to be
    // found in the Shop around it. Both conditions must hold, and an empty Name counts as false.
    SceneObject& label = Show(R"({"ContextHolder": {"Path": "Offer"}, "Text": {"Size": 20, "Format": "+{0}"},
                                  "Bindings": {"Active": ["Name", "!IsLocked"], "Text": "Name"}})",
                              &_shop);
    EXPECT_FALSE(label.IsActive());
    _shop.Offer.Name.Set("50");
    EXPECT_TRUE(label.IsActive());
    _shop.IsLocked.Set(true);
    EXPECT_FALSE(label.IsActive());
    // The label is inactive at this point, yet its text must still follow.
    _shop.Offer.Name.Set("60");
    EXPECT_EQ(label.RequireComponent<Text>().Shown(), "+60");
}

TEST_F(Binding, AnInnerHolderWaitsForTheOuterOne) {
    SceneObject& card = Show(R"({"ContextHolder": {}, "Bindings": {"Active": "IsLocked"}})");
    // IsLocked is not in the Offer and the canvas has no context yet, so the condition stays
    // unresolved and the card remains active. It is applied once the outer holder is filled.
    card.RequireComponent<ContextHolder>().SetContext(_shop.Offer);
    EXPECT_TRUE(card.IsActive());
    Canvas.RequireComponent<ContextHolder>().SetContext(_shop);
    EXPECT_FALSE(card.IsActive());
}

TEST_F(Binding, ASliderIsBoundBothWaysAndAButtonPassesItsArgument) {
    SceneObject& slider =
        Show(R"({"extends": "screens/kit/slider", "with": {"bind": "Volume", "size": [448, 68]}})", &_shop);
    EXPECT_FLOAT_EQ(slider.RequireComponent<Slider>().Value(), 0.75f);
    // From x = 100 to -100 the value falls from 0.75 to 0.25, so 200 units are half the range. The
    // vertical part of the drag does not count.
    Drag({100, 0}, {-100, 200}, 4);
    EXPECT_NEAR(_shop.Volume.Get(), 0.25f, 1e-4);
    Up();

    Show(R"({"Button": {"Command": "OnClickChoose", "Argument": "ru"}})", &_shop);
    Tap({0, 0});
    EXPECT_EQ(_shop.Choice.Get(), "ru");
}

TEST_F(Binding, RowsFollowTheCollectionEvenWhenARowsOwnCommandRebuildsIt) {
    SceneObject& list = Show(R"({"ItemList": {"Items": "Rows", "Item": {
        "Button": {"Command": "OnClick"}, "Text": {"Size": 20}, "Bindings": {"Text": "Name"}}}})",
                             &_shop);
    const auto shown = [&list] {
        std::string names;
        // Inactive texts are left out, because the list may keep objects for rows that are gone.
        for (const Text* text : list.GetComponentsInChildren<Text>())
            names += text->IsActiveAndEnabled() ? text->Shown() : "";
        return names;
    };
    _shop.Rows.Add().Name.Set("a");
    _shop.Rows.Add().Name.Set("b");
    // The command clears the collection that owns the very row it was called from, so the list
    // must bear losing its rows in the middle of a tap. Only this row has a handler, so the tap
    // has to land on it.
    _shop.Rows[1].Clicked = [this] {
        _shop.Rows.Clear();
        _shop.Rows.Add().Name.Set("c");
    };
    RunFrames(1);
    EXPECT_EQ(shown(), "ab");
    Tap({0, 0});
    EXPECT_EQ(shown(), "c");
    // One row is left, but both objects remain, the spare one hidden.
    EXPECT_EQ(list.Children().size(), 2u);
}

TEST_F(Binding, WrongNamesAreReportedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Bindings": {"Active": "Offer.Nothing"}})", "/Bindings/Active: the context has no"},
        {R"({"Bindings": {"Alpha": "IsLocked"}})", "/Bindings/Alpha: \"IsLocked\" is not of the type"},
        {R"({"Bindings": {"Text": "Choice"}})", "/Bindings/Text: the object has no Text"},
        {R"({"Bindings": {"Shine": "Volume"}})", "/Bindings/Shine: unknown binding"},
        {R"({"Button": {"Command": "OnClickChoose"}})", "/Button/Command: the command needs an argument"},
        {R"({"ItemList": {"Items": "Rows", "Item": {"Button": {"Command": "OnTap"}}}})", "/Item/Button/Command"},
        {R"({"Text": {"Size": 20, "Key": "TK_NOTHING"}})", "/Text/Key: there is no text"},
        {R"({"Image": {"Sprite": "ui/nothing"}})", "/Image/Sprite"},
    };
    for (const auto& [json, expected] : cases) {
        try {
            // A fresh canvas for each case, so that a half-built screen cannot affect the next.
            TestCanvas().Show(json, &_shop);
            ADD_FAILURE() << json;
        } catch (const AssetError& error) {
            // Only part of the message is compared: the path into the JSON, mostly with the start
            // of the reason.
            EXPECT_TRUE(std::string(error.what()).find(expected) != std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace engine
