#pragma once

// The tours config: the ordered list of the game's tours (arenas) with what
// each costs to enter, what a win and a loss pay, the trophies that unlock it
// and its item-level cap, optionally behind a practice tour. Tour order
// decides which tour is higher everywhere in the metagame; an id that names no
// tour is below every tour. Built empty and filled by UpdateConfig; an update
// replaces the whole list, and a failed one keeps the list it had. Main
// thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"
#include "gameplay_data/player_item_info.h"

namespace metagame {

class TourConfig {
 public:
  // No id, no name key, every number 0, not practice.
  TourConfig() = default;
  TourConfig(std::string tour_id, std::string tour_name_key, int32_t tour_number, int32_t prize, int32_t entry_fee,
             int32_t min_trophies, int32_t win_trophies, int32_t loss_trophies, int32_t win_trophies_limit,
             int32_t losses_to_relock, int32_t cap_level, bool is_practice);

  const std::string& TourNameKey() const { return tour_name_key_; }
  // From 1 in file order; 0 for the practice tour.
  int32_t TourNumber() const { return tour_number_; }
  const std::string& TourId() const { return tour_id_; }
  int32_t Prize() const { return prize_; }
  int32_t EntryFee() const { return entry_fee_; }
  int32_t MinTrophies() const { return min_trophies_; }
  int32_t WinTrophies() const { return win_trophies_; }
  int32_t LossTrophies() const { return loss_trophies_; }
  int32_t WinTrophiesLimit() const { return win_trophies_limit_; }
  bool IsPractice() const { return is_practice_; }
  int32_t LossesToRelock() const { return losses_to_relock_; }
  int32_t CapLevel() const { return cap_level_; }

  // By TourNumber alone.
  friend bool operator<(const TourConfig& x, const TourConfig& y) { return x.tour_number_ < y.tour_number_; }
  friend bool operator>(const TourConfig& x, const TourConfig& y) { return x.tour_number_ > y.tour_number_; }
  friend bool operator<=(const TourConfig& x, const TourConfig& y) { return x.tour_number_ <= y.tour_number_; }
  friend bool operator>=(const TourConfig& x, const TourConfig& y) { return x.tour_number_ >= y.tour_number_; }

 private:
  std::string tour_name_key_;
  int32_t tour_number_ = 0;
  std::string tour_id_;
  int32_t prize_ = 0;
  int32_t entry_fee_ = 0;
  int32_t min_trophies_ = 0;
  int32_t win_trophies_ = 0;
  int32_t loss_trophies_ = 0;
  int32_t win_trophies_limit_ = 0;
  bool is_practice_ = false;
  int32_t losses_to_relock_ = 0;
  int32_t cap_level_ = 0;
};

class IToursConfig {
 public:
  using PlayerTours = core::OrderedMap<std::string, gameplay_data::TourInfo>;

  virtual ~IToursConfig() = default;
  // Every tour in order, the practice tour first when there is one.
  virtual const std::vector<TourConfig>& GetTours() const = 0;
  // From 0, practice tour included; -1 for an id no tour has.
  virtual int32_t GetTourIndex(const std::string& tour_id) const = 0;
  // The first tour of that id; an empty tour when none has it.
  virtual TourConfig GetTourById(const std::string& id) const = 0;
  // Always "Tour1".
  virtual std::string GetFirstNonPracticeTourID() const = 0;
  virtual bool IsTourHigherThan(const std::string& tour1, const std::string& tour2) const = 0;
  virtual bool IsTourEqualOrHigherThan(const std::string& tour1, const std::string& tour2) const = 0;
  virtual bool IsTourLowerThan(const std::string& tour1, const std::string& tour2) const = 0;
  virtual bool IsTourEqualOrLowerThan(const std::string& tour1, const std::string& tour2) const = 0;
  // From the first non-practice tour up, the last of the unbroken run of
  // tours the player holds unrelocked and can pay; the first non-practice
  // tour when none qualifies. An empty tour when the list has no tour but
  // practice.
  virtual TourConfig GetHighestAffordableUnlockedTour(const PlayerTours& player_trophies,
                                                      int64_t soft_currency) const = 0;
  // The tour with the highest unlock trophies within `max_trophies` (the
  // earlier on a tie); the first non-practice tour otherwise. An empty tour
  // when the list has no tour but practice.
  virtual TourConfig GetHighestUnlockedTour(int32_t max_trophies) const = 0;
  // Empty for an id no tour has.
  virtual std::string GetTourNameKey(const std::string& id) const = 0;
};

class ToursConfigs final : public IToursConfig, public core::MetagameConfig {
 public:
  static constexpr const char* kFirstNonPracticeTour = "Tour1";

  ToursConfigs() = default;

  // Replaces the list from a file entry. Throws core::JsonError for a
  // missing required member or an unconvertible value; the config then keeps
  // its list and hash.
  void UpdateConfig(const core::Json& data) override;

  const std::vector<TourConfig>& GetTours() const override { return _tours; }
  int32_t GetTourIndex(const std::string& tour_id) const override;
  TourConfig GetTourById(const std::string& id) const override;
  std::string GetFirstNonPracticeTourID() const override { return kFirstNonPracticeTour; }
  bool IsTourHigherThan(const std::string& tour1, const std::string& tour2) const override;
  bool IsTourEqualOrHigherThan(const std::string& tour1, const std::string& tour2) const override;
  bool IsTourLowerThan(const std::string& tour1, const std::string& tour2) const override;
  bool IsTourEqualOrLowerThan(const std::string& tour1, const std::string& tour2) const override;
  TourConfig GetHighestAffordableUnlockedTour(const PlayerTours& player_trophies, int64_t soft_currency) const override;
  TourConfig GetHighestUnlockedTour(int32_t max_trophies) const override;
  std::string GetTourNameKey(const std::string& id) const override { return GetTourById(id).TourNameKey(); }

  // Practice tours at the head of the list: 0 or 1.
  int32_t PracticeTours() const { return _practiceTours; }

 private:
  int32_t _practiceTours = 0;
  std::vector<TourConfig> _tours;
};

}  // namespace metagame
