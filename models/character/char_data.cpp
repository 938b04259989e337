/*
 * Defines the class index lookup out of line, so char_data.h need not include the helper's header.
 */
#include "models/character/char_data.h"

#include "models/helpers/game_helper.h"

namespace ZOR::Mobile::GameModels::DTM {

Enumerators::CharacterIndexEnum CharData::GETCHARINDEX() const {
    return Helper::GameHelper::GetCharacterIndexEnumValue(Class);
}

}  // namespace ZOR::Mobile::GameModels::DTM
