#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "items/npc/i_npc_talk.h"
#include "items/npc/npc_talk_object.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {
class MobNpcObject;
}

namespace items {

// The NPC talk window: a page of text with one button per answer; answers lead to other pages
// or open the shop or the locker, or leave. Published as the HUD's NPC talk when it wakes.
class NpcTalkDialog : public engine::Component, public INpcTalk {
public:
    using Talk = std::shared_ptr<const NpctalkObject>;

    static inline engine::Ref<NpcTalkDialog> instance;

    engine::Ref<engine::Label> talkName;
    engine::Ref<engine::Label> talkMessage;
    engine::Ref<engine::GameObject> talkContent;
    // The answer button: its first child's second child holds the caption.
    const engine::ObjectTemplate* talkButton = nullptr;
    // The locker window's canvas, shown by the locker answer.
    engine::Ref<engine::Canvas> lockerPanel;

    void Awake() override;
    void OnDestroy() override;

    // INpcTalk: whether the talk window is shown; opening the talk of a tapped NPC.
    bool NpcTalkOpen() const override;
    void OpenNpcTalk(engine::GameObject& npc) override;

    void SetTalkDialog(const std::string& name, const Talk& talk);
    void OnNpcNextPage(const std::string& name, std::int32_t pageId, const Talk& talk);
    void RemoveNpcTalkButtons();
    void OnNpcShop();
    void OnLocker();
    void OnExitNpc();

    // The NPC's talk read from its talk path; empty when it has none or it cannot be read.
    static Talk LoadTalk(const std::string& path);
    // The shop container holds list `tab` of that NPC, and it becomes the current tab.
    static void ChooseShopTab(const ZOR::Mobile::GameModels::SNativeID& npc, std::size_t tab);

private:
    void ShowPage(const std::string& name, const TalkConversation& page, const Talk& talk);
    void SetUpShopTabs(const ZOR::Mobile::GameModels::MobNpcObject& npc);
    void HideTalk();
};

}  // namespace items
