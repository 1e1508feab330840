// Lockstep kit hot paths: fixed-point products and quotients, vector length,
// an overlap query and a swept-circle cast among 1,000 shapes, and moving a
// shape through the cell map.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "match/simulation/lockstep/box.h"
#include "match/simulation/lockstep/circle.h"
#include "match/simulation/lockstep/fixp.h"
#include "match/simulation/lockstep/intersection_map.h"
#include "match/simulation/lockstep/rng.h"
#include "match/simulation/lockstep/vec2.h"

namespace {

using lockstep::Box;
using lockstep::Circle;
using lockstep::Fixp;
using lockstep::IntersectionMap;
using lockstep::Rng;
using lockstep::Shape;
using lockstep::Vec2;

// Measures fixed-point arithmetic and the cell map on repeatable data: each random generator here
// has a constant seed, so a run draws the same sequence again. The arithmetic benchmarks hand a
// lambda to RunOnOperands, which feeds it prepared operands. The spatial ones build a Field before
// the timed loop; it owns the shapes and their registrations in one map. This value has all 32
// bits set and is passed both when shapes register and when the overlap query runs.
constexpr uint32_t kAll = ~uint32_t{0};

std::vector<Fixp> Operands(int count) {
  Rng rng(1);
  std::vector<Fixp> values;
  for (int i = 0; i < count; ++i) values.push_back(rng.Get(Fixp(-1000), Fixp(1000)));
  return values;
}

// Applies op to successive pairs of 1,024 operands drawn from (-1000, 1000).
template <class Op>
void RunOnOperands(benchmark::State& state, Op op) {
  const std::vector<Fixp> values = Operands(1024);
  size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the index because 1,024 is a power of two: at i = 1023 the pair is
    // values[1023] and values[0]. Change the operand count and the mask together.
    benchmark::DoNotOptimize(op(values[i & 1023], values[(i + 1) & 1023]));
    ++i;
  }
}

void BM_FixpMultiply(benchmark::State& state) {
  RunOnOperands(state, [](Fixp a, Fixp b) { return a * b; });
}
BENCHMARK(BM_FixpMultiply);

void BM_FixpDivide(benchmark::State& state) {
  RunOnOperands(state, [](Fixp a, Fixp b) { return a / b; });
}
BENCHMARK(BM_FixpDivide);

void BM_Vec2Magnitude(benchmark::State& state) {
  RunOnOperands(state, [](Fixp a, Fixp b) { return Vec2::Magnitude(a, b); });
}
BENCHMARK(BM_Vec2Magnitude);

// 1,000 boxes and circles, 0.2 to 2 units across, on a 100 x 100 field in
// cells of 2 units.
class Field {
 public:
  using Map = IntersectionMap<int>;
  static constexpr int kShapes = 1000;

  Field() : map_(Fixp(2)) {
    Rng rng(7);
    for (int i = 0; i < kShapes; ++i) {
      const Vec2 at(rng.Get(Fixp(100)), rng.Get(Fixp(100)));
      const Fixp size = rng.Get(Fixp(0.2), Fixp(2));
      if (i % 2 == 0) {
        shapes_.push_back(std::make_unique<Box>(at, Vec2(size, size)));
      } else {
        // The circle takes half the drawn size, so its width matches that of a box: a size of 1.6
        // gives a radius of 0.8.
        shapes_.push_back(std::make_unique<Circle>(at, size / Fixp(2)));
      }
      // The intersector is tied to the shape just added, so the shape has to be pushed first.
      // Shapes are held by pointer, which keeps their addresses fixed while the vector grows. The
      // index i is the element that queries report.
      intersectors_.push_back(std::make_unique<Map::Intersector>(map_, *shapes_.back(), i, kAll));
    }
  }
  Map& map() { return map_; }
  Shape& shape(int i) { return *shapes_[i]; }
  Map::Intersector& intersector(int i) { return *intersectors_[i]; }

 private:
  // Members are destroyed in reverse order: intersectors first, then the shapes they refer to, and
  // the map last. Keep this order.
  Map map_;
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::vector<std::unique_ptr<Map::Intersector>> intersectors_;
};

void BM_IntersectionQuery(benchmark::State& state) {
  Field field;
  Rng rng(3);
  Circle query(Vec2::Zero, Fixp(5));
  int64_t hits = 0;
  for (auto _ : state) {
    query.center = Vec2(rng.Get(Fixp(100)), rng.Get(Fixp(100)));
    // Elements are the indices 0 to 999, so the comparison is true for each hit; it counts the
    // hits and makes the loop read every element.
    for (int element : field.map().EnumerateIntersections(query, kAll)) hits += element >= 0;
  }
  // kAvgIterations divides the total by the number of iterations, which gives the mean hits of one
  // query.
  state.counters["hits/query"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IntersectionQuery);

void BM_Raycast(benchmark::State& state) {
  Field field;
  Rng rng(5);
  int64_t hits = 0;
  for (auto _ : state) {
    // Casts run from the left edge at x = 0 to the right edge at x = 100, so each one crosses the
    // full width of the field at a random slope.
    const Vec2 origin(Fixp::Zero, rng.Get(Fixp(100)));
    const Vec2 target(Fixp(100), rng.Get(Fixp(100)));
    for (const auto& hit : field.map().Raycast(Fixp(0.5), origin, target)) hits += hit.intersected >= 0;
  }
  state.counters["hits/cast"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Raycast);

void BM_MoveAndReattach(benchmark::State& state) {
  Field field;
  Rng rng(9);
  int i = 0;
  for (auto _ : state) {
    Shape& shape = field.shape(i);
    shape.center = Vec2(rng.Get(Fixp(100)), rng.Get(Fixp(100)));
    // Assigning the center changes only the shape; Reattach then brings its place in the map up to
    // date, so it has to follow the move.
    field.intersector(i).Reattach();
    i = (i + 1) % Field::kShapes;
  }
}
BENCHMARK(BM_MoveAndReattach);

void BM_MemberIntersections(benchmark::State& state) {
  Field field;
  for (auto _ : state) {
    int64_t pairs = 0;
    // The shapes stay still here, so every iteration walks the same set of pairs.
    for (const auto& pair : field.map().EnumerateMemberIntersections()) pairs += pair.intersectorA != nullptr;
    benchmark::DoNotOptimize(pairs);
  }
}
BENCHMARK(BM_MemberIntersections);

}  // namespace
