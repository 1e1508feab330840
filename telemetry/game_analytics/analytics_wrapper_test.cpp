/*
 * Checks the analytics service's life cycle and the values it remembers between calls about a
 * match, a practice or the onboarding. Tests build the service through the fixture on a simulated
 * world, move its clock with Wait(), call setters and resets, and read the values back by key.
 * Texts, whole numbers and times sit in three separate memories. The loading state belongs to the
 * fixture and is shared with the service by pointer.
 */
#include "telemetry/game_analytics/analytics_wrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "metagame/models/events_config.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament_test_support.h"
#include "services/framework/player_profile.h"
#include "telemetry/game_analytics/game_analytics_test_support.h"

namespace telemetry {
namespace {

using std::nullopt;

// The tournament setter never reads its tournament: any signed tournament stands in for one.
const metagame::PlayerTournament& AnyTournament() {
  // Both statics are built once, on the first call, so the returned reference stays valid
  // afterwards. The clock comes first because building the tournament needs it.
  static const metagame::testing::SetClock clock;
  static const metagame::PlayerTournament tournament = [] {
    metagame::EventsConfig events;
    events.UpdateConfig(metagame::testing::EventsFile());
    return metagame::PlayerTournament(
        nullptr,
        {{"tournament", metagame::testing::TournamentJson()}, {"league", "rookie"}, {"brackets", core::Json::array()}},
        clock, events);
  }();
  return tournament;
}

class AnalyticsWrapperTest : public ::testing::Test {
 protected:
  // The service gets the address of loading, so it must not outlive the fixture; the tests hold it
  // in a local variable. Dependencies not set here keep their defaults.
  std::unique_ptr<AnalyticsWrapper> Build(const std::string& player_id = "player-1") {
    metagame::Player player({env.world.GetPreferences(), store}, "test", "token", player_id);
    AnalyticsWrapper::Dependencies dependencies;
    dependencies.itemsConfig = testing::SmallCatalogue();
    dependencies.loadingState = &loading;
    return std::make_unique<AnalyticsWrapper>(env.world, player, std::move(dependencies));
  }
  // Moves the real time on by `seconds`.
  void Wait(float seconds) { env.world.RunFrame(seconds); }
  float Now() const { return env.world.GetTime().RealtimeSinceStartup(); }

  testing::AnalyticsWorld env;
  testing::MemoryProtectedStore store;
  AnalyticsLoadingState loading;
};

TEST_F(AnalyticsWrapperTest, ConstructionMakesThePlayerTheCurrentPlayerAndSendsNothing) {
  auto service = Build("player-7");
  // Reads the id from the world, not the service, which shows that construction registered the
  // player there.
  EXPECT_EQ(services::PlayerProfile::PlayerId(env.world), "player-7");
  EXPECT_TRUE(env.sedrin->events.empty());
}

TEST_F(AnalyticsWrapperTest, TheOnboardingSetterWritesTheTutorialMatch) {
  auto service = Build();
  // Moves the clock off zero, so that a start time of 0 cannot pass for the current time.
  Wait(1.25f);
  service->SetOnboardMemory(3);
  const auto& strings = service->StringMemory();
  EXPECT_EQ(strings.Get("matchId"), "tutorialStage_3");
  EXPECT_EQ(strings.Get("region"), "");
  EXPECT_EQ(strings.Get("opponentId"), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(strings.Get("matchType"), "TutorialMatch");
  // A missing key would return the fallback -1, so this shows that 0 is really stored.
  EXPECT_EQ(service->IntMemory().TryGet("tour", -1), 0);
  EXPECT_GT(Now(), 0.0f);
  EXPECT_EQ(service->FloatMemory().Get("startTimestamp"), Now());
}

TEST_F(AnalyticsWrapperTest, EachMatchSetterWritesItsTypeAndTour) {
  struct SetterCase {
    const char* type;
    int32_t tour;
    void (*set)(AnalyticsWrapper&);
  };
  // clang-format off
  const SetterCase cases[] = {
      {"BetMatch", 4, [](AnalyticsWrapper& s) { s.SetMatchMemory(4, "m", "eu", "me", "op"); }},
      {"TournamentMatch", 0, [](AnalyticsWrapper& s) { s.SetTournamentMatchMemory(AnyTournament(), "m", "eu", "me", "op"); }},
      {"FriendMatch", -1, [](AnalyticsWrapper& s) { s.SetFriendMatchMemory("Tour2", -1, "m", "eu", "me", "op"); }},
  };
  // clang-format on
  for (const SetterCase& c : cases) {
    auto service = Build();
    c.set(*service);
    EXPECT_EQ(service->StringMemory().Get("matchType"), c.type);
    EXPECT_EQ(service->StringMemory().Get("matchId"), "m") << c.type;
    EXPECT_EQ(service->StringMemory().Get("region"), "eu") << c.type;
    EXPECT_EQ(service->StringMemory().Get("opponentId"), "op") << c.type;
    // The fallback is -2 because -1 is a real value here: the friend match passes -1 and must
    // store it. With -1 as the fallback a missing key would go unnoticed.
    EXPECT_EQ(service->IntMemory().TryGet("tour", -2), c.tour) << c.type;
  }
}

TEST_F(AnalyticsWrapperTest, ResettingTheMatchKeepsOnlyTheRegion) {
  auto service = Build();
  Wait(0.5f);
  service->SetMatchMemory(4, "m1", "eu", "me", "op1");
  service->ResetMatchMemory();
  // The fallback differs from eu, so a region that had been cleared would show.
  EXPECT_EQ(service->StringMemory().TryGet("region", "fallback"), "eu");
  EXPECT_EQ(service->StringMemory().Get("matchId"), nullopt);
  EXPECT_EQ(service->StringMemory().Get("opponentId"), nullopt);
  EXPECT_EQ(service->StringMemory().Get("matchType"), nullopt);
  EXPECT_EQ(service->IntMemory().Get("tour"), 0);
  EXPECT_EQ(service->FloatMemory().Get("startTimestamp"), 0.0f);
}

TEST_F(AnalyticsWrapperTest, NullTextsInAMatchSetterKeepTheEarlierMatchsValues) {
  auto service = Build();
  service->SetMatchMemory(4, "m1", "eu", "me", "op1");
  // A null text leaves the stored value alone; the tour is a plain number and goes from 4 to 5. A
  // caller that wants the earlier ids gone has to call ResetMatchMemory first.
  service->SetMatchMemory(5, nullopt, nullopt, "me", nullopt);
  EXPECT_EQ(service->StringMemory().Get("region"), "eu");
  EXPECT_EQ(service->StringMemory().Get("matchId"), "m1");
  EXPECT_EQ(service->StringMemory().Get("opponentId"), "op1");
  EXPECT_EQ(service->IntMemory().Get("tour"), 5);
}

TEST_F(AnalyticsWrapperTest, PracticeAndOnboardingStartMemories) {
  auto service = Build();
  EXPECT_EQ(service->FloatMemory().TryGet("onboardingStart", -1.0f), -1.0f);
  Wait(2.0f);
  service->SetOnboardingStartMemory();
  EXPECT_EQ(service->FloatMemory().Get("onboardingStart"), Now());
  service->SetPracticeMemory(60, 7, 5, 2);
  EXPECT_EQ(service->IntMemory().Get("elapsedTime"), 60);
  EXPECT_EQ(service->IntMemory().Get("totalPoints"), 7);
  EXPECT_EQ(service->IntMemory().Get("ballsWithPoints"), 5);
  EXPECT_EQ(service->IntMemory().Get("ballsWithoutPoints"), 2);
  service->ResetPracticeMemory();
  for (const char* key : {"elapsedTime", "totalPoints", "ballsWithPoints", "ballsWithoutPoints"}) {
    // Getting -1 back shows that the reset removes the keys instead of writing 0, so no practice
    // can be told from a practice without points.
    EXPECT_EQ(service->IntMemory().TryGet(key, -1), -1) << key;
  }
  EXPECT_EQ(service->FloatMemory().Get("onboardingStart"), Now());
}

TEST_F(AnalyticsWrapperTest, LoadingUpdatesReachTheSharedLoadingState) {
  auto service = Build();
  int raised = 0;
  // Subscribes on the fixture's own object, so a callback proves that the service changed that
  // object and not a copy. One update to true and one to false raise it twice.
  auto subscription = loading.GameStateUpdatedCallback.Subscribe([&] { ++raised; });
  service->UpdateLoadingState(true);
  EXPECT_TRUE(loading.GameState().IsLoading);
  service->UpdateLoadingState(false);
  EXPECT_FALSE(loading.GameState().IsLoading);
  EXPECT_EQ(raised, 2);
}

TEST_F(AnalyticsWrapperTest, DestroyingAServiceRemovesOnlyItsOwnLowMemoryHandler) {
  auto first = Build();
  auto second = Build();
  env.world.NotifyLowMemory();
  EXPECT_EQ(first->LowMemoryNotices(), 1);
  EXPECT_EQ(second->LowMemoryNotices(), 1);
  // One handler must remain, and the next notice takes the second service from 1 to 2. A handler
  // left behind by the first would run on a destroyed object.
  first.reset();
  EXPECT_EQ(env.world.GetApplication().LowMemory.Count(), 1u);
  env.world.NotifyLowMemory();
  EXPECT_EQ(second->LowMemoryNotices(), 2);
  second.reset();
  EXPECT_EQ(env.world.GetApplication().LowMemory.Count(), 0u);
}

}  // namespace
}  // namespace telemetry
