/*
 * Stores marks, texts and longs in the device preferences and skips the disk write when a set
 * value is already there. The marking overloads of LifetimeEvents all end in the one that takes a
 * map, and longs are stored as decimal text through SetStringData. PlayerLifetimeEvents adds no
 * storage of its own: it puts the player id before each name and forwards the call.
 */
#include "metagame/models/player_lifetime_events.h"

#include <algorithm>
#include <charconv>

namespace metagame {

bool LifetimeEvents::HasSeen(const std::string& name) const { return preferences_.GetInt(name, 0) == 1; }

bool LifetimeEvents::HasSeen(const std::vector<std::string>& names) const {
  return std::all_of(names.begin(), names.end(), [this](const std::string& name) { return HasSeen(name); });
}

bool LifetimeEvents::HasSeenAny(const std::vector<std::string>& names) const {
  return std::any_of(names.begin(), names.end(), [this](const std::string& name) { return HasSeen(name); });
}

void LifetimeEvents::MarkSeen(const std::string& name, bool seen) { MarkSeen({{name, seen}}); }

// The map folds repeated names into one entry, so each key is compared and written at most once.
void LifetimeEvents::MarkSeen(const std::vector<std::string>& names, bool seen) {
  std::map<std::string, bool> marks;
  for (const std::string& name : names) marks[name] = seen;
  MarkSeen(marks);
}

// The table is written to disk only when a mark changed: screens mark what they show each time they show it.
void LifetimeEvents::MarkSeen(const std::map<std::string, bool>& names) {
  bool changed = false;
  for (const auto& [name, seen] : names) {
    // For a seen mark the value is 1 and the default 2, so an absent key reads 2 and is written.
    // An unseen mark on an absent key likewise stores a 0.
    const int32_t value = seen ? 1 : 0;
    // A default other than the value: a missing key or one of another type reads as a change.
    if (preferences_.GetInt(name, value + 1) == value) continue;
    preferences_.SetInt(name, value);
    changed = true;
  }
  if (changed) preferences_.Save();
}

void LifetimeEvents::SetStringData(const std::string& name, const std::string& data) {
  // The default is the new text plus a dot and so can never equal it; even an empty text is
  // written when the key is absent.
  if (preferences_.GetString(name, data + '.') == data) return;
  preferences_.SetString(name, data);
  preferences_.Save();
}

// Shares the key with the text form: a long set under a name replaces the text there, and
// GetStringData returns its digits.
void LifetimeEvents::SetLongData(const std::string& name, int64_t data) { SetStringData(name, std::to_string(data)); }

std::string LifetimeEvents::GetStringData(const std::string& name) const { return preferences_.GetString(name, ""); }

int64_t LifetimeEvents::GetLongData(const std::string& name) const {
  const std::string text = GetStringData(name);
  // Surrounding white space and a leading plus sign are accepted, as by the
  // integer parse of the stored text elsewhere.
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Empty or blank text has no first character to parse.
  if (first == std::string::npos) return 0;
  const size_t last = text.find_last_not_of(" \t\r\n");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // std::from_chars takes a minus sign but no plus, so the plus is skipped by hand. The check
  // after it refuses a lone "+" and a double sign such as "+-5", which would otherwise read as -5.
  if (*begin == '+') {
    ++begin;
    if (begin == end || *begin == '-') return 0;
  }
  int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole text must be used up: "12x" stops at the x and gives 0, as does a number too large
  // for int64_t.
  if (ec != std::errc() || ptr != end) return 0;
  return value;
}

// Removes the key whatever type it holds, so a mark, text or long under this name is gone; it
// saves even if the key was absent.
void LifetimeEvents::ClearEvent(const std::string& name) {
  preferences_.DeleteKey(name);
  preferences_.Save();
}

// The id is read anew each time, so after a login the same name leads to another key and earlier
// marks no longer show.
std::string PlayerLifetimeEvents::Wrap(const std::string& event_name) const { return _player.Id() + "_" + event_name; }

std::vector<std::string> PlayerLifetimeEvents::WrapAll(const std::vector<std::string>& event_names) const {
  std::vector<std::string> wrapped;
  wrapped.reserve(event_names.size());
  for (const std::string& name : event_names) wrapped.push_back(Wrap(name));
  return wrapped;
}

bool PlayerLifetimeEvents::HasSeen(const std::string& event_name) const { return events_.HasSeen(Wrap(event_name)); }

bool PlayerLifetimeEvents::HasSeen(const std::vector<std::string>& event_names) const {
  return events_.HasSeen(WrapAll(event_names));
}

bool PlayerLifetimeEvents::HasSeenAny(const std::vector<std::string>& event_names) const {
  return events_.HasSeenAny(WrapAll(event_names));
}

void PlayerLifetimeEvents::MarkSeen(const std::string& event_name, bool seen) {
  events_.MarkSeen(Wrap(event_name), seen);
}

void PlayerLifetimeEvents::MarkSeen(const std::vector<std::string>& event_names, bool seen) {
  events_.MarkSeen(WrapAll(event_names), seen);
}

void PlayerLifetimeEvents::SetStringData(const std::string& event_name, const std::string& data) {
  events_.SetStringData(Wrap(event_name), data);
}

std::string PlayerLifetimeEvents::GetStringData(const std::string& event_name) const {
  return events_.GetStringData(Wrap(event_name));
}

void PlayerLifetimeEvents::SetLongData(const std::string& event_name, int64_t data) {
  events_.SetLongData(Wrap(event_name), data);
}

int64_t PlayerLifetimeEvents::GetLongData(const std::string& event_name) const {
  return events_.GetLongData(Wrap(event_name));
}

void PlayerLifetimeEvents::ClearEvent(const std::string& event_name) { events_.ClearEvent(Wrap(event_name)); }

}  // namespace metagame
