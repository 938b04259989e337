/*
 * Builds the gameplay interface in code and registers it as a template. The small helpers each
 * create one named object with its component, and the Build functions use them to fill the fields
 * of the HUD's components. BuildHud keeps its root inactive until the fields are set, so that the
 * components wake with complete references. The template's builder then adds the dialog, item
 * panels and minimap, and last the parts that search for the finished hub. Button handlers hold
 * weak handles and test them on each click.
 */
#include "ui/hud/hud_layout.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "items/panels/item_panels_layout.h"
#include "items/skillbar/skill_panels_layout.h"
#include "ui/dialog/dialog_layout.h"
#include "ui/hud/gameplay_panels.h"
#include "ui/hud/layout_kit.h"
#include "ui/hud/player_statistics.h"
#include "ui/hud/quest_log.h"
#include "ui/hud/scene_singletons.h"
#include "ui/hud/trade_locker_upgrade_layout.h"
#include "ui/minimap/minimap_layout.h"
#include "world/maps/map_condition_component.h"

namespace ui {

namespace {

using engine::RectTransform;

using layout::Box;

engine::Label* MakeLabel(const std::string& name, RectTransform& parent, engine::Vector2 position) {
    return layout::Text(name, parent, position);
}

// A canvas anchored to the parent's corners with no size of its own, so it covers the parent's
// area. Windows are hidden by disabling the canvas, which leaves the object and its components
// active.
engine::Canvas* MakeCanvas(const std::string& name, RectTransform& parent, bool enabled) {
    auto& rect = Box(name, parent, {0, 0}, {0, 0});
    rect.SetAnchors({0, 0}, {1, 1});
    auto* canvas = rect.gameObject().AddComponent<engine::Canvas>();
    canvas->SetEnabled(enabled);
    return canvas;
}

// The handler may be nullptr for a button whose click is bound later or elsewhere, as with
// "Whisper" and "MinimapButton".
template <class Handler>
engine::Button* MakeButton(const std::string& name, RectTransform& parent, engine::Vector2 position,
                           Handler handler) {
    return layout::PushButton(name, parent, position, {80, 80}, std::move(handler));
}

engine::Slider* MakeSlider(const std::string& name, RectTransform& parent,
                           engine::Vector2 position) {
    auto* slider =
        Box(name, parent, position, {300, 20}).gameObject().AddComponent<engine::Slider>();
    // The sliders serve as gauges, so the player must not be able to drag them.
    slider->SetInteractable(false);
    return slider;
}

engine::Image* MakeFill(const std::string& name, RectTransform& parent, engine::Vector2 position) {
    auto* image = Box(name, parent, position, {300, 10}).gameObject().AddComponent<engine::Image>();
    image->type = engine::Image::Type::Filled;
    // A bar only displays a value; without this it could catch clicks meant for what lies beneath.
    image->raycastTarget = false;
    return image;
}

// A hub handler bound through a weak handle, so a button outliving the hub does nothing.
template <class Op>
auto Bind(UIHUDFunctions& hub, Op op) {
    return [self = engine::Ref<UIHUDFunctions>(&hub), op] {
        if (UIHUDFunctions* h = self.get())
            (h->*op)();
    };
}

// Expects an inactive parent, as BuildHud has it: the component is added before its fields are set
// and must not wake in between. Each value text shares the height of its bar, 30 apart, so HP and
// HPText both sit at 60.
CharacterInformatics& BuildGauges(RectTransform& parent) {
    auto& root = Box("Gauges", parent, {-600, 400}, {400, 200});
    auto* gauges = root.gameObject().AddComponent<CharacterInformatics>();
    gauges->healthBar = MakeSlider("HP", root, {0, 60});
    gauges->manaBar = MakeSlider("MP", root, {0, 30});
    gauges->spBar = MakeSlider("SP", root, {0, 0});
    gauges->expBar = MakeSlider("EXP", root, {0, -30});
    gauges->hpText = MakeLabel("HPText", root, {170, 60});
    gauges->manaText = MakeLabel("MPText", root, {170, 30});
    gauges->spText = MakeLabel("SPText", root, {170, 0});
    gauges->levelText = MakeLabel("Level", root, {0, 90});
    gauges->expText = MakeLabel("ExpText", root, {170, -30});
    // The two experience fills share one position and size, so they overlap and read as a single
    // bar.
    gauges->frontXpBar = MakeFill("XpFill", root, {0, -50});
    gauges->backXpBar = MakeFill("XpBack", root, {0, -50});
    return *gauges;
}

// Fills the component from tables of names and member pointers, so one loop creates a label and
// stores it in the matching field. A new label needs a field and a row. Like the gauges, it relies
// on the parent being inactive.
DisplayStats& BuildStats(RectTransform& parent) {
    auto& root = Box("Stats", parent, {0, 0}, {600, 800});
    auto* stats = root.gameObject().AddComponent<DisplayStats>();
    const std::pair<const char*, engine::Ref<engine::Label> DisplayStats::*> labels[] = {
        {"nameTxt", &DisplayStats::nameTxt},       {"xpTxt", &DisplayStats::xpTxt},
        {"powStat", &DisplayStats::powStat},       {"dexStat", &DisplayStats::dexStat},
        {"intStat", &DisplayStats::intStat},       {"vitStat", &DisplayStats::vitStat},
        {"stmStat", &DisplayStats::stmStat},       {"statsPoints", &DisplayStats::statsPoints},
        {"lvlTxt", &DisplayStats::lvlTxt},         {"atkTxt", &DisplayStats::atkTxt},
        {"defTxt", &DisplayStats::defTxt},         {"meleeTxt", &DisplayStats::meleeTxt},
        {"rangeTxt", &DisplayStats::rangeTxt},     {"nrgTxt", &DisplayStats::nrgTxt},
        {"hpTxt", &DisplayStats::hpTxt},           {"mpTxt", &DisplayStats::mpTxt},
        {"spTxt", &DisplayStats::spTxt},           {"hitRateTxt", &DisplayStats::hitRateTxt},
        {"avoidTxt", &DisplayStats::avoidTxt},     {"dayTxt", &DisplayStats::dayTxt},
        {"fireTxt", &DisplayStats::fireTxt},       {"elecTxt", &DisplayStats::elecTxt},
        {"windTxt", &DisplayStats::windTxt},       {"iceTxt", &DisplayStats::iceTxt},
        {"poisonTxt", &DisplayStats::poisonTxt},   {"schoolTxt", &DisplayStats::schoolTxt},
        {"classTxt", &DisplayStats::classTxt},     {"lpTxt", &DisplayStats::lpTxt},
        {"contribTxt", &DisplayStats::contribTxt}, {"rankTxt", &DisplayStats::rankTxt},
        {"statusTxt", &DisplayStats::statusTxt},   {"pkScorTxt", &DisplayStats::pkScorTxt},
        {"pkDeathTxt", &DisplayStats::pkDeathTxt}, {"pkResuTxt", &DisplayStats::pkResuTxt},
    };
    // The 34 labels run down from 380 in steps of 22, so the last one sits at 380 - 33 * 22 =
    // -346, just above AtrBar at -360. More rows would run into the bars.
    float y = 380;
    for (const auto& [name, member] : labels) {
        stats->*member = MakeLabel(name, root, {-150, y});
        y -= 22;
    }
    stats->xpBar = MakeFill("XpBar", root, {0, -380});
    stats->atrBar = MakeSlider("AtrBar", root, {0, -360});
    // The click handlers below keep this handle instead of the raw pointer, so a click after the
    // panel is destroyed does nothing.
    engine::Ref<DisplayStats> self(stats);
    const std::pair<const char*, void (DisplayStats::*)()> buttons[] = {
        {"AddPow", &DisplayStats::OnClickAddPow}, {"AddDex", &DisplayStats::OnClickAddDex},
        {"AddInt", &DisplayStats::OnClickAddInt}, {"AddVit", &DisplayStats::OnClickAddVit},
        {"AddStm", &DisplayStats::OnClickAddStm},
    };
    // The five buttons land at 290, 200, 110, 20 and -70.
    y = 290;
    for (const auto& entry : buttons) {
        // The member pointer is copied into the handler, because the table is a local that is gone
        // when a click arrives.
        auto* button = MakeButton(entry.first, root, {200, y}, [self, op = entry.second] {
            if (DisplayStats* s = self.get())
                (s->*op)();
        });
        // The position in statsBtns follows the table: 0 is AddPow and 4 is AddStm. Reordering the
        // table changes which button an index means.
        stats->statsBtns.emplace_back(&button->gameObject());
        y -= 90;
    }
    return *stats;
}

// Used twice, for two separate views with the same child names; only the root's name tells them
// apart.
QuestDetails* BuildQuestDetails(const std::string& name, RectTransform& parent) {
    auto& root = Box(name, parent, {0, 0}, {500, 500});
    auto* details = root.gameObject().AddComponent<QuestDetails>();
    details->questTitle = MakeLabel("Title", root, {0, 200});
    details->questDesc = MakeLabel("Description", root, {0, 150});
    details->questTaskCont = &Box("Tasks", root, {0, 0}, {400, 200});
    details->questDetail = MakeButton("Detail", root, {0, -200}, nullptr);
    // The object's own inactive flag stays set when the HUD root is activated, so the view remains
    // closed until it is activated itself.
    root.gameObject().SetActive(false);
    return details;
}

}  // namespace

// Expects to run once for a canvas and returns the hub already awake. Whatever the hub or its
// neighbours read on waking has to be set before the root is activated at the end.
UIHUDFunctions& BuildHud(RectTransform& canvas) {
    auto& root = Box("HUD", canvas, {0, 0}, {0, 0});
    root.SetAnchors({0, 0}, {1, 1});
    // The fields are set before the hub wakes, as the scene would have them.
    root.gameObject().SetActive(false);
    auto* hub = root.gameObject().AddComponent<UIHUDFunctions>();

    // Only the main view and the target info start visible; the windows after them start with a
    // disabled canvas.
    hub->mainView = MakeCanvas("MainView", root, true);
    hub->targetInfo = MakeCanvas("TargetInfo", root, true);
    hub->NPC = MakeCanvas("NPC", root, false);
    hub->inventory = MakeCanvas("Inventory", root, false);
    hub->equipment = MakeCanvas("Equipment", root, false);
    hub->upgradeItem = MakeCanvas("UpgradeItem", root, false);
    hub->trade = MakeCanvas("Trade", root, false);
    hub->adminPanel = MakeCanvas("AdminPanel", root, false);
    hub->vend = MakeCanvas("Vend", root, false);
    hub->vendClient = MakeCanvas("VendClient", root, false);
    hub->startVend = MakeCanvas("StartVend", root, false);

    hub->dateAndTimeText = MakeLabel("Clock", root, {800, 500});
    hub->goldText = MakeLabel("Gold", root, {800, 460});
    hub->mapInfoText = MakeLabel("MapInfo", root, {800, 420});
    hub->mapCoordinates = MakeLabel("MapCoordinates", root, {800, 380});
    hub->fps = MakeLabel("Fps", root, {800, 340});
    hub->ping = MakeLabel("Ping", root, {800, 300});
    hub->leftHandQuantity = MakeLabel("LeftHandQuantity", root, {600, -400});
    hub->messageFeedback = MakeLabel("MessageFeedback", root, {0, 300});
    // The label exists from the start but stays hidden until its object is activated.
    hub->messageFeedback->gameObject().SetActive(false);

    const std::pair<const char*, void (UIHUDFunctions::*)()> buttons[] = {
        {"WalkRun", &UIHUDFunctions::OnWalkRun},
        {"AttackIdle", &UIHUDFunctions::OnAttackIdle},
        {"Loot", &UIHUDFunctions::OnLootTrigger},
        {"Duel", &UIHUDFunctions::OnPlayerConflict},
        {"Exit", &UIHUDFunctions::OnExitButton},
        {"CharacterSelect", &UIHUDFunctions::OnCharacterSelect},
        {"ServerList", &UIHUDFunctions::ServerList},
    };
    // The seven buttons stand 100 apart from -400 to 200. At 80 wide they leave gaps of 20, and
    // "Whisper" continues the row at 300.
    float x = -400;
    for (const auto& [name, op] : buttons) {
        auto* button = MakeButton(name, root, {x, -450}, Bind(*hub, op));
        // The string_view compares the text; comparing the bare const char pointers would compare
        // addresses. WalkRun comes first in the table, so it becomes stance button 0 and
        // AttackIdle button 1, which the sprite lines below rely on.
        if (std::string_view(name) == "WalkRun" || std::string_view(name) == "AttackIdle")
            hub->_characterStanceButton.emplace_back(button);
        x += 100;
    }
    // The order matters: entries 0 and 1 are the walk and run pictures, 2 and 3 attack and peace.
    // The buttons start with entries 0 and 2.
    hub->_characterStance = {"UI/Stance/Walk", "UI/Stance/Run", "UI/Stance/Attack",
                             "UI/Stance/Peace"};
    // Needs both stance buttons in the list and an Image on the button's own object, since neither
    // is tested.
    hub->_characterStanceButton[0]->gameObject().GetComponent<engine::Image>()->sprite =
        hub->_characterStance[0];
    hub->_characterStanceButton[1]->gameObject().GetComponent<engine::Image>()->sprite =
        hub->_characterStance[2];
    // Bound when the hub wakes.
    hub->whisperButton = MakeButton("Whisper", root, {300, -450}, nullptr);
    MakeButton("Bag", root, {-550, -450}, Bind(*hub, &UIHUDFunctions::OnBagButton));

    auto* attack = Box("AttackButton", root, {800, -400}, {120, 120})
                       .gameObject()
                       .AddComponent<engine::Image>();
    // The hub keeps the Image rather than the button, so the picture can be exchanged.
    hub->attackBTN = attack;
    // The own player's attack follow finds the button by its tag.
    attack->gameObject().SetTag("AttackButton");
    attack->gameObject().AddComponent<engine::Button>();
    hub->classAttackBTN = {"UI/Attack/Swordsman", "UI/Attack/Brawler", "UI/Attack/Archer",
                           "UI/Attack/Shaman"};
    // The four portraits lie on the same spot and all start inactive. Whoever shows one has to
    // hide the others, or they cover each other.
    for (int i = 0; i < 4; ++i) {
        auto& portrait = Box("Avatar" + std::to_string(i), root, {-800, 450}, {100, 100});
        portrait.gameObject().AddComponent<engine::Image>();
        portrait.gameObject().SetActive(false);
        hub->avatar.emplace_back(&portrait.gameObject());
    }

    engine::Canvas* chat = MakeCanvas("ChatSection", root, false);
    // The hub gets the object, while the section is hidden through its canvas: the object itself
    // is active from the start.
    hub->chatSection = &chat->gameObject();
    auto& input = Box("ChatInput", chat->rectTransform(), {-200, -300}, {500, 50});
    input.gameObject().AddComponent<engine::Image>();
    auto* inputText = MakeLabel("Text", input, {0, 0});
    auto* field = input.gameObject().AddComponent<engine::InputField>();
    // The field needs a label to write the typed text to, so the label is created first.
    field->textComponent = inputText;
    hub->chatInput = field;
    MakeButton("Send", chat->rectTransform(), {100, -300},
               Bind(*hub, &UIHUDFunctions::MessageSend));
    engine::Ref<engine::Canvas> chatCanvas(chat);
    // This button only opens the chat; clicking it again leaves the canvas enabled.
    hub->openChatButton = MakeButton("OpenChat", root, {-800, -300}, [chatCanvas] {
        if (engine::Canvas* c = chatCanvas.get())
            c->SetEnabled(true);
    });

    auto& minimap = Box("Minimap", root, {800, 200}, {200, 200});
    auto* toggle = MakeButton("MinimapButton", root, {650, 200}, nullptr);
    auto* scripts = toggle->gameObject().AddComponent<ButtonScripts>();
    scripts->_minimap = &minimap.gameObject();
    // Bound after creation because the handler needs the ButtonScripts component, which sits on
    // the button's own object and so cannot exist before the button.
    toggle->onClick.AddListener([s = engine::Ref<ButtonScripts>(scripts)] {
        if (ButtonScripts* b = s.get())
            b->OnHideMinimap();
    });

    BuildGauges(root);
    BuildStats(root);

    auto& questRoot = Box("Quest", root, {0, 0}, {600, 600});
    questRoot.gameObject().AddComponent<QuestData>();
    hub->questDetails = BuildQuestDetails("QuestDetails", questRoot);
    hub->questDetailView = BuildQuestDetails("QuestDetailView", questRoot);
    items::BuildSkillPanels(root, hub->skillHotkey);

    BuildTradeLockerUpgradeWindows(*hub, root);
    // Wakes the hub and the components below it whose own objects are active. A field set after
    // this line would still be empty in their Awake.
    root.gameObject().SetActive(true);
    return *hub;
}

// Only registers: the interface is built when the template's builder runs, so this call has to
// come before the first load of GameplayInterfacePath.
void RegisterGameplayInterface() {
    engine::Resources::RegisterTemplate(
        GameplayInterfacePath, engine::ObjectTemplate("UIGameplay", [](engine::GameObject& root) {
            auto& canvas = RectTransform::Of(root);
            root.AddComponent<engine::Canvas>();
            root.AddComponent<UISceneGameplay>();
            BuildHud(canvas);
            BuildDialog(canvas);
            items::BuildItemPanels(canvas);
            BuildMinimap(canvas);
            // Has to follow BuildHud, because it searches the root for the hub and adds nothing
            // when there is none.
            AddGameplayPanels(root);
        }));
    // The probe reads the instance each time it is called, so it reports whether the interface
    // exists then and not at registration.
    world::MapCondition::SetGameplayInterfaceProbe(
        [] { return static_cast<bool>(UISceneGameplay::instance); });
}

}  // namespace ui
