/*
 * Parses a tours entry into a vector and answers every lookup from positions in it. UpdateConfig
 * reads each tour through ReadTour into local variables and replaces the members last. The four
 * comparisons rest on GetTourIndex, a linear scan, so the file's order is the ranking and nothing
 * here sorts. Both searches for a highest tour start at _practiceTours, which steps over the
 * practice tour when there is one.
 */
#include "metagame/models/tours_configs.h"

#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

// A required sub-object: missing reads as null, which the getters refuse.
const core::Json& Section(const core::Json& object, std::string_view key) {
  // Static because the caller gets a reference that must outlive this call.
  static const core::Json kNone;
  const core::Json* found = FindOptional(object, key);
  return found != nullptr ? *found : kNone;
}

// The constructor takes nine int32_t in a row, so two swapped arguments would still compile; keep
// this order in step with its parameters.
TourConfig ReadTour(const core::Json& tour, int32_t number) {
  const core::Json& winner = Section(tour, "winner");
  return TourConfig(core::Get<std::string>(tour, "id"), core::Get<std::string>(tour, "name"), number,
                    core::Get<int32_t>(winner, "softCurrency"),
                    core::Get<int32_t>(Section(tour, "registrationFee"), "value"),
                    core::Get<int32_t>(tour, "trophiesToUnlock"), core::Get<int32_t>(winner, "trophy"),
                    core::Get<int32_t>(Section(tour, "loser"), "trophy"), core::Get<int32_t>(tour, "maxTrophies"),
                    core::Get<int32_t>(tour, "lossesToRelock"), core::Get<int32_t>(tour, "capLevel"), false);
}

}  // namespace

TourConfig::TourConfig(std::string tour_id, std::string tour_name_key, int32_t tour_number, int32_t prize,
                       int32_t entry_fee, int32_t min_trophies, int32_t win_trophies, int32_t loss_trophies,
                       int32_t win_trophies_limit, int32_t losses_to_relock, int32_t cap_level, bool is_practice)
    : tour_name_key_(std::move(tour_name_key)),
      tour_number_(tour_number),
      tour_id_(std::move(tour_id)),
      prize_(prize),
      entry_fee_(entry_fee),
      min_trophies_(min_trophies),
      win_trophies_(win_trophies),
      loss_trophies_(loss_trophies),
      win_trophies_limit_(win_trophies_limit),
      is_practice_(is_practice),
      losses_to_relock_(losses_to_relock),
      cap_level_(cap_level) {}

// An entry without content empties the list, and one without a hash leaves the previous hash in
// place.
void ToursConfigs::UpdateConfig(const core::Json& data) {
  std::vector<TourConfig> tours;
  int32_t practice_tours = 0;
  const core::Json* hash = FindOptional(data, "hash");
  if (const core::Json* content = FindOptional(data, "content")) {
    const bool practice = core::GetWithDefault<bool>(*content, "practice", false);
    const core::Json& list = RequireArray(*content, "tours");
    // The extra slot lets the practice tour go in without growing the storage.
    tours.reserve(list.size() + 1);
    // Numbers are given before the practice tour goes in, so they do not depend on it: Tour2 is
    // number 2 at index 2 with practice and at index 1 without.
    int32_t number = 1;
    for (const core::Json& tour : list) tours.push_back(ReadTour(RequireObjectElement(tour, "tours"), number++));
    // The practice tour borrows the first tour's name key, so it needs a non-empty list; front()
    // on an empty vector is undefined.
    if (practice && !tours.empty()) {
      practice_tours = 1;
      tours.insert(tours.begin(),
                   TourConfig("Practice1", tours.front().TourNameKey(), 0, 0, 0, 0, 0, 0, 0, 0, 0, true));
    }
  }
  // The hash comes first: if SetHashFrom throws, the old list is still in place, and the two
  // assignments after it cannot throw.
  if (hash != nullptr) SetHashFrom(*hash);
  _tours = std::move(tours);
  _practiceTours = practice_tours;
}

int32_t ToursConfigs::GetTourIndex(const std::string& tour_id) const {
  for (size_t i = 0; i < _tours.size(); ++i) {
    if (_tours[i].TourId() == tour_id) return static_cast<int32_t>(i);
  }
  return -1;
}

TourConfig ToursConfigs::GetTourById(const std::string& id) const {
  const int32_t index = GetTourIndex(id);
  return index < 0 ? TourConfig() : _tours[index];
}

// An unknown id sits at -1, so two unknown ids count as equal; the practice tour at index 0 ranks
// below Tour1.
bool ToursConfigs::IsTourHigherThan(const std::string& tour1, const std::string& tour2) const {
  return GetTourIndex(tour1) > GetTourIndex(tour2);
}

bool ToursConfigs::IsTourEqualOrHigherThan(const std::string& tour1, const std::string& tour2) const {
  return GetTourIndex(tour1) >= GetTourIndex(tour2);
}

bool ToursConfigs::IsTourLowerThan(const std::string& tour1, const std::string& tour2) const {
  return GetTourIndex(tour1) < GetTourIndex(tour2);
}

bool ToursConfigs::IsTourEqualOrLowerThan(const std::string& tour1, const std::string& tour2) const {
  return GetTourIndex(tour1) <= GetTourIndex(tour2);
}

TourConfig ToursConfigs::GetHighestAffordableUnlockedTour(const PlayerTours& player_trophies,
                                                          int64_t soft_currency) const {
  const size_t first = static_cast<size_t>(_practiceTours);
  // Guards the indexing below on an empty list.
  if (first >= _tours.size()) return TourConfig();
  size_t answer = first;
  for (size_t i = first; i < _tours.size(); ++i) {
    const auto it = player_trophies.find(_tours[i].TourId());
    const bool qualifies =
        it != player_trophies.end() && !it->second.Relocked() && soft_currency >= int64_t{_tours[i].EntryFee()};
    // Ends the walk instead of skipping, so a held Tour4 behind a missing Tour3 is not reached. If
    // the first tour fails, it is still the answer, so the result alone does not prove that the
    // player can pay.
    if (!qualifies) break;
    answer = i;
  }
  return _tours[answer];
}

TourConfig ToursConfigs::GetHighestUnlockedTour(int32_t max_trophies) const {
  const size_t first = static_cast<size_t>(_practiceTours);
  if (first >= _tours.size()) return TourConfig();
  size_t answer = first;
  int32_t best = _tours[first].MinTrophies();
  for (size_t i = first + 1; i < _tours.size(); ++i) {
    const int32_t min_trophies = _tours[i].MinTrophies();
    // Unlike the affordable walk, this looks through the whole list. With unlock trophies 0, 400,
    // 400, 1000 and 700 trophies, Tour2 raises best to 400, Tour3 is not above it and Tour4 is out
    // of reach, so Tour2 stays.
    if (min_trophies <= max_trophies && min_trophies > best) {
      answer = i;
      best = min_trophies;
    }
  }
  return _tours[answer];
}

}  // namespace metagame
