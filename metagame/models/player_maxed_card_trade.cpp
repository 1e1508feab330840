#include "metagame/models/player_maxed_card_trade.h"

#include "metagame/models/json_reading.h"

namespace metagame {

PlayerMaxedCardTradeOption::PlayerMaxedCardTradeOption(const core::Json& option)
    : id_(core::Get<std::string>(option, "id")),
      item_id_(core::Get<std::string>(option, "itemId")),
      quantity_(core::GetWithDefault<int32_t>(option, "quantity", 0)),
      trade_option_type_(
          static_cast<PlayerMaxedCardTradeOptionType>(core::GetWithDefault<int32_t>(option, "tradeOptionType", 0))) {}

PlayerMaxedCardTrade::PlayerMaxedCardTrade(const core::Json& trade)
    : player_item_id_(core::GetWithDefault<std::string>(trade, "playerItemId", kNoCardId)),
      player_item_quantity_(core::GetWithDefault<int32_t>(trade, "playerItemQuantity", 0)),
      trade_cost_(core::GetWithDefault<int32_t>(trade, "tradeCost", 0)),
      valid_until_(core::GetWithDefault<std::string>(trade, "validUntil", "")),
      locked_(core::GetWithDefault<bool>(trade, "locked", false)),
      trade_claims_(core::GetWithDefault<int32_t>(trade, "tradeClaims", 0)) {
  SetTradeOptions(trade);
}

void PlayerMaxedCardTrade::SetTradeOptions(const core::Json& trade) {
  std::vector<PlayerMaxedCardTradeOption> options;
  if (FindOptional(trade, tradeOptionsKey) != nullptr) {
    for (const core::Json& option : RequireArray(trade, tradeOptionsKey)) {
      options.emplace_back(RequireObjectElement(option, tradeOptionsKey));
    }
  }
  trade_options_ = std::move(options);
}

bool PlayerMaxedCardTrade::PlayerHasMaxedCard() const { return player_item_id_ != kNoCardId; }

}  // namespace metagame
