/*
 * Takes a test from the login scene to a filled character list and gives it short accessors to the
 * screen's managers. SetUp opens the login, stores the credentials and registers the preview
 * templates and animator controllers before the character scene is loaded. OpenCharacters then
 * scripts the list reply, swaps the scenes and waits for the list. The accessors go through the
 * static instances on each call, so they follow a scene reload, whereas a reference kept from
 * before it does not.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "frontend/characters/character_create_manager.h"
#include "frontend/characters/character_delete_manager.h"
#include "frontend/characters/character_login_manager.h"
#include "frontend/characters/character_scene.h"
#include "frontend/characters/character_selection_data.h"
#include "frontend/characters/character_selection_instance.h"
#include "frontend/startup/multi_scene_helper.h"
#include "tests/client/doubles/recording_game_connection.h"
#include "tests/client/doubles/recording_preview_look.h"
#include "tests/client/frontend/account/account_fixture.h"

namespace fixtures {

// The character scene after a login, its list served by the account API stand-in, its
// previews carrying recording looks and its game connection a recording double.
class CharacterScreen : public AccountFlow {
protected:
    static constexpr const char* ListPath = "/api/characters";

    void SetUp() override {
        OpenLogin();
        // Tests look for this token in the Authorization header of the list request, and check
        // that it stays out of the log.
        Player().SetAccessToken("AT-secret");
        Player().SetPassword("pw-secret");
        for (const char* path : {frontend::CharacterTemplates::SelectMale,
                                 frontend::CharacterTemplates::SelectFemale}) {
            const std::string name = path;
            engine::Resources::RegisterTemplate(
                path, engine::ObjectTemplate(name, [name](engine::GameObject& o) {
                    // The templates carry just an animator and the recording double, which is the
                    // component Look() searches for.
                    o.AddComponent<engine::Animator>();
                    o.AddComponent<doubles::RecordingPreviewLook>();
                }));
        }
        for (const char* path :
             {"Animator/Brawler", "Animator/Swordsman", "Animator/Archer", "Animator/Shaman"})
            engine::Resources::RegisterAsset(path, Controller());
    }

    // Declares the parameters that the selection tests read back, such as idleNoWeapon, and one
    // layer whose weight can be checked. Each call parses a new controller, so the four class
    // assets do not share one.
    static std::shared_ptr<engine::RuntimeAnimatorController> Controller() {
        return engine::RuntimeAnimatorController::FromJson(
            R"({"parameters": [{"name": "selectedweapon", "type": "Trigger"},
                               {"name": "idleNoWeapon", "type": "Bool"},
                               {"name": "BOWidleWithWeapon", "type": "Bool"}],
                "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})");
    }

    // A character entry of the list reply.
    static std::string Entry(const std::string& id, int charClass, int school,
                             const std::string& extra = "") {
        // The extra text lands just before the closing brace, so it must be empty or start with a
        // comma, as in ,"Experience":250. Entry("a", 1, 0) gives the id a and the name Hero-a.
        return R"({"Id":")" + id + R"(","UserId":"u-1","Name":"Hero-)" + id + R"(","Class":)" +
               std::to_string(charClass) + R"(,"School":)" + std::to_string(school) +
               R"(,"Level":7,"HairType":2,"HairColorType":3,)"
               R"("FaceType":1,"SaveMap":5)" +
               extra + "}";
    }
    // Entries are joined by the caller with commas. The remaining count is independent of how many
    // entries are given.
    static std::string ListBody(int remain, const std::string& entries) {
        return R"({"success":true,"data":{"CharacterRemain":)" + std::to_string(remain) +
               R"(,"UserId":"u-1","Characters":[)" + entries + "]}}";
    }

    // Leaves the login for the character scene and waits until its list has been filled.
    void OpenCharacters(const std::string& listReply, int status = 200) {
        // Scripted before the scene change, because the character scene asks for its list as it
        // comes up.
        api.Script("GET", ListPath, Answer(status, listReply));
        Manager().LoadMultipleScene({"CharacterSelection"}, {"ClientLoginTemp"});
        ASSERT_TRUE(
            stepper.StepUntil([] { return engine::SceneManager::IsLoaded("CharacterSelection"); }));
        WaitForList(1);
        // The double belongs to the fixture; the login manager only gets a pointer to it.
        Login().gameConnection = &connection;
    }
    // Runs frames until the list request number `count` has been answered and shown.
    void WaitForList(std::size_t count) {
        // The count is the total since the test began: 1 after opening, 2 after a reload, 3 after
        // a further refresh. Waiting for the request alone is too early, as the reply still has to
        // be shown, hence the wait on the busy state.
        WaitForRequests("GET", ListPath, count);
        ASSERT_TRUE(stepper.StepUntilWithin([&] { return !Hub().IsBusy(); }));
        stepper.Step(0.2);  // the dress tasks
    }

    frontend::MultiSceneHelper& Manager() { return *frontend::MultiSceneHelper::Instance; }
    frontend::CharacterSelectionInstance& Hub() {
        return *frontend::CharacterSelectionInstance::instance;
    }
    frontend::CharacterSelectionData& List() { return *Hub().characterSelectionData; }
    frontend::CharacterDeleteManager& Deletion() { return *Hub().characterDeleteManager; }
    // Hides the Login() of the account fixture, so in these tests the name means the character
    // login manager.
    ZORMobile::Authentication::CharacterLoginManager& Login() {
        return *Hub().characterLoginManager;
    }
    frontend::CharacterSelectDataSO& Chosen() {
        return frontend::GameDataManager::instance->SelectData();
    }
    // Null when the slot is beyond the list, when its preview is gone or when the preview has no
    // recording look.
    doubles::RecordingPreviewLook* Look(std::size_t slot) {
        auto* preview = slot < List().charGo.size() ? List().charGo[slot].get() : nullptr;
        return preview ? preview->GetComponent<doubles::RecordingPreviewLook>() : nullptr;
    }
    std::string Slot(int i) { return "CharacterSelection/SelectionPanel/Slot" + std::to_string(i); }
    // Empty while the scene is being reloaded.
    std::string Message() {
        return ui.Find("CharacterSelection/Message/Text")
                   ? ui.LabelText("CharacterSelection/Message/Text")
                   : std::string();
    }
    bool MessageShown() { return Shown("CharacterSelection/Message"); }

    doubles::RecordingGameConnection connection;
};

}  // namespace fixtures
