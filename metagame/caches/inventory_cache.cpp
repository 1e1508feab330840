/*
 * Keeps one player's items, decks and skins, loaded whole from a backend payload and then changed
 * locally as things are earned, upgraded or equipped. Deck slots point at the same records as the
 * inventory, so a change made inside a record shows in both, while a replaced record has to be put
 * back into the decks through Repoint. Predicted items and skins can be taken back later; the
 * marks that allow this last until the next load. Changing methods mostly notify observers
 * themselves, but the amount setters and ForgetItem do not, so their callers must know the
 * difference.
 */
#include "metagame/caches/inventory_cache.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "core/logging/logger.h"
#include "metagame/caches/cache_load.h"
#include "metagame/models/int_range.h"
#include "metagame/models/json_reading.h"

namespace metagame {
namespace {

using gameplay_data::Deck;
using gameplay_data::ItemType;
using gameplay_data::PlayerItemInfo;

// The deck object's slot members, in ItemType order.
constexpr std::array<const char*, gameplay_data::kItemTypeCount> kSlotMembers{
    "character", "coach", "sunglasses", "knee_pad", "wristband", "diet", "workout", "string"};

// The sum is made in 64 bits, so two large settings cannot overflow before the clamp. With 3
// initial and 2 extra decks the result is 5; a negative sum gives 0. If either config is absent
// the default count is used and the other config is ignored.
int32_t InitialDeckCount(const IPlayerConfig* player_config, const IPremiumConfig* premium_config) {
  if (player_config == nullptr || premium_config == nullptr) return InventoryCache::kDefaultDeckCount;
  const int64_t count = static_cast<int64_t>(player_config->InitialDecksQty()) + premium_config->ExtraDecksQty();
  return count < 1 ? 0 : ClampToInt32(count);
}

}  // namespace

InventoryCache::InventoryCache(std::shared_ptr<const gameplay_data::IItemConfigCollection> catalogue,
                               const ISkinConfigCollection& skins, const IPlayerConfig* player_config,
                               const IPremiumConfig* premium_config)
    : catalogue_(std::move(catalogue)), skins_(skins) {
  const int32_t count = InitialDeckCount(player_config, premium_config);
  state_.decks.reserve(count);
  for (int32_t i = 0; i < count; ++i) state_.decks.emplace_back(catalogue_);
}

// Builds new slots, so setting an item in the copy leaves the source deck alone. The item records
// inside the slots are still shared. Skin, name and lock are carried over by hand; a further deck
// property would have to be added here too.
Deck InventoryCache::CopyDeck(const Deck& deck) const {
  Deck copy(std::make_shared<gameplay_data::DeckSlots>(deck.Items()), catalogue_);
  copy.SetSkin(deck.Skin());
  copy.SetName(deck.Name());
  copy.SetLocked(deck.Locked());
  return copy;
}

void InventoryCache::UpdateCache(const core::Json& inventory) {
  LoadAside(state_, [&](State& next) {
    // The copied decks would share their slots with the held ones.
    for (Deck& deck : next.decks) deck = CopyDeck(deck);
    // Runs after the decks have been separated, since the read writes straight into their slots.
    ReadInventory(inventory, next);
  });
  NotifyObservers();
}

void InventoryCache::ReadInventory(const core::Json& inventory, State& next) const {
  if (!inventory.is_object()) throw core::JsonInvalidCastError("inventory: not an object");
  next.inventory.clear();
  next.owned_skins.clear();
  next.last_skin_used.clear();
  // A load is what the backend holds: no record is a prediction's any more.
  next.predicted_items.clear();
  next.forgotten_skins.clear();
  // Items have to be read before the decks, which look up their slots in this inventory.
  for (const auto& [id, item] : RequireObjectMember(inventory, "items").items()) {
    next.inventory.emplace(id, std::make_shared<PlayerItemInfo>(RequireObjectElement(item, "item")));
  }
  for (std::string& skin : core::GetList<std::string>(inventory, "skins")) next.owned_skins.insert(std::move(skin));
  for (auto& [character, skin] : core::ToDictionary<std::string>(RequireObjectMember(inventory, "lastSkins"))) {
    next.last_skin_used.emplace(character, std::move(skin));
  }

  const core::Json& decks = RequireArray(inventory, "decks");
  // Surplus decks go from the end. With 3 held and 2 sent, the third is dropped; with 4 sent,
  // nothing is dropped and the loop appends the deck at position 3.
  if (next.decks.size() > decks.size()) next.decks.erase(next.decks.begin() + decks.size(), next.decks.end());
  for (const core::Json& element : decks) {
    const core::Json& deck_data = RequireObjectElement(element, "deck");
    const int32_t position = core::Get<int32_t>(deck_data, "position");
    const auto count = static_cast<int64_t>(next.decks.size());
    // Decks arrive in position order, each at most one past those held.
    if (position < 0 || position > count) {
      throw core::JsonFormatError("Deck position " + std::to_string(position) + " is beyond the " +
                                  std::to_string(count) + " decks held");
    }
    if (position == count) next.decks.emplace_back(catalogue_);
    // If several decks are marked as equipped, the last one wins. If none is, the earlier active
    // deck stays, subject to the range check after the loop.
    if (core::Get<bool>(deck_data, "equipped")) next.active_deck_id = position;
    Deck& deck = next.decks[position];
    for (int type = 0; type < gameplay_data::kItemTypeCount; ++type) {
      const std::string id = core::Get<std::string>(deck_data, kSlotMembers[type]);
      if (id == kEmptyId) continue;
      auto owned = next.inventory.find(id);
      if (owned == next.inventory.end()) {
        throw core::JsonFormatError("Deck " + std::to_string(position) + " holds item '" + id + "' in its " +
                                    kSlotMembers[type] + " slot, which \"items\" lacks");
      }
      // The slot takes the inventory's own record, not a copy, so later changes to copies or level
      // are seen through the deck as well.
      deck.Set(static_cast<ItemType>(type), owned->second);
    }
    const std::optional<std::string> skin = core::Get<std::optional<std::string>>(deck_data, "skin");
    // A deck without a skin value differs from kEmptyId and so has its skin cleared, while
    // kEmptyId itself leaves the skin the deck already had.
    if (skin != kEmptyId) deck.SetSkin(skin.value_or(""));
    deck.SetName(core::Get<std::optional<std::string>>(deck_data, "name"));
    deck.SetLocked(core::Get<bool>(deck_data, "locked"));
  }
  // A shrunk list without an equipped deck would leave the active deck outside it.
  if (static_cast<size_t>(next.active_deck_id) >= next.decks.size()) next.active_deck_id = 0;
}

const Deck& InventoryCache::ActiveDeck() const { return state_.decks.at(state_.active_deck_id); }

// The pointers lead into the deck list itself, so a load, which may replace that list, ends their
// use.
std::vector<const Deck*> InventoryCache::UnlockedDecks() const {
  std::vector<const Deck*> unlocked;
  for (const Deck& deck : state_.decks) {
    if (!deck.Locked()) unlocked.push_back(&deck);
  }
  return unlocked;
}

int32_t InventoryCache::GetCopiesOwned(const std::string& item_id) const {
  auto it = state_.inventory.find(item_id);
  return it == state_.inventory.end() ? 0 : it->second->CopiesOwned();
}

// An item not owned gives a fresh placeholder with no id, no copies and level 0. It is not stored,
// so changing it has no effect on the inventory.
PlayerItemInfoPtr InventoryCache::GetPlayerItemInfo(const std::string& item_id) const {
  auto it = state_.inventory.find(item_id);
  if (it != state_.inventory.end()) return it->second;
  return std::make_shared<PlayerItemInfo>(std::nullopt, 0, 0, false, true);
}

// The rookie string comes first as long as it can be consumed. Otherwise the dearest owned string
// wins, and one without a pack ranks above any price: of strings at 10, 40 and no pack, the last
// is chosen. Equal keys keep the first one met. Null means that no string has copies left.
PlayerItemInfoPtr InventoryCache::GetReplacementString(const IShopCacheReadonly& shop_cache) const {
  // An unowned rookie string has no id, so it could not say it is spent.
  if (HasItem(gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID)) {
    PlayerItemInfoPtr rookie = GetRookieString();
    if (!CannotConsume(*rookie)) return rookie;
  }
  PlayerItemInfoPtr best;
  int32_t best_key = 0;
  for (const auto& [id, record] : state_.inventory) {
    if (record->CopiesOwned() <= 0 || TypeOf(id) != ItemType::String) continue;
    const PurchasePackData* pack = shop_cache.GetConsumablePack(id);
    const int32_t key = pack == nullptr ? std::numeric_limits<int32_t>::max() : pack->BuyInfo().HardCurrency();
    // The null test lets a string priced at 0 be chosen, which would not exceed the starting key.
    if (best == nullptr || key > best_key) {
      best = record;
      best_key = key;
    }
  }
  return best;
}

int32_t InventoryCache::GetUpgradesAvailable() const {
  int32_t count = 0;
  for (const auto& [id, record] : state_.inventory) {
    if (catalogue_->GetItemConfig(id)->IsUpgradeAvailable(record->Level(), record->CopiesOwned())) ++count;
  }
  return count;
}

// The type is tested first, so the upgrade question is put only to items of that type.
int32_t InventoryCache::GetUpgradesAvailable(ItemType type) const {
  int32_t count = 0;
  for (const auto& [id, record] : state_.inventory) {
    const gameplay_data::ItemConfigPtr config = catalogue_->GetItemConfig(id);
    if (config->MetagameInfo().Type() == type && config->IsUpgradeAvailable(record->Level(), record->CopiesOwned())) {
      ++count;
    }
  }
  return count;
}

int32_t InventoryCache::GetNewCardsCount() const {
  return static_cast<int32_t>(std::count_if(state_.inventory.begin(), state_.inventory.end(),
                                            [](const auto& entry) { return entry.second->IsNew(); }));
}

int32_t InventoryCache::GetNewCardsCount(ItemType type) const {
  int32_t count = 0;
  for (const auto& [id, record] : state_.inventory) {
    if (record->IsNew() && TypeOf(id) == type) ++count;
  }
  return count;
}

// Adds up in 64 bits and clamps at the end: two stacks of 2,000,000,000 give 2,147,483,647 rather
// than a negative count.
int32_t InventoryCache::StringsCount() const {
  int64_t sum = 0;
  for (const auto& [id, record] : state_.inventory) {
    if (TypeOf(id) == ItemType::String) sum += record->CopiesOwned();
  }
  return ClampToInt32(sum);
}

// Strings with no copies left are included, and the records are the live ones, not copies.
std::vector<PlayerItemInfoPtr> InventoryCache::GetStrings() const {
  std::vector<PlayerItemInfoPtr> strings;
  for (const auto& [id, record] : state_.inventory) {
    if (TypeOf(id) == ItemType::String) strings.push_back(record);
  }
  return strings;
}

// Quantity may be negative, as TakeBackPredictedItem uses it. A first copy makes a record at level
// 0, marked as new unless the item is consumable. For an item already owned the record is
// replaced, so someone still holding the old pointer keeps seeing the old count.
void InventoryCache::EarnItem(const std::string& item_key, int32_t quantity) {
  const ItemType type = TypeOf(item_key);
  auto it = state_.inventory.find(item_key);
  if (it == state_.inventory.end()) {
    const bool is_new = !catalogue_->GetItemConfig(item_key)->IsConsumable();
    state_.inventory.emplace(item_key, std::make_shared<PlayerItemInfo>(item_key, quantity, 0, false, is_new));
  } else {
    const PlayerItemInfo& old = *it->second;
    auto record =
        std::make_shared<PlayerItemInfo>(item_key, ClampToInt32(static_cast<int64_t>(old.CopiesOwned()) + quantity),
                                         old.Level(), old.Equipped(), old.IsNew());
    // The reference old points into the record being replaced, which may be freed here, so
    // everything needed from it must have been read already.
    it->second = record;
    Repoint(type, item_key, record);
  }
  NotifyObservers();
}

// An item still in any deck is kept, since erasing it would leave a slot whose record the
// inventory lacks. Does not notify; TakeBackPredictedItem checks afterwards whether the item is
// gone.
void InventoryCache::ForgetItem(const std::string& item_id) {
  for (const Deck& deck : state_.decks) {
    for (const auto& [type, slot] : deck.Items()) {
      if (slot && slot->ItemId() == item_id) return;
    }
  }
  state_.inventory.erase(item_id);
}

void InventoryCache::EarnPredictedItem(const std::string& item_id, int32_t quantity) {
  // Has to be worked out before EarnItem, which adds the record. An item owned before the
  // prediction stays unmarked, so taking the prediction back can empty it but not erase it.
  const bool marked = !HasItem(item_id) || state_.predicted_items.contains(item_id);
  EarnItem(item_id, quantity);
  if (marked) state_.predicted_items.insert(item_id);
}

// If 3 copies of an unowned item were predicted, taking back 3 erases the record. If 2 were
// already owned, the 5 go back to 2. A marked item that sits in a deck is kept with its count
// lowered. Observers are told once on either path.
void InventoryCache::TakeBackPredictedItem(const std::string& item_id, int32_t quantity) {
  const auto it = state_.inventory.find(item_id);
  // A load since then holds what the backend has: nothing to take back from.
  if (it == state_.inventory.end()) return;
  const bool emptied = int64_t{it->second->CopiesOwned()} - quantity <= 0;
  if (emptied && state_.predicted_items.contains(item_id)) {
    ForgetItem(item_id);
    if (!HasItem(item_id)) {
      state_.predicted_items.erase(item_id);
      NotifyObservers();
      return;
    }
  }
  EarnItem(item_id, -quantity);
}

void InventoryCache::EarnItems(const PackReward::Counts& values) {
  // Each entry notifies on its own, so observers can see the inventory with only some of the items
  // added.
  for (const auto& [id, count] : values) EarnItem(id, count);
}

// Writes into the shared record, so decks follow without Repoint. Throws std::out_of_range for an
// item not owned, and does not notify.
PlayerItemInfoPtr InventoryCache::UpdateItemAmount(const std::string& item_id, int32_t quantity) {
  const PlayerItemInfoPtr& record = Owned(item_id);
  record->SetCopiesOwned(quantity);
  return record;
}

PlayerItemInfoPtr InventoryCache::AddItemAmount(const std::string& item_id, int32_t quantity) {
  const PlayerItemInfoPtr& record = Owned(item_id);
  // Adding in 64 bits keeps a large quantity from wrapping; the result is clamped instead.
  record->SetCopiesOwned(ClampToInt32(static_cast<int64_t>(record->CopiesOwned()) + quantity));
  return record;
}

void InventoryCache::UpgradeItem(const std::string& item_id) {
  const PlayerItemInfoPtr& record = Owned(item_id);
  // The price belongs to the present level, so it is looked up before Upgrade. A negative value
  // means there is no next level: the item stays as it is and nobody is notified.
  const int copies = catalogue_->GetItemConfig(item_id)->MetagameInfo().GetCopiesForNextLevel(record->Level());
  if (copies < 0) {
    core::Logger::LogError("Cannot upgrade item {itemId} beyond level {level}", item_id, record->Level());
    return;
  }
  record->SpendCopies(copies);
  record->Upgrade();
  NotifyObservers();
}

// Replaces the record, keeping the copies but marking it equipped and no longer new whatever it
// was before. Only slots of the type passed in are repointed, so item_type must be the item's own
// type.
void InventoryCache::ForceItemLevel(const std::string& item_id, int32_t level, ItemType item_type) {
  const PlayerItemInfoPtr& held = Owned(item_id);
  auto record = std::make_shared<PlayerItemInfo>(item_id, held->CopiesOwned(), level, true, false);
  state_.inventory.find(item_id)->second = record;
  Repoint(item_type, item_id, record);
  NotifyObservers();
}

void InventoryCache::MarkCardAsSeen(const std::string& item_id) {
  Owned(item_id)->MarkAsSeen();
  NotifyObservers();
}

void InventoryCache::EquipItem(const std::string& item_key, int32_t deck_id) {
  const gameplay_data::ItemConfigPtr config = catalogue_->GetItemConfig(item_key);
  const ItemType type = config->MetagameInfo().Type();
  const PlayerItemInfoPtr item = Owned(config->Id());
  // The catalogue, ownership and deck lookups all come before the first change, so a bad id throws
  // with the deck and the records untouched.
  Deck& deck = DeckAt(deck_id);
  const PlayerItemInfoPtr previous = deck.TryGetItemInfo(type);
  deck.Set(type, item);
  item->Equip();
  // Comparing ids matters when the same item is equipped again: previous is then the item just
  // equipped and must not be unequipped.
  if (previous != nullptr && previous->ItemId() != item->ItemId()) previous->Unequip();
  if (type == ItemType::Character) {
    // A character gets back the skin it last wore, as noted by EquipSkin or the load; without such
    // a note the deck's skin is cleared.
    auto last = state_.last_skin_used.find(config->Id());
    deck.SetSkin(last == state_.last_skin_used.end() ? "" : last->second);
  }
  NotifyObservers();
}

void InventoryCache::EquipDeck(int32_t deck_id) {
  // Called only for its range check, which throws before the active deck is changed.
  DeckAt(deck_id);
  state_.active_deck_id = deck_id;
  NotifyObservers();
}

void InventoryCache::ChangeDeckName(int32_t deck_id, std::optional<std::string> new_name) {
  DeckAt(deck_id).SetName(std::move(new_name));
  NotifyObservers();
}

// Also notes the skin as the character's last one, which EquipItem reads when that character
// returns to a deck. A slot record without an id counts as no character, because there would be no
// key to note the skin under.
void InventoryCache::EquipSkin(const std::string& skin_id, int32_t deck_id) {
  Deck& deck = DeckAt(deck_id);
  const PlayerItemInfoPtr character = deck.TryGetItemInfo(ItemType::Character);
  if (character == nullptr || !character->ItemId()) {
    throw std::logic_error("Deck " + std::to_string(deck_id) + " holds no character to wear skin " + skin_id);
  }
  deck.SetSkin(skin_id);
  state_.last_skin_used[*character->ItemId()] = deck.Skin();
  NotifyObservers();
}

// Returns whether the skin is new to the player, not whether it was put on. It is worn at once
// only if the active deck's character is the one it belongs to, and only then are observers
// notified, through EquipSkin.
bool InventoryCache::EarnSkin(const std::string& skin_id) {
  if (!state_.owned_skins.insert(skin_id).second) return false;
  // Keeps ActiveDeck from throwing when there are no decks; the skin is still earned.
  if (state_.decks.size() > static_cast<size_t>(state_.active_deck_id) && state_.active_deck_id >= 0) {
    const PlayerItemInfoPtr character = ActiveDeck().TryGetItemInfo(ItemType::Character);
    if (character != nullptr && character->ItemId() == skins_.GetSkinConfig(skin_id)->EquippableItemId()) {
      EquipSkin(skin_id, state_.active_deck_id);
    }
  }
  return true;
}

// Say B replaced A and C replaced B. Forgetting B notes A behind it; forgetting C then starts from
// B, finds it gone and falls back to A. If no owned skin is found, the last one reached is used.
void InventoryCache::ForgetSkin(const std::string& skin_id, const std::string& previous_skin) {
  if (state_.owned_skins.erase(skin_id) == 0) return;
  state_.forgotten_skins[skin_id] = previous_skin;
  // Each hop moves to an older skin: at most one per skin taken back.
  std::string fallback = previous_skin;
  // The limit on hops also ends the walk if two forgotten skins name each other.
  for (size_t hops = 0; hops < state_.forgotten_skins.size() && !HasSkin(fallback); ++hops) {
    const auto replaced = state_.forgotten_skins.find(fallback);
    if (replaced == state_.forgotten_skins.end()) break;
    fallback = replaced->second;
  }
  for (Deck& deck : state_.decks) {
    if (deck.Skin() == skin_id) deck.SetSkin(fallback);
  }
  // Without this, EquipItem would dress the character in the skin just taken back.
  for (auto& [character, skin] : state_.last_skin_used) {
    if (skin == skin_id) skin = fallback;
  }
  NotifyObservers();
}

std::vector<std::string> InventoryCache::AddReward(const PackReward& reward) {
  std::vector<std::pair<std::string, int32_t>> items(reward.Items().begin(), reward.Items().end());
  // Sorting by id gives a fixed order of earning, and so of notifications, whatever order the
  // reward holds its items in.
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [id, count] : items) EarnItem(id, count);
  std::vector<std::string> new_skins;
  for (const std::string& skin : reward.Skins()) {
    // Skins already owned are left out of the result, and one listed twice in the reward appears
    // once.
    if (EarnSkin(skin)) new_skins.push_back(skin);
  }
  return new_skins;
}

void InventoryCache::UpdateInventoryWithBagPrize(const BagPrize& prize) {
  for (const BagItemPrize& card : prize.Items()) {
    // A card without an id is logged and skipped; the rest of the prize is still earned.
    if (!card.Key()) {
      core::Logger::LogWarning("Bag prize {prizeId} holds a card without item id", prize.Id());
      continue;
    }
    EarnItem(*card.Key(), card.Quantity());
  }
}

bool InventoryCache::IsConsumable(const PlayerItemInfo& item) const {
  // A placeholder from GetPlayerItemInfo has no id, so it is answered with false before the
  // catalogue is asked.
  return item.ItemId() && catalogue_->GetItemConfig(*item.ItemId())->IsConsumable();
}

bool InventoryCache::IsString(const PlayerItemInfo& item) const {
  return item.ItemId() && TypeOf(*item.ItemId()) == ItemType::String;
}

// Answers true at most once for this object. The flag is set only when a starter item is found, so
// earlier calls without one do not use up the answer, and a load does not reset it because it lies
// outside state_.
bool InventoryCache::ShouldShowStartItemEquippedPopup() {
  if (starter_item_equipped_displayed_) return false;
  for (const auto& [type, record] : ActiveDeck().Items()) {
    if (record->ItemId() && catalogue_->GetItemConfig(*record->ItemId())->IsStarterItem()) {
      starter_item_equipped_displayed_ = true;
      return true;
    }
  }
  return false;
}

// The reference is to the inventory's own entry: it changes when the record is replaced and
// dangles once the item is erased. Callers that need the record beyond that must copy the pointer.
const PlayerItemInfoPtr& InventoryCache::Owned(const std::string& item_id) const {
  auto it = state_.inventory.find(item_id);
  if (it == state_.inventory.end()) throw std::out_of_range("The inventory does not own item " + item_id);
  return it->second;
}

Deck& InventoryCache::DeckAt(int32_t deck_id) {
  // The sign is tested first, since the cast would turn a negative id into a huge one and the
  // message is meant to show the id as given.
  if (deck_id < 0 || static_cast<size_t>(deck_id) >= state_.decks.size()) {
    throw std::out_of_range("No deck " + std::to_string(deck_id) + " among " + std::to_string(state_.decks.size()));
  }
  return state_.decks[deck_id];
}

ItemType InventoryCache::TypeOf(const std::string& item_id) const {
  return catalogue_->GetItemConfig(item_id)->MetagameInfo().Type();
}

// Needed after a record has been replaced rather than changed; without it the decks would go on
// showing the old copies and level. Locked and inactive decks are covered too.
void InventoryCache::Repoint(ItemType type, const std::string& item_id, const PlayerItemInfoPtr& record) {
  for (Deck& deck : state_.decks) {
    const PlayerItemInfoPtr held = deck.TryGetItemInfo(type);
    if (held != nullptr && held->ItemId() == item_id) deck.Set(type, record);
  }
}

}  // namespace metagame
