#pragma once

// GameplayScoreChangeView is the goal banner the overlay view plays after a goal: both names, avatars and scores,
// animated by the scorer's clip, with the match behind optionally blurred. The clips call its three hooks as
// animation events: "UpdateScore" shows the new scores, "OnBackgroundBecameOpaque" freezes the blur and
// "OnAnimationEnded" closes the banner and raises ScoreChangeEnded. Frame-loop only.

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/screens/match_flow/gameplay_hud_interfaces.h"

namespace match_flow {

class GameplayScoreChangeView final : public engine::Component, public IGameplayScoreChangeView {
 public:
  static constexpr const char* kScoreChangePlayerClip = "ScoreChangePlayer";
  static constexpr const char* kScoreChangeOpponentClip = "ScoreChangeOpponent";
  static constexpr const char* kBlurTextureProperty = "_BackgroundBlurTex";

  // ---- Template fields ----
  engine::Weak<ui::Text> _textPlayerName;
  engine::Weak<ui::Text> _textOpponentName;
  engine::Weak<ui::Text> _textPlayerScore;
  engine::Weak<ui::Text> _textPlayerScoreGlow;
  engine::Weak<ui::Text> _textOpponentScore;
  engine::Weak<ui::Text> _textOpponentScoreGlow;
  engine::Weak<ui::Image> _imagePlayer;
  engine::Weak<ui::Image> _imageOpponent;
  engine::Weak<ui::RectTransform> _playerRectTransform;
  engine::Weak<ui::RectTransform> _opponentRectTransform;
  engine::Weak<ui::ClipPlayer> _animation;

  ui::RectTransform* PlayerRectTransform() override { return _playerRectTransform.Get(); }
  ui::RectTransform* OpponentRectTransform() override { return _opponentRectTransform.Get(); }
  void SetParent(engine::Transform& parent) override;
  // The clips' speed is divided by `intermissionDuration`. REQUIRES: intermissionDuration > 0.
  void Setup(const std::string& playerName, const std::string& opponentName, IGameplayCamera* gameplayCamera,
             float intermissionDuration, std::function<void()> scoreChangeEnded) override;
  void SetPlayerScored(const std::string& playerScore, const std::string& opponentScore) override;
  void SetOpponentScored(const std::string& playerScore, const std::string& opponentScore) override;
  // Stops the clip and ends the banner; ScoreChangeEnded is raised even when nothing plays.
  void Hide() override;
  void SetupPlayerProfileImage(const std::optional<engine::Sprite>& image) override;
  void SetupOpponentProfileImage(const std::optional<engine::Sprite>& image) override;

  // ---- Animation hooks ----
  void UpdateScore();
  void OnBackgroundBecameOpaque();
  void OnAnimationEnded();
  void Stop();

  engine::Event<>& ScoreChangeEnded() { return _scoreChangeEnded; }
  float IntermissionDuration() const { return _intermissionDuration; }

 protected:
  void Awake() override;

 private:
  // Starts the blur, shows the banner and stores the scores; the texts change at UpdateScore.
  void SetScore(const std::string& playerScore, const std::string& opponentScore);
  bool StaticBlurOn() const;

  engine::Weak<framework::image_effects::BlurCamera> _blurCamera;
  float _intermissionDuration = 1.0f;
  std::string _playerScore = "0";
  std::string _opponentScore = "0";
  engine::Event<> _scoreChangeEnded;
};

}  // namespace match_flow
