#pragma once

// PremiumCache carries the premium (season pass) feature switch. It decides
// where the metagame's progress points go: with the switch on, claimed
// quests, collected victory bags and match ends feed the season's reward
// track; with it off, quests and victory bags fill the quest chest and
// matches feed no track. The switch is read live from the premium config at
// every call. Frame-loop only.

#include "core/clock.h"
#include "core/metagame_cache.h"
#include "metagame/models/premium_config.h"

namespace metagame {

class IPremiumCacheReadonly : public core::IMetagameCacheDelegate<IPremiumCacheReadonly> {
 public:
  virtual bool IsEnabled() const = 0;
};

class PremiumCache final : public core::MetagameCache<IPremiumCacheReadonly> {
 public:
  // REQUIRES: both outlive the cache.
  PremiumCache(const core::IClock& clock, const IPremiumConfig& premium_config)
      : clock_(clock), premium_config_(premium_config) {}

  // The cache holds no payload: nothing changes, nobody is notified.
  void UpdateCache(const core::Json&) override {}

  bool IsEnabled() const override { return premium_config_.Enabled(); }

 private:
  [[maybe_unused]] const core::IClock& clock_;
  const IPremiumConfig& premium_config_;
};

}  // namespace metagame
