#pragma once

// SoundProject is what a sound engine knows of the game's sounds, as the
// sound designers built it: banks, events (each in at most one bank), state
// groups with their states, switch groups with their switches, real-time
// parameters with their defaults, and dialogue events with their argument
// groups and resolution tables (a path of argument values to an audio node).
// Ids are unsigned 32-bit numbers, never 0 (0 means none); ids are unique
// among banks, events, state groups, switch groups, parameters, dialogue
// events and argument groups each, and among the members of one group.
// An immutable value once parsed.
//
// The JSON file:
//   {"banks": [{"name": "Menu", "id": 1}],
//    "events": [{"name": "Play_Music", "id": 10, "bank": 1}],          "bank" optional
//    "stateGroups": [{"name": "Music", "id": 20, "states": [{"name": "Menu", "id": 21}]}],
//    "switchGroups": [{"name": "Bag", "id": 30, "switches": [{"name": "Gold", "id": 31}]}],
//    "parameters": [{"name": "Volume", "id": 40, "default": 1}],       "default" optional (0)
//    "dialogueEvents": [{"name": "Crowd", "id": 50,
//                        "arguments": [{"name": "Mood", "id": 51, "values": [{"name": "Happy", "id": 52}]}],
//                        "paths": [{"path": [52], "node": 500}]}]}
// Every list is optional. A path names one value of each argument group, in
// the event's order; a node id is not 0.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/parsed.h"

namespace audio {

using SoundId = uint32_t;

struct SoundProject {
  struct Named {
    std::string name;
    SoundId id = 0;
  };
  struct Event : Named {
    SoundId bank = 0;  // 0: in no bank, playable at once
  };
  // A state group with its states, a switch group with its switches, or an
  // argument group with its values.
  struct Group : Named {
    std::vector<Named> members;
    const Named* Member(SoundId member_id) const;
  };
  struct Parameter : Named {
    float default_value = 0.0f;
  };
  struct DialogueEvent : Named {
    struct Path {
      std::vector<SoundId> values;
      SoundId node = 0;
    };
    std::vector<Group> arguments;
    std::vector<Path> paths;
  };

  std::vector<Named> banks;
  std::vector<Event> events;
  std::vector<Group> state_groups;
  std::vector<Group> switch_groups;
  std::vector<Parameter> parameters;
  std::vector<DialogueEvent> dialogue_events;

  // Each gives the entry with that id, or null.
  const Named* Bank(SoundId id) const;
  const Event* FindEvent(SoundId id) const;
  const Group* StateGroup(SoundId id) const;
  const Group* SwitchGroup(SoundId id) const;
  const Parameter* FindParameter(SoundId id) const;
  const DialogueEvent* FindDialogueEvent(SoundId id) const;
  // Whether some dialogue event's table resolves to this node.
  bool IsNode(SoundId node) const;
};

// Never throws for bad input: text that is not JSON, nests deeper than 16,
// holds a member of the wrong type, an id of 0 or above 2^32 - 1, a repeated
// id, an unknown bank, or a path of the wrong length or with a value outside
// its argument group gives no project and a one-line reason.
core::Parsed<SoundProject> ParseSoundProject(std::string_view text);
// The same over a file; a missing or unreadable file gives its reason.
core::Parsed<SoundProject> LoadSoundProject(const std::filesystem::path& path);

}  // namespace audio
