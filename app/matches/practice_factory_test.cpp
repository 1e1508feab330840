/*
 * Checks PracticeFactory against caches filled from a fixture login. The real factory runs over
 * them, and a recording match factory keeps the arguments it is handed. Two tests read the
 * profiles directly, one changes the cached rating between calls, and the last goes through the
 * three Create calls and inspects what was recorded.
 */
#include "app/matches/practice_factory.h"

#include <gtest/gtest.h>

#include <memory>

#include "match/networking/gameplay_remote_config.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/match_screen/recording_match_factory.h"

namespace matches {
namespace {

using gameplay_data::PlayerGameplayProfile;

class PracticeFactoryTest : public ::testing::Test {
 protected:
  PracticeFactoryTest() {
    // The caches must be loaded before a test asks for a profile, since the factory reads them at
    // that moment.
    login_.LoadAll();
    const metagame::CacheCollection& caches = login_.Caches();
    factory_ =
        std::make_unique<PracticeFactory>(caches.PlayerCache, caches.InventoryCache, caches.TutorialCache, nullptr,
                                          match_factory_, nullptr, login_.Configs().ItemsConfig(), nullptr,
                                          std::make_shared<testing_support::KeyLocalization>(), login_.Preferences());
  }
  // Starts from the fixture's payload on each call, so the cached player differs from it only in
  // mu and sigma, whatever an earlier case set.
  void SetElo(float mu, float sigma) {
    core::Json player = testing_support::FixtureLogin::Payload("player");
    player["mu"] = mu;
    player["sigma"] = sigma;
    login_.Caches().PlayerCache->UpdateCache(player);
  }

  testing_support::FixtureLogin login_;
  std::shared_ptr<testing_support::RecordingMatchFactory> match_factory_ =
      std::make_shared<testing_support::RecordingMatchFactory>();
  // Declared last and so destroyed first: it holds a reference to the preferences of login_.
  std::unique_ptr<PracticeFactory> factory_;
};

// The fixture's active deck has empty slots: they are kept in the items and left out of the attributes.
TEST_F(PracticeFactoryTest, PlayerProfileComesFromTheCaches) {
  const std::shared_ptr<PlayerGameplayProfile> player = factory_->GetProfile();
  const metagame::IPlayerCacheReadonly& cache = *login_.Caches().PlayerCache;
  EXPECT_EQ(player->Id(), 0);
  EXPECT_EQ(player->PlayerId(), login_.PlayerId());
  // The localization double answers with the key itself, so "you" shows which key was asked for.
  EXPECT_EQ(player->Name(), "you");
  EXPECT_EQ(player->ProviderUserPicUrl(), cache.ProviderUserPicUrl());
  EXPECT_EQ(player->Trophies(), cache.Trophies());
  EXPECT_EQ(player->Team(), gameplay_data::Team::A);
  EXPECT_EQ(player->EquippedItems(), login_.Caches().InventoryCache->GetEquippedItemIds());
  EXPECT_EQ(player->EquippedSkin(), login_.Caches().InventoryCache->ActiveDeck().Skin());
  EXPECT_EQ(player->HardCurrency(), cache.HardCurrency());
  EXPECT_EQ(player->BotSkill(), "");
  EXPECT_EQ(player->NumberOfMatches(), cache.TotalMatches());
  EXPECT_EQ(player->MaxTrophies(), cache.MaxTrophies());
}

TEST_F(PracticeFactoryTest, CoachTakesThePlayersItemsWithFixedStrokesAndSpeed) {
  const std::shared_ptr<PlayerGameplayProfile> player = factory_->GetProfile();
  const std::shared_ptr<PlayerGameplayProfile> coach = factory_->GetTutorialBotProfile();
  EXPECT_EQ(coach->Id(), 1);
  EXPECT_EQ(coach->PlayerId(), gameplay_data::kBotPlayerId);
  EXPECT_TRUE(coach->IsBot());
  EXPECT_EQ(coach->Name(), "coach");
  EXPECT_EQ(coach->ProviderUserPicUrl(), "");
  EXPECT_EQ(coach->Trophies(), 0);
  EXPECT_EQ(coach->Team(), gameplay_data::Team::B);
  EXPECT_EQ(coach->HardCurrency(), 0);
  EXPECT_EQ(coach->NumberOfMatches(), 0);
  EXPECT_EQ(coach->MaxTrophies(), 0);
  EXPECT_EQ(coach->EquippedItems(), player->EquippedItems());
  EXPECT_EQ(coach->EquippedSkin(), player->EquippedSkin());

  const gameplay_data::PhysicsAttributes& mine = *player->AttributesWrapper()->Physics;
  const gameplay_data::PhysicsAttributes& its = *coach->AttributesWrapper()->Physics;
  // Written as numbers rather than with the class's constants, so that changing a constant fails
  // the test.
  const gameplay_data::StrokeAttributes fixed(0.6f, 0.6f);
  EXPECT_EQ(its.DefenseAttributes, fixed);
  EXPECT_EQ(its.AttackAttributes, fixed);
  EXPECT_EQ(its.ServeAttributes, fixed);
  EXPECT_EQ(its.SettingAttributes, fixed);
  EXPECT_FLOAT_EQ(its.CharacterSpeed, 3.0f);
  // The blocking attributes come from the same items on both sides, as the coach's fixed values do
  // not touch them.
  EXPECT_EQ(its.BlockingAttributes, mine.BlockingAttributes);
  EXPECT_NE(mine.AttackAttributes, fixed);  // the player's own are untouched
}

TEST_F(PracticeFactoryTest, MuAndSigmaAreTruncatedTowardZeroForBoth) {
  struct Case {
    float mu, sigma;
    int32_t wantMu, wantSigma;
  };
  // -3.7 must give -3, where rounding down would give -4, and 0.99 must give 0, where rounding to
  // nearest would give 1. 1e20 does not fit an int32_t and reads as 0.
  for (const Case& c : {Case{24.9f, 8.3f, 24, 8}, Case{-3.7f, 0.99f, -3, 0}, Case{1e20f, -1e20f, 0, 0}}) {
    SCOPED_TRACE(c.mu);
    // The factory stays the same while the cache changes, which also proves that the rating is
    // read anew for each profile.
    SetElo(c.mu, c.sigma);
    for (const auto& profile : {factory_->GetProfile(), factory_->GetTutorialBotProfile()}) {
      EXPECT_EQ(profile->Mu(), c.wantMu);
      EXPECT_EQ(profile->Sigma(), c.wantSigma);
    }
  }
}

TEST_F(PracticeFactoryTest, EachCallReachesTheMatchFactoryWithFreshProfilesAndTheStoredTuning) {
  // The value is stored after the fixture built the factory, so the check at the end passes only
  // if the preferences are read later than the factory's construction.
  login_.Preferences().SetFloat(networking::GameplayRemoteConfig::kMaxTTLKey, 3.5f);
  // Does nothing: only the identity of the pointer is checked.
  struct LocalMatches final : front_end::ILocalMatchFactory {
    void CreateOnboardFullLocalMatch(front_end::Action, front_end::TutorialCompleteCallback) override {}
  };
  const auto local = std::make_shared<LocalMatches>();
  bool exited = false;
  factory_->CreatePracticeTimeTrial([&] { exited = true; });
  factory_->CreateOnboardingMatch(local, {}, 3, metagame::Tutorials::GameplayStartupTutorial);
  factory_->CreateCoachMatch(local, {}, 2, metagame::Tutorials::GameplayMatchTutorial);

  const auto& calls = match_factory_->calls;
  // Fatal, because the lines below index into the list.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].operation, "CreatePracticeTimeTrial");
  EXPECT_EQ(calls[0].player->PlayerId(), login_.PlayerId());
  ASSERT_TRUE(calls[0].exit);
  // Running the recorded callback proves that it is the one passed in.
  calls[0].exit();
  EXPECT_TRUE(exited);
  EXPECT_EQ(calls[1].operation, "CreateOnboardingMatch");
  EXPECT_EQ(calls[1].tutorialStep, 3);
  EXPECT_EQ(calls[1].tutorial, metagame::Tutorials::GameplayStartupTutorial);
  EXPECT_EQ(calls[1].localMatchFactory, local);
  EXPECT_EQ(calls[1].opponent->Name(), "coach");
  EXPECT_EQ(calls[2].operation, "CreateCoachMatch");
  EXPECT_EQ(calls[2].tutorialStep, 2);
  EXPECT_EQ(calls[2].tutorial, metagame::Tutorials::GameplayMatchTutorial);
  // Pointers are compared, not contents: two matches must not share a profile object.
  EXPECT_NE(calls[2].player, calls[1].player);
  EXPECT_NE(calls[2].opponent, calls[1].opponent);
  for (const auto& call : calls) EXPECT_FLOAT_EQ(call.remoteConfig->MaxTTL(), 3.5f);
}

}  // namespace
}  // namespace matches
