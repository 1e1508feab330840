/*
 * Checks the configuration loader and the spawn rules, first on one client and finally on two
 * linked ones. Tests built on PowerUpManagerTest call Start first, then move nowUs_ by hand or
 * choose a seed, so neither real time nor luck decides the result. The chance's stopwatch reads
 * nowUs_, while fixture steps move the world on, so growth of the chance and removal of a power-up
 * can be tested apart.
 */
#include "match/simulation/power_up_manager.h"

#include <gtest/gtest.h>

#include "match/simulation/match_test_support.h"
#include "match/simulation/power_up.h"
#include "platform/engine/random.h"

namespace simulation {
namespace {

using testing::MatchFixture;

// A match with power-ups on, its real time moved by hand.
class PowerUpManagerTest : public ::testing::Test {
 protected:
  void Start(const PowerUpConfig& config, gameplay_data::Team team = gameplay_data::Team::A) {
    // The fixture keeps a pointer to the configuration, so it is copied into a member that lasts
    // beyond the caller's argument.
    config_ = config;
    fixture_ = std::make_unique<MatchFixture>(team);
    // The switch, configuration and clock go in before fixture_->Start(), because the power-up
    // manager is set up from them there.
    fixture_->SetPowerUpsEnabled(true);
    fixture_->powerUpConfig = &config_;
    fixture_->realTimeClock = [this] { return nowUs_; };
    fixture_->Start();
    powerUps_ = fixture_->manager->GetPowerUpManager();
    ASSERT_NE(powerUps_, nullptr);
  }
  // The clock counts microseconds, so 6.0 adds 6000000. Nothing reacts until the next
  // UpdateProbability call.
  void AdvanceSeconds(double seconds) { nowUs_ += static_cast<int64_t>(seconds * 1e6); }
  // Seeds the world's random source so that the next draw in [0, 1] is
  // within [low, high].
  void SeedNextDrawWithin(float low, float high) {
    engine::Random& random = engine::Random::Of(fixture_->world);
    // Tries seeds in turn until the first draw fits. The loop has no limit, so the range must be
    // one that some seed can hit.
    for (int32_t seed = 1;; ++seed) {
      random.InitState(seed);
      const float r = random.Range(0.0f, 1.0f);
      if (r >= low && r <= high) {
        // Seeding again rewinds the source, so the caller's next draw repeats r. Only that first
        // draw is controlled; any other draw taken before the roll would use it up.
        random.InitState(seed);
        return;
      }
    }
  }
  size_t SpawnsSent() const { return fixture_->Sent<netcode::SyncPowerUpSpawn>().size(); }

  int64_t nowUs_ = 0;
  std::unique_ptr<MatchFixture> fixture_;
  PowerUpConfig config_;
  PowerUpManager* powerUps_ = nullptr;
};

PowerUpConfig ConfigWithChance(float basic) {
  // Works on a copy, so the shared default that other tests read stays as loaded.
  PowerUpConfig config = PowerUpConfig::Default();
  config.SetBasicProbability(basic);
  return config;
}

TEST(PowerUpConfigTest, TheShippedConfigurationListsEveryTypeWithItsTemplate) {
  const PowerUpConfig& config = PowerUpConfig::Default();
  EXPECT_FLOAT_EQ(config.BasicProbability(), 0.1f);
  EXPECT_EQ(config.SpawnAreaMin(), (engine::Vector3{-5, 0, -12}));
  EXPECT_EQ(config.SpawnAreaMax(), (engine::Vector3{5, 0, -6}));
  for (PowerUpType type : {PowerUpType::StaminaBoost, PowerUpType::PrecisionBoost, PowerUpType::SpecialPowerBoost,
                           PowerUpType::BigBodyBoost}) {
    const PowerUpData* data = config.GetPowerUp(type);
    ASSERT_NE(data, nullptr) << static_cast<int>(type);
    EXPECT_FALSE(data->PowerUp.empty());
  }
  // A missing key would read as 0, so this also shows that the data file spells recoveryPercent as
  // the loader expects.
  EXPECT_FLOAT_EQ(config.GetPowerUp(PowerUpType::StaminaBoost)->values.recoveryPercent, 0.5f);
}

TEST(PowerUpConfigTest, AMalformedFileIsRefusedWithAClearError) {
  struct Case {
    const char* json;
    const char* error;
  };
  // clang-format off
  const Case cases[] = {
      {R"({"powerUps": [{"type": "Rocket", "template": "T"}]})", "Unknown power-up type Rocket"},
      {R"({"spawnAreaMin": [1, 2], "powerUps": [{"type": "StaminaBoost", "template": "T"}]})", "not three numbers"},
      {R"({"basicProbability": 1.5, "powerUps": [{"type": "StaminaBoost", "template": "T"}]})", "within [0, 1]"},
      {R"({"powerUps": []})", "lists no power-ups"},
      {R"({"powerUps": [{"type": "StaminaBoost", "template": ""}]})", "without a template"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each document breaks one rule only; the bad area and the bad probability come with a valid
    // entry, so the error found must be the one under test. A document that is accepted is
    // reported and the remaining cases still run.
    try {
      PowerUpConfig::FromJson(core::Json::parse(c.json));
      ADD_FAILURE() << c.json;
    } catch (const core::JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST_F(PowerUpManagerTest, TheChanceGrowsByFivePercentEveryTenWholeSecondsUpToHalfAtEightySeconds) {
  Start(PowerUpConfig::Default());
  EXPECT_FLOAT_EQ(powerUps_->SpawnProbability(), 0.1f);
  AdvanceSeconds(9.999);
  powerUps_->UpdateProbability();
  EXPECT_FLOAT_EQ(powerUps_->SpawnProbability(), 0.1f) << "9.999 s is 9 whole seconds";
  // The early update did not restart the watch, so this last millisecond completes the first ten
  // seconds.
  AdvanceSeconds(0.001);
  // Eight steps reach 0.1 + 8 * 0.05 = 0.5. The ninth would give 0.55 and shows that the cap
  // holds.
  for (int tens = 1; tens <= 9; ++tens) {
    powerUps_->UpdateProbability();
    EXPECT_NEAR(powerUps_->SpawnProbability(), std::min(0.1f + 0.05f * tens, 0.5f), 1e-6f) << tens * 10 << " s";
    AdvanceSeconds(10.0);
  }
}

TEST_F(PowerUpManagerTest, ASpawnResetsTheChanceAtOnceAndTheWatchKeepsRunning) {
  Start(PowerUpConfig::Default());
  // Four increases take the chance from 0.1 to 0.3.
  for (int i = 0; i < 4; ++i) {
    AdvanceSeconds(10.0);
    powerUps_->UpdateProbability();
  }
  ASSERT_NEAR(powerUps_->SpawnProbability(), 0.3f, 1e-6f);
  AdvanceSeconds(6.0);
  // The upper end stays just under 0.3, so rounding in the summed chance cannot turn the roll into
  // a miss.
  SeedNextDrawWithin(0.0f, 0.29f);
  powerUps_->TrySpawnPowerUp(fixture_->P0());
  EXPECT_FLOAT_EQ(powerUps_->SpawnProbability(), 0.1f);
  EXPECT_EQ(SpawnsSent(), 1u);
  ASSERT_NE(powerUps_->CurrentPowerUp(), nullptr);
  // The watch last restarted 6 s before the spawn, so it now reads 10 s. Had the spawn restarted
  // it, it would read 4 s and the chance would stay at 0.1.
  AdvanceSeconds(4.0);
  powerUps_->UpdateProbability();
  EXPECT_NEAR(powerUps_->SpawnProbability(), 0.15f, 1e-6f) << "10 s after the last increase, 4 s after the spawn";
}

TEST_F(PowerUpManagerTest, ADrawAboveTheChanceSpawnsNothingAndKeepsTheChance) {
  Start(PowerUpConfig::Default());
  // Starts just above the chance of 0.1, so whichever seed is found, the roll fails.
  SeedNextDrawWithin(0.11f, 1.0f);
  powerUps_->TrySpawnPowerUp(fixture_->P0());
  EXPECT_EQ(SpawnsSent(), 0u);
  EXPECT_EQ(powerUps_->CurrentPowerUp(), nullptr);
  EXPECT_FLOAT_EQ(powerUps_->SpawnProbability(), 0.1f);
}

TEST_F(PowerUpManagerTest, OnlyTheLocalPlayersShotsRollAndTheSpawnIsSentWithoutEcho) {
  // With a chance of 1 every roll succeeds, so no spawn after the opponent's kick means that no
  // roll took place.
  const PowerUpConfig certain = ConfigWithChance(1.0f);
  Start(certain);
  fixture_->Kick(fixture_->P1(), {0, 0, -10});
  EXPECT_EQ(SpawnsSent(), 0u) << "the opponent's client rolls for its shots";
  fixture_->Kick(fixture_->P0(), {0, 0, 10});
  ASSERT_EQ(SpawnsSent(), 1u);
  EXPECT_FALSE(fixture_->outbox.back().echo);
  EXPECT_TRUE(fixture_->outbox.back().reliable);
}

TEST_F(PowerUpManagerTest, EachPlayerGetsPowerUpsInItsOwnHalf) {
  for (gameplay_data::Team team : {gameplay_data::Team::A, gameplay_data::Team::B}) {
    Start(PowerUpConfig::Default(), team);
    Player& local = *fixture_->manager->LocalPlayer();
    // Folds team B's half onto team A's so that one set of bounds serves both: a z of 8 times -1
    // is -8, within -12 to -6.
    const float zSign = team == gameplay_data::Team::A ? 1.0f : -1.0f;
    for (int i = 0; i < 200; ++i) {
      const engine::Vector3 at = powerUps_->GetRandomSpawnPosition(local);
      EXPECT_GE(at.x, -5.0f);
      EXPECT_LE(at.x, 5.0f);
      EXPECT_GE(at.z * zSign, -12.0f);
      EXPECT_LE(at.z * zSign, -6.0f);
      EXPECT_EQ(at.y, 0.0f);
    }
  }
}

TEST_F(PowerUpManagerTest, EveryKickAndEveryGoalOrOutMessageRemoveTheCurrentPowerUp) {
  Start(PowerUpConfig::Default());
  KestrumSyncTarget target(*fixture_->manager);
  // Takes the pointer while the object still exists, as the destroy is delayed. Collected must be
  // false, so the power-up goes by removal and not by a pick-up, and the 60 steps cover the
  // one-second delay.
  auto vanishing = [this](PowerUp* powerUp) {
    EXPECT_FALSE(powerUp->Collected());
    fixture_->Step(60);
    return powerUps_->CurrentPowerUp() == nullptr;
  };
  powerUps_->SpawnPowerUp(PowerUpType::StaminaBoost, {0, 0, -8});
  // The opponent kicks because its shots never roll here; a kick by the local player could spawn a
  // new power-up and leave CurrentPowerUp set.
  fixture_->Kick(fixture_->P1(), {0, 0, -10});
  EXPECT_TRUE(vanishing(powerUps_->CurrentPowerUp())) << "gone 1 s after a kick";
  EXPECT_EQ(fixture_->powerUpClips->played.back(), "PowerUpStamina:PowerUp_Vanish");

  powerUps_->SpawnPowerUp(PowerUpType::BigBodyBoost, {0, 0, -8});
  // Applied straight to the target, as a received message would be, so no goal has to be played
  // out.
  netcode::SyncGoal(1, false).Apply(target, 1, 0);
  EXPECT_TRUE(vanishing(powerUps_->CurrentPowerUp())) << "gone 1 s after an out message";
}

TEST_F(PowerUpManagerTest, ATypeTheConfigurationLacksShowsNothingAndIsLogged) {
  // One entry is enough for a valid setup and leaves the other three types without a template.
  PowerUpConfig staminaOnly({PowerUpData{PowerUpType::StaminaBoost, "PowerUpStamina", {}}});
  Start(staminaOnly);
  testing::ConsoleLines console(fixture_->world);
  EXPECT_EQ(powerUps_->SpawnPowerUp(PowerUpType::BigBodyBoost, {0, 0, -8}), nullptr);
  EXPECT_TRUE(console.Has("No power-up of type 3"));
}

TEST(PowerUpModeTest, TheModeNeedsTheRemoteSwitchAndAFinishedTutorial) {
  struct Case {
    bool enabled;
    bool tutorialFinished;
  };
  // The first two cases each fail one condition, which shows that neither is enough alone; the
  // third meets both.
  for (const Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
    MatchFixture fixture;
    fixture.SetPowerUpsEnabled(c.enabled);
    fixture.tutorialFinished = c.tutorialFinished;
    const KestrumManager& manager = fixture.Start();
    EXPECT_EQ(manager.GetPowerUpManager() != nullptr, c.enabled && c.tutorialFinished)
        << c.enabled << c.tutorialFinished;
  }
}

// Two clients over the relay: the shooter's client spawns, the other shows
// the same power-up at the same place.
TEST(PowerUpSyncTest, BothClientsShowTheSamePowerUpAtTheSamePlace) {
  HeadlessMatch match;
  headless::EnablePowerUps(match.A().configuration, true);
  headless::EnablePowerUps(match.B().configuration, true);
  match.Play();
  PowerUpManager* a = match.ManagerA().GetPowerUpManager();
  PowerUpManager* b = match.ManagerB().GetPowerUpManager();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Called directly to pass over the roll, so the test needs neither a kick nor a chosen seed.
  a->DispatchPowerUpSpawn(*match.ManagerA().LocalPlayer());
  ASSERT_NE(a->CurrentPowerUp(), nullptr);
  // The sender shows its power-up at once, while the other client has nothing until a step
  // delivers the message.
  EXPECT_EQ(b->CurrentPowerUp(), nullptr);
  match.Step();
  ASSERT_NE(b->CurrentPowerUp(), nullptr);
  EXPECT_EQ(b->CurrentPowerUp()->Position(), a->CurrentPowerUp()->Position());
  // The object's name stands in for the type here, so equal names show that both clients built the
  // same kind.
  EXPECT_EQ(b->CurrentPowerUp()->GetGameObject().Name(), a->CurrentPowerUp()->GetGameObject().Name());
  EXPECT_LT(a->CurrentPowerUp()->Position().z, 0.0f) << "in team A's half";
}

}  // namespace
}  // namespace simulation
