/*
 * Fills, searches, edits and saves the slots of a skill container, which serves as either the
 * skill window or the hot-key bar. Loading parses a class list from the resources into the slots
 * and then lays the character's saved file over them, while the bar can take the saved file alone.
 * Most changes go through the slot's own update methods, so bound views hear of them; clearing is
 * silent. Slots are shared objects that are reused across loads, and a Skill object may itself be
 * shared between slots, so it is replaced and not edited in place.
 */
#include "items/skillbar/skill_window_object.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "frontend/data/character_files.h"
#include "items/containers/container_layout.h"
#include "items/skillbar/skill_hotkey_file.h"
#include "models/data/json_serializer.h"
#include "world/registry/resources_manager.h"
#include "world/skills/skill_data.h"
#include "world/skills/skill_lookup.h"

namespace items {

using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::SkillRoleEnum;

namespace {

// The class skill list's JSON form.
struct SkillJson {
    // Both halves start as the empty mark, so a record that is not filled in stands for no skill.
    std::uint16_t mainId = SkillSlot::Skill::EmptyHalf;
    std::uint16_t subId = SkillSlot::Skill::EmptyHalf;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("mainId", &SkillJson::mainId), Member("subId", &SkillJson::subId)};
    }
};

struct SlotJson {
    std::int32_t expSkills = 0;
    SkillJson skill;
    float delayTime = 0;
    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("expSkills", &SlotJson::expSkills),
                          Member("skill", &SlotJson::skill),
                          Member("delayTime", &SlotJson::delayTime)};
    }
};

bool Same(const SkillSlot::Skill& skill, std::uint16_t mainId, std::uint16_t subId) {
    return skill.mainId == mainId && skill.subId == subId;
}

// The file name part of a save path ("/skillHotkey.save").
std::string_view FileName(std::string_view savePath) {
    if (!savePath.empty() && savePath.front() == '/')
        savePath.remove_prefix(1);
    return savePath;
}

}  // namespace

SkillWindow::SkillWindow() {
    Slots.reserve(DefaultSlots);
    for (std::size_t i = 0; i < DefaultSlots; ++i)
        Slots.push_back(std::make_shared<SkillSlot>());
}

// Gives each slot a new Skill instead of blanking the old one, which a slot of the other container
// may share. The learned mark and the cool-down length stay as they were.
void SkillWindow::Clear() {
    for (const auto& slot : Slots) {
        if (slot)
            slot->skill = std::make_shared<SkillSlot::Skill>();
    }
}

bool SkillWindow::ContainsSkill(const SkillSlot::SkillObject& definition) const {
    return ContainsSkill(definition.data.MainId, definition.data.SubId);
}

bool SkillWindow::ContainsSkill(std::uint16_t mainId, std::uint16_t subId) const {
    for (const auto& slot : Slots) {
        if (slot && slot->skill && Same(*slot->skill, mainId, subId))
            return true;
    }
    return false;
}

SkillWindowObject::SkillWindowObject(InterfaceType containerType, std::string path,
                                     std::size_t slots)
    : savePath(std::move(path)), type(containerType) {
    // The default SkillWindow already holds 24 slots. Without the clear, asking for 30 would give
    // 54.
    Container.Slots.clear();
    for (std::size_t i = 0; i < slots; ++i)
        Container.Slots.push_back(std::make_shared<SkillSlot>());
    Adopt();
}

// Has to run again whenever slots are added, since a new slot starts out marked as the skill
// window's and IsHotkey goes by this mark.
void SkillWindowObject::Adopt() {
    for (const auto& slot : Container.Slots) {
        if (slot)
            slot->containerType = type;
    }
}

// An empty result means that the class has no list.
std::string_view SkillWindowObject::ClassListName(CharacterClassEnum charClass) {
    switch (charClass) {
        case CharacterClassEnum::BrawlerMale:
            return "BrawlerCharset";
        case CharacterClassEnum::SwordsmanMale:
            return "SwordsmanCharset";
        case CharacterClassEnum::ArcherFemale:
            return "ArcherCharset";
        case CharacterClassEnum::ShamanFemale:
            return "ShamanCharset";
        default:
            return {};
    }
}

// Parses into a local list first, so a missing resource, a text without Slots or a parse error
// leaves the container as it was. In those cases the saved file is not laid over it either.
void SkillWindowObject::Load(std::string_view classListName) {
    world::ResourcesManager* resources = world::ResourcesManager::instance.get();
    const std::optional<std::string> text =
        resources ? resources->GetSkillData(classListName) : std::nullopt;
    if (!text) {
        engine::Log::Warning(NoListText);
        return;
    }
    std::vector<SlotJson> list;
    try {
        const auto json = ZOR::Mobile::Json::JsonSerializer::Parse(*text);
        if (!json.is_object() || !json.contains("Slots")) {
            engine::Log::Warning("Skill list {}: no slots.", classListName);
            return;
        }
        ZOR::Mobile::Json::JsonSerializer::PopulateFrom(json["Slots"], list);
    } catch (const std::exception& e) {
        engine::Log::Error("Skill list {}: {}", classListName, e.what());
        return;
    }
    // The list's slots take the places of the container's, reusing the slot objects so the
    // views and events bound to them stay bound.
    Container.Slots.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& slot = Container.Slots[i];
        if (!slot)
            slot = std::make_shared<SkillSlot>();
        // Fields are set directly here, without events, so no listener runs while the container is
        // half filled.
        slot->expSkills = list[i].expSkills;
        auto skill = std::make_shared<Skill>();
        skill->mainId = list[i].skill.mainId;
        skill->subId = list[i].skill.subId;
        slot->skill = std::move(skill);
        slot->SetDelayTime(list[i].delayTime);
    }
    Adopt();
    // Handing each slot its own skill changes nothing but raises its events, now that all slots
    // are filled and marked.
    for (const auto& slot : Container.Slots)
        slot->UpdateSlot(slot->skill);
    // Comes last so that the saved skills win over the class list.
    Overlay(true);
}

void SkillWindowObject::LoadHotkey() {
    Overlay(false);
}

void SkillWindowObject::Overlay(bool log) {
    // A container without a save path has no file (the skill window does not read the bar's).
    if (savePath.empty())
        return;
    const auto path = frontend::CharacterFilePath(FileName(savePath), "Skill hot-keys");
    // A character with no saved file is an ordinary case and is passed over without a log line.
    if (!path || !engine::File::Exists(*path))
        return;
    std::optional<std::vector<skill_hotkey_file::SavedSlot>> saved;
    std::string error;
    try {
        // The file must hold exactly as many slots as the container has now, so one written with
        // 24 slots is refused by a container of 30. The count is therefore settled before this
        // call.
        saved = skill_hotkey_file::Read(engine::File::ReadAllBytes(*path), Container.Slots.size(),
                                        &error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // A refused file changes no slot; it is not applied in part.
    if (!saved) {
        engine::Log::Warning("Skill hot-keys: the saved file is not read ({}); taken as none.",
                             error);
        return;
    }
    for (std::size_t i = 0; i < Container.Slots.size(); ++i) {
        // Only the skill is taken from the file; the saved learned mark and cool-down length are
        // left unused. A slot or skill saved as null empties the slot, and slots that shared a
        // Skill when saved share one again.
        if (const auto& slot = Container.Slots[i])
            slot->UpdateSlot((*saved)[i].skill);
    }
    if (log)
        engine::Log::Info(LoadedText);
}

// Uses the same file name as Overlay. A failure while writing is logged and not passed on, so the
// caller is not told of it.
void SkillWindowObject::Save() {
    if (savePath.empty())
        return;
    const auto path = frontend::CharacterFilePath(FileName(savePath), "Skill hot-keys");
    if (!path)
        return;
    try {
        frontend::WriteCharacterFile(*path, skill_hotkey_file::Write(Container.Slots));
    } catch (const std::exception& e) {
        engine::Log::Error("Skill hot-keys: {}", e.what());
    }
}

void SkillWindowObject::Clear() {
    Container.Clear();
}

// Marks every slot that holds the skill, not just the first, and returns how many there were; 0
// means that the container does not have it.
std::size_t SkillWindowObject::UpdateSkillOnScroll(const SNativeID& skill) {
    std::size_t learned = 0;
    for (const auto& slot : Container.Slots) {
        if (slot && slot->skill && slot->skill->IsEqual(skill)) {
            slot->UpdateSkillOnScroll(1);
            ++learned;
        }
    }
    return learned;
}

// Gives the first match in slot order. The pointer does not own the slot, so it must not outlive
// the last holder of that slot.
SkillSlot* SkillWindowObject::GetSkillInSkillWinow(const SNativeID& id) const {
    for (const auto& slot : Container.Slots) {
        if (slot && slot->skill && slot->skill->IsEqual(id))
            return slot.get();
    }
    return nullptr;
}

void SkillWindowObject::DisableSkillToMove() {
    for (const auto& slot : Container.Slots) {
        if (world::SkillData* caster = slot ? slot->skillHotkeyData.get() : nullptr)
            caster->toMove = false;
    }
}

// Works on the two slots alone, which may belong to different containers. A drop on itself, a drop
// outside the bar, an empty source, a skill without a definition and a passive skill all leave
// both slots unchanged.
void SkillWindowObject::SwapSkills(SkillSlot& source, SkillSlot& target) {
    if (&source == &target || !target.IsHotkey())
        return;
    const SkillObject* definition = source.GetSkillObject();
    if (!definition || definition->skillRole == SkillRoleEnum::PASSIVE)
        return;
    if (source.IsHotkey()) {
        // Keeps the source's skill, which the next line overwrites. With A in the source and B in
        // the target, the source gets B and the target gets A; an empty target makes this a plain
        // move.
        std::shared_ptr<Skill> moved = source.skill;
        source.UpdateSlot(target.skill);
        target.UpdateSlot(std::move(moved));
        return;
    }
    // Both slots now share one Skill object. The second call gives the source its own skill back
    // just to raise its events.
    target.UpdateSlot(source.skill);
    source.UpdateSlot(source.skill);
}

const SkillWindowObject::SkillObject* SkillWindowObject::GetSkillObject(std::uint16_t mainId,
                                                                        std::uint16_t subId) {
    return world::FindSkillObject(SNativeID(mainId, subId));
}

bool SkillWindowObject::IsSkillInSkillWindow(const SkillObject& definition) const {
    return FindSkillOnSkillWindow(definition) != nullptr;
}

SkillSlot* SkillWindowObject::FindSkillOnSkillWindow(const SkillObject& definition) const {
    return GetSkillInSkillWinow(definition.data);
}

// A slot counts as free here when either half of its id is the empty mark.
SkillSlot* SkillWindowObject::GetEmptySlot() const {
    for (const auto& slot : Container.Slots) {
        if (slot && slot->skill &&
            (slot->skill->mainId == Skill::EmptyHalf || slot->skill->subId == Skill::EmptyHalf))
            return slot.get();
    }
    return nullptr;
}

std::size_t SkillWindowObject::EmptySlotCount() const {
    std::size_t count = 0;
    for (const auto& slot : Container.Slots) {
        if (slot && slot->IsEmpty())
            ++count;
    }
    return count;
}

// Takes the first free slot and returns false, changing nothing, when there is none. A duplicate
// of a skill already held is not refused.
bool SkillWindowObject::AddSkill(std::shared_ptr<Skill> skill) {
    SkillSlot* slot = GetEmptySlot();
    if (!slot)
        return false;
    slot->UpdateSlot(std::move(skill));
    return true;
}

std::shared_ptr<SkillWindowObject> MakeSkillContainer(const ContainerLayout& layout,
                                                      const std::string& name) {
    const auto it = std::find_if(layout.containers.begin(), layout.containers.end(),
                                 [&](const ContainerSetup& c) { return c.name == name; });
    // An unknown name still gives a usable container: 24 slots of the skill window's type, with no
    // save path and so no file.
    if (it == layout.containers.end())
        return std::make_shared<SkillWindowObject>();
    auto container = std::make_shared<SkillWindowObject>(
        static_cast<InterfaceType>(it->type), it->savePath, static_cast<std::size_t>(it->slots));
    // Set directly, without events. LoadHotkey does not touch the mark, so it survives reading the
    // saved bar.
    if (container->type == InterfaceType::SkillHotkey) {
        for (const auto& slot : container->GetSlots())
            slot->expSkills = 1;
    }
    return container;
}

}  // namespace items
