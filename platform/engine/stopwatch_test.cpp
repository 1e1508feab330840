/*
 * One test drives the stopwatch through a world's frames, the other through a microsecond counter
 * that it moves by hand, which makes exact truncation and summing checks possible.
 */
#include "platform/engine/stopwatch.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/engine/world.h"

namespace engine {
namespace {

void RunFrames(World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.RunFrame(1.0f / 60.0f);
}

TEST(Stopwatch, CountsTheWorldsRealTimeWhateverTheTimeScale) {
  World world;
  Stopwatch watch = Stopwatch::StartNew(world);
  RunFrames(world, 600);
  EXPECT_EQ(watch.ElapsedMilliseconds(), 10000);
  // At scale zero game time stands still, so the further 1000 ms can only come from unscaled time.
  world.GetTime().SetTimeScale(0.0f);
  RunFrames(world, 60);
  EXPECT_EQ(watch.ElapsedMilliseconds(), 11000);
}

TEST(Stopwatch, StopKeepsStartSumsResetAndRestartGoBackToZero) {
  // A start far from zero shows that only differences between clock readings count.
  int64_t now_us = 5'000'000;
  Stopwatch watch([&now_us] { return now_us; });
  EXPECT_FALSE(watch.IsRunning());
  now_us += 1000;
  EXPECT_EQ(watch.ElapsedMilliseconds(), 0);

  watch.Start();
  now_us += 1999;
  EXPECT_EQ(watch.ElapsedMilliseconds(), 1);  // truncated
  watch.Start();                              // running already: no restart
  now_us += 1;
  EXPECT_EQ(watch.ElapsedMilliseconds(), 2);
  watch.Stop();
  now_us += 50'000;
  EXPECT_EQ(watch.ElapsedMilliseconds(), 2);
  watch.Start();
  now_us += 3000;
  // 2000 us banked by Stop plus 3000 us of this run; the 50 ms spent stopped are left out.
  EXPECT_EQ(watch.ElapsedMilliseconds(), 5);

  watch.Restart();
  EXPECT_TRUE(watch.IsRunning());
  now_us += 7000;
  EXPECT_EQ(watch.ElapsedMilliseconds(), 7);
  watch.Reset();
  EXPECT_FALSE(watch.IsRunning());
  now_us += 7000;
  EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
}

}  // namespace
}  // namespace engine
