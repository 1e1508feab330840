/*
 * Checks that vibration counts are kept per world and can be reset.
 */
#include "platform/native/vibration.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace native {
namespace {

TEST(Vibration, EachWorldRecordsItsOwnCalls) {
  engine::World a, b;
  Vibration::Of(a).Vibrate();
  Vibration::Of(a).Vibrate();
  EXPECT_EQ(Vibration::Of(a).Count(), 2);
  // Zero here shows that the two calls on a left b's counter alone.
  EXPECT_EQ(Vibration::Of(b).Count(), 0);
  Vibration::Of(a).ResetCount();
  EXPECT_EQ(Vibration::Of(a).Count(), 0);
}

}  // namespace
}  // namespace native
