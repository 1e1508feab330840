// The countdown reads its text as a whole decimal integer and writes it back as one.

#include "ui/screens/match_flow/gameplay_hud_pieces.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/world.h"

namespace match_flow {
namespace {

// Wires a countdown to a label on a separate object; both belong to the fixture's world, so the
// raw pointers are good only while it lives.
class CountdownTimerViewTest : public ::testing::Test {
 protected:
  CountdownTimerViewTest() {
    engine::GameObject* host = world.CreateGameObject("Countdown");
    countdown = host->AddComponent<CountdownTimerView>();
    text = world.CreateGameObject("CountdownText")->AddComponent<ui::Text>();
    countdown->_countdownText = text;
  }

  engine::World world;
  CountdownTimerView* countdown = nullptr;
  ui::Text* text = nullptr;
};

TEST_F(CountdownTimerViewTest, TheCountIsTheTextAsADecimalInteger) {
  countdown->SetCountdown(3);
  EXPECT_EQ(text->GetText(), "3");
  const struct {
    const char* text;
    int32_t count;
  } cases[] = {{"10", 10}, {"0", 0}, {"-4", -4}, {"+7", 7}, {" 12 ", 12}, {"2147483647", 2147483647}};
  // SetText goes round SetCountdown, so forms that it would not write itself, such as "+7" and "
  // 12 ", are read too.
  for (const auto& [shown, count] : cases) {
    text->SetText(shown);
    EXPECT_EQ(countdown->Countdown(), count) << shown;
  }
}

TEST_F(CountdownTimerViewTest, ATextThatIsNotADecimalIntegerFailsToRead) {
  // "3x" and "1.5" begin with a valid number and fail on what is left; "" and " " hold no digits
  // at all.
  for (const char* shown : {"3x", "7 seconds", "", " ", "x3", "1.5", "+-2", "--2"}) {
    text->SetText(shown);
    EXPECT_THROW(countdown->Countdown(), std::invalid_argument) << '"' << shown << '"';
  }
  // One above the int32_t maximum: well formed, so it must give out_of_range and not
  // invalid_argument.
  text->SetText("2147483648");
  EXPECT_THROW(countdown->Countdown(), std::out_of_range);
}

}  // namespace
}  // namespace match_flow
