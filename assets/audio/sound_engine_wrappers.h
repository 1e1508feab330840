#pragma once

// The wrappers of editor-set sound references: each holds exactly one
// reference into the sound project (`data`, filled when its asset is read)
// and reads its name and ids through to it. Their own operations call the
// world's sound engine directly: no validity test and no master switch,
// except the bank operations, which test validity and write an
// "Audio error: " line to the engine's error log (an unbound reference has
// no engine and writes nowhere). SoundDialogueEvent is a plain value.
// Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_engine.h"

namespace engine {
class GameObject;
}

namespace assets::SoundEngineWrappers {

// What every wrapper reads through to its reference.
class SoundReferenceWrapper {
 public:
  audio::SoundReference data;

  const std::string& Name() const { return data.name; }
  uint32_t Id() const { return data.id; }
};

class SoundBank : public SoundReferenceWrapper {
 public:
  bool IsValid() const;
  // Loads a valid bank at once with the two flags.
  void Load(bool decodeBank, bool saveDecodedBank) const;
  // Loads a valid bank on a later frame, with no completion.
  void LoadAsync() const;
  void Unload() const;
};

class SoundEvent : public SoundReferenceWrapper {
 public:
  bool IsValid() const;
  // The engine's playing id; 0 when nothing was posted.
  uint32_t Post(engine::GameObject& source) const;
};

class SoundState : public SoundReferenceWrapper {
 public:
  uint32_t GroupId() const { return data.group_id; }
  bool IsValid() const;
  // Sets the state globally; true when the engine took it.
  bool Set() const;
};

class SoundSwitch : public SoundReferenceWrapper {
 public:
  uint32_t GroupId() const { return data.group_id; }
  bool IsValid() const;
  void SetValueForObject(engine::GameObject& source) const;
  // The id of the switch of this switch's group set on the source, 0 when none.
  uint32_t GetValueForObject(const engine::GameObject& source) const;
};

class SoundRtcp : public SoundReferenceWrapper {
 public:
  bool IsValid() const;
  // On the source, or (null) the parameter's global value.
  void SetValueForObject(float value, engine::GameObject* source) const;
};

class SoundDialogueEvent {
 public:
  SoundDialogueEvent() = default;
  SoundDialogueEvent(uint32_t id, std::string name, std::vector<uint32_t> arguments)
      : _id(id), _name(std::move(name)), _arguments(std::move(arguments)) {}

  uint32_t Id() const { return _id; }
  const std::string& Name() const { return _name; }
  // The ids of the argument groups the event takes, in order.
  const std::vector<uint32_t>& GetArguments() const { return _arguments; }
  // "[DialogueEvent [Name] <name> [Id] <id>]".
  std::string ToString() const;

 private:
  uint32_t _id = 0;
  std::string _name;
  std::vector<uint32_t> _arguments;
};

}  // namespace assets::SoundEngineWrappers
