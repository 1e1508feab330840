// The gameplay data read from the backend, the first byte picking the
// decoder: the item catalogue, owned items and a deck of them, the bots
// config and a bot built from each of its entries, the points-to-win table,
// and the gameplay and protocol configs of a match-found answer. Each ends in
// the data or a JsonError (the catalogue then keeps what it had).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "fuzz/json_readers.h"
#include "gameplay_data/bot_profile.h"
#include "gameplay_data/deck.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/item_test_support.h"
#include "gameplay_data/matches_config.h"
#include "gameplay_data/player_item_info.h"
#include "match/descriptors/descriptor_test_support.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "match/networking/api.h"
#include "match/networking/gameplay_remote_config.h"
#include "platform/engine/preferences.h"

namespace {

using core::Json;

std::shared_ptr<gameplay_data::ItemConfigCollection> Catalogue() {
  static auto catalogue = [] {
    auto items = std::make_shared<gameplay_data::ItemConfigCollection>();
    items->UpdateConfig(gameplay_data::testing::ItemsFile());
    return items;
  }();
  return catalogue;
}

void ItemCatalogue(const Json& json) {
  gameplay_data::ItemConfigCollection catalogue;
  catalogue.UpdateConfig(gameplay_data::testing::ItemsFile());
  const size_t before = catalogue.GetAllItemsList().size();
  try {
    catalogue.UpdateConfig(json);
  } catch (const core::JsonError&) {
    if (catalogue.GetAllItemsList().size() != before) __builtin_trap();  // a failed update keeps the catalogue
  }
  (void)catalogue.GetItemsByType();
  if (!catalogue.GetAllItemsList().empty()) (void)catalogue.GetMaximumLevelAnItemMayHave();
}

void OwnedItemsAndDeck(const Json& json) {
  gameplay_data::Deck deck(Catalogue());
  for (const Json& owned : json.is_array() ? json : Json::array({json})) {
    auto item = std::make_shared<gameplay_data::PlayerItemInfo>(owned);
    if (!item->ItemId()) continue;
    if (!Catalogue()->HasItem(*item->ItemId())) continue;  // the catalogue refuses unknown ids by contract
    if (auto config = deck.GetItemConfig(*item->ItemId())) deck.Set(config->MetagameInfo().Type(), item);
  }
  (void)deck.EquippedItems();
  (void)deck.ItemIds();
  (void)deck.Clone();
}

void Bots(const Json& json) {
  gameplay_data::BotsConfig bots;
  bots.UpdateConfig(json);
  const Json* content = json.is_object() ? core::detail::FindMember(json, "content") : nullptr;
  const Json* skills = content && content->is_object() ? core::detail::FindMember(*content, "botsPerSkill") : nullptr;
  if (!skills || !skills->is_object()) return;
  for (const auto& [skill, entry] : skills->items()) {
    try {
      (void)gameplay_data::BotProfileFromEntry("bot", bots.GetBotSpec(skill));
    } catch (const core::JsonError&) {
    }
  }
}

void PointsToWin(const Json& json) {
  gameplay_data::MatchesConfig points;
  try {
    points.UpdateConfig(json);
  } catch (const core::JsonError&) {
  }
  (void)points.GetPointsToWinMatch("tournamentMatch", "T1");
}

void MatchFound(const Json& json) {
  static const match_descriptors::testing::DescriptorConfigs configs;
  static const match_descriptors::MatchmakingDataFactory factory(configs.items, configs.bots, configs.matches);
  (void)factory.CreateMatchmakingData("T1", json);  // a descriptor or the reason why not, never a throw
  if (!json.is_object()) return;
  engine::Preferences preferences;
  const Json* gameplay = core::detail::FindMember(json, "gameplayConfig");
  try {
    (void)networking::GameplayRemoteConfig(gameplay, preferences);
  } catch (const core::JsonError&) {
  }
  try {
    (void)networking::APIExtensions::Get(core::detail::FindMember(json, "protocolConfig"));
  } catch (const std::invalid_argument&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::JsonReader kReaders[] = {
      ItemCatalogue, OwnedItemsAndDeck, Bots, PointsToWin, MatchFound,
  };
  return fuzz::RunJsonReader(kReaders, data, size);
}
