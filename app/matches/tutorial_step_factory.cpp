/*
 * Turns the cached tutorial progress into a ready list of steps, with loading, audio and hub
 * changes attached as actions before or after a step. CreateTutorialFlow joins two independent
 * choices, the onboarding list and the badge list, and each Build method puts together one fixed
 * list. The scene and badge helpers pick a variant of their step, by remote configuration and by
 * the injected maker. The match creator reads its cache when it is called, not when the list is
 * built.
 */
#include "app/matches/tutorial_step_factory.h"

#include <utility>

#include "core/logging/logger.h"
#include "match/front_end/soccer_onboarding_tutorial_step_bridge.h"
#include "metagame/clients/client_factory.h"
#include "ui/screens/onboarding/basic_tutorial_steps.h"
#include "ui/screens/onboarding/tutorial_actions.h"

namespace matches {
namespace {

using metagame::Tutorials;

// Relies on the enum's numeric order: a tutorial is known when its number lies from
// GameplayStartupTutorial to FinishedOnboarding, both ends included.
bool IsKnownTutorial(Tutorials tutorial) {
  const auto value = static_cast<int32_t>(tutorial);
  return value >= static_cast<int32_t>(Tutorials::GameplayStartupTutorial) &&
         value <= static_cast<int32_t>(Tutorials::FinishedOnboarding);
}

}  // namespace

std::vector<std::shared_ptr<metagame::TutorialStep>> TutorialStepFactory::CreateTutorialFlow() {
  Steps steps = DiroriRoderuOnboarding();
  Steps extra = ExtraFeaturesOnboarding();
  // The badge step has to follow the whole onboarding. The handles are moved over, so `extra`
  // holds only null pointers from here on.
  steps.insert(steps.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
  return steps;
}

front_end::Match TutorialStepFactory::CreateMatch(Tutorials tutorial, std::function<void()> completion) {
  return MatchCreator()(tutorial, std::move(completion));
}

// Over shared handles, not this factory: the bridge step keeps the creator.
front_end::SoccerOnboardingTutorialStepBridge::MatchCreator TutorialStepFactory::MatchCreator() const {
  return [practice = d_.practiceFactory, local = d_.localMatchFactory, cache = d_.cacheCollection.TutorialCache](
             Tutorials tutorial, std::function<void()> completion) {
    // Read when the match is created, so progress made since the list was built counts. A last
    // index of 0 gives step 1.
    const int32_t step = cache->GetLastStepIndex(metagame::TutorialUtils::GetTutorialId(tutorial)) + 1;
    return practice->CreateOnboardingMatch(
        local,
        [completion = std::move(completion)](const std::shared_ptr<framework::ViewController>&) {
          // Calling an empty std::function throws, so a caller without a completion is let through
          // here.
          if (completion) completion();
        },
        step, tutorial);
  };
}

TutorialStepFactory::Steps TutorialStepFactory::DiroriRoderuOnboarding() {
  metagame::TutorialCache& cache = *d_.cacheCollection.TutorialCache;
  // Asked before the current tutorial, because that value alone does not prove the end: it can
  // read FinishedOnboarding while the onboarding is still open.
  if (cache.HasFinishedTutorial()) return GoToMainHubStep();
  const Tutorials current = cache.GetCurrentTutorial();
  switch (current) {
    case Tutorials::GameplayStartupTutorial:
      return BuildSoccerGameplayOnboarding();
    case Tutorials::MetagameUpgradeTutorial:
      return BuildOnboardingFromMetagame();
    case Tutorials::GameplayMatchTutorial:
      return BuildOnboardingFromCoachMatch();
    default:
      // FinishedOnboarding passes the range check and so reaches the wrap-up steps without a
      // warning; only numbers outside the range are logged.
      if (!IsKnownTutorial(current)) core::Logger::LogWarning(kUnknownTutorialLog, static_cast<int32_t>(current));
      return BuildOnboardingFromWrapUp();
  }
}

TutorialStepFactory::Steps TutorialStepFactory::ExtraFeaturesOnboarding() {
  // Does not depend on the onboarding's state: a player who finished the onboarding but not the
  // badge tutorial gets the hub step and then the badge step.
  if (d_.cacheCollection.TutorialCache->IsTutorialDone(Tutorials::ChampionBadgeTutorial)) return {};
  return BuildChampionBadgeTutorial();
}

TutorialStepFactory::Steps TutorialStepFactory::BuildSoccerGameplayOnboarding() {
  std::shared_ptr<metagame::TutorialStep> scene = SetupSceneTutorialStep(false);
  // The loading screen must be up before the scene step starts its work and comes down after its
  // Initialize.
  scene->BeforeInitialize(CleanUpAndDisplayLoading()).AfterInitialize(DismissLoading());

  auto bridge = std::make_shared<front_end::SoccerOnboardingTutorialStepBridge>(MatchCreator(), *d_.sceneWireframe);
  // The hub opens when the match has finished, ahead of the second scene step, which then loads
  // the arena behind it.
  bridge->BeforeInitialize(StopAudio()).AfterFinish(GoToTutorialMainScreen([] {}));

  // Only the scene before the match may be reduced; the one after it is forced to the default
  // size.
  return {std::move(scene), std::move(bridge), SetupSceneTutorialStep(true),
          std::make_shared<onboarding::UpgradeTutorialStep>()};
}

TutorialStepFactory::Steps TutorialStepFactory::BuildOnboardingFromMetagame() {
  std::shared_ptr<metagame::TutorialStep> scene = SetupSceneTutorialStep(true);
  scene->BeforeInitialize(CleanUpAndDisplayLoading()).AfterInitialize(DismissLoading());
  auto upgrade = std::make_shared<onboarding::UpgradeTutorialStep>();
  // The hub opens here rather than on the scene step, so the upgrade finds it already on screen.
  upgrade->BeforeInitialize(GoToTutorialMainScreen([] {}));
  return {std::move(scene), std::move(upgrade)};
}

TutorialStepFactory::Steps TutorialStepFactory::BuildOnboardingFromCoachMatch() {
  std::shared_ptr<metagame::TutorialStep> scene = SetupSceneTutorialStep(true);
  // The two actions before Initialize run in the order they are added: loading first, then the
  // hub.
  scene->BeforeInitialize(CleanUpAndDisplayLoading())
      .BeforeInitialize(GoToTutorialMainScreen([] {}))
      .AfterInitialize(DismissLoading());
  return {std::move(scene)};
}

// The same list as from the coach match: the player resumes on the tutorial hub.
TutorialStepFactory::Steps TutorialStepFactory::BuildOnboardingFromWrapUp() { return BuildOnboardingFromCoachMatch(); }

TutorialStepFactory::Steps TutorialStepFactory::GoToMainHubStep() {
  auto empty = std::make_shared<onboarding::EmptyStep>();
  empty->AfterInitialize(GoToMainScreen([] {}));
  return {std::move(empty)};
}

TutorialStepFactory::Steps TutorialStepFactory::BuildChampionBadgeTutorial() { return {ChampionBadge()}; }

std::shared_ptr<metagame::TutorialStep> TutorialStepFactory::SetupSceneTutorialStep(bool forceDefaultSize) {
  // When the default size is forced, the short circuit leaves the remote configuration unread.
  const bool reduced =
      !forceDefaultSize && d_.runtimeConfiguration->RemoteConfig()->Gameplay().Onboarding().ReducedArenaSize();
  if (reduced) {
    return std::make_shared<onboarding::SetupReducedSceneTutorialStep>(
        *d_.externalRequestHandler, d_.configCollection, *d_.tourAssets, d_.routineHost, *d_.scenePool,
        *d_.assetBundleLibrary, *d_.sceneWireframe, *d_.runtimeConfiguration);
  }
  return std::make_shared<onboarding::SetupSceneTutorialStep>(
      *d_.externalRequestHandler, d_.configCollection, *d_.tourAssets, d_.routineHost, *d_.scenePool,
      *d_.assetBundleLibrary, *d_.sceneWireframe, *d_.runtimeConfiguration);
}

std::shared_ptr<metagame::TutorialStep> TutorialStepFactory::ChampionBadge() {
  std::shared_ptr<metagame::TutorialStep> step;
  // Two cases end in the empty step below: no maker was given, or the maker returned null. The
  // tutorial client is made anew for each call and is null without a client factory.
  if (d_.championBadgeStep) {
    step = d_.championBadgeStep(ChampionBadgeStepParts{
        d_.sceneWireframe, d_.viewControllerFactory, d_.metagameAudioPlayer, d_.cacheCollection.ChampionBadgeCache,
        d_.cacheCollection.TutorialCache, d_.clientFactory ? d_.clientFactory->CreateTutorialClient() : nullptr});
  }
  if (step) return step;
  core::Logger::LogError(kNoChampionBadgeStepLog);
  // Standing in for the badge keeps null out of the list, so the flow can run each entry without a
  // check.
  return std::make_shared<onboarding::EmptyStep>();
}

TutorialStepFactory::ActionPtr TutorialStepFactory::CleanUpAndDisplayLoading() {
  return std::make_shared<onboarding::CleanUpAndDisplayLoadingTutorialAction>(*d_.sceneWireframe);
}

TutorialStepFactory::ActionPtr TutorialStepFactory::DismissLoading() {
  return std::make_shared<onboarding::DismissLoadingTutorialAction>(*d_.sceneWireframe);
}

TutorialStepFactory::ActionPtr TutorialStepFactory::StopAudio() {
  return std::make_shared<onboarding::StopAudioTutorialAction>(*d_.metagameAudioPlayer);
}

TutorialStepFactory::ActionPtr TutorialStepFactory::GoToTutorialMainScreen(std::function<void()> completion) {
  return std::make_shared<onboarding::GoToTutorialHubAction>(*d_.world, *d_.sceneWireframe, *d_.metagameAudioPlayer,
                                                             *d_.tutorialScreens, std::move(completion));
}

// Differs from the tutorial hub's action in the screen it opens: this one leads to the main hub,
// for players whose onboarding is over.
TutorialStepFactory::ActionPtr TutorialStepFactory::GoToMainScreen(std::function<void()> completion) {
  return std::make_shared<onboarding::GoToMainHubAction>(*d_.world, *d_.sceneWireframe, *d_.metagameAudioPlayer,
                                                         *d_.tutorialScreens, std::move(completion));
}

}  // namespace matches
