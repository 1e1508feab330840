#pragma once

// The maxed-card trade config: how often trade offers refresh, the surplus
// copies needed and the copies traded per rarity, the fallback options when
// no card trade applies and the growing cost of repeated claims. Every field
// is absent until the first update with content; a failed update keeps what
// the config had. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"
#include "gameplay_data/item_config.h"

namespace metagame {

class MaxedCardTradeOptionConfig {
 public:
  MaxedCardTradeOptionConfig(gameplay_data::ItemRarity rarity, int32_t quantity)
      : rarity_(rarity), quantity_(quantity) {}

  gameplay_data::ItemRarity Rarity() const { return rarity_; }
  int32_t Quantity() const { return quantity_; }

 private:
  gameplay_data::ItemRarity rarity_;
  int32_t quantity_;
};

class MaxedCardTradeFallbackOptionConfig {
 public:
  enum class TradeOptionType { Item = 0, SoftCurrency = 1, HardCurrency = 2, Unknown = 3 };

  MaxedCardTradeFallbackOptionConfig(std::optional<std::string> id, TradeOptionType type, int32_t quantity)
      : id_(std::move(id)), type_(type), quantity_(quantity) {}

  // An item id; none when the file gives none.
  const std::optional<std::string>& Id() const { return id_; }
  TradeOptionType Type() const { return type_; }
  int32_t Quantity() const { return quantity_; }

 private:
  std::optional<std::string> id_;
  TradeOptionType type_;
  int32_t quantity_;
};

class IMaxedCardTradeConfig {
 public:
  virtual ~IMaxedCardTradeConfig() = default;
  // -1 when the file gives none.
  virtual const std::optional<int32_t>& RefreshTime() const = 0;
  virtual const std::optional<std::vector<MaxedCardTradeOptionConfig>>& MinExceedingQuantity() const = 0;
  virtual const std::optional<std::vector<MaxedCardTradeOptionConfig>>& TradeOptions() const = 0;
  virtual const std::optional<std::vector<MaxedCardTradeFallbackOptionConfig>>& FallbackOptions() const = 0;
  virtual const std::optional<std::vector<int32_t>>& ClaimCostProgression() const = 0;
};

class MaxedCardTradeConfig final : public IMaxedCardTradeConfig, public core::MetagameConfig {
 public:
  MaxedCardTradeConfig() = default;

  // Throws core::JsonError for an option that is null or not an object, a claim cost that is not a
  // JSON integer, or an unconvertible value; the config then keeps what it had. A rarity outside
  // 0 to 3 is UNKNOWN, a fallback type outside 0 to 2 Unknown.
  void UpdateConfig(const core::Json& data) override;

  const std::optional<int32_t>& RefreshTime() const override { return RefreshTime_; }
  void SetRefreshTime(std::optional<int32_t> value) { RefreshTime_ = value; }
  const std::optional<std::vector<MaxedCardTradeOptionConfig>>& MinExceedingQuantity() const override {
    return MinExceedingQuantity_;
  }
  void SetMinExceedingQuantity(std::optional<std::vector<MaxedCardTradeOptionConfig>> value) {
    MinExceedingQuantity_ = std::move(value);
  }
  const std::optional<std::vector<MaxedCardTradeOptionConfig>>& TradeOptions() const override { return TradeOptions_; }
  void SetTradeOptions(std::optional<std::vector<MaxedCardTradeOptionConfig>> value) {
    TradeOptions_ = std::move(value);
  }
  const std::optional<std::vector<MaxedCardTradeFallbackOptionConfig>>& FallbackOptions() const override {
    return FallbackOptions_;
  }
  void SetFallbackOptions(std::optional<std::vector<MaxedCardTradeFallbackOptionConfig>> value) {
    FallbackOptions_ = std::move(value);
  }
  const std::optional<std::vector<int32_t>>& ClaimCostProgression() const override { return ClaimCostProgression_; }
  void SetClaimCostProgression(std::optional<std::vector<int32_t>> value) { ClaimCostProgression_ = std::move(value); }

 private:
  std::optional<int32_t> RefreshTime_;
  std::optional<std::vector<MaxedCardTradeOptionConfig>> MinExceedingQuantity_;
  std::optional<std::vector<MaxedCardTradeOptionConfig>> TradeOptions_;
  std::optional<std::vector<MaxedCardTradeFallbackOptionConfig>> FallbackOptions_;
  std::optional<std::vector<int32_t>> ClaimCostProgression_;
};

}  // namespace metagame
