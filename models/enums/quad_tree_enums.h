/*
 * Lists the cell counts a quad tree may have along one side, and the node flag that marks a leaf.
 * Each list is an X-macro handed to ZOR_DEFINE_ENUM, so a member's name and number are written in
 * one place.
 */
#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::GameModels {

// Divisions per side of a quadtree.
#define ZOR_EMDIVISION_MEMBERS(X) \
    X(QUAD_DIV_01, 2)             \
    X(QUAD_DIV_02, 4)             \
    X(QUAD_DIV_03, 8)             \
    X(QUAD_DIV_04, 16)            \
    X(QUAD_DIV_05, 32)            \
    X(QUAD_DIV_06, 64)            \
    X(QUAD_DIV_07, 128)           \
    X(QUAD_DIV_08, 256)           \
    X(QUAD_DIV_09, 512)           \
    X(QUAD_DIV_10, 1024)          \
    X(QUAD_DEFAULT_DIV, 16)
// QUAD_DEFAULT_DIV repeats the 16 of QUAD_DIV_04, so the number alone cannot tell the two names
// apart. GLQuadTree takes its upper limit from QUAD_DIV_10 and accepts only powers of two, a rule
// that new entries have to keep.
ZOR_DEFINE_ENUM(EMDIVISION, std::int32_t, ZOR_EMDIVISION_MEMBERS)

// Node flags of a quadtree.
#define ZOR_SQUADNODEFLAG_MEMBERS(X) X(QUAD_LEAF, 1)
ZOR_DEFINE_ENUM(SQUADNODEFLAG, std::int32_t, ZOR_SQUADNODEFLAG_MEMBERS)

}  // namespace ZOR::Mobile::GameModels
