/*
 * Sets up a complete world in which string screens can be tested against real clients and a fake
 * backend. The members are built first, then the constructor body registers the view builders,
 * loads the login and puts its own packs into the shop cache. Tests then steer the rig by setting
 * gems, and read back the routes asked, the analytics events and the messages shown. The clients
 * are made from the same backend, queue and caches that the rig exposes.
 */
#pragma once

// The string screens' test rig: the screen bench's world with the match-flow builders, the fake backend's login with
// a shop of two string packs (the gold string, owned, 30 gems for 3; the plain string, not owned, 20 gems for 5),
// the real player and shop clients over it, and a wireframe that records its short messages.

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/player_client.h"
#include "metagame/clients/shop_client.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "testing/team/string_picker_probe.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/match_flow/view_templates.h"

namespace match_flow::testing_support {

// Keeps the text of each message in order and drops the callback that comes with it, so code
// waiting for a message to be closed is not continued.
class MessageWireframe final : public framework::NullSceneWireframe {
 public:
  std::vector<std::string> messages;
  void ShowMessage(const std::string& message, std::function<void()>) override { messages.push_back(message); }
};

class StringShopRig {
 public:
  static constexpr const char* kGold = "string_gold";
  // Neither pack in the store built below contains this string.
  static constexpr const char* kSilver = "string_silver";
  static constexpr const char* kPlain = "string_plain";
  static constexpr const char* kRookie = gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID;
  static constexpr int32_t kGoldPrice = 30;
  static constexpr int32_t kPlainPrice = 20;

  StringShopRig() {
    match_flow::RegisterViewBuilders(bench.World());
    testing_team::RegisterStringPicker(bench.World());
    backend.Login().LoadAll();
    // Starts from the fixture's store and swaps only the pack list, so the remaining store fields
    // keep their fixture values.
    core::Json store = ::testing_support::FixtureLogin::Payload("store");
    auto pack = [](const std::string& id, const std::string& item, int32_t price, int32_t count) {
      return core::Json{{"packInfo",
                         {{"packId", id},
                          {"name", "strings"},
                          {"buyInfo", {{"hardCurrency", price}}},
                          {"reward", {{"items", {{item, count}}}}}}}};
    };
    store["consumablePacks"] =
        core::Json::array({pack("pack_gold", kGold, kGoldPrice, 3), pack("pack_plain", kPlain, kPlainPrice, 5)});
    Caches().ShopCache->UpdateCache(store);
  }

  const metagame::CacheCollection& Caches() const { return backend.Caches(); }
  // Writes the balance straight into the cache; no request goes to the backend, so Routes() stays
  // unaffected.
  void SetGems(int32_t gems) { Caches().PlayerCache->SetHardCurrency(gems); }
  // The routes the clients asked for, in order.
  std::vector<std::string> Routes() const {
    std::vector<std::string> routes;
    for (const auto& asked : backend.AskedRequests()) routes.push_back(asked.route);
    return routes;
  }
  std::vector<std::string> EventIds() {
    std::vector<std::string> ids;
    for (const auto& event : backend.AnalyticsEvents()) ids.push_back(event.event_id);
    return ids;
  }

  // The declaration order matters: itemAssets needs bench's world and both clients need backend,
  // so those two must be built earlier and destroyed later.
  testing_screens::ScreenBench bench;
  ::testing_support::FakeBackend backend;
  ::testing_support::KeyLocalization texts;
  testing_screens::FakeItemAssetsFactory itemAssets{bench.World()};
  MessageWireframe wireframe;
  std::shared_ptr<metagame::ShopClient> shopClient = std::make_shared<metagame::ShopClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), *Caches().PlayerCache, *Caches().ShopCache,
      *Caches().OneTimeOfferCache, *Caches().InventoryCache, *Caches().BagCache, backend.Analytics(),
      backend.Login().Runtime());
  std::shared_ptr<metagame::PlayerClient> playerClient = std::make_shared<metagame::PlayerClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), Caches().PlayerCache, Caches().TutorialCache,
      Caches().InventoryCache, backend.Configs().ItemsConfig(), backend.Configs().PacksConfig().get(),
      Caches().ShopCache, backend.Analytics());
};

}  // namespace match_flow::testing_support
