/*
 * Files registry keys in square cells over x and z and gathers, for a search, the keys of the
 * cells its square touches. While a key is filed, its slot names its cell and its index in that
 * cell's list, and Link and Unlink keep the two sides in step. Insert files a key as unsettled,
 * the first Move settles it, and Query gives settled keys from the cells and unsettled ones from
 * their own list. Query is const but refills shared scratch members, so two searches must not run
 * on one grid at once.
 */
#include "world/registry/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace world {

namespace {

// Cell coordinates stay far inside 32 bits, so neighbours never wrap.
constexpr float CoordinateLimit = 1.0e8f;

}  // namespace

// Rounds down rather than towards zero, so cells keep one width across the origin: at size 16, 20
// gives 1 and -1 gives -1, not 0.
std::int32_t SpatialGrid::Coordinate(float value) const {
    const float cell = std::floor(value / cellSize_);
    // Positions that are not numbers never pass a distance test; any cell serves them.
    if (std::isnan(cell))
        return 0;
    // The clamp comes before the cast because converting a float outside the integer's range is
    // undefined; infinities land in the outermost cells.
    return static_cast<std::int32_t>(std::clamp(cell, -CoordinateLimit, CoordinateLimit));
}

// x fills the high half and z the low half. z passes through the unsigned type so that a negative
// one does not spread its sign bits over x.
SpatialGrid::CellKey SpatialGrid::Pack(std::int32_t x, std::int32_t z) {
    return (static_cast<CellKey>(x) << 32) ^ static_cast<CellKey>(static_cast<std::uint32_t>(z));
}

SpatialGrid::CellKey SpatialGrid::CellOf(engine::Vector3 position) const {
    return Pack(Coordinate(position.x), Coordinate(position.z));
}

void SpatialGrid::Link(std::uint32_t key, CellKey cell) {
    std::vector<std::uint32_t>& keys = cells_[cell];
    Slot& slot = slots_[key];
    slot.cell = cell;
    slot.indexInCell = static_cast<std::uint32_t>(keys.size());
    keys.push_back(key);
}

// Removes in constant time by moving the last key into the gap: taking 7 out of [7, 9, 4] leaves
// [4, 9], and the slot of 4 now says index 0. The key must be filed; being the last one itself is
// fine.
void SpatialGrid::Unlink(std::uint32_t key) {
    const Slot& slot = slots_[key];
    auto found = cells_.find(slot.cell);
    if (found == cells_.end())
        return;
    std::vector<std::uint32_t>& keys = found->second;
    const std::uint32_t last = keys.back();
    keys[slot.indexInCell] = last;
    slots_[last].indexInCell = slot.indexInCell;
    // An emptied cell keeps its storage: walkers come back and forth across the same cells.
    keys.pop_back();
}

void SpatialGrid::Insert(std::uint32_t key, engine::Vector3 position) {
    // Keys index the slots directly, so storage grows with the largest id, not with the number of
    // entries.
    if (key >= slots_.size())
        slots_.resize(static_cast<std::size_t>(key) + 1);
    if (slots_[key].used)
        Remove(key);
    Slot& slot = slots_[key];
    slot.used = true;
    slot.settled = false;
    // A key removed and inserted again before a search is still listed; the flag keeps it from
    // being listed, and so given, twice.
    if (!slot.pending) {
        slot.pending = true;
        unsettled_.push_back(key);
    }
    // A replaced entry gets a new number too, so it moves to the end of the search order.
    slot.order = nextOrder_++;
    slot.filed = position;
    ++count_;
    Link(key, CellOf(position));
}

void SpatialGrid::Remove(std::uint32_t key) {
    if (!Contains(key))
        return;
    Unlink(key);
    slots_[key].used = false;
    --count_;
}

// The slots and the unsettled list go together, because Query looks up a slot for each listed key.
// The order counter runs on.
void SpatialGrid::Clear() {
    slots_.clear();
    cells_.clear();
    unsettled_.clear();
    count_ = 0;
}

bool SpatialGrid::Contains(std::uint32_t key) const {
    return key < slots_.size() && slots_[key].used;
}

float SpatialGrid::Move(std::uint32_t key, engine::Vector3 position) {
    if (!Contains(key))
        return 0;
    Slot& slot = slots_[key];
    const float dx = position.x - slot.filed.x;
    const float dz = position.z - slot.filed.z;
    // Read before the flag is set below, so the first Move reports 0 however far it went. Later
    // ones ignore height: from (0, 0) to (3, 4) on the plane gives 5.
    const bool settled = slot.settled;
    slot.filed = position;
    slot.settled = true;
    const CellKey cell = CellOf(position);
    if (cell != slot.cell) {
        Unlink(key);
        Link(key, cell);
    }
    return settled ? std::sqrt(dx * dx + dz * dz) : 0.0f;
}

void SpatialGrid::Query(engine::Vector3 centre, float reach,
                        std::vector<std::uint32_t>& out) const {
    out.clear();
    found_.clear();
    auto take = [&](const std::vector<std::uint32_t>& keys) {
        for (const std::uint32_t key : keys) {
            // Unsettled keys are filed in cells as well; skipping them here keeps them from
            // appearing twice.
            if (slots_[key].settled)
                found_.emplace_back(slots_[key].order, key);
        }
    };
    std::erase_if(unsettled_, [&](std::uint32_t key) {
        Slot& slot = slots_[key];
        if (slot.used && !slot.settled)
            return false;
        slot.pending = false;
        return true;
    });
    for (const std::uint32_t key : unsettled_)
        found_.emplace_back(slots_[key].order, key);
    const bool bounded =
        std::isfinite(centre.x) && std::isfinite(centre.z) && std::isfinite(reach) && reach >= 0;
    const std::int32_t x0 = bounded ? Coordinate(centre.x - reach) : 0;
    const std::int32_t x1 = bounded ? Coordinate(centre.x + reach) : 0;
    const std::int32_t z0 = bounded ? Coordinate(centre.z - reach) : 0;
    const std::int32_t z1 = bounded ? Coordinate(centre.z + reach) : 0;
    // Counted in double because the product can exceed 32 bits. With size 16, reach 20 around the
    // origin covers cells -2 to 1 on both axes, so 16 cells.
    const double span = (static_cast<double>(x1) - x0 + 1) * (static_cast<double>(z1) - z0 + 1);
    // A centre or reach that is not finite, or a negative reach, sets no bounds and gives every
    // settled key.
    if (!bounded || span > static_cast<double>(cells_.size())) {
        // A search wider than the cells ever filed into walks those instead.
        for (const auto& [cell, keys] : cells_) {
            const auto x = static_cast<std::int32_t>(cell >> 32);
            const auto z = static_cast<std::int32_t>(static_cast<std::uint32_t>(cell));
            if (!bounded || (x >= x0 && x <= x1 && z >= z0 && z <= z1))
                take(keys);
        }
    } else {
        for (std::int32_t x = x0; x <= x1; ++x) {
            for (std::int32_t z = z0; z <= z1; ++z) {
                if (auto found = cells_.find(Pack(x, z)); found != cells_.end())
                    take(found->second);
            }
        }
    }
    // Cells are visited in no useful order; entry numbers are unique, so sorting by them restores
    // the order of entry.
    std::sort(found_.begin(), found_.end());
    out.reserve(found_.size());
    for (const auto& [order, key] : found_)
        out.push_back(key);
}

}  // namespace world
