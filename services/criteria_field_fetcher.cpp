/*
 * Resolves one token to a value, a list or nothing, choosing the source by its first character.
 * Built-in names are split further into event, random, counter and system fields, while "~" names
 * go to the game first and then along a path of registered members. Two kinds of failure are kept
 * apart: an empty result means the token could not be resolved, and an absent field means it was
 * resolved but holds no value, so a comparison can still use it. Random fields advance a generator
 * shared by all calls, so the order of fetches affects the values drawn.
 */
#include "services/criteria_field_fetcher.h"

#include <chrono>
#include <exception>

#include "platform/engine/world.h"
#include "services/counter_manager.h"
#include "services/framework/build_info.h"

namespace services {

namespace {

// Keeps empty pieces, so "a..b" gives "a", "" and "b", and an empty text gives one empty piece.
// The result thus has at least one element, and callers may read the first.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    // After a trailing separator `start` equals the text's size, which substr accepts and answers
    // with "".
    start = at + 1;
  }
}

}  // namespace

// A missing map and a missing key give the same answer.
std::optional<std::string> TriggerEvent::GetParameter(const std::string& key) const {
  if (!Parameters) return std::nullopt;
  const auto it = Parameters->find(key);
  if (it == Parameters->end()) return std::nullopt;
  return it->second;
}

// `custom` and `counters` may be null; each use below tests for that first.
CriteriaFieldFetcher::CriteriaFieldFetcher(engine::World& world, std::shared_ptr<ILiveOpsCriteriaFieldFetcher> custom,
                                           std::shared_ptr<CounterManager> counters, uint64_t seed)
    : world_(world), custom_(std::move(custom)), counters_(std::move(counters)), random_(seed) {}

FetchedField CriteriaFieldFetcher::Fetch(const std::string& description, const TriggerEvent* trigger_event) {
  // Must come first: substr(1) on an empty text would throw. The result is a present field with
  // empty text.
  if (description.empty()) return CriteriaField(std::string_view());
  const std::string rest = description.substr(1);
  switch (description[0]) {
    case '!':
      return BuiltIn(rest, trigger_event);
    case '~': {
      if (custom_) {
        // The game's own answer wins; the member path is tried only when it declines.
        if (std::optional<CriteriaField> field = custom_->Fetch(rest)) return *field;
      }
      return MemberPath(rest);
    }
    case '*': {
      if (custom_) {
        if (std::optional<std::vector<CriteriaField>> list = custom_->FetchArray(rest)) return *list;
      }
      return {};
    }
    default:
      // Passes the whole description, not `rest`, because a constant has no prefix: "250" must
      // keep its 2.
      return CriteriaField(std::string_view(description));
  }
}

FetchedField CriteriaFieldFetcher::BuiltIn(const std::string& rest, const TriggerEvent* trigger_event) {
  // Cuts at the first dot only. "counter.days.3.triggers.match_end" gives the accessor "counter"
  // and leaves "days.3.triggers.match_end" for Counter to split.
  const size_t dot = rest.find('.');
  if (dot == std::string::npos) return {};
  const std::string accessor = rest.substr(0, dot);
  const std::string name = rest.substr(dot + 1);
  if (accessor == "event") {
    if (trigger_event == nullptr) return {};
    const std::optional<std::string> value = trigger_event->GetParameter(name);
    // A missing parameter gives an absent field, so "!event.missing" "$NEQ" "0" is true; without
    // an event the token does not resolve at all.
    return value ? CriteriaField(std::string_view(*value)) : CriteriaField();
  }
  if (accessor == "random") {
    if (name == "double") return CriteriaField(std::uniform_real_distribution<double>(0.0, 1.0)(random_));
    // 0 to 98: the service's percentages are drawn from 99 values.
    if (name == "percentage") return CriteriaField(std::uniform_int_distribution<int64_t>(0, 98)(random_));
    world_.GetConsole().LogWarning("unknown liveops criteria random field: " + name);
    return {};
  }
  if (accessor == "counter") return Counter(name);
  if (accessor == "system") return System(name);
  world_.GetConsole().LogWarning("unknown liveops criteria accessor");
  return {};
}

FetchedField CriteriaFieldFetcher::Counter(const std::string& name) {
  const std::vector<std::string> parts = Split(name, '.');
  // The form is days or sessions, window, actions or triggers, then key. Exactly four parts are
  // required, so a trigger name containing a dot is not found.
  if (parts.size() != 4 || !counters_) return {};
  // The window is only checked to be an integer; its range is left to the counter manager.
  const std::optional<int64_t> window = ReadCriteriaInt64(parts[1]);
  if (!window) return {};
  const bool days = parts[0] == "days";
  if (!days && parts[0] != "sessions") return {};
  if (parts[2] == "actions") {
    const std::optional<int64_t> id = ReadCriteriaInt64(parts[3]);
    if (!id) return {};
    return CriteriaField(days ? counters_->GetActionCountForDays(*id, *window)
                              : counters_->GetActionCountForSessions(*id, *window));
  }
  if (parts[2] == "triggers" && !parts[3].empty()) {
    return CriteriaField(days ? counters_->GetEventCountForDays(parts[3], *window)
                              : counters_->GetEventCountForSessions(parts[3], *window));
  }
  return {};
}

FetchedField CriteriaFieldFetcher::System(const std::string& name) {
  if (name == "platform") {
    switch (world_.GetApplication().Platform()) {
      case engine::RuntimePlatform::kAndroid:
        return CriteriaField(std::string_view("android"));
      case engine::RuntimePlatform::kIos:
        return CriteriaField(std::string_view("ios"));
      // Desktop and server do not tell the operating system, so the build target decides. On other
      // targets the break leads to the warning below.
      case engine::RuntimePlatform::kDesktop:
      case engine::RuntimePlatform::kServer:
#if defined(__APPLE__)
        return CriteriaField(std::string_view("osx"));
#elif defined(__linux__)
        return CriteriaField(std::string_view("linux"));
#else
        break;
#endif
    }
    world_.GetConsole().LogWarning("liveops unknown platform");
    return {};
  }
  if (name == "bundle") {
    const BuildInfoData* build = BuildInfo::Data(world_);
    // Without build info the field is an empty text, not an absent field.
    return CriteriaField(std::string_view(build ? build->iPhoneBundleIdentifier : ""));
  }
  if (name == "timestamp") {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Whole seconds as int64_t, so the field is an integer and compares with integer tokens.
    return CriteriaField(static_cast<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
  }
  world_.GetConsole().LogWarning("unknown liveops criteria system field: " + name);
  return {};
}

// For "player.level" the game supplies the root object "player", then each further part calls one
// getter, whose result is the start of the next step.
FetchedField CriteriaFieldFetcher::MemberPath(const std::string& name) {
  const std::vector<std::string> parts = Split(name, '.');
  // A single name has no member to read, as the root itself is an object and not a value.
  if (parts.size() < 2) {
    world_.GetConsole().LogError("[RemoteActions] Failed to AutoFetch field: " + name);
    return {};
  }
  LiveOpsObject::Member current;
  if (custom_) {
    if (auto root = custom_->AutoFetch(parts[0])) current = std::move(root);
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    const auto* object = std::get_if<std::shared_ptr<const LiveOpsObject>>(&current);
    // Must run before the lookup, which would dereference a null object. An empty value midway
    // ends the path without a log message.
    if (std::holds_alternative<std::monostate>(current) || (object != nullptr && !*object)) return {};
    // A plain field with parts still to go has no members, so it gets a null getter and the error
    // below.
    const LiveOpsObject::Getter* getter = object != nullptr ? (*object)->Find(parts[i]) : nullptr;
    if (getter == nullptr) {
      world_.GetConsole().LogError("[RemoteActions] Failed to AutoFetch field: " + name + "; for part: " + parts[i]);
      return {};
    }
    try {
      // The assignment may release the object that owns `getter`, so both pointers are looked up
      // anew in each round.
      current = (*getter)();
    } catch (const std::exception& error) {
      world_.GetConsole().LogError("[RemoteActions] Failed to AutoFetch field " + name +
                                   "; exception: " + error.what());
      return {};
    }
  }
  if (const auto* field = std::get_if<CriteriaField>(&current)) return *field;
  if (const auto* object = std::get_if<std::shared_ptr<const LiveOpsObject>>(&current)) {
    // An object is no value a criteria compares.
    if (*object) return CriteriaField();
  }
  return {};
}

}  // namespace services
