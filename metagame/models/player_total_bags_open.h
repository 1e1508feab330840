#pragma once

// PlayerTotalBagsOpen counts the bags a player opened on this device, per
// kind, for the analytics: integers in the stored preferences under
// "{playerId}:{Kind}" (p1:FreeBagsOpened). A missing key reads 0. Every
// count is saved at once. Main thread only.

#include <cstdint>
#include <string>

#include "platform/engine/preferences.h"

namespace metagame {

class PlayerTotalBagsOpen {
 public:
  static constexpr const char* kMatchBagsOpened = "MatchBagsOpened";
  static constexpr const char* kFreeBagsOpened = "FreeBagsOpened";
  static constexpr const char* kVictoryBagsOpened = "VictoryBagsOpened";

  // REQUIRES: `preferences` outlives the object.
  explicit PlayerTotalBagsOpen(engine::Preferences& preferences) : preferences_(preferences) {}

  // Each stores the count plus one, saves and returns the new count.
  int32_t OpenedMatchBag(const std::string& player_id) { return Increment(GetMatchBagKey(player_id)); }
  int32_t OpenedFreeBag(const std::string& player_id) { return Increment(GetFreeBagKey(player_id)); }
  int32_t OpenedVictoryBag(const std::string& player_id) { return Increment(GetVictoryBagKey(player_id)); }

  int32_t GetMatchBagsOpened(const std::string& player_id) const {
    return preferences_.GetInt(GetMatchBagKey(player_id));
  }
  int32_t GetFreeBagsOpened(const std::string& player_id) const {
    return preferences_.GetInt(GetFreeBagKey(player_id));
  }
  int32_t GetVictoryBagsOpened(const std::string& player_id) const {
    return preferences_.GetInt(GetVictoryBagKey(player_id));
  }

  static std::string GetMatchBagKey(const std::string& player_id) { return player_id + ":" + kMatchBagsOpened; }
  static std::string GetFreeBagKey(const std::string& player_id) { return player_id + ":" + kFreeBagsOpened; }
  static std::string GetVictoryBagKey(const std::string& player_id) { return player_id + ":" + kVictoryBagsOpened; }

 private:
  int32_t Increment(const std::string& key);

  engine::Preferences& preferences_;
};

}  // namespace metagame
