/*
 * Drives a conversation from the tapped NPC to its outcome. Opening it finds the NPC's definition,
 * swaps the main view for the dialog box, shows the first page and prepares the shop tabs, so the
 * goods are loaded before any answer is pressed. Each page replaces the answer buttons of the last
 * one, and their listeners lead to another page, the shop, the locker or the exit. Those last
 * three hide the dialog box and remove the buttons, but only the exit brings the main view back.
 */
#include "items/npc/npc_talk_dialog.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "items/containers/instance_container.h"
#include "items/locker/i_locker_storage_manager.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/assets/json_asset_loader.h"
#include "models/assets/mob_npc_object.h"
#include "ui/hud/ui_hud_functions.h"
#include "world/registry/unit_crow.h"

namespace items {

namespace {

using ZOR::Mobile::GameModels::CrowScrptTable;
using ZOR::Mobile::GameModels::MobNpcObject;
using ZOR::Mobile::GameModels::SNativeID;

ui::UIHUDFunctions* Hud() {
    return ui::UIHUDFunctions::Instance.get();
}

// The panel is given as a pointer to member, so it is read from the HUD that is current at the
// time of the call; a missing HUD or canvas makes the call do nothing.
void SetCanvas(engine::Ref<engine::Canvas> ui::UIHUDFunctions::*panel, bool enabled) {
    ui::UIHUDFunctions* hud = Hud();
    if (engine::Canvas* canvas = hud ? (hud->*panel).get() : nullptr)
        canvas->SetEnabled(enabled);
}

void SetLabel(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get())
        l->SetText(text);
}

// The first page of a conversation entry, or none.
const TalkConversation* FirstPage(const BasicConversation& entry) {
    // Only the front element of an entry serves as a page. The pointer leads into the talk itself,
    // so the talk must outlive its use.
    return entry.basicConversation.empty() ? nullptr : &entry.basicConversation.front();
}

// Refuses ".." anywhere, even within a name such as "a..b", as well as backslashes and control
// characters; forward slashes pass, so "npc/talk" is accepted. The parameter is unsigned because
// iscntrl is undefined for negative values other than EOF.
bool IsSafeResourcePath(const std::string& path) {
    return path.find("..") == std::string::npos &&
           std::none_of(path.begin(), path.end(),
                        [](unsigned char c) { return std::iscntrl(c) != 0 || c == '\\'; });
}

}  // namespace

void NpcTalkDialog::Awake() {
    instance = this;
    INpcTalk::Instance.Set(this);
}

void NpcTalkDialog::OnDestroy() {
    // The slot is cleared only while it still names this dialog, so destroying an old one does not
    // withdraw another that has since taken its place.
    if (INpcTalk::Instance.get() == this)
        INpcTalk::Instance.Reset();
}

bool NpcTalkDialog::NpcTalkOpen() const {
    const ui::UIHUDFunctions* hud = Hud();
    const engine::GameObject* box = hud ? hud->dialogBox.get() : nullptr;
    return box && box->activeSelf();
}

// The fallbacks return an empty talk, not null; SetTalkDialog shows it as a blank message without
// answers.
NpcTalkDialog::Talk NpcTalkDialog::LoadTalk(const std::string& path) {
    if (path.empty())
        return std::make_shared<NpctalkObject>();
    if (!IsSafeResourcePath(path)) {
        engine::Log::Warning("Talk path refused: " + path);
        return std::make_shared<NpctalkObject>();
    }
    // A talk that fails to load costs only its text: the exception ends here, and OpenNpcTalk goes
    // on to set up the shop tabs.
    try {
        return ZOR::Mobile::GameModels::JsonAssetLoader::Load<NpctalkObject>(path);
    } catch (const std::exception& e) {
        engine::Log::Warning(e.what());
        return std::make_shared<NpctalkObject>();
    }
}

void NpcTalkDialog::OpenNpcTalk(engine::GameObject& npc) {
    const world::UnitCrow* crow = npc.GetComponent<world::UnitCrow>();
    const CrowScrptTable* table = CrowScrptTable::instance.get();
    const MobNpcObject* definition =
        crow && table ? table->GetMobNpcObject(crow->crowDataId.MainId, crow->crowDataId.SubId)
                      : nullptr;
    // Tested before anything is hidden or shown, so an NPC without a definition leaves the screen
    // as it was.
    if (!definition)
        return;
    SetCanvas(&ui::UIHUDFunctions::mainView, false);
    if (ui::UIHUDFunctions* hud = Hud(); hud && hud->dialogBox)
        hud->dialogBox->SetActive(true);
    SetTalkDialog(definition->Name, LoadTalk(definition->talkFile));
    SetUpShopTabs(*definition);
}

void NpcTalkDialog::SetTalkDialog(const std::string& name, const Talk& talk) {
    SetLabel(talkName, name);
    // The conversation starts at the first page of the first entry, whatever id that page has.
    const TalkConversation* page =
        talk && !talk->basic.empty() ? FirstPage(talk->basic.front()) : nullptr;
    if (!page) {
        // A talk without pages shows nothing.
        SetLabel(talkMessage, "");
        RemoveNpcTalkButtons();
        return;
    }
    ShowPage(name, *page, talk);
}

void NpcTalkDialog::OnNpcNextPage(const std::string& name, std::int32_t pageId, const Talk& talk) {
    SetLabel(talkName, name);
    if (!talk)
        return;
    // The id is compared with the first page of each entry. The search does not stop at a match,
    // so of several pages with the same id the last stays on display. Without a match the current
    // message and answers remain.
    for (const BasicConversation& entry : talk->basic) {
        const TalkConversation* page = FirstPage(entry);
        if (page && page->id == pageId)
            ShowPage(name, *page, talk);
    }
}

void NpcTalkDialog::ShowPage(const std::string& name, const TalkConversation& page,
                             const Talk& talk) {
    SetLabel(talkMessage, page.conversation);
    // The old answers must go before new ones are added: the removal takes every child of the
    // content object, so in the reverse order it would take the new buttons too.
    RemoveNpcTalkButtons();
    engine::GameObject* content = talkContent.get();
    if (!content || !talkButton)
        return;
    engine::Ref<NpcTalkDialog> self(this);
    for (const TalkAnswer& answer : page.answer) {
        engine::GameObject* button =
            engine::Object::Instantiate(*talkButton, &content->transform());
        engine::GameObject* first = button->GetChild(0);
        engine::GameObject* second = first ? first->GetChild(1) : nullptr;
        if (engine::Label* caption = second ? second->GetComponent<engine::Label>() : nullptr)
            caption->SetText(answer.answer);
        engine::Button* press = button->GetComponent<engine::Button>();
        if (!press)
            continue;
        // Stays empty when the answer's type or function has no case below. Such a button shows
        // its caption but gets no listener, so pressing it does nothing.
        std::function<void(NpcTalkDialog&)> action;
        if (answer.actionType == TalkType::NextPage) {
            // The name and the talk are captured by value: the shared pointer keeps the talk alive
            // for as long as the listener exists, long after OpenNpcTalk has returned.
            action = [name, page = answer.actionData, talk](NpcTalkDialog& d) {
                d.OnNpcNextPage(name, page, talk);
            };
        } else if (answer.actionType == TalkType::Function) {
            switch (answer.function) {
                case TalkBasicDesc::Exit:
                    action = [](NpcTalkDialog& d) { d.OnExitNpc(); };
                    break;
                case TalkBasicDesc::Shop:
                    action = [](NpcTalkDialog& d) { d.OnNpcShop(); };
                    break;
                case TalkBasicDesc::Open_Locker:
                    action = [](NpcTalkDialog& d) { d.OnLocker(); };
                    break;
                default:
                    break;
            }
        }
        if (!action)
            continue;
        press->onClick.AddListener([self, action] {
            if (NpcTalkDialog* d = self.get())
                action(*d);
        });
    }
}

void NpcTalkDialog::RemoveNpcTalkButtons() {
    engine::GameObject* content = talkContent.get();
    if (!content)
        return;
    // Counting upwards works because destroyed buttons remain children until the frame ends. If
    // they left the list at once, each removal would shift the rest down and every second button
    // would be skipped.
    for (std::size_t k = 0; k < content->childCount(); ++k) {
        engine::GameObject* button = content->GetChild(k);
        // Out of sight at once; the objects go at the end of the frame.
        button->SetActive(false);
        engine::Object::Destroy(button);
    }
}

void NpcTalkDialog::HideTalk() {
    if (ui::UIHUDFunctions* hud = Hud(); hud && hud->dialogBox)
        hud->dialogBox->SetActive(false);
}

// Only panels are switched here; the goods were loaded by SetUpShopTabs when the talk was opened.
void NpcTalkDialog::OnNpcShop() {
    HideTalk();
    if (ui::UIHUDFunctions* hud = Hud())
        hud->OnCharacterRenderer();
    SetCanvas(&ui::UIHUDFunctions::mainView, false);
    SetCanvas(&ui::UIHUDFunctions::NPC, true);
    SetCanvas(&ui::UIHUDFunctions::inventory, true);
    RemoveNpcTalkButtons();
}

void NpcTalkDialog::OnLocker() {
    HideTalk();
    if (ui::UIHUDFunctions* hud = Hud())
        hud->OnCharacterRenderer();
    // Comes before the canvas is enabled, so the view is already reset when the panel appears. If
    // no NPC is followed, the call asks for nothing, but the panel still opens.
    if (ILockerStorageManager* locker = ILockerStorageManager::Instance.get())
        locker->InitializeLockerStorage();
    SetCanvas(&ui::UIHUDFunctions::mainView, false);
    if (engine::Canvas* canvas = lockerPanel.get())
        canvas->SetEnabled(true);
    SetCanvas(&ui::UIHUDFunctions::inventory, true);
    RemoveNpcTalkButtons();
}

void NpcTalkDialog::OnExitNpc() {
    HideTalk();
    SetCanvas(&ui::UIHUDFunctions::mainView, true);
    RemoveNpcTalkButtons();
}

// Takes the NPC's id and finds the definition anew at each call, so the tab listeners need not
// hold a pointer to it.
void NpcTalkDialog::ChooseShopTab(const SNativeID& npc, std::size_t tab) {
    const CrowScrptTable* table = CrowScrptTable::instance.get();
    const MobNpcObject* definition =
        table ? table->GetMobNpcObject(npc.MainId, npc.SubId) : nullptr;
    const InstanceContainer* holder = InstanceContainer::instance.get();
    if (!definition || tab >= definition->crowSale.size() || !holder || !holder->inventoryNPC)
        return;
    // The index and the container's contents must change together, after all checks have passed.
    // OnBuyItemFromNpc reads its list by this index, so if the two differed, a slot's position
    // would stand for other goods than those shown.
    if (ui::UIHUDFunctions* hud = Hud())
        hud->npcTabIndex = static_cast<std::int32_t>(tab);
    // Emptied first, so that a shorter list leaves nothing of the previous one behind it.
    holder->inventoryNPC->Clear();
    holder->inventoryNPC->LoadByte(&definition->crowSale[tab]);
}

void NpcTalkDialog::SetUpShopTabs(const MobNpcObject& npc) {
    ui::UIHUDFunctions* hud = Hud();
    if (!hud)
        return;
    // Reset even when the NPC sells nothing, so that no index from an earlier shop remains.
    hud->npcTabIndex = 0;
    const std::size_t lists = npc.crowSale.size();
    if (lists > 0)
        ChooseShopTab(SNativeID(npc.data.mainId, npc.data.subId), 0);
    const SNativeID id(npc.data.mainId, npc.data.subId);
    for (std::size_t i = 0; i < hud->npcTabs.size(); ++i) {
        engine::Button* tab = hud->npcTabs[i].get();
        if (!tab)
            continue;
        // Without this, a press would also run the listener set for an earlier NPC and load that
        // NPC's list.
        tab->onClick.RemoveAllListeners();
        // Tabs beyond this NPC's lists are off, whatever the NPC before left on them.
        tab->SetInteractable(i < lists);
        if (engine::Label* caption = tab->gameObject().GetComponentInChildren<engine::Label>(true))
            caption->SetText(i < lists ? npc.crowSale[i].saleType : std::string());
        // The id and index are copied into the listener, since the loop variable changes and the
        // NPC reference ends with this call. With 2 lists and 4 tabs, tabs 0 and 1 get listeners,
        // while 2 and 3 stay disabled with blank captions.
        if (i < lists)
            tab->onClick.AddListener([id, i] { ChooseShopTab(id, i); });
    }
}

}  // namespace items
