#pragma once

// TutorialCache holds the player's progress through the onboarding
// tutorials: a step and an active flag per tutorial id string, the order in
// which the onboarding tutorials run and whether the last coach match was
// lost. A load rebuilds every entry from the payload, aside, and commits only
// when the whole payload has read. GetTutorialStep creates a missing entry;
// IsTutorialDone and IsTutorialActive never do. Only TriggerNotify notifies.
// Frame-loop only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/metagame_cache.h"
#include "metagame/models/tutorial_utils.h"

namespace metagame {

class ITutorialCacheReadonly : public core::IMetagameCacheDelegate<ITutorialCacheReadonly> {
 public:
  virtual bool LostTutorialMatch() const = 0;
  virtual Tutorials GetCurrentTutorial() = 0;
  virtual int32_t GetTutorialStep(Tutorials tutorial) = 0;
  virtual int32_t GetCurrentTutorialStep() = 0;
  virtual bool IsOnboardingTutorial() const = 0;
  virtual void SetLostTutorialMatch(bool value) = 0;
  virtual bool GetLostTutorialMatch() const = 0;
  virtual void SetTutorialActiveState(const std::string& id, bool is_active) = 0;
  virtual bool IsTutorialCompleted(Tutorials tutorial) const = 0;
  virtual bool HasFinishedTutorial() const = 0;
  virtual bool IsChampionBadgeTutorialActive() = 0;
  virtual void TriggerNotify() = 0;
  virtual int32_t GetLastStepIndex(std::string_view id) const = 0;
};

class TutorialCache final : public core::MetagameCache<ITutorialCacheReadonly> {
 public:
  struct TutorialData {
    int32_t Step = 0;
    bool Active = true;
  };

  static constexpr std::array<Tutorials, 4> kOnboardingExecutionOrder{
      Tutorials::GameplayStartupTutorial, Tutorials::MetagameUpgradeTutorial, Tutorials::GameplayMatchTutorial,
      Tutorials::MetagameWrapupTutorial};
  static constexpr std::string_view FirstTutorialId = "c50c73a6-6077-4d38-a89b-f6b2523f1517";

  TutorialCache() = default;

  // Throws core::JsonError on a malformed payload, leaving the cache as it was.
  void UpdateCache(const core::Json& tutorial_data) override;

  bool LostTutorialMatch() const override { return lost_tutorial_match_; }
  void SetLostTutorialMatch(bool value) override { lost_tutorial_match_ = value; }
  bool GetLostTutorialMatch() const override { return lost_tutorial_match_; }

  void SetTutorialStep(const std::string& id, int32_t step);
  // REQUIRES: the id has an entry (throws std::out_of_range otherwise).
  void SetTutorialActiveState(const std::string& id, bool is_active) override;
  void MarkChangedName();
  void TriggerNotify() override { NotifyObservers(); }

  // Creates {0, active} for an id without entry.
  int32_t GetTutorialStep(const std::string& id);
  int32_t GetTutorialStep(Tutorials tutorial) override {
    return GetTutorialStep(TutorialUtils::GetTutorialId(tutorial));
  }
  // The first tutorial that is active and not done; FinishedOnboarding when none.
  Tutorials GetTutorialStep(const std::vector<Tutorials>& tutorials) const;
  Tutorials GetCurrentTutorial() override;
  int32_t GetCurrentTutorialStep() override { return GetTutorialStep(GetCurrentTutorial()); }
  // The entry, or a detached {0, inactive} that is not stored.
  TutorialData GetTutorialData(std::string_view id) const;
  TutorialData GetTutorialData(Tutorials tutorial) const {
    return GetTutorialData(TutorialUtils::GetTutorialId(tutorial));
  }
  bool IsTutorialActive(Tutorials tutorial) const { return GetTutorialData(tutorial).Active; }
  bool IsTutorialDone(std::string_view id) const;
  bool IsTutorialDone(Tutorials tutorial) const { return IsTutorialDone(TutorialUtils::GetTutorialId(tutorial)); }
  bool IsTutorialCompleted(Tutorials tutorial) const override {
    return IsTutorialActive(tutorial) && IsTutorialDone(tutorial);
  }
  bool HasFinishedTutorial() const override {
    return HasFinishedTutorialWithNewFinishStep() || HasFinishedTutorialWithLegacyFinishStep();
  }
  bool HasFinishedTutorialWithNewFinishStep() const { return IsTutorialDone(TutorialUtils::kFinishedTutorialId); }
  bool HasFinishedTutorialWithLegacyFinishStep() const {
    return IsTutorialDone(TutorialUtils::kMetagameWrapUpTutorialId);
  }
  bool IsOnboardingTutorial() const override { return !HasFinishedTutorial(); }
  bool IsChampionBadgeTutorialActive() override { return GetTutorialStep(Tutorials::ChampionBadgeTutorial) == 1; }
  bool HasChangedTutorialName();
  int32_t GetTutorialStepCount(std::string_view id) const { return TutorialUtils::GetSteps(id); }
  int32_t GetTutorialStepCount(Tutorials tutorial) const {
    return TutorialUtils::GetSteps(TutorialUtils::GetTutorialId(tutorial));
  }
  int32_t GetLastStepIndex(std::string_view id) const override { return TutorialUtils::GetLastStepIndex(id); }
  int32_t GetLastStepIndex(Tutorials tutorial) const { return GetTutorialStepCount(tutorial) - 1; }

  // Test hook.
  size_t EntryCount() const { return state_.tutorials.size(); }

 private:
  struct State {
    core::OrderedMap<std::string, TutorialData> tutorials;
    std::vector<Tutorials> priority_order{kOnboardingExecutionOrder.begin(), kOnboardingExecutionOrder.end()};
  };

  TutorialData& Entry(const std::string& id);

  State state_;
  bool lost_tutorial_match_ = false;
};

}  // namespace metagame
