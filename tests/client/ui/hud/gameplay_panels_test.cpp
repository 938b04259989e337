/*
 * Runs the whole gameplay interface over the shipped data and operates it as a player would, by
 * tapping and typing through the UI driver. The fixture builds services, audio manager and
 * interface in that order, then registers the own player and steps once. Results are read from
 * three sides: the labels and canvases on screen, the recording chat connection, and the audio
 * sources and preferences. Most pieces find each other through static instance members, so a test
 * may use those only after the fixture has instantiated the interface.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/ping.h"
#include "engine/platform/preferences.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/markup.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "frontend/data/game_data_manager.h"
#include "tests/client/doubles/recording_chat_connection.h"
#include "tests/client/doubles/recording_pinger.h"
#include "ui/chat/button_activator.h"
#include "ui/chat/character_emoticon.h"
#include "ui/chat/head_chat_display.h"
#include "ui/chat/macro_chat_data_list.h"
#include "ui/chat/zor_filter.h"
#include "ui/hud/hud_layout.h"
#include "ui/hud/i_hud_item_panels.h"
#include "ui/hud/ui_hud_functions.h"
#include "ui/options/audio_layout.h"
#include "ui/options/audio_manager.h"
#include "ui/options/game_option.h"
#include "world/registry/player_handler.h"
#include "world/registry/resources_manager.h"
#include "world/registry/unit.h"

namespace {

using Strings = std::vector<std::string>;
using ChatType = ui::ButtonActivator::ChatType;

// The gameplay interface as a map instantiates it, over the shipped data: its chat and
// options, with the run's audio manager, the own player registered and the chat's requests
// recorded.
class GameplayPanels : public ::testing::Test {
protected:
    // The pinger is replaced first, so it is in place before the interface exists. The singletons
    // read after Instantiate are used without a step in between, so they have to be published
    // while the interface is being instantiated. The closing step gives the components a frame
    // before a test body looks at them.
    GameplayPanels() {
        engine::Ping::SetPinger(pinger);
        macros = ui::MacroChatDataList::FromAsset();
        services = engine::GameObject::Create("Services");
        handler = services->AddComponent<world::PlayerHandler>();
        // The own unit below gets the same number as its unitID.
        handler->clientId = 1;
        handler->SetMaxPlayerClient(10);
        services->AddComponent<world::ResourcesManager>();
        services->AddComponent<frontend::GameDataManager>();

        // Creates the run's audio manager ahead of the interface; a later call hands back the same
        // one.
        ui::KeepAudioManager();
        ui::RegisterGameplayInterface();
        root = engine::Object::Instantiate(
            *engine::Resources::LoadTemplate(ui::GameplayInterfacePath));
        hub = ui::UIHUDFunctions::Instance.get();
        ui::HeadChatDisplay::instance->connection = connection;

        auto* player = engine::GameObject::Create("player1");
        own = player->AddComponent<world::Unit>();
        own->unitID = 1;
        own->charName = "Hero";
        handler->AddPlayer(*own);
        hub->SetPlayerCoordinate(engine::Ref<engine::Transform>(&player->transform()));
        stepper.Step();
    }

    // Takes the root's name from the object because an instantiated copy is called
    // "UIGameplay(Clone)", not by the template's name.
    std::string Path(const std::string& part) const { return root->name() + "/" + part; }
    // Gives null when no object carries the tag, so the chat test asserts on it before use. The
    // container has one child per tab; General is child 0 and Party child 2.
    engine::GameObject* Tabs() {
        return engine::GameObject::FindWithTag(ui::HeadChatDisplay::ChatContainerTag);
    }
    // Reads the rows of one tab from top to bottom with markup removed, so tests compare what a
    // reader sees. Each row must have a first child with a Label on it; a row built differently
    // would be a null dereference here, not a failed check.
    static Strings Lines(engine::GameObject* tab) {
        Strings out;
        for (std::size_t i = 0; i < tab->childCount(); ++i)
            out.push_back(engine::StripMarkup(
                tab->GetChild(i)->GetChild(0)->GetComponent<engine::Label>()->text()));
        return out;
    }
    // Dereferences without a check, as the options panel is part of the interface that the
    // constructor instantiates.
    ui::GameOption& Options() { return *ui::GameOption::instance.get(); }
    ui::AudioManager& Audio() { return *ui::AudioManager::Instance(); }

    // Static because it runs in the stepper's initialiser, before the rest of the fixture exists.
    // ZOR_SOURCE_DIR has to be defined by the build.
    static engine::testing::Stepper::Options ShippedData() {
        engine::testing::Stepper::Options o;
        o.dataPath = std::string(ZOR_SOURCE_DIR) + "/data";
        return o;
    }

    // Declared first on purpose: members are built in this order, the driver needs a finished
    // stepper, and destruction in reverse order lets the stepper outlive everything below it.
    engine::testing::Stepper stepper{ShippedData()};
    engine::testing::UiDriver driver{stepper};
    engine::testing::LogCapture log;
    std::shared_ptr<doubles::RecordingPinger> pinger = std::make_shared<doubles::RecordingPinger>();
    // Kept here and shared with the chat display, so tests can read what was sent while the
    // display still holds it.
    std::shared_ptr<doubles::RecordingChatConnection> connection =
        std::make_shared<doubles::RecordingChatConnection>();
    std::shared_ptr<ui::MacroChatDataList> macros;
    engine::GameObject* services = nullptr;
    world::PlayerHandler* handler = nullptr;
    engine::GameObject* root = nullptr;
    ui::UIHUDFunctions* hub = nullptr;
    world::Unit* own = nullptr;
};

TEST_F(GameplayPanels, TheChatTabsAndTheChannelSelectorWorkTogether) {
    engine::GameObject* tabs = Tabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->childCount(), 7u);
    EXPECT_TRUE(tabs->GetChild(0)->activeSelf());
    driver.Tap(Path("HUD/OpenChat"));
    // Two steps to the right from the starting channel lead to Party, which is also tab index 2.
    driver.Tap(Path("HUD/ChatSection/ChannelRight"));
    driver.Tap(Path("HUD/ChatSection/ChannelRight"));
    EXPECT_EQ(ui::ButtonActivator::instance->chatType, ChatType::Party);
    EXPECT_TRUE(tabs->GetChild(2)->activeSelf());
    EXPECT_FALSE(tabs->GetChild(0)->activeSelf());
    EXPECT_EQ(driver.LabelText(Path("HUD/ChatSection/ChatInput/Placeholder")),
              "Type here to chat on PARTY...");

    // A line shown by the world lands in General, the mini chat and the selected tab.
    ui::IHeadChatDisplay::Instance.get()->ChatDisplay(0xFFFF, "", "[Party]Zoë: <hi>", "WHITE");
    // Lines removes markup, so getting <hi> back whole shows that typed angle brackets reach the
    // reader as text.
    EXPECT_EQ(Lines(tabs->GetChild(0)), Strings{"[Party]Zoë: <hi>"});
    EXPECT_EQ(Lines(tabs->GetChild(2)), Strings{"[Party]Zoë: <hi>"});
    auto* mini = engine::GameObject::FindWithTag(ui::HeadChatDisplay::MiniChatContainerTag);
    ASSERT_NE(mini, nullptr);
    // The mini chat keeps its rows one level deeper, under the container's first child.
    EXPECT_EQ(Lines(mini->GetChild(0)).size(), 1u);

    // The HUD's input sends on the selected channel, masked by the shipped word list.
    driver.Tap(Path("HUD/ChatSection/ChatInput"));
    // The text goes to the input field tapped just before.
    driver.Type("you idiot");
    driver.Tap(Path("HUD/ChatSection/Send"));
    // The masked word keeps its length: five letters become five asterisks, and the rest of the
    // line is sent as typed.
    EXPECT_EQ(connection->sent, Strings{"Party [you *****] to []"});
}

TEST_F(GameplayPanels, OneMacroButtonPerMacroSendsItsText) {
    // Without this an empty list would let the loop pass without checking anything, and the access
    // to element 0 further down would be out of range.
    ASSERT_FALSE(macros->chatMacro.empty());
    for (std::size_t i = 0; i < macros->chatMacro.size(); ++i)
        EXPECT_EQ(
            driver.LabelText(Path("HUD/ChatSection/Macros/Macro" + std::to_string(i) + "/Caption")),
            macros->chatMacro[i]->buttonText);
    driver.Tap(Path("HUD/OpenChat"));
    driver.Tap(Path("HUD/ChatSection/Macros/Macro0"));
    // No channel was chosen, so the macro goes out on General. The caption itself is the text that
    // is sent.
    EXPECT_EQ(connection->sent,
              Strings{"General [" + macros->chatMacro[0]->buttonText + "] to []"});
}

TEST_F(GameplayPanels, TheShippedGestureListServesTheGestures) {
    auto* emotes = ui::ICharacterEmoticon::Instance.get();
    // Both sides are compared as interface pointers, since the interface part of the object may
    // lie at another address than the object itself.
    ASSERT_EQ(emotes, static_cast<ui::ICharacterEmoticon*>(ui::CharacterEmoticon::instance.get()));
    EXPECT_TRUE(hub->IsValidEmote(0));
    EXPECT_EQ(hub->EmoteTrigger(0), "Greet");
    const auto size = ui::CharacterEmoticon::instance->emote->emoticons.size();
    // The size is the first index past the end: with n gestures, 0 to n-1 are valid and n is not.
    EXPECT_FALSE(hub->IsValidEmote(static_cast<std::uint16_t>(size)));
}

TEST_F(GameplayPanels, MusicAndSoundsPlayThroughTheirMixerGroups) {
    ASSERT_EQ(ui::IAudioManager::instance.get(), static_cast<ui::IAudioManager*>(&Audio()));
    Audio().PlayBgm("bgm_greenvale");
    stepper.Step();
    // The clip is asked for by a short key, and the source ends up with the full resource name
    // checked below.
    engine::AudioSource& music = *Audio().BGMSource;
    ASSERT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip()->name, "Audio/Music/Greenvale");
    EXPECT_EQ(music.outputAudioMixerGroup(), Audio().BGM);
    Audio().PlaySfx("pickup_item");
    // Sounds are played as one-shots on a shared source, so they are looked for in its list and
    // not in its clip.
    ASSERT_EQ(Audio().SFXSource->oneShots().size(), 1u);
    EXPECT_EQ(Audio().SFXSource->outputAudioMixerGroup(), Audio().SFX);

    // The options panel runs while hidden: a switched-on group follows its slider.
    Options().SFXSlider->SetValue(0.25f);
    stepper.Step();
    float decibels = 0;
    ASSERT_TRUE(Audio().SFX->audioMixer()->GetFloat("SFX", decibels));
    // The group and the source take the slider differently. At 0.25 the source's volume is 0.25 as
    // it stands, while the group is at -60 dB, which is not the 20*log10(0.25), about -12 dB, of a
    // plain amplitude conversion.
    EXPECT_FLOAT_EQ(decibels, -60.f);
    EXPECT_FLOAT_EQ(Audio().SFXSource->volume(), 0.25f);
}

TEST_F(GameplayPanels, TheRunsAudioManagerOutlivesSceneLoadsAndStaysTheOnlyOne) {
    engine::SceneManager::Register("Greenvale",
                                   [](engine::Scene) { engine::GameObject::Create("Ground"); });
    ui::AudioManager* audio = &Audio();
    audio->PlayBgm("bgm_greenvale");
    stepper.Step();
    engine::SceneManager::LoadScene("Greenvale");
    // The load completes in a later frame, so the test steps until the scene reports itself loaded
    // instead of assuming a frame count.
    ASSERT_TRUE(stepper.StepUntil([] { return engine::SceneManager::IsLoaded("Greenvale"); }));
    ASSERT_EQ(ui::AudioManager::Instance(), audio);
    EXPECT_TRUE(audio->BGMSource->isPlaying());
    // The same track asked again goes on from where it is.
    const float playedFor = audio->BGMSource->time();
    audio->PlayBgm("bgm_greenvale");
    stepper.Step();
    // A restart would put the position back, and one step later it could fall short of playedFor.
    // Equality is allowed, as only going backwards would be wrong.
    EXPECT_GE(audio->BGMSource->time(), playedFor);
    EXPECT_EQ(&ui::KeepAudioManager(), audio);
    EXPECT_EQ(engine::Object::FindObjectsOfType<ui::AudioManager>().size(), 1u);
}

TEST_F(GameplayPanels, TheOptionsOpenInTheGameAndApplyToTheStore) {
    // Open and closed are the canvas being enabled or not. The object stays active, which is what
    // lets the panel work while it is hidden.
    auto* panel = Options().gameObject().GetComponent<engine::Canvas>();
    EXPECT_FALSE(panel->enabled());
    driver.Tap(Path("HUD/OptionsButton"));
    EXPECT_TRUE(panel->enabled());
    // First start: the slider keys are stored, targeting is on.
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("SFXSlider", -1), 0.5f);
    EXPECT_TRUE(Options().targetingToggle->isOn());

    // A live switch works before any apply.
    driver.Tap(Path("Options/HideSkillEffects"));
    EXPECT_TRUE(hub->HideSkillEffects());
    driver.Tap(Path("Options/Detail/2"));
    driver.Tap(Path("Options/Apply"));
    // The default of -1 tells a key that was never stored from one stored as 0.
    EXPECT_EQ(engine::Preferences::GetInt("HideSkillEffects", -1), 1);
    EXPECT_EQ(engine::Preferences::GetInt("Detail", -1), 2);
    // This toggle was not tapped, so the store holds the state of the switches and not just the
    // ones changed here.
    EXPECT_EQ(engine::Preferences::GetInt("SFXToggle", -1), 1);
    driver.Tap(Path("Options/Close"));
    EXPECT_FALSE(panel->enabled());
}

TEST_F(GameplayPanels, TheItemContainersReachTheHubsPanelsAndLootButton) {
    ui::IHudItemPanels* panels = ui::IHudItemPanels::Instance.get();
    ASSERT_NE(panels, nullptr);
    panels->ShowLootIcon(true);
    EXPECT_TRUE(driver.IsShown(Path("HUD/LootIcon")));
    panels->ShowLootIcon(false);
    EXPECT_FALSE(driver.IsShown(Path("HUD/LootIcon")));

    int picked = 0;
    // The handler captures a local by reference, so it has to be removed by this id before the
    // test body ends.
    const auto id = panels->OnPickUpItemButtonClick().Add([&] { ++picked; });
    driver.Tap(Path("HUD/Loot"));
    EXPECT_EQ(picked, 1);
    panels->OnPickUpItemButtonClick().Remove(id);
    driver.Tap(Path("HUD/Loot"));
    // The button was tapped twice, but the count stays at 1 because the second tap came after the
    // removal.
    EXPECT_EQ(picked, 1);

    EXPECT_FALSE(ui::IHudItemPanels::TradeWindowOpen());
    panels->OpenTradeWindow();
    EXPECT_TRUE(ui::IHudItemPanels::TradeWindowOpen());
    // Trading brings the inventory up with it, and HideTradeAndInventory closes the two together.
    EXPECT_TRUE(hub->inventory->enabled());
    panels->HideTradeAndInventory();
    EXPECT_FALSE(ui::IHudItemPanels::TradeWindowOpen());
    EXPECT_FALSE(hub->inventory->enabled());
}

TEST_F(GameplayPanels, TheOwnCharactersListenerTakesOverFromTheAudioManagers) {
    auto* listener = Audio().GetComponent<engine::AudioListener>();
    EXPECT_EQ(engine::AudioListener::current(), listener);
    hub->SwitchOffAudioListener();
    // Null is the expected result here: the test's player object has no listener of its own to
    // take over.
    EXPECT_EQ(engine::AudioListener::current(), nullptr);
}

}  // namespace
