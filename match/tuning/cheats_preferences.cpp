/*
 * Gives typed access to tuning values kept in engine::Preferences. The catalogue in the .inc file
 * is expanded four times here, into key objects, slot numbers, a key table and the getter and
 * setter pairs, so these stay in one order and an entry is added in the catalogue. Catalogue
 * getters read through cached slots that are looked up again when the layout generation changes,
 * while functions that take a key string search by name on each call. Every write passes through
 * StoredKey, which fixes the stored form and ends with a save.
 */
#include "match/tuning/cheats_preferences.h"

#include <array>
#include <charconv>
#include <type_traits>
#include <variant>

#include "platform/engine/preferences_layout.h"

namespace tuning {

namespace {

// The stored key (or component keys) of one value, built once so that reads
// on the physics step allocate nothing.
using Value = engine::Preferences::Value;

// The value stored under `key`, found by name only when keys were added or deleted since `slot` last looked.
template <typename Slot>
const Value* Find(const engine::Preferences& prefs, const std::string& key, Slot& slot) {
  // A slot does not record which key or Preferences object it was filled from, so it must always
  // be used with the same pair. Overwriting an existing value needs no new lookup, since the slot
  // points at the stored value itself.
  const uint64_t generation = engine::PreferencesLayoutGeneration();
  if (slot.generation != generation) {
    const auto it = prefs.Entries().find(key);
    // A missing key is remembered as null, so repeated reads of an unset value also skip the
    // search until the generation moves.
    slot.value = it == prefs.Entries().end() ? nullptr : &it->second;
    slot.generation = generation;
  }
  return slot.value;
}

// As Preferences' typed getters answer: the stored value of that type, else the default.
template <typename V>
V Typed(const Value* value, V default_value) {
  // get_if yields null when the variant holds another type. Nothing is converted: an int stored
  // under a key read as float gives the default.
  const V* typed = value ? std::get_if<V>(value) : nullptr;
  return typed ? *typed : default_value;
}

// Maps T onto the types Preferences can hold: bool and enums become int32. The two Read overloads
// and Write each spell out this mapping, so a change to one has to be made in all three.
template <typename T>
class StoredKey {
 public:
  static constexpr size_t kSlots = 1;

  explicit StoredKey(std::string_view name) : key_(name) {}

  template <typename Slot>
  T Read(const engine::Preferences& prefs, Slot* slots) const {
    const Value* value = Find(prefs, key_, slots[0]);
    if constexpr (std::is_same_v<T, bool>) {
      // Only a stored 1 counts as true; 2 or -1 reads as false.
      return Typed<int32_t>(value, 0) == 1;
    } else if constexpr (std::is_same_v<T, int32_t>) {
      return Typed<int32_t>(value, 0);
    } else if constexpr (std::is_same_v<T, float>) {
      return Typed<float>(value, 0.0f);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return Typed<std::string>(value, "");
    } else {
      // Rejects an unsupported type at compile time instead of casting an int to it.
      static_assert(std::is_enum_v<T>);
      return static_cast<T>(Typed<int32_t>(value, 0));
    }
  }

  T Read(const engine::Preferences& prefs) const {
    if constexpr (std::is_same_v<T, bool>) {
      return prefs.GetInt(key_, 0) == 1;
    } else if constexpr (std::is_same_v<T, int32_t>) {
      return prefs.GetInt(key_, 0);
    } else if constexpr (std::is_same_v<T, float>) {
      return prefs.GetFloat(key_, 0.0f);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return prefs.GetString(key_, "");
    } else {
      static_assert(std::is_enum_v<T>);
      return static_cast<T>(prefs.GetInt(key_, 0));
    }
  }

  void Write(engine::Preferences& prefs, const T& value) const {
    if constexpr (std::is_same_v<T, bool>) {
      prefs.SetInt(key_, value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, int32_t>) {
      prefs.SetInt(key_, value);
    } else if constexpr (std::is_same_v<T, float>) {
      prefs.SetFloat(key_, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      prefs.SetString(key_, value);
    } else {
      prefs.SetInt(key_, static_cast<int32_t>(value));
    }
    prefs.Save();
  }

 private:
  std::string key_;
};

// A vector is stored as one float per component, so the name "P" becomes the keys "P_x" and "P_y".
// Each component needs its own slot, and the bare name is not stored.
template <>
class StoredKey<Vector2> {
 public:
  static constexpr size_t kSlots = 2;

  explicit StoredKey(std::string_view name) : x_(std::string(name) + "_x"), y_(std::string(name) + "_y") {}
  Vector2 Read(const engine::Preferences& prefs) const { return {prefs.GetFloat(x_), prefs.GetFloat(y_)}; }
  template <typename Slot>
  Vector2 Read(const engine::Preferences& prefs, Slot* slots) const {
    return {Typed<float>(Find(prefs, x_, slots[0]), 0.0f), Typed<float>(Find(prefs, y_, slots[1]), 0.0f)};
  }
  void Write(engine::Preferences& prefs, Vector2 value) const {
    prefs.SetFloat(x_, value.x);
    prefs.SetFloat(y_, value.y);
    prefs.Save();
  }

 private:
  std::string x_, y_;
};

template <>
class StoredKey<Vector3> {
 public:
  explicit StoredKey(std::string_view name)
      : x_(std::string(name) + "_x"), y_(std::string(name) + "_y"), z_(std::string(name) + "_z") {}
  static constexpr size_t kSlots = 3;

  Vector3 Read(const engine::Preferences& prefs) const {
    return {prefs.GetFloat(x_), prefs.GetFloat(y_), prefs.GetFloat(z_)};
  }
  template <typename Slot>
  Vector3 Read(const engine::Preferences& prefs, Slot* slots) const {
    return {Typed<float>(Find(prefs, x_, slots[0]), 0.0f), Typed<float>(Find(prefs, y_, slots[1]), 0.0f),
            Typed<float>(Find(prefs, z_, slots[2]), 0.0f)};
  }
  void Write(engine::Preferences& prefs, Vector3 value) const {
    prefs.SetFloat(x_, value.x);
    prefs.SetFloat(y_, value.y);
    prefs.SetFloat(z_, value.z);
    // Saves once, after the last component, so a save made here does not hold a half-updated
    // vector.
    prefs.Save();
  }

 private:
  std::string x_, y_, z_;
};

template <typename T>
T ParseDecimal(const std::string& text, T default_value) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number that fits T. "12x" stops before the end, an out-of-range
  // number sets ec, and "-1" does not parse as unsigned; each gives the default.
  return (ec == std::errc() && ptr == end && !text.empty()) ? value : default_value;
}

// These objects are built during static initialisation, so another file's static initialisers
// cannot count on them being ready.
#define DP_TUNING_KEY(Type, Name) const StoredKey<Type> k##Name(#Name);
#include "match/tuning/cheats_preferences_keys.inc"
#undef DP_TUNING_KEY

// Each key's first slot: the keys' slots follow one another in catalogue order.
enum SlotIndex : size_t {
// The second enumerator marks the entry's last slot, so the next entry continues one past it. A
// Vector3 starting at 4 takes 4 to 6 and its successor gets 7.
#define DP_TUNING_KEY(Type, Name) kSlot##Name, kSlotAfter##Name = kSlot##Name + StoredKey<Type>::kSlots - 1,
#include "match/tuning/cheats_preferences_keys.inc"
#undef DP_TUNING_KEY
  kSlotCount
};

// A vector has a single row under its bare name, although it is stored under several component
// keys.
constexpr CheatsPreferences::KeyInfo kKeys[] = {
#define DP_TUNING_KEY(Type, Name) {#Name, ValueTypeOf<Type>()},
#include "match/tuning/cheats_preferences_keys.inc"
#undef DP_TUNING_KEY
};

}  // namespace

std::span<const CheatsPreferences::KeyInfo> CheatsPreferences::Keys() { return kKeys; }

bool CheatsPreferences::GetBool(const std::string& key, bool default_value) const {
  // The default applies only when the key gives no int; a stored value other than 1 is false even
  // if the default is true.
  return prefs_->GetInt(key, default_value ? 1 : 0) == 1;
}
float CheatsPreferences::GetFloat(const std::string& key, float default_value) const {
  return prefs_->GetFloat(key, default_value);
}
int32_t CheatsPreferences::GetInt(const std::string& key, int32_t default_value) const {
  return prefs_->GetInt(key, default_value);
}
int64_t CheatsPreferences::GetLong(const std::string& key, int64_t default_value) const {
  // 64-bit values are kept as decimal text because the int entries hold 32 bits: 5000000000 would
  // not fit, but its text keeps every digit.
  return ParseDecimal(prefs_->GetString(key), default_value);
}
uint64_t CheatsPreferences::GetULong(const std::string& key, uint64_t default_value) const {
  return ParseDecimal(prefs_->GetString(key), default_value);
}
std::string CheatsPreferences::GetString(const std::string& key) const { return prefs_->GetString(key); }
// Builds the component keys for this call only. An arbitrary key has no slot, so this costs string
// building and a search each time, unlike the catalogue getters.
Vector2 CheatsPreferences::GetVector2(const std::string& key) const { return StoredKey<Vector2>(key).Read(*prefs_); }
Vector3 CheatsPreferences::GetVector3(const std::string& key) const { return StoredKey<Vector3>(key).Read(*prefs_); }

void CheatsPreferences::Put(const std::string& key, bool value) { StoredKey<bool>(key).Write(*prefs_, value); }
void CheatsPreferences::Put(const std::string& key, float value) { StoredKey<float>(key).Write(*prefs_, value); }
void CheatsPreferences::Put(const std::string& key, int32_t value) { StoredKey<int32_t>(key).Write(*prefs_, value); }
void CheatsPreferences::Put(const std::string& key, const std::string& value) {
  StoredKey<std::string>(key).Write(*prefs_, value);
}
void CheatsPreferences::Put(const std::string& key, Vector2 value) { StoredKey<Vector2>(key).Write(*prefs_, value); }
void CheatsPreferences::Put(const std::string& key, Vector3 value) { StoredKey<Vector3>(key).Write(*prefs_, value); }
void CheatsPreferences::Put(const std::string& key, int64_t value) {
  StoredKey<std::string>(key).Write(*prefs_, std::to_string(value));
}
void CheatsPreferences::Put(const std::string& key, uint64_t value) {
  StoredKey<std::string>(key).Write(*prefs_, std::to_string(value));
}

CheatsPreferences::Slot* CheatsPreferences::Slots() const {
  // Sized once, on the first catalogue read, and not resized here again, so later calls only
  // return the pointer.
  if (slots_.empty()) slots_.resize(kSlotCount);
  return slots_.data();
}

// The getter passes the entry's first slot and Read indexes the rest from there. The setter leaves
// the slots alone: a changed value is seen through the slot's pointer, and a newly added key
// through the generation.
#define DP_TUNING_KEY(Type, Name)                                                               \
  Type CheatsPreferences::Name() const { return k##Name.Read(*prefs_, Slots() + kSlot##Name); } \
  void CheatsPreferences::Set##Name(Type value) { k##Name.Write(*prefs_, value); }
#include "match/tuning/cheats_preferences_keys.inc"
#undef DP_TUNING_KEY

}  // namespace tuning
