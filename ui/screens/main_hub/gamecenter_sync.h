#pragma once

// GamecenterSync is the device-wide memory that the one-time platform
// account sync prompt was shown: the integer preference
// "gamecenter_sync_shown", not keyed by player, so the prompt shows at most
// once per device whoever is logged in. Frame-loop only.

#include "platform/engine/preferences.h"

namespace main_hub {

class GamecenterSync {
 public:
  static constexpr const char* _gamecenterSyncKey = "gamecenter_sync_shown";

  // REQUIRES: `preferences` (the device's) outlives this object.
  explicit GamecenterSync(engine::Preferences& preferences) : preferences_(preferences) {}

  // True while the preference reads 0 (absent reads 0).
  bool ShouldShowGamecenterSync() const { return preferences_.GetInt(_gamecenterSyncKey, 0) == 0; }
  // Writes 1 and saves the preferences.
  void GamecenterSyncShown() {
    preferences_.SetInt(_gamecenterSyncKey, 1);
    preferences_.Save();
  }

 private:
  engine::Preferences& preferences_;
};

}  // namespace main_hub
