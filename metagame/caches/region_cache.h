#pragma once

// RegionCache holds what matchmaking knows about the server regions: each
// region's rooms to ping, the measured round-trip times, the region the
// measurement picked and the one the player chose. The two chosen regions are
// device-wide preferences, written through and saved at once; empty text
// deletes its key. The chosen region counts only while the remote switch
// EnableCustomRegions is on. A load reads the rooms aside and commits them
// only once the whole answer has read. Frame-loop only.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/metagame_cache.h"
#include "platform/engine/preferences.h"

namespace metagame {

using RegionRooms = core::OrderedMap<std::string, std::vector<std::string>>;
using RegionPings = std::map<std::string, double>;

class IRegionCacheReadonly : public core::IMetagameCacheDelegate<IRegionCacheReadonly> {
 public:
  // Empty when none is chosen.
  virtual const std::string& CustomRegion() const = 0;
  virtual bool HasRegions() const = 0;
  virtual std::string MatchmakingRegion() const = 0;
  virtual const RegionPings& Pings() const = 0;
  // The region names, sorted ascending.
  virtual std::vector<std::string> Regions() const = 0;
};

class RegionCache final : public core::MetagameCache<IRegionCacheReadonly> {
 public:
  static constexpr const char* kAutoRegionKey = "AutoDetectedMatchmakingRegion";
  static constexpr const char* kCustomRegionKey = "CustomMatchmakingRegion";

  // Reads the two stored regions. REQUIRES: both outlive the cache.
  RegionCache(const core::IRuntimeConfiguration& configuration, engine::Preferences& preferences);

  // Throws core::JsonError for a region whose rooms are no array, or a region
  // listed twice, leaving the rooms as they were.
  void UpdateCache(const core::Json& data) override;

  const std::string& CustomRegion() const override { return custom_region_; }
  bool HasRegions() const override { return !rooms_.empty(); }
  std::string MatchmakingRegion() const override;
  const RegionPings& Pings() const override { return pings_; }
  std::vector<std::string> Regions() const override;

  const std::string& AutoRegion() const { return auto_region_; }
  void SetAutoRegion(const std::string& region) { Store(auto_region_, kAutoRegionKey, region); }
  void SetCustomRegion(const std::string& region) { Store(custom_region_, kCustomRegionKey, region); }
  RegionRooms& Rooms() { return rooms_; }
  void SetPings(RegionPings pings) { pings_ = std::move(pings); }
  void LoadPrefs();

 private:
  void Store(std::string& field, const char* key, const std::string& region);

  const core::IRuntimeConfiguration& configuration_;
  engine::Preferences& preferences_;
  std::string auto_region_;
  std::string custom_region_;
  RegionRooms rooms_;
  RegionPings pings_;
};

}  // namespace metagame
