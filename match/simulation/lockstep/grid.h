#pragma once

// Grid is an inclusive rectangle of cells [minP..maxP] x [minQ..maxQ], with
// two lazy cell walks: columns ascending outside, rows ascending inside. A
// rectangle with maxP < minP or maxQ < minQ holds no cell. A walk copies its
// rectangles when requested, produces one cell per step and allocates
// nothing; each begin() starts a fresh walk. A plain value.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "match/simulation/lockstep/coord.h"
#include "match/simulation/lockstep/fixp.h"
#include "match/simulation/lockstep/vec2.h"

namespace lockstep {

struct Grid;

// The cells of one rectangle that lie outside another (which may hold no cell).
class CellWalk {
 public:
  class Iterator {
   public:
    using value_type = Coord;
    using difference_type = std::ptrdiff_t;

    Coord operator*() const { return Coord(static_cast<int32_t>(p_), static_cast<int32_t>(q_)); }
    Iterator& operator++() {
      ++q_;
      Settle();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return p_ > max_p_; }

   private:
    friend class CellWalk;
    Iterator(const CellWalk& walk);
    // Moves to the first cell at or after (p_, q_) that is not excluded.
    void Settle();

    // 64-bit so that a walk up to the largest column or row ends.
    int64_t min_q_, max_p_, max_q_;
    int64_t skip_min_p_, skip_min_q_, skip_max_p_, skip_max_q_;
    int64_t p_, q_;
  };

  constexpr CellWalk(int32_t min_p, int32_t min_q, int32_t max_p, int32_t max_q, int32_t skip_min_p, int32_t skip_min_q,
                     int32_t skip_max_p, int32_t skip_max_q)
      : min_p_(min_p),
        min_q_(min_q),
        max_p_(max_p),
        max_q_(max_q),
        skip_min_p_(skip_min_p),
        skip_min_q_(skip_min_q),
        skip_max_p_(skip_max_p),
        skip_max_q_(skip_max_q) {}

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  int32_t min_p_, min_q_, max_p_, max_q_;
  int32_t skip_min_p_, skip_min_q_, skip_max_p_, skip_max_q_;
};

struct Grid {
  // Holds no cell.
  static const Grid Empty;

  constexpr Grid() = default;
  constexpr Grid(int32_t min_p, int32_t min_q, int32_t max_p, int32_t max_q)
      : minP(min_p), minQ(min_q), maxP(max_p), maxQ(max_q) {}
  // The cells from GenerateCoord(min) to GenerateCoord(max); resolution is in
  // cells per unit of length.
  constexpr Grid(Vec2 min, Vec2 max, Fixp resolution) : Grid() {
    const Coord low = GenerateCoord(min, resolution);
    const Coord high = GenerateCoord(max, resolution);
    minP = low.p;
    minQ = low.q;
    maxP = high.p;
    maxQ = high.q;
  }

  // The floor of position x resolution (the Fixp product), per component: a
  // position on a cell line belongs to the cell above or to the right of it.
  static constexpr Coord GenerateCoord(Vec2 position, Fixp resolution) {
    return Coord((position.x * resolution).Int(), (position.y * resolution).Int());
  }

  constexpr bool HoldsNoCell() const { return maxP < minP || maxQ < minQ; }
  constexpr bool Contains(Coord c) const { return minP <= c.p && c.p <= maxP && minQ <= c.q && c.q <= maxQ; }

  // Every cell, columns outside, rows inside, both ascending.
  constexpr CellWalk Iterate() const { return CellWalk(minP, minQ, maxP, maxQ, 0, 0, -1, -1); }
  // The cells of Iterate() that other does not contain.
  constexpr CellWalk IterateNotContainedIn(const Grid& other) const {
    return CellWalk(minP, minQ, maxP, maxQ, other.minP, other.minQ, other.maxP, other.maxQ);
  }

  friend constexpr bool operator==(const Grid& a, const Grid& b) = default;
  constexpr bool Equals(const Grid& other) const { return *this == other; }
  // minP + minQ x 10007 + maxP x 10009 + maxQ x 10037, wrapping.
  constexpr int32_t GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(minP) + static_cast<uint32_t>(minQ) * 10007u +
                                static_cast<uint32_t>(maxP) * 10009u + static_cast<uint32_t>(maxQ) * 10037u);
  }

  int32_t minP = 0;
  int32_t minQ = 0;
  int32_t maxP = -1;
  int32_t maxQ = -1;
};

inline constexpr Grid Grid::Empty{};

inline CellWalk::Iterator::Iterator(const CellWalk& walk)
    : min_q_(walk.min_q_),
      max_p_(walk.max_p_),
      max_q_(walk.max_q_),
      skip_min_p_(walk.skip_min_p_),
      skip_min_q_(walk.skip_min_q_),
      skip_max_p_(walk.skip_max_p_),
      skip_max_q_(walk.skip_max_q_),
      p_(walk.min_p_),
      q_(walk.min_q_) {
  if (walk.max_q_ < walk.min_q_) p_ = max_p_ + 1;
  Settle();
}

inline void CellWalk::Iterator::Settle() {
  while (p_ <= max_p_) {
    if (q_ > max_q_) {
      ++p_;
      q_ = min_q_;
    } else if (skip_min_p_ <= p_ && p_ <= skip_max_p_ && skip_min_q_ <= q_ && q_ <= skip_max_q_) {
      q_ = skip_max_q_ + 1;
    } else {
      return;
    }
  }
}

}  // namespace lockstep
