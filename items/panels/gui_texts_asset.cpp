/*
 * Loads the UI texts from Path and throws when either array is too short, so callers can index the
 * required captions without a size check; longer arrays pass.
 */
#include "items/panels/gui_texts_asset.h"

#include <stdexcept>

#include "models/assets/json_asset_loader.h"

namespace items {

std::shared_ptr<GuiTextsAsset> GuiTextsAsset::Load() {
    auto texts = ZOR::Mobile::GameModels::JsonAssetLoader::Load<GuiTextsAsset>(Path);
    if (texts->MODAL_BUTTON.size() < ModalButtonCount)
        throw std::runtime_error("MODAL_BUTTON holds fewer than 7 captions.");
    if (texts->PLAYINTERFACE_5.size() < PlayInterface5Count)
        throw std::runtime_error("PLAYINTERFACE_5 holds fewer than 2 texts.");
    return texts;
}

}  // namespace items
