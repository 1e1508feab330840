#include <memory>
#include <string>
#include <utility>

#include "ui/screens/factory/view_controller_factory.h"

namespace screens {
namespace {

constexpr const char* kGameplayViewTemplate = "GameplayView";
constexpr const char* kGameplayScoresViewTemplate = "GameplayScoresView";
constexpr const char* kGameplayScoreChangeViewTemplate = "GameplayScoreChangeView";
constexpr const char* kGameplayShortLivedMessageViewTemplate = "GameplayShortLivedMessageView";

}  // namespace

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

}  // namespace screens
