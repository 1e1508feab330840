#pragma once

// PlayerHighscore is the device's local high score: one int in the stored
// preferences under "highscore" for the whole device, not per player, and the
// score needed to play online. Main thread only.

#include <cstdint>

#include "platform/engine/preferences.h"

namespace metagame {

class PlayerHighscore {
 public:
  static constexpr const char* _highscoreKey = "highscore";
  static constexpr int32_t _highscoreNeededToOnlinePlay = 600;

  // `preferences` outlives the object.
  explicit PlayerHighscore(engine::Preferences& preferences) : preferences_(preferences) {}

  int32_t GetNeedeOnlineHighscore() const { return _highscoreNeededToOnlinePlay; }
  // 0 when none is stored.
  int32_t GetHighscore() const { return preferences_.GetInt(_highscoreKey, 0); }
  bool CanPlayOnline() const { return GetHighscore() > _highscoreNeededToOnlinePlay - 1; }
  bool HasNewHighscore(int32_t score) const { return GetHighscore() < score; }
  // Keeps the larger of the stored value and `score`, then flushes.
  void SetHighscore(int32_t score);

 private:
  engine::Preferences& preferences_;
};

}  // namespace metagame
