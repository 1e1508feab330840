/*
 * Reads the region rooms from the "ips" object of an answer, keeps the two region choices in step
 * with the preferences, and decides which choice matchmaking gets.
 */
#include "metagame/caches/region_cache.h"

#include <algorithm>

#include "metagame/caches/cache_load.h"
#include "metagame/models/json_reading.h"

namespace metagame {

RegionCache::RegionCache(const core::IRuntimeConfiguration& configuration, engine::Preferences& preferences)
    : configuration_(configuration), preferences_(preferences) {
  LoadPrefs();
}

void RegionCache::LoadPrefs() {
  auto_region_ = preferences_.GetString(kAutoRegionKey);
  custom_region_ = preferences_.GetString(kCustomRegionKey);
}

void RegionCache::Store(std::string& field, const char* key, const std::string& region) {
  field = region;
  if (region.empty()) {
    preferences_.DeleteKey(key);
  } else {
    preferences_.SetString(key, region);
  }
  preferences_.Save();
}

void RegionCache::UpdateCache(const core::Json& data) {
  LoadAside(rooms_, [&data](RegionRooms& next) {
    // Starting empty means an answer that is no object, or lacks "ips", clears the rooms instead
    // of keeping the old ones.
    next.clear();
    if (!data.is_object()) return;
    const core::Json* ips = FindOptional(data, "ips");
    if (ips == nullptr) return;
    for (const auto& [region, hosts] : RequireObjectMember(data, "ips").items()) {
      std::vector<std::string> rooms;
      for (const core::Json& host : RequireArray(*ips, region))
        rooms.push_back(host.is_string() ? host.get<std::string>() : host.dump());
      // Throwing inside the callback leaves rooms_ untouched and skips the notification below.
      if (!next.emplace(region, std::move(rooms)).second)
        throw core::JsonInvalidCastError("ips: region listed twice: " + region);
    }
  });
  NotifyObservers();
}

std::string RegionCache::MatchmakingRegion() const {
  // The switch is checked on each call, so a stored custom region is ignored while it is off and
  // applies again once it is on.
  if (configuration_.RemoteConfig()->EnableCustomRegions() && !custom_region_.empty()) return custom_region_;
  return auto_region_;
}

std::vector<std::string> RegionCache::Regions() const {
  std::vector<std::string> names;
  names.reserve(rooms_.size());
  for (const auto& [region, rooms] : rooms_) names.push_back(region);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace metagame
