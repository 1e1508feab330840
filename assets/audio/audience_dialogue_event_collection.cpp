/*
 * Indexes the crowd's dialogue events in both directions, from group to events and from event to
 * groups. Awake derives the id list and the group map from _events, so it has to run before a
 * look-up by group. The look-up by event scans _events directly and works without it.
 */
#include "assets/audio/audience_dialogue_event_collection.h"

#include "assets/audio/sound_engine_player.h"

namespace assets {

void AudienceDialogueEventCollection::Awake() {
  _eventIds.assign(_events.size(), 0);
  _argumentGroupToEventsMap.clear();
  for (size_t i = 0; i < _events.size(); ++i) {
    const SoundEngineWrappers::SoundDialogueEvent& event = _events[i];
    _eventIds[i] = event.Id();
    // Events 10 with groups {2, 3} and 11 with {3} give 2 -> {10} and 3 -> {10, 11}.
    for (const uint32_t group : event.GetArguments()) _argumentGroupToEventsMap[group].insert(event.Id());
  }
}

void AudienceDialogueEventCollection::LogError(const std::string& message) const {
  SoundEnginePlayer(Engine).LogAudioError(message);
}

std::set<uint32_t> AudienceDialogueEventCollection::GetEventIdsAffectedBy(uint32_t argumentGroupId) const {
  const auto found = _argumentGroupToEventsMap.find(argumentGroupId);
  if (found != _argumentGroupToEventsMap.end()) return found->second;
  LogError("no crowd dialogue event takes the argument group " + std::to_string(argumentGroupId));
  return {};
}

std::vector<uint32_t> AudienceDialogueEventCollection::GetArgumentGroupPathFor(uint32_t eventId) const {
  for (const SoundEngineWrappers::SoundDialogueEvent& event : _events) {
    // An event without arguments also answers an empty path, but writes no error line.
    if (event.Id() == eventId) return event.GetArguments();
  }
  LogError("no crowd dialogue event has the id " + std::to_string(eventId));
  return {};
}

}  // namespace assets
