/*
 * Holds the UI captions and message templates, one field for each text, and pairs the fields with
 * their JSON keys. GuiTextsAsset, which is loaded from the data, and GuiXML, the component the
 * dialogs use, both derive from GuiTexts, so the texts can be assigned from one to the other
 * through this base. A new text needs a field and an entry in JsonProperties.
 */
#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "models/data/json_property.h"

namespace items {

// The texts of the message table, as the UI texts asset holds them.
struct GuiTexts {
    // A minimum: GuiTextsAsset::Load rejects a shorter array and accepts a longer one. Its error
    // message spells the 7 out, so change both together.
    static constexpr std::size_t ModalButtonCount = 7;
    // Also a minimum, with the 2 repeated in the error message of Load.
    static constexpr std::size_t PlayInterface5Count = 2;

    std::string CHARACTERSTAGE_CAUTION_DELETE;
    std::string CHARACTERSTAGE_CAUTION_DROP;
    std::string CHARACTERSTAGE_CAUTION_BUY;
    std::string CHARACTERSTAGE_CAUTION_BUY_PILE;
    std::string CHARACTERSTAGE_CAUTION_SELL;
    // Starts with seven empty captions, so indices 0 to 6 are valid even before any texts are
    // loaded.
    std::vector<std::string> MODAL_BUTTON = std::vector<std::string>(ModalButtonCount);
    std::string REBIRTH_DIALOGUE_TEXT;
    std::string SKILL_NOTITEM_1;
    std::string SKILL_NOTITEM_2;
    std::string CHARACTERSTAGE_NO_TARGET_MOB;
    std::string CHARACTERSTAGE_ALREADY_TARGET;
    std::string CHARACTERSTAGE_MOVETOMAP;
    std::string EMREQUIRE_LEVEL;
    std::string EMREQUIRE_LEVEL2;
    std::string EMREQUIRE_ITEM;
    std::string EMREQUIRE_SKILL;
    std::string EMREQUIRE_COMQUEST;
    std::string EMREQUIRE_ACTQUEST;
    std::string EMREQUIRE_LIFEPOINT;
    std::string EMREQUIRE_BRIGHTPOINT;
    std::string EMREQUIRE_ACTPOINT;
    std::string EMREQUIRE_CONPOINT;
    std::string PLAYINTERFACE_3;
    // Starts with two empty texts, so indices 0 and 1 are valid before loading.
    std::vector<std::string> PLAYINTERFACE_5 = std::vector<std::string>(PlayInterface5Count);
    std::string SPLIT_ITEM;
    std::string SKILL_DELAYTIME;
    // Not the same as SKILL_NOTITEM_1 and SKILL_NOTITEM_2 above: the names differ by one letter,
    // and all four are separate keys.
    std::string SKILL_NOITEM_1;
    std::string SKILL_NOITEM_2;
    std::string SKILL_NOTITEM_ARROW;
    std::string SKILL_NOTITEM_CHARM;
    std::string SKILL_NOTHP;
    std::string SKILL_NOTMP;
    std::string SKILL_NOTSP;
    std::string SKILL_NOTEXP;
    std::string SKILL_NOTITEM_BULLET;
    std::string SKILL_NOTCP;
    std::string SKILL_DOFAIL;

    // Derived classes inherit this list, and the pointers to GuiTexts members work on their
    // objects as well.
    static auto JsonProperties() {
        using R = GuiTexts;
        using ZOR::Mobile::Json::Member;
        // Nearly all fields are strings, so a key paired with the wrong field still compiles and
        // shows the wrong text at run time. Keep the key and the field name the same in each
        // entry.
        return std::tuple{
            Member("CHARACTERSTAGE_CAUTION_DELETE", &R::CHARACTERSTAGE_CAUTION_DELETE),
            Member("CHARACTERSTAGE_CAUTION_DROP", &R::CHARACTERSTAGE_CAUTION_DROP),
            Member("CHARACTERSTAGE_CAUTION_BUY", &R::CHARACTERSTAGE_CAUTION_BUY),
            Member("CHARACTERSTAGE_CAUTION_BUY_PILE", &R::CHARACTERSTAGE_CAUTION_BUY_PILE),
            Member("CHARACTERSTAGE_CAUTION_SELL", &R::CHARACTERSTAGE_CAUTION_SELL),
            Member("MODAL_BUTTON", &R::MODAL_BUTTON),
            Member("REBIRTH_DIALOGUE_TEXT", &R::REBIRTH_DIALOGUE_TEXT),
            Member("SKILL_NOTITEM_1", &R::SKILL_NOTITEM_1),
            Member("SKILL_NOTITEM_2", &R::SKILL_NOTITEM_2),
            Member("CHARACTERSTAGE_NO_TARGET_MOB", &R::CHARACTERSTAGE_NO_TARGET_MOB),
            Member("CHARACTERSTAGE_ALREADY_TARGET", &R::CHARACTERSTAGE_ALREADY_TARGET),
            Member("CHARACTERSTAGE_MOVETOMAP", &R::CHARACTERSTAGE_MOVETOMAP),
            Member("EMREQUIRE_LEVEL", &R::EMREQUIRE_LEVEL),
            Member("EMREQUIRE_LEVEL2", &R::EMREQUIRE_LEVEL2),
            Member("EMREQUIRE_ITEM", &R::EMREQUIRE_ITEM),
            Member("EMREQUIRE_SKILL", &R::EMREQUIRE_SKILL),
            Member("EMREQUIRE_COMQUEST", &R::EMREQUIRE_COMQUEST),
            Member("EMREQUIRE_ACTQUEST", &R::EMREQUIRE_ACTQUEST),
            Member("EMREQUIRE_LIFEPOINT", &R::EMREQUIRE_LIFEPOINT),
            Member("EMREQUIRE_BRIGHTPOINT", &R::EMREQUIRE_BRIGHTPOINT),
            Member("EMREQUIRE_ACTPOINT", &R::EMREQUIRE_ACTPOINT),
            Member("EMREQUIRE_CONPOINT", &R::EMREQUIRE_CONPOINT),
            Member("PLAYINTERFACE_3", &R::PLAYINTERFACE_3),
            Member("PLAYINTERFACE_5", &R::PLAYINTERFACE_5),
            Member("SPLIT_ITEM", &R::SPLIT_ITEM),
            Member("SKILL_DELAYTIME", &R::SKILL_DELAYTIME),
            Member("SKILL_NOITEM_1", &R::SKILL_NOITEM_1),
            Member("SKILL_NOITEM_2", &R::SKILL_NOITEM_2),
            Member("SKILL_NOTITEM_ARROW", &R::SKILL_NOTITEM_ARROW),
            Member("SKILL_NOTITEM_CHARM", &R::SKILL_NOTITEM_CHARM),
            Member("SKILL_NOTHP", &R::SKILL_NOTHP),
            Member("SKILL_NOTMP", &R::SKILL_NOTMP),
            Member("SKILL_NOTSP", &R::SKILL_NOTSP),
            Member("SKILL_NOTEXP", &R::SKILL_NOTEXP),
            Member("SKILL_NOTITEM_BULLET", &R::SKILL_NOTITEM_BULLET),
            Member("SKILL_NOTCP", &R::SKILL_NOTCP),
            Member("SKILL_DOFAIL", &R::SKILL_DOFAIL)};
    }
};

}  // namespace items
