#pragma once

// IntersectionMap<T> is the lockstep kit's broad phase: it files shapes into
// the buckets of a square cell grid, keeps count of the buckets each pair of
// them shares, and answers overlap queries, stencil scans, swept-circle casts
// and the list of overlapping member pairs, all in exact Fixp arithmetic and
// in an order fixed by the calls alone, so every peer gets the same answers
// in the same order.
//
// Each tracked element (a T, held by value) is an Intersector that the caller
// keeps; after moving or resizing its shape the caller calls Reattach, and
// only then do bucket lists and pair counts change. A cell's bucket number is
// its Coord hash, so distinct cells can share a bucket.
//
// The queries are lazy, single-pass ranges: the arguments are captured when
// the query is made, the cells (and pass, and probe) when begin() is called,
// and each begin() starts afresh. Abandoning a walk changes nothing. Changing
// the bucket list or the pair list a walk stands in (attach, re-attach,
// detach, Clear) makes its next advance throw CollectionModifiedError.
// Single-threaded, no locks. The map must outlive its intersectors and the
// shapes must outlive theirs.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "match/simulation/lockstep/circle.h"
#include "match/simulation/lockstep/coord.h"
#include "match/simulation/lockstep/fixp.h"
#include "match/simulation/lockstep/grid.h"
#include "match/simulation/lockstep/multiset.h"
#include "match/simulation/lockstep/shape.h"
#include "match/simulation/lockstep/utils.h"
#include "match/simulation/lockstep/vec2.h"

namespace lockstep {

// A query walk advanced after the list it walks was changed.
class CollectionModifiedError : public std::logic_error {
 public:
  CollectionModifiedError() : std::logic_error("collection was modified during the walk") {}
};

// One hit of a cast. contact is the cast's single probe circle, owned by the
// walk: valid while the walk lives, and at the hit's position only until the
// walk advances past that step.
template <class T>
struct RayHit {
  T intersected;
  const Circle* contact;
};

template <class T>
class IntersectionMap {
 public:
  class Intersector;

  // Two pairs are equal when they hold the same two intersectors in either
  // order. The stored orientation is that of the first insertion: A is the
  // intersector whose registration created the pair.
  struct IntersectionPair {
    Intersector* intersectorA;
    Intersector* intersectorB;

    friend bool operator==(const IntersectionPair& a, const IntersectionPair& b) {
      return (a.intersectorA == b.intersectorA && a.intersectorB == b.intersectorB) ||
             (a.intersectorA == b.intersectorB && a.intersectorB == b.intersectorA);
    }
  };
  struct PairHash {
    size_t operator()(const IntersectionPair& pair) const {
      const std::hash<const void*> identity;
      return identity(pair.intersectorA) + identity(pair.intersectorB);
    }
  };
  using Candidates = Multiset<IntersectionPair, PairHash>;

  // A tracked element: registered from its construction until Detach (or
  // its destruction, which detaches it). Neither copied nor moved: the map
  // refers to it by address.
  class Intersector {
   public:
    // Registers at once. group is compared by identity: elements of one
    // non-null group never meet each other. A null element (for a T that
    // can be null) only logs "ASSERTION FAILED".
    Intersector(IntersectionMap& intersection_map, const Shape& shape, T element, uint32_t mask,
                const void* group = nullptr)
        : map_(&intersection_map), shape_(&shape), element_(std::move(element)), group_(group), mask_(mask) {
      if constexpr (requires(const T& e) { e == nullptr; }) Utils::Assert(!(element_ == nullptr));
      Reattach();
    }
    ~Intersector() {
      if (!IsStale()) Unregister();
    }
    Intersector(const Intersector&) = delete;
    Intersector& operator=(const Intersector&) = delete;

    // Brings the registration up to date with the shape's bounds now; does
    // nothing when its cells are unchanged.
    // Throws std::out_of_range ("no such bucket") when the registration
    // predates the map's last Clear and the cells changed; the intersector
    // is then unregistered, and the next Reattach registers it afresh.
    void Reattach() {
      const Grid next = map_->CellsOf(*shape_);
      if (next == grid_) return;
      ThrowIfStale();
      for (Coord cell : grid_.IterateNotContainedIn(next)) {
        BucketList& bucket = map_->ExistingBucket(cell);
        bucket.Remove(this);
        for (Intersector* other : bucket.items) {
          if (CanIntersect(*other)) map_->candidates_.Subtract({this, other});
        }
      }
      for (Coord cell : next.IterateNotContainedIn(grid_)) {
        BucketList& bucket = map_->BucketFor(cell);
        for (Intersector* other : bucket.items) {
          if (CanIntersect(*other)) map_->candidates_.Add({this, other});
        }
        bucket.Append(this);
      }
      grid_ = next;
      generation_ = map_->generation_;
    }

    // Leaves every bucket and every pair; Reattach registers it again.
    // Throws std::out_of_range ("no such bucket") when the registration
    // predates the map's last Clear; it is unregistered all the same.
    void Detach() {
      ThrowIfStale();
      Unregister();
    }

    // The masks share a bit, and this group is null or differs from other's.
    bool CanIntersect(const Intersector& other) const { return CanIntersect(other.mask_, other.group_); }
    bool CanIntersect(uint32_t other_mask, const void* other_group) const {
      return (other_mask & mask_) != 0 && (group_ == nullptr || other_group != group_);
    }
    // False when check_pass already examined this intersector; otherwise
    // marks it and answers true.
    bool PassOnce(uint64_t check_pass) {
      if (pass_ == check_pass) return false;
      pass_ = check_pass;
      return true;
    }

    const T& Element() const { return element_; }
    T& Element() { return element_; }
    const Shape& GetShape() const { return *shape_; }
    uint32_t Mask() const { return mask_; }
    const void* Group() const { return group_; }
    // The cells it is registered in; Grid::Empty while unregistered.
    const Grid& Cells() const { return grid_; }
    IntersectionMap& Map() const { return *map_; }

   private:
    friend class IntersectionMap;

    bool IsStale() const { return !grid_.HoldsNoCell() && generation_ != map_->generation_; }
    void ThrowIfStale() {
      if (!IsStale()) return;
      grid_ = Grid::Empty;
      throw std::out_of_range("no such bucket");
    }
    void Unregister() {
      for (Coord cell : grid_.Iterate()) {
        BucketList& bucket = map_->ExistingBucket(cell);
        bucket.Remove(this);
        for (Intersector* other : bucket.items) map_->candidates_.RemoveAll({this, other});
      }
      grid_ = Grid::Empty;
    }

    // Fixed after construction.
    IntersectionMap* map_;
    const Shape* shape_;
    T element_;
    const void* group_;
    uint32_t mask_;
    // Registration state.
    Grid grid_ = Grid::Empty;
    uint64_t generation_ = 0;
    uint64_t pass_ = 0;
  };

 private:
  struct BucketList {
    // Registration order.
    std::vector<Intersector*> items;
    // Changes with every change of items, for the walks standing in it.
    uint64_t version = 0;

    void Remove(Intersector* intersector) {
      const auto first = std::find(items.begin(), items.end(), intersector);
      if (first != items.end()) items.erase(first);
      ++version;
    }
    void Append(Intersector* intersector) {
      items.push_back(intersector);
      ++version;
    }
  };

  // The walk of one overlap query over the buckets of its cells.
  class OverlapWalk {
   public:
    OverlapWalk(IntersectionMap* map, const Shape* shape, uint32_t mask, const void* group)
        : map_(map),
          shape_(shape),
          mask_(mask),
          group_(group),
          pass_(++map->last_pass_),
          generation_(map->generation_),
          cells_(map->CellsOf(*shape).Iterate().begin()) {
      Advance();
    }
    Intersector* Current() const { return current_; }
    void Next() {
      map_->CheckUnchanged(generation_, bucket_, bucket_version_);
      Advance();
    }

   private:
    void Advance() {
      while (true) {
        for (; bucket_ != nullptr && index_ < bucket_->items.size(); ++index_) {
          Intersector* other = bucket_->items[index_];
          if (other->PassOnce(pass_) && other->CanIntersect(mask_, group_) &&
              shape_->IsIntersecting(other->GetShape())) {
            current_ = other;
            ++index_;
            return;
          }
        }
        bucket_ = nullptr;
        if (cells_ == std::default_sentinel) {
          current_ = nullptr;
          return;
        }
        const Coord cell = *cells_;
        ++cells_;
        bucket_ = map_->FindBucket(cell);
        index_ = 0;
        if (bucket_ != nullptr) bucket_version_ = bucket_->version;
      }
    }

    IntersectionMap* map_;
    const Shape* shape_;
    uint32_t mask_;
    const void* group_;
    uint64_t pass_;
    uint64_t generation_;
    CellWalk::Iterator cells_;
    const BucketList* bucket_ = nullptr;
    size_t index_ = 0;
    uint64_t bucket_version_ = 0;
    Intersector* current_ = nullptr;
  };

 public:
  // Yields the elements whose shapes overlap the query shape, each at most
  // once, examining the buckets of the shape's cells in walk order.
  class IntersectionQuery {
   public:
    class Iterator {
     public:
      using value_type = T;
      using difference_type = std::ptrdiff_t;
      const T& operator*() const { return walk_.Current()->Element(); }
      Iterator& operator++() {
        walk_.Next();
        return *this;
      }
      void operator++(int) { ++*this; }
      bool operator==(std::default_sentinel_t) const { return walk_.Current() == nullptr; }

     private:
      friend class IntersectionQuery;
      explicit Iterator(OverlapWalk walk) : walk_(std::move(walk)) {}
      OverlapWalk walk_;
    };
    Iterator begin() const { return Iterator(OverlapWalk(map_, shape_, mask_, group_)); }
    std::default_sentinel_t end() const { return {}; }

   private:
    friend class IntersectionMap;
    IntersectionQuery(IntersectionMap* map, const Shape* shape, uint32_t mask, const void* group)
        : map_(map), shape_(shape), mask_(mask), group_(group) {}
    IntersectionMap* map_;
    const Shape* shape_;
    uint32_t mask_;
    const void* group_;
  };

  // Yields every element registered in the detector's cells shifted by the
  // centre's cell, once per such cell, without a shape test.
  class ScanQuery {
   public:
    class Iterator {
     public:
      using value_type = T;
      using difference_type = std::ptrdiff_t;
      const T& operator*() const { return current_->Element(); }
      Iterator& operator++() {
        map_->CheckUnchanged(generation_, bucket_, bucket_version_);
        Advance();
        return *this;
      }
      void operator++(int) { ++*this; }
      bool operator==(std::default_sentinel_t) const { return current_ == nullptr; }

     private:
      friend class ScanQuery;
      Iterator(const ScanQuery& query)
          : map_(query.map_),
            detector_(query.detector_),
            mask_(query.mask_),
            group_(query.group_),
            offset_(Grid::GenerateCoord(query.center_, query.map_->resolution_)),
            generation_(query.map_->generation_) {
        Advance();
      }
      void Advance() {
        while (true) {
          for (; bucket_ != nullptr && index_ < bucket_->items.size(); ++index_) {
            Intersector* other = bucket_->items[index_];
            if (other->CanIntersect(mask_, group_)) {
              current_ = other;
              ++index_;
              return;
            }
          }
          bucket_ = nullptr;
          // Indexed, not iterated: a detector changed meanwhile is read as it is now.
          if (next_cell_ >= detector_->size()) {
            current_ = nullptr;
            return;
          }
          const Coord d = (*detector_)[next_cell_++];
          const Coord cell(static_cast<int32_t>(static_cast<uint32_t>(d.p) + static_cast<uint32_t>(offset_.p)),
                           static_cast<int32_t>(static_cast<uint32_t>(d.q) + static_cast<uint32_t>(offset_.q)));
          bucket_ = map_->FindBucket(cell);
          index_ = 0;
          if (bucket_ != nullptr) bucket_version_ = bucket_->version;
        }
      }

      IntersectionMap* map_;
      const std::vector<Coord>* detector_;
      uint32_t mask_;
      const void* group_;
      Coord offset_;
      uint64_t generation_;
      size_t next_cell_ = 0;
      const BucketList* bucket_ = nullptr;
      size_t index_ = 0;
      uint64_t bucket_version_ = 0;
      Intersector* current_ = nullptr;
    };
    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

   private:
    friend class IntersectionMap;
    ScanQuery(IntersectionMap* map, const std::vector<Coord>* detector, Vec2 center, uint32_t mask, const void* group)
        : map_(map), detector_(detector), center_(center), mask_(mask), group_(group) {}
    IntersectionMap* map_;
    const std::vector<Coord>* detector_;
    Vec2 center_;
    uint32_t mask_;
    const void* group_;
  };

  // Sweeps one probe circle from origin toward target in steps of one
  // radius, running an overlap query (every mask, no group) at each probe
  // position: an element overlapping several positions is hit at each.
  class RaycastQuery {
   public:
    class Iterator {
     public:
      using value_type = RayHit<T>;
      using difference_type = std::ptrdiff_t;
      RayHit<T> operator*() const { return {walk_->Current()->Element(), probe_.get()}; }
      Iterator& operator++() {
        walk_->Next();
        Settle();
        return *this;
      }
      void operator++(int) { ++*this; }
      bool operator==(std::default_sentinel_t) const { return !walk_.has_value(); }

     private:
      friend class RaycastQuery;
      Iterator(const RaycastQuery& query) : map_(query.map_) {
        if (!(Fixp::Zero < query.radius_)) return;
        const Vec2 d = query.target_ - query.origin_;
        steps_ = (d.Length() / query.radius_).Ceil().Int() + 1;
        if (steps_ <= 0) return;
        step_vector_ = d.Normalized() * query.radius_;
        probe_ = std::make_unique<Circle>(query.origin_, query.radius_);
        walk_.emplace(map_, probe_.get(), kEveryMask, nullptr);
        Settle();
      }
      // Moves the probe on past exhausted steps.
      void Settle() {
        while (walk_->Current() == nullptr) {
          probe_->center += step_vector_;
          if (++step_ >= steps_) {
            walk_.reset();
            return;
          }
          walk_.emplace(map_, probe_.get(), kEveryMask, nullptr);
        }
      }

      static constexpr uint32_t kEveryMask = ~uint32_t{0};
      IntersectionMap* map_;
      int32_t steps_ = 0;
      int32_t step_ = 0;
      Vec2 step_vector_;
      std::unique_ptr<Circle> probe_;
      std::optional<OverlapWalk> walk_;
    };
    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

   private:
    friend class IntersectionMap;
    RaycastQuery(IntersectionMap* map, Fixp radius, Vec2 origin, Vec2 target)
        : map_(map), radius_(radius), origin_(origin), target_(target) {}
    IntersectionMap* map_;
    Fixp radius_;
    Vec2 origin_;
    Vec2 target_;
  };

  // Yields each counted pair whose shapes overlap, once, in the order the
  // pairs were first counted.
  class MemberQuery {
   public:
    class Iterator {
     public:
      using value_type = IntersectionPair;
      using difference_type = std::ptrdiff_t;
      const IntersectionPair& operator*() const { return *position_; }
      Iterator& operator++() {
        if (candidates_->Version() != version_) throw CollectionModifiedError();
        ++position_;
        Settle();
        return *this;
      }
      void operator++(int) { ++*this; }
      bool operator==(std::default_sentinel_t) const { return position_ == candidates_->end(); }

     private:
      friend class MemberQuery;
      explicit Iterator(const Candidates* candidates)
          : candidates_(candidates), version_(candidates->Version()), position_(candidates->begin()) {
        Settle();
      }
      void Settle() {
        while (position_ != candidates_->end() &&
               !position_->intersectorA->GetShape().IsIntersecting(position_->intersectorB->GetShape())) {
          ++position_;
        }
      }
      const Candidates* candidates_;
      uint64_t version_;
      typename Candidates::const_iterator position_;
    };
    Iterator begin() const { return Iterator(candidates_); }
    std::default_sentinel_t end() const { return {}; }

   private:
    friend class IntersectionMap;
    explicit MemberQuery(const Candidates* candidates) : candidates_(candidates) {}
    const Candidates* candidates_;
  };

  // resolution = One / bucket_size (a truncated Fixp quotient).
  // Throws std::invalid_argument when bucket_size is not positive.
  explicit IntersectionMap(Fixp bucket_size) : resolution_(ResolutionFor(bucket_size)) {}
  IntersectionMap(const IntersectionMap&) = delete;
  IntersectionMap& operator=(const IntersectionMap&) = delete;

  static int32_t Bucket(Coord coord) { return coord.GetHashCode(); }
  // Cells per unit of length.
  Fixp Resolution() const { return resolution_; }

  // Drops every bucket and every pair without telling the intersectors; their
  // registrations go stale (see Intersector::Reattach).
  void Clear() {
    intersectors_by_bucket_.clear();
    candidates_.Clear();
    ++generation_;
  }

  // The shape is read when the walk begins and at every shape test.
  IntersectionQuery EnumerateIntersections(const Shape& shape, uint32_t mask, const void* group = nullptr) {
    return IntersectionQuery(this, &shape, mask, group);
  }
  // The query keeps the shape by reference: a temporary would be gone before the walk.
  IntersectionQuery EnumerateIntersections(const Shape&& shape, uint32_t mask, const void* group = nullptr) = delete;

  // Appends to detector the cells of shape whose lower-left corner the shape
  // strictly contains; a shape centred on the origin records its footprint.
  void MountScan(std::vector<Coord>& detector, const Shape& shape) const {
    for (Coord cell : CellsOf(shape).Iterate()) {
      const Vec2 corner = Vec2(Fixp(cell.p), Fixp(cell.q)) / resolution_;
      if (shape.Contains(corner)) detector.push_back(cell);
    }
  }

  // The detector is read as the walk advances and must outlive it.
  ScanQuery EnumerateScan(const std::vector<Coord>& detector, Vec2 center, uint32_t mask, const void* group = nullptr) {
    return ScanQuery(this, &detector, center, mask, group);
  }
  ScanQuery EnumerateScan(const std::vector<Coord>&& detector, Vec2 center, uint32_t mask,
                          const void* group = nullptr) = delete;

  // Probes at origin, origin + step, ... for Ceil(distance / radius) + 1
  // steps; the last probe can lie up to one radius beyond target. A radius
  // that is not positive hits nothing.
  RaycastQuery Raycast(Fixp radius, Vec2 origin, Vec2 target) { return RaycastQuery(this, radius, origin, target); }

  MemberQuery EnumerateMemberIntersections() const { return MemberQuery(&candidates_); }

  // Test hooks.
  const Candidates& CandidatePairs() const { return candidates_; }
  // The intersectors filed under a bucket number, or null when it has no list.
  const std::vector<Intersector*>* IntersectorsIn(int32_t bucket) const {
    const auto found = intersectors_by_bucket_.find(bucket);
    return found == intersectors_by_bucket_.end() ? nullptr : &found->second.items;
  }

 private:
  // Room for this many intersectors in a new bucket list.
  static constexpr size_t kBucketReserve = 6;

  static Fixp ResolutionFor(Fixp bucket_size) {
    if (!(Fixp::Zero < bucket_size)) throw std::invalid_argument("IntersectionMap: bucket size must be positive");
    return Fixp::One / bucket_size;
  }

  Grid CellsOf(const Shape& shape) const { return Grid(shape.Min(), shape.Max(), resolution_); }

  const BucketList* FindBucket(Coord cell) const {
    const auto found = intersectors_by_bucket_.find(Bucket(cell));
    return found == intersectors_by_bucket_.end() ? nullptr : &found->second;
  }
  BucketList& ExistingBucket(Coord cell) {
    const auto found = intersectors_by_bucket_.find(Bucket(cell));
    if (found == intersectors_by_bucket_.end()) throw std::out_of_range("no such bucket");
    return found->second;
  }
  BucketList& BucketFor(Coord cell) {
    auto [found, inserted] = intersectors_by_bucket_.try_emplace(Bucket(cell));
    if (inserted) found->second.items.reserve(kBucketReserve);
    return found->second;
  }
  void CheckUnchanged(uint64_t generation, const BucketList* bucket, uint64_t bucket_version) const {
    if (generation != generation_ || (bucket != nullptr && bucket->version != bucket_version)) {
      throw CollectionModifiedError();
    }
  }

  // Fixed after construction.
  Fixp resolution_;
  // Registration state. Bucket lists stay (possibly empty) until Clear; the
  // node-based map keeps their addresses stable for the walks.
  std::unordered_map<int32_t, BucketList> intersectors_by_bucket_;
  Candidates candidates_;
  // Counts Clear calls: walks and registrations from before one are stale.
  uint64_t generation_ = 0;
  uint64_t last_pass_ = 0;
};

}  // namespace lockstep
