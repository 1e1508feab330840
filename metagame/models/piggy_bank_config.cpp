/*
 * Parses the piggy-bank levels of each tour and the points of each bag type, then answers lookups
 * on them. An update builds the new state in locals and moves it into the members at the end, so
 * an error while reading changes nothing. The inline accessors of the class reach a level through
 * one range-checked lookup. The reward list they hand out is a reference into the stored levels,
 * so it must not be kept across an update that replaces them.
 */
#include "metagame/models/piggy_bank_config.h"

#include <stdexcept>

#include "metagame/models/json_reading.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {

namespace {

// Flattens three arrays into one list in a fixed order: currencies, random items, fixed items. An
// empty array adds nothing.
std::vector<PiggyBankReward> ReadRewards(const core::Json& rewards) {
  std::vector<PiggyBankReward> list;
  for (const core::Json& currency : RequireArray(rewards, "currencies")) {
    const core::Json& entry = RequireObjectElement(currency, "currencies");
    list.push_back({core::Get<std::string>(entry, "type"), std::nullopt, core::Get<int32_t>(entry, "max")});
  }
  for (const core::Json& rarity : RequireArray(rewards, "randomItemsByRarity")) {
    const core::Json& items = RequireObjectMember(RequireObjectElement(rarity, "randomItemsByRarity"), "items");
    // Each key under "items" becomes a reward type of its own, so one rarity entry can add several
    // rewards.
    for (const auto& [name, item] : items.items()) {
      list.push_back({name, std::nullopt, core::Get<int32_t>(RequireObjectElement(item, "items"), "max")});
    }
  }
  for (const core::Json& fixed : RequireArray(rewards, "fixedItems")) {
    const core::Json& entry = RequireObjectElement(fixed, "fixedItems");
    // The item id goes into SubType, which the two loops above leave unset.
    list.push_back({"string", core::Get<std::string>(entry, "itemId"), core::Get<int32_t>(entry, "max")});
  }
  return list;
}

}  // namespace

void PiggyBankConfig::UpdateConfig(const core::Json& data) {
  const core::Json* content = FindOptional(data, "content");
  if (content == nullptr) return;
  core::OrderedMap<std::string, std::vector<PiggyBank>> piggy_banks;
  for (const auto& [tour, levels] : RequireObjectMember(*content, "piggyBanks").items()) {
    if (!levels.is_array()) throw core::JsonInvalidCastError("The levels of tour " + tour + " are not a json array");
    std::vector<PiggyBank> list;
    for (const core::Json& level : levels) {
      const core::Json& entry = RequireObjectElement(level, "piggyBanks");
      // Position in the array is the level number: the first entry is level 1.
      list.push_back({core::Get<int32_t>(entry, "costToOpen"), core::Get<int32_t>(entry, "maxPoints"),
                      ReadRewards(RequireObjectMember(entry, "rewards"))});
    }
    // Tours go in by file order, which GetMaxLevel relies on when it takes the first.
    InsertOrAssign(piggy_banks, tour, std::move(list));
  }
  const int64_t time_to_expire = MetagameUtils::ParseCompactDuration(core::Get<std::string>(*content, "timeToExpire"));
  core::OrderedMap<std::string, int32_t> points;
  for (const auto& [chest, value] : RequireObjectMember(*content, "pointsPerChest").items()) {
    // 2.0 is refused: the points are counts, and a fraction is a fault of the file.
    if (!value.is_number_integer()) {
      throw core::JsonInvalidCastError("Points of bag type " + chest + " are not a json integer");
    }
    InsertOrAssign(points, chest, core::detail::Convert<int32_t>(value, chest));
  }
  std::string min_tour = core::Get<std::string>(*content, "minTour");
  const double threshold = core::Get<double>(*content, "thresholdToOpen");
  // Reading ends above this line; what follows only moves or assigns finished values.
  _piggyBanks = std::move(piggy_banks);
  TimeToExpire_ = time_to_expire;
  _pointsPerChest = std::move(points);
  MinTourID_ = std::move(min_tour);
  ThresholdToOpen_ = threshold;
}

int32_t PiggyBankConfig::GetChestPoints(const std::string& chest_id) const {
  const auto it = _pointsPerChest.find(chest_id);
  // An unknown bag type is an error, not zero points.
  if (it == _pointsPerChest.end()) throw std::out_of_range("No piggy-bank points for bag type " + chest_id);
  return it->second;
}

int32_t PiggyBankConfig::GetMaxLevel() const {
  if (_piggyBanks.empty()) throw std::out_of_range("No piggy-bank tour");
  // Only the first tour counts: tours of 3 and 5 levels, in that order, give 3.
  return static_cast<int32_t>(_piggyBanks.begin()->second.size());
}

const PiggyBankConfig::PiggyBank& PiggyBankConfig::Level(const std::string& tour_id, int32_t level) const {
  const auto it = _piggyBanks.find(tour_id);
  if (it == _piggyBanks.end()) throw std::out_of_range("No piggy-bank levels for tour " + tour_id);
  // With 3 levels, 1 to 3 map to indexes 0 to 2, and 0 or 4 throws. Zero needs the first test,
  // since it would pass the size comparison and then wrap to a huge index.
  if (level < 1 || static_cast<size_t>(level) > it->second.size()) {
    throw std::out_of_range("No piggy-bank level " + std::to_string(level) + " for tour " + tour_id);
  }
  return it->second[static_cast<size_t>(level) - 1];
}

}  // namespace metagame
