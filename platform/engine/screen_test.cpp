/*
 * Checks that a world's screen swaps its sides only on a turn between portrait and landscape, and
 * that key presses and releases show up in the input state once a frame has run.
 */
#include "platform/engine/screen.h"

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

TEST(Screen, TurningTheDeviceSwapsTheSidesOnlyBetweenPortraitAndLandscape) {
  World world;
  Screen& screen = world.GetScreen();
  screen.SetSize(1125, 2436);
  EXPECT_EQ(screen.Orientation(), DeviceOrientation::kPortrait);
  screen.SetOrientation(DeviceOrientation::kLandscapeLeft);
  EXPECT_EQ(screen.Width(), 2436);
  EXPECT_EQ(screen.Height(), 1125);
  screen.SetOrientation(DeviceOrientation::kLandscapeRight);  // still landscape
  EXPECT_EQ(screen.Width(), 2436);
  screen.SetOrientation(DeviceOrientation::kPortrait);
  EXPECT_EQ(screen.Width(), 1125);
  EXPECT_EQ(screen.Height(), 2436);
  // A second world still reports portrait, so orientation is held per world and not shared.
  World other;
  EXPECT_EQ(other.GetScreen().Orientation(), DeviceOrientation::kPortrait);
}

TEST(Screen, TheMatchKeysArriveThroughTheFrameLoop) {
  World world;
  const KeyCode keys[] = {KeyCode::kMinus, KeyCode::kAlpha0, KeyCode::kAlpha9, KeyCode::kA,
                          KeyCode::kW,     KeyCode::kS,      KeyCode::kD};
  for (KeyCode key : keys) {
    // Input is changed before the frame that should report it, and each key is released before the
    // next is pressed, so every key is checked alone.
    world.GetInput().PressKey(key);
    world.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(world.GetInput().GetKeyDown(key)) << static_cast<int>(key);
    world.GetInput().ReleaseKey(key);
    world.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(world.GetInput().GetKey(key)) << static_cast<int>(key);
  }
}

}  // namespace
}  // namespace engine
