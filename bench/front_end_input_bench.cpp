// The swipe recognizer on the input tests' pitch (camera, ground box, screen
// plane): one finger update that takes a sample (two ray casts and the
// ongoing kick report), one lift of a 20-sample swipe (classification and
// the final reports), and the heap allocations of a whole gesture (counted
// by the replaced operator new of allocation_counting.h; reported, not
// asserted). Read the time per call in nanoseconds.

#include <benchmark/benchmark.h>

#include "bench/allocation_counting.h"
#include "match/front_end/input/input_test_support.h"

namespace front_end {
namespace {

using engine::Vector2;

constexpr Vector2 kStart{540.0f, 600.0f};
// Why 6: just past the production sample spacing of 5 pixels.
constexpr float kStepPixels = 6.0f;
constexpr int kSamplesPerSwipe = 20;

FingerInput::Finger Swipe(testing::Pitch& pitch, int samples) {
  FingerInput::Finger finger(1, kStart, 0, 0.0f);
  finger.gesture = FingerInput::Finger::Gesture::Swipe;
  pitch.recognizer->OnFingerBegin(finger);
  for (int i = 1; i < samples; ++i) {
    finger.currentPixel = kStart + Vector2{0.0f, kStepPixels * static_cast<float>(i)};
    finger.totalTime += testing::kFrame;
    pitch.recognizer->OnFingerUpdate(finger);
  }
  return finger;
}

void BM_FingerUpdateWithSampling(benchmark::State& state) {
  testing::Pitch pitch;
  pitch.listener->log.reserve(1 << 20);
  FingerInput::Finger finger = Swipe(pitch, 1);
  int taken = 1;
  for (auto _ : state) {
    finger.currentPixel.y += kStepPixels;
    finger.totalTime += testing::kFrame;
    pitch.recognizer->OnFingerUpdate(finger);
    if (++taken == 200) {  // a fresh swipe keeps the curve and length sums short
      state.PauseTiming();
      pitch.recognizer->OnFingerEnd(finger);
      pitch.listener->log.clear();
      finger = Swipe(pitch, 1);
      taken = 1;
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FingerUpdateWithSampling);

void BM_LiftOfATwentySampleSwipe(benchmark::State& state) {
  testing::Pitch pitch;
  for (auto _ : state) {
    state.PauseTiming();
    pitch.listener->log.clear();
    FingerInput::Finger finger = Swipe(pitch, kSamplesPerSwipe);
    state.ResumeTiming();
    pitch.recognizer->OnFingerEnd(finger);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LiftOfATwentySampleSwipe);

void BM_AllocationsPerGesture(benchmark::State& state) {
  testing::Pitch pitch;
  pitch.listener->log.reserve(1 << 20);
  // Warm the sample lists so their storage is reused, as in a match.
  FingerInput::Finger warm = Swipe(pitch, kSamplesPerSwipe);
  pitch.recognizer->OnFingerEnd(warm);
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    FingerInput::Finger finger = Swipe(pitch, kSamplesPerSwipe);
    pitch.recognizer->OnFingerEnd(finger);
    if (pitch.listener->log.size() > (1 << 19)) pitch.listener->log.clear();
  }
  state.counters["allocs/gesture"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AllocationsPerGesture);

}  // namespace
}  // namespace front_end
