/*
 * Reads the maxed-card trade JSON, with ReadList doing the array work for the options and
 * fallbacks. Missing members become stand-by values such as -1, 0 or an empty list, while members
 * of the wrong kind throw. UpdateConfig collects everything in locals and assigns the fields last,
 * so an exception while reading changes none of them.
 */
#include "metagame/models/maxed_card_trade_config.h"

#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

using FallbackType = MaxedCardTradeFallbackOptionConfig::TradeOptionType;

// The elements of an optional array, each an object; none or null is an empty list.
template <typename T, typename Read>
std::vector<T> ReadList(const core::Json& content, std::string_view key, Read read) {
  std::vector<T> list;
  // Only an absent or null member gives the empty list; a member that is present but no array
  // throws on the next line.
  if (FindOptional(content, key) == nullptr) return list;
  for (const core::Json& element : RequireArray(content, key)) list.push_back(read(RequireObjectElement(element, key)));
  return list;
}

MaxedCardTradeOptionConfig ReadOption(const core::Json& option) {
  // The default -1 fails the range test below, so a missing rarity ends as UNKNOWN, just as 4
  // does. The test has to come before the cast, which checks nothing itself.
  const int32_t rarity = core::GetWithDefault<int32_t>(option, "rarity", -1);
  return MaxedCardTradeOptionConfig(
      rarity >= 0 && rarity <= 3 ? static_cast<gameplay_data::ItemRarity>(rarity) : gameplay_data::ItemRarity::UNKNOWN,
      core::GetWithDefault<int32_t>(option, "quantity", 0));
}

MaxedCardTradeFallbackOptionConfig ReadFallback(const core::Json& option) {
  // Same scheme with a shorter range: 1 becomes SoftCurrency, while a missing type, or 3 and
  // above, becomes Unknown.
  const int32_t type = core::GetWithDefault<int32_t>(option, "tradeOptionType", -1);
  return MaxedCardTradeFallbackOptionConfig(
      core::Get<std::optional<std::string>>(option, "itemId"),
      type >= 0 && type <= 2 ? static_cast<FallbackType>(type) : FallbackType::Unknown,
      core::GetWithDefault<int32_t>(option, "quantity", 0));
}

}  // namespace

void MaxedCardTradeConfig::UpdateConfig(const core::Json& data) {
  const core::Json* hash = FindOptional(data, "hash");
  const core::Json* content = FindOptional(data, "content");
  // Without content only the hash can change; the fields keep their values or stay absent.
  if (content == nullptr) {
    if (hash != nullptr) SetHashFrom(*hash);
    return;
  }
  const int32_t refresh_time = core::GetWithDefault<int32_t>(*content, "refreshTime", -1);
  auto min_exceeding = ReadList<MaxedCardTradeOptionConfig>(*content, "minExceedingQuantity", ReadOption);
  auto trade_options = ReadList<MaxedCardTradeOptionConfig>(*content, "tradeOptions", ReadOption);
  auto fallbacks = ReadList<MaxedCardTradeFallbackOptionConfig>(*content, "fallbackTradeOptions", ReadFallback);
  // Without a progression this stays empty, and the field then holds an empty list rather than
  // none.
  std::vector<int32_t> claim_costs;
  if (FindOptional(*content, "claimsCostProgression") != nullptr) {
    for (const core::Json& cost : RequireArray(*content, "claimsCostProgression")) {
      // This check is stricter than a conversion: 5 passes, but 5.0 and the text "5" throw.
      if (!cost.is_number_integer()) throw core::JsonInvalidCastError("A claim cost is not a json integer");
      claim_costs.push_back(core::detail::Convert<int32_t>(cost, "claimsCostProgression"));
    }
  }
  // Reading is finished here, so the fields are replaced together from one file.
  if (hash != nullptr) SetHashFrom(*hash);
  RefreshTime_ = refresh_time;
  MinExceedingQuantity_ = std::move(min_exceeding);
  TradeOptions_ = std::move(trade_options);
  FallbackOptions_ = std::move(fallbacks);
  ClaimCostProgression_ = std::move(claim_costs);
}

}  // namespace metagame
