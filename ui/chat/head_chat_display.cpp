/*
 * Takes chat lines from the player, sends them to the server and shows lines in the log and in
 * bubbles above characters. AddChat filters a line, recognises whispers and passes the result to
 * Send, and for whispers and General also to ChatDisplay. ChatDisplay writes the log through
 * DisplayChatMessage and AddLine, then swaps the speaker's name plate for a bubble that a timed
 * task takes away again. The tasks are kept per player id, so a new line replaces the running
 * timer.
 */
#include "ui/chat/head_chat_display.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/markup.h"
#include "engine/ui/scroll_rect.h"
#include "protocol/messages/requests/chat_requests.h"
#include "ui/chat/button_activator.h"
#include "ui/chat/dx_in_command.h"
#include "ui/chat/i_chat_hud.h"
#include "ui/chat/zor_filter.h"
#include "ui/dialog/ui_text_control.h"
#include "world/registry/player_handler.h"
#include "world/registry/resources_manager.h"
#include "world/registry/unit.h"

namespace ui {

namespace {

// Splits at blanks and drops empty pieces: "@Ann  hi" gives "@Ann" and "hi". No part is ever
// empty, which WhisperTarget relies on when it calls front().
std::vector<std::string> Parts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // After the last word blank equals the size, so start becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        std::size_t blank = text.find(' ', start);
        if (blank == std::string::npos)
            blank = text.size();
        if (blank > start)
            parts.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    return parts;
}

// The name of a valid whisper ("@" + the name of a present player, then a message).
std::optional<std::string> WhisperTarget(const std::vector<std::string>& parts) {
    // "@Ann" without a message is no whisper; it goes to the selected channel as ordinary text.
    if (parts.size() < 2 || parts[0].front() != '@')
        return std::nullopt;
    std::string name = parts[0].substr(1);
    world::PlayerHandler* players = world::PlayerHandler::Instance.get();
    if (!players || !players->GetPlayer(name))
        return std::nullopt;
    return name;
}

}  // namespace

void HeadChatDisplay::Awake() {
    // A second component removes itself and leaves the registered one in place.
    if (instance && instance.get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    instance = this;
    IHeadChatDisplay::Instance.Set(this);
    IChatSend::Instance.Set(this);
}

// Returns false only when the filter rejects the line for special characters. True means the line
// was processed, even if there was no connection to send it.
bool HeadChatDisplay::AddChat(world::Unit& unit, const std::string& text, ChatType channel) {
    ZorFilter* filter = ZorFilter::instance.get();
    if (filter && filter->ContainsSpecialCharacters(text))
        return false;
    const auto Mask = [filter](const std::string& t) { return filter ? filter->FilterChat(t) : t; };

    // The target is read from the line as typed, so only the message is masked.
    const std::vector<std::string> parts = Parts(text);
    // A valid whisper prefix wins over the selected channel.
    if (const auto name = WhisperTarget(parts)) {
        std::string message;
        // Joins the words with single blanks, so "@Ann see   you" is sent as "see you".
        for (std::size_t i = 1; i < parts.size(); ++i)
            message += (i > 1 ? " " : "") + parts[i];
        message = Mask(message);
        // Remembered so that the target can be offered again for the next whisper.
        whisperChatName_ = *name;
        ChatDisplay(
            NoBubble, "",
            "[Whisper to " + engine::EscapeMarkup(*name) + "]: " + engine::EscapeMarkup(message),
            "PRIVATE");
        Send(message, ChatType::Whisper, *name);
        return true;
    }
    const std::string masked = Mask(text);
    // Only General is shown locally right away; lines for other channels are just sent.
    if (channel == ChatType::General) {
        const auto id = static_cast<std::uint16_t>(unit.unitID);
        ChatDisplay(
            id, masked,
            "[General]" + engine::EscapeMarkup(unit.charName) + ": " + engine::EscapeMarkup(masked),
            "WHITE");
    }
    Send(masked, channel, "");
    return true;
}

void HeadChatDisplay::Send(const std::string& message, ChatType channel,
                           const std::string& targetName) {
    ZOR::Mobile::Server::Shared::Models::Requests::GeneralChatRequest request;
    request.Message = message;
    request.ChatType = channel;
    request.IsShout = false;
    request.TargetName = targetName;
    if (connection)
        connection->SendMessage(request);
}

// The two texts are treated differently: line goes into the log as it is, so callers must escape
// it, while message is escaped here for the bubble. An id without a present player still gets its
// log line, but no bubble.
void HeadChatDisplay::ChatDisplay(std::uint16_t id, const std::string& message,
                                  const std::string& line, std::string_view colour) {
    if (IChatHud* hud = IChatHud::Instance.get())
        hud->OpenChatBox();
    DisplayChatMessage(line, colour);

    world::PlayerHandler* players = world::PlayerHandler::Instance.get();
    world::Unit* unit = players ? players->GetPlayer(id) : nullptr;
    if (!unit)
        return;
    // Relies on the character's hierarchy: the first child is the head, whose child 0 is the name
    // plate and child 1 the bubble.
    engine::GameObject* head = unit->gameObject().GetChild(0);
    engine::GameObject* plate = head ? head->GetChild(0) : nullptr;
    engine::GameObject* bubble = head ? head->GetChild(1) : nullptr;
    if (!plate || !bubble)
        return;
    plate->SetActive(false);
    bubble->SetActive(true);
    if (auto* label = bubble->GetComponentInChildren<engine::Label>(true)) {
        label->SetText("<color=green>" + engine::EscapeMarkup(unit->charName) + "</color>\n" +
                       engine::EscapeMarkup(message));
    }
    // Without stopping the earlier timer, it would hide the new bubble too soon.
    if (auto running = bubbleTasks_.find(id); running != bubbleTasks_.end())
        StopTask(running->second);
    bubbleTasks_[id] = StartTask(HideBubble(engine::Ref<engine::GameObject>(head), id));
}

// Holds the head as a Ref because the character may be destroyed during the wait; the reference is
// then null and only the bookkeeping remains.
engine::Task HeadChatDisplay::HideBubble(engine::Ref<engine::GameObject> head, std::uint16_t id) {
    co_await engine::WaitForSeconds{BubbleSeconds};
    if (engine::GameObject* h = head.get()) {
        if (engine::GameObject* plate = h->GetChild(0))
            plate->SetActive(true);
        if (engine::GameObject* bubble = h->GetChild(1))
            bubble->SetActive(false);
    }
    // Removes its own entry, so that ChatDisplay does not find a finished task under this id.
    bubbleTasks_.erase(id);
}

// The first tab receives each line. If another channel is selected, its tab gets a copy as well:
// with Guild selected, the line goes to children 0 and 3. Missing containers are skipped.
void HeadChatDisplay::DisplayChatMessage(const std::string& line, std::string_view colour) {
    engine::GameObject* chat = engine::GameObject::FindWithTag(ChatContainerTag);
    engine::GameObject* mini = engine::GameObject::FindWithTag(MiniChatContainerTag);
    AddLine(chat ? chat->GetChild(0) : nullptr, line, colour);
    AddLine(mini ? mini->GetChild(0) : nullptr, line, colour);
    ButtonActivator* selector = ButtonActivator::instance.get();
    if (chat && selector && selector->chatType != ChatType::General)
        AddLine(chat->GetChild(static_cast<std::size_t>(selector->chatType)), line, colour);
    // Climbs to the nearest scroll area and turns on its background, which stays off while the log
    // has had no line.
    for (engine::Transform* t = chat ? chat->transform().parent() : nullptr; t; t = t->parent()) {
        if (t->gameObject().GetComponent<engine::ScrollRect>()) {
            if (auto* background = t->gameObject().GetComponent<engine::Image>();
                background && !background->enabled())
                background->SetEnabled(true);
            break;
        }
    }
}

void HeadChatDisplay::AddLine(engine::GameObject* tab, const std::string& line,
                              std::string_view colour) {
    world::ResourcesManager* resources = world::ResourcesManager::instance.get();
    const engine::ObjectTemplate* lineTemplate = resources ? resources->GetChatBubble() : nullptr;
    if (!tab || !lineTemplate)
        return;
    engine::GameObject* copy = engine::Object::Instantiate(*lineTemplate, &tab->transform());
    engine::GameObject* text = copy ? copy->GetChild(0) : nullptr;
    if (auto* label = text ? text->GetComponent<engine::Label>() : nullptr) {
        // Set unescaped, so markup in the line takes effect; player text must be escaped by the
        // caller.
        label->SetText(line);
        label->color = UITextControl::ByName(colour).value_or(UITextControl::DEFAULT);
    }
    // Destruction waits for the end of the frame, so the oldest line leaves the tab at once.
    while (tab->childCount() > MaxLines) {
        engine::GameObject* oldest = tab->GetChild(0);
        // Detaching lowers childCount immediately; without it the loop would never end.
        oldest->transform().SetParent(nullptr, false);
        engine::Object::Destroy(oldest);
    }
}

void HeadChatDisplay::SetWhisperChatName(const engine::GameObject* object) {
    const auto* unit = object ? object->GetComponent<world::Unit>() : nullptr;
    // Null or an object without a Unit clears the remembered name.
    whisperChatName_ = unit ? unit->charName : std::string();
}

bool HeadChatDisplay::Command(engine::InputField& input) {
    DxInCommand* command = DxInCommand::instance.get();
    // Without a command component the answer is false, so the line is not to be sent.
    return command && command->Command(input);
}

IChatSend::ChatType HeadChatDisplay::chatType() const {
    ButtonActivator* selector = ButtonActivator::instance.get();
    // Falls back to General when there is no selector, as ChatMacro does.
    return selector ? selector->chatType : ChatType::General;
}

void HeadChatDisplay::SetWhisperSection() {
    if (ButtonActivator* selector = ButtonActivator::instance.get())
        selector->SetWhisperSection();
}

}  // namespace ui
