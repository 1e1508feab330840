/*
 * Checks the level look-up and its JSON loading, the bot's decisions, and which bot a match ends
 * up with. The bot tests start a match, place player 1 and the ball by hand, call the bot directly
 * and read the result off the player and the ball. Two kinds of time are kept apart: the decision
 * cooldown runs with the UpdateAI calls, the carrying time with a manual clock that moves when a
 * test advances it. The last tests look at the bot that the manager itself holds.
 */
#include "match/simulation/bot_ai.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/clock.h"
#include "match/simulation/bot_level.h"
#include "match/simulation/gameplay_utils.h"
#include "match/simulation/match_test_support.h"

namespace simulation {
namespace {

using engine::Vector3;
using testing::MatchFixture;

// The arguments are not in field order: Values(0.0f, 1.5f) gives an ActionCooldown of 0 and a
// TimeWithBall of 1.5. The defaults of 1 for diving and 0 for lining up keep random draws out of
// the tests.
BotValues Values(float cooldown, float timeWithBall = 1.0f, float dashProbability = 1.0f, float align = 0.0f) {
  return {0.4f, 0.5f, 0.4f, 0.5f, dashProbability, timeWithBall, cooldown, 0.5f, align};
}

TEST(BotLevelTest, ProgressionsApplyOnlyWhileTrailingByEnough) {
  BotLevel level{Values(1.0f), {{1, Values(2.0f)}, {3, Values(3.0f)}}};
  struct Case {
    int32_t score0, score1;
    float cooldown;
  };
  // clang-format off
  const Case cases[] = {{0, 3, 1.0f}, {1, 1, 1.0f}, {1, 0, 2.0f}, {2, 0, 2.0f}, {3, 0, 3.0f}, {5, 0, 3.0f}};
  // clang-format on
  for (const Case& c : cases) {
    // The bot is player 1, so it trails when score0 is larger. At 2-0 the difference 2 reaches the
    // threshold 1 but not 3, which gives 2.0; at 0-3 the bot leads and the default 1.0 stands.
    EXPECT_EQ(level.GetValue(BotParameter::ActionCooldown, c.score0 > c.score1, c.score0 - c.score1), c.cooldown)
        << c.score0 << "-" << c.score1;
  }
}

TEST(BotManagerTest, ShippedListHasEveryDifficultyAndTour) {
  const BotManager& bots = BotManager::Default();
  for (int d = 1; d <= 9; ++d) EXPECT_NE(bots.GetBotByLevel(static_cast<tuning::BotDifficulty>(d)), nullptr) << d;
  for (int t = 1; t <= 8; ++t) EXPECT_NE(bots.GetBotByTour("Tour" + std::to_string(t)), nullptr) << t;
  // The tour name must match exactly, including its case.
  EXPECT_EQ(bots.GetBotByTour("tour1"), nullptr);
  EXPECT_EQ(bots.GetBotByTour("Tour9"), nullptr);
}

TEST(BotManagerTest, MalformedDocumentsThrow) {
  // Each text is well-formed JSON that breaks one rule: an unknown difficulty, a list of three
  // values, a string as the ninth value, and a "bots" entry that is no list.
  const char* documents[] = {
      R"({"bots": [{"difficulty": "Hardest", "botLevel": {"defaultValues": [1,1,1,1,1,1,1,1,1], "botProgressions": []}}]})",
      R"({"bots": [{"difficulty": "Easy", "botLevel": {"defaultValues": [1,1,1], "botProgressions": []}}]})",
      R"({"bots": [{"difficulty": "Easy", "botLevel": {"defaultValues": [1,1,1,1,1,1,1,1,"x"], "botProgressions": []}}]})",
      R"({"bots": 3})",
  };
  for (const char* d : documents) EXPECT_THROW(BotManager::FromJson(core::Json::parse(d)), core::JsonError) << d;
}

// A bot stepped by hand on a match whose manager does not step it.
class BotFixture : public ::testing::Test {
 protected:
  // The level is set before the bot is made, because the bot keeps a reference to it, and the
  // match is started first, because the bot needs both players and the ball.
  void Build(const BotValues& values, const gameplay_data::PhysicsAttributes& botPhysics = headless::MidPhysics()) {
    level = BotLevel{values, {}};
    f.Start(headless::MidPhysics(), botPhysics);
    bot = std::make_unique<BotAIBehaviour1>(*f.manager, f.P1(), f.GetBall(), level, clock);
  }
  void PlaceBall(Vector3 position, Vector3 velocity = Vector3::Zero(), float height = 0.0f) {
    f.GetBall().SetPosition(position);
    f.GetBall().SetVelocity(velocity);
    f.GetBall().h = height;
    // As the ball's own step shows it.
    f.GetBall().viewPosition = position + Vector3(0.0f, height + Ball::Radius(), 0.0f) + velocity;
  }

  // The bot is declared last so that it is destroyed first: it holds references into the match and
  // to the level.
  MatchFixture f;
  BotLevel level;
  std::shared_ptr<core::ManualDeviceClock> clock = std::make_shared<core::ManualDeviceClock>();
  std::unique_ptr<BotAIBehaviour1> bot;
};

TEST_F(BotFixture, DecidesOnItsFirstStepThenAfterTheCooldown) {
  Build(Values(0.5f));
  PlaceBall({0.0f, 0.0f, -8.0f});
  f.P1().ForcePosition({4.0f, 0.0f, 12.0f});
  // A marker position: a placement that differs from it after a call shows that the bot decided to
  // move. It is put back before each call, so the loop below finds the first step that overwrites
  // it.
  const Vector3 sentinel(9.0f, 0.0f, 9.0f);
  f.P1().placement = sentinel;
  bot->UpdateAI();
  EXPECT_NE(f.P1().placement, sentinel);
  int decidedAt = 0;
  for (int step = 1; step <= 40 && decidedAt == 0; ++step) {
    f.P1().placement = sentinel;
    bot->UpdateAI();
    if (f.P1().placement != sentinel) decidedAt = step;
  }
  // 0.5 s of 1/60 s steps: the 30th step after the first decision.
  EXPECT_GE(decidedAt, 29);
  // Accepting 29 or 30 leaves room for rounding when 1/60 s steps are added up. If no decision
  // comes within 40 steps, decidedAt stays 0 and fails the lower bound.
  EXPECT_LE(decidedAt, 30);
}

TEST_F(BotFixture, ShootsAfterWholeSecondsOfCarrying) {
  Build(Values(0.0f, 1.5f));
  f.P1().ForcePosition({0.0f, 0.0f, 10.0f});
  f.P1().SetHasBall(true);
  // This first decision with the ball starts the stopwatch, so the time advanced below counts as
  // carrying. With a cooldown of 0 every call may decide. After 1500 ms the whole seconds are 1,
  // less than 1.5, and the bot keeps the ball; after 2000 ms they are 2 and it shoots.
  bot->UpdateAI();
  clock->AdvanceMilliseconds(1500);
  bot->UpdateAI();
  EXPECT_TRUE(f.P1().hasBall()) << "1.5 s is one whole second";
  clock->AdvanceMilliseconds(500);
  const float stamina = f.P1().GetStaminaManagement().Stamina();
  bot->UpdateAI();
  EXPECT_FALSE(f.P1().hasBall());
  EXPECT_LT(f.GetBall().Velocity().z, 0.0f) << "towards the human player's goal";
  EXPECT_LT(f.P1().GetStaminaManagement().Stamina(), stamina);
}

TEST_F(BotFixture, DivesOnlyAtALowBallComingTowardsItsGoal) {
  struct Case {
    float height, vz, dx;
    bool dives;
  };
  // clang-format off
  const Case cases[] = {
      {0.5f, 5.0f, 3.0f, true},
      {4.5f, 5.0f, 3.0f, false},   // above 4: never
      {2.0f, 5.0f, 3.0f, false},   // above 1.8
      {1.7f, 5.0f, 3.0f, false},   // its shown body, a radius higher, is above 1.8
      {1.6f, 5.0f, 3.0f, true},
      {0.5f, -5.0f, 3.0f, false},  // moving away
      {0.5f, 5.0f, 0.5f, false},   // already in line
  };
  // clang-format on
  Build(Values(0.0f));
  for (const Case& c : cases) {
    // Position, dash inertia and dash cooldown are reset for each case, since a dive in the case
    // before would change them.
    f.P1().ForcePosition({0.0f, 0.0f, 12.0f});
    f.P1().dashInertia = Vector3::Zero();
    f.P1().dashCooldown = 0;
    const float stamina = f.P1().GetStaminaManagement().Stamina();
    // The bot stands at z 12 and the ball at z 8, so a positive vz brings the ball towards the bot
    // and goal 1.
    PlaceBall({c.dx, 0.0f, 8.0f}, {0.0f, 0.0f, c.vz}, c.height);
    // Calling this directly skips the action cooldown and the other choices of UpdateAI, and the
    // dash probability of 1 makes the outcome depend on the ball alone.
    bot->TryToDash();
    EXPECT_EQ(f.P1().dashInertia.x != 0.0f, c.dives) << c.height << " " << c.vz << " " << c.dx;
    // A dive costs the bot no stamina, unlike a shot it decides on after carrying the ball.
    EXPECT_EQ(f.P1().GetStaminaManagement().Stamina(), stamina);
  }
  EXPECT_EQ(bot->GetDashSphereRadius(), 8.0f);
}

TEST_F(BotFixture, StaysPutUnderAHighBallThatIsNotComingFast) {
  // Diving and lining up both have probability 1, so an untouched placement cannot come from an
  // unlucky draw.
  Build(Values(0.0f, 1.0f, 1.0f, 1.0f));
  f.P1().ForcePosition({0.0f, 0.0f, 12.0f});
  const Vector3 sentinel(9.0f, 0.0f, 9.0f);
  f.P1().placement = sentinel;
  PlaceBall({2.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 0.1f}, 3.0f);
  bot->UpdateAI();
  EXPECT_EQ(f.P1().placement, sentinel);
}

TEST_F(BotFixture, GuardFollowsTheBallSidewaysWithinTwoUnits) {
  Build(Values(0.0f));
  struct Case {
    float ballX, guardX;
  };
  // A ball 1 unit off the centre leaves the guard point at 0, one at 3 moves it to 2, and one at
  // -5 moves it to the limit of -2.
  const Case cases[] = {{1.0f, 0.0f}, {3.0f, 2.0f}, {-5.0f, -2.0f}};
  for (const Case& c : cases) {
    f.P1().ForcePosition({0.0f, 0.0f, 12.0f});
    PlaceBall({c.ballX, 0.0f, -8.0f});
    bot->GoToGoal();
    EXPECT_EQ(bot->GuardPosition().x, c.guardX) << c.ballX;
  }
}

TEST_F(BotFixture, TheUnusedShotAndJumpActAsARemoteOpponentsMessagesWould) {
  Build(Values(0.5f));
  f.manager->KickStart0();  // the bot receives the ball
  const float stamina = f.P1().GetStaminaManagement().Stamina();
  bot->Shoot(Vector3(0.0f, 2.0f, -20.0f), 0.1f, 2.0f);
  EXPECT_FALSE(f.P1().hasBall());
  EXPECT_LT(f.GetBall().Velocity().z, 0.0f);
  EXPECT_FLOAT_EQ(f.GetBall().verticalVelocity, 2.0f) << "the aerial as given";
  EXPECT_FLOAT_EQ(f.P1().GetStaminaManagement().Stamina(), stamina) << "no stamina spent";

  bot->Jump();
  EXPECT_EQ(f.P1().jumpDuration, f.cheats.JumpDuration());
  // A jump uses the dash cooldown, turned from seconds into whole steps at 60 a second: 0.5 s
  // would be 30 steps.
  EXPECT_EQ(f.P1().jumpCooldown, static_cast<int32_t>(f.cheats.DashCooldown() * 60.0f));
  EXPECT_FLOAT_EQ(f.P1().jumpInertia.y, f.cheats.JumpInertia());
}

TEST_F(BotFixture, AShotIntoTheSideWallBouncesAndFliesAtLeastAtTheStoredSpeed) {
  gameplay_data::PhysicsAttributes weak = headless::MidPhysics();
  weak.AttackAttributes.Power = 0.6f;  // the lowest attack, below the stored time shrink of 1
  Build(Values(0.5f), weak);
  f.manager->KickStart0();  // the bot receives the ball
  f.P1().ForcePosition({4.0f, 0.0f, 10.0f});
  // The kick goes mainly sideways, 12 in x against -1 in z, so that the ball meets the side wall.
  bot->Shoot(Vector3(12.0f, 0.0f, -1.0f), 0.0f, 0.0f);
  const float attack = GameplayUtils::GetGameplayStatsForPlayer(f.manager->MatchData(), f.P1()).Attack();
  // The attack must be below 1 here, or the floor of 1 on the time shrink would not show.
  ASSERT_LT(attack, 1.0f);
  EXPECT_FLOAT_EQ(f.context.TimeShrink, 1.0f) << "max(Attack, 1)";
  float bounced = 0.0f;
  for (int step = 0; step < 60 && bounced == 0.0f; ++step) {
    f.Step();
    // The shot leaves with a positive x speed, so the first negative one marks the bounce.
    if (f.GetBall().Velocity().x < 0.0f) bounced = f.GetBall().Velocity().x;
  }
  EXPECT_LT(bounced, 0.0f) << "the wall reflects the bot's shot as it does a player's";
}

TEST(BotChoiceTest, DebugDifficultyWinsOverTheTour) {
  MatchFixture f(gameplay_data::Team::A, true);
  f.cheats.SetBotDifficulty(tuning::BotDifficulty::Easy);
  f.Start();
  // Pointers are compared: the result must be the very entry of the shipped list, not an equal
  // copy.
  EXPECT_EQ(f.manager->ChooseBotLevel(), BotManager::Default().GetBotByLevel(tuning::BotDifficulty::Easy));
  EXPECT_NE(dynamic_cast<BotAIBehaviour1*>(&f.manager->Bot()), nullptr);
}

// The tutorial's matches play on a tour with no level of its own (the practice tour): the onboarding level.
TEST(BotChoiceTest, APlayerInTheTutorialGetsTheOnboardingLevelWhateverTheTour) {
  MatchFixture f(gameplay_data::Team::A, true);
  const BotManager onlyOnboarding({{tuning::BotDifficulty::Onboarding, TourId::None, {Values(0.5f), {}}}});
  f.botManager = &onlyOnboarding;
  f.tutorialFinished = false;
  f.Start();
  EXPECT_EQ(f.manager->ChooseBotLevel(), onlyOnboarding.GetBotByLevel(tuning::BotDifficulty::Onboarding));
}

TEST(BotChoiceTest, TourWithoutALevelFallsBackAndStillPlays) {
  MatchFixture f(gameplay_data::Team::A, true);
  const BotManager onlyOnboarding({{tuning::BotDifficulty::Onboarding, TourId::None, {Values(0.5f), {}}}});
  f.botManager = &onlyOnboarding;
  f.Start();
  // The list holds no level for this tour, so the choice is null. The manager still has to hold a
  // bot that plays, here for 30 steps.
  EXPECT_EQ(f.manager->ChooseBotLevel(), nullptr);
  EXPECT_NE(dynamic_cast<BotAIBehaviour1*>(&f.manager->Bot()), nullptr);
  EXPECT_NO_THROW(f.Step(30));
}

TEST(BotChoiceTest, OnlineMatchHasNoBot) {
  MatchFixture f;
  f.Start();
  // An online match also holds a bot object, one whose UpdateAI does nothing.
  EXPECT_NE(dynamic_cast<NullBotAI*>(&f.manager->Bot()), nullptr);
}

}  // namespace
}  // namespace simulation
