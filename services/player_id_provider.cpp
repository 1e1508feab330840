#include "services/player_id_provider.h"

#include "services/framework/player_profile.h"

namespace services {

PlayerIdProviderData PlayerIdProviderData::FromJson(const core::Json& object) {
  PlayerIdProviderData data;
  data.iOSLogLevel = core::GetWithDefault<int32_t>(object, "iOSLogLevel", data.iOSLogLevel);
  return data;
}

std::string PlayerIdProvider::GetPlayerId(engine::World& world) { return PlayerProfile::PlayerId(world); }

}  // namespace services
