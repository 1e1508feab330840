#pragma once

// The player's current offer to trade surplus copies of a maxed card, as the
// backend describes it: the card, its surplus, the price of the next trade,
// until when, whether it is locked, the trades made and the options to choose
// from. The trade cache changes the price, lock and trade count as trades are
// made. Reading either builds the whole record or throws the core's JsonError.
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"

namespace metagame {

class PlayerMaxedCardTradeOption {
 public:
  enum class PlayerMaxedCardTradeOptionType {
    TradeOptionItem = 0,
    TradeOptionSoftCurrency = 1,
    TradeOptionHardCurrency = 2,
  };

  // "id", "itemId" (default ""), "quantity", "tradeOptionType" (default 0).
  explicit PlayerMaxedCardTradeOption(const core::Json& option);
  PlayerMaxedCardTradeOption(std::string id, std::string item_id, int32_t quantity, PlayerMaxedCardTradeOptionType type)
      : id_(std::move(id)), item_id_(std::move(item_id)), quantity_(quantity), trade_option_type_(type) {}

  const std::string& Id() const { return id_; }
  const std::string& ItemId() const { return item_id_; }
  int32_t Quantity() const { return quantity_; }
  // The backend's number as it came, also one outside the enumeration.
  PlayerMaxedCardTradeOptionType TradeOptionType() const { return trade_option_type_; }

 private:
  std::string id_;
  std::string item_id_;
  int32_t quantity_;
  PlayerMaxedCardTradeOptionType trade_option_type_;
};

class PlayerMaxedCardTrade {
 public:
  static constexpr const char* tradeOptionsKey = "tradeOptions";
  // The all-zero identifier: no card to trade.
  static constexpr const char* kNoCardId = "00000000-0000-0000-0000-000000000000";

  // Every member optional ("playerItemId" defaults to the all-zero identifier); throws
  // core::JsonError for an unconvertible value or a "tradeOptions" that is not an array.
  explicit PlayerMaxedCardTrade(const core::Json& trade);

  // Replaces the options with those of `trade`'s "tradeOptions" (none when absent). Throws as the
  // constructor; the options are then unchanged.
  void SetTradeOptions(const core::Json& trade);
  // The card differs from the all-zero identifier.
  bool PlayerHasMaxedCard() const;

  const std::vector<PlayerMaxedCardTradeOption>& TradeOptions() const { return trade_options_; }
  const std::string& PlayerItemId() const { return player_item_id_; }
  int32_t PlayerItemQuantity() const { return player_item_quantity_; }
  int32_t TradeCost() const { return trade_cost_; }
  void SetTradeCost(int32_t value) { trade_cost_ = value; }
  const std::string& ValidUntil() const { return valid_until_; }
  bool Locked() const { return locked_; }
  void SetLocked(bool value) { locked_ = value; }
  int32_t TradeClaims() const { return trade_claims_; }
  void SetTradeClaims(int32_t value) { trade_claims_ = value; }

 private:
  std::vector<PlayerMaxedCardTradeOption> trade_options_;
  std::string player_item_id_;
  int32_t player_item_quantity_;
  int32_t trade_cost_;
  std::string valid_until_;
  bool locked_;
  int32_t trade_claims_;
};

}  // namespace metagame
