/*
 * Turns one JSON item entry into an ItemConfig: per-level physics rows, constant physics, string
 * skills, upgrade steps and the set of attributes the item affects. Parse reads the parts and
 * keeps them behind shared pointers to const data. Levels exist on two scales: the stored level
 * starts at 0 and indexes the upgrade steps, while the shown level adds the item's base level and
 * is the scale of caps and physics rows. The level methods convert between the two in 64-bit
 * arithmetic.
 */
#include "gameplay_data/item_config.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/json/json_object_extensions.h"
#include "core/unique_id.h"

namespace gameplay_data {

using core::Get;
using core::GetWithDefault;
using core::Json;

// One static instance, so that GetMetagameItemUpgradeInfo can return a reference even when a level
// has no upgrade step.
const ItemUpgradeInfo ItemUpgradeInfo::EmptyInfo{};

namespace {

// A missing member and one of the wrong kind raise the same error. The result refers into
// `object`, so it must not outlive that document.
const Json& RequireKind(const Json& object, std::string_view key, bool array) {
  const Json* value = core::detail::FindMember(object, key);
  if (value == nullptr || (array ? !value->is_array() : !value->is_object())) {
    throw core::JsonInvalidCastError("Member \"" + std::string(key) + "\" is not a JSON " +
                                     (array ? "array" : "object"));
  }
  return *value;
}

const Json& RequireArray(const Json& object, std::string_view key) { return RequireKind(object, key, true); }
const Json& RequireObject(const Json& object, std::string_view key) { return RequireKind(object, key, false); }

// Multipliers are read through their text form, as the file's writers expect.
float MultiplierOf(const Json& element) {
  // A string is taken as it stands because dump() would put quotes around it; a number is dumped.
  // Both 1.5 and "1.5" thus reach Convert as the text 1.5.
  const std::string text = element.is_string() ? element.get<std::string>() : element.dump();
  return core::detail::Convert<float>(Json(text), "multipliers");
}

// An empty sequence would leave no current multiplier: it means "no effect".
FloatSequence Multipliers(const Json& skill) {
  const Json& array = RequireArray(skill, "multipliers");
  auto values = std::make_shared<std::vector<float>>();
  values->reserve(array.size());
  for (const Json& element : array) values->push_back(MultiplierOf(element));
  if (values->empty()) values->push_back(1.0f);
  return values;
}

// Skills are independent of each other: one whose key is absent keeps its default while the others
// are still read.
StringSkillsAttributes ParseSkills(const Json& skills) {
  StringSkillsAttributes result;
  if (skills.is_null()) return result;  // missing or null: the default skills
  core::detail::RequireObject(skills);
  if (const Json* long_catch = core::detail::FindMember(skills, "longCatch")) {
    result.LongCatch = LongCatchAttributes(Multipliers(*long_catch));
  }
  if (const Json* quick_catch = core::detail::FindMember(skills, "quickCatch")) {
    result.QuickCatch = QuickCatchAttributes(Multipliers(*quick_catch));
  }
  if (const Json* stamina = core::detail::FindMember(skills, "staminaBuff")) {
    result.StaminaBuff = StaminaBuffAttributes(Get<float>(*stamina, "multiplier"));
  }
  if (const Json* critical = core::detail::FindMember(skills, "criticalBuff")) {
    result.CriticalBuff = CriticalBuffAttributes(Get<float>(*critical, "chance"), Get<float>(*critical, "multiplier"));
  }
  return result;
}

}  // namespace

// The item type is cast from a JSON integer, so it can hold a value without a name. Such a value
// falls out of the switch and is written as its number: 42 gives "42".
std::string ItemTypeName(ItemType type) {
  switch (type) {
    case ItemType::Character:
      return "Character";
    case ItemType::Coach:
      return "Coach";
    case ItemType::Sunglasses:
      return "Sunglasses";
    case ItemType::KneePad:
      return "KneePad";
    case ItemType::Wristband:
      return "Wristband";
    case ItemType::Diet:
      return "Diet";
    case ItemType::Workout:
      return "Workout";
    case ItemType::String:
      return "String";
  }
  return std::to_string(static_cast<int32_t>(type));
}

// Keys do not always match the attribute they feed: "defenseAccuracy" counts as STAMINA, and
// "blocking" and "defense" both as DEFENSE. The PhysicsItemInfo constructor reads the same keys
// into the matching fields, so a change here must be made there too.
AttributeIdentifierType AttributeOfPhysicsKey(std::string_view key) {
  using A = AttributeIdentifierType;
  static constexpr std::pair<std::string_view, A> kTable[] = {
      {"servePower", A::SERVE},        {"serveAccuracy", A::SERVE},    {"attackPower", A::ATTACK},
      {"attackAccuracy", A::ATTACK},   {"setting", A::SETTING},        {"settingAccuracy", A::SETTING},
      {"blocking", A::DEFENSE},        {"defense", A::DEFENSE},        {"agility", A::AGILITY},
      {"defenseAccuracy", A::STAMINA}, {"minRecoverTime", A::RECOVER}, {"maxRecoverTime", A::RECOVER},
      {"responseTime", A::RESPONSE},
  };
  for (const auto& [name, attribute] : kTable) {
    if (name == key) return attribute;
  }
  // Matching is exact and case-sensitive; an unlisted key ends here and Parse ignores it when
  // collecting relevant attributes.
  return A::NULL_ATTRIBUTE;
}

// ---- ItemInfo

ItemInfo::ItemInfo() : upgrades_(std::make_shared<const std::vector<ItemUpgradeInfo>>()) {}

// The steps move into a shared const vector, so copies of the ItemInfo refer to one list instead
// of duplicating it.
ItemInfo::ItemInfo(ItemRarity rarity, ItemType type, ItemCategory category, std::vector<ItemUpgradeInfo> upgrades,
                   std::optional<std::string> unlock_tour_id, int32_t base_level)
    : upgrades_(std::make_shared<const std::vector<ItemUpgradeInfo>>(std::move(upgrades))),
      rarity_(rarity),
      type_(type),
      base_level_(base_level),
      category_(category),
      unlock_tour_id_(std::move(unlock_tour_id)) {}

ItemInfo::ItemInfo(const Json& metagame) {
  core::detail::RequireObject(metagame);
  unlock_tour_id_ = Get<std::optional<std::string>>(metagame, "tour");
  rarity_ = static_cast<ItemRarity>(Get<int32_t>(metagame, "rarity"));
  type_ = static_cast<ItemType>(Get<int32_t>(metagame, "type"));
  // With the default base of 1, stored level 0 is shown as level 1.
  base_level_ = GetWithDefault<int32_t>(metagame, "baseLevel", 1);
  category_.Category = Get<int32_t>(metagame, "category");
  const Json& upgrades = RequireArray(metagame, "upgrades");
  std::vector<ItemUpgradeInfo> steps;
  steps.reserve(upgrades.size());
  for (const Json& step : upgrades) {
    // The position of a step is the stored level it starts from: the first entry is the price of
    // going from level 0 to level 1.
    steps.push_back({Get<int32_t>(step, "quantity"), Get<int32_t>(step, "softCost")});
  }
  upgrades_ = std::make_shared<const std::vector<ItemUpgradeInfo>>(std::move(steps));
}

// Owning exactly the required number is enough: if the step at level 2 asks for 4 copies, 4 pass
// and 3 do not. The level test comes before the lookup, so a finished item is never compared with
// the empty step.
bool ItemInfo::IsUpgradeAvailable(int current_level, int copies_owned) const {
  return HasUpgrades() && current_level < GetMaxLevel() &&
         copies_owned >= GetMetagameItemUpgradeInfo(current_level).Quantity;
}

const ItemUpgradeInfo& ItemInfo::GetMetagameItemUpgradeInfo(int level) const {
  if (level >= 0 && level < GetMaxLevel()) return (*upgrades_)[static_cast<size_t>(level)];
  return ItemUpgradeInfo::EmptyInfo;
}

// Outside the upgrade range the answer is -1, which no caller can mistake for a step that costs 0
// copies; GetMetagameItemUpgradeInfo returns the empty step for the same levels.
int ItemInfo::GetCopiesForNextLevel(int current_level) const {
  if (current_level < 0 || current_level >= GetMaxLevel()) return -1;
  return (*upgrades_)[static_cast<size_t>(current_level)].Quantity;
}

void ItemInfo::Fake(int amount_already) { unlock_tour_id_ = "Tour" + std::to_string(amount_already); }

// ---- physics

PhysicsItemInfo::PhysicsItemInfo(float power_serve, float power_attack, float power_blocking, float power_setting,
                                 float accuracy_serve, float accuracy_attack, float accuracy_blocking,
                                 float accuracy_setting, float speed, float stamina)
    : PowerServe(power_serve),
      PowerAttack(power_attack),
      PowerBlocking(power_blocking),
      PowerSetting(power_setting),
      AccuracyServe(accuracy_serve),
      AccuracyAttack(accuracy_attack),
      AccuracyBlocking(accuracy_blocking),
      AccuracySetting(accuracy_setting),
      Speed(speed),
      Stamina(stamina) {}

// An absent key reads as 0, so an item lists just what it changes. Field and key names differ in
// places: AccuracyBlocking comes from "defense" and Stamina from "defenseAccuracy".
PhysicsItemInfo::PhysicsItemInfo(const Json& level) {
  auto f = [&](const char* key) { return GetWithDefault<float>(level, key, 0.0f); };
  PowerServe = f("servePower");
  PowerAttack = f("attackPower");
  PowerBlocking = f("blocking");
  PowerSetting = f("setting");
  AccuracyServe = f("serveAccuracy");
  AccuracyAttack = f("attackAccuracy");
  AccuracyBlocking = f("defense");
  AccuracySetting = f("settingAccuracy");
  Speed = f("agility");
  Stamina = f("defenseAccuracy");
}

// Agility and stamina are single values: they travel in the first member of the pair and the
// second is 0. An attribute without a per-level field, such as RECOVER, gives a default pair.
StrokeAttributes PhysicsItemInfo::GetAttributePhysics(AttributeIdentifierType attribute) const {
  switch (attribute) {
    case AttributeIdentifierType::SERVE:
      return {PowerServe, AccuracyServe};
    case AttributeIdentifierType::SETTING:
      return {PowerSetting, AccuracySetting};
    case AttributeIdentifierType::ATTACK:
      return {PowerAttack, AccuracyAttack};
    case AttributeIdentifierType::DEFENSE:
      return {PowerBlocking, AccuracyBlocking};
    case AttributeIdentifierType::AGILITY:
      return {Speed, 0};
    case AttributeIdentifierType::STAMINA:
      return {Stamina, 0};
    default:
      return {};
  }
}

ConstantPhysicsItemInfo::ConstantPhysicsItemInfo(const Json& c) {
  auto f = [&](const char* key) { return GetWithDefault<float>(c, key, 0.0f); };
  auto i = [&](const char* key) { return GetWithDefault<int32_t>(c, key, 0); };
  // Curve types default to -1 rather than 0, which keeps a missing curve distinct from curve type
  // 0.
  auto curve = [&](const char* key) { return GetWithDefault<int16_t>(c, key, -1); };
  Height = f("height");
  Reach = f("reach");
  VerticalReachFactor = f("verticalReachFactor");
  LeftHanded = GetWithDefault<bool>(c, "leftHanded", false);
  MaxShotSpeed = f("maxShotSpeed");
  ReceivingAngleScoreConstant = f("receivingAngleScoreK");
  ReceivingInputScoreConstant = f("receivingInputScoreK");
  ScoreByBallSpeedCurveType = curve("scoreByBallSpeedCurveType");
  ScoreByBallDistanceCurveType = curve("scoreByBallDistanceCurveType");
  ScoreByBallHeightCurveType = curve("scoreByBallHeightCurveType");
  ScoreByHandicapTimeCurveType = curve("scoreByHandicapTimeCurveType");
  ResponseTimeK = f("responseTimeK");
  UnableToSwingK = f("unableToSwingK");
  MaxRecoverTimeK = f("maxRecoverTimeK");
  MinRecoverTimeK = f("minRecoverTimeK");
  ReceiveTimeSurplusThresholdK = f("receiveTimeSurplusThresholdK");
  UnableToSwingQuotaK = f("unableToSwingQuotaK");
  MaxPenalizedHandicapTimeK = f("maxPenalizedHandicapTimeK");
  MaxScoreHandicapScorePenalty = f("maxScoreHandicapScorePenalty");
  MinLongCatchScoreOverride = i("minLongCatchScoreOverride");
  MaxLongCatchScoreOverride = i("maxLongCatchScoreOverride");
  MinQuickCatchScoreOverride = i("minQuickCatchScoreOverride");
  MaxQuickCatchScoreOverride = i("maxQuickCatchScoreOverride");
  ForwardSpeedMultiplier = f("forwardSpeedMultiplier");
  BackwardSpeedMultiplier = f("backwardSpeedMultiplier");
}

// ---- ItemConfig

ItemConfig::ItemConfig(const Json& entry) {
  core::detail::RequireObject(entry);
  const Json* id = core::detail::FindMember(entry, "id");
  if (id == nullptr) throw core::JsonInvalidCastError("Member \"id\" is missing");
  id_ = Get<std::string>(entry, "id");
  Parse(entry);
}

// The id comes from the caller here, so the entry needs no "id" member and one that is present is
// not read.
ItemConfig::ItemConfig(std::string id, const Json& entry) : id_(std::move(id)) {
  core::detail::RequireObject(entry);
  Parse(entry);
}

ItemConfig::ItemConfig(std::string id, ItemInfo info) : id_(std::move(id)), info_(std::move(info)) {}

void ItemConfig::Parse(const Json& entry) {
  // Static so that the conditional below can yield a reference to it without copying. An entry
  // without constants then parses to zeros, with -1 for the curve types.
  static const Json kEmptyObject = Json::object();
  const Json& physics = RequireArray(entry, "physics");
  const Json* constants = core::detail::FindMember(entry, "non_upgradable_physics");
  const Json& metagame = RequireObject(entry, "metagame");

  auto levels = std::make_shared<std::vector<PhysicsItemInfo>>();
  auto relevant = std::make_shared<std::unordered_set<AttributeIdentifierType>>();
  levels->reserve(physics.size());
  for (const Json& level : physics) {
    core::detail::RequireObject(level);
    // Relevance depends on the presence of a key, not its value, and is gathered over the rows
    // together. A row with "servePower": 0 and "minRecoverTime" adds SERVE alone, since recover
    // and response times are filtered out.
    for (const auto& [key, value] : level.items()) {
      const AttributeIdentifierType attribute = AttributeOfPhysicsKey(key);
      if (attribute != AttributeIdentifierType::RECOVER && attribute != AttributeIdentifierType::RESPONSE &&
          attribute != AttributeIdentifierType::NULL_ATTRIBUTE) {
        relevant->insert(attribute);
      }
    }
    levels->emplace_back(level);
  }

  const Json* skills = core::detail::FindMember(entry, "skills");
  skills_ = std::make_shared<const StringSkillsAttributes>(ParseSkills(skills ? *skills : Json()));
  info_ = ItemInfo(metagame);
  constant_physics_ = std::make_shared<const ConstantPhysicsItemInfo>(constants ? *constants : kEmptyObject);
  physics_ = std::move(levels);
  relevant_ = std::move(relevant);
}

// An item built from an id and an ItemInfo has no parsed skills; it gets the static default, so
// the returned reference stays valid.
const StringSkillsAttributes& ItemConfig::SkillAttributes() const {
  static const StringSkillsAttributes kDefault;
  return skills_ ? *skills_ : kDefault;
}

namespace {

// Brings a 64-bit sum back into int by saturating at the limits instead of wrapping.
int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Widened before adding 1, so the largest int cannot overflow. At or above the maximum the result
// stays at the maximum: with 5 as the maximum, 4 and 5 both give 5.
int ItemConfig::GetNextLevel(int level) const {
  return static_cast<int>(std::min<int64_t>(int64_t{level} + 1, GetMaxLevel()));
}

int ItemConfig::GetDisplayLevel(int level) const { return ClampToInt(int64_t{level} + info_.BaseLevel()); }

int ItemConfig::GetDisplayMaxLevel() const { return ClampToInt(int64_t{GetMaxLevel()} + info_.BaseLevel()); }

// Takes a stored level and a cap on the shown scale, and returns a stored level. With base 1,
// level 2 shows as 3; a cap of 2 leaves 2 - 1 = 1. With base 3 and cap 2 the difference is
// negative and becomes 0, so the item still shows as 3. Deck::Cap compares the result with the old
// level to see whether it was lowered.
int ItemConfig::GetCappedLevel(int level, int cap) const {
  const int64_t base = info_.BaseLevel();
  return ClampToInt(std::max<int64_t>(std::min<int64_t>(level + base, cap) - base, 0));
}

// Rows are counted from shown level 1: at base 1, level 0 reads row 0, while at base 3 it reads
// row 2, so such an item needs rows below its starting level as well.
const PhysicsItemInfo& ItemConfig::GetPhysics(int level) const {
  // Wide: levels arrive in replays and match messages, and must not overflow.
  const int64_t index = int64_t{level} + info_.BaseLevel() - 1;
  // The null test covers items built without an entry. The negative test must precede the unsigned
  // cast, which would turn -1 into a huge index.
  if (!physics_ || index < 0 || static_cast<uint64_t>(index) >= physics_->size()) {
    throw std::out_of_range("No physics at level " + std::to_string(level) + " of item " + id_);
  }
  return (*physics_)[static_cast<size_t>(index)];
}

const ConstantPhysicsItemInfo& ItemConfig::GetConstantPhysics() const {
  // Decided by item type, not by the data: Parse fills the constants for other types too, but
  // asking for them is treated as a caller's error.
  if (!IsCharacter()) {
    throw MethodAccessError("Should not access ConstantPhysics through a item of type " + ItemTypeName(info_.Type()));
  }
  static const ConstantPhysicsItemInfo kDefault;
  return constant_physics_ ? *constant_physics_ : kDefault;
}

// An item built without an entry has no attribute set and answers false.
bool ItemConfig::IsRelevantAttribute(AttributeIdentifierType attribute) const {
  return relevant_ && relevant_->contains(attribute);
}

// Replaces the id with a freshly generated one and the unlock tour with a numbered name, so 3
// gives "Tour3". Physics, skills and upgrade steps stay as they were.
void ItemConfig::Fake(int amount_already) {
  id_ = core::UniqueId::Generate().ToString();
  info_.Fake(amount_already);
}

}  // namespace gameplay_data
