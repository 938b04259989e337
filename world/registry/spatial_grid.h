#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/vector.h"

namespace world {

// A uniform grid over the ground plane (x and z) of the registry entries of one kind, keyed by
// their registry ids. It only narrows a search: callers test the live positions of what it
// gives. Each entry keeps the order it entered in, so a search can give the registry's order.
class SpatialGrid {
public:
    static constexpr float DefaultCellSize = 16.0f;

    explicit SpatialGrid(float cellSize = DefaultCellSize) : cellSize_(cellSize) {}

    // Files the key at the position; an entry already filed under the key is replaced. A new
    // entry is unsettled until its first Move: its position may still be set after it entered,
    // so every search gives it.
    void Insert(std::uint32_t key, engine::Vector3 position);
    void Remove(std::uint32_t key);
    void Clear();
    // Refiles the key at its new position and settles it; returns the distance on the ground
    // plane it moved since it was last filed (0 for a key that is not filed or was unsettled).
    float Move(std::uint32_t key, engine::Vector3 position);
    bool Contains(std::uint32_t key) const;
    std::size_t size() const { return count_; }

    // The keys filed in the cells that touch the square of half side `reach` around the centre,
    // and the unsettled ones, in the order they entered. `out` is emptied first.
    void Query(engine::Vector3 centre, float reach, std::vector<std::uint32_t>& out) const;

    // Calls fn(key) for every filed key; fn may Move or Remove that key.
    template <class Fn>
    void ForEachKey(Fn&& fn) {
        for (std::uint32_t key = 0; key < slots_.size(); ++key) {
            if (slots_[key].used)
                fn(key);
        }
    }

private:
    using CellKey = std::int64_t;
    struct Slot {
        bool used = false;
        bool settled = false;
        bool pending = false;  // listed in unsettled_
        CellKey cell = 0;
        std::uint32_t indexInCell = 0;
        std::uint64_t order = 0;
        engine::Vector3 filed;
    };

    std::int32_t Coordinate(float value) const;
    CellKey CellOf(engine::Vector3 position) const;
    static CellKey Pack(std::int32_t x, std::int32_t z);
    void Link(std::uint32_t key, CellKey cell);
    void Unlink(std::uint32_t key);

    float cellSize_;
    mutable std::vector<Slot> slots_;
    std::unordered_map<CellKey, std::vector<std::uint32_t>> cells_;
    // May still list keys that settled or left since; searches drop those.
    mutable std::vector<std::uint32_t> unsettled_;
    std::uint64_t nextOrder_ = 0;
    std::size_t count_ = 0;
    mutable std::vector<std::pair<std::uint64_t, std::uint32_t>> found_;
};

}  // namespace world
