/*
 * Keeps one player id per world, read from the preferences on demand and cached in memory. The
 * static methods reach it through the world's PlayerProfileStatics, whose subscription passes the
 * id's own Changed on to PlayerIdChanged.
 */
#include "services/framework/player_profile.h"

#include "platform/engine/world.h"

namespace services {

namespace {

struct PlayerProfileStatics {
  PlayerProfile::PlayerInfo player_id{PlayerProfile::kPlayerIdKey};
  engine::Event<> player_id_changed;
  // Must stay declared after player_id, which its initialiser uses. The handler holds this, so the
  // struct must not move.
  engine::Subscription forward = player_id.Changed.Subscribe([this] { player_id_changed.Raise(); });
};

}  // namespace

const std::string& PlayerProfile::PlayerInfo::Info(engine::World& world) {
  if (current_info_.empty()) current_info_ = world.GetPreferences().GetString(key_, "");
  return current_info_;
}

void PlayerProfile::PlayerInfo::SetInfo(engine::World& world, const std::string& value) {
  if (value.empty() || value == Info(world)) return;
  // Cached and saved before the event is raised, so a handler that calls PlayerId gets the new id.
  current_info_ = value;
  world.GetPreferences().SetString(key_, value);
  world.GetPreferences().Save();
  Changed.Raise();
}

std::string PlayerProfile::PlayerId(engine::World& world) {
  return world.PerWorld<PlayerProfileStatics>().player_id.Info(world);
}

void PlayerProfile::SetPlayerId(engine::World& world, const std::string& player_id) {
  world.PerWorld<PlayerProfileStatics>().player_id.SetInfo(world, player_id);
}

engine::Event<>& PlayerProfile::PlayerIdChanged(engine::World& world) {
  return world.PerWorld<PlayerProfileStatics>().player_id_changed;
}

}  // namespace services
