/*
 * Keeps the quest slots and shows quests in the HUD's detail panels. Slots hold the quest data;
 * titles, descriptions and steps come from definitions found by quest id in the database of the
 * QuestScrptList instance. QuestData ties them together: it reaches the slots through the item
 * container, binds a text object to the first slot and passes clicks on it to OnClick.
 * HandleTextClick fills the details panel and arms its button, which opens the step view through
 * QuestStepDetail. A missing hub, list, log or definition makes these methods return without
 * effect.
 */
#include "ui/hud/quest_log.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/markup.h"
#include "items/containers/instance_container.h"
#include "ui/hud/ui_hud_functions.h"

namespace ui {

namespace {

// Quest texts are escaped here, so markup characters in them are shown as typed.
void Show(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label)
        label->SetText(engine::EscapeMarkup(text));
}

}  // namespace

void QuestSlot::UpdateSlot(const Quest& newQuest, int isCompleted) {
    // Listeners before the change still see the old quest, those after it the new one, so the two
    // calls must stay around the assignments. The completion argument replaces the flag that came
    // with the new quest.
    onBeforeUpdated.Invoke(*this);
    quest = newQuest;
    quest.isComplete = isCompleted;
    onAfterUpdated.Invoke(*this);
}

const QuestObject* QuestSlot::GetQuestObject(QuestDatabaseObject& database) const {
    return IsEmpty() ? nullptr : database.Find(quest.questId);
}

const QuestObject* QuestDatabaseObject::Find(std::int32_t questId) {
    // The lookup list is copied from questObject on the first search and kept while it is not
    // empty, so definitions added to questObject afterwards are not found. Null entries are
    // skipped, and with duplicate ids the first one wins.
    if (list_.empty())
        list_ = questObject;
    for (const auto& definition : list_) {
        if (definition && definition->data.questId == questId)
            return definition.get();
    }
    return nullptr;
}

// Resets the slots directly, without raising their update events, so listeners are not told.
void QuestHolderObject::Clear() {
    for (QuestSlot& slot : Container.Slots)
        slot.quest = Quest{};
}

void QuestScrptList::Awake() {
    // The first list to wake becomes the shared instance; a later one leaves it in place.
    if (!instance)
        instance = this;
}

void UserInterfaceQuest::OnClick(const QuestSlot& slot) {
    QuestScrptList* list = QuestScrptList::instance.get();
    const QuestObject* definition =
        list && list->database ? slot.GetQuestObject(*list->database) : nullptr;
    if (definition)
        engine::Log::Info(definition->questTitle);
}

// Looks the log up on each call instead of caching it. The cast gives null when the container's
// quest object is of another type.
QuestHolderObject* QuestData::Log() {
    items::InstanceContainer* holder = items::InstanceContainer::instance.get();
    return holder ? dynamic_cast<QuestHolderObject*>(holder->quest.get()) : nullptr;
}

void QuestData::OnEnable() {
    QuestHolderObject* log = Log();
    if (!log)
        return;
    auto& slots = log->GetQuest();
    // Each listener id is kept with its slot index, because OnDisable needs both to remove it from
    // the right slot.
    for (std::size_t i = 0; i < slots.size(); ++i)
        subscriptions_.emplace_back(i, slots[i].onAfterUpdated.AddListener([](QuestSlot&) {}));
}

void QuestData::OnDisable() {
    QuestHolderObject* log = Log();
    if (log) {
        auto& slots = log->GetQuest();
        for (const auto& [index, id] : subscriptions_) {
            // The log may hold fewer slots now than when the listeners were added, so stale
            // indexes are skipped.
            if (index < slots.size())
                slots[index].onAfterUpdated.RemoveListener(id);
        }
    }
    // Cleared even without a log, so that the next enable starts from an empty list.
    subscriptions_.clear();
}

void QuestData::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::K))
        return;
    QuestHolderObject* log = Log();
    const QuestObject* definition = GetQuestObject(DebugQuestId);
    if (!log || !definition || log->GetQuest().empty())
        return;
    // Overwrites whatever quest the first slot held, as not completed, and goes through UpdateSlot
    // so that its listeners run.
    log->GetQuest()[0].UpdateSlot(definition->data, 0);
}

const QuestObject* QuestData::GetQuestObject(std::int32_t id) const {
    QuestScrptList* list = QuestScrptList::instance.get();
    return list && list->database ? list->database->Find(id) : nullptr;
}

void QuestData::CreateQuestSlots() {
    engine::GameObject* text = onGoingQuestText.get();
    QuestHolderObject* log = Log();
    if (!text || !log || log->GetQuest().empty())
        return;
    QuestSlot& current = log->GetQuest()[0];
    // The map stores the slot's address, so the slot must not move while the entry is in use.
    slotsOnInterface[text] = &current;
    if (auto* button = text->GetComponent<engine::Button>()) {
        // The listener can outlive this panel, so it holds a reference and tests it on each click.
        // The text pointer serves only as the map key and is not dereferenced there.
        engine::Ref<QuestData> self(this);
        button->onClick.AddListener([self, text] {
            QuestData* panel = self.get();
            if (!panel)
                return;
            auto found = panel->slotsOnInterface.find(text);
            if (found != panel->slotsOnInterface.end())
                panel->OnClick(*found->second);
        });
    }
}

// Creates lines on demand: index 2 in a container with one child instantiates two more, then
// returns the third. Null when the container is missing, or when a line is needed and there is no
// template.
engine::GameObject* QuestData::TaskLine(QuestDetails& view, std::size_t index) {
    engine::RectTransform* parent = view.questTaskCont.get();
    if (!parent)
        return nullptr;
    engine::Transform& container = parent->transform();
    while (container.childCount() <= index) {
        if (!view.questTaskObj)
            return nullptr;
        engine::Object::Instantiate(*view.questTaskObj, &container);
    }
    return &container.GetChild(index)->gameObject();
}

void QuestData::HandleTextClick(const QuestSlot& slot) {
    UIHUDFunctions* hub = UIHUDFunctions::Instance.get();
    QuestDetails* view = hub ? hub->questDetails.get() : nullptr;
    QuestScrptList* list = QuestScrptList::instance.get();
    const QuestObject* definition =
        list && list->database ? slot.GetQuestObject(*list->database) : nullptr;
    if (!view || !definition)
        return;
    view->gameObject().SetActive(true);
    Show(view->questTitle, definition->questTitle);
    Show(view->questDesc, definition->questDescription);
    for (std::size_t i = 0; i < definition->questStep.size(); ++i) {
        engine::GameObject* line = TaskLine(*view, i);
        // The label is looked up on the line's second child, so a line with fewer children is
        // skipped and the remaining steps still go on.
        if (!line || line->childCount() < 2)
            continue;
        if (auto* text = line->transform().GetChild(1)->gameObject().GetComponent<engine::Label>())
            text->SetText(engine::EscapeMarkup(definition->questStep[i].title));
    }
    if (engine::Button* details = view->questDetail.get()) {
        // The button is shared by all quests shown here. Without removing the earlier listeners,
        // one click would also open the steps of quests viewed before.
        details->onClick.RemoveAllListeners();
        // The listener captures its own copy of the steps, so a later click does not depend on the
        // definition still being there.
        const std::vector<QuestStep> steps = definition->questStep;
        engine::Ref<QuestData> self(this);
        details->onClick.AddListener([self, steps] {
            if (QuestData* panel = self.get())
                panel->QuestStepDetail(steps);
        });
    }
}

// Fills a second panel of the same type as the details panel. With no steps the panel still opens,
// keeping its previous texts.
void QuestData::QuestStepDetail(const std::vector<QuestStep>& steps) {
    UIHUDFunctions* hub = UIHUDFunctions::Instance.get();
    QuestDetails* view = hub ? hub->questDetailView.get() : nullptr;
    if (!view)
        return;
    view->gameObject().SetActive(true);
    // Every step writes the same widgets, so the last step's texts remain.
    for (const QuestStep& step : steps) {
        Show(view->questTitle, step.title);
        Show(view->questDesc, step.description);
        engine::GameObject* line = TaskLine(*view, 0);
        if (!line || line->childCount() < 2)
            continue;
        if (auto* text = line->transform().GetChild(1)->gameObject().GetComponent<engine::Label>())
            text->SetText(engine::EscapeMarkup(step.talkToNpc.description));
    }
}

}  // namespace ui
