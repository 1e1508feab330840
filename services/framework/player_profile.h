#pragma once

// PlayerProfile holds the player id shared by the app's modules, kept in the
// preferences under "Orvo.Core.PlayerProfile.PlayerId". Setting an empty id
// or the current one changes nothing; a new id is stored, the store saved,
// and then PlayerIdChanged raised once. Per world; frame-loop only.

#include <string>

#include "platform/engine/event.h"

namespace engine {
class World;
}

namespace services {

class PlayerProfile {
 public:
  // One stored text with its change event.
  class PlayerInfo {
   public:
    explicit PlayerInfo(std::string key) : key_(std::move(key)) {}
    const std::string& Key() const { return key_; }
    // The in-memory value; read from the preferences (default "") while it is empty.
    const std::string& Info(engine::World& world);
    // Ignores an empty value or the current one (the stored one when none is in memory); otherwise keeps it, stores it,
    // saves the store and raises Changed.
    void SetInfo(engine::World& world, const std::string& value);
    engine::Event<> Changed;

   private:
    std::string key_;
    std::string current_info_;
  };

  static constexpr const char* kPlayerIdKey = "Orvo.Core.PlayerProfile.PlayerId";

  static std::string PlayerId(engine::World& world);
  static void SetPlayerId(engine::World& world, const std::string& player_id);
  static engine::Event<>& PlayerIdChanged(engine::World& world);
};

}  // namespace services
