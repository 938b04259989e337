/*
 * Asks for a gold amount through the shared dialog box: AskGold shows it, and its yes handler runs
 * the typed text through ReadGoldAmount before calling back.
 */
#include "items/trade/gold_dialog.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/ui/number_format.h"
#include "items/panels/gui_xml.h"
#include "ui/dialog/generic_dialog_box.h"
#include "ui/hud/gui_text.h"

namespace items {

std::optional<std::int64_t> ReadGoldAmount(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c != ',')
            digits.push_back(c);
    }
    // True for an empty string as well, so "", "  " and a lone "," all give 0. The unsigned char
    // parameter matters because isspace is undefined for negative values.
    if (std::all_of(digits.begin(), digits.end(),
                    [](unsigned char c) { return std::isspace(c) != 0; }))
        return 0;
    // Commas are dropped wherever they stand, so "1,250" and "12,50" both arrive as "1250".
    const std::optional<std::int64_t> amount = engine::ParseThousands(digits);
    if (!amount || *amount < 0)
        return std::nullopt;
    return amount;
}

void AskGold(const std::string& message, std::function<void(std::int64_t)> onAmount) {
    ui::GenericDialogBox* dialog = ui::GenericDialogBox::Instance.get();
    if (!dialog)
        return;
    const GuiXML* texts = GuiXML::instance.get();
    const std::vector<std::string>* captions = texts ? &texts->MODAL_BUTTON : nullptr;
    engine::Ref<ui::GenericDialogBox> self(dialog);
    dialog->ShowDialog(
        message, ui::GuiText(captions, 0), ui::GuiText(captions, 3), true,
        [self, onAmount = std::move(onAmount)] {
            // The box is looked up again when yes is pressed, as it may be gone by then.
            ui::GenericDialogBox* box = self.get();
            engine::InputField* field = box ? box->_dialogTextField.get() : nullptr;
            if (!field)
                return;
            if (const std::optional<std::int64_t> amount = ReadGoldAmount(field->text()))
                onAmount(*amount);
        },
        [] {});
}

}  // namespace items
