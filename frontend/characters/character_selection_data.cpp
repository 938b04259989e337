/*
 * Fetches the account's characters and shows each in a slot with a 3D preview. Start requests the
 * list, the reply handler clears old slots and fills new ones, and FillSlot builds the preview,
 * starts its delayed dressing and binds the slot's button. A press on a slot leads to
 * OnCharListClick, which passes the character's id to the login and deletion managers and copies
 * its data into the shared selection data. Slots, previews and effects share one index, so charGo
 * and effectGo must stay as long as the slot list.
 */
#include "frontend/characters/character_selection_data.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <tuple>

#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/markup.h"
#include "frontend/account/account_replies.h"
#include "frontend/account/api_manager.h"
#include "frontend/account/authentication.h"
#include "frontend/characters/character_delete_manager.h"
#include "frontend/characters/character_login_manager.h"
#include "frontend/characters/character_selection_instance.h"
#include "frontend/data/game_data_manager.h"
#include "frontend/web/rest_web_client.h"
#include "models/assets/default_charset.h"
#include "models/data/json_serializer.h"
#include "models/definitions/item_scpt_table.h"
#include "models/helpers/game_helper.h"
#include "models/helpers/item_helper.h"
#include "ui/looks/i_character_base_body.h"
#include "ui/looks/i_player_equipment_select.h"

namespace frontend {

using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::SchoolEnum;
using ZOR::Mobile::Enumerators::SimpleSlotEnum;
using ZOR::Mobile::GameModels::Item::ItemInfo;
using ZOR::Mobile::GameModels::Item::ItemSlot;
using ZOR::Mobile::Helper::GameHelper;
using ZOR::Mobile::Json::JsonSerializer;
using Auth = ZORMobile::Authentication::Authentication;
using CharData = CharacterSelectionData::CharData;

namespace {

// Slot images by their place in the slot's hierarchy.
constexpr std::size_t ExperienceImage = 2;
// Positions in the slot's image list, in school order 0, 1, 2. They follow the order in which the
// scene creates the pictures.
constexpr std::size_t SchoolBadges[] = {4, 5, 6};
constexpr std::size_t ClassBadgeFirst = 7;
// The slot's own image plus its ten pictures; FillSlot refuses a slot with fewer.
constexpr std::size_t SlotImages = 11;
constexpr std::size_t MaleTemplate = 0;
constexpr std::size_t FemaleTemplate = 1;

// Ties a class to its badge image, its preview template and its animation controller, so a new
// class needs one more row here and not changes in several methods.
struct ClassLook {
    CharacterClassEnum charClass;
    std::size_t badge;
    std::size_t templateIndex;
    const char* controller;
};
constexpr ClassLook ClassLooks[] = {
    {CharacterClassEnum::BrawlerMale, ClassBadgeFirst, MaleTemplate, "Animator/Brawler"},
    {CharacterClassEnum::SwordsmanMale, ClassBadgeFirst + 1, MaleTemplate, "Animator/Swordsman"},
    {CharacterClassEnum::ArcherFemale, ClassBadgeFirst + 2, FemaleTemplate, "Animator/Archer"},
    {CharacterClassEnum::ShamanFemale, ClassBadgeFirst + 3, FemaleTemplate, "Animator/Shaman"},
};

// Returns null for a class outside the table. FillSlot then shows no class badge, loads no
// controller and falls back to the female template.
const ClassLook* LookOf(CharacterClassEnum charClass) {
    for (const auto& look : ClassLooks) {
        if (look.charClass == charClass)
            return &look;
    }
    return nullptr;
}

// "School/Class"; a part the tables do not know stays empty, logged once for the entry.
std::string SchoolAndClass(const CharData& entry) {
    std::string school;
    std::string charClass;
    try {
        // The school is looked up first. If that throws, the class is not looked up either and the
        // text is just "/"; if only the class is unknown, the result is the school followed by
        // "/".
        school = GameHelper::GetSchoolNameBySchoolEnum(entry.School);
        charClass = GameHelper::GetCharacterClassName(entry.Class);
    } catch (const std::exception& e) {
        engine::Log::Warning("Character '{}' (school {}, class {}): {}", entry.Id,
                             static_cast<int>(entry.School), static_cast<int>(entry.Class),
                             e.what());
    }
    return school + "/" + charClass;
}

void ShowBusy(bool shown) {
    if (auto* hub = CharacterSelectionInstance::instance.get())
        hub->ShowBusy(shown);
}

}  // namespace

void CharacterSelectionData::Start() {
    // No character is chosen yet, so there is nothing to delete or start; the first press on a
    // slot turns both on.
    if (auto* b = _deleteButton.get())
        b->SetInteractable(false);
    if (auto* b = _startButton.get())
        b->SetInteractable(false);
    FetchCharacterData();
}

void CharacterSelectionData::FetchCharacterData() {
    // Stays on until the reply handler ends the request, in the success path or through
    // ShowListProblem.
    ShowBusy(true);
    StartTask(RestWebClient::Instance().HttpGet(
        APIManager::APIGetURL(ServiceType::CharacterSelection),
        [this](Response r) { OnFetchCharacterDataRequestComplete(r); }, Auth::Headers(true),
        Carries::Credentials));
}

void CharacterSelectionData::OnFetchCharacterDataRequestComplete(const Response& response) {
    engine::Log::Info("Status Code: {0}", response.StatusCode);
    engine::Log::Info("Data: " + response.Data.value_or(""));
    engine::Log::Info("Error: " + response.Error.value_or(""));
    std::optional<CharSelectResponse> reply;
    // Only 500 skips parsing. Any other status is still read, so what decides success is whether
    // the body holds data, not the code.
    if (response.StatusCode != 500) {
        try {
            reply = JsonSerializer::Deserialize<CharSelectResponse>(response.Data.value_or(""));
        } catch (const std::exception& e) {
            engine::Log::Warning("Character list not readable: {}", e.what());
        }
    }
    if (!reply || !reply->data) {
        ShowListProblem(response);
        return;
    }
    const auto& list = *reply->data;
    if (auto* remain = _createRemain.get())
        remain->SetText("You have (" + std::to_string(list.CharacterRemain) +
                        ") Remaining Character.");
    // The shortest list sets the limit. With 4 slots and 4 places for each sex, 6 characters show
    // the first 4 and log a warning for the rest.
    const std::size_t places = std::min(
        {_CharSelectList.size(), _characterSpawnAreaMale.size(), _characterSpawnAreaFemale.size()});
    // Must run before filling: it removes what an earlier reply left and gives charGo the size
    // that FillSlot indexes into.
    ClearSlots();
    if (list.Characters.size() > places)
        engine::Log::Warning("{} characters for {} slots; the rest are not shown.",
                             list.Characters.size(), places);
    // A null entry is skipped but keeps its place, so the character after it does not move up and
    // one slot stays hidden.
    for (std::size_t i = 0; i < list.Characters.size() && i < places; ++i) {
        if (list.Characters[i])
            FillSlot(i, list.Characters[i]);
    }
    SetCreateButton(list.CharacterRemain);
    ShowBusy(false);
}

void CharacterSelectionData::ClearSlots() {
    // Objects that are already gone are passed over, so this also works on the first reply, when
    // both lists are empty.
    for (const auto* shown : {&charGo, &effectGo}) {
        for (const auto& object : *shown) {
            if (object.get())
                engine::Object::Destroy(object);
        }
    }
    charGo.assign(_CharSelectList.size(), {});
    effectGo.assign(_CharSelectList.size(), {});
    for (const auto& slotRef : _CharSelectList) {
        engine::GameObject* slot = slotRef.get();
        if (!slot)
            continue;
        slot->SetActive(false);
        // The argument true includes inactive children, which is needed as the slot has just been
        // switched off. Only images 4 to 10, the badges, are cleared; the frame and the bar stay
        // on.
        auto images = slot->GetComponentsInChildren<engine::Image>(true);
        for (std::size_t i = SchoolBadges[0]; i < images.size() && i < SlotImages; ++i)
            images[i]->SetEnabled(false);
        // Without this a press would also run the listener of the character shown before.
        if (auto* button = slot->GetComponentInChildren<engine::Button>(true))
            button->onClick.RemoveAllListeners();
    }
}

// A reply without a list: its first error text, so the busy indicator never stays.
void CharacterSelectionData::ShowListProblem(const Response& response) {
    // The reply's own error text comes first. Otherwise status 0 is reported as a connection
    // problem and any other status with the general text.
    std::string text = Auth::FirstError(response).value_or(
        response.StatusCode == 0 ? Auth::ConnectProblemText : Auth::UndefinedStatusText);
    auto* hub = CharacterSelectionInstance::instance.get();
    if (!hub) {
        engine::Log::Warning("Character list: " + text);
        return;
    }
    hub->ShowBusy(false);
    // The deletion manager serves here as the scene's message line, because it derives from the
    // status message class.
    if (auto* manager = hub->characterDeleteManager.get()) {
        manager->FetchResponseStatus(text);
        hub->ShowMessagePanel(true);
    }
}

// The caller guarantees that i is below the length of the slot and place lists and that entry is
// not null.
void CharacterSelectionData::FillSlot(std::size_t i, const std::shared_ptr<CharData>& entry) {
    engine::GameObject* slot = _CharSelectList[i].get();
    if (!slot)
        return;
    auto labels = slot->GetComponentsInChildren<engine::Label>(true);
    auto images = slot->GetComponentsInChildren<engine::Image>(true);
    // Checked once here so that the fixed indexes below cannot run past the end.
    if (labels.size() < 3 || images.size() < SlotImages) {
        engine::Log::Error("Character slot {} lacks its labels or images.", i);
        return;
    }
    const CharData& c = *entry;
    // The name is free text, so its markup is escaped; the other two labels are built from numbers
    // and table names.
    labels[0]->SetText(engine::EscapeMarkup(c.Name));
    labels[1]->SetText("Lv." + std::to_string(c.Level));
    labels[2]->SetText(SchoolAndClass(c));
    // The bar is full at 1000: an experience of 250 gives 0.25.
    images[ExperienceImage]->SetFillAmount(static_cast<float>(c.Experience) / 1000.0f);
    const auto school = static_cast<std::int16_t>(c.School);
    // School 0 lights image 4 and school 1 image 5; every other value lights image 6.
    images[SchoolBadges[school == 0 ? 0 : school == 1 ? 1 : 2]]->SetEnabled(true);
    // Shown before the preview is made, so a slot without a template or place still displays its
    // text, though without a preview or a press listener.
    slot->SetActive(true);

    const ClassLook* look = LookOf(c.Class);
    if (look)
        images[look->badge]->SetEnabled(true);
    const std::size_t templateIndex = look ? look->templateIndex : FemaleTemplate;
    engine::Transform* place = templateIndex == MaleTemplate ? _characterSpawnAreaMale[i].get()
                                                             : _characterSpawnAreaFemale[i].get();
    if (templateIndex >= characterTemplates.size() || !place) {
        engine::Log::Error("Character slot {} has no preview template or place.", i);
        return;
    }
    engine::GameObject* preview =
        engine::Object::Instantiate(characterTemplates[templateIndex], place);
    // Stored so that ClearSlots can destroy the preview when the list is filled again.
    charGo[i] = engine::Ref<engine::GameObject>(preview);
    auto* equipment = preview->GetComponentInChildren<ui::IPlayerEquipmentSelect>(true);
    if (equipment)
        equipment->SetCharClass(c.Class);
    // One member serves all slots and is overwritten for each. ResourcesLoader works on it, so it
    // has to be set for this preview before that call.
    _animator =
        engine::Ref<engine::Animator>(preview->GetComponentInChildren<engine::Animator>(true));
    if (auto* body = preview->GetComponentInChildren<ui::ICharacterBaseBody>(true)) {
        body->ShowHair(c.HairType);
        body->ShowFace(c.FaceType);
        body->RenderHairColor(c.HairColorType);
    }
    preview->SetActive(true);
    // The class has been set above and the preview is active by now; both come before the base
    // parts are shown.
    if (equipment)
        equipment->ShowBaseParts();
    if (look) {
        ResourcesLoader(look->controller);
        if (auto* animator = _animator.get())
            animator->SetLayerWeight(0, 1);
    }
    // The entry and a Ref to the preview travel with the task, since a new reply may replace both
    // during the delay.
    StartTask(DressLater(entry, engine::Ref<engine::GameObject>(preview)));
    if (auto* button = slot->GetComponentInChildren<engine::Button>(true)) {
        // The listener holds a Ref, so a press after the preview has been destroyed passes null
        // and the code skips the preview work.
        engine::Ref<engine::GameObject> shown(preview);
        const auto index = static_cast<std::int32_t>(i);
        button->onClick.AddListener(
            [this, index, entry, shown] { OnCharListClick(index, entry, shown.get()); });
    }
}

// Both parameters are taken by value on purpose: the coroutine outlives the call, and references
// to the caller's variables would dangle after the wait.
engine::Task CharacterSelectionData::DressLater(std::shared_ptr<CharData> entry,
                                                engine::Ref<engine::GameObject> preview) {
    co_await engine::WaitForSeconds(DressDelaySeconds);
    engine::GameObject* shown = preview.get();
    // The slot may have been cleared during the wait; there is nothing left to dress then.
    if (!shown)
        co_return;
    const bool weapon = Dress(*entry, *shown);
    if (auto* equipment = shown->GetComponentInChildren<ui::IPlayerEquipmentSelect>(true))
        equipment->SetHasWeapon(weapon);
}

// Puts on the first EquipmentSlots pieces, where the position in the list is the slot number, and
// returns whether the right hand holds a known item.
bool CharacterSelectionData::Dress(const CharData& entry, engine::GameObject& preview) {
    auto* equipment = preview.GetComponentInChildren<ui::IPlayerEquipmentSelect>(true);
    const auto* table = ZOR::Mobile::GameEntitiesDTM::ItemScptTable::instance.get();
    const auto& pieces = entry.EquippedItemsData;
    if (pieces.size() > EquipmentSlots)
        engine::Log::Warning("Character '{}' has {} equipped entries; the first {} are used.",
                             entry.Id, pieces.size(), EquipmentSlots);
    bool weapon = false;
    for (std::size_t k = 0; k < pieces.size() && k < EquipmentSlots; ++k) {
        const auto& piece = pieces[k];
        // The tests go from left to right: the pointer before its id, and the table before the
        // lookup. Without a table no piece counts as known.
        const bool known = piece && piece->Id.IsValidNativeID() && table &&
                           table->GetItemObject(piece->Id.MainId, piece->Id.SubId);
        // An unknown or missing piece is still handed on, as an empty item, so its slot is covered
        // like the others.
        ItemSlot slot(known ? *piece : ItemInfo{});
        slot.Index = static_cast<std::uint8_t>(k);
        // Only this slot decides the result. A list that ends before it leaves the result false.
        if (k == static_cast<std::size_t>(SimpleSlotEnum::RightHand))
            weapon = known;
        if (equipment)
            equipment->OnEquipItem(slot,
                                   ZOR::Mobile::Helper::ItemHelper::GetWearPositionBySimpleSlot(
                                       static_cast<SimpleSlotEnum>(k)));
    }
    return weapon;
}

void CharacterSelectionData::OnCharListClick(std::int32_t index,
                                             const std::shared_ptr<CharData>& entry,
                                             engine::GameObject* preview) {
    // Both buttons come on before the early return below, so even a repeated press on the same
    // character leaves them usable.
    if (auto* b = _deleteButton.get())
        b->SetInteractable(true);
    if (auto* b = _startButton.get())
        b->SetInteractable(true);
    auto* hub = CharacterSelectionInstance::instance.get();
    auto* login = hub ? hub->characterLoginManager.get() : nullptr;
    // A second press on the chosen character changes nothing, which also keeps a second effect
    // from being added. Without a login manager this cannot be detected and each press runs in
    // full.
    if (!entry || (login && login->selectedCharacterID == entry->Id))
        return;
    if (login)
        login->selectedCharacterID = entry->Id;
    if (auto* deletion = hub ? hub->characterDeleteManager.get() : nullptr) {
        deletion->selectedCharacterID = entry->Id;
        deletion->selectedIndex = index;
    }
    if (preview) {
        // The press may come before the delayed dressing has run, so the preview is dressed here
        // too, and the answer picks the idle pose at once.
        const bool weapon = Dress(*entry, *preview);
        auto* equipment = preview->GetComponentInChildren<ui::IPlayerEquipmentSelect>(true);
        if (auto* animator = preview->GetComponentInChildren<engine::Animator>(true)) {
            animator->SetTrigger("selectedweapon");
            // With a weapon the parameter name is the equipment's prefix followed by
            // idleWithWeapon; without one it is idleNoWeapon alone.
            animator->SetBool(
                weapon ? (equipment ? equipment->WeaponPrefix() : std::string()) + idleWithWeapon
                       : idleNoWeapon,
                true);
        }
        auto* constants = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
        // A missing asset gives a null effect, which is only logged; the selection itself still
        // goes ahead.
        const engine::ObjectTemplate* effect =
            constants && constants->defaultCharset
                ? engine::Resources::LoadTemplate(constants->defaultCharset->psSELECT_CHAR)
                : nullptr;
        if (effect && index >= 0 && static_cast<std::size_t>(index) < effectGo.size())
            effectGo[index] = engine::Ref<engine::GameObject>(
                engine::Object::Instantiate(*effect, &preview->transform()));
        else if (!effect)
            engine::Log::Warning("No character selection effect to show.");
    }
    // StartGame reads the id and user from here, so this must be done for every new choice, even
    // when there is no preview.
    SetSelectedData(entry);
    // Removes the effect from every other slot. After pressing slot 0 and then slot 2, the effect
    // at 0 is destroyed and the one at 2 stays.
    for (std::size_t j = 0; j < effectGo.size(); ++j) {
        if (static_cast<std::int32_t>(j) != index && j < charGo.size() && charGo[j].get() &&
            effectGo[j].get())
            engine::Object::Destroy(effectGo[j]);
    }
}

void CharacterSelectionData::SetSelectedData(const std::shared_ptr<CharData>& entry) {
    auto* data = GameDataManager::instance.get();
    if (!data || !entry)
        return;
    // A reference, so the assignments below write straight into the shared record that the login
    // manager reads.
    auto& chosen = data->SelectData();
    const CharData& c = *entry;
    chosen.m_id = c.Id;
    chosen.m_userId = c.UserId;
    chosen.m_charClass = c.Class;
    chosen.m_name = c.Name;
    chosen.m_level = c.Level;
    chosen.m_school = static_cast<std::int32_t>(c.School);
    chosen.m_lastMap = c.SaveMap;
    chosen.m_hairType = c.HairType;
    chosen.m_hairColorType = c.HairColorType;
    chosen.m_faceType = c.FaceType;
    chosen.m_gateId = c.StarGate;
    chosen.m_position = {c.SavePosX, c.SavePosY, c.SavePosZ};
    // The list is new, but its entries are pointers to the same items, so a change to an item is
    // seen through the entry as well.
    chosen.m_charEquipped =
        std::make_shared<std::vector<std::shared_ptr<ItemInfo>>>(c.EquippedItemsData);
    chosen.m_charInventory =
        std::make_shared<std::vector<std::shared_ptr<ItemInfo>>>(c.InventoryItemsData);
    // Shares ownership of the entry, so it stays alive after the slots have been cleared.
    chosen.m_charData = entry;
}

void CharacterSelectionData::SetCreateButton(std::int32_t remain) {
    // Only a remaining count of 0 turns the button off.
    if (auto* b = _createButton.get())
        b->SetInteractable(remain != 0);
}

void CharacterSelectionData::ResourcesLoader(const std::string& path) {
    auto controller = engine::RuntimeAnimatorController::Load(path);
    auto* animator = _animator.get();
    // The animator keeps the controller it had when nothing can be loaded from the path.
    if (!controller) {
        engine::Log::Warning("No animation controller at '{}'.", path);
        return;
    }
    if (animator)
        animator->SetRuntimeAnimatorController(std::move(controller));
}

}  // namespace frontend
