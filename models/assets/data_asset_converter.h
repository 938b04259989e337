#pragma once

#include <vector>

#include "models/assets/charset_object.h"
#include "models/assets/default_charset_object.h"
#include "models/assets/mob_npc_object.h"
#include "models/character/character_set_datum.h"
#include "models/character/default_char_set.h"
#include "models/definitions/crow.h"

namespace ZOR::Mobile::GameModels {

class ExperienceTable;

// Builds the shared records from the editor's data assets.
class DataAssetConverter {
public:
    // Throws std::invalid_argument, with no partial record, when an asset is missing or the
    // experience table is shorter than the maximum level.
    static DefaultCharSet ConvertToDefaultCharSet(const DefaultCharsetObject* defaultCharset,
                                                  const ExperienceTable* expTable);
    static Crow ConvertToCrow(const MobNpcObject& mobNpcObject);

private:
    static void AddCharSet(const std::vector<CharsetObject>& charsetObject,
                           std::vector<CharacterSetDatum>& charDatumList);
};

}  // namespace ZOR::Mobile::GameModels
