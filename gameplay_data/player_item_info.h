#pragma once

// What a player owns and wears: one owned item, the compact (id, level) pair
// in which an equipped set travels to matches, and the standing in one tour.

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/json_object_extensions.h"

namespace gameplay_data {

class PlayerItemInfo {
 public:
  PlayerItemInfo() = default;
  PlayerItemInfo(std::optional<std::string> item_id, int32_t copies_owned, int32_t level, bool equipped, bool is_new);
  // {"id", "quantity", "level", "equipped", "new"}; throws core::JsonError
  // when a required member is missing or does not convert.
  explicit PlayerItemInfo(const core::Json& owned);

  void Setup(std::optional<std::string> item_id, int32_t copies_owned, int32_t level, bool equipped, bool is_new);

  int32_t CopiesOwned() const { return copies_owned_; }
  void SetCopiesOwned(int32_t value) { copies_owned_ = value; }
  int32_t Level() const { return level_; }
  void SetLevel(int32_t value) { level_ = value; }
  bool Equipped() const { return equipped_; }
  void SetEquipped(bool value) { equipped_ = value; }
  bool IsNew() const { return is_new_; }
  void SetIsNew(bool value) { is_new_ = value; }
  // None in an empty slot.
  const std::optional<std::string>& ItemId() const { return item_id_; }
  void SetItemId(std::optional<std::string> value) { item_id_ = std::move(value); }

  void Equip() { equipped_ = true; }
  void Unequip() { equipped_ = false; }
  void MarkAsSeen() { is_new_ = false; }
  // No checks: callers test the upgrade rule and spend the copies first.
  void Upgrade() { ++level_; }
  void SpendCopies(int32_t amount) { copies_owned_ -= amount; }

 private:
  int32_t copies_owned_ = 0;
  int32_t level_ = 0;
  bool equipped_ = false;
  bool is_new_ = false;
  std::optional<std::string> item_id_;
};

struct ServerItem {
  bool operator==(const ServerItem&) const = default;
  std::string Id;
  int32_t Level = 0;
};

class TourInfo {
 public:
  TourInfo() = default;
  TourInfo(int32_t trophies, bool relocked) : trophies_(trophies), relocked_(relocked) {}
  int32_t Trophies() const { return trophies_; }
  void SetTrophies(int32_t value) { trophies_ = value; }
  bool Relocked() const { return relocked_; }
  void SetRelocked(bool value) { relocked_ = value; }
  bool operator==(const TourInfo&) const = default;

 private:
  int32_t trophies_ = 0;
  bool relocked_ = false;  // the tour was locked again
};

}  // namespace gameplay_data
