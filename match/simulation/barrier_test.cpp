// Barriers: the seeded layout and its skipped entries, the row's fit inside
// the pitch, its models and their rise, the shake on the ball's touch and
// the ball's reflection from the front.

#include "match/simulation/barrier.h"

#include <gtest/gtest.h>

#include "match/simulation/match_test_support.h"
#include "platform/engine/random.h"

namespace simulation {
namespace {

using engine::Vector3;

// Three x, one y and two z candidates: x and z vary with the seed while y stays 0.
core::BarrierConfiguration Entry(core::IntList quantity, core::RealList rotation, core::RealList reflection) {
  core::BarrierConfiguration entry;
  entry.SetPlacement(testing::Candidates({1, 2, 3}, {0}, {5, 6}));
  entry.SetQuantity(std::move(quantity));
  entry.SetRotation(std::move(rotation));
  entry.SetReflection(std::move(reflection));
  return entry;
}

// Its unit size matches the member default of Barrier. The lists hold one value each, which fixes
// the size for the tests below.
core::BarriersConfiguration Config(std::vector<core::BarrierConfiguration> entries) {
  core::BarriersConfiguration config;
  config.SetUseBarriers(true);
  config.SetUnitSize(testing::Candidates({0.45f}, {1.8f}, {0.3f}));
  config.SetInstances(std::move(entries));
  return config;
}

// Keeps the warnings beside the spawns, so a test can check both what was skipped and what was
// reported.
struct Layout {
  std::vector<BarrierSpawn> spawns;
  std::vector<std::string> warnings;
};

Layout Calculate(const core::BarriersConfiguration& config, int32_t seed) {
  Layout layout;
  layout.spawns = CalculateBarrierLayout(config, seed, [&](const std::string& w) { layout.warnings.push_back(w); });
  return layout;
}

// Replays the draws by hand on a second generator with the same seed, so a changed order or count
// of draws in the layout shows up as a mismatch.
TEST(BarrierLayout, SevenDrawsPerEntryMakeBarrierAAndItsTurnedTwinB) {
  const core::RealList rotations{10, 20};
  const core::RealList reflections{0.5f, 1.5f, 2.5f};
  // Three reflections against two rotations make both ways of choosing B's rotation possible:
  // indices 0 and 1 look it up, index 2 falls back.
  bool fallback_seen = false, indexed_seen = false;
  for (int32_t seed = 0; seed < 40; ++seed) {
    engine::SeededRandom r(seed);
    // The candidates are consecutive numbers, so the drawn index plus the first candidate is the
    // value: index 2 gives x = 3.
    const float x = 1.0f + static_cast<float>(r.Next(0, 3));
    // The single y candidate still takes a draw. Leaving this call out would shift z and
    // everything after it.
    r.Next(0, 1);
    const float z = 5.0f + static_cast<float>(r.Next(0, 2));
    const int32_t quantity = 2 + r.Next(0, 2);
    const float rotation = rotations[static_cast<size_t>(r.Next(0, 2))];
    const size_t ia = static_cast<size_t>(r.Next(0, 3));
    const size_t ib = static_cast<size_t>(r.Next(0, 3));
    const float rotation_b = ia < rotations.size() ? rotations[ia] : rotation;
    (ia < rotations.size() ? indexed_seen : fallback_seen) = true;

    const Layout layout = Calculate(Config({Entry({2, 3}, rotations, reflections)}), seed);
    ASSERT_EQ(layout.spawns.size(), 2u);
    EXPECT_EQ(layout.spawns[0], (BarrierSpawn{{x, 0, z}, quantity, rotation + 180, reflections[ia]})) << seed;
    EXPECT_EQ(layout.spawns[1], (BarrierSpawn{{-x, 0, -z}, quantity, rotation_b, reflections[ib]})) << seed;
    EXPECT_TRUE(layout.warnings.empty());
  }
  // Guards the loop itself: were one of the two cases never drawn in 40 seeds, the checks above
  // would pass without covering it.
  EXPECT_TRUE(fallback_seen && indexed_seen);
}

// The same seed gives the same draws, so only the sign may differ. The x candidates are all
// nonzero, which keeps the comparison meaningful.
TEST(BarrierLayout, MirroredNegatesTheDrawnX) {
  core::BarriersConfiguration config = Config({Entry({2}, {0}, {1})});
  const float x = Calculate(config, 3).spawns[0].placement.x;
  config.SetMirrored(true);
  EXPECT_EQ(Calculate(config, 3).spawns[0].placement.x, -x);
}

TEST(BarrierLayout, EntriesThatCannotMakeABarrierAreSkippedWithAWarning) {
  const core::BarrierConfiguration good = Entry({2}, {0, 90}, {1, 2});
  core::BarrierConfiguration no_placement = good;
  no_placement.SetPlacement(std::nullopt);
  core::BarrierConfiguration empty_quantity = good;
  empty_quantity.SetQuantity({});
  core::BarrierConfiguration empty_x = good;
  empty_x.SetPlacement(testing::Candidates({}, {0}, {5}));
  const Layout alone = Calculate(Config({good}), 11);
  // Entries with empty lists take no draws: the good one comes out the same.
  const Layout mixed = Calculate(Config({no_placement, empty_quantity, empty_x, good}), 11);
  EXPECT_EQ(mixed.spawns, alone.spawns);
  EXPECT_EQ(mixed.warnings.size(), 3u);

  // The zero quantity is found only after its seven draws, so the good entry gets other values
  // than when alone. Only the number of spawns is checked here, not their equality with the first
  // layout.
  const Layout zero = Calculate(Config({Entry({0}, {0}, {1}), good}), 11);
  EXPECT_EQ(zero.spawns.size(), 2u);
  ASSERT_EQ(zero.warnings.size(), 1u);
  EXPECT_NE(zero.warnings[0].find("quantity 0"), std::string::npos);
  // Both clients skip the same entries and draw the same rest.
  EXPECT_EQ(Calculate(Config({Entry({0}, {0}, {1}), good}), 11).spawns, zero.spawns);

  // One empty list of the unit size is enough to drop the whole layout, with a single warning
  // rather than one per entry.
  core::BarriersConfiguration no_size = Config({good});
  no_size.SetUnitSize(testing::Candidates({}, {1.8f}, {0.3f}));
  const Layout none = Calculate(no_size, 11);
  EXPECT_TRUE(none.spawns.empty());
  EXPECT_EQ(none.warnings.size(), 1u);
}

// Starts the match before a test body runs, so that the manager, players and ball exist when Make
// builds a barrier by hand.
class BarrierTest : public ::testing::Test {
 protected:
  BarrierTest() { match.Start(); }
  // The configuration has no entries and is switched off, so it serves only to supply the unit
  // size that Initialize reads from the manager. It has to be set before that call.
  Barrier& Make(Vector3 placement, int32_t quantity, float rotation = 0, float reflection = 0.5f) {
    core::BarriersConfiguration config = Config({});
    config.SetUseBarriers(false);
    match.SetBarriers(config);
    Barrier* barrier = match.world.Instantiate<Barrier>(testing::kBarrierTemplate);
    barrier->Initialize(*match.manager, placement, quantity, rotation, reflection);
    return *barrier;
  }

  testing::MatchFixture match;
};

// At 6.5 a row of four is 1.8 wide and ends at 7.4, which is 0.4 past the edge at 7, so it moves
// to 6.1. The case at -6.5 mirrors this, and a row of three at 2 already fits.
TEST_F(BarrierTest, ARowIsFittedInsideThePitch) {
  // clang-format off
  const struct { float x; int32_t quantity; float fitted; } cases[] = {
      {6.5f, 4, 6.1f}, {-6.5f, 4, -6.1f}, {0.0f, 36, 0.0f}, {2.0f, 3, 2.0f}};
  // clang-format on
  for (const auto& c : cases) EXPECT_NEAR(Make({c.x, 0, 5}, c.quantity).Position().x, c.fitted, 1e-5f) << c.x;
}

TEST_F(BarrierTest, ModelsAreCentredAndRiseOneAfterAnother) {
  Barrier& barrier = Make({0, 0, 5}, 3);
  auto* box = barrier.GetGameObject().GetComponentInChildren<physics::BoxCollider>();
  EXPECT_NEAR(box->Size().x, 1.35f, 1e-6f);
  ASSERT_EQ(barrier.Models().size(), 3u);
  const float expected_x[] = {-0.45f, 0.0f, 0.45f};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(barrier.Models()[k]->GetTransform().LocalPosition().x, expected_x[k], 1e-6f);
  }
  auto rises = [&] { return std::count(match.clips->played.begin(), match.clips->played.end(), "Rise"); };
  // clang-format off
  const struct { int steps; long rises; } timeline[] = {{65, 0}, {6, 1}, {6, 2}, {6, 3}};  // 1.08, 1.18, 1.28, 1.38 s
  // clang-format on
  for (const auto& t : timeline) {
    // Steps add up across the rows. The models start after 1.1, 1.2 and 1.3 seconds, so each
    // checkpoint lies between two starts and the count grows by one at a time.
    match.Step(t.steps);
    EXPECT_EQ(rises(), t.rises);
  }
}

// Calls Initialize directly rather than through Make, because the exception itself is what is
// tested.
TEST_F(BarrierTest, AQuantityBelowOneIsInvalid) {
  Barrier* barrier = match.world.Instantiate<Barrier>(testing::kBarrierTemplate);
  EXPECT_THROW(barrier->Initialize(*match.manager, {0, 0, 5}, 0, 0, 1), std::invalid_argument);
}

TEST_F(BarrierTest, TheBallReflectsFromTheFrontPassesFromBehindAndShakesTheModels) {
  Barrier& barrier = Make({3, 0, -8}, 2, 0, 0.5f);  // its front faces +z
  Ball& ball = match.GetBall();
  // The ball starts at z = -5 and moves towards -z, so it meets the front of the barrier at z =
  // -8. A reflection of 0.5 turns -0.2 into 0.1.
  ball.ApplyState(netcode::SyncBall({3, 0, -5}, {0, 0, -0.2f}, 0, 0, true, 0, true));
  // A nonzero curve is needed here, or the later check that the hit clears it would prove nothing.
  ball.curve = 0.3f;
  match.Step(25);
  EXPECT_NEAR(ball.Velocity().z, 0.1f, 1e-3f);  // scaled by Reflection, turned a little by the curve
  EXPECT_EQ(ball.curve, 0.0f);
  EXPECT_FALSE(ball.forceZSign);
  const auto shakes = std::count(match.clips->played.begin(), match.clips->played.end(), "Shake");
  // One touch shakes both models of the row, once each.
  EXPECT_EQ(shakes, 2);

  // Now the ball starts behind the barrier and moves towards +z. Its speed must stay at 0.2,
  // neither reversed nor scaled.
  ball.ApplyState(netcode::SyncBall({3, 0, -11}, {0, 0, 0.2f}, 0, 0, false, 0, true));
  match.Step(25);
  EXPECT_NEAR(ball.Velocity().z, 0.2f, 1e-6f);
  (void)barrier;
}

// The row stands one unit ahead of the player and the target three units ahead, so the walk leads
// through the barrier's volume.
TEST_F(BarrierTest, APlayerShakesNone) {
  Make(match.P0().Position() + Vector3(0, 0, 1), 2);
  match.P0().placement = match.P0().Position() + Vector3(0, 0, 3);
  match.Step(60);
  EXPECT_EQ(std::count(match.clips->played.begin(), match.clips->played.end(), "Shake"), 0);
}

TEST(BarrierManager, TheModeNeedsTheRemoteSwitchAndAFinishedTutorial) {
  struct Case {
    bool useBarriers;
    bool tutorialFinished;
  };
  for (const Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
    // A new fixture for each case, since the switches must be set before Start, when the manager
    // decides whether to spawn barriers.
    testing::MatchFixture match;
    core::BarriersConfiguration config = Config({Entry({2}, {0}, {1})});
    config.SetUseBarriers(c.useBarriers);
    match.SetBarriers(config);
    match.tutorialFinished = c.tutorialFinished;
    match.Start();
    // The single entry makes a pair, hence two barriers when both conditions hold and none
    // otherwise.
    EXPECT_EQ(match.manager->barriers.size(), c.useBarriers && c.tutorialFinished ? 2u : 0u)
        << c.useBarriers << c.tutorialFinished;
  }
}

TEST(BarrierManager, TheManagerSpawnsTheConfiguredPairs) {
  testing::MatchFixture match;
  // Quantity, rotation and reflection have one candidate each, so the checks below hold for
  // whatever seed the match uses.
  match.SetBarriers(Config({Entry({2}, {0}, {1}), Entry({3}, {90}, {0.5f})}));
  match.Start();
  ASSERT_EQ(match.manager->barriers.size(), 4u);
  // Pairs follow the order of the entries, so indices 2 and 3 are A and B of the second entry.
  EXPECT_EQ(match.manager->barriers[2]->Models().size(), 3u);
  EXPECT_FLOAT_EQ(match.manager->barriers[3]->Reflection(), 0.5f);
}

}  // namespace
}  // namespace simulation
