#pragma once

// BattleLogCache holds the player's recent matches, each seen from the
// player's side (the player's account id tells which team that is). A load
// builds every entry before it replaces the list, so a failing load keeps the
// old one, and a reader holding the old list keeps seeing it. Loads never
// notify. The list counts as expired 30 s of the device clock after the last
// load, and before the first. Frame-loop only.
//
// ReplayCache keeps the parsed replays of one login by their address, so a
// replay is downloaded once. A plain store, not observable.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/metagame_cache.h"
#include "match/networking/replay.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/battle_log_entry.h"
#include "metagame/models/tours_configs.h"

namespace metagame {

// One team member of a match object.
struct BattleLogPlayer {
  std::string id;
  int32_t tourNumber = 0;
  std::string name;
  int32_t trophies = 0;
  std::vector<BattleLogItem> deck;
  int32_t coinsReward = 0;
  int32_t trophiesReward = 0;
};

class IBattleLogCacheReadonly : public core::IMetagameCacheDelegate<IBattleLogCacheReadonly> {
 public:
  using History = std::shared_ptr<const std::vector<BattleLogEntry>>;
  // Never null; empty before the first load.
  virtual History GetHistory() const = 0;
};

class BattleLogCache final : public core::MetagameCache<IBattleLogCacheReadonly> {
 public:
  static constexpr int64_t kFreshForMilliseconds = 30'000;

  // `app_version` is the text an entry carries when its match names no
  // gameplay version. REQUIRES: every reference outlives the cache.
  BattleLogCache(const IPlayerCacheReadonly& player_cache, const IToursConfig& tours_config,
                 const core::IDeviceClock& device_clock, std::string app_version);

  // Replaces the list from an answer's "matchHistory" (none: an empty list).
  // Throws core::JsonError for a match without "winnerTeam", "loserTeam",
  // "validReplay", "winnerPoints" or "loserPoints", or a member of the wrong
  // kind; the list and the expiry are then as they were. Never notifies.
  void UpdateCache(const core::Json& data) override;

  History GetHistory() const override { return _battleHistory; }
  // More than 30 s since the last load, or no load yet.
  bool Expired() const;
  // A member object's side; an unknown "tourId" gives tour number 0.
  BattleLogPlayer GetMember(const core::Json& member) const;

 private:
  BattleLogEntry ReadEntry(const core::Json& match) const;

  // Fixed after construction.
  const IPlayerCacheReadonly& player_cache_;
  const IToursConfig& tours_config_;
  const core::IDeviceClock& device_clock_;
  const std::string app_version_;

  // Frame-loop state.
  History _battleHistory = std::make_shared<const std::vector<BattleLogEntry>>();
  std::optional<int64_t> _lastUpdateMs;
};

class IReplayCacheReadonly {
 public:
  virtual ~IReplayCacheReadonly() = default;
  virtual bool HasReplay(const std::string& url) const = 0;
  // Throws std::out_of_range for a URL not stored.
  virtual std::shared_ptr<const networking::Replay> GetReplay(const std::string& url) const = 0;
};

class ReplayCache final : public IReplayCacheReadonly {
 public:
  bool HasReplay(const std::string& url) const override { return _cache.contains(url); }
  std::shared_ptr<const networking::Replay> GetReplay(const std::string& url) const override;
  // Stores or replaces. REQUIRES: replay != nullptr.
  void UpdateCache(const std::string& url, std::shared_ptr<const networking::Replay> replay);

 private:
  std::map<std::string, std::shared_ptr<const networking::Replay>> _cache;
};

}  // namespace metagame
