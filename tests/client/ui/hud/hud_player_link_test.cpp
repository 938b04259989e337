#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/client/doubles/recording_emoticons.h"
#include "tests/client/doubles/recording_npc_talk.h"
#include "tests/client/ui/hud/hud_fixture.h"
#include "ui/chat/character_emoticon.h"
#include "ui/hud/target_panel_layout.h"
#include "ui/options/audio_layout.h"
#include "ui/options/game_option.h"
#include "world/player/player_links.h"

namespace {

using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;

class HudPlayerLinkTest : public fixtures::Hud {
protected:
    // The base constructor has already built the HUD, so the hub exists by now; the plain HUD
    // fixture has no target panel.
    HudPlayerLinkTest() { ui::BuildTargetPanel(*hub); }
    // These slots are static and outlast the fixture, so what one test puts in them is cleared
    // before the next one starts.
    ~HudPlayerLinkTest() override {
        items::INpcTalk::Instance.Reset();
        ui::ICharacterEmoticon::Instance.Reset();
    }

    world::IPlayerHudLink& Link() { return *world::IPlayerHudLink::Instance.get(); }
    engine::GameObject& Panel() { return hub->targetInfo->gameObject(); }
    // Looks at the component's enabled flag; the panel's object can still be reached and inspected
    // while it is hidden.
    bool PanelShown() { return hub->targetInfo->enabled(); }
    // Children 3 and 6 are the parts meant for players only. The indices follow the order in which
    // the panel is built, so adding a child ahead of them shifts these and the health bar's index
    // 2. The result is true only when both are active; the test for a non-player target checks
    // each one by itself.
    bool PlayerPartsShown() {
        return Panel().GetChild(3)->activeSelf() && Panel().GetChild(6)->activeSelf();
    }
    engine::Slider& HpBar() { return *Panel().GetChild(2)->GetComponent<engine::Slider>(); }
};

TEST_F(HudPlayerLinkTest, TheHudIsTheLocalPlayersHudSide) {
    // Compared as interface pointers, because the hub's interface part need not start at the hub's
    // own address.
    ASSERT_EQ(world::IPlayerHudLink::Instance.get(),
              static_cast<world::IPlayerHudLink*>(ui::UIHUDFunctions::Instance.get()));
    auto* own = AddPlayer(CharacterClassEnum::SwordsmanMale);
    stepper.Step();
    // The player's own stance change goes through the HUD: peace mode and the picture.
    Link().OnAttackIdle();
    EXPECT_EQ(own->calls, std::vector<std::string>{"TogglePeaceMode"});
    EXPECT_EQ(driver.ImageSprite("Canvas/HUD/AttackIdle"), "UI/Stance/Peace");
}

TEST_F(HudPlayerLinkTest, TheTargetPanelShowsTheTargetsNameAndHealth) {
    EXPECT_FALSE(PanelShown());
    // The arguments are whether the target is a player, its name, the maximum and then the current
    // health: 300 becomes the bar's maximum and 120 its value.
    Link().ShowTargetPanel(false, "Wolf", 300, 120);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(Panel().GetChild(3)->activeSelf());
    EXPECT_FALSE(Panel().GetChild(6)->activeSelf());
    EXPECT_EQ(Text("TargetInfo/Name"), "Wolf");
    EXPECT_FLOAT_EQ(HpBar().maxValue(), 300);
    EXPECT_FLOAT_EQ(HpBar().value(), 120);

    // A player's name comes from the server: shown as typed, never as markup.
    Link().ShowTargetPanel(true, "<b>Zoë</b>", 0, 0);
    EXPECT_TRUE(PlayerPartsShown());
    EXPECT_EQ(Text("TargetInfo/Name"), "<b>Zoë</b>");
    // A maximum of 0 is accepted, and the bar stands at 0.
    EXPECT_FLOAT_EQ(HpBar().value(), 0);

    Link().HideTargetPanel();
    EXPECT_FALSE(PanelShown());
}

TEST_F(HudPlayerLinkTest, ThePanelsWhisperButtonOpensTheWhisper) {
    // The button uses the partner stored here, not the name on the panel, so the partner has to be
    // set first.
    Link().SetWhisperAndTradePartner("Rival", 7);
    Link().ShowTargetPanel(true, "Rival", 100, 100);
    driver.Tap("Canvas/HUD/TargetInfo/Whisper");
    // The prefix ends in a space, so the player can go on typing the message straight away.
    EXPECT_EQ(hub->chatInput->text(), "@Rival ");
    EXPECT_EQ(chat->channel, ui::IChatSend::ChatType::Whisper);
    EXPECT_FALSE(PanelShown());
}

TEST_F(HudPlayerLinkTest, ATappedPlayerBecomesWhisperNameAndTradePartner) {
    Link().SetWhisperAndTradePartner("Rival", 7);
    EXPECT_EQ(chat->whisperName, "Rival");
    EXPECT_EQ(tradeManager->calls, std::vector<std::string>{"SetTradeInfo Rival 7"});

    // An id no player can have is no trade partner.
    Link().SetWhisperAndTradePartner("Ghost", 70000);
    EXPECT_EQ(chat->whisperName, "Ghost");
    // Only the trade half is refused. The whisper name has already changed to Ghost, while the
    // recorder still holds just the call for Rival.
    EXPECT_EQ(tradeManager->calls.size(), 1u);
    EXPECT_TRUE(log.Contains("Trade partner id out of range: 70000"));
}

TEST_F(HudPlayerLinkTest, EmotesComeFromTheGestureList) {
    // With no gesture list in the slot every question gets a harmless answer, false or an empty
    // trigger, so callers need not check for a list.
    EXPECT_FALSE(Link().IsValidEmote(1));
    EXPECT_EQ(Link().EmoteTrigger(1), "");

    auto* emotes = services->AddComponent<doubles::RecordingEmoticons>();
    ui::ICharacterEmoticon::Instance.Set(emotes);
    EXPECT_TRUE(Link().IsValidEmote(1));
    EXPECT_EQ(Link().EmoteTrigger(1), "emote1");

    // The scene's list publishes itself: entries by index, nothing past the end.
    auto list = std::make_shared<ui::EmoticonObject>();
    list->emoticons = {{"Greet", "greet", {"hi"}}, {"Bow", "bow", {}}};
    auto* real = services->AddComponent<ui::CharacterEmoticon>();
    real->emote = list;
    struct Case {
        std::uint16_t emote;
        bool valid;
        const char* trigger;
    };
    // Two entries make 0 and 1 valid. 2 is the first index past the end and 0xFFFF the largest a
    // 16-bit emote can hold.
    for (const Case& c : {Case{0, true, "Greet"}, Case{1, true, "Bow"}, Case{2, false, ""},
                          Case{0xFFFF, false, ""}}) {
        EXPECT_EQ(Link().IsValidEmote(c.emote), c.valid) << c.emote;
        EXPECT_EQ(Link().EmoteTrigger(c.emote), c.trigger) << c.emote;
    }
}

TEST_F(HudPlayerLinkTest, HiddenSkillEffectsFollowTheOptionsSwitchAtOnce) {
    // Without an options object the answer is false, so effects are shown by default.
    EXPECT_FALSE(Link().HideSkillEffects());
    auto* options = services->AddComponent<ui::GameOption>();
    auto& toggleRect = engine::RectTransform::Create("HideSkillEffects");
    auto* toggle = toggleRect.gameObject().AddComponent<engine::Toggle>();
    options->hideSkillEffects = toggle;
    EXPECT_FALSE(Link().HideSkillEffects());
    toggle->SetIsOn(true);
    // No step and no apply lie between the switch and this check: the link reads the toggle
    // itself.
    EXPECT_TRUE(Link().HideSkillEffects());
}

TEST_F(HudPlayerLinkTest, AnNpcTalkHidesTheMainViewThroughTheTalkDialog) {
    auto* npc = engine::GameObject::Create("Merchant");
    // Without a talk dialog the HUD stays as it is: nothing could bring the view back.
    Link().OpenNpcTalk(*npc);
    EXPECT_FALSE(Link().MainViewHidden());
    EXPECT_FALSE(Link().NpcTalkOpen());
    EXPECT_TRUE(log.Contains("No NPC talk dialog for Merchant"));

    auto* talk = services->AddComponent<doubles::RecordingNpcTalk>();
    items::INpcTalk::Instance.Set(talk);
    Link().OpenNpcTalk(*npc);
    EXPECT_TRUE(Link().MainViewHidden());
    EXPECT_EQ(talk->opened, std::vector<engine::GameObject*>{npc});
    // Open is what the dialog says of itself, and a hidden main view is a separate state. The
    // recorder took the call without opening, so the view is hidden while the talk still counts as
    // closed.
    EXPECT_FALSE(Link().NpcTalkOpen());
    talk->open = true;
    EXPECT_TRUE(Link().NpcTalkOpen());
}

TEST_F(HudPlayerLinkTest, TheAudioManagersListenerGoesOff) {
    Link().SwitchOffAudioListener();  // no manager: nothing to do
    ui::AudioManager& audio = ui::BuildAudioManager(nullptr);
    auto* listener = audio.GetComponent<engine::AudioListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(engine::AudioListener::current(), listener);
    Link().SwitchOffAudioListener();
    // The listener is switched off and not removed, so the pointer stays valid and the component
    // can be inspected.
    EXPECT_FALSE(listener->enabled());
    EXPECT_EQ(engine::AudioListener::current(), nullptr);
}

}  // namespace
