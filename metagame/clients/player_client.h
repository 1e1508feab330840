#pragma once

// PlayerClient sends the player's own account and equipment routes: the
// whole player at start-up (straight on the connection), the name, the first
// character, equipping items, skins and decks, deck names, copying a deck,
// upgrades and the seen mark of new cards (queued, no options). What the
// player decides (equipping, seen marks, paying for an upgrade) changes the
// caches at call time and is never rolled back; what the server decides
// (name validity, the first character's inventory) changes them in the
// answer. An answer that does not read changes nothing and takes the
// operation's failure path (none for a name change: it is dropped). The
// callbacks (each may be empty) run later, on the frame loop, also after the
// client is gone: they hold the caches, not the client. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/connection/i_metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/models/packs_config.h"
#include "metagame/models/player.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace metagame {

class IPlayerClient {
 public:
  using Action = std::function<void()>;
  // (player object, match object).
  using UpdateSuccess = std::function<void(const core::Json& player, const core::Json& match)>;
  // (code, the answer's "payload" when it is an object, else null).
  using UpdateFailure = std::function<void(const std::string& code, const core::Json& payload)>;

  virtual ~IPlayerClient() = default;
  virtual void UpdatePlayer(UpdateSuccess success, UpdateFailure failure) = 0;
  virtual void SetupPlayerName(const std::optional<std::string>& candidate_name) = 0;
  virtual void ChangePlayerName(const std::string& name, bool use_gems, Action success,
                                std::function<void(bool)> invalid) = 0;
  virtual void ChangePlayerInitialCharacter(const std::string& character_id, Action success,
                                            std::function<void(const std::string& code)> failure) = 0;
  virtual void EquipSkin(const std::string& skin_id, int32_t deck_id, const std::string& location, Action success,
                         bool auto_equipped) = 0;
  virtual void EquipItem(const std::string& item_id, int32_t deck_id, const std::string& location, Action success,
                         bool auto_equipped) = 0;
  virtual void EquipDeck(int32_t deck_id, Action success) = 0;
  virtual void ChangeDeckName(int32_t deck_id, const std::string& new_name, Action success, Action failure) = 0;
  virtual void UpgradeItem(const std::string& item_id, Action success) = 0;
  virtual void UpgradeItemWithGems(const std::string& item_id, Action success) = 0;
  virtual void MarkItemAsSeen(const std::string& item_id, Action success) = 0;
  virtual void CopyDeck(const std::vector<std::string>& item_ids, int32_t deck_index, const std::string& location,
                        Action success) = 0;
};

class PlayerClient final : public IPlayerClient {
 public:
  static constexpr const char* kGetPlayerRoute = "metagame.playerHandler.getPlayer";
  static constexpr const char* kChangeNameRoute = "metagame.playerHandler.changeName";
  static constexpr const char* kChangeInitialCharacterRoute = "metagame.playerHandler.changeInitialCharacter";
  static constexpr const char* kEquipSkinRoute = "metagame.itemHandler.equipSkin";
  static constexpr const char* kEquipItemRoute = "metagame.itemHandler.equipItem";
  static constexpr const char* kEquipDeckRoute = "metagame.itemHandler.equipDeck";
  static constexpr const char* kChangeDeckNameRoute = "metagame.itemHandler.changeDeckName";
  static constexpr const char* kUpgradeItemRoute = "metagame.itemHandler.upgradeItem";
  static constexpr const char* kItemSeenRoute = "metagame.itemHandler.itemSeen";
  static constexpr const char* kCopyDeckRoute = "metagame.itemHandler.copyDeck";
  // The code a failure callback gets for an answer that does not read.
  static constexpr const char* kMalformedAnswerCode = "ZET-500";
  // Characters of a sanitized device name that SetupPlayerName sends at most.
  static constexpr size_t kMaxSetupNameCharacters = 16;

  // `packs_config` may be null (then every name change is free). REQUIRES:
  // client, every cache and item_config_collection not null; `player`,
  // `queue` and `analytics` outlive the client and its requests.
  PlayerClient(const Player& player, std::shared_ptr<core::IMetagameClient> client, core::IMetagameClientQueue& queue,
               std::shared_ptr<PlayerCache> player_cache, std::shared_ptr<TutorialCache> tutorial_cache,
               std::shared_ptr<InventoryCache> inventory_cache,
               std::shared_ptr<const gameplay_data::IItemConfigCollection> item_config_collection,
               const IPacksConfig* packs_config, std::shared_ptr<ShopCache> shop_cache,
               telemetry::IAnalytics& analytics);

  // Sends "playerId" and "accessToken" of the stored account, each only when
  // not empty. "player" or "match" that is not an object fails with
  // kMalformedAnswerCode.
  void UpdatePlayer(UpdateSuccess success, UpdateFailure failure) override;
  // Nothing when the name is set or the sanitized candidate is empty.
  void SetupPlayerName(const std::optional<std::string>& candidate_name) override;
  // "isvalid" false calls invalid(true) and changes nothing; a failed request
  // or an answer that does not read calls invalid(false) (after the queue's
  // default strategy) and changes nothing; otherwise the tutorial mark, the
  // name, the gem charge once the free changes are used (whatever `use_gems`
  // says), the count + 1, then success.
  void ChangePlayerName(const std::string& name, bool use_gems, Action success,
                        std::function<void(bool)> invalid) override;
  void ChangePlayerInitialCharacter(const std::string& character_id, Action success,
                                    std::function<void(const std::string& code)> failure) override;
  // The equipment operations change the inventory before sending; an id the
  // catalogue or inventory lacks, or a deck outside the list, throws what
  // the inventory cache throws.
  void EquipSkin(const std::string& skin_id, int32_t deck_id, const std::string& location, Action success,
                 bool auto_equipped) override;
  void EquipItem(const std::string& item_id, int32_t deck_id, const std::string& location, Action success,
                 bool auto_equipped) override;
  void EquipDeck(int32_t deck_id, Action success) override;
  // "isvalid" false calls failure; otherwise the deck is renamed, then success.
  void ChangeDeckName(int32_t deck_id, const std::string& new_name, Action success, Action failure) override;
  // Pays the current level's coin cost (UpgradeItemWithGems: missing coins
  // in gems), raises the level, then sends. Nothing at all (logged) when the
  // item is at its last level or the price cannot be paid: the server would
  // refuse it. Throws std::out_of_range for an item not owned or not in the
  // catalogue, before anything changes.
  void UpgradeItem(const std::string& item_id, Action success) override;
  void UpgradeItemWithGems(const std::string& item_id, Action success) override;
  void MarkItemAsSeen(const std::string& item_id, Action success) override;
  // Changes no cache; reports each item against the active deck's card.
  void CopyDeck(const std::vector<std::string>& item_ids, int32_t deck_index, const std::string& location,
                Action success) override;

 private:
  void Upgrade(const std::string& item_id, bool use_gems, Action success);
  // The id of the active deck's card in the slot of `item_id`'s type; "" for none.
  std::string OldItemId(const std::string& item_id) const;
  void Queue(const char* route, core::Json body, Action success);

  // Fixed after construction.
  const Player& _player;
  const std::shared_ptr<core::IMetagameClient> _client;
  core::IMetagameClientQueue& _queue;
  const std::shared_ptr<PlayerCache> _playerCache;
  const std::shared_ptr<TutorialCache> _tutorialCache;
  const std::shared_ptr<InventoryCache> _inventory;
  const std::shared_ptr<const gameplay_data::IItemConfigCollection> _itemConfigCollection;
  const std::optional<NameChangeConfig> _nameChangeConfig;
  const std::shared_ptr<ShopCache> _shopCache;
  telemetry::IAnalytics& _analytics;
};

}  // namespace metagame
