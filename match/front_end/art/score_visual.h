#pragma once

// NumberDisplay shows a number on digit renderers, units first: each digit's
// own material gets "_DisplayNumber" (12 is the blank glyph), places beyond
// the number's digits show 0, and renderers missing when it was created are
// skipped. ScoreVisual drives the home and opponent score boards and the
// ball-speed board (each optional); digits are built least significant first
// into one list per world. A ball speed shows truncated to a whole number
// from `delay` seconds after the call until `duration` seconds after it (a
// duration of 0 keeps it until a reset); a speed that is not finite shows 0.
// Frame-loop only.

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"

namespace engine {
class Renderer;
}

namespace front_end {

class NumberDisplay final : public engine::Component {
 public:
  static constexpr const char* DisplayNumber = "_DisplayNumber";
  static constexpr int32_t kBlankGlyph = 12;

  void SetNumbers(const std::vector<int32_t>& digits);
  void ClearNumbers();

  std::vector<engine::Renderer*> _numbers;
  bool _numberArrIsNotNull = false;
  std::vector<bool> _numbersIsNotNull;

 protected:
  void Awake() override;
};

class ScoreVisual final : public engine::Component {
 public:
  void SetHomeScore(int32_t score);
  void SetOpponentScore(int32_t score);
  void SetBallSpeed(float number, float delay, float duration);
  void ResetBallSpeed();
  void ResetDisplays();
  // The world's shared digit list, refilled with n's digits.
  const std::vector<int32_t>& GetDigits(int32_t n);

  NumberDisplay* homeScore = nullptr;
  NumberDisplay* opponentScore = nullptr;
  NumberDisplay* ballSpeed = nullptr;
  bool _homeScoreIsNull = true;
  bool _opponentScoreIsNull = true;
  bool _ballSpeedIsNull = true;

 protected:
  void Awake() override;
};

}  // namespace front_end
