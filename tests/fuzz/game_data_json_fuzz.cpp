// Arbitrary text into the readers of the game-data files: the tables, the map catalogue and the
// level files, as the game and the game-data tool read them.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "models/character/default_char_set.h"
#include "models/character/exp_rate_table_model.h"
#include "models/character/exp_table_model.h"
#include "models/data/json_serializer.h"
#include "models/data/shared_records_json.h"
#include "models/definitions/crow_root.h"
#include "models/definitions/skill_root.h"
#include "models/items/item_root.h"
#include "models/maps/map_files.h"
#include "models/maps/map_info.h"
#include "models/maps/map_root.h"

namespace {

namespace G = ZOR::Mobile::GameModels;
using ZOR::Mobile::Json::JsonSerializer;

template <typename T>
void Try(std::string_view text) {
    if constexpr (ZOR::Mobile::Json::DescribedRecord<T>) {
        try {
            const T value = JsonSerializer::Deserialize<T>(text);
            // What was read must write again.
            (void)JsonSerializer::Serialize(value);
        } catch (const std::exception&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the reader, the rest is the file's text.
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 9) {
        case 0:
            Try<G::Item::ItemRoot>(text);
            break;
        case 1:
            Try<G::SkillRoot>(text);
            break;
        case 2:
            Try<G::CrowRoot>(text);
            break;
        case 3:
            Try<G::DefaultCharSet>(text);
            break;
        case 4:
            Try<G::EXPTableModel>(text);
            break;
        case 5:
            Try<G::EXPRateTableModel>(text);
            break;
        case 6:
            Try<G::MapRoot>(text);
            break;
        case 7:
            Try<G::MapInfo>(text);
            break;
        default:
            (void)G::MapFiles::IsSafeLevelFileName(text);
            break;
    }
    return 0;
}
