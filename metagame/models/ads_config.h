#pragma once

// The ads config: the coin limit below which a rewarded video for coins is
// offered, per tour with a default. A tour without its own limit takes the
// nearest lower tour's in the given tour order, then the default. Entries
// are added and replaced by each file, never removed; a failed update keeps
// what the config had. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"

namespace metagame {

class AdsPrize {
 public:
  // The "limit" of the prize's "currency" object; 0 when either is absent. Throws
  // core::JsonError for an unconvertible limit.
  explicit AdsPrize(const core::Json& prize);

  int32_t Limit() const { return limit_; }

 private:
  int32_t limit_;
};

class IAdsConfig {
 public:
  virtual ~IAdsConfig() = default;
  // The limit of `tour_id`, else of the nearest tour before it in `tour_order` with one, else the
  // default (also for a tour outside the order). Throws std::out_of_range when that leaves nothing
  // because no default was ever loaded.
  virtual int32_t CoinsLimitForAdsForGold(const std::string& tour_id,
                                          const std::vector<std::string>& tour_order) const = 0;
};

class AdsConfig final : public IAdsConfig, public core::MetagameConfig {
 public:
  AdsConfig() = default;

  // Throws core::JsonError for a "prize", "default", "perTour" or tour entry that is not an object,
  // or an unconvertible limit; the config then keeps what it had.
  void UpdateConfig(const core::Json& data) override;

  int32_t CoinsLimitForAdsForGold(const std::string& tour_id,
                                  const std::vector<std::string>& tour_order) const override;

 private:
  core::OrderedMap<std::string, AdsPrize> _prizePerTour;
  std::optional<AdsPrize> _defaultPrize;
};

}  // namespace metagame
