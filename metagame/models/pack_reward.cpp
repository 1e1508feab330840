/*
 * Reads a reward from JSON and answers questions about it from the stored members. The constructor
 * goes member by member, gives absent ones zero or empty values and lets a conversion error
 * escape, so no half-read reward exists. The single-item and single-bag lookups share one helper
 * that takes the first map entry, which makes document order matter to them.
 */
#include "metagame/models/pack_reward.h"

#include <algorithm>

#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

PackReward::Counts ReadCounts(const core::Json& data, std::string_view key) {
  const core::Json* member = FindOptional(data, key);
  if (member == nullptr) return {};
  return core::ToDictionary<int32_t>(*member);
}

// The pair holds copies, so it stays valid when the map changes later.
std::pair<std::optional<std::string>, int32_t> FirstEntry(const PackReward::Counts& counts) {
  if (counts.empty()) return {std::nullopt, 0};
  return {counts.begin()->first, counts.begin()->second};
}

}  // namespace

PackReward::PackReward(const core::Json& data, TourIdSource get_chests_tour_id) {
  hard_currency_ = core::GetWithDefault<int32_t>(data, "hardCurrency", 0);
  soft_currency_ = core::GetWithDefault<int32_t>(data, "softCurrency", 0);
  chests_rerolls_ = core::GetWithDefault<int32_t>(data, "chestsRerolls", 0);
  chests_tour_id_ = core::GetWithDefault<std::string>(data, "chestsTourId", "");
  chests_ = ReadCounts(data, "chests");
  items_ = ReadCounts(data, "items");
  // Skins may be absent, so the array is demanded only once the member is found.
  if (FindOptional(data, "skins") != nullptr) {
    for (const core::Json& skin : RequireArray(data, "skins")) {
      if (skin.is_null()) {
        // A null keeps its place: ["s1", null, "s2"] gives three entries, the middle one empty.
        skins_.emplace_back();
      } else if (skin.is_string()) {
        skins_.push_back(skin.get<std::string>());
      } else {
        throw core::JsonInvalidCastError("Value " + skin.dump() + " in skins is not a string");
      }
    }
  }
  get_chests_tour_id_ = std::move(get_chests_tour_id);
}

std::string PackReward::ChestsTourId() const { return get_chests_tour_id_ ? get_chests_tour_id_() : chests_tour_id_; }

std::vector<std::string> PackReward::OrderedChests() const {
  std::vector<std::string> names;
  names.reserve(chests_.size());
  for (const auto& [name, count] : chests_) names.push_back(name);
  // Order is by name, not by count: silver then gold in the map comes out as gold, silver.
  std::sort(names.begin(), names.end());
  return names;
}

std::pair<std::optional<std::string>, int32_t> PackReward::ItemReward() const { return FirstEntry(items_); }

std::pair<std::optional<std::string>, int32_t> PackReward::ChestReward() const { return FirstEntry(chests_); }

std::optional<std::string> PackReward::SkinReward() const {
  // front() on an empty vector is undefined, so this check must come first.
  if (skins_.empty()) return std::nullopt;
  return skins_.front();
}

std::vector<BagItemPrize> PackReward::AsItemsPrize() const {
  std::vector<BagItemPrize> prizes;
  prizes.reserve(items_.size());
  for (const auto& [id, count] : items_) prizes.emplace_back(id, count);
  return prizes;
}

BagPrize PackReward::AsBagPrize() const { return BagPrize(soft_currency_, hard_currency_, AsItemsPrize()); }

}  // namespace metagame
