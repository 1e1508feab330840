/*
 * Builds widgets under a canvas with a raycaster and turns season calls into log lines. The
 * handler's `stateVersion` travels in SeasonNumber, so the bar's lines tell which state it was
 * given.
 */
#include "testing/main_hub/recording_home_buttons.h"

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace testing_main_hub {

engine::GameObject* InstantiateOnTestCanvas(engine::World& world, const std::string& builder) {
  engine::GameObject* canvas = ui::CreateUiObject(world, "TestCanvas");
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<ui::GraphicRaycaster>();
  // An unknown builder gives null, but the new canvas stays in the world.
  return world.Instantiate(builder, canvas);
}

// Accepts null, logged as "none". From the initial version 1, one call makes GetCurrentState
// answer SeasonNumber 2, which the bar logs as "Bar.SetupProgressBar(2)".
void RecordingBattlePassStateHandler::SeenState(const metagame::PlayerSeason* season) {
  log_->push_back(std::string("Handler.SeenState(") + (season ? season->Id() : "none") + ")");
  scoreDelta = 0;
  ++stateVersion;
}

main_hub::BattlePassState RecordingBattlePassStateHandler::GetCurrentState(const metagame::PlayerSeason&) const {
  main_hub::BattlePassState state;
  state.SeasonNumber = stateVersion;
  return state;
}

void RecordingBattlePassProgressBar::SetupProgressBar(const main_hub::BattlePassState& state) {
  log_->push_back("Bar.SetupProgressBar(" + std::to_string(state.SeasonNumber) + ")");
}

void RecordingBattlePassProgressBar::ProgressBarAnimationStarted() {
  log_->push_back("Bar.ProgressBarAnimationStarted");
}

void RecordingBattlePassProgressBar::ProgressBarAnimationCompleted(const main_hub::BattlePassState& state) {
  log_->push_back("Bar.ProgressBarAnimationCompleted(" + std::to_string(state.SeasonNumber) + ")");
}

}  // namespace testing_main_hub
