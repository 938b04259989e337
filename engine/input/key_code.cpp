/*
 * Maps a key name to its code by exact, case-sensitive match: a table of special names is tried
 * first, then patterns for letters, digits, keypad digits and function keys. A name that fits none
 * of them gives KeyCode::None.
 */
#include "engine/input/key_code.h"

#include <string>

namespace engine {

KeyCode KeyFromName(std::string_view name) {
    struct Named {
        std::string_view name;
        KeyCode key;
    };
    static constexpr Named kNames[] = {
        {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},
        {"return", KeyCode::Return},
        {"escape", KeyCode::Escape},
        {"space", KeyCode::Space},
        {"[", KeyCode::LeftBracket},
        {"]", KeyCode::RightBracket},
        {"delete", KeyCode::Delete},
        {"enter", KeyCode::KeypadEnter},
        {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},
        {"right", KeyCode::RightArrow},
        {"left", KeyCode::LeftArrow},
        {"home", KeyCode::Home},
        {"end", KeyCode::End},
        {"right shift", KeyCode::RightShift},
        {"left shift", KeyCode::LeftShift},
        {"right ctrl", KeyCode::RightControl},
        {"left ctrl", KeyCode::LeftControl},
        {"right alt", KeyCode::RightAlt},
        {"left alt", KeyCode::LeftAlt},
        {"mouse 0", KeyCode::Mouse0},
        {"mouse 1", KeyCode::Mouse1},
        {"mouse 2", KeyCode::Mouse2},
    };
    for (const auto& n : kNames) {
        if (n.name == name)
            return n.key;
    }
    // The offsets here and below need the codes of each group to be consecutive in KeyCode. For
    // example, "c" is A plus 2.
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'a' && c <= 'z')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9')
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    // Keypad digits are written in brackets, such as "[5]"; a lone bracket was already matched in
    // the table.
    if (name.size() == 3 && name[0] == '[' && name[2] == ']' && name[1] >= '0' && name[1] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + (name[1] - '0'));
    // At most two characters, all digits, can follow the f, so std::stoi neither throws nor
    // overflows. A lone "f" was taken as a letter above.
    if ((name.size() == 2 || name.size() == 3) && name[0] == 'f' &&
        name.substr(1).find_first_not_of("0123456789") == std::string_view::npos) {
        int n = std::stoi(std::string(name.substr(1)));
        // "f12" gives F1 plus 11, while "f0" and "f13" fall through to None.
        if (n >= 1 && n <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    return KeyCode::None;
}

}  // namespace engine
