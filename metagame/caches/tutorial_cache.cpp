/*
 * Keeps the step and active flag of each tutorial and derives from them which onboarding tutorial
 * is current. A load seeds the onboarding entries at step 0 and lays the payload over them; the
 * setters then change single entries in place. The queries walk the fixed order and compare steps
 * with the counts in TutorialUtils.
 */
#include "metagame/caches/tutorial_cache.h"

#include "metagame/caches/cache_load.h"
#include "metagame/models/json_reading.h"

namespace metagame {

// An id the payload omits restarts at {0, active}, and entries from before the load are dropped,
// the name marker included. The payload's active state is not read: every loaded entry is active.
// The lost-match flag lies outside State and survives.
void TutorialCache::UpdateCache(const core::Json& tutorial_data) {
  LoadAside(state_, [&tutorial_data](State& next) {
    if (!tutorial_data.is_object()) throw core::JsonInvalidCastError("tutorials: not an object");
    next.priority_order.assign(kOnboardingExecutionOrder.begin(), kOnboardingExecutionOrder.end());
    next.tutorials.clear();
    for (Tutorials tutorial : next.priority_order)
      next.tutorials.emplace(TutorialUtils::GetTutorialId(tutorial), TutorialData{0, true});
    for (const auto& [id, entry] : tutorial_data.items()) {
      const int32_t step = core::Get<int32_t>(RequireObjectElement(entry, "tutorial"), "step");
      InsertOrAssign(next.tutorials, id, TutorialData{step, true});
    }
  });
}

TutorialCache::TutorialData& TutorialCache::Entry(const std::string& id) {
  auto it = state_.tutorials.find(id);
  if (it == state_.tutorials.end()) it = state_.tutorials.emplace(id, TutorialData{0, true}).first;
  return it->second;
}

void TutorialCache::SetTutorialStep(const std::string& id, int32_t step) { Entry(id).Step = step; }

void TutorialCache::SetTutorialActiveState(const std::string& id, bool is_active) {
  state_.tutorials.at(id).Active = is_active;
}

void TutorialCache::MarkChangedName() { Entry(std::string(FirstTutorialId)).Step = 2; }

int32_t TutorialCache::GetTutorialStep(const std::string& id) { return Entry(id).Step; }

// The order of the list decides. A tutorial without an entry counts as inactive and is skipped, so
// before the first load this gives FinishedOnboarding.
Tutorials TutorialCache::GetTutorialStep(const std::vector<Tutorials>& tutorials) const {
  for (Tutorials tutorial : tutorials) {
    if (IsTutorialActive(tutorial) && !IsTutorialDone(tutorial)) return tutorial;
  }
  return Tutorials::FinishedOnboarding;
}

Tutorials TutorialCache::GetCurrentTutorial() {
  // Checked first because a payload may hold just the finished wrap-up, with the earlier tutorials
  // at step 0; the walk would then return the startup tutorial.
  if (HasFinishedTutorial()) return Tutorials::FinishedOnboarding;
  return GetTutorialStep(state_.priority_order);
}

TutorialCache::TutorialData TutorialCache::GetTutorialData(std::string_view id) const {
  const auto it = state_.tutorials.find(std::string(id));
  return it != state_.tutorials.end() ? it->second : TutorialData{0, false};
}

bool TutorialCache::IsTutorialDone(std::string_view id) const {
  const auto it = state_.tutorials.find(std::string(id));
  // Equality, not at least: step 3 of a two-step tutorial is not done.
  return it != state_.tutorials.end() && it->second.Step == TutorialUtils::GetSteps(id);
}

bool TutorialCache::HasChangedTutorialName() {
  if (HasFinishedTutorial()) return true;
  // Being past step 0 of the wrap-up counts as a changed name even without the marker.
  if (GetCurrentTutorial() == Tutorials::MetagameWrapupTutorial &&
      GetTutorialData(TutorialUtils::kMetagameWrapUpTutorialId).Step > 0) {
    return true;
  }
  const auto marker = state_.tutorials.find(std::string(FirstTutorialId));
  return marker != state_.tutorials.end() && marker->second.Step == 2;
}

}  // namespace metagame
