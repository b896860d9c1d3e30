/*
 * Checks that the tutorial doctor and his speech bubble stay between the canvas sides and off the
 * elements he speaks of, at three window widths. The fixture starts a game of the given width at a
 * stored tutorial step; a test waits for the expected words, then compares layout rectangles. Says
 * has to hold first, because the bubble's rectangle is not final until it has opened.
 */
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/RectTransform.h"
#include "level/tutorial/TutorialStepType.h"
#include "screens/tutorial/TutorialUIContext.h"
#include "support/TestGame.h"

namespace game {
namespace {

/// The doctor at each window shape, beside what he talks about.
class TutorialDoctorTest : public testing::TestWithParam<int> {
protected:
    explicit TutorialDoctorTest(TutorialStepType step = TutorialStepType::None)
        : _game(
              {.Size = {GetParam(), 720}, .Preferences = {{"TutorialStep", std::to_string(static_cast<int>(step))}}}) {}

    /// Where the element is on the screen, in world units.
    engine::Rect Place(std::string_view path) {
        // The path is appended as it is: an empty one gives the canvas itself, others need their
        // leading slash.
        engine::SceneObject* object = _game.Engine().Scene().Root().Find(fmt::format("UICamera/Canvas{}", path));
        if (!object) {
            // Not fatal, as a fatal assertion cannot return a value; the empty rectangle lets the
            // test go on.
            ADD_FAILURE() << "no " << path;
            return {};
        }
        const auto corners = engine::RectTransform::Of(*object).WorldCorners();
        return engine::Rect::FromCorners(corners[0], corners[2]);
    }

    bool Says(std::string_view words) {
        const auto& overlay = _game.Get<TutorialUIContext>();
        // The text alone is not enough: the box must also have reached its full height.
        return overlay.ScaleTutorialDoctorTextBox.Get().y == 1 &&
               overlay.TextTutorialDoctor.Get().find(words) != std::string::npos;
    }

    /// The doctor and his words sit between the window's sides (he may stand on its lower edge) and clear of each of
    /// these.
    void ExpectClear(std::initializer_list<std::string_view> others) {
        // Corners read below could be stale if the text had changed since the last layout.
        engine::RectTransform::Of(*_game.Engine().Scene().Root().Find("UICamera/Canvas")).RebuildLayout();
        const engine::Rect screen = Place("");
        for (const std::string_view part : {"/Tutorial/Doctor/Figure/Happy", "/Tutorial/Doctor/Bubble"}) {
            const engine::Rect place = Place(part);
            EXPECT_TRUE(place.Min().x >= screen.Min().x && place.Max().x <= screen.Max().x) << part;
            for (const std::string_view other : others)
                EXPECT_FALSE(place.Overlaps(Place(other))) << part << " meets " << other;
        }
    }

    TestGame _game;
};

class TutorialDoctorOnTheMenuTest : public TutorialDoctorTest {
protected:
    // TEST_P builds its fixture without arguments, so another starting step takes a class of its
    // own.
    TutorialDoctorOnTheMenuTest() : TutorialDoctorTest(TutorialStepType::FlashersGift) {}
};

TEST_P(TutorialDoctorTest, OnTheFirstCardHeCoversNoneOfItsWords) {
    ASSERT_TRUE(_game.WaitUntil(6, [&] { return Says("Diagnosis"); }));
    const std::string card = "/PatientTablet/Fit/Card/";
    ExpectClear({card + "Title", card + "Photo", card + "Name", card + "Age", card + "Diagnosis", card + "Disease",
                 card + "Fact"});
}

TEST_P(TutorialDoctorOnTheMenuTest, OnTheMenuHeCoversNoButtonNorWhatHeSpeaksOf) {
    ASSERT_TRUE(_game.Run("until 2 window == FlashersGift\nwait 1\nback\nwait 2"));
    ASSERT_TRUE(Says("textbook rescue"));
    const std::string menu = "/MainMenuLayer/MainMenu/";
    ExpectClear({"/Header/Bar/Tablets", menu + "Buttons/Garage", menu + "Buttons/Store", menu + "Buttons/Endless",
                 menu + "Buttons/Play", menu + "Home/Level"});
}

// At 720 high these are 4:3, 16:9 and 7:3. The derived fixture is a suite of its own and needs its
// own line.
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialDoctorTest, testing::Values(960, 1280, 1680));
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialDoctorOnTheMenuTest, testing::Values(960, 1280, 1680));

} // namespace
} // namespace game
