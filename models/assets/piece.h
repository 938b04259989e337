/*
 * Defines two 32-bit enums from X-macro lists, each of which keeps a member's name and its fixed
 * number side by side.
 */
#pragma once

#include <cstdint>

#include "models/enums/enum_names.h"

namespace ZOR::Mobile::GameModels {

// Body piece a look piece covers.
#define ZOR_PIECE_MEMBERS(X) \
    X(PieceHead, 0)          \
    X(PieceUpperBody, 1)     \
    X(PieceLowerBody, 2)     \
    X(PieceGlove, 3)         \
    X(PieceRHand, 4)         \
    X(PieceLHand, 5)         \
    X(PieceFoot, 6)          \
    X(PieceHair, 7)          \
    X(PieceHeadGear, 8)
// A further piece is one more X(name, number) line in the list above; every line but the last
// needs its trailing backslash, or the macro ends early.
ZOR_DEFINE_ENUM(Piece, std::int32_t, ZOR_PIECE_MEMBERS)

// Attachment slot of a look piece.
#define ZOR_SLOT_BACK_MEMBERS(X) \
    X(slot_rhand, 0)             \
    X(whal_slot, 1)              \
    X(stick_rslot, 2)            \
    X(r_spear_slot, 3)           \
    X(l_spear_slot, 4)
ZOR_DEFINE_ENUM(SlotBack, std::int32_t, ZOR_SLOT_BACK_MEMBERS)

}  // namespace ZOR::Mobile::GameModels
