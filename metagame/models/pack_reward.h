#pragma once

// PackReward is what a pack, an offer, a quest, a season milestone or a server
// grant gives: coins, gems, item cards by id, bags by type, skins and card
// rerolls. Its maps keep insertion order (document order when read from JSON).
// A plain value with no clock or service; main thread only. Reading from JSON
// either builds the whole reward or throws the core's JsonError.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "metagame/models/bag_prize.h"

namespace metagame {

class PackReward {
 public:
  using Counts = core::OrderedMap<std::string, int32_t>;
  // Supplies the tour of the bags at each read; empty is none.
  using TourIdSource = std::function<std::string()>;

  PackReward() = default;
  // Every member optional; throws core::JsonError for a non-integer count, a
  // non-string skin or an unconvertible currency, and for a non-object `data`.
  explicit PackReward(const core::Json& data, TourIdSource get_chests_tour_id = {});

  int32_t HardCurrency() const { return hard_currency_; }
  void SetHardCurrency(int32_t value) { hard_currency_ = value; }
  int32_t SoftCurrency() const { return soft_currency_; }
  void SetSoftCurrency(int32_t value) { soft_currency_ = value; }
  const Counts& Items() const { return items_; }
  Counts& Items() { return items_; }
  void SetItems(Counts value) { items_ = std::move(value); }
  const Counts& Chests() const { return chests_; }
  Counts& Chests() { return chests_; }
  void SetChests(Counts value) { chests_ = std::move(value); }
  // A null skin id of the source reads as the empty string.
  const std::vector<std::string>& Skins() const { return skins_; }
  std::vector<std::string>& Skins() { return skins_; }
  void SetSkins(std::vector<std::string> value) { skins_ = std::move(value); }
  int32_t ChestsRerolls() const { return chests_rerolls_; }
  void SetChestsRerolls(int32_t value) { chests_rerolls_ = value; }
  // The source's answer when one was given, else the stored id.
  std::string ChestsTourId() const;
  // Stores the id; a source, when given, still decides what is read.
  void SetChestsTourId(std::string value) { chests_tour_id_ = std::move(value); }

  // The bag types sorted by name; a fresh list each call.
  std::vector<std::string> OrderedChests() const;
  bool HasHardCurrency() const { return hard_currency_ > 0; }
  bool HasSoftCurrency() const { return soft_currency_ > 0; }
  bool HasCurrency() const { return HasHardCurrency() || HasSoftCurrency(); }
  bool HasItems() const { return !items_.empty(); }
  bool HasChests() const { return !chests_.empty(); }
  bool HasSkins() const { return !skins_.empty(); }
  // The first entry in order, or (none, 0).
  std::pair<std::optional<std::string>, int32_t> ItemReward() const;
  std::pair<std::optional<std::string>, int32_t> ChestReward() const;
  // The first skin id, or none.
  std::optional<std::string> SkinReward() const;
  // One card per Items entry, in order.
  std::vector<BagItemPrize> AsItemsPrize() const;
  // Coins, gems and cards; bags, skins and rerolls are not carried.
  BagPrize AsBagPrize() const;

 private:
  TourIdSource get_chests_tour_id_;
  std::string chests_tour_id_;
  int32_t hard_currency_ = 0;
  int32_t soft_currency_ = 0;
  Counts items_;
  Counts chests_;
  std::vector<std::string> skins_;
  int32_t chests_rerolls_ = 0;
};

}  // namespace metagame
