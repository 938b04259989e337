/*
 * Connects the gate logic to the rest of the client by implementing its four service interfaces in
 * one component. The published copy hands itself to GateList when enabled and withdraws when
 * disabled; in between, GateList calls it for player state, refusal texts and the move request.
 * Each call looks its target up afresh and copes with a missing one by returning false, zero, an
 * empty value or doing nothing, so the HUD, containers and connection may come and go.
 */
#include "world/maps/gate_services_component.h"

#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "items/containers/instance_container.h"
#include "items/panels/gui_xml.h"
#include "items/skillbar/skill_window_object.h"
#include "models/definitions/item_scpt_table.h"
#include "models/definitions/skill_scrpt_table.h"
#include "net/client.h"
#include "protocol/messages/requests/world_requests.h"
#include "ui/dialog/generic_dialog_box.h"
#include "ui/dialog/player_modal.h"
#include "ui/hud/i_hud_hub.h"
#include "world/maps/gate_list_component.h"

namespace world {

namespace {

// The message texts the gates use, by their key.
std::string TextOf(std::string_view key) {
    // Missing texts and an unknown key both give an empty string, so a new message key needs its
    // own branch here.
    auto* texts = items::GuiXML::instance.get();
    if (!texts)
        return {};
    if (key == "EMREQUIRE_LEVEL")
        return texts->EMREQUIRE_LEVEL;
    if (key == "EMREQUIRE_ITEM")
        return texts->EMREQUIRE_ITEM;
    if (key == "EMREQUIRE_SKILL")
        return texts->EMREQUIRE_SKILL;
    if (key == "CHARACTERSTAGE_MOVETOMAP")
        return texts->CHARACTERSTAGE_MOVETOMAP;
    return {};
}

}  // namespace

void GateServices::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

void GateServices::OnEnable() {
    // Needs Awake to have run first, since that is where the instance is published. The same
    // object fills all four service slots.
    if (instance.get() == this)
        GateList::SetServices({this, this, this, this});
}

void GateServices::OnDisable() {
    // A surplus copy being disabled must not clear the services that the published copy installed.
    if (instance.get() == this)
        GateList::SetServices({});
}

std::int32_t GateServices::GetLevel() const {
    const ui::IHudHub* hub = ui::IHudHub::Instance.get();
    // Without a HUD the level reads as 0, so a map's level requirement is tested against 0.
    return hub ? hub->level() : 0;
}

bool GateServices::InventoryHolds(const ZOR::Mobile::GameModels::SNativeID& item) const {
    auto* holder = items::InstanceContainer::instance.get();
    if (!holder || !holder->inventory)
        return false;
    for (const auto& slot : holder->inventory->GetSlots())
        if (slot.item.mainId == item.MainId && slot.item.subId == item.SubId)
            return true;
    return false;
}

bool GateServices::SkillWindowHolds(const ZOR::Mobile::GameModels::SNativeID& skill) const {
    auto* holder = items::InstanceContainer::instance.get();
    // The pointer form of dynamic_cast gives null for a panel of another type, which the return
    // below treats as not held.
    const auto* window =
        holder ? dynamic_cast<const items::SkillWindowObject*>(holder->skill.get()) : nullptr;
    return window && window->Container.ContainsSkill(skill.MainId, skill.SubId);
}

std::optional<std::string> GateServices::ItemName(
    const ZOR::Mobile::GameModels::SNativeID& item) const {
    auto* table = ZOR::Mobile::GameEntitiesDTM::ItemScptTable::instance.get();
    const auto* definition = table ? table->GetItemObject(item.MainId, item.SubId) : nullptr;
    // No table and no entry end alike in an empty optional, which makes GateList show the
    // identifier instead of a name.
    if (!definition)
        return std::nullopt;
    return definition->Name;
}

std::optional<std::string> GateServices::SkillName(
    const ZOR::Mobile::GameModels::SNativeID& skill) const {
    auto* table = ZOR::Mobile::GameEntitiesDTM::SkillScrptTable::instance.get();
    const auto* definition = table ? table->GetSkillObject(skill.MainId, skill.SubId) : nullptr;
    if (!definition)
        return std::nullopt;
    return definition->Name;
}

std::string GateServices::PrintMsgTextNum(std::string_view key, std::int32_t value) {
    // The number is passed on as text, since it fills a place in the message.
    return items::GuiXML::PrintMsgTextNum(TextOf(key), std::to_string(value));
}

std::string GateServices::PrintMsgText(std::string_view key, std::string_view value) {
    return items::GuiXML::PrintMsgText(TextOf(key), value);
}

void GateServices::MessageFeedbackDisable(const std::string& text) {
    if (ui::IHudHub* hub = ui::IHudHub::Instance.get())
        hub->MessageFeedback(text, "DISABLE");
}

void GateServices::ShowMoveDialog(const std::string& mapName, std::function<void()> onMove) {
    auto* dialog = ui::GenericDialogBox::Instance.get();
    auto* texts = items::GuiXML::instance.get();
    if (!dialog || !texts)
        return;
    // Index 6 needs at least seven captions; with a shorter list the button is left without text.
    const std::string caption = texts->MODAL_BUTTON.size() >= 7 ? texts->MODAL_BUTTON[6] : "";
    // The callback is moved into the dialog, so onMove must not be used after this call.
    dialog->ShowDialog(PrintMsgText("CHARACTERSTAGE_MOVETOMAP", mapName), caption, false, false,
                       std::move(onMove));
}

void GateServices::HideMoveDialog() {
    if (auto* dialog = ui::GenericDialogBox::Instance.get())
        dialog->Hide();
}

bool GateServices::RebirthPromptShown() const {
    const auto* modal = ui::PlayerModal::instance.get();
    return modal && modal->showRebirthModal;
}

void GateServices::SendMoveToMapRequest(std::uint16_t gateId) {
    ZOR::Mobile::Server::Shared::Models::Requests::MoveToMapRequest request;
    request.GateId = gateId;
    // Without a client the request is dropped silently, and the caller is not told.
    if (auto* client = net::Client::Instance.get())
        client->SendMessage(request);
}

}  // namespace world
