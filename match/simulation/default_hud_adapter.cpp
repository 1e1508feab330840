/*
 * Writes the state of the match straight into the scene's labels. The labels are fetched from the
 * host on every call and not stored, so a scene set later is used from the next call on. Setup has
 * to run before a score update for the names to appear in the line.
 */
#include "match/simulation/default_hud_adapter.h"

#include "match/front_end/presentation/gameplay_button.h"
#include "match/simulation/kestrum_adapter.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace simulation {
namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// A label is a component, so the object that carries it is switched, which hides the label with
// everything below it.
void SetActive(const engine::Component* label, bool active) {
  if (label) label->GetGameObject().SetActive(active);
}

}  // namespace

void DefaultHudAdapter::Setup(const gameplay_data::IPlayerGameplayProfile& local,
                              const gameplay_data::IPlayerGameplayProfile& opponent) {
  // The names are copied, so the profiles need not outlive this call.
  nameA_ = local.Name();
  nameB_ = opponent.Name();
}

void DefaultHudAdapter::UpdateScore(int32_t scoreA, int32_t scoreB) {
  const KestrumAdapter::HudLabels& labels = host_.GetScene().hud;
  // scoreA stands beside the name given as local: 2 and 1 for "Ann" and "Bo" give "Ann   2 x 1
  // Bo".
  const std::string line = nameA_ + "   " + std::to_string(scoreA) + " x " + std::to_string(scoreB) + "   " + nameB_;
  if (labels.scoreText) labels.scoreText->SetText(line);
  for (ui::Text* label : labels.scoreTexts) {
    if (label) label->SetText(line);
  }
}

void DefaultHudAdapter::UpdateDebug(int32_t ping, int32_t packetLoss) {
  if (ui::Text* label = host_.GetScene().hud.debugText) {
    label->SetText("ping " + std::to_string(ping) + "\nloss " + std::to_string(packetLoss) + "%");
  }
}

void DefaultHudAdapter::HideDebug() { SetActive(host_.GetScene().hud.pingLossPanel, false); }

void DefaultHudAdapter::AnimateGoal(int32_t scoreA, int32_t scoreB, bool isHome) {
  // The banner texts are refreshed before the banner is switched on, so it does not appear with an
  // old text. Nothing here hides it again; the reset at the next kick-off does.
  host_.RefreshUIScoreTexts();
  host_.RefreshUIStaticTexts();
  UpdateScore(scoreA, scoreB);
  const KestrumAdapter::HudLabels& labels = host_.GetScene().hud;
  SetActive(isHome ? labels.blueGoalText : labels.redGoalText, true);
}

void DefaultHudAdapter::AnimateOut() { SetActive(host_.GetScene().hud.outText, true); }

void DefaultHudAdapter::UpdateStamina(float local, float opponent) {
  const KestrumAdapter::HudLabels& labels = host_.GetScene().hud;
  if (labels.playerStaminaView) labels.playerStaminaView->SetStamina(local);
  if (labels.opponentStaminaView) labels.opponentStaminaView->SetStamina(opponent);
}

void DefaultHudAdapter::ConfigureForOnboarding(const OnboardingStepSettings& settings) {
  const KestrumAdapter::HudLabels& labels = host_.GetScene().hud;
  // Each flag is written whether true or false, so a step also hides what an earlier step showed.
  SetActive(labels.ScorePanel, settings.ShowScorePanel());
  SetActive(labels.playerStaminaView, settings.ShowStaminaBars());
  SetActive(labels.opponentStaminaView, settings.ShowStaminaBars());
  SetActive(labels.LeaveButton, settings.ShowLeaveButton());
}

void DefaultHudAdapter::SetPanelsActive(bool active) {
  const KestrumAdapter::HudLabels& labels = host_.GetScene().hud;
  SetActive(labels.ScorePanel, active);
  SetActive(labels.playerStaminaView, active);
  SetActive(labels.opponentStaminaView, active);
  SetActive(labels.LeaveButton, active);
}

}  // namespace simulation
