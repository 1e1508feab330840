/*
 * Turns the bag and quest caches into one flat list of entries and hands them out one at a time.
 * Both cache observers and Reset run the same full rebuild, so the list is replaced, never
 * patched. The position in the circle is kept apart from the list: an observer's rebuild leaves it
 * alone, and only Reset sets it back.
 */
#include "ui/screens/progression/quests_wheel_data_fetcher.h"

#include <cassert>

#include "ui/screens/progression/quest_names.h"

namespace progression {

QuestsWheelDataFetcher::QuestsWheelDataFetcher(metagame::IQuestsCacheReadonly& quests,
                                               metagame::IBagCacheReadonly& bags, const core::IClock& clock,
                                               metagame::IMetagameLocalization& texts)
    : _questsCache(quests),
      _bagCache(bags),
      _clock(clock),
      _texts(texts),
      _questsObserver(core::MakeCacheObserver<metagame::IQuestsCacheReadonly>(
          [this](const auto&) { SetupQuestsAvailableToWheel(); })),
      _bagObserver(core::MakeCacheObserver<metagame::IBagCacheReadonly>(
          [this](const auto&) { SetupQuestsAvailableToWheel(); })) {
  _questsCache.AddCacheObserverCallback(_questsObserver, false);
  _bagCache.AddCacheObserverCallback(_bagObserver, false);
  SetupQuestsAvailableToWheel();
}

QuestsWheelDataFetcher::~QuestsWheelDataFetcher() {
  // Both callbacks capture `this`, so they must be unregistered before the object goes.
  _questsCache.RemoveObserverCallback(_questsObserver);
  _bagCache.RemoveObserverCallback(_bagObserver);
}

const QuestsWheelViewModel& QuestsWheelDataFetcher::GetNextQuest() {
  assert(!_questsAvailableToWheel.empty());
  // The start value -1 makes the first answer entry 0. The modulo also brings an old index back
  // into range after the list shrank: from index 4 with 2 entries left, (4 + 1) % 2 gives 1.
  _currentQuestIdx = (_currentQuestIdx + 1) % GetQuestsAvailableToWheelCount();
  // The reference points into the vector, so the next rebuild invalidates it.
  return _questsAvailableToWheel[static_cast<size_t>(_currentQuestIdx)];
}

void QuestsWheelDataFetcher::Reset() {
  _currentQuestIdx = 0;
  SetupQuestsAvailableToWheel();
}

void QuestsWheelDataFetcher::SetupQuestsAvailableToWheel() {
  _questsAvailableToWheel.clear();
  // A bag whose wait is over is never on cooldown: its points still show.
  if (const metagame::VictoryBag* bag = _bagCache.ClosestToOpenVictoryBag(); bag && bag->IsReady(_clock)) {
    _questsAvailableToWheel.push_back(
        {LocalizedOrKey(_texts, kVictoryBagNameKey), bag->Points(), bag->PointsToUnlock()});
  }
  for (const metagame::QuestPtr& quest : _questsCache.GetIncompleteQuests()) {
    _questsAvailableToWheel.push_back({LocalizedQuestName(*quest, _texts), quest->Score, quest->TargetScore});
  }
}

}  // namespace progression
