#pragma once

// Recording stand-ins of what the home tab's season and quests buttons read
// of the progression screens: the state rules as two settable answers, the
// season's state handler with a settable pending score, the season bar and
// the quests wheel. Each writes its calls into a shared TabLog
// ("Bar.SetupProgressBar(3)", "Wheel.ResetDataFetcher") and keeps what it
// was handed for the test to run (the bar's finished action and sounds).
// InstantiateOnTestCanvas builds a widget template on a canvas of its own
// that takes taps. Frame-loop only.

#include <cstdint>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "testing/main_hub/recording_tabs.h"
#include "ui/screens/main_hub/home_button_neighbours.h"

namespace testing_main_hub {

// The root of a new instance of `builder` under a new screen canvas
// "TestCanvas" with a raycaster; null for an unknown builder.
engine::GameObject* InstantiateOnTestCanvas(engine::World& world, const std::string& builder);

class ScriptedProgressionStates final : public main_hub::IProgressionStates {
 public:
  main_hub::SeasonState GetSeasonState(const metagame::PlayerSeason&,
                                       const metagame::IQuestsCacheReadonly&) const override {
    return season;
  }
  main_hub::QuestsState GetQuestsState(const metagame::IQuestsCacheReadonly&) const override { return quests; }

  main_hub::SeasonState season = main_hub::SeasonState::Default;
  main_hub::QuestsState quests = main_hub::QuestsState::Default;
};

// GetCurrentState answers `state` with its SeasonNumber set to `stateVersion`
// (counted up by every SeenState); SeenState clears `scoreDelta`.
class RecordingBattlePassStateHandler final : public main_hub::IBattlePassStateHandler {
 public:
  explicit RecordingBattlePassStateHandler(TabLog log) : log_(std::move(log)) {}
  int32_t GetScoreDelta(const metagame::PlayerSeason&) const override { return scoreDelta; }
  void SeenState(const metagame::PlayerSeason* season) override;
  main_hub::BattlePassState GetCurrentState(const metagame::PlayerSeason&) const override;

  int32_t scoreDelta = 0;
  int32_t stateVersion = 1;

 private:
  const TabLog log_;
};

class RecordingBattlePassProgressBar final : public main_hub::IBattlePassProgressBarView {
 public:
  explicit RecordingBattlePassProgressBar(TabLog log) : log_(std::move(log)) {}
  void SetupProgressBar(const main_hub::BattlePassState& state) override;
  void ProgressBarAnimationStarted() override;
  void ProgressBarAnimationCompleted(const main_hub::BattlePassState& state) override;
  void ProgressBarAnimation(float step) override {
    log_->push_back("Bar.Step(" + std::to_string(static_cast<int>(step)) + ")");
  }
  engine::Vector3 GetClaimAnimationTarget() const override { return claimTarget; }
  void SetOnAnimationFinishedCallback(Action action) override { finished = std::move(action); }
  void SetPlayProgressSound(Action action) override { progressSound = std::move(action); }
  void SetPlayBadgeChangeSound(Action action) override { badgeChangeSound = std::move(action); }
  void SetPlayBadgeChangeClap(Action action) override { badgeClap = std::move(action); }

  // Runs the finished action as the real bar does at the end of its animation.
  void Finish() {
    if (finished) finished();
  }

  engine::Vector3 claimTarget;
  Action finished;
  Action progressSound;
  Action badgeChangeSound;
  Action badgeClap;

 private:
  const TabLog log_;
};

class RecordingQuestsWheel final : public main_hub::IQuestsWheelView {
 public:
  explicit RecordingQuestsWheel(TabLog log) : log_(std::move(log)) {}
  void SetDataFetcher(metagame::IQuestsCacheReadonly&, metagame::IBagCacheReadonly&, const core::IClock&) override {
    log_->push_back("Wheel.SetDataFetcher");
  }
  void ResetDataFetcher() override { log_->push_back("Wheel.ResetDataFetcher"); }
  void UpdateQuestWheelIfPossible() override { log_->push_back("Wheel.UpdateQuestWheelIfPossible"); }

 private:
  const TabLog log_;
};

}  // namespace testing_main_hub
