#pragma once

// MaxedCardTradeCache holds the player's offer to trade the surplus copies of
// a maxed card: the card and its copies, the options, until when the offer
// holds, whether a trade was made (the offer is then locked until a refresh
// is bought with gems) and the gem price of the next refresh. A load replaces
// the offer whole and notifies; a null or malformed answer changes nothing
// and notifies nobody. An empty or malformed "validUntil" reads as expiry 0
// with one logged error. Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/metagame_cache.h"
#include "metagame/models/maxed_card_trade_config.h"
#include "metagame/models/player_maxed_card_trade.h"

namespace metagame {

class IMaxedCardTradeCacheReadOnly : public core::IMetagameCacheDelegate<IMaxedCardTradeCacheReadOnly> {
 public:
  // max(0, expiry - now); 0 without an offer.
  virtual int64_t TimeLeft() const = 0;
  // Null without an offer.
  virtual const std::vector<PlayerMaxedCardTradeOption>* TradeOptions() const = 0;
  // True without an offer, when locked, or once the claims pass the cost progression.
  virtual bool TradeLocked() const = 0;
  // 0 without an offer.
  virtual int32_t TradeCost() const = 0;
  // An offer is held and names a card.
  virtual bool CanPlayerTrade() const = 0;
  virtual bool PlayerHasMaxedCardOnce() const = 0;
  virtual bool PlayerHasToClaimRefresh() const = 0;
  // An offer is held and its expiry is strictly before now.
  virtual bool Expired() const = 0;
  // Throw std::logic_error without an offer.
  virtual const std::string& PlayerItemId() const = 0;
  virtual int32_t PlayerItemQuantity() const = 0;
};

class MaxedCardTradeCache final : public core::MetagameCache<IMaxedCardTradeCacheReadOnly> {
 public:
  // REQUIRES: both outlive the cache.
  MaxedCardTradeCache(const core::IClock& clock, const IMaxedCardTradeConfig& maxed_card_trade_config)
      : clock_(clock), config_(maxed_card_trade_config) {}

  // Replaces the offer and notifies; nothing for null. Throws core::JsonError
  // for a malformed answer, leaving the cache unchanged.
  void UpdateCache(const core::Json& data) override;

  int64_t TimeLeft() const override;
  const std::vector<PlayerMaxedCardTradeOption>* TradeOptions() const override;
  bool TradeLocked() const override;
  int32_t TradeCost() const override { return trade_ ? trade_->TradeCost() : 0; }
  bool CanPlayerTrade() const override { return trade_ && trade_->PlayerHasMaxedCard(); }
  bool PlayerHasMaxedCardOnce() const override { return trade_.has_value(); }
  bool PlayerHasToClaimRefresh() const override { return trade_ && trade_->TradeClaims() > 0 && TradeLocked(); }
  bool Expired() const override { return trade_ && expiration_time_ < clock_.Now(); }
  const std::string& PlayerItemId() const override { return Offer().PlayerItemId(); }
  int32_t PlayerItemQuantity() const override { return Offer().PlayerItemQuantity(); }

  // "validUntil" in Unix seconds; 0 without an offer or for a malformed date.
  int64_t ExpirationTime() const { return trade_ ? expiration_time_ : 0; }
  // A trade was made: one more claim, locked, and the next refresh priced by
  // the progression at the new claim count (0 past its end). Does not
  // notify. Throws std::logic_error without an offer.
  void ClaimTrade();
  // Does not notify; nothing without an offer.
  void UnlockTrade();
  // The offer as held (none without one), and putting such a copy back, as
  // when a predicted trade is taken back. Neither notifies.
  std::optional<PlayerMaxedCardTrade> HeldOffer() const { return trade_; }
  void RestoreOffer(std::optional<PlayerMaxedCardTrade> offer) { trade_ = std::move(offer); }
  // For the clients that change the offer through ClaimTrade and UnlockTrade.
  using core::MetagameCache<IMaxedCardTradeCacheReadOnly>::NotifyObservers;

 private:
  const PlayerMaxedCardTrade& Offer() const;

  // Fixed after construction.
  const core::IClock& clock_;
  const IMaxedCardTradeConfig& config_;

  // Frame-loop state.
  std::optional<PlayerMaxedCardTrade> trade_;
  int64_t expiration_time_ = 0;
};

}  // namespace metagame
