#pragma once

// ItemConfig is one catalogue entry: a collectable item's metagame data
// (tour, rarity, type, base level, categories, upgrade steps), its physics per
// level, the character constants and the String skills. Parsed once from the
// items file and never changed afterwards, except the screens' shallow copies
// and placeholders. Levels are stored 0-based relative to the base level; the
// per-level physics list is indexed by shown level - 1.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "gameplay_data/attribute_identifier_type.h"
#include "gameplay_data/physics_attributes.h"
#include "gameplay_data/skill_attributes.h"

namespace gameplay_data {

enum class ItemType : int32_t {
  Character = 0,
  Coach = 1,
  Sunglasses = 2,
  KneePad = 3,
  Wristband = 4,
  Diet = 5,
  Workout = 6,
  String = 7,
};
inline constexpr int kItemTypeCount = 8;
// The enumerator's name; the number for a type no enumerator has.
std::string ItemTypeName(ItemType type);

enum class ItemRarity : int32_t { COMMON = 0, RARE = 1, EPIC = 2, UNIQUE = 3, UNKNOWN = 4 };

enum class ItemCategoryType : int32_t { Equipable = 1, Upgradable = 2, Consumable = 4, Rewardable = 8 };

struct ItemCategory {
  bool Is(ItemCategoryType flag) const { return (static_cast<int32_t>(flag) & Category) != 0; }
  int32_t Category = 0;
};

struct ItemUpgradeInfo {
  int32_t Quantity = 0;
  int32_t SoftCurrencyCost = 0;
  static const ItemUpgradeInfo EmptyInfo;
};

// Thrown when a member is read that the item's type does not have.
class MethodAccessError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ItemInfo {
 public:
  ItemInfo();
  ItemInfo(ItemRarity rarity, ItemType type, ItemCategory category, std::vector<ItemUpgradeInfo> upgrades,
           std::optional<std::string> unlock_tour_id, int32_t base_level);
  // Throws core::JsonError when a required member is missing or of the wrong kind.
  explicit ItemInfo(const nlohmann::ordered_json& metagame);

  ItemRarity Rarity() const { return rarity_; }
  void SetRarity(ItemRarity value) { rarity_ = value; }
  ItemType Type() const { return type_; }
  void SetType(ItemType value) { type_ = value; }
  int32_t BaseLevel() const { return base_level_; }
  void SetBaseLevel(int32_t value) { base_level_ = value; }
  const ItemCategory& Category() const { return category_; }
  void SetCategory(ItemCategory value) { category_ = value; }
  // None when the item is not unlocked by a tour.
  const std::optional<std::string>& UnlockTourId() const { return unlock_tour_id_; }
  void SetUnlockTourId(std::optional<std::string> value) { unlock_tour_id_ = std::move(value); }
  const std::vector<ItemUpgradeInfo>& Upgrades() const { return *upgrades_; }

  int GetMaxLevel() const { return static_cast<int>(upgrades_->size()); }
  bool HasUpgrades() const { return GetMaxLevel() > 0; }
  bool IsMaxLevel(int level) const { return level >= GetMaxLevel(); }
  bool IsUpgradeAvailable(int current_level, int copies_owned) const;
  const ItemUpgradeInfo& GetMetagameItemUpgradeInfo(int level) const;
  // -1 at or beyond the last step.
  int GetCopiesForNextLevel(int current_level) const;
  ItemInfo ShallowCopy() const { return *this; }
  void Fake(int amount_already);

 private:
  std::shared_ptr<const std::vector<ItemUpgradeInfo>> upgrades_;
  ItemRarity rarity_ = ItemRarity::COMMON;
  ItemType type_ = ItemType::Character;
  int32_t base_level_ = 1;
  ItemCategory category_;
  std::optional<std::string> unlock_tour_id_;
};

struct PhysicsItemInfo {
  PhysicsItemInfo() = default;
  PhysicsItemInfo(float power_serve, float power_attack, float power_blocking, float power_setting,
                  float accuracy_serve, float accuracy_attack, float accuracy_blocking, float accuracy_setting,
                  float speed, float stamina);
  explicit PhysicsItemInfo(const nlohmann::ordered_json& level);
  StrokeAttributes GetAttributePhysics(AttributeIdentifierType attribute) const;

  float PowerServe = 0;
  float PowerAttack = 0;
  float PowerBlocking = 0;
  float PowerSetting = 0;
  float AccuracyServe = 0;
  float AccuracyAttack = 0;
  float AccuracyBlocking = 0;
  float AccuracySetting = 0;
  float Speed = 0;
  float Stamina = 0;
};

struct ConstantPhysicsItemInfo {
  ConstantPhysicsItemInfo() = default;
  explicit ConstantPhysicsItemInfo(const nlohmann::ordered_json& constants);

  float Height = 0;
  float Reach = 0;
  float VerticalReachFactor = 0;
  bool LeftHanded = false;
  float MaxShotSpeed = 0;
  float ReceivingAngleScoreConstant = 0;
  float ReceivingInputScoreConstant = 0;
  int16_t ScoreByBallSpeedCurveType = -1;
  int16_t ScoreByBallDistanceCurveType = -1;
  int16_t ScoreByBallHeightCurveType = -1;
  int16_t ScoreByHandicapTimeCurveType = -1;
  float ResponseTimeK = 0;
  float UnableToSwingK = 0;  // stored; nothing reads it
  float MaxRecoverTimeK = 0;
  float MinRecoverTimeK = 0;
  float ReceiveTimeSurplusThresholdK = 0;
  float UnableToSwingQuotaK = 0;
  float MaxPenalizedHandicapTimeK = 0;
  float MaxScoreHandicapScorePenalty = 0;
  int32_t MinLongCatchScoreOverride = 0;
  int32_t MaxLongCatchScoreOverride = 0;
  int32_t MinQuickCatchScoreOverride = 0;
  int32_t MaxQuickCatchScoreOverride = 0;
  float ForwardSpeedMultiplier = 0;
  float BackwardSpeedMultiplier = 0;
};

// The attribute a per-level physics key feeds; NULL_ATTRIBUTE for any other key.
AttributeIdentifierType AttributeOfPhysicsKey(std::string_view key);

class ItemConfig {
 public:
  // Parses an entry of the items file. Throws core::JsonError (missing
  // required member, wrong JSON kind, unconvertible number); no partial entry.
  explicit ItemConfig(const nlohmann::ordered_json& entry);
  // The same, with the id given by the caller instead of the entry's "id".
  ItemConfig(std::string id, const nlohmann::ordered_json& entry);
  // An entry without physics, skills or relevant attributes.
  ItemConfig(std::string id, ItemInfo info);

  const std::string& Id() const { return id_; }
  void SetId(std::string id) { id_ = std::move(id); }
  const ItemInfo& MetagameInfo() const { return info_; }
  ItemInfo& MetagameInfo() { return info_; }
  void SetMetagameInfo(ItemInfo info) { info_ = std::move(info); }
  const StringSkillsAttributes& SkillAttributes() const;

  bool IsCharacter() const { return info_.Type() == ItemType::Character; }
  bool IsString() const { return info_.Type() == ItemType::String; }
  bool IsEquipment() const { return !IsCharacter() && !IsString(); }
  bool IsConsumable() const { return info_.Category().Is(ItemCategoryType::Consumable); }
  bool IsStarterItem() const { return !info_.HasUpgrades() && !IsString(); }

  int GetMaxLevel() const { return info_.GetMaxLevel(); }
  bool IsUpgradeAvailable(int current_level, int copies_owned) const {
    return info_.IsUpgradeAvailable(current_level, copies_owned);
  }
  bool IsMaxLevel(int current_level) const { return current_level >= GetMaxLevel(); }
  int GetNextLevel(int level) const;
  // The level helpers add in 64 bits and clamp to the int range: levels and
  // base levels come from outside and may stand at the int limits.
  int GetDisplayLevel(int level) const;
  int GetDisplayMaxLevel() const;
  int GetCappedLevel(int level, int cap) const;

  // Throws std::out_of_range when level + base level - 1 is outside the list.
  const PhysicsItemInfo& GetPhysics(int level) const;
  // Throws MethodAccessError for any item but a Character.
  const ConstantPhysicsItemInfo& GetConstantPhysics() const;
  bool IsRelevantAttribute(AttributeIdentifierType attribute) const;

  // Shares physics, skills and relevant set; the metadata is copied.
  ItemConfig ShallowCopy() const { return *this; }
  // Turns this entry into a placeholder with a fresh id and tour "Tour<n>".
  void Fake(int amount_already);

 private:
  void Parse(const nlohmann::ordered_json& entry);

  std::shared_ptr<const ConstantPhysicsItemInfo> constant_physics_;
  std::shared_ptr<const std::vector<PhysicsItemInfo>> physics_;
  std::shared_ptr<const std::unordered_set<AttributeIdentifierType>> relevant_;
  std::string id_;
  ItemInfo info_;
  std::shared_ptr<const StringSkillsAttributes> skills_;
};

}  // namespace gameplay_data
