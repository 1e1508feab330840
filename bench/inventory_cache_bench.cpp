// Loading an inventory of 300 items and 10 full decks into the inventory
// cache, and one EarnItem of an item that every deck holds (a new record
// re-pointed in ten decks).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "metagame/caches/inventory_cache.h"

namespace {

// Feeds the inventory cache made-up data and times a full load and a single earned item. Catalogue
// describes the items and InventoryPayload says which are owned and which deck holds them; the two
// agree on ids because both go through ItemId and kItems. InventoryWorld joins a catalogue to a
// cache, which the load benchmark fills inside its loop and the earn benchmark fills once
// beforehand.
constexpr int kItems = 300;
constexpr int kDecks = 10;
// The index is the item type: slot t of a deck gets an item with n % 8 == t, so reordering the
// names would put items in slots of another type.
constexpr const char* kSlotMembers[] = {"character", "coach", "sunglasses", "knee_pad",
                                        "wristband", "diet",  "workout",    "string"};

std::string ItemId(int n) { return "item-" + std::to_string(n); }

// Item n has type n % 8; Strings are consumable.
std::shared_ptr<gameplay_data::ItemConfigCollection> Catalogue() {
  core::Json content = core::Json::object();
  for (int n = 0; n < kItems; ++n) {
    const int type = n % 8;
    core::Json entry = {{"metagame",
                         {{"rarity", 0},
                          {"type", type},
                          {"category", type == 7 ? 4 : 3},
                          {"upgrades", {{{"quantity", 2}, {"softCost", 10}}}}}},
                        {"physics", {core::Json::object(), core::Json::object()}}};
    if (type == 0) entry["non_upgradable_physics"] = {{"height", 1.8}};
    content[ItemId(n)] = entry;
  }
  auto catalogue = std::make_shared<gameplay_data::ItemConfigCollection>();
  catalogue->UpdateConfig({{"hash", "bench"}, {"content", content}});
  return catalogue;
}

// Deck d holds, in each slot t, item 8 * d + t; every deck's coach is item 1.
core::Json InventoryPayload() {
  core::Json items = core::Json::object();
  for (int n = 0; n < kItems; ++n) {
    items[ItemId(n)] = {{"id", ItemId(n)}, {"quantity", 3}, {"level", 0}, {"equipped", n < 8 * kDecks}, {"new", false}};
  }
  core::Json decks = core::Json::array();
  for (int d = 0; d < kDecks; ++d) {
    core::Json deck = {{"position", d}, {"equipped", d == 0}, {"skin", "skin"}, {"name", "deck"}, {"locked", false}};
    // Deck 2 takes items 16, 1, 18 and so on to 23. The highest id used is 8 * 9 + 7 = 79, below
    // kItems, so every slot names an item in the payload.
    for (int t = 0; t < 8; ++t) deck[kSlotMembers[t]] = ItemId(t == 1 ? 1 : 8 * d + t);
    decks.push_back(deck);
  }
  return {{"items", items}, {"skins", {"skin"}}, {"lastSkins", core::Json::object()}, {"decks", decks}};
}

struct InventoryWorld {
  // Declared before cache, whose initializer takes skins: members are initialized in declaration
  // order.
  metagame::SkinConfigCollection skins;
  metagame::InventoryCache cache{Catalogue(), skins, nullptr, nullptr};
};

void BM_InventoryLoad300Items10Decks(benchmark::State& state) {
  InventoryWorld world;
  const core::Json payload = InventoryPayload();
  for (auto _ : state) {
    // The cache is reused, so from the second iteration on each load meets the data of the one
    // before.
    world.cache.UpdateCache(payload);
    benchmark::DoNotOptimize(world.cache.Decks().data());
  }
}
BENCHMARK(BM_InventoryLoad300Items10Decks);

void BM_InventoryEarnItemHeldByEveryDeck(benchmark::State& state) {
  InventoryWorld world;
  world.cache.UpdateCache(InventoryPayload());
  const std::string coach = ItemId(1);
  for (auto _ : state) {
    world.cache.EarnItem(coach, 1);
    benchmark::DoNotOptimize(world.cache.ActiveDeck().Items().size());
  }
}
BENCHMARK(BM_InventoryEarnItemHeldByEveryDeck);

}  // namespace
