#pragma once

// CheatsPreferences is the storage layer of the tuning store: one typed
// accessor pair per stored tuning key over the engine's stored settings. It
// keeps no state of its own: every read goes to the settings, every write is
// followed at once by a save (a vector write saves once, after its last
// component). Encodings: float and int as themselves; bool as the int 1 or 0,
// read true only when the int equals 1; enumerations as their numeric value;
// strings as themselves; vectors as one float per component under key + "_x",
// "_y" (and "_z"); 64-bit integers as decimal text. A missing key reads as 0,
// false, the empty string or the zero enumerator. Each accessor finds its
// key's value by name once and keeps where it is, looking again only after a
// key was added or deleted (preferences_layout.h): the match reads them on
// every step. Frame-loop only.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match/tuning/tuning_types.h"
#include "platform/engine/preferences.h"

namespace tuning {

class CheatsPreferences {
 public:
  // One entry of the stored catalogue: the key and the kind of its value.
  struct KeyInfo {
    std::string_view name;
    ValueType type;
  };

  // `prefs` must outlive this object.
  explicit CheatsPreferences(engine::Preferences& prefs) : prefs_(&prefs) {}

  // Every stored tuning key, in catalogue order.
  static std::span<const KeyInfo> Keys();

  // Typed helpers with the same encodings as the accessors below.
  bool GetBool(const std::string& key, bool default_value = false) const;
  float GetFloat(const std::string& key, float default_value = 0.0f) const;
  int32_t GetInt(const std::string& key, int32_t default_value = 0) const;
  // The stored decimal text, or `default_value` when it is missing or does
  // not parse whole as a number of that width.
  int64_t GetLong(const std::string& key, int64_t default_value = 0) const;
  uint64_t GetULong(const std::string& key, uint64_t default_value = 0) const;
  std::string GetString(const std::string& key) const;
  Vector2 GetVector2(const std::string& key) const;
  Vector3 GetVector3(const std::string& key) const;

  void Put(const std::string& key, bool value);
  void Put(const std::string& key, float value);
  void Put(const std::string& key, int32_t value);
  void Put(const std::string& key, const std::string& value);
  void Put(const std::string& key, const char* value) { Put(key, std::string(value)); }
  void Put(const std::string& key, Vector2 value);
  void Put(const std::string& key, Vector3 value);
  void Put(const std::string& key, int64_t value);
  void Put(const std::string& key, uint64_t value);
  // A double would silently pick another overload: pass a float.
  void Put(const std::string& key, double value) = delete;

  // For each DP_TUNING_KEY(T, Name) of cheats_preferences_keys.inc:
  //   T Name() const;           reads the key "Name"
  //   void SetName(T value);    writes it and saves
#define DP_TUNING_KEY(Type, Name) \
  Type Name() const;              \
  void Set##Name(Type value);
#include "match/tuning/cheats_preferences_keys.inc"
#undef DP_TUNING_KEY

  engine::Preferences& Settings() const { return *prefs_; }

 private:
  // Where one stored value sits in the settings, as of a layout generation; null when the key was missing then.
  struct Slot {
    const engine::Preferences::Value* value = nullptr;
    uint64_t generation = 0;
  };
  Slot* Slots() const;

  engine::Preferences* prefs_;
  // One slot per stored key and vector component, in catalogue order; made at the first read.
  mutable std::vector<Slot> slots_;
};

}  // namespace tuning
