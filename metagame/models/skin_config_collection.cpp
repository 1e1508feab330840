/*
 * Parses the skins config into a catalogue and answers lookups from it. UpdateConfig builds a
 * complete new catalogue beside the current one and swaps it in at the end, so bad input leaves
 * the old one in place. Queries hand out shared pointers to the same immutable skins, which
 * therefore stay valid for a caller even after a later update replaces the catalogue.
 */
#include "metagame/models/skin_config_collection.h"

#include "core/logging/logger.h"
#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

// A text that must be present: a string or null.
std::string RequiredText(const core::Json& data, std::string_view key) {
  // Absence is checked apart from null: a "name" of null reads as an empty string, while no "name"
  // at all throws.
  if (!data.contains(key)) throw core::JsonInvalidCastError("Member " + std::string(key) + " is missing");
  const core::Json& value = data.at(key);
  if (!value.is_null() && !value.is_string()) {
    throw core::JsonInvalidCastError("Member " + std::string(key) + " is not a string");
  }
  return value.is_null() ? std::string() : value.get<std::string>();
}

int32_t RequiredTier(const core::Json& data) {
  // Without this check a missing tier would silently become 0, which is also a legitimate tier.
  if (!data.contains("tier")) throw core::JsonInvalidCastError("Member tier is missing");
  return core::GetWithDefault<int32_t>(data, "tier", 0);
}

}  // namespace

SkinConfig::SkinConfig(std::string id, std::string skin_localization_key, int32_t skin_tier,
                       std::string equippable_item_id, bool purchase_time_expired,
                       std::string purchase_unavailable_message, std::string pro_pass_id)
    : id_(std::move(id)),
      equippable_item_id_(std::move(equippable_item_id)),
      skin_localization_key_(std::move(skin_localization_key)),
      skin_tier_(skin_tier),
      purchase_time_expired_(purchase_time_expired),
      purchase_unavailable_message_(std::move(purchase_unavailable_message)),
      pro_pass_id_(std::move(pro_pass_id)) {}

// The id is the first member initialized, so its check that data is an object runs before the
// other members are read.
SkinConfig::SkinConfig(const core::Json& data)
    : id_(RequiredText(RequireObjectElement(data, "content"), "id")),
      equippable_item_id_(RequiredText(data, "equippableItem")),
      skin_localization_key_(RequiredText(data, "name")),
      skin_tier_(RequiredTier(data)),
      purchase_time_expired_(core::GetWithDefault<bool>(data, "purchaseTimeExpired", false)),
      purchase_unavailable_message_(core::GetWithDefault<std::string>(data, "purchaseUnavailableMessage", "")),
      pro_pass_id_(core::GetWithDefault<std::string>(data, "proPassId", "")) {}

void SkinConfigCollection::UpdateConfig(const core::Json& data) {
  const core::Json* hash = FindOptional(data, "hash");
  if (hash == nullptr) throw core::JsonInvalidCastError("Member hash is missing");
  const core::Json* content = FindOptional(data, "content");
  if (content == nullptr || !content->is_object()) throw core::JsonInvalidCastError("Member content is not an object");
  Catalogue skins;
  for (const auto& [id, value] : content->items()) {
    // Works on a copy, because the id is written into it and the input is const.
    core::Json skin = RequireObjectElement(value, "content");
    // The member name replaces whatever id the skin carries, so the catalogue key and Id() agree.
    // It also supplies the id that the SkinConfig constructor requires.
    skin["id"] = id;
    skins[id] = std::make_shared<const SkinConfig>(skin);
  }
  // Reached once every skin has parsed. The catalogue moves last, so a throw from the hash step
  // would leave it untouched as well.
  SetHashFrom(*hash);
  _skinCollection = std::move(skins);
}

SkinConfigPtr SkinConfigCollection::GetSkinConfig(const std::string& key) const {
  const auto it = _skinCollection.find(key);
  if (it != _skinCollection.end()) return it->second;
  core::Logger::LogError("Error while getting SkinConfig for id = {skinId}", key);
  return std::make_shared<const NullSkinConfig>();
}

// Scans the whole catalogue; a character with no listed skins gets an empty vector and nothing is
// logged.
std::vector<SkinConfigPtr> SkinConfigCollection::GetAllSkinsForCharacter(const std::string& character_id) const {
  std::vector<SkinConfigPtr> skins;
  for (const auto& [id, skin] : _skinCollection) {
    if (skin->EquippableItemId() == character_id) skins.push_back(skin);
  }
  return skins;
}

std::vector<SkinConfigPtr> SkinConfigCollection::GetAllCosmeticsList() const {
  std::vector<SkinConfigPtr> skins;
  skins.reserve(_skinCollection.size());
  for (const auto& [id, skin] : _skinCollection) skins.push_back(skin);
  return skins;
}

std::map<std::string, SkinConfigPtr> SkinConfigCollection::GetCosmeticsConfig(
    const std::vector<std::string>& skin_ids) const {
  std::map<std::string, SkinConfigPtr> skins;
  // A repeated id ends up as one entry, but an unknown one is logged at each repeat. The null
  // skin's own id is empty, so the map key alone tells which id was asked for. The result is
  // sorted by id, not in the order requested.
  for (const std::string& id : skin_ids) skins[id] = GetSkinConfig(id);
  return skins;
}

}  // namespace metagame
