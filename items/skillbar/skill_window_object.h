#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_asset.h"
#include "items/containers/interface_type.h"
#include "items/skillbar/skill_slot.h"
#include "items/skillbar/skill_window_store.h"
#include "models/enums/character_enums.h"
#include "models/shared/s_native_id.h"

namespace items {

class ContainerLayout;

// The container proper.
struct SkillWindow {
    static constexpr std::size_t DefaultSlots = 24;
    std::vector<std::shared_ptr<SkillSlot>> Slots;

    SkillWindow();
    // Every slot gets an empty Skill, raising no events.
    void Clear();
    bool ContainsSkill(const SkillSlot::SkillObject& definition) const;
    bool ContainsSkill(std::uint16_t mainId, std::uint16_t subId) const;
};

// A skill container's data asset: the skill window or the skill hot-key bar. Its slots live as
// long as anything holds them: a slot dropped by a shorter class list stays valid for the views
// and casters that still hold it.
class SkillWindowObject : public engine::DataAsset, public SkillWindowStore {
public:
    using SNativeID = ZOR::Mobile::GameModels::SNativeID;
    using Skill = SkillSlot::Skill;
    using SkillObject = SkillSlot::SkillObject;

    static constexpr const char* NoListText = "NO FILE PATH";
    static constexpr const char* LoadedText = "NAG LOAD";

    // Appended to the character's folder to name its file; empty: the container has no file.
    std::string savePath;
    std::string savePathJson;
    InterfaceType type = InterfaceType::Skill;
    SkillWindow Container;

    SkillWindowObject() { Adopt(); }
    SkillWindowObject(InterfaceType containerType, std::string path,
                      std::size_t slots = SkillWindow::DefaultSlots);

    // The class skill list resource into the container, then the container's file over it.
    void Load(std::string_view classListName);
    // The container's file over its slots.
    void LoadHotkey();
    // SkillWindowStore.
    void Save() override;
    void Clear() override;
    std::size_t UpdateSkillOnScroll(const SNativeID& skill) override;

    std::vector<std::shared_ptr<SkillSlot>>& GetSlots() { return Container.Slots; }
    const std::vector<std::shared_ptr<SkillSlot>>& GetSlots() const { return Container.Slots; }
    SkillSlot* GetSkillInSkillWinow(const SNativeID& id) const;
    // Drops every slot's pending walk-then-cast (joystick movement started).
    void DisableSkillToMove();
    // The drop rule: only onto the bar; bar to bar swaps, window to bar copies.
    void SwapSkills(SkillSlot& source, SkillSlot& target);

    static const SkillObject* GetSkillObject(std::uint16_t mainId, std::uint16_t subId);
    bool IsSkillInSkillWindow(const SkillObject& definition) const;
    SkillSlot* FindSkillOnSkillWindow(const SkillObject& definition) const;
    SkillSlot* GetEmptySlot() const;
    std::size_t EmptySlotCount() const;
    bool AddSkill(std::shared_ptr<Skill> skill);

    // The class skill list of a class: "BrawlerCharset" and the three others; empty for the
    // other classes.
    static std::string_view ClassListName(ZOR::Mobile::Enumerators::CharacterClassEnum charClass);

private:
    // Marks every slot as this container's.
    void Adopt();
    // Overlays the saved skills; `log` adds the load line.
    void Overlay(bool log);
};

// The skill container of that name from the containers' editor data; the bar's slots carry the
// learned mark, so its skills can be dragged.
std::shared_ptr<SkillWindowObject> MakeSkillContainer(const ContainerLayout& layout,
                                                      const std::string& name);

}  // namespace items
