/*
 * Sends the player's changes to the server and mirrors them in the local caches, in two ways.
 * Name, initial character and deck name changes wait for the answer and write the caches in its
 * handler. Equips, upgrades and seen marks change the cache at once and then queue the request
 * through a shared helper. Fetching the player goes straight to the client instead of the queue
 * and hands the JSON to the caller without touching a cache. The handlers hold shared pointers to
 * the caches rather than the client itself.
 */
#include "metagame/clients/player_client.h"

#include <cassert>
#include <stdexcept>

#include "core/logging/logger.h"
#include "core/string_formatter.h"
#include "metagame/clients/client_request.h"

namespace metagame {
namespace {

// The first `count` code points of UTF-8 `text`.
std::string FirstCharacters(const std::string& text, size_t count) {
  // Each round takes one byte and then the continuation bytes after it, those of the form
  // 10xxxxxx, so no character is cut in half. For two characters of the bytes 61 C3 A9 62, `end`
  // goes to 1, then to 2 and on to 3, and the result is 61 C3 A9. A shorter text comes back whole.
  size_t end = 0;
  for (size_t seen = 0; end < text.size() && seen < count; ++seen) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

// Missing or null: true. Throws core::JsonError for a value that is no flag.
bool IsValid(const core::Json& payload) { return core::GetWithDefault<bool>(payload, "isvalid", true); }

// The member as an object; {} when missing or null. Throws core::JsonError for another kind.
core::Json ObjectOrEmpty(const core::Json& payload, const char* key) {
  core::Json value = core::GetWithDefault<core::Json>(payload, key, core::Json::object());
  if (!value.is_object()) throw core::JsonInvalidCastError(std::string("not an object: ") + key);
  return value;
}

}  // namespace

// `packs_config` is read only here and may be null; its name-change settings are copied. Without
// them a name change takes no hard currency from the player cache.
PlayerClient::PlayerClient(const Player& player, std::shared_ptr<core::IMetagameClient> client,
                           core::IMetagameClientQueue& queue, std::shared_ptr<PlayerCache> player_cache,
                           std::shared_ptr<TutorialCache> tutorial_cache,
                           std::shared_ptr<InventoryCache> inventory_cache,
                           std::shared_ptr<const gameplay_data::IItemConfigCollection> item_config_collection,
                           const IPacksConfig* packs_config, std::shared_ptr<ShopCache> shop_cache,
                           telemetry::IAnalytics& analytics)
    : _player(player),
      _client(std::move(client)),
      _queue(queue),
      _playerCache(std::move(player_cache)),
      _tutorialCache(std::move(tutorial_cache)),
      _inventory(std::move(inventory_cache)),
      _itemConfigCollection(std::move(item_config_collection)),
      _nameChangeConfig(packs_config ? std::optional(packs_config->GetNameChangeConfig()) : std::nullopt),
      _shopCache(std::move(shop_cache)),
      _analytics(analytics) {
  assert(_client && _playerCache && _tutorialCache && _inventory && _itemConfigCollection && _shopCache);
}

void PlayerClient::UpdatePlayer(UpdateSuccess success, UpdateFailure failure) {
  // An empty id or token is left out rather than sent as an empty string, so a player with neither
  // sends {}.
  core::Json parameters = core::Json::object();
  if (!_player.Id().empty()) parameters["playerId"] = _player.Id();
  if (!_player.AccessToken().empty()) parameters["accessToken"] = _player.AccessToken();
  _client->Request(
      kGetPlayerRoute, parameters,
      [success = std::move(success), failure](const core::Json& payload) {
        // Both parts are read before either is handed on, so `success` gets the two together or is
        // not called. A missing "match" arrives as {}.
        const auto read = TryRead(kGetPlayerRoute, [&] {
          return std::make_pair(ObjectOrEmpty(payload, "player"), ObjectOrEmpty(payload, "match"));
        });
        if (!read) {
          if (failure) failure(kMalformedAnswerCode, core::Json());
          return;
        }
        if (success) success(read->first, read->second);
      },
      [failure](const std::string&, const std::string& code, const core::Json& data) {
        if (!failure) return;
        // The end iterator stands for "no payload" both when the data is no object and when it
        // lacks the member. The caller then gets the code with a null JSON.
        const auto payload = data.is_object() ? data.find("payload") : data.end();
        failure(code, payload != data.end() && payload->is_object() ? *payload : core::Json());
      });
}

void PlayerClient::SetupPlayerName(const std::optional<std::string>& candidate_name) {
  if (_playerCache->HasSetName()) return;
  // The candidate is cleaned before it is tested, so a name with nothing left after cleaning sends
  // no request, just like a missing one.
  const std::string name = core::StringFormatter::SanitizeDeviceName(candidate_name.value_or(""));
  if (name.empty()) return;
  // The limit counts characters, not bytes, and is applied after cleaning, so characters that were
  // removed do not use it up.
  ChangePlayerName(FirstCharacters(name, kMaxSetupNameCharacters), false, nullptr, nullptr);
}

// `invalid` gets true when the server answered and refused the name, and false when the answer
// could not be read or the request failed. None of the caches is written before the name is
// accepted.
void PlayerClient::ChangePlayerName(const std::string& name, bool use_gems, Action success,
                                    std::function<void(bool)> invalid) {
  _queue.Request(
      kChangeNameRoute, BodyOf({{"name", name}, {"useGems", use_gems}}),
      [name, success = std::move(success), invalid = std::move(invalid), player_cache = _playerCache,
       tutorial_cache = _tutorialCache, config = _nameChangeConfig](const core::Json& payload) {
        const auto valid = TryRead(kChangeNameRoute, [&] { return IsValid(payload); });
        // An answer that does not read is no rejection of the name, but the caller must hear of it.
        if (!valid || !*valid) {
          if (invalid) invalid(valid.has_value());
          return;
        }
        tutorial_cache->MarkChangedName();
        player_cache->SetName(name);
        // The count alone decides the charge: the server charges by it too.
        if (config && player_cache->NameChangeCount() >= config->FreeNameChangeCount()) {
          player_cache->RemoveHardCurrency(config->NameChangeCost());
        }
        // The count goes up after the comparison, which therefore sees the changes made before
        // this one. With one free change, the first sees 0 and costs nothing, and the second sees
        // 1 and is charged.
        player_cache->SetNameChangeCount(player_cache->NameChangeCount() + 1);
        if (success) success();
      },
      [invalid](const std::string&, const core::Json&) {
        if (invalid) invalid(false);
      });
}

void PlayerClient::ChangePlayerInitialCharacter(const std::string& character_id, Action success,
                                                std::function<void(const std::string& code)> failure) {
  // The analytics service is captured by reference, unlike the inventory, so it must outlive any
  // request still waiting in the queue.
  _queue.Request(
      kChangeInitialCharacterRoute, BodyOf({{"characterId", character_id}}),
      [character_id, success = std::move(success), failure, inventory = _inventory,
       &analytics = _analytics](const core::Json& payload) {
        // The inventory is read whole before it changes: a bad one changes nothing.
        const auto read = TryRead(kChangeInitialCharacterRoute, [&] {
          inventory->UpdateCache(core::Get<core::Json>(payload, "inventory"));
          return true;
        });
        if (!read) {
          if (failure) failure(kMalformedAnswerCode);
          return;
        }
        // Reported only once the new inventory has been taken over, so a choice that failed is not
        // counted.
        analytics.SelectedInitialCharacter(character_id);
        if (success) success();
      },
      [failure](const std::string& code, const core::Json&) {
        if (failure) failure(code);
      });
}

void PlayerClient::EquipSkin(const std::string& skin_id, int32_t deck_id, const std::string& location, Action success,
                             bool /*auto_equipped*/) {
  _analytics.EquippedNewSkin(skin_id, location);
  // The cache changes before the request is queued: the new skin shows without waiting for the
  // server, and should the cache throw, nothing is sent.
  _inventory->EquipSkin(skin_id, deck_id);
  Queue(kEquipSkinRoute, {{"skinId", skin_id}, {"deck", deck_id}}, std::move(success));
}

void PlayerClient::EquipItem(const std::string& item_id, int32_t deck_id, const std::string& location, Action success,
                             bool auto_equipped) {
  // This must come before the inventory is changed. OldItemId reads the active deck, and after the
  // change it could find the new item there and report it as the one replaced.
  _analytics.EquippedNewCard(item_id, OldItemId(item_id), location, auto_equipped);
  _inventory->EquipItem(item_id, deck_id);
  Queue(kEquipItemRoute, {{"itemId", item_id}, {"deck", deck_id}}, std::move(success));
}

void PlayerClient::EquipDeck(int32_t deck_id, Action success) {
  _inventory->EquipDeck(deck_id);
  Queue(kEquipDeckRoute, {{"deck", deck_id}}, std::move(success));
}

void PlayerClient::ChangeDeckName(int32_t deck_id, const std::string& new_name, Action success, Action failure) {
  _queue.Request(
      kChangeDeckNameRoute, BodyOf({{"deck", deck_id}, {"name", new_name}}),
      [deck_id, new_name, success = std::move(success), failure = std::move(failure),
       inventory = _inventory](const core::Json& payload) {
        // A rejected name and an unreadable answer end alike here, since `failure` takes no
        // argument to tell them apart.
        const auto valid = TryRead(kChangeDeckNameRoute, [&] { return IsValid(payload); });
        if (!valid || !*valid) {
          if (failure) failure();
          return;
        }
        // A deck gone since the call (a reload shrank the list) is not renamed.
        if (deck_id < 0 || static_cast<size_t>(deck_id) >= inventory->Decks().size()) {
          // With three decks, ids 0 to 2 pass and 3 ends here, although the server has accepted
          // the name by then.
          core::Logger::LogWarning("Deck {deck} to rename is gone", deck_id);
          if (failure) failure();
          return;
        }
        inventory->ChangeDeckName(deck_id, new_name);
        if (success) success();
      },
      nullptr);
}

void PlayerClient::UpgradeItem(const std::string& item_id, Action success) {
  Upgrade(item_id, false, std::move(success));
}

void PlayerClient::UpgradeItemWithGems(const std::string& item_id, Action success) {
  Upgrade(item_id, true, std::move(success));
}

// Both public upgrades end here and differ only in `use_gems`. REQUIRES: the item is in the
// catalogue, because its configuration is used without a null check. At the last level, or when
// the payment is refused, the method returns without sending anything or calling `success`.
void PlayerClient::Upgrade(const std::string& item_id, bool use_gems, Action success) {
  const gameplay_data::ItemInfo& info = _itemConfigCollection->GetItemConfig(item_id)->MetagameInfo();
  if (!_inventory->HasItem(item_id)) throw std::out_of_range("upgrade of an item not owned: " + item_id);
  const int32_t level = _inventory->GetPlayerItemInfo(item_id)->Level();
  if (info.IsMaxLevel(level)) {
    core::Logger::LogWarning("Item {itemId} is at its last level; no upgrade sent", item_id);
    return;
  }
  // The price belongs to the step from the present level, so the level has to be read before the
  // inventory raises it.
  const int32_t cost = info.GetMetagameItemUpgradeInfo(level).SoftCurrencyCost;
  // Payment comes after the checks for ownership and last level, so nothing is paid for an upgrade
  // that they would stop.
  if (!_shopCache->Pay(cost, 0, use_gems)) {
    core::Logger::LogWarning("The upgrade of {itemId} cannot be paid; none sent", item_id);
    return;
  }
  _inventory->UpgradeItem(item_id);
  Queue(kUpgradeItemRoute, {{"itemId", item_id}, {"useGem", use_gems}}, std::move(success));
}

void PlayerClient::MarkItemAsSeen(const std::string& item_id, Action success) {
  _inventory->MarkCardAsSeen(item_id);
  Queue(kItemSeenRoute, {{"itemId", item_id}}, std::move(success));
}

void PlayerClient::CopyDeck(const std::vector<std::string>& item_ids, int32_t deck_index, const std::string& location,
                            Action success) {
  // One analytics event goes out per item. The inventory is not changed here, so every event names
  // its replaced item from the same active deck.
  for (const std::string& item_id : item_ids) _analytics.EquippedNewCard(item_id, OldItemId(item_id), location, false);
  Queue(kCopyDeckRoute, {{"deck", deck_index}, {"itemIds", item_ids}}, std::move(success));
}

// The replaced item is the one of the same type in the active deck. The result is empty when the
// deck has none of that type or the item found has no id.
std::string PlayerClient::OldItemId(const std::string& item_id) const {
  const gameplay_data::ItemType type = _itemConfigCollection->GetItemConfig(item_id)->MetagameInfo().Type();
  const gameplay_data::PlayerItemInfoPtr old = _inventory->ActiveDeck().TryGetItemInfo(type);
  return old ? old->ItemId().value_or("") : "";
}

// The content of the answer is ignored: any answer that is not an error calls `success`, if there
// is one. No error handler is given to the queue, so callers learn of a failure only by `success`
// not being called.
void PlayerClient::Queue(const char* route, core::Json body, Action success) {
  _queue.Request(
      route, BodyOf(std::move(body)),
      [success = std::move(success)](const core::Json&) {
        if (success) success();
      },
      nullptr);
}

}  // namespace metagame
