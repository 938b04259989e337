/*
 * Keeps typed key-value pairs in memory and mirrors them in a text file, one escaped entry per
 * line below a form line. The public functions go through the PreferenceStore of the current
 * Runtime, whose values() loads the file at the first access. Changes only set dirty_; Save writes
 * the whole map, and the first load hooks it to the application's quit. There is no locking here,
 * so callers on several threads need their own.
 */
#include "engine/platform/preferences.h"

#include <charconv>
#include <map>
#include <variant>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/file_system.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

// The store of the current run; read from its file on first use.
class PreferenceStore final : public Service {
public:

    std::map<std::string, Value, std::less<>>& values() {
        if (!loaded_)
            Load();
        return values_;
    }
    void MarkDirty() { dirty_ = true; }

    void Save() {
        // A store that was never read has nothing to write, and an unchanged one leaves the file
        // alone.
        if (!loaded_ || !dirty_)
            return;
        std::string folder = Runtime::Current().app.persistentDataPath;
        std::string text = "zor-preferences 1\n";
        for (auto& [key, v] : values_) {
            // The letters follow the order of the alternatives in Value, and Load turns them back
            // into types; reordering the variant would mislabel entries.
            char type = v.index() == 0 ? 'i' : v.index() == 1 ? 'f' : 's';
            std::string value = std::visit(
                [](auto& x) -> std::string {
                    if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>) {
                        return x;
                    } else {
                        // For a float, fmt's "{}" gives the shortest text that reads back as the
                        // same value, so saving and loading does not drift.
                        return fmt::format("{}", x);
                    }
                },
                v);
            text += fmt::format("{} {}\t{}\n", type, Escape(key), Escape(value));
        }
        try {
            Directory::CreateDirectory(folder);
            File::WriteAllText(Path::Combine(folder, Preferences::kFileName), text);
            // Cleared only after the write went through, so after a failure the next Save tries
            // again.
            dirty_ = false;
        } catch (const std::exception& e) {
            Log::Error("Preferences could not be saved: {}", e.what());
        }
    }

private:
    // Keeps tabs and line breaks out of keys and values, because Load splits on them. The
    // backslash is doubled so that a literal backslash followed by t is not read back as a tab.
    static std::string Escape(std::string_view s) {
        std::string out;
        for (char c : s) {
            switch (c) {
                case '\\':
                    out += "\\\\";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                default:
                    out += c;
            }
        }
        return out;
    }
    static std::string Unescape(std::string_view s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // A lone backslash at the very end has nothing to escape and is kept.
            if (s[i] != '\\' || i + 1 == s.size()) {
                out += s[i];
                continue;
            }
            char n = s[++i];
            // Any other escaped character stands for itself, which is also how a doubled backslash
            // becomes one.
            out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        }
        return out;
    }

    void Load() {
        // Set before anything can fail, so a missing or unreadable file is tried once and the quit
        // hook is added once per store.
        loaded_ = true;
        auto& rt = Runtime::Current();
        rt.onQuit.push_back([] { Preferences::Save(); });
        std::string path = Path::Combine(rt.app.persistentDataPath, Preferences::kFileName);
        if (!File::Exists(path))
            return;
        std::string text;
        try {
            text = File::ReadAllText(path);
        } catch (const std::exception& e) {
            Log::Error("Preferences could not be read: {}", e.what());
            return;
        }
        std::size_t pos = text.find('\n');
        // Without a line break pos is npos: substr then compares the whole text, and the loop
        // below does not run.
        if (text.substr(0, pos) != "zor-preferences 1") {
            Log::Warning("The preferences file is not in a known form; starting empty");
            return;
        }
        // pos rests on the line break before the next entry; the second test stops after the final
        // one.
        while (pos != std::string::npos && pos + 1 < text.size()) {
            std::size_t end = text.find('\n', pos + 1);
            std::string_view line(text.data() + pos + 1,
                                  (end == std::string::npos ? text.size() : end) - pos - 1);
            // Advanced before the checks below, since their continue would otherwise meet the same
            // line for ever.
            pos = end;
            std::size_t tab = line.find('\t');
            if (line.size() < 3 || line[1] != ' ' || tab == std::string_view::npos)
                continue;
            // In "i score", a tab and "42", the tab is at 7, so the key is the 5 characters from
            // 2. Escaped keys hold no raw tab, so the first one found is the separator.
            std::string key = Unescape(line.substr(2, tab - 2));
            std::string value = Unescape(line.substr(tab + 1));
            const char* b = value.data();
            const char* e = b + value.size();
            if (line[0] == 'i') {
                int v = 0;
                // A number that does not parse or does not fit drops its entry, and the getter
                // then returns its default. Of two lines with the same key the later wins.
                if (std::from_chars(b, e, v).ec == std::errc())
                    values_[key] = v;
            } else if (line[0] == 'f') {
                float v = 0;
                if (std::from_chars(b, e, v).ec == std::errc())
                    values_[key] = v;
            } else if (line[0] == 's') {
                values_[key] = value;
            }
        }
    }

    // std::less<> allows lookups by string_view without building a string.
    std::map<std::string, Value, std::less<>> values_;
    bool loaded_ = false;
    bool dirty_ = false;
};

PreferenceStore& Store() {
    return Runtime::Current().GetService<PreferenceStore>();
}

// Null both for an absent key and for one stored as another type, so GetFloat on a stored int
// gives the default, not a conversion. The pointer aims into the map and is good only until that
// entry changes or goes.
template <typename T>
const T* Find(std::string_view key) {
    auto& v = Store().values();
    auto it = v.find(key);
    return it == v.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value value) {
    auto& s = Store();
    // values() loads the file first; otherwise a later load could overwrite the new value. The
    // assignment replaces the old type along with the value.
    s.values()[std::string(key)] = std::move(value);
    s.MarkDirty();
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    auto& v = Store().values();
    return v.find(key) != v.end();
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    auto& s = Store();
    auto& v = s.values();
    if (auto it = v.find(key); it != v.end()) {
        v.erase(it);
        s.MarkDirty();
    }
}

void Preferences::DeleteAll() {
    auto& s = Store();
    // Going through values() also marks the store as loaded, without which Save would return early
    // and the old file would survive.
    s.values().clear();
    s.MarkDirty();
}

void Preferences::Save() {
    Store().Save();
}

}  // namespace engine
