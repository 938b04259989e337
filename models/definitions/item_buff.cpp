/*
 * Sets both bounds first and then draws, since GenerateField reads min and max.
 */
#include "models/definitions/item_buff.h"

#include "engine/core/random.h"

namespace ZOR::Mobile::GameEntitiesDTM {

ItemBuff::ItemBuff(std::int32_t _min, std::int32_t _max) : min(_min), max(_max) {
    GenerateField();
}

void ItemBuff::GenerateField() {
    // For 3 and 6 the result is 3, 4 or 5.
    value = engine::Random::Range(min, max);
}

}  // namespace ZOR::Mobile::GameEntitiesDTM
