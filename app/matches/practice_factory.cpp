/*
 * Turns the cached state of the player into match profiles and hands them to the match factory,
 * together with a configuration and the caller's own arguments. The onboarding and coach matches
 * also get a profile for the coach. Both profiles go through Aggregate, which turns the equipped
 * items into attributes and, for the coach, replaces part of them with fixed values. No profile is
 * kept between calls, so a change in the caches shows in the next match created.
 */
#include "app/matches/practice_factory.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "gameplay_data/physics_aggregator.h"
#include "match/networking/gameplay_remote_config.h"

namespace matches {

namespace {

// Truncated toward zero; a value outside the int32 range (or not a number) reads as 0.
int32_t Truncated(float value) {
  // The range is tested before the cast, because converting a float that does not fit is undefined
  // behaviour. 24.9 gives 24, -3.7 gives -3 and 1e20 gives 0. The limit is 2 to the power 31,
  // which a float holds exactly.
  return std::isfinite(value) && std::fabs(value) < 2147483648.0f ? static_cast<int32_t>(value) : 0;
}

}  // namespace

PracticeFactory::PracticeFactory(std::shared_ptr<const metagame::IPlayerCacheReadonly> playerCache,
                                 std::shared_ptr<const metagame::IInventoryCacheReadonly> inventoryCache,
                                 std::shared_ptr<const metagame::ITutorialCacheReadonly> tutorialCache,
                                 std::shared_ptr<match_descriptors::MatchmakingDataFactory> matchmakingDataFactory,
                                 std::shared_ptr<front_end::IMatchFactory> matchFactory,
                                 std::shared_ptr<metagame::ITutorialClient> tutorialClient,
                                 std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig,
                                 std::shared_ptr<const core::IRuntimeConfiguration> configuration,
                                 std::shared_ptr<metagame::IMetagameLocalization> localization,
                                 const engine::Preferences& preferences)
    : player_cache_(std::move(playerCache)),
      inventory_cache_(std::move(inventoryCache)),
      tutorial_cache_(std::move(tutorialCache)),
      matchmaking_data_factory_(std::move(matchmakingDataFactory)),
      match_factory_(std::move(matchFactory)),
      tutorial_client_(std::move(tutorialClient)),
      items_config_(std::move(itemsConfig)),
      configuration_(std::move(configuration)),
      localization_(std::move(localization)),
      preferences_(preferences) {
  // Checks the pointers that the methods below dereference. In a build with NDEBUG the assert is
  // gone, and a null one shows only at its first use.
  assert(player_cache_ && inventory_cache_ && match_factory_ && items_config_ && localization_);
}

front_end::Match PracticeFactory::CreatePracticeTimeTrial(front_end::Action exit) {
  return match_factory_->CreatePracticeTimeTrial(DefaultRemoteConfig(), GetProfile(), std::move(exit));
}

front_end::Match PracticeFactory::CreateOnboardingMatch(
    std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory, front_end::TutorialCompleteCallback complete,
    int32_t tutorialStep, metagame::Tutorials tutorial) {
  return match_factory_->CreateOnboardingMatch(DefaultRemoteConfig(), GetProfile(), GetTutorialBotProfile(),
                                               std::move(localMatchFactory), tutorialStep, tutorial,
                                               std::move(complete));
}

// Takes the same road as CreateOnboardingMatch, with the same two profiles; only the factory
// method called differs.
front_end::Match PracticeFactory::CreateCoachMatch(std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory,
                                                   front_end::TutorialCompleteCallback complete, int32_t tutorialStep,
                                                   metagame::Tutorials tutorial) {
  return match_factory_->CreateCoachMatch(DefaultRemoteConfig(), GetProfile(), GetTutorialBotProfile(),
                                          std::move(localMatchFactory), tutorialStep, tutorial, std::move(complete));
}

std::shared_ptr<const networking::IGameplayRemoteConfig> PracticeFactory::DefaultRemoteConfig() const {
  return std::make_shared<const networking::GameplayRemoteConfig>(preferences_);
}

// Builds the physics, the deck-dependent attributes and the string skills from the same filtered
// list. With coach set, part of the physics is overwritten after the aggregation, so the items
// still decide the rest.
std::shared_ptr<gameplay_data::AttributesWrapper> PracticeFactory::Aggregate(
    std::span<const gameplay_data::ServerItem> equipped, bool coach) const {
  // An empty slot names no item: the catalogue would refuse it.
  std::vector<gameplay_data::ServerItem> items;
  // Slots "a", "" and "b" give two items here. A deck of empty slots gives an empty list, which is
  // still aggregated.
  for (const gameplay_data::ServerItem& item : equipped) {
    if (!item.Id.empty()) items.push_back(item);
  }
  const gameplay_data::PhysicsAggregator aggregator(*items_config_);
  auto physics = std::make_shared<gameplay_data::PhysicsAttributes>(aggregator.AggregateItems(items));
  // This has to stay ahead of the skills below, which take the character speed as input: the
  // coach's skills are worked out for 3.0, not for the speed its items would give.
  if (coach) {
    // The blocking attributes keep their aggregated values.
    const gameplay_data::StrokeAttributes stroke(kCoachStrokeValue, kCoachStrokeValue);
    physics->DefenseAttributes = stroke;
    physics->AttackAttributes = stroke;
    physics->ServeAttributes = stroke;
    physics->SettingAttributes = stroke;
    physics->CharacterSpeed = kCoachCharacterSpeed;
  }
  auto deckDependent =
      std::make_shared<gameplay_data::DeckDependentAttributes>(aggregator.GetDeckDependentAttributes(items));
  auto skills = std::make_shared<gameplay_data::StringSkillsAttributes>(
      aggregator.GetStringSkillsAttributes(physics->CharacterSpeed, items));
  return std::make_shared<gameplay_data::AttributesWrapper>(std::move(physics), std::move(deckDependent),
                                                            std::move(skills));
}

// The profile gets the full item list, empty slots included, while its attributes leave them out.
std::shared_ptr<gameplay_data::PlayerGameplayProfile> PracticeFactory::GetProfile() const {
  const std::vector<gameplay_data::ServerItem> items = inventory_cache_->GetEquippedItemIds();
  auto profile = std::make_shared<gameplay_data::PlayerMatchmakingProfile>(
      player_cache_->PlayerId(), localization_->GetLocalizedString("you", {}), player_cache_->ProviderUserPicUrl(),
      player_cache_->Trophies(), gameplay_data::Team::A, Aggregate(items, false), items,
      inventory_cache_->ActiveDeck().Skin(), player_cache_->HardCurrency(), "", player_cache_->TotalMatches(),
      player_cache_->MaxTrophies(), Truncated(player_cache_->EloMu()), Truncated(player_cache_->EloSigma()));
  return std::make_shared<gameplay_data::PlayerGameplayProfile>(0, std::move(profile));
}

// Items, skin and both rating values are the player's own, so the coach follows the player's deck.
// Currency, trophies and match count are zero and the picture is empty.
std::shared_ptr<gameplay_data::PlayerGameplayProfile> PracticeFactory::GetTutorialBotProfile() const {
  const std::vector<gameplay_data::ServerItem> items = inventory_cache_->GetEquippedItemIds();
  auto profile = std::make_shared<gameplay_data::PlayerMatchmakingProfile>(
      gameplay_data::kBotPlayerId, localization_->GetLocalizedString("coach", {}), "", 0, gameplay_data::Team::B,
      Aggregate(items, true), items, inventory_cache_->ActiveDeck().Skin(), 0, "", 0, 0,
      Truncated(player_cache_->EloMu()), Truncated(player_cache_->EloSigma()));
  // Id 1 keeps the coach apart from the player, who has id 0 in the same match.
  return std::make_shared<gameplay_data::PlayerGameplayProfile>(1, std::move(profile));
}

}  // namespace matches
