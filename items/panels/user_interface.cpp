/*
 * Connects a container's slots to the views of a panel and turns pointer events into item
 * operations. Enabling creates or links the views, then subscribes to the slots, whose updates
 * repaint the views. Taps open item information, long presses offer a split, and drags end in
 * RouteDrop, which picks the operation from the two slots' container types. MouseData is shared by
 * the panels: the panel and view under the pointer are recorded there, so a drag begun in one
 * panel can end in another. Answers given later in a dialog find their slot again through
 * SlotAddress.
 */
#include "items/panels/user_interface.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/number_field.h"
#include "engine/ui/number_format.h"
#include "engine/ui/rect_transform.h"
#include "items/containers/i_player_items.h"
#include "items/containers/instance_container.h"
#include "items/containers/inventory_data.h"
#include "items/panels/generic_item_info_view.h"
#include "items/panels/generic_npc_modal.h"
#include "items/panels/gui_xml.h"
#include "items/trade/i_trade_manager.h"
#include "items/upgrade/i_item_upgrade_manager.h"
#include "ui/chat/i_head_chat_display.h"
#include "ui/dialog/generic_dialog_box.h"
#include "ui/hud/i_hud_item_panels.h"
#include "ui/hud/ui_hud_functions.h"
#include "world/maps/maplist.h"

namespace items {

namespace {

using engine::Color;
using engine::EventTriggerType;
using engine::GameObject;
using ZOR::Mobile::Enumerators::ItemTypeEnum;
using ItemObject = UserInterface::ItemObject;

const Color OpaqueWhite{1, 1, 1, 1};
// Alpha 0 hides an empty slot's icon while its image component stays in place for the next item.
const Color ClearWhite{1, 1, 1, 0};

// The parts of a slot view: its frame (the view's own image), its icon (the first child's
// image) and its amount (the first label among its children).
engine::Image* Frame(GameObject* view) {
    return view ? view->GetComponent<engine::Image>() : nullptr;
}

// Depends on the child order of the slot view: the icon must be child 0, or the wrong image is
// painted and tinted.
engine::Image* Icon(GameObject* view) {
    GameObject* child = view ? view->GetChild(0) : nullptr;
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

engine::Label* Amount(GameObject* view) {
    return view ? view->GetComponentInChildren<engine::Label>(true) : nullptr;
}

void Tint(engine::Image* image, const Color& color) {
    if (image)
        image->color = color;
}

// Separates goods whose volume is a fixed bundle from ordinary piles. An Arrow with volume 200
// counts, one with volume 1 does not, and a potion never does. The shop shows an amount for the
// former and buys them without asking how many.
bool IsCounted(const ItemObject& definition) {
    return (definition.type == ItemTypeEnum::Arrow || definition.type == ItemTypeEnum::Talisman) &&
           definition.volume != 1;
}

bool IsPile(const ItemObject* definition) {
    return definition && definition->ISPILE();
}

// Draws a slot into one view. It is called for the panel's view and for the outer view, either of
// which may be missing.
void Paint(GameObject* view, InventorySlot& slot, InterfaceType containerType) {
    if (!view)
        return;
    engine::Image* icon = Icon(view);
    engine::Label* amount = Amount(view);
    const ItemObject* definition = slot.GetItemObject();
    if (!definition) {
        if (icon) {
            // An emptied slot must lose both sprite and text, or the view would go on showing the
            // item that was there before.
            icon->sprite.clear();
            icon->color = ClearWhite;
        }
        if (amount)
            amount->SetText("");
        return;
    }
    if (icon) {
        icon->sprite = definition->IconSource;
        icon->color = OpaqueWhite;
    }
    std::string text;
    if (IsPile(definition)) {
        // Painting also writes to the slot: a pile with amount 0 becomes a pile of 1, so later
        // code that reads the amount sees 1 too.
        if (slot.amount == 0)
            slot.amount = 1;
        // Shop piles show no number unless they are counted goods; in other containers each pile
        // shows its amount, even 1. Items that are not piles get an empty label.
        if (containerType != InterfaceType::Npc || IsCounted(*definition))
            text = engine::FormatThousands(slot.amount);
    }
    if (amount)
        amount->SetText(std::move(text));
}

// Takes the panel as a pointer to a member of the HUD, so callers name the canvas without reaching
// the HUD first. A missing HUD or canvas counts as closed.
bool CanvasEnabled(engine::Ref<engine::Canvas> ui::UIHUDFunctions::*panel) {
    const ui::UIHUDFunctions* hud = ui::UIHUDFunctions::Instance.get();
    const engine::Canvas* canvas = hud ? (hud->*panel).get() : nullptr;
    return canvas && canvas->enabled();
}

void SetCanvas(engine::Ref<engine::Canvas> ui::UIHUDFunctions::*panel, bool enabled) {
    const ui::UIHUDFunctions* hud = ui::UIHUDFunctions::Instance.get();
    if (engine::Canvas* canvas = hud ? (hud->*panel).get() : nullptr)
        canvas->SetEnabled(enabled);
}

// A slot by its container and position, looked up again when an answer comes later.
struct SlotAddress {
    // Weak, so a dialog left open does not keep a replaced container alive. The lock in get() ends
    // with the call, so the returned pointer is valid only while something else owns the
    // container; use it at once and do not store it.
    std::weak_ptr<InventoryObject> container;
    std::size_t position = 0;
    InventorySlot* get() const {
        auto held = container.lock();
        return held ? held->SlotAt(position) : nullptr;
    }
};

// The address of a slot of the container; position 0 of none for a slot outside it.
SlotAddress AddressOf(const std::shared_ptr<InventoryObject>& container,
                      const InventorySlot& slot) {
    SlotAddress address{container, 0};
    if (container) {
        const auto& slots = container->GetSlots();
        // The slot must lie within the container's own storage for the subtraction to be a valid
        // index: the slot at data() + 3 gives position 3. Otherwise the container is dropped, so
        // that get() returns null rather than slot 0.
        if (!slots.empty() && &slot >= slots.data() && &slot < slots.data() + slots.size())
            address.position = static_cast<std::size_t>(&slot - slots.data());
        else
            address.container.reset();
    }
    return address;
}

const GuiXML* Texts() {
    return GuiXML::instance.get();
}

std::string Caption(std::size_t index) {
    const GuiXML* texts = Texts();
    return texts && index < texts->MODAL_BUTTON.size() ? texts->MODAL_BUTTON[index] : std::string();
}

std::string UpperName(const ItemObject& definition) {
    std::string name = definition.Name;
    // The cast to unsigned char matters: std::toupper is undefined for negative char values, which
    // bytes above 127 can be. Letters are converted byte by byte.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

// A slot counts as taken only when both id halves differ from EmptyHalf, so one empty half is
// enough to make it free. A container without slots counts as full.
bool IsFull(const InventoryObject& container) {
    return std::all_of(container.GetSlots().begin(), container.GetSlots().end(),
                       [](const InventorySlot& slot) {
                           return slot.item.mainId != InventorySlot::Item::EmptyHalf &&
                                  slot.item.subId != InventorySlot::Item::EmptyHalf;
                       });
}

std::int64_t OwnGold() {
    const IPlayerItems* items = IPlayerItems::Instance.get();
    return items ? items->GetMoney() : 0;
}

// Whether the active scene's map is free of the shop's commission; none when no map entry
// has the scene's level file.
std::optional<bool> CommissionFree() {
    const world::Maplist* maps = world::Maplist::instance.get();
    if (!maps || !maps->mapList)
        return std::nullopt;
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    for (const auto& entry : maps->mapList->map) {
        if (entry.levelFile == scene)
            return entry.commissionFree;
    }
    return std::nullopt;
}

}  // namespace

// ---- enabling and repainting ----

void UserInterface::OnEnable() {
    // Views must exist before subscribing, because Subscribe hands them to the slots and paints
    // them straight away.
    CreateSlots();
    Subscribe();
    // Listeners on the panel's trigger outlive a disable, so they are added only once; adding them
    // on each enable would run the handlers several times per event.
    if (!interfaceEvents_) {
        auto* trigger = GetComponent<engine::EventTrigger>();
        if (!trigger)
            trigger = gameObject().AddComponent<engine::EventTrigger>();
        // The listeners hold a reference and look the panel up at each event, so an event arriving
        // after the panel is gone does nothing.
        engine::Ref<UserInterface> self(this);
        trigger->AddListener(EventTriggerType::PointerEnter, [self](engine::BaseEventData&) {
            if (UserInterface* panel = self.get())
                panel->OnEnterInterface();
        });
        trigger->AddListener(EventTriggerType::PointerExit, [self](engine::BaseEventData&) {
            if (UserInterface* panel = self.get())
                panel->OnExitInterface();
        });
        interfaceEvents_ = true;
    }
}

void UserInterface::OnDisable() {
    // A pending hold must not outlive the panel's visible time, or its split dialog could open
    // over a hidden panel.
    StopHold();
    isPressed = false;
    Unsubscribe();
    // A hidden panel may get no pointer-exit event, so it withdraws itself as the drop target. The
    // comparison keeps another panel's entry intact.
    if (MouseData::interfaceMouseIsOver == this)
        MouseData::interfaceMouseIsOver = nullptr;
}

void UserInterface::FixedUpdate() {
    // Notices that the container was swapped for another and moves the subscriptions over. The
    // views stay as they are; Subscribe assigns them to the new container's slots by position.
    if (inventory == _previousInventory)
        return;
    Unsubscribe();
    Subscribe();
    _previousInventory = inventory;
}

void UserInterface::Subscribe() {
    if (!inventory)
        return;
    engine::Ref<UserInterface> self(this);
    // A slot of a newly assigned container does not know its view yet. Without this step its
    // updates would find no view to paint.
    for (const auto& [view, position] : slotsOnInterface) {
        if (InventorySlot* slot = inventory->SlotAt(position))
            slot->slotDisplay = view;
    }
    for (InventorySlot& slot : inventory->GetSlots()) {
        slot.parent = self;
        // One subscription per slot, stored in slot order; Unsubscribe relies on entry k belonging
        // to slot k.
        subscriptions_.push_back(slot.onAfterUpdated.Add([self](InventorySlot& changed) {
            if (UserInterface* panel = self.get())
                panel->OnSlotUpdate(changed);
        }));
    }
    // Remembers which container holds the subscriptions, because inventory may already point to
    // another one when Unsubscribe runs.
    subscribed_ = inventory;
    // Updates from before the subscription were missed, so each slot is painted once now.
    for (InventorySlot& slot : inventory->GetSlots())
        OnSlotUpdate(slot);
}

void UserInterface::Unsubscribe() {
    if (subscribed_) {
        auto& slots = subscribed_->GetSlots();
        // Bounded by both sizes, so a container whose slot count changed since Subscribe is not
        // read past either end.
        for (std::size_t k = 0; k < slots.size() && k < subscriptions_.size(); ++k)
            slots[k].onAfterUpdated.Remove(subscriptions_[k]);
    }
    subscriptions_.clear();
    subscribed_.reset();
}

void UserInterface::OnSlotUpdate(InventorySlot& slot) {
    const InterfaceType type = inventory ? inventory->type : slot.containerType;
    Paint(slot.slotDisplay.get(), slot, type);
    Paint(slot.outerSlotDisplay.get(), slot, type);
}

// Linear search from a view to its slot, limited to this panel. Null covers a missing view, a view
// of another panel and a missing container, so callers need one check only.
InventorySlot* UserInterface::SlotOf(const GameObject* view) const {
    if (!view || !inventory)
        return nullptr;
    for (const auto& [shown, position] : slotsOnInterface) {
        if (shown.get() == view)
            return inventory->SlotAt(position);
    }
    return nullptr;
}

// Registers the view before looking at its trigger, so a view without one still shows its item but
// answers no pointer event. AttachEvents lets the panel kind decide which events it gets.
void UserInterface::Link(GameObject& view, std::size_t position) {
    slotsOnInterface.emplace_back(engine::Ref<GameObject>(&view), position);
    if (InventorySlot* slot = inventory ? inventory->SlotAt(position) : nullptr)
        slot->slotDisplay = engine::Ref<GameObject>(&view);
    if (!view.GetComponent<engine::EventTrigger>()) {
        engine::Log::Warning("Slot view " + view.name() + " has no pointer-event trigger.");
        return;
    }
    AttachEvents(view);
}

void UserInterface::LinkOuter(GameObject& view, std::size_t position) {
    if (InventorySlot* slot = inventory ? inventory->SlotAt(position) : nullptr)
        slot->outerSlotDisplay = engine::Ref<GameObject>(&view);
}

// Binds a handler to one event of a view. Panel and view are both looked up when the event fires,
// and the handler is skipped if either is gone.
void UserInterface::On(GameObject& view, EventTriggerType type,
                       void (UserInterface::*op)(GameObject&)) {
    auto* trigger = view.GetComponent<engine::EventTrigger>();
    if (!trigger)
        return;
    engine::Ref<UserInterface> self(this);
    engine::Ref<GameObject> target(&view);
    trigger->AddListener(type, [self, target, op](engine::BaseEventData&) {
        UserInterface* panel = self.get();
        GameObject* shown = target.get();
        if (panel && shown)
            (panel->*op)(*shown);
    });
}

// ---- hover ----

void UserInterface::OnEnter(GameObject& view) {
    MouseData::slotHoveredOver = engine::Ref<GameObject>(&view);
}

void UserInterface::OnExit(GameObject&) {
    // Clearing this on exit makes a drop between two slots of a panel a miss instead of hitting
    // the last slot touched.
    MouseData::slotHoveredOver = nullptr;
}

void UserInterface::OnEnterInterface() {
    MouseData::interfaceMouseIsOver = engine::Ref<UserInterface>(this);
}

void UserInterface::OnExitInterface() {
    MouseData::interfaceMouseIsOver = nullptr;
}

// ---- tap ----

void UserInterface::OnClickItem(GameObject& view) {
    // The click that follows a completed long press is swallowed here, so that it does not also
    // open the item information. The flag is used up, and the next tap works normally.
    if (hasHeld) {
        hasHeld = false;
        return;
    }
    StopHold();
    InventorySlot* slot = SlotOf(&view);
    if (MouseData::tempItemBeingDragged || !slot || !slot->GetItemObject())
        return;
    // While trading, an item already offered is not selectable in the inventory; other inventory
    // items still are.
    if (ui::IHudItemPanels::TradeWindowOpen() && slot->containerType == InterfaceType::Inventory) {
        const ITradeManager* trade = ITradeManager::Instance.get();
        if (trade && trade->IsItemInTradeBox(*slot))
            return;
    }
    Highlight(view);
    const ItemTexts texts = GetItemTexts(*slot);
    // Tapping an offered item takes it back out of the trade instead of showing its information.
    if (slot->containerType == InterfaceType::Trade) {
        if (ITradeManager* trade = ITradeManager::Instance.get())
            trade->RemoveItem(*slot);
        return;
    }
    ShowInformation(*slot, view, texts);
}

void UserInterface::Highlight(GameObject& view) {
    // The old selection is cleared before the new one is tinted. With the order reversed, tapping
    // the same view twice would leave it white. On the first tap there is no old view, and Tint
    // skips the null images.
    GameObject* previous = selectedSlot.get();
    Tint(Frame(previous), OpaqueWhite);
    Tint(Icon(previous), OpaqueWhite);
    Tint(Frame(&view), SelectedColor);
    Tint(Icon(&view), SelectedColor);
    selectedSlot = engine::Ref<GameObject>(&view);
}

void UserInterface::ShowInformation(InventorySlot& slot, GameObject& view, const ItemTexts& texts) {
    GenericItemInfoView* info = GenericItemInfoView::Instance.get();
    const ItemObject* definition = slot.GetItemObject();
    if (!info || !definition)
        return;
    const engine::Ref<GameObject> shown(&view);
    // Makes a closure that restores the view's look when the information closes: optionally the
    // frame, and the icon at the given alpha. Alpha 0 suits a slot just emptied, alpha 1 one that
    // keeps its item.
    auto reset = [shown](bool frame, float iconAlpha) {
        return [shown, frame, iconAlpha] {
            GameObject* v = shown.get();
            if (frame)
                Tint(Frame(v), OpaqueWhite);
            Tint(Icon(v), Color{1, 1, 1, iconAlpha});
        };
    };
    // The closures below run when the player answers, so they hold the slot's address instead of
    // the reference, which might no longer be valid.
    const SlotAddress here = AddressOf(inventory, slot);
    GenericItemInfoView::Action action;
    GenericItemInfoView::Action exit = reset(false, 1);
    // The action button stays hidden unless the item's type below supplies something to do.
    bool hideAction = true;
    switch (definition->type) {
        case ItemTypeEnum::SkillScroll:
            hideAction = false;
            action = [here, done = reset(true, 0)] {
                if (InventorySlot* s = here.get()) {
                    // The scroll is used before it is removed, since removing it first would leave
                    // the slot without an item to use.
                    s->UseScroll();
                    s->RemoveItem();
                }
                done();
            };
            exit = reset(true, 1);
            break;
        case ItemTypeEnum::Refines:
            hideAction = CanvasEnabled(&ui::UIHUDFunctions::upgradeItem);
            action = [here] {
                // Checked again when the button is pressed, because the canvas may have opened
                // since the information was shown. In that case nothing is registered, and only
                // the equipment canvas closes.
                if (!CanvasEnabled(&ui::UIHUDFunctions::upgradeItem)) {
                    SetCanvas(&ui::UIHUDFunctions::upgradeItem, true);
                    const InstanceContainer* holder = InstanceContainer::instance.get();
                    // Slot 1 of the upgrade container receives the item; without a holder or
                    // container the registration is skipped, though the canvas is already open.
                    InventorySlot* refining =
                        holder && holder->itemUpgrade ? holder->itemUpgrade->SlotAt(1) : nullptr;
                    IItemUpgradeManager* upgrade = IItemUpgradeManager::Instance.get();
                    if (InventorySlot* s = here.get(); s && refining && upgrade)
                        upgrade->GrindingRegisterItem(*s, *refining);
                }
                SetCanvas(&ui::UIHUDFunctions::equipment, false);
            };
            break;
        case ItemTypeEnum::Potion:
            hideAction = CanvasEnabled(&ui::UIHUDFunctions::vend);
            action = [] { SetCanvas(&ui::UIHUDFunctions::startVend, true); };
            break;
        default:
            break;
    }
    info->ShowItemInfo(hideAction, texts.upper, texts.lower, texts.description,
                       definition->IconSource, std::move(action), std::move(exit));
}

// ---- long press and split ----

void UserInterface::StopHold() {
    if (hold_.isRunning())
        StopTask(hold_);
    // Resetting the handle makes repeated calls harmless: release, drag, tap and disable may each
    // stop the same hold.
    hold_ = {};
}

void UserInterface::OnHoldDown(GameObject& view) {
    InventorySlot* slot = SlotOf(&view);
    if (!slot || !slot->GetItemObject() || slot->amount <= 0)
        return;
    isPressed = true;
    StopHold();
    // Passes the position instead of the slot, as the container may change during the wait.
    hold_ = StartTask(HoldTask(AddressOf(inventory, *slot).position));
}

void UserInterface::OnHoldUp(GameObject&) {
    isPressed = false;
    // A release before HoldSeconds stops the task before it can set hasHeld, so the press remains
    // an ordinary tap.
    StopHold();
}

engine::Task UserInterface::HoldTask(std::size_t position) {
    engine::WaitForSeconds wait(HoldSeconds);
    co_await wait;
    if (isPressed) {
        InventorySlot* slot = inventory ? inventory->SlotAt(position) : nullptr;
        const ItemObject* definition = slot ? slot->GetItemObject() : nullptr;
        // The slot is read afresh after the wait: it may have been emptied or have received
        // something that is not a pile. Splitting is also refused during a trade.
        if (slot && IsPile(definition) && !ui::IHudItemPanels::TradeWindowOpen())
            ShowSplitDialog(position, slot->amount);
    }
    // Set even when no dialog opened, so a long press on a single item is not followed by a tap
    // action either.
    hasHeld = true;
}

void UserInterface::ShowSplitDialog(std::size_t position, std::int32_t amount) {
    ui::GenericDialogBox* dialog = ui::GenericDialogBox::Instance.get();
    const GuiXML* texts = Texts();
    if (!dialog || !texts)
        return;
    const SlotAddress split{inventory, position};
    const engine::Ref<ui::GenericDialogBox> box(dialog);
    // Runs on confirmation. The container is locked for the whole call because the slot pointer
    // and SplitItem both depend on it staying alive.
    auto yes = [split, amount, box] {
        const std::shared_ptr<InventoryObject> container = split.container.lock();
        InventorySlot* slot = split.get();
        if (!container || !slot)
            return;
        // The stack's own container must have room for the new stack.
        if (IsFull(*container)) {
            if (ui::IHeadChatDisplay* chat = ui::IHeadChatDisplay::Instance.get())
                chat->ChatDisplay(0xFFFF, "", "Inventory is Full!", "DISABLE");
            return;
        }
        const ui::GenericDialogBox* shown = box.get();
        const engine::InputField* field = shown ? shown->_dialogTextField.get() : nullptr;
        const auto count = engine::ReadNumberField(field ? field->text() : std::string());
        // Both stacks must keep at least one item: for a pile shown as 10, the counts 1 to 9 are
        // accepted, while 0, 10 and input without a number do nothing. The bound also ensures that
        // the cast to 32 bits fits.
        if (!count || *count <= 0 || *count >= amount)
            return;
        container->SplitItem(slot->index, static_cast<std::int32_t>(*count), slot->containerType);
    };
    dialog->ShowDialog(texts->SPLIT_ITEM, Caption(0), Caption(3), true, std::move(yes), [] {});
}

// ---- drag ----

void UserInterface::OnDragStart(GameObject& view) {
    InventorySlot* slot = SlotOf(&view);
    const ItemObject* definition = slot ? slot->GetItemObject() : nullptr;
    if (!definition)
        return;
    // Movement turns the press into a drag, so the long press must not complete and open the split
    // dialog.
    StopHold();
    Tint(Icon(&view), OpaqueWhite);
    if (GenericItemInfoView* info = GenericItemInfoView::Instance.get())
        info->Hide();
    // MouseData holds a single drag image, so a leftover from an earlier drag is removed before
    // its reference is overwritten.
    DestroyDragImage();
    GameObject* parent = gameObject().parent();
    // Two levels above the panel, so the image is not tied to the panel's own rectangle. With no
    // grandparent it is created without a parent.
    GameObject* grandparent = parent ? parent->parent() : nullptr;
    auto& rect = engine::RectTransform::Create(
        "DragItem", grandparent ? &engine::RectTransform::Of(*grandparent) : nullptr);
    rect.SetSizeDelta({DragImageSize, DragImageSize});
    rect.SetScreenPosition(engine::RectTransform::Of(view).screenPosition());
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->sprite = definition->IconSource;
    // The image follows the pointer and would otherwise catch the raycasts itself, so the slots
    // beneath would get no enter events and the drop would find no target.
    image->raycastTarget = false;
    MouseData::tempItemBeingDragged = engine::Ref<GameObject>(&rect.gameObject());
}

void UserInterface::OnDrag(GameObject&, const engine::PointerEventData& pointer) {
    if (GameObject* image = MouseData::tempItemBeingDragged.get())
        engine::RectTransform::Of(*image).SetScreenPosition(pointer.position);
}

void UserInterface::DestroyDragImage() {
    if (GameObject* image = MouseData::tempItemBeingDragged.get()) {
        // Out of the way at once; the object itself goes at the end of the frame.
        image->SetActive(false);
        engine::Object::Destroy(image);
    }
    MouseData::tempItemBeingDragged = nullptr;
}

void UserInterface::OnDragEnd(GameObject& view) {
    // Comes first, before the checks that may return early, so the drag image disappears even if
    // the source slot was emptied during the drag.
    DestroyDragImage();
    InventorySlot* source = SlotOf(&view);
    if (!source || !source->GetItemObject())
        return;
    // Three outcomes: outside the panels the player is asked about dropping the item, over a panel
    // but not on one of its slots nothing happens, and over a slot RouteDrop decides.
    UserInterface* over = MouseData::interfaceMouseIsOver.get();
    if (!over) {
        const std::string name = UpperName(*source->GetItemObject());
        const GuiXML* texts = Texts();
        Confirm(GuiXML::PrintMsgText(texts ? texts->CHARACTERSTAGE_CAUTION_DROP : "", name),
                *source, &InventorySlot::DropItem);
        return;
    }
    // The hovered view is looked up in the hovered panel; a view of another panel is a miss.
    InventorySlot* target = over->SlotOf(MouseData::slotHoveredOver.get());
    if (!target)
        return;
    RouteDrop(*source, target);
}

// Asks first, then calls the given member function on the slot. The source must belong to this
// panel's inventory; otherwise its address is empty and confirming does nothing. If the container
// is gone by then, the answer is ignored.
void UserInterface::Confirm(const std::string& message, InventorySlot& source,
                            void (InventorySlot::*yes)()) {
    ui::GenericDialogBox* dialog = ui::GenericDialogBox::Instance.get();
    if (!dialog)
        return;
    const SlotAddress address = AddressOf(inventory, source);
    dialog->ShowDialog(
        message, Caption(2), Caption(3), false,
        [address, yes] {
            if (InventorySlot* slot = address.get())
                (slot->*yes)();
        },
        [] {});
}

// The order of the tests is the rule: selling, upgrading and trading come first and end the drop,
// then the hotkey, then locker moves, and merging or swapping is what remains. The source must
// hold an item, as its definition is read without a check; the target may be empty.
void UserInterface::RouteDrop(InventorySlot& source, InventorySlot* targetSlot) {
    InventorySlot& target = *targetSlot;
    const InterfaceType from = source.containerType;
    const InterfaceType to = target.containerType;
    const ItemObject* definition = source.GetItemObject();
    if (from == InterfaceType::Inventory && to == InterfaceType::Npc) {
        const GuiXML* texts = Texts();
        Confirm(GuiXML::PrintMsgText(texts ? texts->CHARACTERSTAGE_CAUTION_SELL : "",
                                     UpperName(*definition)),
                source, &InventorySlot::UseNpcSell);
        return;
    }
    if (to == InterfaceType::ItemUpgrade) {
        if (IItemUpgradeManager* upgrade = IItemUpgradeManager::Instance.get())
            upgrade->GrindingRegisterItem(source, target);
        return;
    }
    if (from == InterfaceType::Inventory && to == InterfaceType::Trade) {
        if (ITradeManager* trade = ITradeManager::Instance.get())
            trade->MoveItemToTrade(source, target);
        return;
    }
    // This is the container of the panel where the drag began, even when the target slot belongs
    // to another one.
    InventoryObject* container = inventory.get();
    if (!container)
        return;
    // Only potions are assigned to the hotkey bar here; other items dropped there fall through to
    // the merge or swap below.
    if (from == InterfaceType::Inventory && to == InterfaceType::InventoryHotkey &&
        definition->type == ItemTypeEnum::Potion) {
        container->SetActionSlots(source, target);
        return;
    }
    // Merging needs a pile on both sides, so a drop on an empty slot goes to the swap, which moves
    // the item.
    const bool piles = IsPile(definition) && IsPile(target.GetItemObject());
    // Every pairing of inventory and locker except inventory to inventory, which uses the ordinary
    // calls.
    const bool lockerMove = (from == InterfaceType::Locker && to == InterfaceType::Locker) ||
                            (from == InterfaceType::Inventory && to == InterfaceType::Locker) ||
                            (from == InterfaceType::Locker && to == InterfaceType::Inventory);
    if (lockerMove) {
        // A refused merge is not the end: the two slots are swapped instead. The ordinary path
        // below does the same.
        if (piles && container->LockerStorageCombineItem(source, target))
            return;
        container->LockerStorageSwapItems(source, target);
        return;
    }
    if (piles && container->CombineItem(source, target))
        return;
    container->SwapItems(source, target);
}

// ---- potion bar ----

void UserInterface::OnClickEtc(GameObject& view) {
    InventorySlot* slot = SlotOf(&view);
    if (!slot) {
        // The outer view is not a key of the panel's views: find its slot by it.
        for (const auto& [shown, position] : slotsOnInterface) {
            InventorySlot* candidate = inventory->SlotAt(position);
            if (candidate && candidate->outerSlotDisplay == &view)
                slot = candidate;
        }
    }
    if (!slot || !slot->GetItemObject())
        return;
    if (InventoryData* data = slot->inventoryData.get())
        data->OnUseActionSlot(slot);
    // Using the slot may consume its last item, and a spent entry is then cleared from the bar.
    if (slot->amount <= 0)
        slot->RemoveItem();
}

void UserInterface::OnClickRemove(GameObject& view) {
    InventorySlot* slot = SlotOf(&view);
    if (slot && slot->GetItemObject())
        slot->RemoveItem();
}

void UserInterface::OnDragEndEtc(GameObject& view) {
    DestroyDragImage();
    InventorySlot* source = SlotOf(&view);
    if (!source)
        return;
    UserInterface* over = MouseData::interfaceMouseIsOver.get();
    if (!over) {
        source->RemoveItem();
        return;
    }
    InventorySlot* target = over->SlotOf(MouseData::slotHoveredOver.get());
    if (target && inventory)
        inventory->GetItems(*source, *target);
}

// ---- shop ----

void UserInterface::OnClickNPC(GameObject& view) {
    InventorySlot* slot = SlotOf(&view);
    const ItemObject* definition = slot ? slot->GetItemObject() : nullptr;
    if (!definition)
        return;
    const ItemTexts texts = GetItemTexts(*slot);
    // While the upgrade canvas is open, shop goods can be looked at but not bought.
    if (CanvasEnabled(&ui::UIHUDFunctions::upgradeItem)) {
        if (GenericItemInfoView* info = GenericItemInfoView::Instance.get())
            info->ShowItemInfo(false, texts.upper, texts.lower, texts.description,
                               definition->IconSource, nullptr, nullptr);
        return;
    }
    GenericNpcModal* modal = GenericNpcModal::Instance.get();
    if (!modal)
        return;
    const std::int64_t price = definition->BuyPrice;
    // Having exactly the price is enough: with 500 gold a price of 500 is green and 501 is red.
    const std::string priceText =
        TextColor(OwnGold() < price ? "#FF0000" : "#98fb98", engine::FormatThousands(price));
    // If no map entry matches the scene, the tax display keeps its earlier state instead of being
    // guessed.
    if (const auto free = CommissionFree()) {
        if (GameObject* tax = modal->tax.get())
            tax->SetActive(!*free);
    }
    const SlotAddress address = AddressOf(inventory, *slot);
    const GuiXML* guiTexts = Texts();
    // Ordinary piles ask for an amount. Single items and counted goods skip the field and buy with
    // 1.
    if (IsPile(definition) && !IsCounted(*definition)) {
        const engine::Ref<GenericNpcModal> shownModal(modal);
        modal->ShowDialog(
            true, definition->IconSource, guiTexts ? guiTexts->CHARACTERSTAGE_CAUTION_BUY_PILE : "",
            priceText, texts.upper, texts.lower, texts.description,
            [address, shownModal] {
                const GenericNpcModal* m = shownModal.get();
                const auto amount = engine::ReadNumberField(m ? m->AmountText() : "");
                // UseNpcBuy takes a 16-bit amount, so anything above 65535 is refused here; the
                // cast would wrap 65536 to 0.
                if (!amount || *amount <= 0 || *amount > std::numeric_limits<std::uint16_t>::max())
                    return;
                if (InventorySlot* s = address.get())
                    s->UseNpcBuy(static_cast<std::uint16_t>(*amount));
            },
            [] {});
        return;
    }
    modal->ShowDialog(
        false, definition->IconSource, guiTexts ? guiTexts->CHARACTERSTAGE_CAUTION_BUY : "",
        priceText, texts.upper, texts.lower, texts.description,
        [address] {
            if (InventorySlot* s = address.get())
                s->UseNpcBuy(1);
        },
        [] {});
}

// ---- panel kinds ----

void DynamicInterface::CreateSlots() {
    // Runs on each enable, so the views made last time are destroyed first; otherwise they would
    // pile up. Both lists are cleared before the early return, which leaves no entry for a
    // destroyed view.
    for (const auto& view : made_)
        engine::Object::Destroy(view.get());
    made_.clear();
    slotsOnInterface.clear();
    if (!inventory || !inventoryPrefab)
        return;
    // At least one column, as the count is a divisor below.
    const std::int32_t columns = std::max(1, NUMBER_OF_COLUMN);
    for (std::size_t i = 0; i < inventory->GetSlots().size(); ++i) {
        GameObject* view = engine::Object::Instantiate(*inventoryPrefab, &transform());
        view->SetName("Slot" + std::to_string(i));
        const auto k = static_cast<std::int32_t>(i);
        // Fills rows from left to right and goes downward. With 4 columns, index 5 has remainder 1
        // and quotient 1, so it sits one step right of X_START and one step below Y_START.
        view->transform().SetLocalPosition(
            {static_cast<float>(X_START + X_SPACE_BETWEEN_ITEM * (k % columns)),
             static_cast<float>(Y_START - Y_SPACE_BETWEEN_ITEMS * (k / columns)), 0.0f});
        made_.emplace_back(view);
        Link(*view, i);
    }
}

void DynamicInterface::AttachEvents(GameObject& view) {
    AttachSlotEvents(view);
    // Only panels of this kind get the hold events, so splitting by long press is offered in them
    // alone.
    On(view, EventTriggerType::PointerDown, &UserInterface::OnHoldDown);
    On(view, EventTriggerType::PointerUp, &UserInterface::OnHoldUp);
}

void UserInterface::AttachSlotEvents(GameObject& view) {
    On(view, EventTriggerType::PointerClick, &UserInterface::OnClickItem);
    On(view, EventTriggerType::PointerEnter, &UserInterface::OnEnter);
    On(view, EventTriggerType::PointerExit, &UserInterface::OnExit);
    On(view, EventTriggerType::BeginDrag, &UserInterface::OnDragStart);
    On(view, EventTriggerType::EndDrag, &UserInterface::OnDragEnd);
    AttachDrag(view);
}

// Dragging is wired apart from On because its handler needs the pointer position as well as the
// view.
void UserInterface::AttachDrag(GameObject& view) {
    auto* trigger = view.GetComponent<engine::EventTrigger>();
    if (!trigger)
        return;
    engine::Ref<UserInterface> self(this);
    engine::Ref<GameObject> target(&view);
    trigger->AddListener(EventTriggerType::Drag, [self, target](engine::BaseEventData& data) {
        UserInterface* panel = self.get();
        GameObject* shown = target.get();
        // Listeners receive the base event type; data that is not a pointer event carries no
        // position and is ignored.
        const auto* pointer = dynamic_cast<const engine::PointerEventData*>(&data);
        if (panel && shown && pointer)
            panel->OnDrag(*shown, *pointer);
    });
}

void StaticInterface::CreateSlots() {
    // Placed in the scene: linked once.
    if (!slotsOnInterface.empty() || !inventory)
        return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        GameObject* view = slots[i].get();
        InventorySlot* slot = inventory->SlotAt(i);
        // A missing view or slot leaves a gap without shifting the rest: view i belongs to slot i.
        if (!view || !slot)
            continue;
        slot->index = static_cast<std::int32_t>(i);
        Link(*view, i);
    }
}

void StaticInterface::AttachEvents(GameObject& view) {
    AttachSlotEvents(view);
}

void StaticInterfaceEtcSlot::CreateSlots() {
    // Must be read before the base call, which fills the list. Read afterwards, it would be true
    // on the first run too, and the outer views would never be linked.
    const bool linked = !slotsOnInterface.empty();
    StaticInterface::CreateSlots();
    if (linked || !inventory)
        return;
    for (std::size_t i = 0; i < outerSlots.size(); ++i) {
        GameObject* view = outerSlots[i].get();
        if (!view || !inventory->SlotAt(i))
            continue;
        LinkOuter(*view, i);
        if (!view->GetComponent<engine::EventTrigger>()) {
            engine::Log::Warning("Slot view " + view->name() + " has no pointer-event trigger.");
            continue;
        }
        // Only the outer views use the potion; pressing the panel's own view clears the slot
        // instead, as AttachEvents sets up.
        On(*view, EventTriggerType::PointerDown, &UserInterface::OnClickEtc);
    }
}

void StaticInterfaceEtcSlot::AttachEvents(GameObject& view) {
    On(view, EventTriggerType::PointerDown, &UserInterface::OnClickRemove);
    On(view, EventTriggerType::PointerEnter, &UserInterface::OnEnter);
    On(view, EventTriggerType::PointerExit, &UserInterface::OnExit);
}

// Goods open the buy dialog on press and cannot be dragged. The hover events are still needed:
// they make a shop slot the drop target when an inventory item is dragged here to be sold.
void StaticInterfaceNpc::AttachEvents(GameObject& view) {
    On(view, EventTriggerType::PointerDown, &UserInterface::OnClickNPC);
    On(view, EventTriggerType::PointerEnter, &UserInterface::OnEnter);
    On(view, EventTriggerType::PointerExit, &UserInterface::OnExit);
}

}  // namespace items
