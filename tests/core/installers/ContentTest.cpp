/*
 * Checks that the real assets hold together: the two listed templates can be instantiated, each
 * listed picture has a sprite, and the English and Russian texts match.
 */
#include "engine/data/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextTables.h"
#include "support/TestGame.h"

namespace {

// A start already builds every scene, screen and pooled template, and stops at any name in them that leads nowhere.
// These tests cover what a start does not touch.

TEST(ContentTest, TemplatesWithoutAPoolAndEverySpriteLoad) {
    TestGame game;
    engine::Assets& assets = game.Engine().Assets();
    for (const std::string name : {"templates/obstacles/acid-syringe", "screens/log-viewer"})
        EXPECT_NO_THROW(game.Engine().Scene().Instantiate({&assets.Data(name)}, name, nullptr, false));
    // Sprites are looked up without the leading folder, so a name such as art/icons/star is sought
    // as icons/star.
    for (const std::string& name : assets.List("art", ".svg"))
        EXPECT_NE(game.Engine().Renderer().Sprites().Find(name.substr(name.find('/') + 1)), nullptr) << name;
}

TEST(ContentTest, BothLanguagesHaveEveryKeyWithTheSamePlaceholders) {
    TestGame game;
    const engine::DataValue& english = game.Engine().Assets().Data("text/en");
    const engine::DataValue& russian = game.Engine().Assets().Data("text/ru");
    // Equal sizes, with each English key found in the Russian table below, mean that neither has a
    // key the other lacks, as long as no key repeats.
    ASSERT_EQ(english.Children.size(), russian.Children.size());
    for (const engine::DataValue& text : english.Children) {
        const engine::DataValue* translation = russian.Find(text.Key);
        ASSERT_NE(translation, nullptr) << text.Key;
        // This compares only whether the placeholder occurs at all, not where or how often.
        EXPECT_EQ(text.Text.find("##0") == std::string::npos, translation->Text.find("##0") == std::string::npos)
            << text.Key;
    }

    // The numbering starts at 0, so SPIN with 6 asks for TK_SPIN_DESC_0 to TK_SPIN_DESC_5.
    for (const auto& [prefix, count] : {std::pair{"TUTORIAL_DOCTOR", 10}, {"SPIN", 6}, {"AIR", 6}}) {
        for (int index = 0; index < count; ++index)
            EXPECT_TRUE(game.Engine().Texts().HasKey(fmt::format("TK_{}_DESC_{}", prefix, index))) << prefix << index;
    }
}

} // namespace
