/*
 * Drives the character creation panel with taps, typing and carousel positions, and reads the
 * outcome from the creation asset, the preview models and the requests sent. OpenCreation comes
 * first in each fixture test: it loads the scene, opens the panel and lets the carousels settle on
 * class 1 and school 0. Tests that confirm a name then check either that a message appears and no
 * request leaves, or the request body and the reply's effect on the screen. The last test needs no
 * scene and builds a lone carousel by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "frontend/characters/char_creation_cam_zoom.h"
#include "frontend/characters/character_create_panel.h"
#include "frontend/characters/logo_carousel.h"
#include "frontend/characters/rotate_player.h"
#include "tests/client/doubles/recording_name_filter.h"
#include "tests/client/frontend/characters/character_fixture.h"
#include "tests/client/frontend/characters/preview_colours.h"
#include "ui/dialog/ui_text_control.h"

namespace {

constexpr const char* Panel = "CharacterSelection/CreationPanel";

class CreationTest : public fixtures::CharacterScreen {
protected:
    void OpenCreation() {
        // Two characters remain, because the create button cannot be pressed when the count is
        // zero.
        OpenCharacters(ListBody(2, Entry("c-1", 1, 0)));
        ui.Tap("CharacterSelection/SelectionPanel/CreateButton");
        // The carousels grow their first logos past the threshold and choose them.
        stepper.StepSeconds(1);
    }
    std::string At(const std::string& child) { return std::string(Panel) + "/" + child; }
    frontend::CharacterCreatePanel& CreatePanel() {
        return *ui.Get(Panel).GetComponent<frontend::CharacterCreatePanel>();
    }
    frontend::CharacterCreationDataSO& Creation() {
        return frontend::GameDataManager::instance->CreationData();
    }
    frontend::ClassSwipe& Classes() {
        return *ui.Get(At("ClassCarousel/Content")).GetComponent<frontend::ClassSwipe>();
    }
    // Lets go of the class carousel at a position and lets it settle.
    void SwipeClassTo(float position) {
        // Sets the carousel's own position and its bar together so that they agree. The four logos
        // lie evenly from 0 to 1, so 0, 1/3, 2/3 and 1 choose the classes 1, 2, 4 and 8.
        Classes().scroll_pos = position;
        Classes().scrollbar->SetValue(position);
        stepper.StepSeconds(1.5);
    }
    // Index of the one shown child of a preview's group.
    static int ShownChild(engine::GameObject* preview, const std::string& group) {
        // Tries the male root first and then the female one, so the same call serves both
        // previews. The group must exist under one of them.
        engine::GameObject* g = preview->FindChild("m_player/" + group);
        if (!g)
            g = preview->FindChild("w_player/" + group);
        // Stays -1 when no child is shown. A second shown child fails the expectation and the
        // later index is returned.
        int shown = -1;
        for (std::size_t i = 0; i < g->childCount(); ++i) {
            if (g->GetChild(i)->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two shown in " << group;
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
    static bool AllAre(const std::vector<engine::Color>& colours, engine::Color c) {
        for (const auto& x : colours) {
            if (!(x == c))
                return false;
        }
        // An empty list counts as a failure; otherwise a search that found no materials would pass
        // for any colour.
        return !colours.empty();
    }
    engine::Vector3 CameraPosition() { return ui.Get("CreationCamera").transform().position(); }
};

TEST_F(CreationTest, OpeningChoosesTheFirstClassAndSchool) {
    OpenCreation();
    EXPECT_TRUE(Shown(Panel));
    EXPECT_FALSE(Shown("CharacterSelection/SelectionPanel"));
    EXPECT_FALSE(ui.Get("SpawnAreas").activeSelf());
    EXPECT_FALSE(ui.Get("Platforms/List").activeSelf());
    EXPECT_TRUE(ui.Get("Platforms/Creation").activeSelf());
    // The asset stores the class value, 1 for the first logo, while classLastIndex below holds the
    // position in the carousel, 0 for the same logo.
    EXPECT_EQ(Creation().m_charClass, 1);
    EXPECT_EQ(Creation().m_school, 0);
    EXPECT_EQ(frontend::ClassSwipe::classLastIndex, 0);
    EXPECT_EQ(frontend::SchoolSwipe::schoolLastIndex, 0);
    EXPECT_TRUE(CreatePanel().playerMale->activeSelf());
    EXPECT_FALSE(CreatePanel().playerFemale->activeSelf());
    EXPECT_TRUE(ui.IsInteractable(At("Hair0")));
    EXPECT_TRUE(ui.IsInteractable(At("Face5")));
    EXPECT_EQ(ui.ImageSprite(At("Hair5")), "UI/Hair/Male5");
    EXPECT_TRUE(ui.Get("SacredGateBackground").activeSelf());
    EXPECT_FALSE(ui.Get("PhoenixBackground").activeSelf());
    // The chosen logo is white with its chosen picture, the others grey.
    auto* brawler = ui.Get(At("ClassCarousel/Content/Logo0")).GetComponent<engine::Image>();
    auto* archer = ui.Get(At("ClassCarousel/Content/Logo2")).GetComponent<engine::Image>();
    EXPECT_EQ(brawler->sprite, "UI/Classes/BrawlerActive");
    EXPECT_EQ(archer->sprite, "UI/Classes/Archer");
    EXPECT_FLOAT_EQ(brawler->color.r, 1.0f);
    EXPECT_FLOAT_EQ(archer->color.r, 0.5f);
}

TEST_F(CreationTest, AClassChangeResetsHairColourAndFaceOnTheAssetAndThePreview) {
    OpenCreation();
    // Moves each choice away from zero first, so that the reset after the swipe can be seen.
    ui.Tap(At("Hair3"));
    ui.Tap(At("HairColor5"));
    ui.Tap(At("Face2"));
    ui.Tap(At("School2"));
    EXPECT_EQ(Creation().m_hairType, 3);
    EXPECT_EQ(Creation().m_hairColorType, 5);
    EXPECT_EQ(Creation().m_faceType, 2);
    EXPECT_TRUE(AllAre(fixtures::HairColours(CreatePanel().playerMale.get()),
                       ui::UITextControl::HairColor(5)));
    // The third of the four logos is the Archer, class 4, which is shown on the female preview.
    SwipeClassTo(2.0f / 3.0f);
    EXPECT_EQ(Creation().m_charClass, 4);
    EXPECT_EQ(Creation().m_hairType, 0);
    EXPECT_EQ(Creation().m_hairColorType, 0);
    EXPECT_EQ(Creation().m_faceType, 0);
    EXPECT_EQ(Creation().m_school, 2);  // not reset
    auto* female = CreatePanel().playerFemale.get();
    EXPECT_TRUE(female->activeSelf());
    // The male preview is hidden from here on, yet its hair is still expected to take the reset
    // colour at the end of the test.
    EXPECT_FALSE(CreatePanel().playerMale->activeSelf());
    EXPECT_EQ(ShownChild(female, "Hairs"), 0);
    EXPECT_EQ(ShownChild(female, "Faces"), 0);
    EXPECT_EQ(ShownChild(female, "Preparatory"), 2);
    // The shown colour follows the stored one.
    EXPECT_TRUE(AllAre(fixtures::HairColours(CreatePanel().playerMale.get()),
                       ui::UITextControl::HairColor(0)));
}

// The female preview stops at child 4 while the buttons go up to 5. Tapping Hair5 stores 5 in the
// asset unchanged, the female model falls back to child 4, and the hidden male model, which does
// have a sixth style, shows child 5.
TEST_F(CreationTest, TheFemaleSixthStyleHasNoPictureAndShowsTheFifth) {
    OpenCreation();
    SwipeClassTo(1.0f);
    EXPECT_EQ(Creation().m_charClass, 8);
    EXPECT_EQ(ui.ImageSprite(At("Hair4")), "UI/Hair/Female4");
    EXPECT_EQ(ui.ImageSprite(At("Hair5")), "");
    EXPECT_EQ(ui.ImageSprite(At("Face5")), "");
    ui.Tap(At("Hair5"));
    ui.Tap(At("Face5"));
    EXPECT_EQ(Creation().m_hairType, 5);
    EXPECT_EQ(Creation().m_faceType, 5);
    EXPECT_EQ(ShownChild(CreatePanel().playerFemale.get(), "Hairs"), 4);
    EXPECT_EQ(ShownChild(CreatePanel().playerFemale.get(), "Faces"), 4);
    EXPECT_EQ(ShownChild(CreatePanel().playerMale.get(), "Hairs"), 5);
}

TEST_F(CreationTest, HairColoursReachEveryVariantAndSurviveAStyleChange) {
    OpenCreation();
    ui.Tap(At("HairColor7"));
    auto* male = CreatePanel().playerMale.get();
    // HairColours collects the materials of the hidden variants too, so this proves that the
    // colour went to all of them and not just to the style on show. That is why it can survive the
    // change to Hair4.
    EXPECT_TRUE(AllAre(fixtures::HairColours(male), ui::UITextControl::BLACKHAIR));
    ui.Tap(At("Hair4"));
    EXPECT_TRUE(AllAre(fixtures::HairColours(male), ui::UITextControl::BLACKHAIR));
    ui.Tap(At("HairColor8"));
    EXPECT_TRUE(AllAre(fixtures::HairColours(male), ui::UITextControl::WHITEHAIR));
    EXPECT_EQ(Creation().m_hairColorType, 8);
}

TEST_F(CreationTest, SwipingWhileOnTheFaceReturnsTheCameraOverTheTransition) {
    OpenCreation();
    // Taken before the zoom, as the position the camera has to come back to.
    const engine::Vector3 start = CameraPosition();
    ui.Tap(At("FaceZoomButton"));
    EXPECT_TRUE(Shown(At("DefaultZoomButton")));
    EXPECT_FALSE(Shown(At("FaceZoomButton")));
    // A little over a second is enough for the camera to arrive. The way back is checked twice, at
    // half a second, when it must still be moving, and a second later, when it must have ended.
    stepper.StepSeconds(1.1);
    // The first class is shown on the male preview, so the camera goes to the male zoom point.
    const engine::Vector3 face = ui.Get("FaceZoomMale").transform().position();
    EXPECT_NEAR(CameraPosition().z, face.z, 1e-4);
    // Half-way through a swipe no logo is chosen: the close-up ends.
    Classes().scroll_pos = 1.0f / 3.0f;
    // Only scroll_pos was moved, unlike in SwipeClassTo, which also sets the bar.
    stepper.StepSeconds(0.5);
    auto* zoom = frontend::CharCreationCamZoom::instance.get();
    EXPECT_FALSE(zoom->isZoomedOnFace);
    EXPECT_GT(CameraPosition().z, start.z + 0.1f);  // still under way
    stepper.StepSeconds(1.0);
    EXPECT_NEAR(CameraPosition().z, start.z, 1e-4);
    EXPECT_TRUE(Shown(At("FaceZoomButton")));
}

TEST_F(CreationTest, HoldingBothTurnButtonsStopsAndReleasingOneTurnsTheOtherWay) {
    OpenCreation();
    auto* turn = ui.Get("CharacterScreen").GetComponent<frontend::RotatePlayer>();
    auto* male = CreatePanel().playerMale.get();
    turn->RightTogglePressed(true);
    stepper.StepFrames(2);
    const float afterRight = male->transform().localEulerAngles().y;
    // Only the size of the turn matters here, not its sign.
    EXPECT_GT(std::abs(afterRight), 0.1f);
    turn->LeftTogglePressed(true);
    stepper.StepFrames(2);
    // Read after both buttons are down, then compared five frames later: if one direction won over
    // the other, the angle would have moved on.
    const float held = male->transform().localEulerAngles().y;
    stepper.StepFrames(5);
    EXPECT_FLOAT_EQ(male->transform().localEulerAngles().y, held);
    // The left button is still held, so letting go of the right one must start the turn to the
    // left without a new press.
    turn->RightTogglePressed(false);
    stepper.StepFrames(2);
    EXPECT_FLOAT_EQ(turn->rotation.y, 1.0f);
}

TEST_F(CreationTest, TheNameFieldTakesElevenCharacters) {
    OpenCreation();
    ui.Tap(At("NameField"));
    // Twelve letters are typed, and the twelfth, the l, is dropped.
    ui.Type("Abcdefghijkl");
    EXPECT_EQ(ui.FieldText(At("NameField")), "Abcdefghijk");
}

TEST_F(CreationTest, ARestrictedNameIsNotSent) {
    OpenCreation();
    auto* filter =
        engine::GameObject::Create("Filter")->AddComponent<doubles::RecordingNameFilter>();
    filter->banned = {"bad"};
    // Installed after the scene is open, so that the double takes the place of the filter the
    // scene uses.
    ui::INameFilter::Instance.Set(filter);
    ui.Tap(At("NameField"));
    ui.Type("Mybadname");
    ui.Tap(At("ConfirmButton"));
    // The name must reach the filter once and as typed, before anything is sent.
    EXPECT_EQ(filter->checked, std::vector<std::string>{"Mybadname"});
    EXPECT_EQ(Message(), "Restricted names are not allowed.");
    EXPECT_TRUE(MessageShown());
    // Ten frames leave room for a request that should not come.
    stepper.StepFrames(10);
    EXPECT_EQ(api.RequestCount("POST", "/api/characters/create"), 0u);
}

// No double is installed here, so the refusal comes from the filter the scene itself provides.
TEST_F(CreationTest, TheScenesWordFilterRefusesAShippedBannedWord) {
    OpenCreation();
    ui.Tap(At("NameField"));
    ui.Type("BigScammer");
    ui.Tap(At("ConfirmButton"));
    EXPECT_EQ(Message(), "Restricted names are not allowed.");
    stepper.StepFrames(10);
    EXPECT_EQ(api.RequestCount("POST", "/api/characters/create"), 0u);
}

TEST_F(CreationTest, AnAcceptedNameIsCreatedAndTheSceneComesBackToTheList) {
    OpenCreation();
    auto* filter =
        engine::GameObject::Create("Filter")->AddComponent<doubles::RecordingNameFilter>();
    // Nothing is banned in this double, so it lets the name through.
    ui::INameFilter::Instance.Set(filter);
    SwipeClassTo(1.0f / 3.0f);
    ui.Tap(At("Hair2"));
    ui.Tap(At("HairColor6"));
    ui.Tap(At("Face4"));
    ui.Tap(At("School1"));
    ui.Tap(At("NameField"));
    ui.Type("Newbie");
    // Kept only to compare addresses. The object goes away with the reload, so it must not be used
    // through this pointer afterwards.
    auto* before = &Hub();
    api.Script("POST", "/api/characters/create", Answer(200, R"({"success":true,"data":"ok"})"));
    ui.Tap(At("ConfirmButton"));
    EXPECT_TRUE(Hub().IsBusy());
    WaitForRequests("POST", "/api/characters/create", 1);
    // The text is compared whole, so the order of the keys counts too. Position 1/3 gave class 2,
    // and the other numbers are the buttons tapped above.
    EXPECT_EQ(LastRequest("POST", "/api/characters/create").body,
              R"({"name":"Newbie","class":2,"school":1,"hairType":2,"hairColorType":6,)"
              R"("faceType":4})");
    // During the reload the instance may be null for a while, so it has to be both present and
    // different from the old one.
    ASSERT_TRUE(stepper.StepUntilWithin([&] {
        return frontend::CharacterSelectionInstance::instance.get() &&
               frontend::CharacterSelectionInstance::instance.get() != before;
    }));
    // The first list request came from opening the scene, the second from the reload after the
    // creation.
    WaitForList(2);
    EXPECT_TRUE(Shown("CharacterSelection/SelectionPanel"));
    EXPECT_FALSE(Shown(Panel));
    EXPECT_EQ(Creation().m_charClass, 0);  // a fresh creation asset
}

TEST_F(CreationTest, AServerRefusalShowsItsFirstError) {
    OpenCreation();
    api.Script("POST", "/api/characters/create",
               Answer(400, R"({"success":false,"error":["Name taken"]})"));
    ui.Tap(At("NameField"));
    ui.Type("Taken");
    ui.Tap(At("ConfirmButton"));
    // Unlike an accepted name, a refusal leaves the panel open and the busy state cleared, so that
    // another name can be tried.
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return Message() == "Name taken"; }));
    EXPECT_TRUE(MessageShown());
    EXPECT_FALSE(Hub().IsBusy());
    EXPECT_TRUE(Shown(Panel));
}

TEST(LogoCarouselTest, ASingleLogoIsChosenWithoutDividingByZero) {
    // There is no fixture here, so the test brings its own stepper to run the frames.
    engine::testing::Stepper stepper;
    auto* row = engine::GameObject::Create("Row");
    auto* logo = engine::GameObject::Create("Only", &row->transform());
    logo->AddComponent<engine::Image>();
    // Starts at half size, so growing past 1 shows that the logo was treated as the chosen one.
    logo->transform().SetLocalScale({0.5f, 0.5f, 0});
    auto* swipe = row->AddComponent<frontend::SchoolSwipe>();
    stepper.StepSeconds(2);
    // Spreading four logos from 0 to 1 takes steps of 1/3, one part fewer than there are logos.
    // With one logo that would be 1/0, so its position has to be plain 0.
    EXPECT_EQ(swipe->pos, std::vector<float>{0.0f});
    EXPECT_GT(logo->transform().localScale().y, 1.0f);
    EXPECT_EQ(frontend::SchoolSwipe::schoolLastIndex, 0);
}

}  // namespace
