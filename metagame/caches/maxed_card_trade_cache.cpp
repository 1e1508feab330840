/*
 * Keeps one optional trade offer with its expiry in seconds and derives lock, price and time left
 * from them. UpdateCache swaps in a new offer, ClaimTrade then counts, locks and reprices it, and
 * UnlockTrade lifts the lock. The claim cost progression is read from the config at each call, so
 * a config change takes effect without a reload.
 */
#include "metagame/caches/maxed_card_trade_cache.h"

#include <stdexcept>

#include "core/logging/logger.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {

namespace {

// Only a format error turns into 0; other exceptions pass through to the caller.
int64_t ReadExpiry(const std::string& valid_until) {
  try {
    return MetagameUtils::SecondsSinceStringDate(valid_until);
  } catch (const core::JsonFormatError&) {
    core::Logger::LogError("Maxed-card trade offer with an unreadable validUntil {validUntil}", valid_until);
    return 0;
  }
}

}  // namespace

void MaxedCardTradeCache::UpdateCache(const core::Json& data) {
  if (data.is_null()) return;
  if (!data.is_object()) throw core::JsonInvalidCastError("maxed-card trade: not an object");
  // Parsed into a local so that a throw leaves the held offer and its expiry untouched.
  PlayerMaxedCardTrade trade(data);
  // Has to run before the move below empties the local.
  expiration_time_ = ReadExpiry(trade.ValidUntil());
  trade_ = std::move(trade);
  NotifyObservers();
}

int64_t MaxedCardTradeCache::TimeLeft() const {
  if (!trade_) return 0;
  const int64_t now = clock_.Now();
  return expiration_time_ > now ? expiration_time_ - now : 0;
}

const std::vector<PlayerMaxedCardTradeOption>* MaxedCardTradeCache::TradeOptions() const {
  return trade_ ? &trade_->TradeOptions() : nullptr;
}

bool MaxedCardTradeCache::TradeLocked() const {
  if (!trade_) return true;
  const auto& progression = config_.ClaimCostProgression();
  const size_t prices = progression ? progression->size() : 0;
  // Passing the number of prices locks whatever the flag says: with three prices, claim 3 can be
  // unlocked but claim 4 cannot. A missing progression counts as zero prices.
  return static_cast<int64_t>(trade_->TradeClaims()) > static_cast<int64_t>(prices) || trade_->Locked();
}

void MaxedCardTradeCache::ClaimTrade() {
  if (!trade_) throw std::logic_error("ClaimTrade without a maxed-card trade offer");
  const int32_t claims = trade_->TradeClaims() + 1;
  trade_->SetTradeClaims(claims);
  trade_->SetLocked(true);
  const auto& progression = config_.ClaimCostProgression();
  // The new count is the index, so with 10, 20, 40 the first claim sets the price to 20.
  const bool priced = progression && claims >= 0 && static_cast<size_t>(claims) < progression->size();
  trade_->SetTradeCost(priced ? (*progression)[static_cast<size_t>(claims)] : 0);
}

void MaxedCardTradeCache::UnlockTrade() {
  if (trade_) trade_->SetLocked(false);
}

const PlayerMaxedCardTrade& MaxedCardTradeCache::Offer() const {
  if (!trade_) throw std::logic_error("No maxed-card trade offer is held");
  return *trade_;
}

}  // namespace metagame
