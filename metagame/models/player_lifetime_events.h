#pragma once

// Seen flags: small facts the client remembers on the device and never sends
// to the backend (a popup, teaser, offer or new card was seen; the last time a
// shop was opened). LifetimeEvents is the device-wide store over the stored
// preferences; PlayerLifetimeEvents, behind IPlayerLifetimeEvents, is the
// per-player store every feature uses: it keys each name by the current
// player id + "_" + name ("_" + name before login). Every write is flushed at
// once. Reads never fail: only a stored int 1 is seen, an absent text is
// empty and an absent or unparsable long is 0. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "metagame/models/player.h"
#include "platform/engine/preferences.h"

namespace metagame {

class IPlayerLifetimeEvents {
 public:
  virtual ~IPlayerLifetimeEvents() = default;
  virtual bool HasSeen(const std::string& event_name) const = 0;
  // True for an empty list.
  virtual bool HasSeen(const std::vector<std::string>& event_names) const = 0;
  // False for an empty list.
  virtual bool HasSeenAny(const std::vector<std::string>& event_names) const = 0;
  virtual void MarkSeen(const std::string& event_name, bool seen) = 0;
  // One flush for the whole list; a repeated name takes its last value.
  virtual void MarkSeen(const std::vector<std::string>& event_names, bool seen) = 0;
  virtual void SetStringData(const std::string& event_name, const std::string& data) = 0;
  virtual std::string GetStringData(const std::string& event_name) const = 0;
  virtual void SetLongData(const std::string& event_name, int64_t data) = 0;
  virtual int64_t GetLongData(const std::string& event_name) const = 0;
};

// The same operations on unwrapped names.
class LifetimeEvents {
 public:
  // `preferences` outlives the object.
  explicit LifetimeEvents(engine::Preferences& preferences) : preferences_(preferences) {}

  bool HasSeen(const std::string& name) const;
  bool HasSeen(const std::vector<std::string>& names) const;
  bool HasSeenAny(const std::vector<std::string>& names) const;
  void MarkSeen(const std::string& name, bool seen);
  void MarkSeen(const std::vector<std::string>& names, bool seen);
  void MarkSeen(const std::map<std::string, bool>& names);
  void SetStringData(const std::string& name, const std::string& data);
  void SetLongData(const std::string& name, int64_t data);
  std::string GetStringData(const std::string& name) const;
  int64_t GetLongData(const std::string& name) const;
  void ClearEvent(const std::string& name);

 private:
  engine::Preferences& preferences_;
};

class PlayerLifetimeEvents : public IPlayerLifetimeEvents {
 public:
  // `player` and `preferences` outlive the object; the player's id is read at
  // every call.
  PlayerLifetimeEvents(const Player& player, engine::Preferences& preferences)
      : _player(player), events_(preferences) {}

  bool HasSeen(const std::string& event_name) const override;
  bool HasSeen(const std::vector<std::string>& event_names) const override;
  bool HasSeenAny(const std::vector<std::string>& event_names) const override;
  void MarkSeen(const std::string& event_name, bool seen) override;
  void MarkSeen(const std::vector<std::string>& event_names, bool seen) override;
  void SetStringData(const std::string& event_name, const std::string& data) override;
  std::string GetStringData(const std::string& event_name) const override;
  void SetLongData(const std::string& event_name, int64_t data) override;
  int64_t GetLongData(const std::string& event_name) const override;

  void ClearEvent(const std::string& event_name);
  // Player id + "_" + name.
  std::string Wrap(const std::string& event_name) const;

 private:
  std::vector<std::string> WrapAll(const std::vector<std::string>& event_names) const;

  const Player& _player;
  LifetimeEvents events_;
};

}  // namespace metagame
