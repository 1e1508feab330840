#pragma once

// The skins config: the catalogue of cosmetic skins, each with the character
// it dresses, its name key, tier, whether it can still be bought and the pass
// it belongs to. Every character also has an implicit default skin that the
// catalogue never lists; an id the catalogue lacks is answered with the null
// skin (tier -1) and logged, never an error. Built empty and filled by
// UpdateConfig; a failed update keeps the catalogue it had. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"

namespace metagame {

class SkinConfig {
 public:
  SkinConfig(std::string id, std::string skin_localization_key, int32_t skin_tier, std::string equippable_item_id,
             bool purchase_time_expired, std::string purchase_unavailable_message, std::string pro_pass_id);
  // "id", "name", "tier", "equippableItem" (each required) and the optional
  // "purchaseTimeExpired", "purchaseUnavailableMessage", "proPassId". Throws
  // core::JsonError for a missing or ill-typed member.
  explicit SkinConfig(const core::Json& data);
  virtual ~SkinConfig() = default;

  const std::string& Id() const { return id_; }
  const std::string& EquippableItemId() const { return equippable_item_id_; }
  const std::string& SkinLocalizationKey() const { return skin_localization_key_; }
  int32_t SkinTier() const { return skin_tier_; }
  bool PurchaseTimeExpired() const { return purchase_time_expired_; }
  const std::string& PurchaseUnavailableMessage() const { return purchase_unavailable_message_; }
  // Empty when none.
  const std::string& ProPassId() const { return pro_pass_id_; }

 private:
  std::string id_;
  std::string equippable_item_id_;
  std::string skin_localization_key_;
  int32_t skin_tier_;
  bool purchase_time_expired_;
  std::string purchase_unavailable_message_;
  std::string pro_pass_id_;
};

// A character's implicit skin: no id, "default_skin_name", tier 1.
class DefaultSkinConfig : public SkinConfig {
 public:
  explicit DefaultSkinConfig(std::string character_id)
      : SkinConfig("", "default_skin_name", 1, std::move(character_id), false, "", "") {}
};

// What an unknown id answers: empty texts, tier -1.
class NullSkinConfig : public SkinConfig {
 public:
  NullSkinConfig() : SkinConfig("", "", -1, "", false, "", "") {}
};

using SkinConfigPtr = std::shared_ptr<const SkinConfig>;

class ISkinConfigCollection {
 public:
  virtual ~ISkinConfigCollection() = default;
  // The skin of that id; the null skin (and an error logged) for an unknown id.
  virtual SkinConfigPtr GetSkinConfig(const std::string& key) const = 0;
  // Every listed skin of the character in catalogue order; never its default skin.
  virtual std::vector<SkinConfigPtr> GetAllSkinsForCharacter(const std::string& character_id) const = 0;
  virtual std::vector<SkinConfigPtr> GetAllCosmeticsList() const = 0;
  virtual bool HasSkin(const std::string& key) const = 0;
};

class SkinConfigCollection final : public ISkinConfigCollection, public core::MetagameConfig {
 public:
  using Catalogue = core::OrderedMap<std::string, SkinConfigPtr>;

  SkinConfigCollection() = default;

  // Requires "hash" and an object "content" of skin objects; the member name
  // is the skin's id whatever its "id" says. Throws core::JsonError otherwise,
  // keeping the catalogue and hash it had.
  void UpdateConfig(const core::Json& data) override;

  SkinConfigPtr GetSkinConfig(const std::string& key) const override;
  std::vector<SkinConfigPtr> GetAllSkinsForCharacter(const std::string& character_id) const override;
  std::vector<SkinConfigPtr> GetAllCosmeticsList() const override;
  bool HasSkin(const std::string& key) const override { return _skinCollection.find(key) != _skinCollection.end(); }
  // Each listed id with GetSkinConfig of it.
  std::map<std::string, SkinConfigPtr> GetCosmeticsConfig(const std::vector<std::string>& skin_ids) const;

 private:
  Catalogue _skinCollection;
};

}  // namespace metagame
