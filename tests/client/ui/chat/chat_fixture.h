/*
 * Builds a complete chat scene for tests: services on one object, a canvas with tabs and input,
 * and the own player, followed by one step so the components have run. A test usually sends a line
 * through Say, which passes the command check and then adds the line to the current channel, and
 * reads the outcome through the tab, mini chat and bubble helpers. Those helpers find objects by
 * tag and child index, so the order in which children are created here is part of the contract.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/stepper.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/markup.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "frontend/data/game_data_manager.h"
#include "tests/client/doubles/recording_actors.h"
#include "tests/client/doubles/recording_chat_connection.h"
#include "tests/client/doubles/recording_chat_hud.h"
#include "tests/client/doubles/recording_gesture_player.h"
#include "ui/chat/button_activator.h"
#include "ui/chat/character_emoticon.h"
#include "ui/chat/dx_in_command.h"
#include "ui/chat/head_chat_display.h"
#include "ui/chat/zor_filter.h"
#include "world/registry/player_handler.h"
#include "world/registry/resources_manager.h"
#include "world/registry/unit.h"

namespace fixtures {

// The chat of the gameplay interface: the registry with the own player, the word filter, the
// gesture list, the channel selector over seven tabs and the mini chat, on the stepper, with
// recording HUD, gesture player and connection.
class Chat : public ::testing::Test {
protected:
    using ChatType = ui::ButtonActivator::ChatType;
    // Given both to the handler as the client id and to the own unit, which is how the two are
    // matched.
    static constexpr std::uint16_t OwnId = 1;

    Chat() {
        // Registered before the chat component exists. The label sits on the first child because
        // Lines() reads it from there.
        engine::Resources::RegisterTemplate(
            "Prefabs/UI/Chat (1)", engine::ObjectTemplate("Chat (1)", [](engine::GameObject& o) {
                auto* text = engine::GameObject::Create("Text", &o.transform());
                text->AddComponent<engine::Label>();
            }));

        services = engine::GameObject::Create("Services");
        handler = services->AddComponent<world::PlayerHandler>();
        handler->clientId = OwnId;
        handler->SetMaxPlayerClient(1000);
        services->AddComponent<world::ResourcesManager>();
        data = services->AddComponent<frontend::GameDataManager>();
        hub = services->AddComponent<doubles::RecordingHudHub>();
        // The recorders are installed as the shared instances before the chat components that may
        // look them up are added.
        ui::IHudHub::Instance.Set(hub);
        hud = services->AddComponent<doubles::RecordingChatHud>();
        ui::IChatHud::Instance.Set(hud);
        gestures = services->AddComponent<doubles::RecordingGesturePlayer>();
        ui::IGesturePlayer::Instance.Set(gestures);

        filter = services->AddComponent<ui::ZorFilter>();
        // The word list includes one with a non-ASCII letter, so matching can be tested beyond
        // plain ASCII.
        filter->binFilter.push_back({{"#", "\\"}, {"bad", "worse", "ärger"}});
        auto list = std::make_shared<ui::EmoticonObject>();
        // The last entry has an empty word list, which covers a gesture that no word brings up.
        list->emoticons = {{"Wave", "wave", {"hello", "hi"}},
                           {"Dance", "dance", {"dance", "Party"}},
                           {"Sit", "sit", {}}};
        services->AddComponent<ui::CharacterEmoticon>()->emote = list;

        chat = services->AddComponent<ui::HeadChatDisplay>();
        // The same recorder goes to the command component below, so messages from both end up in
        // one place.
        chat->connection = connection;
        command = services->AddComponent<ui::DxInCommand>();
        command->connection = connection;

        BuildChatTabs();
        own = AddPlayer(OwnId, "Me");
        // Marked after registration but before the step, so the components' first frame already
        // sees the own unit, the tabs and the HUD's coordinate.
        own->isPlayersUnit = true;
        hub->coordinate = engine::Ref<engine::Transform>(&own->gameObject().transform());
        stepper.Step();
    }

    void BuildChatTabs() {
        auto& canvas = engine::RectTransform::Create("Canvas");
        canvas.gameObject().AddComponent<engine::Canvas>();
        auto& scroll = engine::RectTransform::Create("Scroll", &canvas);
        scroll.gameObject().AddComponent<engine::ScrollRect>();
        background = scroll.gameObject().AddComponent<engine::Image>();
        // Starts off, so a test that finds it on knows the chat did it.
        background->SetEnabled(false);
        auto& tabs = engine::RectTransform::Create("Tabs", &scroll);
        tabs.gameObject().SetTag(ui::HeadChatDisplay::ChatContainerTag);
        // Tab(index) relies on this order, with the first tab at 0 and the last at 6.
        for (int i = 0; i < 7; ++i)
            engine::RectTransform::Create("Tab" + std::to_string(i), &tabs);
        auto& mini = engine::RectTransform::Create("Mini", &canvas);
        mini.gameObject().SetTag(ui::HeadChatDisplay::MiniChatContainerTag);
        // The first child of the tagged container, and the one MiniChat() returns: lines go below
        // it, not directly below the container.
        engine::RectTransform::Create("Lines", &mini);

        auto& input = engine::RectTransform::Create("ChatInput", &canvas);
        input.SetSizeDelta({400, 60});
        input.gameObject().AddComponent<engine::Image>();
        chatInput = input.gameObject().AddComponent<engine::InputField>();

        auto& selector = engine::RectTransform::Create("Selector", &canvas);
        selector.SetSizeDelta({100, 60});
        // Kept apart from the arrows so that a click meets one control: the selector is 100 wide
        // at x 0, the arrows 80 wide at 300 and -300.
        selector.SetAnchoredPosition({0, 300});
        selector.gameObject().AddComponent<engine::Image>();
        // Inactive while the component is added and its fields are filled. Activating it at the
        // end of this method means its startup code does not meet null buttons or labels.
        selector.gameObject().SetActive(false);
        channel = selector.gameObject().AddComponent<ui::ButtonActivator>();
        channel->chatTypeRight = ArrowButton("Right", canvas, {300, 300});
        channel->chatTypeLeft = ArrowButton("Left", canvas, {-300, 300});
        auto& placeholder = engine::RectTransform::Create("Placeholder", &canvas);
        channel->chatTypePlaceHolder = placeholder.gameObject().AddComponent<engine::Label>();
        auto& quick = engine::RectTransform::Create("QuickEmote", &canvas);
        quick.gameObject().SetActive(false);
        channel->_quickEmote = &quick.gameObject();
        selector.gameObject().SetActive(true);
    }

    engine::Button* ArrowButton(const char* name, engine::RectTransform& canvas,
                                engine::Vector2 at) {
        auto& rect = engine::RectTransform::Create(name, &canvas);
        rect.SetSizeDelta({80, 60});
        rect.SetAnchoredPosition(at);
        rect.gameObject().AddComponent<engine::Image>();
        return rect.gameObject().AddComponent<engine::Button>();
    }

    // A registered player whose object carries a head with a name plate and a bubble.
    world::Unit* AddPlayer(std::uint16_t id, const std::string& name) {
        auto* object = engine::GameObject::Create("player" + std::to_string(id));
        auto* head = engine::GameObject::Create("Head", &object->transform());
        // The plate must be created before the bubble: PlateShown reads child 0 of the head,
        // BubbleShown and BubbleText child 1.
        engine::GameObject::Create("NamePlate", &head->transform());
        auto* bubble = engine::GameObject::Create("Bubble", &head->transform());
        engine::GameObject::Create("Text", &bubble->transform())->AddComponent<engine::Label>();
        // Hidden at first, so a visible bubble means a line was shown over this head.
        bubble->SetActive(false);
        auto* unit = object->AddComponent<world::Unit>();
        // Id and name are filled in before AddPlayer, so the registry receives a complete unit.
        unit->unitID = id;
        unit->charName = name;
        handler->AddPlayer(*unit);
        return unit;
    }

    // The line as the HUD's send does it: the command check, then the line on the channel.
    bool Say(const std::string& text) {
        chatInput->SetText(text);
        // False means the line is not added to the chat, and Say reports that to the test.
        if (!chat->Command(*chatInput))
            return false;
        // Text and channel are read again after Command, which takes the field itself, so changes
        // it made to either are what gets added.
        chat->AddChat(chatInput->text(), *own, chat->chatType());
        return true;
    }

    // The lines of a tab as shown (markup removed), and as written.
    static std::vector<std::string> Lines(engine::GameObject* tab, bool shown = true) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < tab->childCount(); ++i) {
            // Each line is an object whose first child holds the label, as in the template
            // registered by the constructor.
            const std::string& text =
                tab->GetChild(i)->GetChild(0)->GetComponent<engine::Label>()->text();
            out.push_back(shown ? engine::StripMarkup(text) : text);
        }
        return out;
    }
    engine::GameObject* Tab(std::size_t index) {
        return engine::GameObject::FindWithTag(ui::HeadChatDisplay::ChatContainerTag)
            ->GetChild(index);
    }
    engine::GameObject* MiniChat() {
        return engine::GameObject::FindWithTag(ui::HeadChatDisplay::MiniChatContainerTag)
            ->GetChild(0);
    }
    static engine::GameObject* Head(world::Unit* unit) { return unit->gameObject().GetChild(0); }
    static bool BubbleShown(world::Unit* unit) { return Head(unit)->GetChild(1)->activeSelf(); }
    static bool PlateShown(world::Unit* unit) { return Head(unit)->GetChild(0)->activeSelf(); }
    static std::string BubbleText(world::Unit* unit) {
        // The true includes inactive objects, so the text can be read while the bubble is hidden.
        return Head(unit)->GetChild(1)->GetComponentInChildren<engine::Label>(true)->text();
    }

    // Must stay above the driver, which is initialised with a reference to it.
    engine::testing::Stepper stepper;
    engine::testing::UiDriver driver{stepper};
    engine::testing::LogCapture log;
    // Created before the constructor body runs, which hands it to the chat and command components.
    // The fixture keeps its own share so tests can inspect it.
    std::shared_ptr<doubles::RecordingChatConnection> connection =
        std::make_shared<doubles::RecordingChatConnection>();
    // From here on plain pointers to engine objects, null until the constructor fills them; the
    // fixture does not delete them.
    engine::GameObject* services = nullptr;
    world::PlayerHandler* handler = nullptr;
    frontend::GameDataManager* data = nullptr;
    doubles::RecordingHudHub* hub = nullptr;
    doubles::RecordingChatHud* hud = nullptr;
    doubles::RecordingGesturePlayer* gestures = nullptr;
    ui::ZorFilter* filter = nullptr;
    ui::HeadChatDisplay* chat = nullptr;
    ui::DxInCommand* command = nullptr;
    ui::ButtonActivator* channel = nullptr;
    engine::InputField* chatInput = nullptr;
    engine::Image* background = nullptr;
    world::Unit* own = nullptr;
};

}  // namespace fixtures
