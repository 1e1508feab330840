#pragma once

// What the home tab's season and quests buttons need of the progression
// screens, which a later library builds, as narrow interfaces shaped after
// them: the season's state handler and progress bar, the season and quests
// state rules, and the quests wheel. The factory plugs the real ones in;
// the view parts start as the do-nothing ones here. Recording fakes live in
// testing/main_hub. Frame-loop only.

#include <cstdint>
#include <functional>

#include "core/clock.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/models/player_season.h"
#include "platform/engine/vector.h"
#include "ui/screens/main_hub/battle_pass_state.h"

namespace main_hub {

// What waits in the season, first match wins: claimable track rewards,
// quests to claim, unseen quests, a complete track, else Default.
enum class SeasonState : int32_t {
  Default = 0,
  HasClaimableRewards = 1,
  HasClaimableQuests = 2,
  HasUnseenQuests = 3,
  Complete = 4,
};

// What waits in the quests, first match wins: nothing left, rewards to
// claim, unseen quests, else Default.
enum class QuestsState : int32_t {
  Default = 0,
  HasClaimableRewards = 1,
  HasUnseenQuests = 2,
  HasNoQuestsLeft = 3,
};

// The season and quests state rules.
class IProgressionStates {
 public:
  virtual ~IProgressionStates() = default;
  virtual SeasonState GetSeasonState(const metagame::PlayerSeason& season,
                                     const metagame::IQuestsCacheReadonly& quests) const = 0;
  virtual QuestsState GetQuestsState(const metagame::IQuestsCacheReadonly& quests) const = 0;
};

// The season points not yet shown on a bar, per season.
class IBattlePassStateHandler {
 public:
  virtual ~IBattlePassStateHandler() = default;
  // The points gained since the player last saw the track; above 0 a
  // progress animation is due.
  virtual int32_t GetScoreDelta(const metagame::PlayerSeason& season) const = 0;
  // The track's score counts as seen; a null season does nothing.
  virtual void SeenState(const metagame::PlayerSeason* season) = 0;
  virtual BattlePassState GetCurrentState(const metagame::PlayerSeason& season) const = 0;
};

// The season's progress bar widget.
class IBattlePassProgressBarView {
 public:
  using Action = std::function<void()>;
  virtual ~IBattlePassProgressBarView() = default;
  virtual void SetupProgressBar(const BattlePassState& state) = 0;
  virtual void ProgressBarAnimationStarted() = 0;
  // Animates to the state's score, then runs the finished action.
  virtual void ProgressBarAnimationCompleted(const BattlePassState& state) = 0;
  // One step of points landing on the bar during the home tab's points flight.
  virtual void ProgressBarAnimation(float step) = 0;
  // World position of the points icon, where flying points land.
  virtual engine::Vector3 GetClaimAnimationTarget() const = 0;
  virtual void SetOnAnimationFinishedCallback(Action action) = 0;
  virtual void SetPlayProgressSound(Action action) = 0;
  virtual void SetPlayBadgeChangeSound(Action action) = 0;
  virtual void SetPlayBadgeChangeClap(Action action) = 0;
};

class NullBattlePassProgressBarView final : public IBattlePassProgressBarView {
 public:
  void SetupProgressBar(const BattlePassState&) override {}
  void ProgressBarAnimationStarted() override {}
  void ProgressBarAnimationCompleted(const BattlePassState&) override {}
  void ProgressBarAnimation(float) override {}
  engine::Vector3 GetClaimAnimationTarget() const override { return {}; }
  void SetOnAnimationFinishedCallback(Action) override {}
  void SetPlayProgressSound(Action) override {}
  void SetPlayBadgeChangeSound(Action) override {}
  void SetPlayBadgeChangeClap(Action) override {}
};

// The quests wheel: rolls through the quests the player can still do.
class IQuestsWheelView {
 public:
  virtual ~IQuestsWheelView() = default;
  // Takes a data source over the caches and the clock (which outlive the
  // wheel) and shows its first quest when there is one.
  virtual void SetDataFetcher(metagame::IQuestsCacheReadonly& quests, metagame::IBagCacheReadonly& bags,
                              const core::IClock& clock) = 0;
  // The source starts over from its first quest.
  virtual void ResetDataFetcher() = 0;
  // Shows the source's next quest when there is any.
  virtual void UpdateQuestWheelIfPossible() = 0;
};

class NullQuestsWheelView final : public IQuestsWheelView {
 public:
  void SetDataFetcher(metagame::IQuestsCacheReadonly&, metagame::IBagCacheReadonly&, const core::IClock&) override {}
  void ResetDataFetcher() override {}
  void UpdateQuestWheelIfPossible() override {}
};

}  // namespace main_hub
