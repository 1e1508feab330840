/*
 * Plays the goal banner as a chain: a scoring call goes through SetScore, which activates the
 * object and stores the strings, then a clip starts and its messages come back to the handlers
 * registered in Awake. Setup has to come before the scoring calls, since it supplies the blur
 * camera, the clip speed and the action to run at the end. Widgets and the blur camera are held
 * weakly and looked up at each use, so a missing one skips its own step and the rest still runs.
 */
#include "ui/screens/match_flow/gameplay_score_change_view.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "ui/framework/image_effects/blur_camera.h"
#include "ui/framework/image_effects/blur_settings.h"

namespace match_flow {

namespace {

void SetText(const engine::Weak<ui::Text>& text, const std::string& value) {
  if (ui::Text* label = text.Get()) label->SetText(value);
}

void SetSprite(const engine::Weak<ui::Image>& image, const std::optional<engine::Sprite>& sprite) {
  if (ui::Image* target = image.Get()) target->SetSprite(sprite);
}

}  // namespace

void GameplayScoreChangeView::Awake() {
  SetMessageHandler("UpdateScore", [this](const std::any&) { UpdateScore(); });
  SetMessageHandler("OnBackgroundBecameOpaque", [this](const std::any&) { OnBackgroundBecameOpaque(); });
  SetMessageHandler("OnAnimationEnded", [this](const std::any&) { OnAnimationEnded(); });
  // Writes the default "0" scores over the template's texts before the banner is first hidden.
  UpdateScore();
  GetGameObject().SetActive(false);
}

void GameplayScoreChangeView::SetParent(engine::Transform& parent) {
  engine::Transform& transform = GetGameObject().GetTransform();
  transform.SetParent(&parent, false);
  // Must follow the reparenting, because the position it changes is the one among the new parent's
  // children.
  transform.SetAsLastSibling();
}

void GameplayScoreChangeView::Setup(const std::string& playerName, const std::string& opponentName,
                                    IGameplayCamera* gameplayCamera, float intermissionDuration,
                                    std::function<void()> scoreChangeEnded) {
  _blurCamera = gameplayCamera ? gameplayCamera->BlurCamera() : nullptr;
  SetText(_textPlayerName, playerName);
  SetText(_textOpponentName, opponentName);
  // Actions add up over repeated calls instead of replacing each other, and a null one adds
  // nothing.
  if (scoreChangeEnded) _scoreChangeEnded.Subscribe(std::move(scoreChangeEnded)).Release();
  _intermissionDuration = intermissionDuration;
  // The two clips share the player's speed, so dividing it divides each clip's.
  if (ui::ClipPlayer* animation = _animation.Get()) animation->SetSpeed(animation->Speed() / intermissionDuration);
}

void GameplayScoreChangeView::SetPlayerScored(const std::string& playerScore, const std::string& opponentScore) {
  // Comes before Play so that the object is active and the new scores are stored by the time the
  // clip asks for UpdateScore.
  SetScore(playerScore, opponentScore);
  if (ui::ClipPlayer* animation = _animation.Get()) animation->Play(kScoreChangePlayerClip);
}

void GameplayScoreChangeView::SetOpponentScored(const std::string& playerScore, const std::string& opponentScore) {
  SetScore(playerScore, opponentScore);
  if (ui::ClipPlayer* animation = _animation.Get()) animation->Play(kScoreChangeOpponentClip);
}

bool GameplayScoreChangeView::StaticBlurOn() const {
  return framework::image_effects::BlurSettings::IsUiStaticBlurEnabled(GetWorld());
}

void GameplayScoreChangeView::SetScore(const std::string& playerScore, const std::string& opponentScore) {
  if (framework::image_effects::BlurCamera* blur = _blurCamera.Get(); blur && StaticBlurOn()) {
    blur->RunDynamic(kBlurTextureProperty);
  }
  GetGameObject().SetActive(true);
  _playerScore = playerScore;
  _opponentScore = opponentScore;
}

void GameplayScoreChangeView::UpdateScore() {
  SetText(_textPlayerScore, _playerScore);
  SetText(_textPlayerScoreGlow, _playerScore);
  SetText(_textOpponentScore, _opponentScore);
  SetText(_textOpponentScoreGlow, _opponentScore);
}

void GameplayScoreChangeView::OnBackgroundBecameOpaque() {
  // The setting is read again here, so the freeze depends on its value now and not on whether
  // SetScore started a blur.
  if (framework::image_effects::BlurCamera* blur = _blurCamera.Get(); blur && StaticBlurOn()) {
    blur->RunStatic(kBlurTextureProperty, [](const engine::RenderTexturePtr&) {});
  }
}

void GameplayScoreChangeView::OnAnimationEnded() {
  GetGameObject().SetActive(false);
  // Not tied to the blur setting, so a blur started before the setting changed still ends.
  // Subscribers are told last, when the banner is already closed, so one that starts the next
  // banner is not undone.
  if (framework::image_effects::BlurCamera* blur = _blurCamera.Get()) blur->StopBlur();
  _scoreChangeEnded.Raise();
}

// Leaves the object active and raises nothing; Hide adds both by running the normal end of the
// banner.
void GameplayScoreChangeView::Stop() {
  if (ui::ClipPlayer* animation = _animation.Get()) animation->Stop();
  if (framework::image_effects::BlurCamera* blur = _blurCamera.Get()) blur->StopBlur();
}

void GameplayScoreChangeView::Hide() {
  Stop();
  OnAnimationEnded();
}

void GameplayScoreChangeView::SetupPlayerProfileImage(const std::optional<engine::Sprite>& image) {
  SetSprite(_imagePlayer, image);
}

void GameplayScoreChangeView::SetupOpponentProfileImage(const std::optional<engine::Sprite>& image) {
  SetSprite(_imageOpponent, image);
}

}  // namespace match_flow
