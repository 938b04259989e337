#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "items/containers/inventory_object.h"
#include "items/skillbar/skill_window_store.h"
#include "ui/chat/chat_macro_store.h"
#include "ui/hud/quest_log_store.h"

namespace items {

// Holds the item containers, the two skill containers, the quest log and the chat macros for
// the whole run. Persistent; the first copy wins.
class InstanceContainer : public engine::Component {
public:
    static inline engine::Ref<InstanceContainer> instance;

    // Developer flag: skips the version and maintenance gate; set from the settings.
    bool isDevMode = false;

    std::shared_ptr<InventoryObject> inventory;
    std::shared_ptr<InventoryObject> equipment;
    std::shared_ptr<InventoryObject> inventoryHotkey;
    std::shared_ptr<InventoryObject> inventoryNPC;
    std::shared_ptr<InventoryObject> inventoryTrade;
    std::shared_ptr<InventoryObject> inventoryTradeClient;
    std::shared_ptr<InventoryObject> inventoryVend;
    std::shared_ptr<InventoryObject> locker;
    std::shared_ptr<InventoryObject> itemUpgrade;
    std::shared_ptr<SkillWindowStore> skill;
    std::shared_ptr<SkillWindowStore> skillHotkey;
    std::shared_ptr<ui::QuestLogStore> quest;
    std::shared_ptr<ui::ChatMacroStore> macroChatDataList;

    // The refresh rate of the display's current mode; the headless host has no display and
    // paces itself at this rate.
    static inline int displayRefreshRate = 60;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    // A character other than the potion bar's last one starts with an empty bar; a map change
    // of the same character keeps it.
    void KeepPotionBarFor(const std::string& charId);

private:
    std::string potionBarCharId_;
};

}  // namespace items
