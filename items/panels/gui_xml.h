#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "items/panels/gui_texts.h"

namespace items {

// The captions and messages of the dialogs of several screens. Persistent; the first copy
// wins. The texts come from the UI texts asset (gui_texts_asset.h).
class GuiXML : public engine::Component, public GuiTexts {
public:
    static inline engine::Ref<GuiXML> instance;

    void Awake() override;

    // The message with every "%s" replaced by the value.
    static std::string PrintMsgText(std::string_view msg, std::string_view value);
    // The message with every "%d" replaced by the value.
    static std::string PrintMsgTextNum(std::string_view msg, std::string_view value);
};

}  // namespace items
