#pragma once

// InventoryCache is one login's copy of the player's item collection: the
// owned items by id (in insertion order), the decks with the active one, the
// owned skins and the skin last worn with each character. A deck slot holds
// the very record of the item map, so changes made in place (copies, level,
// flags) show in every deck; Equipped is the record's, one flag for all
// decks. EarnItem and ForceItemLevel store a new record and re-point the
// slots that held that id: a reader that kept the old record sees old values.
// A load reads the whole "inventory" object aside and commits it only once
// everything has read and every deck names owned items at known positions; a
// failing load changes nothing and notifies nobody. Lookups of items that are
// not owned, or of decks outside the list, throw std::out_of_range before
// changing anything. Frame-loop only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/metagame_cache.h"
#include "gameplay_data/deck.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/player_item_info.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/bag_prize.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/player_config.h"
#include "metagame/models/premium_config.h"
#include "metagame/models/skin_config_collection.h"

namespace metagame {

using gameplay_data::PlayerItemInfoPtr;
using InventoryMap = core::OrderedMap<std::string, PlayerItemInfoPtr>;

class IInventoryCacheReadonly : public core::IMetagameCacheDelegate<IInventoryCacheReadonly> {
 public:
  virtual const InventoryMap& Inventory() const = 0;
  virtual int32_t ActiveDeckId() const = 0;
  // Throws std::out_of_range when ActiveDeckId names no deck.
  virtual const gameplay_data::Deck& ActiveDeck() const = 0;
  virtual const std::vector<gameplay_data::Deck>& Decks() const = 0;
  // The decks not Locked, in deck order; valid until the next load.
  virtual std::vector<const gameplay_data::Deck*> UnlockedDecks() const = 0;
  virtual PlayerItemInfoPtr ActiveString() const = 0;
  virtual bool HasItem(const std::string& item_id) const = 0;
  virtual bool HasSkin(const std::string& skin_id) const = 0;
  // 0 when not owned.
  virtual int32_t GetCopiesOwned(const std::string& item_id) const = 0;
  // The owned record; when not owned a new unstored record without item id,
  // no copies, level 0, not equipped and new.
  virtual PlayerItemInfoPtr GetPlayerItemInfo(const std::string& item_id) const = 0;
  // The active deck's slots in slot order; an empty slot gives "" and level 0.
  virtual std::vector<gameplay_data::ServerItem> GetEquippedItemIds() const = 0;
  // Null only when the active deck has no such slot.
  virtual PlayerItemInfoPtr GetEquippedItem(gameplay_data::ItemType type) const = 0;
  virtual PlayerItemInfoPtr GetEquippedCharacter() const = 0;
  virtual PlayerItemInfoPtr GetEquippedRacquet() const = 0;
  virtual PlayerItemInfoPtr GetEquippedGrip() const = 0;
  virtual PlayerItemInfoPtr GetEquippedShoes() const = 0;
  virtual PlayerItemInfoPtr GetRookieString() const = 0;
  // The owned rookie string while it has copies; else the owned String with
  // copies whose consumable pack costs the most gems (one without a pack
  // first of all; the first of equals); null when none has copies.
  virtual PlayerItemInfoPtr GetReplacementString(const IShopCacheReadonly& shop_cache) const = 0;
  virtual int32_t GetUpgradesAvailable() const = 0;
  virtual int32_t GetUpgradesAvailable(gameplay_data::ItemType type) const = 0;
  virtual int32_t GetNewCardsCount() const = 0;
  virtual int32_t GetNewCardsCount(gameplay_data::ItemType type) const = 0;
  // Consumable with fewer than 1 copy.
  virtual bool CannotConsume(const gameplay_data::PlayerItemInfo& item) const = 0;
  // Held to the int32 range.
  virtual int32_t StringsCount() const = 0;
  virtual std::vector<PlayerItemInfoPtr> GetStrings() const = 0;
};

class InventoryCache final : public core::MetagameCache<IInventoryCacheReadonly> {
 public:
  // The text of the all-zero id: an empty slot, or no skin.
  static constexpr const char* kEmptyId = "00000000-0000-0000-0000-000000000000";
  // Decks when either deck config is absent.
  static constexpr int32_t kDefaultDeckCount = 5;

  // Starts with InitialDecksQty + ExtraDecksQty empty decks (kDefaultDeckCount
  // when either config is null, none below 1). REQUIRES: `catalogue` is not
  // null; `skins` and the configs given outlive the cache.
  InventoryCache(std::shared_ptr<const gameplay_data::IItemConfigCollection> catalogue,
                 const ISkinConfigCollection& skins, const IPlayerConfig* player_config,
                 const IPremiumConfig* premium_config);

  // Replaces items, skins and last skins, resizes and fills the decks from an
  // "inventory" object, and notifies once. Without an equipped deck the
  // active one stays, or is deck 0 when the list shrank below it. Throws core::JsonError for a
  // malformed object, a deck naming an item that "items" lacks, or a deck
  // position beyond the next one; the cache is then unchanged and nobody is
  // notified.
  void UpdateCache(const core::Json& inventory) override;

  const InventoryMap& Inventory() const override { return state_.inventory; }
  int32_t ActiveDeckId() const override { return state_.active_deck_id; }
  const gameplay_data::Deck& ActiveDeck() const override;
  const std::vector<gameplay_data::Deck>& Decks() const override { return state_.decks; }
  std::vector<const gameplay_data::Deck*> UnlockedDecks() const override;
  PlayerItemInfoPtr ActiveString() const override { return ActiveDeck()[gameplay_data::ItemType::String]; }
  bool HasItem(const std::string& item_id) const override {
    return state_.inventory.find(item_id) != state_.inventory.end();
  }
  bool HasSkin(const std::string& skin_id) const override { return state_.owned_skins.contains(skin_id); }
  int32_t GetCopiesOwned(const std::string& item_id) const override;
  PlayerItemInfoPtr GetPlayerItemInfo(const std::string& item_id) const override;
  std::vector<gameplay_data::ServerItem> GetEquippedItemIds() const override { return ActiveDeck().EquippedItems(); }
  PlayerItemInfoPtr GetEquippedItem(gameplay_data::ItemType type) const override {
    return ActiveDeck().TryGetItemInfo(type);
  }
  PlayerItemInfoPtr GetEquippedCharacter() const override {
    return GetEquippedItem(gameplay_data::ItemType::Character);
  }
  PlayerItemInfoPtr GetEquippedRacquet() const override { return GetEquippedItem(gameplay_data::ItemType::Coach); }
  PlayerItemInfoPtr GetEquippedGrip() const override { return GetEquippedItem(gameplay_data::ItemType::KneePad); }
  PlayerItemInfoPtr GetEquippedShoes() const override { return GetEquippedItem(gameplay_data::ItemType::Sunglasses); }
  PlayerItemInfoPtr GetRookieString() const override {
    return GetPlayerItemInfo(gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID);
  }
  PlayerItemInfoPtr GetReplacementString(const IShopCacheReadonly& shop_cache) const override;
  int32_t GetUpgradesAvailable() const override;
  int32_t GetUpgradesAvailable(gameplay_data::ItemType type) const override;
  int32_t GetNewCardsCount() const override;
  int32_t GetNewCardsCount(gameplay_data::ItemType type) const override;
  bool CannotConsume(const gameplay_data::PlayerItemInfo& item) const override {
    return IsConsumable(item) && item.CopiesOwned() < 1;
  }
  int32_t StringsCount() const override;
  std::vector<PlayerItemInfoPtr> GetStrings() const override;

  // Each notifies once unless said otherwise. Every item id must be in the
  // catalogue (else std::out_of_range after the catalogue's log).

  // An owned item gets a new record with the copies added, and the slots of
  // its type that held it take the new record; a new item enters no deck and
  // is new unless consumable. Copies may go below zero.
  void EarnItem(const std::string& item_key, int32_t quantity);
  // EarnItem for each pair in order (one notification per item).
  void EarnItems(const PackReward::Counts& values);
  void Consume(const std::string& item_id, int32_t amount) { EarnItem(item_id, -amount); }
  // Drops the record of an item that no deck holds, as when a predicted
  // earning is taken back; nothing for an item not owned or in a deck. Does
  // not notify.
  void ForgetItem(const std::string& item_id);
  // EarnItem ahead of the backend's answer. An item not owned, or owned only
  // through earnings the backend has not accepted yet, stays marked as such.
  void EarnPredictedItem(const std::string& item_id, int32_t quantity);
  // Takes back the copies of one EarnPredictedItem; a marked item left
  // without copies and in no deck is forgotten. Notifies once; nothing for
  // an item not owned.
  void TakeBackPredictedItem(const std::string& item_id, int32_t quantity);
  // The backend accepted an earning of the item: its record is no longer a
  // prediction's, so no take-back forgets it. Does not notify.
  void ConfirmPredictedItem(const std::string& item_id) { state_.predicted_items.erase(item_id); }
  // In place, no notification. Throw std::out_of_range when not owned.
  PlayerItemInfoPtr UpdateItemAmount(const std::string& item_id, int32_t quantity);
  PlayerItemInfoPtr AddItemAmount(const std::string& item_id, int32_t quantity);
  // Spends the next step's copies and raises the level, in place; checks
  // neither availability nor currency. At the last level it logs and changes
  // nothing (nobody is notified). Throws std::out_of_range when not owned.
  void UpgradeItem(const std::string& item_id);
  // Debug: a new record with the same copies, `level`, equipped and seen;
  // every deck whose `item_type` slot held the id takes it.
  void ForceItemLevel(const std::string& item_id, int32_t level, gameplay_data::ItemType item_type);
  void MarkCardAsSeen(const std::string& item_id);
  // Puts the owned item into its type's slot of the deck and marks it
  // equipped; the record it replaced is unequipped (for every deck). A
  // character brings its last skin, or "".
  void EquipItem(const std::string& item_key) { EquipItem(item_key, state_.active_deck_id); }
  void EquipItem(const std::string& item_key, int32_t deck_id);
  void EquipDeck(int32_t deck_id);
  void ChangeDeckName(int32_t deck_id, std::optional<std::string> new_name);
  // The deck's skin, remembered as its character's last skin. Throws
  // std::logic_error when the deck holds no character.
  void EquipSkin(const std::string& skin_id) { EquipSkin(skin_id, state_.active_deck_id); }
  void EquipSkin(const std::string& skin_id, int32_t deck_id);
  // False (nothing changes) for an owned skin; else owns it, equips it in the
  // active deck when it dresses the active character (the only case that
  // notifies) and answers true.
  bool EarnSkin(const std::string& skin_id);
  // Takes a predicted EarnSkin back: the skin is no longer owned, and every
  // deck wearing it (and every character remembering it) goes back to
  // `previous_skin`, or, when that skin was itself taken back since, to the
  // one it had replaced (and so on), so no deck wears a skin not owned.
  // Nothing for a skin not owned. Notifies when it changes.
  void ForgetSkin(const std::string& skin_id, const std::string& previous_skin);
  // Cards in ascending id order, then skins; answers the skins newly owned.
  std::vector<std::string> AddReward(const PackReward& reward);
  // EarnItem for each card in list order; a card without id is logged and skipped.
  void UpdateInventoryWithBagPrize(const BagPrize& prize);
  const std::string& GetEquippedSkinId() const { return ActiveDeck().Skin(); }
  // The catalogue holds the item, so EarnItem accepts it.
  bool IsKnownItem(const std::string& item_id) const { return catalogue_->HasItem(item_id); }
  // By the catalogue; false for a record without item id.
  bool IsConsumable(const gameplay_data::PlayerItemInfo& item) const;
  bool CanConsume(const gameplay_data::PlayerItemInfo& item) const {
    return IsConsumable(item) && item.CopiesOwned() > 0;
  }
  bool IsString(const gameplay_data::PlayerItemInfo& item) const;
  // True at most once per cache: the first time the active deck holds a starter item.
  bool ShouldShowStartItemEquippedPopup();
  // The item catalogue the cache checks ids against.
  const gameplay_data::IItemConfigCollection& Catalogue() const { return *catalogue_; }
  // For the writers of UpdateItemAmount and AddItemAmount.
  using core::MetagameCache<IInventoryCacheReadonly>::NotifyObservers;

 private:
  struct State {
    InventoryMap inventory;
    core::OrderedMap<std::string, std::string> last_skin_used;
    std::set<std::string> owned_skins;
    // Items whose record only earnings not yet accepted made.
    std::set<std::string> predicted_items;
    // Skin taken back -> the skin it had replaced.
    std::map<std::string, std::string> forgotten_skins;
    int32_t active_deck_id = 0;
    std::vector<gameplay_data::Deck> decks;
  };

  // A deck over its own copy of the slots, so the copy's changes stay its own.
  gameplay_data::Deck CopyDeck(const gameplay_data::Deck& deck) const;
  void ReadInventory(const core::Json& inventory, State& next) const;
  const PlayerItemInfoPtr& Owned(const std::string& item_id) const;
  gameplay_data::Deck& DeckAt(int32_t deck_id);
  gameplay_data::ItemType TypeOf(const std::string& item_id) const;
  // Puts `record` into every deck slot of `type` whose record has the id.
  void Repoint(gameplay_data::ItemType type, const std::string& item_id, const PlayerItemInfoPtr& record);

  // Fixed after construction.
  std::shared_ptr<const gameplay_data::IItemConfigCollection> catalogue_;
  const ISkinConfigCollection& skins_;

  // Frame-loop state.
  State state_;
  bool starter_item_equipped_displayed_ = false;  // never reset
};

}  // namespace metagame
