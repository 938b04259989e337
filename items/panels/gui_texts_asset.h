#pragma once

#include <memory>

#include "engine/core/data_asset.h"
#include "items/panels/gui_texts.h"

namespace items {

// The UI texts asset, "_ZORClient/Data/Frontend/GuiXML.json": an object with one text per
// field of GuiTexts by its name ("%s" marks where a value goes), and the two arrays
// "MODAL_BUTTON" (at least 7 captions) and "PLAYINTERFACE_5" (at least 2 texts).
class GuiTextsAsset : public engine::DataAsset, public GuiTexts {
public:
    static constexpr const char* Path = "_ZORClient/Data/Frontend/GuiXML";

    // Throws std::runtime_error when the asset is missing or does not fit.
    static std::shared_ptr<GuiTextsAsset> Load();
};

}  // namespace items
