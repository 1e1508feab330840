/*
 * Bundles a login's configs as shared pointers to const objects, next to the names of some payload
 * members. Each config has a getter and a setter that work on one field, so configs can be set in
 * any order and the collection checks nothing between them. The four getters of the shared
 * interface are overrides, and its three config getters return the pointer by value. The remaining
 * getters return a reference to the pointer held here, which follows later calls to the setter.
 */
#pragma once

// ConfigCollection is one login's economy configs and the digest of the
// locally stored item files. A value type whose copies share the config
// objects (a setter replaces the pointer of its own copy only). A config not
// set is null. The item catalogue, the bots and
// matches configs and the digest are also reachable through the interface
// that the match and the match server share. Frame-loop only.
//
// CacheConstants names the player-payload members that belong to the caches
// that do not read the whole payload.

#include <memory>
#include <string>

#include "gameplay_data/base_metagame_config_collection.h"
#include "metagame/models/ads_config.h"
#include "metagame/models/attributes_config.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/champion_badge_config.h"
#include "metagame/models/events_config.h"
#include "metagame/models/leagues_config.h"
#include "metagame/models/maxed_card_trade_config.h"
#include "metagame/models/packs_config.h"
#include "metagame/models/piggy_bank_config.h"
#include "metagame/models/player_config.h"
#include "metagame/models/premium_config.h"
#include "metagame/models/quests_config.h"
#include "metagame/models/reward_track_config.h"
#include "metagame/models/skin_config_collection.h"
#include "metagame/models/tours_configs.h"

namespace metagame {

// These strings are keys of the payload, so they must match what the backend sends. A changed
// value would make a lookup miss its member.
struct CacheConstants {
  static constexpr const char* InventoryJsonKey = "inventory";
  // The key differs from the constant's name: bags are stored under "chests".
  static constexpr const char* BagsJsonKey = "chests";
  static constexpr const char* TutorialsJsonKey = "tutorials";
  static constexpr const char* LeagueJsonKey = "league";
  static constexpr const char* QuestsJsonKey = "quests";
  // BattlesRequestCache::UpdateCache spells the same key as a literal, so a change of name has to
  // be made in both places.
  static constexpr const char* FriendMatchesJsonKey = "friendMatches";
};

// Copying is the compiler's memberwise copy, so a new field is copied without further code. Since
// the configs are const, one holder of a copy cannot change a config under another through these
// pointers.
class ConfigCollection final : public gameplay_data::IBaseMetagameConfigCollection {
 public:
  // Returned by value, so the caller shares ownership and keeps the catalogue alive even if the
  // setter replaces it here.
  std::shared_ptr<const gameplay_data::IItemConfigCollection> ItemsConfig() const override { return ItemsConfig_; }
  // Taken by value and moved in, so a caller that passes a temporary or a moved pointer pays for
  // no extra reference count. The other config setters do the same.
  void SetItemsConfig(std::shared_ptr<const gameplay_data::IItemConfigCollection> value) {
    ItemsConfig_ = std::move(value);
  }
  std::shared_ptr<const gameplay_data::IBotsConfig> BotsConfig() const override { return BotsConfig_; }
  void SetBotsConfig(std::shared_ptr<const gameplay_data::IBotsConfig> value) { BotsConfig_ = std::move(value); }
  std::shared_ptr<const gameplay_data::IMatchesConfig> MatchesConfig() const override { return MatchesConfig_; }
  void SetMatchesConfig(std::shared_ptr<const gameplay_data::IMatchesConfig> value) {
    MatchesConfig_ = std::move(value);
  }
  // Refers to the string held here: copy it if it must survive SetLocalHash or the collection.
  const std::string& LocalHash() const override { return LocalHash_; }
  void SetLocalHash(std::string value) { LocalHash_ = std::move(value); }

  // From here on the getters return a reference to the field. Test the pointer before use, and
  // copy it to keep the present config beyond the next setter call or the life of the collection.
  const std::shared_ptr<const IToursConfig>& ToursConfig() const { return ToursConfig_; }
  void SetToursConfig(std::shared_ptr<const IToursConfig> value) { ToursConfig_ = std::move(value); }
  const std::shared_ptr<const ISkinConfigCollection>& SkinsConfig() const { return SkinsConfig_; }
  void SetSkinsConfig(std::shared_ptr<const ISkinConfigCollection> value) { SkinsConfig_ = std::move(value); }
  const std::shared_ptr<const IBagsConfig>& BagsConfig() const { return BagsConfig_; }
  // Replacing a config releases only this collection's share. If two copies hold the same bags
  // config and one is given another, the old object lives on in the second copy. Passing null
  // makes the config unset again.
  void SetBagsConfig(std::shared_ptr<const IBagsConfig> value) { BagsConfig_ = std::move(value); }
  const std::shared_ptr<const ILeaguesConfig>& LeaguesConfig() const { return LeaguesConfig_; }
  void SetLeaguesConfig(std::shared_ptr<const ILeaguesConfig> value) { LeaguesConfig_ = std::move(value); }
  const std::shared_ptr<const IPacksConfig>& PacksConfig() const { return PacksConfig_; }
  void SetPacksConfig(std::shared_ptr<const IPacksConfig> value) { PacksConfig_ = std::move(value); }
  const std::shared_ptr<const IEventsConfig>& EventsConfig() const { return EventsConfig_; }
  void SetEventsConfig(std::shared_ptr<const IEventsConfig> value) { EventsConfig_ = std::move(value); }
  const std::shared_ptr<const IAttributesConfig>& AttributesConfig() const { return AttributesConfig_; }
  void SetAttributesConfig(std::shared_ptr<const IAttributesConfig> value) { AttributesConfig_ = std::move(value); }
  const std::shared_ptr<const IQuestsConfig>& QuestsConfig() const { return QuestsConfig_; }
  void SetQuestsConfig(std::shared_ptr<const IQuestsConfig> value) { QuestsConfig_ = std::move(value); }
  const std::shared_ptr<const IPiggyBankConfig>& PiggyBankConfig() const { return PiggyBankConfig_; }
  void SetPiggyBankConfig(std::shared_ptr<const IPiggyBankConfig> value) { PiggyBankConfig_ = std::move(value); }
  // Inside the class this name means the getter and hides the config class of the same name, so
  // the code here uses the interface type, IChampionBadgeConfig.
  const std::shared_ptr<const IChampionBadgeConfig>& ChampionBadgeConfig() const { return ChampionBadgeConfig_; }
  void SetChampionBadgeConfig(std::shared_ptr<const IChampionBadgeConfig> value) {
    ChampionBadgeConfig_ = std::move(value);
  }
  const std::shared_ptr<const IRewardTrackConfig>& RewardTrackConfig() const { return RewardTrackConfig_; }
  void SetRewardTrackConfig(std::shared_ptr<const IRewardTrackConfig> value) { RewardTrackConfig_ = std::move(value); }
  const std::shared_ptr<const IPremiumConfig>& PremiumConfig() const { return PremiumConfig_; }
  void SetPremiumConfig(std::shared_ptr<const IPremiumConfig> value) { PremiumConfig_ = std::move(value); }
  const std::shared_ptr<const IAdsConfig>& AdsConfig() const { return AdsConfig_; }
  void SetAdsConfig(std::shared_ptr<const IAdsConfig> value) { AdsConfig_ = std::move(value); }
  const std::shared_ptr<const IPlayerConfig>& PlayerConfig() const { return PlayerConfig_; }
  void SetPlayerConfig(std::shared_ptr<const IPlayerConfig> value) { PlayerConfig_ = std::move(value); }
  const std::shared_ptr<const IMaxedCardTradeConfig>& MaxedCardTradeConfig() const { return MaxedCardTradeConfig_; }
  void SetMaxedCardTradeConfig(std::shared_ptr<const IMaxedCardTradeConfig> value) {
    MaxedCardTradeConfig_ = std::move(value);
  }

 private:
  // The pointers start as null and the digest as an empty string, so a new collection is valid but
  // has no config set.
  std::shared_ptr<const gameplay_data::IItemConfigCollection> ItemsConfig_;
  std::shared_ptr<const gameplay_data::IBotsConfig> BotsConfig_;
  std::shared_ptr<const gameplay_data::IMatchesConfig> MatchesConfig_;
  std::string LocalHash_;
  std::shared_ptr<const IToursConfig> ToursConfig_;
  std::shared_ptr<const ISkinConfigCollection> SkinsConfig_;
  std::shared_ptr<const IBagsConfig> BagsConfig_;
  std::shared_ptr<const ILeaguesConfig> LeaguesConfig_;
  std::shared_ptr<const IPacksConfig> PacksConfig_;
  std::shared_ptr<const IEventsConfig> EventsConfig_;
  std::shared_ptr<const IAttributesConfig> AttributesConfig_;
  std::shared_ptr<const IQuestsConfig> QuestsConfig_;
  std::shared_ptr<const IPiggyBankConfig> PiggyBankConfig_;
  std::shared_ptr<const IChampionBadgeConfig> ChampionBadgeConfig_;
  std::shared_ptr<const IRewardTrackConfig> RewardTrackConfig_;
  std::shared_ptr<const IPremiumConfig> PremiumConfig_;
  std::shared_ptr<const IAdsConfig> AdsConfig_;
  std::shared_ptr<const IPlayerConfig> PlayerConfig_;
  std::shared_ptr<const IMaxedCardTradeConfig> MaxedCardTradeConfig_;
};

}  // namespace metagame
