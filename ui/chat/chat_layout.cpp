/*
 * Builds the chat part of the HUD in code and wires its widgets to the components that use them.
 * BuildChat registers the line template, creates the chat components on an inactive object, wakes
 * them together, and then adds the log, the channel selector, the macro row and the mini chat.
 * Components whose Awake reads their fields sit on inactive objects until those fields are set.
 * The order of children matters, because HeadChatDisplay and ButtonActivator find tabs and lines
 * by child index.
 */
#include "ui/chat/chat_layout.h"

#include <array>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/resources.h"
#include "engine/ui/scroll_rect.h"
#include "models/assets/json_asset_loader.h"
#include "ui/chat/button_activator.h"
#include "ui/chat/character_emoticon.h"
#include "ui/chat/chat_macro.h"
#include "ui/chat/dx_in_command.h"
#include "ui/chat/head_chat_display.h"
#include "ui/chat/macro_chat_data_list.h"
#include "ui/chat/zor_filter.h"
#include "ui/hud/layout_kit.h"
#include "world/registry/resources_manager.h"

namespace ui {

namespace {

using engine::RectTransform;
using ZOR::Mobile::GameModels::JsonAssetLoader;

// The tabs under "ChatContainer" in channel order.
constexpr std::array<const char*, 7> ChannelTabs{"General",  "Whisper", "Party",       "Guild",
                                                 "Alliance", "School",  "Announcement"};

// A missing or broken list is logged; the chat then works without it.
template <typename T>
std::shared_ptr<T> LoadList(const char* what) {
    // A load failure ends here as a null pointer, so callers test the result and building the HUD
    // goes on.
    try {
        return JsonAssetLoader::Load<T>(T::Path);
    } catch (const std::exception& e) {
        engine::Log::Error("{} not loaded: {}", what, e.what());
        return nullptr;
    }
}

// The label sits on the line's first child, which is where HeadChatDisplay::AddLine looks for it.
void RegisterChatLine() {
    const std::string path = std::string(world::ResourcesManager::TemplatesFolder) + "/UI/Chat (1)";
    engine::Resources::RegisterTemplate(
        path, engine::ObjectTemplate("Chat (1)", [](engine::GameObject& line) {
            auto& rect = RectTransform::Of(line);
            rect.SetSizeDelta({600, 30});
            layout::Text("Text", rect, {0, 0});
        }));
}

void BuildChatLog(RectTransform& section) {
    auto& log = layout::Box("ChatLog", section, {-200, 0}, {600, 400});
    // The scroll rect and the background image must share one object above the tabs:
    // DisplayChatMessage climbs from the container to the nearest ScrollRect and enables the image
    // it finds there.
    log.gameObject().AddComponent<engine::ScrollRect>();
    // Enabled by the first line.
    log.gameObject().AddComponent<engine::Image>()->SetEnabled(false);
    auto& tabs = layout::Fill("ChatContainer", log);
    tabs.gameObject().SetTag(HeadChatDisplay::ChatContainerTag);
    // Creation order gives each tab its child index, which has to match the ChatType number. Only
    // General, index 0, starts visible, in line with the selector's initial channel.
    for (std::size_t i = 0; i < ChannelTabs.size(); ++i)
        layout::Fill(ChannelTabs[i], tabs).gameObject().SetActive(i == 0);
}

void BuildSelector(UIHUDFunctions& hud, RectTransform& section) {
    auto& selector = layout::Box("Channel", section, {-620, -300}, {100, 50});
    // Inactive until the end of the function, since ButtonActivator::Awake attaches its click
    // listeners only to arrows that are already set.
    selector.gameObject().SetActive(false);
    selector.gameObject().AddComponent<engine::Image>();
    auto* channel = selector.gameObject().AddComponent<ButtonActivator>();
    channel->chatTypeLeft = layout::PushButton("ChannelLeft", section, {-710, -300}, {50, 50});
    channel->chatTypeRight = layout::PushButton("ChannelRight", section, {-530, -300}, {50, 50});
    auto& quick = layout::Box("QuickEmote", section, {-620, -230}, {100, 80});
    quick.gameObject().AddComponent<engine::Image>();
    // Hidden until ButtonActivator::Update sees the selector pressed.
    quick.gameObject().SetActive(false);
    channel->_quickEmote = &quick.gameObject();
    if (engine::InputField* input = hud.chatInput.get()) {
        auto* placeholder = layout::Text("Placeholder", RectTransform::Of(input->gameObject()),
                                         {0, 0}, "Type here to chat on GENERAL...");
        // One label serves both as the field's hint and as the text the selector rewrites on a
        // channel change. Its starting text names General because Apply does not run until the
        // first change.
        input->placeholder = placeholder;
        channel->chatTypePlaceHolder = placeholder;
    }
    selector.gameObject().SetActive(true);
}

void BuildMacros(UIHUDFunctions& hud, RectTransform& section) {
    // The list is owned elsewhere; if it is gone or was never set, there is no macro row at all.
    const std::shared_ptr<MacroChatDataList> list = MacroChatDataList::instance.lock();
    if (!list)
        return;
    auto& row = layout::Box("Macros", section, {-200, -380}, {800, 60});
    // Buttons are placed at -320, -160, 0, 160 and so on. A step of 160 with a width of 150 leaves
    // a gap of 10.
    float x = -320;
    for (std::size_t i = 0; i < list->chatMacro.size(); ++i, x += 160) {
        engine::Button* button =
            layout::PushButton("Macro" + std::to_string(i), row, {x, 0}, {150, 60});
        engine::GameObject& object = button->gameObject();
        // The macro reads its fields when it wakes.
        object.SetActive(false);
        auto* macro = object.AddComponent<ChatMacro>();
        // The data object is shared with the list, so a text edited on the button also changes in
        // the list.
        macro->buttonData = list->chatMacro[i];
        macro->buttonText = layout::Text("Caption", RectTransform::Of(object), {0, 0});
        // Lies exactly over the caption; ChatMacro shows one of the two at a time.
        macro->inputField = layout::Field("Edit", RectTransform::Of(object), {0, 0}, {150, 60});
        macro->ChatInputField = hud.chatInput;
        object.SetActive(true);
    }
}

void BuildGameMasterWidgets(DxInCommand& command, UIHUDFunctions& hud) {
    // Without an admin panel the command's widget references stay null, and DxInCommand skips each
    // null one.
    engine::Canvas* panel = hud.adminPanel.get();
    if (!panel)
        return;
    auto& root = panel->rectTransform();
    command.genItemMainID = layout::Field("GenItemMainID", root, {-300, 200}, {160, 50});
    command.genItemSubID = layout::Field("GenItemSubID", root, {-120, 200}, {160, 50});
    command.genItemQuantity = layout::Field("GenItemQuantity", root, {60, 200}, {160, 50});
    command.executeGI = layout::PushButton("ExecuteGI", root, {240, 200}, {120, 50});
    command.kickAll = layout::Switch("KickAll", root, {-300, 100});
    command.executeKick = layout::PushButton("ExecuteKick", root, {240, 100}, {120, 50});
}

}  // namespace

// The filter component is added even when its word list fails to load; it then gets no entry from
// here.
ZorFilter& AddWordFilter(engine::GameObject& object) {
    auto* filter = object.AddComponent<ZorFilter>();
    if (auto words = LoadList<ZorFilterWords>("Word filter"))
        filter->binFilter.push_back(*words);
    return *filter;
}

void BuildChat(UIHUDFunctions& hud) {
    // Done before the section check, so the template is registered even when the HUD has no chat
    // section.
    RegisterChatLine();
    engine::GameObject* sectionObject = hud.chatSection.get();
    if (!sectionObject)
        return;
    auto& hudRect = RectTransform::Of(hud.gameObject());

    // The components wake together once their lists and widgets are set.
    auto& chatRect = layout::Box("Chat", hudRect, {0, 0}, {0, 0});
    engine::GameObject& chat = chatRect.gameObject();
    chat.SetActive(false);
    AddWordFilter(chat);
    chat.AddComponent<CharacterEmoticon>()->emote = LoadList<EmoticonObject>("Gesture list");
    chat.AddComponent<HeadChatDisplay>();
    // The panel widgets have to be in place before the object is activated, because
    // DxInCommand::Awake attaches the button listeners once.
    BuildGameMasterWidgets(*chat.AddComponent<DxInCommand>(), hud);
    chat.SetActive(true);

    auto& section = RectTransform::Of(*sectionObject);
    BuildChatLog(section);
    BuildSelector(hud, section);
    BuildMacros(hud, section);

    if (engine::Canvas* main = hud.mainView.get()) {
        auto& mini = layout::Box("MiniChat", main->rectTransform(), {-600, -200}, {500, 200});
        mini.gameObject().SetTag(HeadChatDisplay::MiniChatContainerTag);
        // Must be the first child of the mini chat, as DisplayChatMessage adds lines to child 0.
        layout::Fill("Lines", mini);
    }
}

}  // namespace ui
