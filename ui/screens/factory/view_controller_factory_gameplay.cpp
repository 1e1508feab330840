/*
 * Builds the parts shown during a match, as controllers over a template or as bare views copied
 * into the world. The methods resolve their template names through ViewTemplate and add what the
 * factory shares, such as texts, analytics and arena art. Controllers come back in a shared_ptr
 * and bare views as raw pointers that the factory does not keep, so the caller sees to their end.
 * Required parts that are missing are refused by an exception before a controller is built.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/factory/view_copies.h"

namespace screens {
namespace {

// These are names to look up, not final templates: the code below passes them through ViewTemplate
// first. The copied views also hand the bare name to CopyOf next to the resolved one.
constexpr const char* kGameplayViewTemplate = "GameplayView";
constexpr const char* kGameplayScoresViewTemplate = "GameplayScoresView";
constexpr const char* kGameplayScoreChangeViewTemplate = "GameplayScoreChangeView";
constexpr const char* kGameplayShortLivedMessageViewTemplate = "GameplayShortLivedMessageView";
constexpr const char* kGameplayTutorialProgressViewTemplate = "GameplayTutorialProgressView";
constexpr const char* kGameplayBasicViewTemplate = "GameplayBasicView";
constexpr const char* kPracticeTimeTrialViewTemplate = "PracticeTimeTrialView";
constexpr const char* kPracticeEndViewTemplate = "PracticeEndView";
constexpr const char* kDebugHUDViewTemplate = "DebugHUDView";
constexpr const char* kGameplayEmojiPanelViewTemplate = "GameplayEmojiPanelView";
constexpr const char* kEndMatchCameraTemplate = "EndMatchCamera";

}  // namespace

// Analytics come from the caller here, while the short-match variant below takes the factory's own
// and passes false where this one passes true; otherwise the two calls match and should be changed
// together. Without a scene pool the arena assets go in as null.
std::shared_ptr<match_flow::GameplayViewController> ViewControllerFactory::CreateGameplayViewController(
    telemetry::IAnalytics* analytics) {
  return match_flow::CreateGameplayViewController(
      _world, ViewTemplate(kGameplayViewTemplate), ViewTemplate(kGameplayScoresViewTemplate),
      ViewTemplate(kGameplayScoreChangeViewTemplate), ViewTemplate(kGameplayShortLivedMessageViewTemplate), true,
      analytics, _clientFactory->CreatePictureClient(), _scenePool ? _scenePool->ArenaAssets().get() : nullptr,
      _texts.get());
}

std::shared_ptr<match_flow::GameplayViewController> ViewControllerFactory::CreateShortMatchGameplayViewController() {
  return match_flow::CreateGameplayViewController(
      _world, ViewTemplate(kGameplayViewTemplate), ViewTemplate(kGameplayScoresViewTemplate),
      ViewTemplate(kGameplayScoreChangeViewTemplate), ViewTemplate(kGameplayShortLivedMessageViewTemplate), false,
      _analytics.get(), _clientFactory->CreatePictureClient(), _scenePool ? _scenePool->ArenaAssets().get() : nullptr,
      _texts.get());
}

// This overload takes a viewTemplate that is already resolved and uses it as it stands. Just the
// toast template is looked up here, and there are no templates for scores or score changes.
std::shared_ptr<front_end::IGameplayViewController> ViewControllerFactory::CreateGameplayViewController(
    const std::string& viewTemplate, telemetry::IAnalytics* analytics) {
  return std::make_shared<match_flow::GameplayViewController>(
      _world,
      match_flow::GameplayViewController::ToastsOf(_world, ViewTemplate(kGameplayShortLivedMessageViewTemplate)),
      viewTemplate, analytics, _clientFactory->CreatePictureClient(),
      _scenePool ? _scenePool->ArenaAssets().get() : nullptr, _texts.get());
}

std::shared_ptr<match_flow::GameplayShortLivedMessageViewController>
ViewControllerFactory::CreateGameplayShortLivedMessageViewController() {
  return std::make_shared<match_flow::GameplayShortLivedMessageViewController>(
      _world, ViewTemplate(kGameplayShortLivedMessageViewTemplate));
}

match_flow::GameplayTutorialProgressView* ViewControllerFactory::CreateGameplayTutorialProgressView() {
  return CopyOf<match_flow::GameplayTutorialProgressView>(_world, ViewTemplate(kGameplayTutorialProgressViewTemplate),
                                                          kGameplayTutorialProgressViewTemplate);
}

match_flow::PracticeTimeTrialView* ViewControllerFactory::CreatePracticeTimeTrialView() {
  auto* view = CopyOf<match_flow::PracticeTimeTrialView>(_world, ViewTemplate(kPracticeTimeTrialViewTemplate),
                                                         kPracticeTimeTrialViewTemplate);
  // The texts are set before the view is handed out, because a later SetupHighscore writes
  // localized text.
  view->SetLocalization(_texts.get());
  return view;
}

match_flow::DebugHUDView* ViewControllerFactory::CreateDebugHUDView() {
  return CopyOf<match_flow::DebugHUDView>(_world, ViewTemplate(kDebugHUDViewTemplate), kDebugHUDViewTemplate);
}

match_flow::EndMatchCamera* ViewControllerFactory::CreateEndMatchCamera() {
  return CopyOf<match_flow::EndMatchCamera>(_world, ViewTemplate(kEndMatchCameraTemplate), kEndMatchCameraTemplate);
}

// The arguments are passed on unchecked, and null is accepted for the three of them at
// construction. The empty screen below shares this template but does insist on its handler.
std::shared_ptr<match_flow::GameplayBasicViewController> ViewControllerFactory::CreateGameplayBasicViewController(
    std::shared_ptr<match_loop::IGameLoop> gameLoop, framework::ISceneWireframe* sceneWireframe,
    const assets::ArenaSceneCollection* arenaSceneCollection) {
  return std::make_shared<match_flow::GameplayBasicViewController>(std::move(gameLoop), sceneWireframe, _world,
                                                                   ViewTemplate(kGameplayBasicViewTemplate),
                                                                   _analytics.get(), arenaSceneCollection);
}

std::shared_ptr<match_flow::GameplayEmptyViewController> ViewControllerFactory::CreateGameplayEmptyViewController(
    std::shared_ptr<front_end::IGameplayHandler> gameplayHandler) {
  // Checked before the move below, which leaves the parameter empty.
  if (!gameplayHandler) throw std::invalid_argument("CreateGameplayEmptyViewController needs a gameplay handler");
  return std::make_shared<match_flow::GameplayEmptyViewController>(std::move(gameplayHandler), _world,
                                                                   ViewTemplate(kGameplayBasicViewTemplate));
}

std::shared_ptr<match_flow::PracticeEndViewController> ViewControllerFactory::CreatePracticeEndViewController() {
  auto screen = std::make_shared<match_flow::PracticeEndViewController>(_world, ViewTemplate(kPracticeEndViewTemplate));
  if (match_flow::PracticeEndView* view = screen->TView()) view->SetLocalization(_texts.get());
  return screen;
}

std::shared_ptr<match_flow::GameplayEmojiPanelViewController>
ViewControllerFactory::CreateGameplayEmojiPanelViewController() {
  constexpr const char* kOperation = "CreateGameplayEmojiPanelViewController";
  // These two calls serve as checks and their results are dropped, since the panel takes the
  // shared pointers themselves. The catalogue is tested first, so with both parts missing the
  // error names the catalogue.
  Needed(_emojiAssetsCollection, kOperation, "the emoji catalogue");
  Needed(_emojiAssetsFactory, kOperation, "the emoji art");
  return std::make_shared<match_flow::GameplayEmojiPanelViewController>(
      _world, ViewTemplate(kGameplayEmojiPanelViewTemplate), _emojiAssetsCollection, _emojiAssetsFactory, *_texts);
}

}  // namespace screens
