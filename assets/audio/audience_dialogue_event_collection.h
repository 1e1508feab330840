#pragma once

// AudienceDialogueEventCollection is the editor-filled list of the crowd's
// dialogue events. When it wakes up it builds the ids of its events, in list
// order, and the events that take each argument group; a look-up of a group
// no event takes, or of an event it does not hold, writes an "Audio error: "
// line and answers an empty value. Frame-loop only.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "assets/audio/sound_engine_wrappers.h"

namespace assets {

class AudienceDialogueEventCollection {
 public:
  void Awake();
  void OnDestroy() {}

  const std::vector<uint32_t>& GetEventIds() const { return _eventIds; }
  std::set<uint32_t> GetEventIdsAffectedBy(uint32_t argumentGroupId) const;
  // The argument groups of the first event with that id, in the event's order.
  std::vector<uint32_t> GetArgumentGroupPathFor(uint32_t eventId) const;

  // An unset list reads as empty: both leave the derived members empty.
  std::vector<SoundEngineWrappers::SoundDialogueEvent> _events;
  // Where a failed look-up is reported (set when the asset is read).
  std::weak_ptr<audio::AudioEngine> Engine;

 private:
  void LogError(const std::string& message) const;

  std::vector<uint32_t> _eventIds;
  std::map<uint32_t, std::set<uint32_t>> _argumentGroupToEventsMap;
};

}  // namespace assets
