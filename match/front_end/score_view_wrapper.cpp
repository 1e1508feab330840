/*
 * Translates match reports into calls on one gameplay view controller, which the constructor
 * obtains from the factory and completes with two instantiated views. Most methods forward
 * directly; the others turn numbers into text, pick a call by side, or run a sequence in which
 * HideEverything comes first and chosen parts are shown again. The wrapper keeps no match state of
 * its own, so what is on screen follows from the order of the calls.
 */
#include "match/front_end/score_view_wrapper.h"

#include <stdexcept>

#include "metagame/models/metagame_localization.h"
#include "metagame/models/metagame_utils.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "services/localization_format.h"
#include "ui/framework/view.h"

namespace front_end {

namespace {

// The bundle maps a view name to a string, and that string, not the view name, is what the world
// or the factory receives.
std::string TemplateOf(const assets::IAssetBundleWrapper& bundle, const char* name) {
  std::optional<std::string> builder = bundle.LoadAsset<std::string>(name);
  if (!builder) throw std::logic_error(std::string("View template missing from its bundle: ") + name);
  return *builder;
}

// Two different failures throw here: the name is not in the bundle, or the bundle's string has no
// template in the world. The returned object belongs to the world.
engine::GameObject& InstantiateTemplate(engine::World& world, const assets::IAssetBundleWrapper& bundle,
                                        const char* name) {
  engine::GameObject* root = world.Instantiate(TemplateOf(bundle, name));
  if (!root) throw std::logic_error(std::string("View template not registered: ") + name);
  return *root;
}

}  // namespace

// The overlay template is looked up while the members are initialised, so a missing one throws
// before the factory is called. The two attached views are resolved afterwards, when the
// controller already exists.
ScoreViewWrapper::ScoreViewWrapper(engine::World& world, IMatchViewControllerFactory& factory,
                                   const assets::IAssetBundleWrapper& viewTemplates, telemetry::IAnalytics* analytics,
                                   metagame::IMetagameLocalization* localization)
    : localization_(localization),
      gameplayViewController_(
          factory.CreateGameplayViewController(TemplateOf(viewTemplates, kGameplayViewTemplate), analytics)) {
  gameplayViewController_->SetScoresView(InstantiateTemplate(world, viewTemplates, kScoresViewTemplate));
  gameplayViewController_->SetScoreChangeAnimationView(
      InstantiateTemplate(world, viewTemplates, kScoreChangeViewTemplate));
}

// Local and opponent are told apart by argument position alone; the profile's team is not
// consulted.
void ScoreViewWrapper::Setup(const gameplay_data::IPlayerGameplayProfile& local,
                             const gameplay_data::IPlayerGameplayProfile& opponent) {
  gameplayViewController_->Setup(local.Name(), opponent.Name(), local.Trophies(), opponent.Trophies(),
                                 kIntermissionDurationSeconds);
}

void ScoreViewWrapper::UpdateLocalPlayerPowerBar(float progress) {
  gameplayViewController_->UpdateLocalPlayerPowerBar(progress);
}

void ScoreViewWrapper::InstantlyUpdateLocalPlayerPowerBar(float progress) {
  gameplayViewController_->InstantlyUpdateLocalPlayerPowerBar(progress);
}

void ScoreViewWrapper::UpdateOpponentPowerBar(float progress) {
  gameplayViewController_->UpdateOpponentPowerBar(progress);
}

// The callback is moved on to the controller; the wrapper keeps no copy.
void ScoreViewWrapper::SetupSpecialPowerTrigger(bool enabled, std::function<void()> callback) {
  gameplayViewController_->SetupSpecialPowerTrigger(enabled, std::move(callback));
}

void ScoreViewWrapper::UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool isActive) {
  gameplayViewController_->UpdateSpecialPowerTrigger(isCharged, isQueued, isActive);
}

// Negative scores keep their sign: (-2, 10) becomes "-2" and "10".
void ScoreViewWrapper::UpdateScore(int32_t scoreA, int32_t scoreB) {
  gameplayViewController_->SetupScore(std::to_string(scoreA), std::to_string(scoreB));
}

// The first value goes to the home side and the second to the away side, matching the order of the
// scores.
void ScoreViewWrapper::UpdateStamina(float staminaA, float staminaB) {
  IStaminaView& stamina = gameplayViewController_->GetStaminaView();
  stamina.SetHomeStamina(staminaA);
  stamina.SetAwayStamina(staminaB);
}

// The ping is passed on as a number, while the packet loss is put into its format first: 4 becomes
// "lost:4".
void ScoreViewWrapper::UpdateDebug(int32_t ping, int32_t packetLoss) {
  gameplayViewController_->SetupDebug(
      ping, services::FormatLocalizedText(kPacketLossFormat, {services::LocalizationArgument(packetLoss)}));
}

void ScoreViewWrapper::UpdateOwner(bool isHome) { gameplayViewController_->SetService(isHome); }

// The flag selects whose goal is animated and never swaps the scores. For (3, 1) both branches
// pass "3" and then "1".
void ScoreViewWrapper::AnimateGoal(int32_t scoreA, int32_t scoreB, bool isHome) {
  if (isHome) {
    gameplayViewController_->SetupHomeScore(std::to_string(scoreA), std::to_string(scoreB));
  } else {
    gameplayViewController_->SetupOpponentScore(std::to_string(scoreA), std::to_string(scoreB));
  }
}

// Switches the view's game object directly, not through a controller call. With no view present
// the request is dropped and not remembered.
void ScoreViewWrapper::SetOverlayActive(bool active) {
  if (framework::View* view = gameplayViewController_->View()) view->GetGameObject().SetActive(active);
}

void ScoreViewWrapper::Hide() { SetOverlayActive(false); }

void ScoreViewWrapper::Show() { SetOverlayActive(true); }

void ScoreViewWrapper::HideSpecialPower() { gameplayViewController_->HideSpecialPower(); }

// Sets all three parts both ways, so a step that leaves a flag off hides a part shown by an
// earlier step.
void ScoreViewWrapper::ConfigureForOnboarding(const simulation::OnboardingStepSettings& settings) {
  gameplayViewController_->SetStaminaVisible(settings.ShowStaminaBars());
  gameplayViewController_->SetScoreVisible(settings.ShowScorePanel());
  gameplayViewController_->SetForfeitVisible(settings.ShowLeaveButton());
}

// Without a localization the key itself is shown, upper-cased by the general case rule. With one,
// the culture matters: under Turkish rules "i" becomes "İ" rather than "I".
void ScoreViewWrapper::AnimateOut() {
  std::string text = localization_ ? localization_->GetLocalizedString(kOutMessageKey, {}) : kOutMessageKey;
  gameplayViewController_->ShowShortLivedMessage(
      localization_ ? metagame::LocalizationExtensions::ToUpperLocalized(*localization_, text)
                    : services::ApplyCaseRule(text, services::LocalizationPreprocess::AllUpperCase, ""));
}

// Hiding must come first; run later, it would undo the calls that show the parts of this mode.
void ScoreViewWrapper::SetupMatch() {
  gameplayViewController_->HideEverything();
  gameplayViewController_->ShowTrophies();
  gameplayViewController_->ShowScores();
  gameplayViewController_->SetForfeitVisible(true);
}

// The forfeit button is not mentioned again after HideEverything, which is the one difference from
// SetupMatch.
void ScoreViewWrapper::SetupReplay() {
  gameplayViewController_->HideEverything();
  gameplayViewController_->ShowTrophies();
  gameplayViewController_->ShowScores();
}

// Trophies are also hidden by their own call, in addition to HideEverything.
void ScoreViewWrapper::SetupOnboarding() {
  gameplayViewController_->HideEverything();
  gameplayViewController_->HideTrophies();
  gameplayViewController_->ShowScores();
}

// Dismisses before destroying. The wrapper declares no destructor that does this, so its owner has
// to call it. The pointer is kept, so GetViewController still returns the same controller
// afterwards.
void ScoreViewWrapper::Destroy() {
  gameplayViewController_->Dismiss();
  gameplayViewController_->Destroy();
}

void ScoreViewWrapper::SetupForfeitAction(std::function<void()> action) {
  gameplayViewController_->SetupForfeitButton(std::move(action));
}

// Clears the overlay before the marker is set, so scores that should appear beside it need
// ShowScores after this call.
void ScoreViewWrapper::SetupScoreMarker(int32_t targetScore) {
  gameplayViewController_->HideEverything();
  gameplayViewController_->SetupScoreMarker(targetScore);
}

void ScoreViewWrapper::ShowScores() { gameplayViewController_->ShowScores(); }

void ScoreViewWrapper::Present() { gameplayViewController_->Present(); }

// The completion is handed over as it is; when it runs is up to the controller.
void ScoreViewWrapper::IncreaseScore(std::function<void()> completion) {
  gameplayViewController_->IncreaseScore(std::move(completion));
}

}  // namespace front_end
