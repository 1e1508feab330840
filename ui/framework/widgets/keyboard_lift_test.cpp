// The lift as a table over a 2436-high screen and an 800-high window.

#include "ui/framework/widgets/keyboard_lift.h"

#include <gtest/gtest.h>

namespace framework::widgets {
namespace {

TEST(KeyboardLift, TheWindowRisesOverTheKeyboardButKeepsItsTopDown) {
  struct Case {
    float keyboard, y, expected;
  };
  for (const Case& c : {Case{0.0f, -900.0f, -900.0f},        // no keyboard
                        Case{700.0f, -900.0f, -900.0f},      // bottom 1700 < free 1736: untouched
                        Case{1000.0f, -900.0f, -556.0f},     // 1700 - 1436 + 80 lifted
                        Case{1600.0f, -900.0f, -300.0f},     // the top stays 300 down
                        Case{1600.0f, -200.0f, -300.0f}}) {  // a window above 300 is pushed down to it
    EXPECT_FLOAT_EQ(KeyboardLift::LiftedWindowY(2436.0f, c.keyboard, c.y, 800.0f), c.expected) << c.keyboard;
  }
}

}  // namespace
}  // namespace framework::widgets
