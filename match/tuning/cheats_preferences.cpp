#include "match/tuning/cheats_preferences.h"

#include <array>
#include <charconv>
#include <type_traits>

namespace tuning {

namespace {

// The stored key (or component keys) of one value, built once so that reads
// on the physics step allocate nothing.
template <typename T>
class StoredKey {
 public:
  explicit StoredKey(std::string_view name) : key_(name) {}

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

template <>
class StoredKey<Vector2> {
 public:
  explicit StoredKey(std::string_view name) : x_(std::string(name) + "_x"), y_(std::string(name) + "_y") {}
  Vector2 Read(const engine::Preferences& prefs) const { return {prefs.GetFloat(x_), prefs.GetFloat(y_)}; }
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
  Vector3 Read(const engine::Preferences& prefs) const {
    return {prefs.GetFloat(x_), prefs.GetFloat(y_), prefs.GetFloat(z_)};
  }
  void Write(engine::Preferences& prefs, Vector3 value) const {
    prefs.SetFloat(x_, value.x);
    prefs.SetFloat(y_, value.y);
    prefs.SetFloat(z_, value.z);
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
  return (ec == std::errc() && ptr == end && !text.empty()) ? value : default_value;
}

#define DP_TUNING_KEY(Type, Name) const StoredKey<Type> k##Name(#Name);
#include "match/tuning/cheats_preferences_keys.inc"
#undef DP_TUNING_KEY

constexpr CheatsPreferences::KeyInfo kKeys[] = {
#define DP_TUNING_KEY(Type, Name) {#Name, ValueTypeOf<Type>()},
#include "match/tuning/cheats_preferences_keys.inc"
#undef DP_TUNING_KEY
};

}  // namespace

std::span<const CheatsPreferences::KeyInfo> CheatsPreferences::Keys() { return kKeys; }

bool CheatsPreferences::GetBool(const std::string& key, bool default_value) const {
  return prefs_->GetInt(key, default_value ? 1 : 0) == 1;
}
float CheatsPreferences::GetFloat(const std::string& key, float default_value) const {
  return prefs_->GetFloat(key, default_value);
}
int32_t CheatsPreferences::GetInt(const std::string& key, int32_t default_value) const {
  return prefs_->GetInt(key, default_value);
}
int64_t CheatsPreferences::GetLong(const std::string& key, int64_t default_value) const {
  return ParseDecimal(prefs_->GetString(key), default_value);
}
uint64_t CheatsPreferences::GetULong(const std::string& key, uint64_t default_value) const {
  return ParseDecimal(prefs_->GetString(key), default_value);
}
std::string CheatsPreferences::GetString(const std::string& key) const { return prefs_->GetString(key); }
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

#define DP_TUNING_KEY(Type, Name)                                        \
  Type CheatsPreferences::Name() const { return k##Name.Read(*prefs_); } \
  void CheatsPreferences::Set##Name(Type value) { k##Name.Write(*prefs_, value); }
#include "match/tuning/cheats_preferences_keys.inc"
#undef DP_TUNING_KEY

}  // namespace tuning
