#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"
#include "ui/hud/quest_log_store.h"
#include "ui/hud/quest_records.h"

namespace ui {

class QuestDatabaseObject;
class UserInterfaceQuest;

// One slot of the quest log.
class QuestSlot {
public:
    engine::Ref<UserInterfaceQuest> parent;
    engine::UIEvent<QuestSlot&> onAfterUpdated;
    engine::UIEvent<QuestSlot&> onBeforeUpdated;
    Quest quest;

    QuestSlot() { UpdateSlot(Quest{}, 1); }

    void UpdateSlot(const Quest& newQuest, int isCompleted);
    void RemoveQuest() { UpdateSlot(Quest{}, 0); }
    bool IsEmpty() const { return quest.questId < 0; }
    // The slot's definition in the database; none for an empty slot or an unknown id.
    const QuestObject* GetQuestObject(QuestDatabaseObject& database) const;
};

struct QuestHolder {
    static constexpr std::size_t DefaultSlots = 24;
    std::vector<QuestSlot> Slots = std::vector<QuestSlot>(DefaultSlots);
};

// The quest definitions set in the editor.
class QuestDatabaseObject : public engine::DataAsset {
public:
    std::vector<std::shared_ptr<QuestObject>> questObject;

    // The first definition with that id; none when there is none.
    const QuestObject* Find(std::int32_t questId);

private:
    // Built from questObject on first use and again whenever it is empty.
    std::vector<std::shared_ptr<QuestObject>> list_;
};

// The quest log: 24 slots over the quest database. Nothing fills it but the debug key.
class QuestHolderObject : public engine::DataAsset, public QuestLogStore {
public:
    std::string savePath;
    std::shared_ptr<QuestDatabaseObject> database;
    QuestHolder Container;

    // Every slot gets a new empty quest; raises no slot event.
    void Clear() override;
    std::vector<QuestSlot>& GetQuest() { return Container.Slots; }
};

// The scene's quest database; the first one that wakes stays.
class QuestScrptList : public engine::Component {
public:
    static inline engine::Ref<QuestScrptList> instance;
    std::shared_ptr<QuestDatabaseObject> database;

    void Awake() override;
};

// A quest's details: title, description and one task line per step.
class QuestDetails : public engine::Component {
public:
    engine::Ref<engine::Label> questTitle, questDesc;
    engine::Ref<engine::RectTransform> questTaskCont;
    // A task line; its second child holds the text.
    const engine::ObjectTemplate* questTaskObj = nullptr;
    engine::Ref<engine::Button> questDetail;
};

// A quest panel over the log's slots.
class UserInterfaceQuest : public engine::Component {
public:
    std::map<engine::GameObject*, QuestSlot*> slotsOnInterface;

    virtual void CreateQuestSlots() = 0;
    // Logs the quest's title.
    void OnClick(const QuestSlot& slot);
};

// The quest panel: the debug key that fills slot 0 and the details views.
class QuestData : public UserInterfaceQuest {
public:
    static constexpr std::int32_t DebugQuestId = 26;

    engine::Ref<engine::GameObject> onGoingQuestText;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const QuestObject* GetQuestObject(std::int32_t id) const;
    void CreateQuestSlots() override;
    void HandleTextClick(const QuestSlot& slot);
    void QuestStepDetail(const std::vector<QuestStep>& steps);

private:
    // The log the container holder keeps; null when it holds none.
    static QuestHolderObject* Log();
    static engine::GameObject* TaskLine(QuestDetails& view, std::size_t index);

    std::vector<std::pair<std::size_t, int>> subscriptions_;
};

}  // namespace ui
