/*
 * Reads the four numbers of a badge level straight into the members, so one bad value ends
 * construction with an exception.
 */
#include "metagame/models/champion_badge.h"

namespace metagame {

ChampionBadge::ChampionBadge(const core::Json& entry)
    : hard_currency_per_point_(core::Get<int32_t>(entry, "hardCurrencyPerPoint")),
      level_(core::Get<int32_t>(entry, "level")),
      max_hard_currency_(core::Get<int32_t>(entry, "maxHardCurrency")),
      min_hard_currency_(core::Get<int32_t>(entry, "minHardCurrency")) {}

}  // namespace metagame
