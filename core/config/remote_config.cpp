/*
 * Turns a remote JSON payload into typed configuration and back, driven by key-list macros that
 * generate the code for each section. Reading starts from defaults and replaces them member by
 * member, so one bad value costs only its own key, which is logged by path. The record also keeps
 * the raw payload for printing. Text output of either form passes through a masking step that
 * hides secret-looking members. Date texts stay as strings and are parsed whenever the popup
 * window is asked about.
 */
#include "core/config/remote_config.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdlib>

#include "core/date_time_extensions.h"
#include "core/logging/logger.h"

namespace core {
namespace {

// ---- reading: each ReadValue answers false (and leaves `out` alone) when
// the value has the wrong JSON type or is out of range.

const Json* Member(const Json& object, std::string_view name) {
  // A JSON null counts as absent, so it keeps the default without a warning.
  const auto it = object.find(name);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Builds the dotted path used in warnings, such as "a.b"; at the top level the name stands alone.
std::string Join(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

void WarnDefaultKept(const std::string& path) {
  // The key only: the value may be a secret.
  Logger::LogWarning("Remote configuration member {key} has an unusable value; its default is kept", path);
}

template <typename T>
bool ReadConverted(const Json& value, const std::string& path, T& out) {
  // The assignment happens only after the conversion succeeds, and a JsonError ends here as false,
  // so one bad member cannot abort the whole read.
  try {
    out = detail::Convert<T>(value, path);
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

// The type is tested before converting, so a number or a text is refused instead of being coerced
// to a bool.
bool ReadValue(const Json& value, const std::string& path, bool& out) {
  return value.is_boolean() && ReadConverted(value, path, out);
}
bool ReadValue(const Json& value, const std::string& path, int32_t& out) {
  return value.is_number() && ReadConverted(value, path, out);
}
bool ReadValue(const Json& value, const std::string& path, float& out) {
  return value.is_number() && ReadConverted(value, path, out);
}
bool ReadValue(const Json& value, const std::string& path, std::string& out) {
  return value.is_string() && ReadConverted(value, path, out);
}

// Declared before the containers so that they find the sections.
#define DP_DECLARE_READ(Section) bool ReadValue(const Json& value, const std::string& path, Section& out);
DP_DECLARE_READ(PiggyBankRemoteConfiguration)
DP_DECLARE_READ(BagsSpeedUpRemoteConfiguration)
DP_DECLARE_READ(InboxPopupRemoteConfiguration)
DP_DECLARE_READ(PremiumRemoteConfiguration)
DP_DECLARE_READ(RatingRemoteConfiguration)
DP_DECLARE_READ(ChampionBadgeRemoteConfiguration)
DP_DECLARE_READ(GameplayInputConfiguration)
DP_DECLARE_READ(OnboardingConfiguration)
DP_DECLARE_READ(RemoteVector3)
DP_DECLARE_READ(BarrierConfiguration)
DP_DECLARE_READ(BarriersConfiguration)
DP_DECLARE_READ(PowerUpsConfiguration)
DP_DECLARE_READ(CharacterStatsConfiguration)
DP_DECLARE_READ(GameplayRemoteConfiguration)
DP_DECLARE_READ(MainHubConfiguration)
DP_DECLARE_READ(QualityConfiguration)
DP_DECLARE_READ(RCRules)
DP_DECLARE_READ(RCConfig)
#undef DP_DECLARE_READ

template <typename E>
bool ReadValue(const Json& value, const std::string& path, std::optional<E>& out);
// The container readers are declared ahead of their bodies so that one can read another nested in
// it, such as an optional holding a list.
template <typename E>
bool ReadValue(const Json& value, const std::string& path, std::vector<E>& out);
template <typename E>
bool ReadValue(const Json& value, const std::string& path, OrderedMap<std::string, E>& out);

template <typename E>
bool ReadValue(const Json& value, const std::string& path, std::optional<E>& out) {
  E read{};
  // Null is not read as an empty optional: every element reader refuses it. Section keys never
  // bring one here, since Member drops it first.
  if (!ReadValue(value, path, read)) return false;
  out = std::move(read);
  return true;
}

// A list is taken only when every element has the element type.
template <typename E>
bool ReadValue(const Json& value, const std::string& path, std::vector<E>& out) {
  if (!value.is_array()) return false;
  std::vector<E> list(value.size());
  for (size_t i = 0; i < list.size(); ++i) {
    // Elements go into a local list, so a failure halfway leaves the caller's value whole. For
    // integers, [1, "x", 3] is refused altogether. The path carries no index.
    if (!ReadValue(value[i], path, list[i])) return false;
  }
  out = std::move(list);
  return true;
}

template <typename E>
bool ReadValue(const Json& value, const std::string& path, OrderedMap<std::string, E>& out) {
  if (!value.is_object()) return false;
  OrderedMap<std::string, E> map;
  for (const auto& [key, member] : value.items()) {
    E read{};
    // One unusable entry rejects the whole map. An entry that is a section fails only when it is
    // not an object, because a bad key inside it just keeps that key's default.
    if (!ReadValue(member, Join(path, key), read)) return false;
    map.emplace(key, std::move(read));
  }
  out = std::move(map);
  return true;
}

// A present member replaces the default; an unusable one keeps it.
#define DP_READ_KEY(Type, Name, Default)               \
  if (const Json* member = Member(value, #Name)) {     \
    const std::string member_path = Join(path, #Name); \
    Type read{};                                       \
    if (ReadValue(*member, member_path, read)) {       \
      section.Set##Name(std::move(read));              \
    } else {                                           \
      WarnDefaultKept(member_path);                    \
    }                                                  \
  }

// A section starts from its own defaults.
#define DP_DEFINE_READ(Section, KEYS)                                        \
  bool ReadValue(const Json& value, const std::string& path, Section& out) { \
    if (!value.is_object()) return false;                                    \
    Section section;                                                         \
    KEYS(DP_READ_KEY)                                                        \
    out = std::move(section);                                                \
    return true;                                                             \
  }

// ---- values as JSON

Json ToValue(bool value) { return value; }
Json ToValue(int32_t value) { return value; }
// Through the float's shortest decimal text, so 0.114f reads 0.114.
Json ToValue(float value) {
  char buffer[32];
  // to_chars writes no terminator, so one byte is held back for the zero that strtod needs.
  // Widening the float directly would expose its rounding error as extra digits.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}
Json ToValue(const std::string& value) { return value; }

#define DP_DECLARE_TO_VALUE(Section) Json ToValue(const Section& section);
DP_DECLARE_TO_VALUE(PiggyBankRemoteConfiguration)
DP_DECLARE_TO_VALUE(BagsSpeedUpRemoteConfiguration)
DP_DECLARE_TO_VALUE(InboxPopupRemoteConfiguration)
DP_DECLARE_TO_VALUE(PremiumRemoteConfiguration)
DP_DECLARE_TO_VALUE(RatingRemoteConfiguration)
DP_DECLARE_TO_VALUE(ChampionBadgeRemoteConfiguration)
DP_DECLARE_TO_VALUE(GameplayInputConfiguration)
DP_DECLARE_TO_VALUE(OnboardingConfiguration)
DP_DECLARE_TO_VALUE(RemoteVector3)
DP_DECLARE_TO_VALUE(BarrierConfiguration)
DP_DECLARE_TO_VALUE(BarriersConfiguration)
DP_DECLARE_TO_VALUE(PowerUpsConfiguration)
DP_DECLARE_TO_VALUE(CharacterStatsConfiguration)
DP_DECLARE_TO_VALUE(GameplayRemoteConfiguration)
DP_DECLARE_TO_VALUE(MainHubConfiguration)
DP_DECLARE_TO_VALUE(QualityConfiguration)
DP_DECLARE_TO_VALUE(RCRules)
DP_DECLARE_TO_VALUE(RCConfig)
#undef DP_DECLARE_TO_VALUE

template <typename E>
Json ToValue(const std::optional<E>& value);
template <typename E>
Json ToValue(const std::vector<E>& list);
template <typename E>
Json ToValue(const OrderedMap<std::string, E>& map);

template <typename E>
Json ToValue(const std::optional<E>& value) {
  // An empty optional is written as null, which a later read treats as an absent key.
  return value ? ToValue(*value) : Json();
}
template <typename E>
Json ToValue(const std::vector<E>& list) {
  Json array = Json::array();
  for (const E& element : list) array.push_back(ToValue(element));
  return array;
}
template <typename E>
Json ToValue(const OrderedMap<std::string, E>& map) {
  Json object = Json::object();
  for (const auto& [key, value] : map) object[key] = ToValue(value);
  return object;
}

// The key is spelled from the same macro name that reading looks up, so the two directions cannot
// drift apart.
#define DP_KEY_TO_VALUE(Type, Name, Default) object[#Name] = ToValue(section.Name());
#define DP_DEFINE_TO_VALUE(Section, KEYS) \
  Json ToValue(const Section& section) {  \
    Json object = Json::object();         \
    KEYS(DP_KEY_TO_VALUE)                 \
    return object;                        \
  }

// Pairs each section with its key list; both the reader and the writer bodies are generated from
// it. A new section needs an entry here and one in each of the two declaration lists above.
#define DP_SECTIONS(X)                                        \
  X(PiggyBankRemoteConfiguration, DP_PIGGY_BANK_KEYS)         \
  X(BagsSpeedUpRemoteConfiguration, DP_BAGS_SPEED_UP_KEYS)    \
  X(InboxPopupRemoteConfiguration, DP_INBOX_POPUP_KEYS)       \
  X(PremiumRemoteConfiguration, DP_PREMIUM_KEYS)              \
  X(RatingRemoteConfiguration, DP_RATING_KEYS)                \
  X(ChampionBadgeRemoteConfiguration, DP_CHAMPION_BADGE_KEYS) \
  X(GameplayInputConfiguration, DP_GAMEPLAY_INPUT_KEYS)       \
  X(OnboardingConfiguration, DP_ONBOARDING_KEYS)              \
  X(RemoteVector3, DP_REMOTE_VECTOR3_KEYS)                    \
  X(BarrierConfiguration, DP_BARRIER_KEYS)                    \
  X(BarriersConfiguration, DP_BARRIERS_KEYS)                  \
  X(PowerUpsConfiguration, DP_POWER_UPS_KEYS)                 \
  X(CharacterStatsConfiguration, DP_CHARACTER_STATS_KEYS)     \
  X(GameplayRemoteConfiguration, DP_GAMEPLAY_KEYS)            \
  X(MainHubConfiguration, DP_MAIN_HUB_KEYS)                   \
  X(QualityConfiguration, DP_QUALITY_KEYS)                    \
  X(RCRules, DP_RC_RULES_KEYS)                                \
  X(RCConfig, DP_RC_CONFIG_KEYS)
DP_SECTIONS(DP_DEFINE_READ)
DP_SECTIONS(DP_DEFINE_TO_VALUE)

// ---- the announcement dates

// Whether `text` has the shape of `pattern`: a digit where it has 'd', a
// sign where it has '~', its own character elsewhere.
bool HasShape(std::string_view text, std::string_view pattern) {
  // Equal lengths also make indexing the pattern within the loop valid.
  if (text.size() != pattern.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char p = pattern[i];
    if (p == 'd' ? (c < '0' || c > '9') : p == '~' ? (c != '+' && c != '-') : c != p) return false;
  }
  return true;
}

// REQUIRES: the range holds only digits, which HasShape has checked by then. "2024" builds up as
// 2, 20, 202, 2024.
int Digits(std::string_view text, size_t pos, size_t count) {
  int value = 0;
  for (const char c : text.substr(pos, count)) value = value * 10 + (c - '0');
  return value;
}

// "yyyy-MM-ddTHH:mm:ss" then nothing (UTC), "Z", or "+hh:mm" / "-hh:mm".
std::optional<DateTime> ParseAnnouncementDate(std::string_view text) {
  using namespace std::chrono;
  constexpr std::string_view kLocal = "dddd-dd-ddTdd:dd:dd";
  // A text shorter than 19 characters fails the shape here, so taking the rest from position 19
  // below cannot throw.
  if (!HasShape(text.substr(0, kLocal.size()), kLocal)) return std::nullopt;
  const std::string_view zone = text.substr(kLocal.size());
  int64_t offset_seconds = 0;
  if (HasShape(zone, "~dd:dd")) {
    const int oh = Digits(zone, 1, 2);
    const int om = Digits(zone, 4, 2);
    if (oh > 14 || om > 59) return std::nullopt;
    // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800.
    offset_seconds = (zone[0] == '-' ? -1 : 1) * (oh * 3600 + om * 60);
  } else if (!zone.empty() && zone != "Z") {
    return std::nullopt;
  }
  const int y = Digits(text, 0, 4);
  const year_month_day date{year{y}, month{static_cast<unsigned>(Digits(text, 5, 2))},
                            day{static_cast<unsigned>(Digits(text, 8, 2))}};
  const int h = Digits(text, 11, 2);
  const int mi = Digits(text, 14, 2);
  const int s = Digits(text, 17, 2);
  // The shape admits impossible values such as month 13, so ranges are checked here. ok() knows
  // month lengths and leap years and refuses 2023-02-29. Year 0 passes ok() and needs its own
  // test; a leap second written as 60 is refused.
  if (!date.ok() || y == 0 || h > 23 || mi > 59 || s > 59) return std::nullopt;
  const int64_t local_seconds =
      static_cast<int64_t>(sys_days{date}.time_since_epoch().count()) * 86400 + h * 3600 + mi * 60 + s;
  // Local time is ahead of UTC by the offset, so it is subtracted. "1970-01-02T03:00:00+02:00"
  // gives 86400 + 10800 - 7200 = 90000, which is 01:00 UTC that day.
  return FromEpoch(local_seconds - offset_seconds);
}

// An absent or empty text means an open bound, while nullopt means a text that could not be
// parsed; callers rely on the difference.
std::optional<DateTime> ParseBound(const OptionalText& text, DateTime when_empty) {
  if (!text || text->empty()) return when_empty;
  return ParseAnnouncementDate(*text);
}

bool IsSecretName(std::string_view name) {
  std::string lower(name);
  // tolower is undefined for negative char values, hence the cast. Matching is by substring, so
  // "AccessToken" and "token_count" both count as secret.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("token") != std::string::npos || lower.find("secret") != std::string::npos ||
         lower.find("password") != std::string::npos;
}

}  // namespace

std::optional<DateTime> InboxPopupRemoteConfiguration::StartDate() const {
  return ParseBound(Starts_, DateTime::min());
}

std::optional<DateTime> InboxPopupRemoteConfiguration::EndDate() const { return ParseBound(Ends_, DateTime::max()); }

bool InboxPopupRemoteConfiguration::IsWithinWindow(DateTime now) const {
  const std::optional<DateTime> start = StartDate();
  const std::optional<DateTime> end = EndDate();
  // Both ends are inclusive. A bound that cannot be parsed closes the window entirely, whereas a
  // missing one leaves its side open.
  return start && end && !(now < *start) && !(now > *end);
}

// Rules are on by default: only a listed rule whose enabled value is false is off. A missing rule
// table or an unknown id answers true.
bool RCConfig::IsRuleEnabled(std::string_view rule_id) const {
  if (!rules_) return true;
  const auto it = rules_->find(std::string(rule_id));
  return it == rules_->end() || it->second.enabled();
}

// Gives null for a null pointer or a payload that is not an object; otherwise bad members only
// fall back to defaults. The payload is shared, not copied, so a later change to it shows in
// ToString but not in the values read.
std::shared_ptr<RemoteConfig> RemoteConfig::FromJson(std::shared_ptr<Json> payload) {
  if (payload == nullptr || !payload->is_object()) return nullptr;
  auto record = std::make_shared<RemoteConfig>();
  // The key macro expands to code that uses the names section, value and path, so these locals
  // must keep them.
  RemoteConfig& section = *record;
  const Json& value = *payload;
  const std::string path;
  DP_REMOTE_CONFIG_KEYS(DP_READ_KEY)
  record->raw_payload_ = std::move(payload);
  return record;
}

std::shared_ptr<RemoteConfig> RemoteConfig::FromJson(const Json& payload) {
  // Copies the payload, so the record does not depend on the caller's object.
  return FromJson(std::make_shared<Json>(payload));
}

// Prints what was received, unknown members included, whereas ValuesToJson gives the values in
// force with defaults filled in. Masking works on a copy, so the stored payload keeps its secrets.
std::string RemoteConfig::ToString() const { return raw_payload_ ? MaskSecrets(*raw_payload_).dump() : ""; }

Json RemoteConfig::ValuesToJson() const {
  const RemoteConfig& section = *this;
  Json object = Json::object();
  DP_REMOTE_CONFIG_KEYS(DP_KEY_TO_VALUE)
  return MaskSecrets(std::move(object));
}

// The key must match exactly, case included. The result holds a copy in the field's own type,
// which any_cast must name exactly; an unknown key gives an empty any.
std::any RemoteConfig::ValueOf(std::string_view key) const {
#define DP_VALUE_OF(Type, Name, Default) \
  if (key == #Name) return std::any(Name##_);
  DP_REMOTE_CONFIG_KEYS(DP_VALUE_OF)
#undef DP_VALUE_OF
  return {};
}

const std::vector<std::string_view>& RemoteConfig::KeyNames() {
#define DP_KEY_NAME(Type, Name, Default) #Name,
  // The names are string literals, so the views stay valid for the life of the program.
  static const std::vector<std::string_view> names{DP_REMOTE_CONFIG_KEYS(DP_KEY_NAME)};
#undef DP_KEY_NAME
  return names;
}

bool RemoteConfig::operator==(const RemoteConfig& other) const {
#define DP_EQUAL(Type, Name, Default) &&Name##_ == other.Name##_
  // The leading true lets every key add its own && term. The raw payload is not compared, so
  // records from different JSON are equal when their values are.
  return true DP_REMOTE_CONFIG_KEYS(DP_EQUAL);
#undef DP_EQUAL
}

Json MaskSecrets(Json json) {
  // An explicit stack: the depth of outside JSON must not drive recursion.
  std::vector<Json*> pending{&json};
  while (!pending.empty()) {
    Json* node = pending.back();
    pending.pop_back();
    if (node->is_object()) {
      for (auto& [key, value] : node->items()) {
        // A null stays visible, showing that the secret is unset.
        if (IsSecretName(key) && !value.is_null()) {
          // The whole value goes, even an object or a list, and is not pushed. No container
          // changes size during the walk, so the pointers waiting on the stack stay valid.
          value = "***";
        } else {
          pending.push_back(&value);
        }
      }
    } else if (node->is_array()) {
      for (Json& element : *node) pending.push_back(&element);
    }
  }
  return json;
}

}  // namespace core
