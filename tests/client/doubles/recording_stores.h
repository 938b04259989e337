/*
 * Stands in for the skill window, quest log and chat macro stores, writing the name of a call to a
 * log instead of storing anything. Skill windows take their prefix from the constructor, so two of
 * them can be told apart in one log; the other two use fixed prefixes. The log pointer is used
 * without a check, so it must not be null.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/skillbar/skill_window_store.h"
#include "ui/chat/chat_macro_store.h"
#include "ui/hud/quest_log_store.h"

namespace doubles {

// One log of calls shared by several doubles, so a test can read their order.
using CallLog = std::shared_ptr<std::vector<std::string>>;

class RecordingSkillWindow : public items::SkillWindowStore {
public:
    RecordingSkillWindow(CallLog log, std::string name) : log_(std::move(log)), name_(name) {}
    void Save() override { log_->push_back(name_ + ".Save"); }
    void Clear() override { log_->push_back(name_ + ".Clear"); }
    // The answer of UpdateSkillOnScroll, whatever skill id is passed.
    std::size_t learnedSlots = 1;
    std::size_t UpdateSkillOnScroll(const ZOR::Mobile::GameModels::SNativeID&) override {
        log_->push_back(name_ + ".UpdateSkillOnScroll");
        return learnedSlots;
    }

private:
    CallLog log_;
    std::string name_;
};

class RecordingQuestLog : public ui::QuestLogStore {
public:
    explicit RecordingQuestLog(CallLog log) : log_(std::move(log)) {}
    void Clear() override { log_->push_back("quest.Clear"); }

private:
    CallLog log_;
};

class RecordingChatMacros : public ui::ChatMacroStore {
public:
    explicit RecordingChatMacros(CallLog log) : log_(std::move(log)) {}
    void Load() override { log_->push_back("macroChatDataList.Load"); }
    void Save() override { log_->push_back("macroChatDataList.Save"); }
    void Clear() override { log_->push_back("macroChatDataList.Clear"); }

private:
    CallLog log_;
};

}  // namespace doubles
