#pragma once

// OneTimeOfferCache holds the one offer a lost tour match may carry, valid
// for 600 seconds after it arrived. It never notifies; a shop load only drops
// an offer that is no longer valid. Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/metagame_cache.h"
#include "match/networking/match_ended_message.h"

namespace metagame {

class IOneTimeOfferCacheReadonly : public core::IMetagameCacheDelegate<IOneTimeOfferCacheReadonly> {
 public:
  virtual void ResetOffer() = 0;
  // The held tour is the message's TourID when `data` is given and that id
  // is not empty, else `tour_id`.
  virtual void AddOneTimeOffer(const std::string& tour_id, const networking::MatchEndOfferMessage* data) = 0;
  // Throw std::logic_error without an offer.
  virtual const std::string& GetTourId() const = 0;
  virtual const networking::MatchEndOfferMessage& GetOffer() const = 0;
  virtual bool HasValidOffer() const = 0;
};

class OneTimeOfferCache final : public core::MetagameCache<IOneTimeOfferCacheReadonly> {
 public:
  static constexpr int64_t kOfferLifetimeSeconds = 600;

  // REQUIRES: `clock` outlives the cache.
  explicit OneTimeOfferCache(const core::IClock& clock) : clock_(clock) {}

  void UpdateCache(const core::Json& data) override;
  void ResetOffer() override { _offer.reset(); }
  void AddOneTimeOffer(const std::string& tour_id, const networking::MatchEndOfferMessage* data) override;
  const std::string& GetTourId() const override { return Held().TourId; }
  const networking::MatchEndOfferMessage& GetOffer() const override { return Held().Data; }
  bool HasValidOffer() const override;

 private:
  struct HeldOffer {
    std::string TourId;
    networking::MatchEndOfferMessage Data;
    int64_t ReceivedAt = 0;
  };
  const HeldOffer& Held() const;

  const core::IClock& clock_;
  std::optional<HeldOffer> _offer;
};

}  // namespace metagame
