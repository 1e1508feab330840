/*
 * Lets a test describe quests as plain structs and run the quests screens on them. QuestJson turns
 * each struct into JSON, LoadQuests and LoadChests push such JSON into the fixture login's caches,
 * and Sources bundles those same caches with the configs, clock and assets for the list. Quest
 * expiry and victory bag times are offsets from the fixture's kNow, so they do not depend on when
 * the test runs. Load the caches before calling Sources, since it asks for the current season and
 * the quest lists at that moment.
 */
#pragma once

// The quests screens' tests on the screen bench over the fake backend: the
// fixture login's caches with quests the test writes (QuestJson), the real
// quests and bags clients, fake item art, and the list's sources over them.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/bags_client.h"
#include "metagame/clients/quests_client.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/progression/progression_test_support.h"
#include "ui/screens/progression/quests_scroll_view.h"
#include "ui/screens/progression/quests_view_templates.h"

namespace progression::testing {

// The defaults describe a fresh daily quest: no progress towards 3, unclaimed, with an hour left.
// A test then sets just the fields it is about.
struct QuestFields {
  std::string id;
  int score = 0;
  int target = 3;
  // The doubled braces make a JSON object, {"softCurrency": 10}, keyed by reward name; a quest
  // with several rewards adds further pairs.
  Json rewards = {{"softCurrency", 10}};
  bool claimed = false;
  bool rerolled = false;
  // Seconds from the fixture's now; 0 or less is expired.
  int64_t expiresIn = 3600;
  // Ends up under the JSON key "class", not "type".
  std::string type = "daily";
};

// "YYYY-MM-DDTHH:MM:SSZ" of Unix seconds.
inline std::string IsoUtc(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  // Converts in UTC whatever the machine's time zone, and fills the local tm instead of the static
  // one that gmtime shares between callers.
  gmtime_r(&t, &tm);
  // A four-digit year gives 20 characters plus the terminator, as in "1970-01-01T00:00:00Z" for 0,
  // so 32 leaves room.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

// The template id is derived from the quest id, "a" giving "t_a", so quests with different ids
// also have different templates. Expiry is written as an absolute time: 3600 becomes one hour
// after kNow, and a negative offset a time before it.
inline Json QuestJson(const QuestFields& q) {
  const int64_t at = testing_support::FixtureLogin::kNow + q.expiresIn;
  return {{"id", q.id},
          {"templateId", "t_" + q.id},
          {"class", q.type},
          {"difficulty", "easy"},
          {"parameters", Json::object()},
          {"score", q.score},
          {"targetScore", q.target},
          {"claimed", q.claimed},
          {"rerolled", q.rerolled},
          {"rewards", q.rewards},
          {"expiresAt", IsoUtc(at)}};
}

// Writes "Coins(<coins before>+<delta>)" and "Gems(...)" for each fly-in.
class RecordingCurrencyAnimator final : public main_hub::ICurrencyAnimator {
 public:
  // Log is a handle reached through ->, so a test that keeps its own copy sees the entries as they
  // are added.
  explicit RecordingCurrencyAnimator(testing_progression::Log log) : log_(std::move(log)) {}
  // 10 coins on top of 100 are logged as "Coins(100+10)". The position is ignored and the callback
  // is dropped without being run, so work a caller leaves to it does not happen under this
  // animator.
  void RunCoinsAnimation(int64_t coins, int32_t delta, engine::Vector3, std::function<void()>) override {
    log_->push_back("Coins(" + std::to_string(coins) + "+" + std::to_string(delta) + ")");
  }
  void RunGemsAnimation(int32_t gems, int32_t delta, engine::Vector3, std::function<void()>) override {
    log_->push_back("Gems(" + std::to_string(gems) + "+" + std::to_string(delta) + ")");
  }

 private:
  testing_progression::Log log_;
};

// The backend, the bench, the texts and the bag assets come from the base class. They are
// constructed before the members below, whose initialisers depend on them, and destroyed after
// them.
class QuestsBench : public ProgressionBench {
 protected:
  metagame::QuestsCache& Quests() { return *backend.Caches().QuestsCache; }

  // Replaces the quests cache's lists, notifying its observers.
  void LoadQuests(const std::vector<QuestFields>& active, const std::vector<QuestFields>& expired = {},
                  int reroll_count = 0) {
    // Starting from an explicit array keeps an empty list as [] in the JSON; a default Json with
    // nothing pushed would be null.
    Json a = Json::array();
    for (const QuestFields& q : active) a.push_back(QuestJson(q));
    Json e = Json::array();
    for (const QuestFields& q : expired) e.push_back(QuestJson(q));
    // A quest's list is decided by the argument it came in, not by its expiry. A quest passed in
    // `expired` still needs an expiresIn of 0 or less, as the default would date it an hour ahead.
    Quests().UpdateCache({{"rerollCount", reroll_count}, {"activeQuests", a}, {"unclaimedExpiredQuests", e}});
  }

  // The bag cache with one victory bag and the quest bag ("q_small", 50
  // points to claim) at `quest_points`; no other bags.
  void LoadChests(const Json& victory_bag, int quest_points = 40) {
    // The default of 40 leaves the quest bag ten points short of a claim; pass 50 to fill it.
    // Json::array is spelled out so that one bag stays a list of one object.
    backend.Caches().BagCache->UpdateCache(
        {{"matchChests",
          Json::array(
              {{{"occupied", false}, {"todaySpeedUpCount", 0}, {"speedUpRefreshTime", "2026-01-02T00:00:00Z"}}})},
         {"victoryChests", Json::array({victory_bag})},
         {"freeChests", Json::array()},
         {"pendingChests", Json::array()},
         {"questChests",
          Json::array(
              {{{"tour", "Tour1"}, {"pointsFilled", quest_points}, {"subType", "q_small"}, {"positionInCycle", 1}}})},
         {"openingChestQueue", Json::array()}});
  }
  // A victory bag available after `seconds` with `points`.
  static Json VictoryBag(int64_t seconds, int points) {
    // The points are filed under "Tour1", the tour LoadChests also gives the quest bag. A negative
    // `seconds` yields a time already past.
    return {{"tour", "Tour1"},
            {"unavailableUntil", IsoUtc(testing_support::FixtureLogin::kNow + seconds)},
            {"isNew", false},
            {"tours", {{"Tour1", points}}}};
  }

  void SetPremium(bool enabled) {
    // Works on a copy of the current record, so the other sections keep their values, and
    // publishes it through the runtime instead of editing the record in place.
    auto record = std::make_shared<core::RemoteConfig>(*backend.Login().Runtime().RemoteConfig());
    // Built from defaults, so any other premium setting the old record held is replaced along with
    // the flag.
    core::PremiumRemoteConfiguration premium;
    premium.SetEnabled(enabled);
    record->SetPremium(premium);
    backend.Login().Runtime().UpdateRemoteConfiguration(record);
  }

  QuestsListSources Sources() {
    // The values returned below are matched by position, so their order has to follow
    // QuestsListSources.
    const auto& configs = backend.Configs();
    const auto& caches = backend.Caches();
    return {*caches.BagCache,
            Quests(),
            *caches.PremiumCache,
            caches.SeasonCache->CurrentSeason(),
            Quests().ActiveQuests(),
            Quests().UnclaimedExpiredQuests(),
            backend.Login().Clock(),
            bagAssets,
            itemAssets,
            *configs.ItemsConfig(),
            *configs.BagsConfig(),
            *configs.QuestsConfig(),
            texts};
  }

  testing_screens::FakeItemAssetsFactory itemAssets{bench.World()};
  // The real clients over the fixture's caches.
  std::shared_ptr<metagame::QuestsClient> questsClient = std::make_shared<metagame::QuestsClient>(
      backend.Client(), backend.Queue(), *backend.Caches().QuestsCache, *backend.Caches().PlayerCache,
      *backend.Caches().InventoryCache, *backend.Caches().PremiumCache, *backend.Caches().BagCache,
      *backend.Caches().SeasonCache, *backend.Configs().QuestsConfig(), backend.Analytics());
  // Shares its caches with the loaders above, so a bag loaded by LoadChests is the one this client
  // works on.
  std::shared_ptr<metagame::BagsClient> bagsClient = std::make_shared<metagame::BagsClient>(
      backend.Queue(), backend.Caches().BagCache, backend.Caches().PlayerCache, backend.Caches().InventoryCache,
      backend.Configs().BagsConfig(), backend.Analytics());
};

}  // namespace progression::testing
