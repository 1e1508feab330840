#pragma once

// QuestsWheelDataFetcher is the home quests wheel's data source: the
// entries it rolls through, rebuilt from the caches on every change of
// either. The victory bag comes first while its wait is over (its points
// towards opening it), then every incomplete active quest in the cache's
// order; each entry is a name, already localized (a missing text shows its
// key, logged), with a score and a target. GetNextQuest walks them in a
// circle: the first call after construction answers entry 0, the first
// after Reset entry 1 (when there are two or more). Observes both caches
// from construction to destruction. Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/metagame_cache.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/models/metagame_localization.h"

namespace progression {

struct QuestsWheelViewModel {
  std::string Name;
  int32_t Score = 0;
  int32_t TargetScore = 0;
};

class QuestsWheelDataFetcher {
 public:
  static constexpr const char* kVictoryBagNameKey = "quest_name_points_bag";

  // REQUIRES: every reference outlives the source.
  QuestsWheelDataFetcher(metagame::IQuestsCacheReadonly& quests, metagame::IBagCacheReadonly& bags,
                         const core::IClock& clock, metagame::IMetagameLocalization& texts);
  ~QuestsWheelDataFetcher();
  QuestsWheelDataFetcher(const QuestsWheelDataFetcher&) = delete;
  QuestsWheelDataFetcher& operator=(const QuestsWheelDataFetcher&) = delete;

  int32_t GetQuestsAvailableToWheelCount() const { return static_cast<int32_t>(_questsAvailableToWheel.size()); }
  // The entry after the last one answered, in a circle.
  // REQUIRES: GetQuestsAvailableToWheelCount() > 0.
  const QuestsWheelViewModel& GetNextQuest();
  // Index 0 and the entries rebuilt: the next answer is entry 1.
  void Reset();

 private:
  void SetupQuestsAvailableToWheel();

  // Fixed after construction.
  metagame::IQuestsCacheReadonly& _questsCache;
  metagame::IBagCacheReadonly& _bagCache;
  const core::IClock& _clock;
  metagame::IMetagameLocalization& _texts;
  const core::CacheObserver<metagame::IQuestsCacheReadonly> _questsObserver;
  const core::CacheObserver<metagame::IBagCacheReadonly> _bagObserver;
  // Frame-loop state.
  std::vector<QuestsWheelViewModel> _questsAvailableToWheel;
  int32_t _currentQuestIdx = -1;
};

}  // namespace progression
