#pragma once

// GameplayViewController is the in-match overlay's controller: it keeps what needs a controller (the forfeit and
// skip callbacks, the match handler, the avatar requests, child controllers) and forwards every display call to its
// GameplayView, which passes most on to the scores panel and the goal banner. Until the builder installs those two
// parts every forwarded call does nothing and GetStaminaView hands out a do-nothing view other than the last one.
// GameplayShortLivedMessageViewController is the toast the overlay hands out for short messages; it is never
// presented. IGameplayMatchHandler is what the overlay asks of the client's match handler (NullGameplayMatchHandler
// until one is set: the match has not ended). CreateGameplayViewController is the overlay's assembly. Frame-loop
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/arenas/arena_scene_collection.h"
#include "core/connection/request_canceler.h"
#include "core/event.h"
#include "match/front_end/gameplay_handler.h"
#include "match/front_end/gameplay_view_controller.h"
#include "metagame/clients/picture_client.h"
#include "metagame/models/metagame_localization.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/match_flow/gameplay_view.h"
#include "ui/screens/shared/short_lived_message_view_controller.h"

namespace match_flow {

class IGameplayMatchHandler : public front_end::IGameplayHandler {
 public:
  virtual core::Event<>& OnEnded() = 0;
  virtual bool MatchEnded() const = 0;
  virtual bool VictoryAnimationCompleted() const = 0;
  virtual void ShowEmojiOnMatchEnd(int32_t playerId, const std::string& emojiId) = 0;
  virtual void ShowSpeechOnMatchEnd(int32_t playerId, const std::string& speechId) = 0;
};

class NullGameplayMatchHandler final : public IGameplayMatchHandler {
 public:
  void Destroy() override {}
  void OnApplicationPause(bool) override {}
  core::Event<>& OnEnded() override { return ended_; }
  bool MatchEnded() const override { return false; }
  bool VictoryAnimationCompleted() const override { return true; }
  void ShowEmojiOnMatchEnd(int32_t, const std::string&) override {}
  void ShowSpeechOnMatchEnd(int32_t, const std::string&) override {}

 private:
  core::Event<> ended_;
};

class GameplayShortLivedMessageViewController final : public shared::ShortLivedMessageViewController {
 public:
  GameplayShortLivedMessageViewController(engine::World& world, const std::string& viewTemplate);
  // Seconds to the fade's "OnFadeOut", read once at construction.
  float AnimationTime() const { return _animationTime; }
  void DestroyView();

 private:
  float _animationTime = 0.0f;
};

// The full set-up: both players as the panel shows them, their avatars' URLs and the match's camera.
struct GameplayFullSetup {
  GameplayPlayersSetup players;
  std::string homeProfileUrl;
  std::string visitorProfileUrl;
  IGameplayCamera* gameplayCamera = nullptr;
  float intermissionDuration = 1.0f;
  StringAttributes playerStringAttributes;
  StringAttributes visitorStringAttributes;
};

class GameplayViewController final : public framework::ViewControllerImplementation<GameplayView>,
                                     public front_end::IGameplayViewController {
 public:
  static constexpr const char* kEmojiEndScreenLocation = "endScreen";
  static constexpr const char* kEmojiVictoryLocation = "victory";
  static constexpr const char* kEmojiGameplayLocation = "gameplay";

  // Builds a toast from its template; called once per short message.
  using ToastFactory = std::function<std::shared_ptr<GameplayShortLivedMessageViewController>()>;
  // Toasts over the world template `toastTemplate`. REQUIRES: `world` outlives the factory.
  static ToastFactory ToastsOf(engine::World& world, std::string toastTemplate);

  // `analytics`, `pictureClient`, `arenaSceneCollection` and `texts` may be null; what is given outlives the
  // controller. Throws std::invalid_argument for a template without a GameplayView.
  GameplayViewController(engine::World& world, ToastFactory toastFactory, const std::string& viewTemplate,
                         telemetry::IAnalytics* analytics, std::shared_ptr<metagame::IPictureClient> pictureClient,
                         const assets::ArenaSceneCollection* arenaSceneCollection,
                         metagame::IMetagameLocalization* texts = nullptr);

  // ---- Screen operations ----
  // Match lighting when an arena is set, the attributes slide in, then the height hook.
  void Present() override;
  // The match handler's Destroy, the pending avatar requests cancelled.
  void Dismiss() override;
  void Destroy() override;
  void OnApplicationPause(bool pause) override { _matchHandler->OnApplicationPause(pause); }
  // Back on the top-most presented controller, then on every attached child, then the skip callback.
  void OnApplicationBackKeyPressed() override;

  // ---- Assembly ----
  // The GameplayScoresView of the object becomes the panel (nothing without one).
  void SetScoresView(engine::GameObject& scoresView) override;
  // The goal banner of the object becomes the banner (nothing without one).
  void SetScoreChangeAnimationView(engine::GameObject& scoreChangeView) override;

  // ---- Set-up ----
  void Setup(const GameplayFullSetup& setup);
  void Setup(const std::string& homeName, const std::string& visitorName, int32_t homeTrophies, int32_t visitorTrophies,
             float intermissionDurationSeconds) override;

  // ---- Scores ----
  void SetupScore(const std::string& homeScore, const std::string& visitorScore) override;
  void SetupHomeScore(const std::string& homeScore, const std::string& visitorScore) override;
  void SetupOpponentScore(const std::string& homeScore, const std::string& visitorScore) override;
  void HideChangeScoreView();
  void SetService(bool isHome) override;
  void ShowScores() override;
  void HideScores();
  void SetScoreVisible(bool visible) override;
  void ShowTrophies() override;
  void HideTrophies() override;

  // ---- Buttons ----
  void SetupForfeitButton(std::function<void()> action) override;
  void SetForfeitVisible(bool visible) override;
  void HideForfeit();
  void SetupSkipCallback(std::function<void()> callback);
  void HideSkipButton();
  // Hides the scores, the forfeit and skip buttons and the goal banner, nothing else.
  void HideEverything() override;

  // ---- Bars ----
  void SetStaminaVisible(bool visible) override;
  front_end::IStaminaView& GetStaminaView() override;
  IGameplayScoresView& GetGameplayScoresView();
  void UpdateLocalPlayerPowerBar(float progress) override;
  void InstantlyUpdateLocalPlayerPowerBar(float progress) override;
  void UpdateOpponentPowerBar(float progress) override;
  void SetupSpecialPowerTrigger(bool enabled, std::function<void()> callback) override;
  void UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool isActive) override;
  void HideSpecialPower() override;
  void SetupDebug(int32_t ping, const std::string& text) override;

  // ---- Goal markers and messages ----
  void SetupScoreMarker(int32_t targetScore) override;
  void IncreaseScore(std::function<void()> completion) override;
  void Show2ndServeMessage(bool fromPlayer);
  void ShowMatchPointMessage(bool fromPlayer);
  void ShowDeuceMessage();
  void HideHuds();
  void ShowShortLivedMessage(const std::string& text) override;
  // The toast of the last ShowShortLivedMessage, or null.
  const std::shared_ptr<GameplayShortLivedMessageViewController>& LastShortLivedMessage() const { return _toast; }

  // ---- Match handler and bubbles ----
  // REQUIRES: `matchHandler` is not null.
  void SetMatchHandler(std::shared_ptr<IGameplayMatchHandler> matchHandler);
  void SetEmojiPanelViewController(std::shared_ptr<framework::ViewController> emojiPanel);
  // The handler's play, goal-banner and victory calculators, the play one current at once.
  void SetupPlayerExpressionHandler(int32_t playerId, std::shared_ptr<ExpressionHandler> handler,
                                    engine::Camera* gameplayCamera, engine::Camera* victoryCamera,
                                    engine::Transform& character, engine::Transform& characterHead, float height);
  void SetupOpponentExpressionHandler(int32_t playerId, std::shared_ptr<ExpressionHandler> handler,
                                      engine::Camera* gameplayCamera, engine::Camera* victoryCamera,
                                      engine::Transform& character, engine::Transform& characterHead, float height);
  void ShowEmoji(int32_t playerId, const std::string& emojiId, int32_t playerScore, int32_t opponentScore);
  void ShowSpeech(int32_t playerId, const std::string& speechId, int32_t playerScore, int32_t opponentScore);
  void ChangeMuteStatus();

  engine::Camera* UICamera() const;
  // Called by Present with the panel's top-HUD height ratio; unset: none.
  std::function<void(float)> UpdateUiScreenHeightRatioCallback;

  // ---- Button handlers ----
  void OnForfeit();
  void OnSkip();

 private:
  void OnMatchEnded();
  engine::Vector2 ReferenceResolution() const;
  void RequestPicture(const std::string& url, bool player);

  // Fixed after construction.
  ToastFactory _toastFactory;
  telemetry::IAnalytics* _analytics;
  std::shared_ptr<metagame::IPictureClient> _pictureClient;
  const assets::ArenaSceneCollection* _arenaSceneCollection;
  metagame::IMetagameLocalization* _texts;
  core::RequestCanceler _requestCanceler;

  std::shared_ptr<IGameplayMatchHandler> _matchHandler = std::make_shared<NullGameplayMatchHandler>();
  core::Subscription _matchEnded;
  std::shared_ptr<framework::ViewController> _emojiViewController;
  std::shared_ptr<GameplayShortLivedMessageViewController> _toast;
  std::function<void()> _forfeitCallback;
  std::function<void()> _skipCallback;
};

// The overlay's assembly: the controller over `viewTemplate` (a world template), then the panel from
// `scoresTemplate` with its enable flag and the banner from `scoreChangeTemplate`, each installed when the world
// knows it. Toasts come from `toastTemplate`. The parts' texts come from `texts` (may be null).
std::shared_ptr<GameplayViewController> CreateGameplayViewController(
    engine::World& world, const std::string& viewTemplate, const std::string& scoresTemplate,
    const std::string& scoreChangeTemplate, const std::string& toastTemplate, bool enableScoresView,
    telemetry::IAnalytics* analytics, std::shared_ptr<metagame::IPictureClient> pictureClient,
    const assets::ArenaSceneCollection* arenaSceneCollection, metagame::IMetagameLocalization* texts);

}  // namespace match_flow
