// The champion-badge step over the client's real screen factory on the hub
// bench: a one-step tutorial flow, the fixture login's badge and tutorial
// cache, the fake backend's tutorial route: a badge that needs no
// explanation, and one held without a current badge.

#include "ui/screens/onboarding/champion_badge_tutorial_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/log_capture_test_support.h"
#include "testing/onboarding/recording_champion_badge_tutorial_screens.h"
#include "testing/onboarding/recording_tutorial_screens.h"
#include "ui/framework/framework.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/onboarding/tutorial_flow.h"
#include "ui/screens/onboarding/view_templates.h"

namespace onboarding {
namespace {

using testing_onboarding::Journal;

constexpr const char* kBadgeTutorialId = "champion_badge_tutorial";
constexpr const char* kStepRoute = "metagame.playerHandler.finishTutorialStep";

class OneStep final : public ITutorialStepFactory {
 public:
  explicit OneStep(std::shared_ptr<metagame::TutorialStep> step) : step_(std::move(step)) {}
  std::vector<std::shared_ptr<metagame::TutorialStep>> CreateTutorialFlow() override { return {step_}; }

 private:
  std::shared_ptr<metagame::TutorialStep> step_;
};

// The badge cache as the step reads it, with the current badge taken away.
class BadgeWithoutCurrent final : public metagame::IChampionBadgeCacheReadonly {
 public:
  explicit BadgeWithoutCurrent(metagame::IChampionBadgeCacheReadonly& real) : real_(real) {}
  void AddCacheObserverCallback(core::CacheObserver<IChampionBadgeCacheReadonly> o) override {
    real_.AddCacheObserverCallback(std::move(o));
  }
  void AddCacheObserverCallback(core::CacheObserver<IChampionBadgeCacheReadonly> o, bool addOnly) override {
    real_.AddCacheObserverCallback(std::move(o), addOnly);
  }
  void RemoveObserverCallback(const core::CacheObserver<IChampionBadgeCacheReadonly>& o) override {
    real_.RemoveObserverCallback(o);
  }
  bool HasBadge() const override { return real_.HasBadge(); }
  const metagame::ChampionBadge* CurrentBadge() const override { return nullptr; }
  const metagame::ChampionBadge* NextBadge() const override { return real_.NextBadge(); }
  int32_t HardCurrency() const override { return real_.HardCurrency(); }
  int32_t Level() const override { return real_.Level(); }
  const std::string& TourId() const override { return real_.TourId(); }
  bool UsedLastChance() const override { return real_.UsedLastChance(); }
  bool HasJustUnlocked() const override { return real_.HasJustUnlocked(); }
  bool JustBecameFull() const override { return real_.JustBecameFull(); }
  int64_t ExpiresAt() const override { return real_.ExpiresAt(); }
  bool IsExpired() const override { return real_.IsExpired(); }
  bool IsLastLevel() const override { return real_.IsLastLevel(); }
  bool IsFirstLevel() const override { return real_.IsFirstLevel(); }
  bool IsNewLevel() const override { return real_.IsNewLevel(); }
  std::string Group() const override { return real_.Group(); }
  int32_t RefuseCount() const override { return real_.RefuseCount(); }
  void UpdateAfterClaim() override {}
  void UpdateAfterLastChance() override {}
  void UpdateAfterMatch(int32_t) override {}
  void SetCurrentBadgeFullAsSeen() override {}
  bool HasSeenCurrentBadgeFull() const override { return real_.HasSeenCurrentBadgeFull(); }

 private:
  metagame::IChampionBadgeCacheReadonly& real_;
};

class ChampionBadgeStepTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  ChampionBadgeStepTest() {
    RegisterViewBuilders(World());
    // A locked shop gives the hub a second tab to switch to.
    auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
    record->SetMinimumMatchesToUnlockShop(1000000);
    fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
    badgeScreens.mainHub = [this] { return factory->CreateGameMainHubViewController(); };
    Tutorials().SetTutorialStep(kBadgeTutorialId, 1);
  }
  ~ChampionBadgeStepTest() override {
    flow.reset();
    step.reset();
    StoryboardPresenter::Dispose(World());
    // The tabs measure with the factory's monitors: the hub goes before the factory.
    wireframe.PresentViewController(std::make_shared<testing_onboarding::RecordingScreen>("end", journal), nullptr);
  }

  metagame::TutorialCache& Tutorials() { return *Caches().TutorialCache; }
  metagame::ChampionBadgeCache& Badges() { return *Caches().ChampionBadgeCache; }
  int32_t BadgeStep() { return Tutorials().GetTutorialStep(metagame::Tutorials::ChampionBadgeTutorial); }

  // The step as the only step of a started flow.
  void Start(metagame::IChampionBadgeCacheReadonly* badges = nullptr) {
    step = std::make_shared<ChampionBadgeTutorialStep>(wireframe, badgeScreens, Bench().AudioPlayer().get(),
                                                       badges ? *badges : Badges(), Tutorials(),
                                                       fx.Clients().CreateTutorialClient(), texts);
    steps = std::make_unique<OneStep>(step);
    flow = std::make_unique<TutorialFlow>(Tutorials(), *steps);
    flow->Start();
  }
  std::vector<std::string> StepRequests() {
    fx.Backend().Deliver();
    std::vector<std::string> bodies;
    for (const auto& sent : fx.Backend().SentRequests()) {
      if (sent.route == kStepRoute) bodies.push_back(sent.body.dump());
    }
    return bodies;
  }
  Journal journal;
  testing_onboarding::RecordingTutorialWireframe wireframe{journal};
  testing_onboarding::RecordingChampionBadgeTutorialScreens badgeScreens{World(), *Bench().Views(), journal};
  std::shared_ptr<ChampionBadgeTutorialStep> step;
  std::unique_ptr<OneStep> steps;
  std::unique_ptr<TutorialFlow> flow;
};

TEST_F(ChampionBadgeStepTest, ABadgeThatNeedsNoExplanationFinishesStepOneAtOnceAndNeverTriggers) {
  const metagame::ChampionBadge& first = *Badges().CurrentBadge();
  const struct {
    const char* name;
    int32_t tutorialStep;
    int32_t gems;
    int32_t refuseCount;
  } cases[] = {
      {"full at step 0", 0, first.MaxHardCurrency(), 0},
      {"full at step 1", 1, first.MaxHardCurrency(), 0},
      {"not new", 1, 4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tutorials().SetTutorialStep(kBadgeTutorialId, c.tutorialStep);
    Badges().SetHardCurrency(c.gems);
    Badges().SetRefuseCount(c.refuseCount);
    const size_t before = StepRequests().size();
    Start();
    EXPECT_EQ(BadgeStep(), 2);
    EXPECT_EQ(StepRequests().size(), before + 1);
    Tutorials().TriggerNotify();
    Bench().RunSeconds(0.5f);
    EXPECT_FALSE(step->Triggered());
    EXPECT_TRUE(journal.empty());
    flow.reset();
    step.reset();
  }
}

TEST_F(ChampionBadgeStepTest, AHeldBadgeWithoutACurrentOneIsLoggedAndNeverTriggers) {
  metagame::testing::LogCapture logs;
  BadgeWithoutCurrent badges(Badges());
  Start(&badges);
  Tutorials().TriggerNotify();
  Bench().RunSeconds(0.5f);
  EXPECT_FALSE(step->Triggered());
  EXPECT_TRUE(journal.empty());
  EXPECT_NE(logs.All().find(ChampionBadgeTutorialStep::kNoCurrentBadgeLog), std::string::npos);
}

}  // namespace
}  // namespace onboarding
