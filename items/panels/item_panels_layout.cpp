/*
 * Builds the item screens in code: inventory, potion bar, equipment, shop, trade, upgrade, NPC
 * talk, locker, item popup and purchase modal. BuildItemPanels finds the named HUD panels and
 * hangs a slot panel on each one present, bound to a container of InstanceContainer. Objects with
 * a controlling component are built inactive, get their fields, and are activated last, so the
 * component starts with its references set. Templates have to be registered before they are
 * loaded, and BuildTalk has to run before the locker panel is added.
 */
#include "items/panels/item_panels_layout.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "items/containers/instance_container.h"
#include "items/npc/npc_interact_control.h"
#include "items/npc/npc_talk_dialog.h"
#include "items/panels/generic_item_info_view.h"
#include "items/panels/generic_npc_modal.h"
#include "items/panels/user_interface.h"
#include "ui/hud/layout_kit.h"
#include "ui/hud/ui_hud_functions.h"

namespace items {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr float SlotSize = 80;
// The distance from one slot's centre to the next; with slots of 80 it leaves a gap of 10.
constexpr float SlotSpace = 90;

using ui::layout::Box;

engine::Label* MakeLabel(const std::string& name, RectTransform& parent, Vector2 position,
                         Vector2 size = {300, 40}) {
    auto* label = Box(name, parent, position, size).gameObject().AddComponent<engine::Label>();
    // Text must not take the pointer from the button or slot that it lies on.
    label->raycastTarget = false;
    return label;
}

engine::Button* MakeButton(const std::string& name, RectTransform& parent, Vector2 position,
                           const std::string& caption = {}) {
    auto& rect = Box(name, parent, position, {140, 60});
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    button->targetGraphic = image;
    // The label covers the whole button, which works because labels ignore the pointer. Without a
    // caption the text is empty.
    MakeLabel("Text", rect, {0, 0}, {140, 60})->SetText(caption);
    return button;
}

// The parts of one slot view, on an object that has a rectangle.
void DressSlotView(GameObject& view) {
    auto& rect = RectTransform::Of(view);
    // Needed for the "ItemSlot" template, whose root does not come from Box with a size. SlotView
    // has already set the same size.
    rect.SetSizeDelta({SlotSize, SlotSize});
    view.AddComponent<engine::Image>();
    // 70 by 70 inside the 80 by 80 slot, which leaves a border of 5 on each side.
    auto* icon = Box("Icon", rect, {0, 0}, {SlotSize - 10, SlotSize - 10})
                     .gameObject()
                     .AddComponent<engine::Image>();
    icon->raycastTarget = false;
    // Alpha 0, so a slot without an item shows no blank white square.
    icon->color = engine::Color{1, 1, 1, 0};
    MakeLabel("Amount", rect, {20, -25}, {60, 24});
    view.AddComponent<engine::EventTrigger>();
}

// Dressed by the same function as the "ItemSlot" template, so fixed slots and slots made from the
// template have the same "Icon" and "Amount" children.
GameObject& SlotView(const std::string& name, RectTransform& parent, Vector2 position) {
    auto& rect = Box(name, parent, position, {SlotSize, SlotSize});
    DressSlotView(rect.gameObject());
    return rect.gameObject();
}

// A panel object with a background that takes the pointer, built inactive so that its fields
// are set before it is enabled.
RectTransform& PanelRoot(const std::string& name, RectTransform& parent, Vector2 position,
                         Vector2 size) {
    auto& rect = Box(name, parent, position, size);
    rect.gameObject().AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.5f};
    // Stays inactive through StaticPanel and GridPanel; BuildItemPanels activates the panel when
    // the rest is set.
    rect.gameObject().SetActive(false);
    return rect;
}

// Makes the views row by row, with the columns centred on the parent and the first row at its
// height. With 3 columns, left is -90, so the columns are at -90, 0 and 90, and view 4 lands in
// column 1 of row 1, at (0, -90). A count of 0 gives an empty list; columns must not be 0, since
// it divides.
std::vector<engine::Ref<GameObject>> Grid(const std::string& prefix, RectTransform& parent,
                                          std::size_t count, std::size_t columns) {
    std::vector<engine::Ref<GameObject>> views;
    const float left = -SlotSpace * (static_cast<float>(columns) - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 at{left + SlotSpace * static_cast<float>(i % columns),
                         -SlotSpace * static_cast<float>(i / columns)};
        views.emplace_back(&SlotView(prefix + std::to_string(i), parent, at));
    }
    return views;
}

// Gives null when the HUD has no panel of that name; the callers then skip what belongs on it.
RectTransform* Panel(RectTransform& canvas, const std::string& name) {
    GameObject* found = canvas.gameObject().FindChild("HUD/" + name);
    return found ? &RectTransform::Of(*found) : nullptr;
}

// Builds a panel with a fixed view for each slot of the container. Kind has to be a component with
// the members inventory and slots. The panel is returned inactive, so the caller can set more
// fields before activating it.
template <class Kind>
Kind* StaticPanel(const std::string& name, RectTransform& parent, Vector2 position,
                  const std::shared_ptr<InventoryObject>& container, const std::string& prefix,
                  std::size_t columns) {
    // Without a container the panel is still built, with no slots and no rows.
    const std::size_t count = container ? container->GetSlots().size() : 0;
    // Rounds up, so a partly filled last row counts: 10 slots in 8 columns give (10 + 7) / 8 = 2
    // rows.
    const std::size_t rows = (count + columns - 1) / columns;
    auto& root = PanelRoot(
        name, parent, position,
        {SlotSpace * static_cast<float>(columns) + 20, SlotSpace * static_cast<float>(rows) + 20});
    auto* panel = root.gameObject().AddComponent<Kind>();
    panel->inventory = container;
    // Grid starts at its parent's height and goes down, so the parent is raised by half the height
    // of the rows. With 2 rows it sits at 45, and the rows end up at 45 and -45, centred in the
    // panel.
    auto& grid = Box("Slots", root, {0, SlotSpace * (static_cast<float>(rows) - 1) / 2}, {0, 0});
    // One view for each slot in the same order, so view i shows slot i.
    panel->slots = Grid(prefix, grid, count, columns);
    return panel;
}

// Six columns of views made from the slot template when the panel is enabled.
DynamicInterface& GridPanel(const std::string& name, RectTransform& parent, Vector2 position,
                            std::shared_ptr<InventoryObject> container) {
    auto& root = PanelRoot(name, parent, position, {560, 380});
    auto* panel = root.gameObject().AddComponent<DynamicInterface>();
    panel->inventory = std::move(container);
    // Works only after BuildItemPanels has registered the "ItemSlot" template.
    panel->inventoryPrefab = engine::Resources::LoadTemplate(ItemSlotPath);
    // The same centring as in Grid: 6 columns give -90 * 5 / 2 = -225, and 4 rows give 90 * 3 / 2
    // = 135. The panel size follows from them too, 6 * 90 + 20 = 560 by 4 * 90 + 20 = 380, so
    // change these numbers together.
    panel->X_START = -225;
    panel->Y_START = 135;
    panel->X_SPACE_BETWEEN_ITEM = static_cast<std::int32_t>(SlotSpace);
    panel->Y_SPACE_BETWEEN_ITEMS = static_cast<std::int32_t>(SlotSpace);
    panel->NUMBER_OF_COLUMN = 6;
    return *panel;
}

void BuildTalk(RectTransform& hudRoot, ui::UIHUDFunctions& hub) {
    // Registered here because the dialog loads this template further down. The builder captures
    // nothing, so it can run after this function has returned.
    engine::Resources::RegisterTemplate(
        NpcTalkButtonPath, engine::ObjectTemplate("NpcTalkButton", [](GameObject& root) {
            auto& rect = RectTransform::Of(root);
            rect.SetSizeDelta({400, 60});
            auto* image = root.AddComponent<engine::Image>();
            root.AddComponent<engine::Button>()->targetGraphic = image;
            auto& frame = Box("Frame", rect, {0, 0}, {400, 60});
            Box("Icon", frame, {-170, 0}, {40, 40});
            MakeLabel("Caption", frame, {20, 0}, {340, 60});
        }));
    auto& host = Box("NpcTalk", hudRoot, {0, 0}, {0, 0});
    // Inactive until the dialog's labels, content and button template are set.
    host.gameObject().SetActive(false);
    auto* talk = host.gameObject().AddComponent<NpcTalkDialog>();
    auto& box = Box("DialogBox", host, {0, 0}, {700, 600});
    box.gameObject().AddComponent<engine::Image>();
    talk->talkName = MakeLabel("Name", box, {0, 260}, {600, 40});
    talk->talkMessage = MakeLabel("Message", box, {0, 150}, {600, 160});
    auto& answers = Box("Answers", box, {0, -120}, {600, 300});
    answers.gameObject().AddComponent<engine::VerticalLayoutGroup>()->spacing = 8;
    talk->talkContent = &answers.gameObject();
    talk->talkButton = engine::Resources::LoadTemplate(NpcTalkButtonPath);
    // Only the box is hidden. The host with the NpcTalkDialog component is activated below, so the
    // component is live while no talk is shown, and the hub gets the box to work with.
    box.gameObject().SetActive(false);
    hub.dialogBox = &box.gameObject();
    host.gameObject().SetActive(true);

    // The locker window shows the locker view's open tab beside the inventory; its canvas is
    // the locker window's when that is already built.
    GameObject* lockerObject = hudRoot.gameObject().FindChild("Locker");
    // Reuses a locker window that is already there, so there are never two objects named "Locker"
    // from this function.
    if (!lockerObject) {
        auto& lockerRect = Box("Locker", hudRoot, {0, 0}, {0, 0});
        // Anchored to all four corners with a size of zero, so the window covers the whole HUD.
        lockerRect.SetAnchors({0, 0}, {1, 1});
        // Starts with the canvas disabled and the object active: the locker is not drawn, but the
        // panel added to it later can be activated.
        lockerRect.gameObject().AddComponent<engine::Canvas>()->SetEnabled(false);
        lockerObject = &lockerRect.gameObject();
    }
    auto* lockerCanvas = lockerObject->GetComponent<engine::Canvas>();
    talk->lockerPanel = lockerCanvas;
}

void BuildInfoView(RectTransform& canvas) {
    auto& root = Box("ItemInfo", canvas, {0, 0}, {500, 700});
    // Held inactive until the labels and buttons are assigned. The activation at the end lets
    // Awake set Instance, and Awake then hides the popup again.
    root.gameObject().SetActive(false);
    root.gameObject().AddComponent<engine::Image>();
    auto* view = root.gameObject().AddComponent<GenericItemInfoView>();
    view->information = MakeLabel("Information", root, {0, 280}, {460, 80});
    view->itemIcon =
        Box("Icon", root, {-180, 200}, {80, 80}).gameObject().AddComponent<engine::Image>();
    view->itemIcon->raycastTarget = false;
    view->description = MakeLabel("Description", root, {0, 140}, {460, 60});
    view->lowerInformation = MakeLabel("LowerInformation", root, {0, -60}, {460, 340});
    view->equipButton = MakeButton("Equip", root, {-100, -300});
    view->exitButton = MakeButton("Exit", root, {100, -300});
    root.gameObject().SetActive(true);
}

void BuildNpcModal(RectTransform& canvas) {
    auto& root = Box("NpcModal", canvas, {0, 0}, {600, 700});
    root.gameObject().SetActive(false);
    root.gameObject().AddComponent<engine::Image>();
    auto* modal = root.gameObject().AddComponent<GenericNpcModal>();
    modal->message = MakeLabel("Message", root, {0, 300}, {560, 60});
    modal->icon =
        Box("Icon", root, {-200, 200}, {80, 80}).gameObject().AddComponent<engine::Image>();
    modal->icon->raycastTarget = false;
    modal->information = MakeLabel("Information", root, {60, 200}, {400, 80});
    modal->description = MakeLabel("Description", root, {0, 120}, {560, 60});
    modal->lowerInformation = MakeLabel("LowerInformation", root, {0, -40}, {560, 240});
    modal->price = MakeLabel("Price", root, {-100, -190}, {300, 40});
    // The modal keeps the object and not the label, so the tax mark can be shown or hidden as a
    // whole.
    modal->tax = &MakeLabel("Tax", root, {150, -190}, {150, 40})->gameObject();
    modal->tax->GetComponent<engine::Label>()->SetText("Tax");
    auto& amount = Box("Amount", root, {0, -240}, {300, 50});
    amount.gameObject().AddComponent<engine::Image>();
    auto* field = amount.gameObject().AddComponent<engine::InputField>();
    field->textComponent = MakeLabel("Text", amount, {0, 0}, {300, 50});
    // Has to be set before the activation below. Awake adds its listener to this field once, and
    // without the field the typed amount would not be regrouped.
    modal->amountField = field;
    modal->buttonProceed = MakeButton("Proceed", root, {-120, -310});
    modal->buttonCancel = MakeButton("Cancel", root, {120, -310});
    root.gameObject().SetActive(true);
}

}  // namespace

// Expects a canvas that already holds the "HUD" object and a UIHUDFunctions component. If either
// is absent it returns without building anything or registering the templates.
void BuildItemPanels(RectTransform& canvas) {
    // The argument true includes inactive objects, so a hub on a hidden screen is found as well.
    auto* hub = canvas.gameObject().GetComponentInChildren<ui::UIHUDFunctions>(true);
    GameObject* hudObject = canvas.gameObject().FindChild("HUD");
    if (!hub || !hudObject)
        return;
    auto& hudRoot = RectTransform::Of(*hudObject);
    const InstanceContainer* holder = InstanceContainer::instance.get();
    // Takes a pointer to a member, so each call below can name the container it needs. Without an
    // InstanceContainer it gives null, and the panels are built with no container.
    auto container = [holder](std::shared_ptr<InventoryObject> InstanceContainer::*field) {
        return holder ? holder->*field : nullptr;
    };

    // Has to come before the first GridPanel, which loads this template.
    engine::Resources::RegisterTemplate(
        ItemSlotPath,
        engine::ObjectTemplate("ItemSlot", [](GameObject& root) { DressSlotView(root); }));

    if (RectTransform* parent = Panel(canvas, "Inventory")) {
        DynamicInterface& panel = GridPanel("InventoryPanel", *parent, {500, 0},
                                            container(&InstanceContainer::inventory));
        panel.gameObject().AddComponent<NpcInteractControl>();
        panel.gameObject().SetActive(true);

        auto* bar = StaticPanel<StaticInterfaceEtcSlot>(
            "PotionBar", *parent, {500, -260}, container(&InstanceContainer::inventoryHotkey),
            "Potion", 3);
        // The quick potions are a second set of views for the same hotkey container. Their count
        // is taken from the bar, so index i means the same slot in both. Without a "MainView" the
        // bar works with its own views alone.
        if (RectTransform* main = Panel(canvas, "MainView")) {
            auto& quick = Box("QuickPotions", *main, {600, -250}, {300, 100});
            bar->outerSlots = Grid("Quick", quick, bar->slots.size(), 3);
        }
        bar->gameObject().SetActive(true);
    }
    if (RectTransform* parent = Panel(canvas, "Equipment")) {
        StaticPanel<StaticInterface>("EquipmentPanel", *parent, {-500, 0},
                                     container(&InstanceContainer::equipment), "Equip", 2)
            ->gameObject()
            .SetActive(true);
    }
    if (RectTransform* parent = Panel(canvas, "NPC")) {
        auto* shop =
            StaticPanel<StaticInterfaceNpc>("ShopPanel", *parent, {-450, 0},
                                            container(&InstanceContainer::inventoryNPC), "Shop", 8);
        // Emptied first, so the hub holds just the four tabs made here.
        hub->npcTabs.clear();
        for (int i = 0; i < 4; ++i) {
            // The tabs stand 150 apart, at x = -750, -600, -450 and -300.
            engine::Button* tab =
                MakeButton("Tab" + std::to_string(i), *parent, {-750.0f + 150.0f * i, 350});
            // The tabs cannot be pressed until other code enables them.
            tab->SetInteractable(false);
            hub->npcTabs.emplace_back(tab);
        }
        shop->gameObject().SetActive(true);
    }
    if (RectTransform* parent = Panel(canvas, "Trade")) {
        StaticPanel<StaticInterface>("TradeBox", *parent, {-300, 0},
                                     container(&InstanceContainer::inventoryTrade), "Offer", 4)
            ->gameObject()
            .SetActive(true);
        // The slots have the same names as those of "TradeBox", "Offer0" and so on, so a search by
        // name has to start from the right box.
        StaticPanel<StaticInterface>("PartnerBox", *parent, {-300, 350},
                                     container(&InstanceContainer::inventoryTradeClient), "Offer",
                                     4)
            ->gameObject()
            .SetActive(true);
    }
    if (RectTransform* parent = Panel(canvas, "UpgradeItem")) {
        StaticPanel<StaticInterface>("UpgradeSlots", *parent, {-300, 0},
                                     container(&InstanceContainer::itemUpgrade), "Upgrade", 2)
            ->gameObject()
            .SetActive(true);
    }
    // Makes the "Locker" object if there is none, so the lookup below has to come after it.
    BuildTalk(hudRoot, *hub);
    if (GameObject* locker = hudObject->FindChild("Locker")) {
        GridPanel("LockerPanel", RectTransform::Of(*locker), {-400, 0},
                  container(&InstanceContainer::locker))
            .gameObject()
            .SetActive(true);
    }
    // These two hang on the canvas itself and not on a HUD panel, so switching a panel off does
    // not take them with it.
    BuildInfoView(canvas);
    BuildNpcModal(canvas);
}

}  // namespace items
