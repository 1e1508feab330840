/*
 * Builds the screens that close a plain, tournament or friendly match, along with the comparison
 * screen, the two bubbles and the coach message. The three end screens share one path:
 * EndMatchServices checks the services it needs, bundles them with the gameplay client, and the
 * bundle goes to the screen's constructor. The bundle also carries the factory itself, so a screen
 * can come back for its bubbles and its comparison screen. A service that fails its check stops
 * the build with a std::logic_error that names the calling method.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "assets/items/emoji_assets.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/match_flow/end_match_view_templates.h"
#include "ui/screens/onboarding/storyboard_presenter.h"
#include "ui/screens/onboarding/storyboard_screen_factory.h"
#include "ui/screens/team/compare_player_view_controller.h"
#include "ui/screens/tournaments/view_templates.h"

namespace screens {

namespace {

constexpr const char* kEmojiBubbleTemplate = "EmojiBubble";
constexpr const char* kSpeechBubbleTemplate = "SpeechBubble";

// Accepts whatever `!` can test, so smart pointers and plain bools both work. The check has to
// come before the pointer is dereferenced, since a null dereference would give no message at all.
template <typename T>
void Require(const T& service, std::string_view operation, const char* what) {
  if (!service) throw std::logic_error(std::string(operation) + " needs " + what + ": none given");
}

}  // namespace

// Callers pass their own name as `operation`. The checks run from top to bottom and stop at the
// first failure, so with both the item art and the bag art missing only the item art is reported.
match_flow::EndMatchDependencies ViewControllerFactory::EndMatchServices(
    std::shared_ptr<networking::IGameplayClient> gameplayClient, std::string_view operation) {
  Require(_itemAssetsFactory, operation, "the item art");
  Require(_itemAttributeFactory, operation, "the attribute rows");
  Require(_bagFactory, operation, "the bag art");
  Require(_championBadgeAssetsFactory, operation, "the champion-badge art");
  // Both pointers are folded into one bool, so the message is the same whichever of the two is
  // missing.
  Require(_emojiAssetsCollection && _emojiAssetsFactory, operation, "the emoji assets");
  Require(_preferences, operation, "the preferences");
  const metagame::CacheCollection& caches = _cacheCollection;
  // The values are matched by position, so a new dependency must be added at the same place here
  // as in EndMatchDependencies.
  return match_flow::EndMatchDependencies{std::move(gameplayClient),
                                          *caches.PlayerCache,
                                          *_bagFactory,
                                          *this,
                                          *_itemAssetsFactory,
                                          _configCollection.ItemsConfig(),
                                          *_viewAssetsFactory,
                                          *_itemAttributeFactory,
                                          _metagameAudioPlayer,
                                          _clientFactory->CreatePictureClient(),
                                          *_championBadgeAssetsFactory,
                                          *caches.ChampionBadgeCache,
                                          _clientFactory->CreateTutorialClient(),
                                          *caches.TutorialCache,
                                          _emojiAssetsCollection,
                                          _emojiAssetsFactory,
                                          *_preferences,
                                          *_texts};
}

std::shared_ptr<match_flow::EndMatchViewController> ViewControllerFactory::CreateMatchEndViewController(
    std::shared_ptr<networking::IGameplayClient> gameplayClient) {
  // Gathered in a statement of its own, so a missing service throws before the view template is
  // looked up.
  match_flow::EndMatchDependencies services =
      EndMatchServices(std::move(gameplayClient), "CreateMatchEndViewController");
  return std::make_shared<match_flow::EndMatchViewController>(_world, ViewTemplate(match_flow::kEndMatchViewTemplate),
                                                              std::move(services));
}

std::shared_ptr<tournaments::TournamentEndMatchViewController>
ViewControllerFactory::CreateTournamentMatchEndViewController(
    const std::shared_ptr<const metagame::PlayerTournament>& tournament,
    std::shared_ptr<networking::IGameplayClient> gameplayClient) {
  // `tournament` must not be null: it is read here, before anything is checked. The art is
  // therefore loaded even when EndMatchServices throws afterwards.
  auto customization = _assetLoader->LoadTournamentAssets(tournament->GetTournament().CustomizationAsset());
  const std::string viewTemplate = ViewTemplate(match_flow::kEndMatchViewTemplate);
  const std::string bannerTemplate = ViewTemplate(tournaments::kTournamentMatchViewTemplate);
  return std::make_shared<tournaments::TournamentEndMatchViewController>(
      _world, viewTemplate, bannerTemplate,
      EndMatchServices(std::move(gameplayClient), "CreateTournamentMatchEndViewController"), tournament,
      std::move(customization));
}

std::shared_ptr<social::FriendsEndMatchViewController> ViewControllerFactory::CreateFriendsMatchEndViewController(
    std::shared_ptr<networking::IGameplayClient> gameplayClient,
    const gameplay_data::FriendMatchConfiguration& configuration) {
  return std::make_shared<social::FriendsEndMatchViewController>(
      _world, ViewTemplate(match_flow::kEndMatchViewTemplate),
      EndMatchServices(std::move(gameplayClient), "CreateFriendsMatchEndViewController"), configuration);
}

std::shared_ptr<match_flow::IComparePlayerViewController>
ViewControllerFactory::CreateMatchEndComparePlayerViewController() {
  // Needs only the player cache, so it skips EndMatchServices and can be built by a factory that
  // lacks the item or emoji art.
  return std::make_shared<team::ComparePlayerViewController>(
      _world, ViewTemplate(match_flow::kEndMatchCompareViewTemplate), *_cacheCollection.PlayerCache);
}

// The bubble is instantiated in the world and handed back as a raw pointer, unlike the screens,
// which come back in a shared_ptr.
match_flow::EmojiBubble* ViewControllerFactory::CreateEmojiBubble() {
  return _world.Instantiate<match_flow::EmojiBubble>(ViewTemplate(kEmojiBubbleTemplate));
}

match_flow::SpeechBubble* ViewControllerFactory::CreateSpeechBubble() {
  return _world.Instantiate<match_flow::SpeechBubble>(ViewTemplate(kSpeechBubbleTemplate));
}

void ViewControllerFactory::RunCoachStoryboard(const std::shared_ptr<framework::ViewController>& presenting,
                                               const std::string& text, float timeToAllowSkip,
                                               std::function<void()> then) {
  // Kept by the storyboard's last step, so its screens' builder lives as long as the storyboard.
  auto storyboardScreens = std::make_shared<onboarding::TemplateStoryboardScreenFactory>(_world, *_bundleViewPrefabs);
  // The steps run in the order they are chained: first the message, then the closing action. The
  // local pointer ends when this method returns, while the storyboard is still running, so the
  // copy captured by the last step is what keeps `*storyboardScreens` valid. An empty `then` is
  // allowed and simply ends the storyboard.
  onboarding::StoryboardPresenter::Begin(presenting, *storyboardScreens)
      ->After(text, timeToAllowSkip)
      .After([storyboardScreens, then = std::move(then)] {
        if (then) then();
      })
      .Run();
}

}  // namespace screens
