/*
 * Checks how IntersectionMap files shapes into buckets by the grid cells that their bounding boxes
 * cover, and how candidate pairs, overlap queries, cell scans and ray probes read those buckets
 * back. The small tests use hand-picked coordinates and compare exact cell ranges, pair counts and
 * yield order. A shape's move reaches the map only through its Intersector, so the tests assign
 * the centre first and call Reattach second. The fixture at the end applies random operations to
 * one map and compares it with a brute-force answer after each step.
 */
#include "match/simulation/lockstep/intersection_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "match/simulation/lockstep/box.h"
#include "match/simulation/lockstep/circle.h"

namespace lockstep {
namespace {

using Map = IntersectionMap<int>;
using Intersector = Map::Intersector;

// Shares a bit with every mask except 0, so an element registered with mask 0 stays hidden even
// from this one.
constexpr uint32_t kAll = ~uint32_t{0};

Vec2 V(double x, double y) { return Vec2(Fixp(x), Fixp(y)); }

template <class Range>
std::vector<int> Elements(const Range& range) {
  std::vector<int> elements;
  for (int e : range) elements.push_back(e);
  return elements;
}

// Keeps the order inside each pair and the order of the walk, so comparisons against a literal
// list are order-sensitive. Only pairs that pass the exact shape test come out, unlike the raw
// candidates that PairCount reads.
std::vector<std::pair<int, int>> Members(Map& map) {
  std::vector<std::pair<int, int>> pairs;
  for (const Map::IntersectionPair& pair : map.EnumerateMemberIntersections()) {
    pairs.emplace_back(pair.intersectorA->Element(), pair.intersectorB->Element());
  }
  return pairs;
}

// The lookup does not depend on the order of the two: a pair created by b's registration is
// yielded as (b, a), yet it is found here as {&a, &b}.
int PairCount(const Map& map, Intersector& a, Intersector& b) { return map.CandidatePairs().Count({&a, &b}); }

// A shape that is only its bounding box.
class Bounds final : public Shape {
 public:
  // The inherited center holds the lower-left corner here, not the middle, which is why Min() can
  // return it directly.
  Bounds(Vec2 min, Vec2 max) : Shape(min), max_(max) {}
  Vec2 Min() const override { return center; }
  Vec2 Max() const override { return max_; }
  // Answering true leaves the bounding box as the only thing that can keep this shape out of a
  // result.
  bool IsIntersecting(const Shape&) const override { return true; }
  Vec2 GetIntersectionResolution(const Shape&) const override { return Vec2::Zero; }
  bool Contains(Vec2) const override { return false; }

 private:
  Vec2 max_;
};

TEST(IntersectionMap, BoundOnACellLineBelongsToTheNextCell) {
  Map map(Fixp::One);
  const Bounds bounds(V(0.2, 0.2), V(1.0, 0.8));
  Intersector intersector(map, bounds, 1, kAll);
  // Grid lists minP, minQ, maxP, maxQ. The upper x bound 1.0 lies exactly on the line between
  // cells 0 and 1 and counts as cell 1, while y from 0.2 to 0.8 stays in row 0.
  EXPECT_EQ(intersector.Cells(), Grid(0, 0, 1, 0));
  EXPECT_EQ(map.Resolution(), Fixp::One);
  // Resolution is the reciprocal of the cell size, in Fixp division; comparing with the same Fixp
  // quotient avoids depending on how 1/3 is rounded.
  EXPECT_EQ(Map(Fixp(3)).Resolution(), Fixp::One / Fixp(3));
}

TEST(IntersectionMap, PairCountsFollowSharedCells) {
  Map map(Fixp::One);
  // The second argument is the full size: x runs from 0.3 to 2.7 and y from 1.1 to 1.9.
  Box a(V(1.5, 1.5), V(2.4, 0.8));  // cells (0..2, 1)
  Box b(V(1.5, 1.5), V(2.4, 0.8));
  Intersector ia(map, a, 1, kAll);
  Intersector ib(map, b, 2, kAll);
  EXPECT_EQ(PairCount(map, ia, ib), 3);
  EXPECT_EQ(Members(map), (std::vector<std::pair<int, int>>{{2, 1}}));  // created by b's registration

  // b now starts at 2.8 while a ends at 2.7. They meet in cell (2, 1) only, so the pair stays a
  // candidate with count 1, but the exact test keeps it out of the member walk.
  b.center = V(4, 1.5);  // cells (2..5, 1): one shared, boxes apart
  ib.Reattach();
  EXPECT_EQ(PairCount(map, ia, ib), 1);
  EXPECT_TRUE(Members(map).empty());

  // With x from 8.8 to 11.2 no cell is shared. The last count is taken away, and the pair must
  // vanish from the candidates rather than stay with count 0.
  b.center = V(10, 1.5);
  ib.Reattach();
  EXPECT_EQ(PairCount(map, ia, ib), 0);
  EXPECT_TRUE(map.CandidatePairs().Empty());
}

TEST(IntersectionMap, ReattachWithinTheSameCellsChangesNothing) {
  Map map(Fixp::One);
  Box a(V(0.5, 0.5), V(0.2, 0.2));
  Box b(V(0.5, 0.5), V(0.2, 0.2));
  Intersector ia(map, a, 1, kAll);
  Intersector ib(map, b, 2, kAll);
  ASSERT_EQ(Members(map).size(), 1u);
  // a covers 0.4 to 0.6 and b now covers 0.7 to 0.9 on both axes.
  b.center = V(0.8, 0.8);  // still cell (0, 0), no longer overlapping
  ib.Reattach();
  EXPECT_EQ(PairCount(map, ia, ib), 1);
  // Bucket 0 is the one of cell (0, 0). The unchanged order shows that b was not removed and
  // appended again.
  EXPECT_EQ(*map.IntersectorsIn(0), (std::vector<Intersector*>{&ia, &ib}));
  EXPECT_TRUE(Members(map).empty());  // the exact test sees the move
}

TEST(IntersectionMap, OverlapQueryYieldsOnceScanOncePerCell) {
  Map map(Fixp::One);
  Box big(V(1, 1), V(1.5, 1.5));  // cells (0..1, 0..1)
  Intersector element(map, big, 7, kAll);
  const Box query(V(1, 1), V(1.8, 1.8));
  // The element sits in four buckets, and the query covers those four cells as well, yet an
  // overlap query must report it once.
  EXPECT_EQ(Elements(map.EnumerateIntersections(query, kAll)), std::vector<int>{7});

  std::vector<Coord> detector;
  // The detector holds cell offsets around a scan's origin, p in the outer order and q in the
  // inner. The box reaches from -2.25 to 2.25 and gives -2 to 2 on both axes. Taking the floor, as
  // registration does with bounds, would add -3 on the lower side only.
  map.MountScan(detector, Box(V(0, 0), V(4.5, 4.5)));
  EXPECT_EQ(detector,
            (std::vector<Coord>{{-2, -2}, {-2, -1}, {-2, 0}, {-2, 1}, {-2, 2}, {-1, -2}, {-1, -1}, {-1, 0}, {-1, 1},
                                {-1, 2},  {0, -2},  {0, -1}, {0, 0},  {0, 1},  {0, 2},   {1, -2},  {1, -1}, {1, 0},
                                {1, 1},   {1, 2},   {2, -2}, {2, -1}, {2, 0},  {2, 1},   {2, 2}}));
  std::vector<Coord> square;
  map.MountScan(square, Box(V(0, 0), V(2.5, 2.5)));
  EXPECT_EQ(square, (std::vector<Coord>{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}));
  const std::vector<Coord> four{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  // A scan visits the listed cells one by one without remembering what it has yielded, so the
  // element comes out once for each of its four cells. Callers that need distinct elements must
  // remove the repeats themselves.
  EXPECT_EQ(Elements(map.EnumerateScan(four, V(0.5, 0.5), kAll)), (std::vector<int>{7, 7, 7, 7}));
  // The same offsets, now taken around (5, 5), land on cells where nothing is registered.
  EXPECT_EQ(Elements(map.EnumerateScan(four, V(5, 5), kAll)), std::vector<int>{});
}

TEST(IntersectionMap, MasksAndGroupsFilterEveryQuery) {
  Map map(Fixp::One);
  // Both hold 0 on purpose: a group is told apart by its address, not by the value stored there.
  const int team_a = 0;
  const int team_b = 0;
  const Box shape(V(0.5, 0.5), V(0.5, 0.5));
  Intersector hidden(map, shape, 1, 0);
  Intersector in_a(map, shape, 2, 1, &team_a);
  Intersector in_b(map, shape, 3, 1, &team_b);
  Intersector loner(map, shape, 4, 2);
  const Box query(V(0.5, 0.5), V(0.2, 0.2));
  // Element 1 drops out because its mask is 0, and element 2 because it has the caller's own
  // group. The loner has no group, so the group rule cannot exclude it.
  EXPECT_EQ(Elements(map.EnumerateIntersections(query, kAll, &team_a)), (std::vector<int>{3, 4}));
  // With a null group only the masks decide: 1 & 2 is 0, so the loner drops out and both teams
  // remain.
  EXPECT_EQ(Elements(map.EnumerateIntersections(query, 1, nullptr)), (std::vector<int>{2, 3}));
  const std::vector<Coord> origin_cell{{0, 0}};
  EXPECT_EQ(Elements(map.EnumerateScan(origin_cell, Vec2::Zero, kAll, &team_b)), (std::vector<int>{2, 4}));
  std::vector<int> cast;
  // Origin and target coincide, so there is a single probe and each element can be hit at most
  // once. Neither mask nor group is passed, and the element with mask 0 is still left out.
  for (const RayHit<int>& hit : map.Raycast(Fixp(0.25), V(0.5, 0.5), V(0.5, 0.5))) cast.push_back(hit.intersected);
  EXPECT_EQ(cast, (std::vector<int>{2, 3, 4}));
  // Same non-null group never pairs; masks without a shared bit never pair.
  EXPECT_EQ(PairCount(map, in_a, in_b), 1);
  EXPECT_EQ(PairCount(map, in_a, loner), 0);
  EXPECT_EQ(PairCount(map, hidden, in_a), 0);
  Intersector same_team(map, shape, 5, 1, &team_a);
  EXPECT_EQ(PairCount(map, in_a, same_team), 0);
  EXPECT_FALSE(in_a.CanIntersect(same_team));
  EXPECT_TRUE(in_a.CanIntersect(in_b));
}

TEST(IntersectionMap, RaycastProbesEveryRadiusUpToTheTarget) {
  Map map(Fixp::One);
  // The wall spans x from -10 to 30, so each probe below overlaps it and the hits list the probe
  // centres one for one.
  const Box wall(V(10, 0), V(40, 0.2));
  Intersector element(map, wall, 5, 1);
  const auto probes = [&map](Fixp radius, Vec2 origin, Vec2 target) {
    std::vector<Vec2> centers;
    for (const RayHit<int>& hit : map.Raycast(radius, origin, target)) {
      EXPECT_EQ(hit.intersected, 5);
      centers.push_back(hit.contact->center);
    }
    return centers;
  };
  // Ceil(2) + 1 probes, at 0, 1 and 2 radii.
  EXPECT_EQ(probes(Fixp::One, V(10, 0), V(12, 0)), (std::vector<Vec2>{V(10, 0), V(11, 0), V(12, 0)}));
  // Distance 0 still gives Ceil(0) + 1 = 1 probe, at the origin, whatever the radius.
  EXPECT_EQ(probes(Fixp(2), V(10, 0), V(10, 0)), std::vector<Vec2>{V(10, 0)});
  // The last probe may lie beyond the target: Ceil(1.5) + 1 = 3.
  EXPECT_EQ(probes(Fixp::One, V(10, 0), V(8.5, 0)), (std::vector<Vec2>{V(10, 0), V(9, 0), V(8, 0)}));
  // Probes are spaced one radius apart, so a zero radius offers no step to walk by; the cast
  // yields nothing instead of dividing by it or looping.
  EXPECT_TRUE(probes(Fixp::Zero, V(10, 0), V(12, 0)).empty());
}

TEST(IntersectionMap, RaycastHitsAnElementAtEachProbeItOverlaps) {
  Map map(Fixp::One);
  const Box wall(V(5, 0), V(4, 1));
  Intersector element(map, wall, 9, 1);
  int hits = 0;
  // A distance of 10 at radius 0.5 gives 21 probes. Those centred at 2.5 and 7.5 only touch the
  // wall, and touching is no overlap, so the hits are the 9 centres from 3.0 to 7.0 in steps of
  // 0.5. Hits on one element are not merged.
  for (const RayHit<int>& hit : map.Raycast(Fixp(0.5), V(0, 0), V(10, 0))) hits += hit.intersected == 9;
  EXPECT_EQ(hits, 9);  // probe centres 3.0 .. 7.0 reach the wall (3, 7) by less than a radius
}

TEST(IntersectionMap, CollidingBucketNumbersShareOneList) {
  Map map(Fixp::One);
  // The rest of the test depends on this collision. If the bucket formula changes, two other
  // colliding cells have to be chosen here and in the boxes below.
  ASSERT_EQ(Map::Bucket(Coord(10007, 0)), Map::Bucket(Coord(0, 1)));
  const Box far(V(10007.5, 0.5), V(0.5, 0.5));
  const Box near(V(0.5, 1.5), V(0.5, 0.5));
  Intersector a(map, far, 1, kAll);
  Intersector b(map, near, 2, kAll);
  // The count comes from shared buckets, so shapes some ten thousand units apart become
  // candidates. Code that reads CandidatePairs directly must still run a shape test.
  EXPECT_EQ(PairCount(map, a, b), 1);
  EXPECT_TRUE(Members(map).empty());
  const Box query(V(0.5, 1.5), V(0.2, 0.2));
  EXPECT_EQ(Elements(map.EnumerateIntersections(query, kAll)), std::vector<int>{2});
  const std::vector<Coord> cell{{0, 1}};
  // A scan makes no shape test, so it also returns element 1, which is registered in a distant
  // cell with the same bucket number.
  EXPECT_EQ(Elements(map.EnumerateScan(cell, Vec2::Zero, kAll)), (std::vector<int>{1, 2}));
}

TEST(IntersectionMap, DetachAndDestructionLeaveEveryBucketAndPair) {
  Map map(Fixp::One);
  const Box shape(V(1, 1), V(1.5, 1.5));
  Intersector kept(map, shape, 1, kAll);
  {
    // Destruction alone has to unregister it. A pointer left in one of the four buckets, or in a
    // pair, would dangle after this scope.
    Intersector gone(map, shape, 2, kAll);
    EXPECT_EQ(PairCount(map, kept, gone), 4);
  }
  EXPECT_TRUE(map.CandidatePairs().Empty());
  EXPECT_EQ(*map.IntersectorsIn(0), std::vector<Intersector*>{&kept});
  Intersector other(map, shape, 3, kAll);
  other.Detach();
  // Empty cells mark the detached state. They differ from the cells the shape covers, so the next
  // Reattach registers it again although the shape has not moved.
  EXPECT_EQ(other.Cells(), Grid::Empty);
  EXPECT_TRUE(map.CandidatePairs().Empty());
  other.Reattach();
  EXPECT_EQ(PairCount(map, kept, other), 4);
}

TEST(IntersectionMap, RegistrationsFromBeforeClearFailOnceThenRecover) {
  Map map(Fixp::One);
  Box shape(V(0.5, 0.5), V(0.5, 0.5));
  Intersector stale(map, shape, 1, kAll);
  Intersector also_stale(map, shape, 2, kAll);
  map.Clear();
  EXPECT_EQ(map.IntersectorsIn(0), nullptr);
  // An Intersector keeps its own copy of the covered cells, and Clear empties only the map's side.
  EXPECT_EQ(stale.Cells(), Grid(0, 0, 0, 0));  // not told
  stale.Reattach();                            // same cells: nothing
  // Both intersectors refer to this one shape. The move changes the cells of both, but a
  // registration is touched only when its own Intersector is called.
  shape.center = V(2.5, 0.5);
  // Leaving cell (0, 0) means removing itself from a list that Clear has dropped, hence the throw.
  // The stored cells are emptied all the same, so the second Reattach has nothing to remove and
  // simply registers cell (2, 0).
  EXPECT_THROW(stale.Reattach(), std::out_of_range);
  EXPECT_EQ(stale.Cells(), Grid::Empty);
  stale.Reattach();
  EXPECT_EQ(stale.Cells(), Grid(2, 0, 2, 0));
  EXPECT_THROW(also_stale.Detach(), std::out_of_range);
  EXPECT_EQ(also_stale.Cells(), Grid::Empty);
  // Both use this shape, but only element 1 has registered again.
  EXPECT_EQ(Elements(map.EnumerateIntersections(shape, kAll)), std::vector<int>{1});
}

TEST(IntersectionMap, ChangingAWalkedListFailsTheWalk) {
  Map map(Fixp::One);
  Box a(V(0.5, 0.5), V(0.5, 0.5));
  Box b(V(0.5, 0.5), V(0.5, 0.5));
  Intersector ia(map, a, 1, kAll);
  Intersector ib(map, b, 2, kAll);

  const Box probe(V(0.5, 0.5), V(0.5, 0.5));
  auto query = map.EnumerateIntersections(probe, kAll);
  auto walk = query.begin();
  ASSERT_EQ(*walk, 1);
  // Moving b to cell (5, 0) takes it out of the very list the walk stands in. The next increment
  // must report this rather than step through a changed vector.
  b.center = V(5.5, 0.5);
  ib.Reattach();
  EXPECT_THROW(++walk, CollectionModifiedError);

  auto members = map.EnumerateMemberIntersections();
  b.center = V(0.5, 0.5);
  ib.Reattach();
  // The range was made before b came back, but the walk starts only here. Changes made before
  // begin() therefore do not count against it.
  auto member_walk = members.begin();
  ASSERT_FALSE(member_walk == std::default_sentinel);
  map.Clear();
  EXPECT_THROW(++member_walk, CollectionModifiedError);

  // A list the walk has left may change.
  Map wide(Fixp::One);
  Box left(V(0.5, 0.5), V(0.5, 0.5));
  Box right(V(1.5, 0.5), V(0.5, 0.5));
  Intersector il(wide, left, 1, kAll);
  Intersector ir(wide, right, 2, kAll);
  const Box span(V(1, 0.5), V(1.5, 0.5));
  // The span covers x from 0.25 to 1.75, that is cells 0 and 1, with one element in each. The walk
  // therefore passes from one list to another.
  auto both = wide.EnumerateIntersections(span, kAll);
  auto first = both.begin();
  ASSERT_EQ(*first, 1);
  ++first;
  ASSERT_EQ(*first, 2);
  left.center = V(0.25, 0.5);
  // The walk now stands in the list of cell 1, so emptying the list of cell 0 does not disturb it.
  // Detaching an element of the current list would.
  il.Detach();
  ++first;
  EXPECT_TRUE(first == std::default_sentinel);
}

TEST(IntersectionMap, EachBeginRunsTheQueryAfresh) {
  Map map(Fixp::One);
  const Box shape(V(0.5, 0.5), V(0.5, 0.5));
  Intersector element(map, shape, 1, kAll);
  const auto query = map.EnumerateIntersections(shape, kAll);
  EXPECT_EQ(Elements(query), std::vector<int>{1});
  EXPECT_EQ(Elements(query), std::vector<int>{1});
  // Two walks advanced in alternation each examine the element.
  auto first = query.begin();
  // Each walk needs its own record of the elements it has seen. A mark shared through the map or
  // the query would make the second walk skip the element as already yielded.
  auto second = query.begin();
  EXPECT_FALSE(first == std::default_sentinel);
  EXPECT_FALSE(second == std::default_sentinel);
}

TEST(IntersectionMap, NullElementOnlyLogs) {
  // The element type is a pointer so that a null element can be expressed at all.
  IntersectionMap<const int*> map(Fixp::One);
  const Box shape(V(0.5, 0.5), V(0.5, 0.5));
  testing::internal::CaptureStderr();
  IntersectionMap<const int*>::Intersector element(map, shape, nullptr, kAll);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ASSERTION FAILED\n");
  // The failed assertion neither throws nor stops the constructor: the intersector is registered
  // in its cell as usual.
  EXPECT_EQ(element.Cells(), Grid(0, 0, 0, 0));
}

TEST(IntersectionMap, BucketSizeMustBePositive) {
  // Without the cast, Map(Fixp::Zero); would be parsed as a declaration, not as the construction
  // of a temporary. Fixp(-1) cannot be read that way and needs no cast.
  EXPECT_THROW((void)Map(Fixp::Zero), std::invalid_argument);
  EXPECT_THROW(Map(Fixp(-1)), std::invalid_argument);
}

// Random moves, resizes, detaches and re-attaches from a fixed seed, checked
// after every step against brute force over all shapes: pair counts equal
// shared cells, queries equal exact tests.
class IntersectionMapModel : public ::testing::Test {
 protected:
  static constexpr int kElements = 24;

  void SetUp() override {
    for (int i = 0; i < kElements; ++i) {
      if (i % 2 == 0) {
        shapes_.push_back(std::make_unique<Box>(RandomPoint(), RandomSize()));
      } else {
        shapes_.push_back(std::make_unique<Circle>(RandomPoint(), RandomSize().x));
      }
      const void* group = groups_[random_() % 3];
      // Masks run from 1 to 3. Masks 1 and 2 share no bit while 3 matches both, so allowed and
      // forbidden pairs both occur, and no element is hidden by mask 0.
      intersectors_.push_back(std::make_unique<Intersector>(map_, *shapes_[i], i, 1 + random_() % 3, group));
      attached_.push_back(true);
    }
  }

  // One unit is 1 << 20 raw, so coordinates lie in [0, 20).
  Vec2 RandomPoint() {
    return Vec2(Fixp::FromRawData(random_() % (20 << 20)), Fixp::FromRawData(random_() % (20 << 20)));
  }
  // Raw sizes run from 1 to 3 << 20, so neither value is zero and the largest is exactly 3 units.
  Vec2 RandomSize() {
    return Vec2(Fixp::FromRawData(1 + random_() % (3 << 20)), Fixp::FromRawData(1 + random_() % (3 << 20)));
  }

  // Changes one random shape and then tells the map. Moving has twice the weight of the other
  // choices. A detached element that gets picked is attached again, whichever case was drawn.
  void Step() {
    const int i = static_cast<int>(random_() % kElements);
    Shape& shape = *shapes_[i];
    switch (random_() % 5) {
      case 0:
      case 1:
        shape.center = RandomPoint();
        break;
      case 2:
        // Less than one unit to the right, so the shape often keeps its cells or changes only some
        // of them.
        shape.center += Vec2(Fixp::FromRawData(random_() % (1 << 20)), Fixp::Zero);
        break;
      case 3:
        // SetUp creates only boxes and circles, so a shape that is not a box can be cast to
        // Circle.
        if (shape.Kind() == ShapeKind::kBox) {
          static_cast<Box&>(shape).ResizeTo(RandomSize());
        } else {
          static_cast<Circle&>(shape).ResizeTo(RandomSize().y);
        }
        break;
      case 4:
        if (attached_[i]) {
          intersectors_[i]->Detach();
          attached_[i] = false;
          // Returns before the Reattach below, which would undo the detach at once.
          return;
        }
        break;
    }
    intersectors_[i]->Reattach();
    attached_[i] = true;
  }

  // Bounds are inclusive, hence the + 1: columns 0..2 and 2..5 give 2 - 2 + 1 = 1. A result of
  // zero or less on either axis means no common cell. The result equals the map's count only while
  // the cells in use have distinct bucket numbers, so the model keeps its shapes in a small area.
  int SharedCells(const Intersector& a, const Intersector& b) const {
    const Grid& ga = a.Cells();
    const Grid& gb = b.Cells();
    const int64_t p = std::min(ga.maxP, gb.maxP) - int64_t{std::max(ga.minP, gb.minP)} + 1;
    const int64_t q = std::min(ga.maxQ, gb.maxQ) - int64_t{std::max(ga.minQ, gb.minQ)} + 1;
    return p > 0 && q > 0 ? static_cast<int>(p * q) : 0;
  }

  // Uses ASSERT macros, which return from this function only, so the caller must check for fatal
  // failures itself.
  void Verify() {
    std::set<std::pair<int, int>> overlapping;
    for (int i = 0; i < kElements; ++i) {
      for (int j = i + 1; j < kElements; ++j) {
        Intersector& a = *intersectors_[i];
        Intersector& b = *intersectors_[j];
        const bool both = attached_[i] && attached_[j] && a.CanIntersect(b);
        const int expected = both ? SharedCells(a, b) : 0;
        ASSERT_EQ(PairCount(map_, a, b), expected) << i << " and " << j;
        // A positive count already implies that both are attached and that masks and groups allow
        // the pair, so only the exact test is left to apply.
        if (expected > 0 && shapes_[i]->IsIntersecting(*shapes_[j])) overlapping.emplace(i, j);
      }
    }
    std::set<std::pair<int, int>> members;
    for (const Map::IntersectionPair& pair : map_.EnumerateMemberIntersections()) {
      const int a = pair.intersectorA->Element();
      const int b = pair.intersectorB->Element();
      // The order within a pair depends on who registered last, so it is normalised to match i <
      // j. A failed insertion means that the walk yielded one pair twice.
      ASSERT_TRUE(members.emplace(std::min(a, b), std::max(a, b)).second) << "pair yielded twice";
    }
    ASSERT_EQ(members, overlapping);

    const Circle query(RandomPoint(), RandomSize().x);
    const uint32_t mask = 1 + random_() % 3;
    const void* group = groups_[random_() % 3];
    std::set<int> expected;
    for (int i = 0; i < kElements; ++i) {
      if (attached_[i] && intersectors_[i]->CanIntersect(mask, group) && query.IsIntersecting(*shapes_[i])) {
        expected.insert(i);
      }
    }
    const std::vector<int> found = Elements(map_.EnumerateIntersections(query, mask, group));
    ASSERT_EQ(std::set<int>(found.begin(), found.end()), expected);
    // The set comparison above hides repeats; comparing sizes brings them out.
    ASSERT_EQ(found.size(), expected.size()) << "an element yielded twice";
  }

  std::mt19937 random_{1226};
  int group_a_ = 0;
  int group_b_ = 0;
  const void* groups_[3] = {nullptr, &group_a_, &group_b_};
  // Declared before the intersectors, and so destroyed after them: each one unregisters itself
  // from this map when it is destroyed.
  Map map_{Fixp(2)};
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::vector<std::unique_ptr<Intersector>> intersectors_;
  std::vector<bool> attached_;
};

TEST_F(IntersectionMapModel, MatchesBruteForceUnderRandomOperations) {
  for (int step = 0; step < 600; ++step) {
    Step();
    // Stops at the first bad step; without the wrapper the loop would run on after a failed
    // assertion in Verify.
    ASSERT_NO_FATAL_FAILURE(Verify()) << "step " << step;
  }
}

}  // namespace
}  // namespace lockstep
