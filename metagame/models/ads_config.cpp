/*
 * Reads the coin limits from the ads file and answers which limit applies to a tour. UpdateConfig
 * merges a file into copies of the current entries and swaps them in at the end. The lookup tries
 * the tour itself, then the tours before it in the order, then the default.
 */
#include "metagame/models/ads_config.h"

#include <algorithm>
#include <stdexcept>

#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

int32_t ReadLimit(const core::Json& prize) {
  const core::Json* currency = FindOptional(RequireObjectElement(prize, "prize"), "currency");
  return currency == nullptr ? 0 : core::GetWithDefault<int32_t>(*currency, "limit", 0);
}

}  // namespace

AdsPrize::AdsPrize(const core::Json& prize) : limit_(ReadLimit(prize)) {}

void AdsConfig::UpdateConfig(const core::Json& data) {
  const core::Json* hash = FindOptional(data, "hash");
  const core::Json* content = FindOptional(data, "content");
  const core::Json* prize = content == nullptr ? nullptr : FindOptional(*content, "prize");
  // Parsing works on copies, so a bad tour entry late in the file also discards a default read
  // before it.
  std::optional<AdsPrize> default_prize = _defaultPrize;
  core::OrderedMap<std::string, AdsPrize> per_tour = _prizePerTour;
  if (prize != nullptr) {
    if (const core::Json* fallback = FindOptional(*prize, "default")) default_prize = AdsPrize(*fallback);
    if (FindOptional(*prize, "perTour") != nullptr) {
      for (const auto& [tour, entry] : RequireObjectMember(*prize, "perTour").items()) {
        InsertOrAssign(per_tour, tour, AdsPrize(entry));
      }
    }
  }
  if (hash != nullptr) SetHashFrom(*hash);
  _defaultPrize = std::move(default_prize);
  _prizePerTour = std::move(per_tour);
}

int32_t AdsConfig::CoinsLimitForAdsForGold(const std::string& tour_id,
                                           const std::vector<std::string>& tour_order) const {
  if (const auto it = _prizePerTour.find(tour_id); it != _prizePerTour.end()) return it->second.Limit();
  const auto position = std::find(tour_order.begin(), tour_order.end(), tour_id);
  if (position != tour_order.end()) {
    // A reverse iterator made from a position starts at the element before it: for the third tour
    // the walk begins at the second. For the first tour it equals rend() and the loop is skipped.
    for (auto lower = std::make_reverse_iterator(position); lower != tour_order.rend(); ++lower) {
      if (const auto it = _prizePerTour.find(*lower); it != _prizePerTour.end()) return it->second.Limit();
    }
  }
  if (!_defaultPrize) throw std::out_of_range("No ads prize for tour " + tour_id + " and no default prize");
  return _defaultPrize->Limit();
}

}  // namespace metagame
