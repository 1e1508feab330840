/*
 * Forwards each wrapper's operation to the sound engine that its reference names, passing the
 * stored ids. Every call asks the reference for its engine afresh, so an unbound wrapper does
 * nothing or answers false or 0. Bank operations go through IsValid first and report a refusal;
 * the others hand the ids on and leave the judgement to the engine.
 */
#include "assets/audio/sound_engine_wrappers.h"

namespace assets::SoundEngineWrappers {

namespace {

// The error goes to the reference's own engine, so a bank refused for want of an engine leaves no
// line at all; a bank the engine does not know does.
void LogBankError(const audio::SoundReference& data, const char* operation) {
  if (const auto engine = data.Engine()) {
    engine->LogError(std::string("Audio error: ") + operation + " sound bank failed!\nBank Name/Id: " + data.name +
                     "/" + std::to_string(data.id));
  }
}

}  // namespace

bool SoundBank::IsValid() const {
  const auto engine = data.Engine();
  return engine && engine->IsBank(data.id);
}

void SoundBank::Load(bool decodeBank, bool saveDecodedBank) const {
  if (!IsValid()) return LogBankError(data, "LOAD");
  // Engine() is dereferenced without a second null test because IsValid has just proved it
  // non-null; keep that check ahead of this line.
  data.Engine()->LoadBank(data.id, decodeBank, saveDecodedBank);
}

void SoundBank::LoadAsync() const {
  if (!IsValid()) return LogBankError(data, "LOAD");
  data.Engine()->LoadBankAsync(data.id);
}

void SoundBank::Unload() const {
  if (!IsValid()) return LogBankError(data, "UNLOAD");
  data.Engine()->UnloadBank(data.id);
}

bool SoundEvent::IsValid() const {
  const auto engine = data.Engine();
  return engine && engine->IsEvent(data.id);
}

uint32_t SoundEvent::Post(engine::GameObject& source) const {
  const auto engine = data.Engine();
  // An unbound event answers the same 0 as a post that started nothing.
  return engine ? engine->PostEvent(data.id, source) : 0;
}

bool SoundState::IsValid() const {
  const auto engine = data.Engine();
  return engine && engine->IsState(data.group_id, data.id);
}

bool SoundState::Set() const {
  const auto engine = data.Engine();
  return engine && engine->SetState(data.group_id, data.id);
}

bool SoundSwitch::IsValid() const {
  const auto engine = data.Engine();
  return engine && engine->IsSwitch(data.group_id, data.id);
}

void SoundSwitch::SetValueForObject(engine::GameObject& source) const {
  if (const auto engine = data.Engine()) engine->SetSwitch(data.group_id, data.id, source);
}

uint32_t SoundSwitch::GetValueForObject(const engine::GameObject& source) const {
  const auto engine = data.Engine();
  // Asks by group alone, so the answer may be the id of a sibling switch; compare it with Id() to
  // learn whether this one is set.
  return engine ? engine->GetSwitch(data.group_id, source) : 0;
}

bool SoundRtcp::IsValid() const {
  const auto engine = data.Engine();
  return engine && engine->IsParameter(data.id);
}

void SoundRtcp::SetValueForObject(float value, engine::GameObject* source) const {
  if (const auto engine = data.Engine()) engine->SetParameter(data.id, value, source);
}

std::string SoundDialogueEvent::ToString() const {
  return "[DialogueEvent [Name] " + _name + " [Id] " + std::to_string(_id) + "]";
}

}  // namespace assets::SoundEngineWrappers
