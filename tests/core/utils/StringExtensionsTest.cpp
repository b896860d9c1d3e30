/*
 * Each test writes its own JSON text tables to a temporary directory and loads them through the
 * real asset code, to check how texts are looked up and formatted and when loading is refused.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/utils/StringExtensions.h"
#include "engine/data/AssetError.h"
#include "engine/data/Assets.h"
#include "engine/data/TemporaryDirectory.h"
#include "engine/storage/LocalDisk.h"
#include "engine/text/TextTables.h"
#include "support/RecordingLog.h"

namespace game {

namespace {

class StringExtensionsTest : public testing::Test {
protected:
    void WriteTable(const std::string& code, std::string_view json) {
        std::filesystem::create_directory(Directory.Path() + "/text");
        engine::LocalDisk().Write(Directory.Path() + "/text/" + code + ".json", json);
    }

    engine::TemporaryDirectory Directory;
    // Declared after Directory, whose path its initializer reads.
    engine::Assets Assets{Directory.Path()};
    RecordingLog Log;
};

TEST_F(StringExtensionsTest, ReplacesMarkersAndShowsKeysThatItCannotFind) {
    // A semicolon comes out as a comma, ">>" as a line break and "##1" as argument 1. The lone
    // brace at the end must survive the formatting.
    WriteTable("en", R"({"TK_HINT": "Well; ##1>>has ##0 {"})");
    const engine::TextTables tables(Assets, "en");
    const StringExtensions texts(tables, Log);

    EXPECT_EQ(texts.Localize("TK_HINT"), "Well, {1}\nhas {0} {");
    EXPECT_EQ(texts.Localize("TK_HINT", 3, "Ann"), "Well, Ann\nhas 3 {");
    EXPECT_EQ(texts.Localize("TK_NONE"), "##TK_NONE##");
    EXPECT_EQ(Log.Count("empty or null"), 0);
    // An unknown key is shown without this log message; only the empty key adds one.
    EXPECT_EQ(texts.Localize(""), "####");
    EXPECT_EQ(Log.Count("empty or null"), 1);
}

TEST_F(StringExtensionsTest, ATranslationThatLacksATextStopsTheStart) {
    WriteTable("en", R"({"TK_YES": "Yes", "TK_NO": "No"})");
    // The Russian table lacks TK_NO, and loading throws even though English is the language asked
    // for.
    WriteTable("ru", R"({"TK_YES": "Да"})");
    EXPECT_THROW(engine::TextTables(Assets, "en"), engine::AssetError);
}

} // namespace

} // namespace game
