/*
 * Small JSON files are written to a temporary directory and read back through Assets, to check
 * inheritance, parameters and caching. A file that extends another is expanded into a merged
 * value, and the tests follow which parts come from where. Errors are raised on single values on
 * purpose, since each value must still know the file and path it came from. The files can be
 * rewritten during a test, which shows what is cached.
 */
#include "engine/data/Assets.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/data/AssetError.h"
#include "engine/data/TemporaryDirectory.h"

namespace engine {
namespace {

class AssetsTest : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view json) const {
        std::ofstream(_directory.Path() + '/' + name + ".json") << json;
    }

    // The key, and the inner one if given, must exist: the result of Find is not checked for null.
    static double NumberAt(const DataValue& value, std::string_view key, std::string_view inner = {}) {
        const DataValue* found = value.Find(key);
        return inner.empty() ? found->Number : found->Find(inner)->Number;
    }

    TemporaryDirectory _directory;
    Assets _assets{_directory.Path()};
};

TEST_F(AssetsTest, AFileExpandedAfterTheSourcesAreForgottenReadsItsBaseAgain) {
    Write("base", R"({"a": 1, "b": {"c": 2}})");
    Write("one", R"({"extends": "base", "a": 3})");
    Write("two", R"({"extends": "base", "b": {"d": 4}})");
    const DataValue& one = _assets.Data("one");
    _assets.ForgetSources();

    // Objects are merged, not replaced: b keeps c from the base and gains d.
    const DataValue& two = _assets.Data("two");
    EXPECT_EQ(NumberAt(two, "a"), 1);
    EXPECT_EQ(NumberAt(two, "b", "c"), 2);
    EXPECT_EQ(NumberAt(two, "b", "d"), 4);
    // The same address proves that forgetting the sources leaves expanded values in place, so
    // references held by callers stay valid.
    EXPECT_EQ(&_assets.Data("one"), &one);
    EXPECT_EQ(NumberAt(one, "a"), 3);
    try {
        // The value was inherited, so the error must name the base and not the file it was reached
        // through.
        one.Find("b")->Find("c")->Fail("wrong");
        ADD_FAILURE();
    } catch (const AssetError& error) {
        EXPECT_STREQ(error.what(), "base.json: /b/c: wrong");
    }
}

TEST_F(AssetsTest, AFileIsKeptAsExpandedUntilItIsForgotten) {
    Write("one", R"({"a": 1})");
    EXPECT_EQ(NumberAt(_assets.Data("one"), "a"), 1);
    Write("one", R"({"a": 2})");
    // Dropping the sources is not enough to see the new text; only forgetting the file by name is.
    _assets.ForgetSources();
    EXPECT_EQ(NumberAt(_assets.Data("one"), "a"), 1);
    _assets.Forget("one");
    EXPECT_EQ(NumberAt(_assets.Data("one"), "a"), 2);
}

TEST_F(AssetsTest, UsersOfOneTemplateKeepTheirChangesToThemselves) {
    Write("base", R"({"parameters": {"n": 1}, "x": "$n", "b": {"c": 2}})");
    Write("one", R"({"extends": "base", "with": {"n": 5}, "b": {"c": 3}})");
    Write("two", R"({"extends": "base", "b": {"d": 4}})");
    const DataValue& one = _assets.Data("one");
    const DataValue& two = _assets.Data("two");
    // The base is read after both of its users, so a change of theirs that leaked into it would
    // show.
    const DataValue& base = _assets.Data("base");

    EXPECT_EQ(NumberAt(one, "x"), 5);
    EXPECT_EQ(NumberAt(one, "b", "c"), 3);
    EXPECT_EQ(one.Find("b")->Find("d"), nullptr);
    EXPECT_EQ(NumberAt(two, "x"), 1);
    EXPECT_EQ(NumberAt(two, "b", "c"), 2);
    EXPECT_EQ(NumberAt(two, "b", "d"), 4);
    EXPECT_EQ(NumberAt(base, "x"), 1);
    EXPECT_EQ(NumberAt(base, "b", "c"), 2);
    EXPECT_EQ(base.Find("b")->Children.size(), 1u);

    // A value filled in from a parameter points to where the parameter got its value: the user's
    // "with" for 5, the template's default for 1. Neither points to x itself.
    const std::pair<const DataValue*, const char*> places[] = {
        {one.Find("x"), "one.json: /with/n: wrong"},
        {two.Find("x"), "base.json: /parameters/n: wrong"},
        {one.Find("b")->Find("c"), "one.json: /b/c: wrong"},
        {two.Find("b")->Find("c"), "base.json: /b/c: wrong"},
    };
    for (const auto& [value, message] : places) {
        try {
            value->Fail("wrong");
            ADD_FAILURE() << message;
        } catch (const AssetError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

} // namespace
} // namespace engine
