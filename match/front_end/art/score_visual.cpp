/*
 * Turns scores and ball speeds into digit lists and writes them to the materials of digit
 * renderers. ScoreVisual fills one list per world and hands it straight to a NumberDisplay, which
 * copies the digits into shader values before the list is refilled. Both classes record in Awake
 * which of their pointers are set, and later calls rely on those flags.
 */
#include "match/front_end/art/score_visual.h"

#include <cmath>
#include <functional>
#include <limits>

#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

struct SharedDigits {
  std::vector<int32_t> digits;
};

// Truncated towards zero; values a whole number cannot hold are clamped,
// and one that is not a number reads 0.
int32_t Truncated(float number) {
  // Must come first: comparisons with NaN are false, so it would pass both clamps and reach a cast
  // with no defined result.
  if (std::isnan(number)) return 0;
  constexpr float kLowest = static_cast<float>(std::numeric_limits<int32_t>::min());
  constexpr float kHighest = 2147483520.0f;  // the largest float below 2^31
  if (number <= kLowest) return std::numeric_limits<int32_t>::min();
  if (number >= kHighest) return static_cast<int32_t>(kHighest);
  return static_cast<int32_t>(number);
}

// The callable is taken by value so that it lives in the coroutine's frame during the wait.
engine::Routine After(float seconds, std::function<void()> call) {
  co_await engine::WaitSeconds{seconds};
  call();
}

}  // namespace

void NumberDisplay::Awake() {
  _numberArrIsNotNull = !_numbers.empty();
  _numbersIsNotNull.clear();
  for (engine::Renderer* renderer : _numbers) _numbersIsNotNull.push_back(renderer != nullptr);
  // Comes last because it reads the flags filled above.
  ClearNumbers();
}

void NumberDisplay::ClearNumbers() {
  if (!_numberArrIsNotNull) return;
  for (size_t i = 0; i < _numbers.size() && i < _numbersIsNotNull.size(); ++i) {
    if (_numbersIsNotNull[i]) {
      if (engine::MaterialPtr material = _numbers[i]->GetMaterial()) material->SetInt(DisplayNumber, kBlankGlyph);
    }
  }
}

// With three renderers, 47 arrives as {7, 4} and sets 7, 4, 0. An empty list, which is what
// GetDigits gives for 0, sets 0 everywhere.
void NumberDisplay::SetNumbers(const std::vector<int32_t>& digits) {
  if (!_numberArrIsNotNull) return;
  for (size_t i = 0; i < _numbers.size() && i < _numbersIsNotNull.size(); ++i) {
    if (!_numbersIsNotNull[i]) continue;
    if (engine::MaterialPtr material = _numbers[i]->GetMaterial()) {
      material->SetInt(DisplayNumber, i < digits.size() ? digits[i] : 0);
    }
  }
}

void ScoreVisual::Awake() {
  _homeScoreIsNull = homeScore == nullptr;
  _opponentScoreIsNull = opponentScore == nullptr;
  _ballSpeedIsNull = ballSpeed == nullptr;
  GetWorld().PerWorld<SharedDigits>().digits = {};
}

// For 305 it adds 5, then 0, then 3. Negative numbers keep their sign in each digit, so -42 gives
// {-2, -4}, and the lowest int32_t needs no negation that would overflow. The next call overwrites
// the returned list.
const std::vector<int32_t>& ScoreVisual::GetDigits(int32_t n) {
  std::vector<int32_t>& digits = GetWorld().PerWorld<SharedDigits>().digits;
  digits.clear();
  if (n == 0) return digits;
  digits.push_back(n % 10);
  while (n < -9 || n > 9) {
    n /= 10;
    digits.push_back(n % 10);
  }
  return digits;
}

void ScoreVisual::SetHomeScore(int32_t score) {
  if (!_homeScoreIsNull) homeScore->SetNumbers(GetDigits(score));
}

void ScoreVisual::SetOpponentScore(int32_t score) {
  if (!_opponentScoreIsNull) opponentScore->SetNumbers(GetDigits(score));
}

void ScoreVisual::SetBallSpeed(float number, float delay, float duration) {
  if (_ballSpeedIsNull) return;
  const int32_t speed = Truncated(number);
  // The digits are built after the wait, not before it, because a score set meanwhile would refill
  // the shared list. Both waits count from this call: delay 1 and duration 3 show the speed for
  // about 2 s.
  StartRoutine(After(delay, [this, speed] { ballSpeed->SetNumbers(GetDigits(speed)); }));
  if (duration > std::numeric_limits<float>::denorm_min()) {
    StartRoutine(After(duration, [this] { ballSpeed->ClearNumbers(); }));
  }
}

void ScoreVisual::ResetBallSpeed() {
  if (!_ballSpeedIsNull) ballSpeed->ClearNumbers();
}

void ScoreVisual::ResetDisplays() {
  if (!_homeScoreIsNull) homeScore->ClearNumbers();
  if (!_opponentScoreIsNull) opponentScore->ClearNumbers();
  if (!_ballSpeedIsNull) ballSpeed->ClearNumbers();
}

}  // namespace front_end
