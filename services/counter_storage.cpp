/*
 * Counts in memory and converts the counts to and from the stored byte layout. A stored event or
 * action goes through Store, which adds one hit to both the day list and the session list of its
 * key; queries go through CountIn to CountOver. Save and Load run the same templates for both
 * files, which differ only in class name and in how a key is written. WriteCounters and
 * ReadCounters must stay in step field by field, because the reader refuses a whole file at the
 * first mismatch.
 */
#include "services/counter_storage.h"

#include <limits>
#include <utility>

#include "core/atomic_file.h"
#include "platform/engine/console.h"
#include "services/binary_object_format.h"

namespace services {

namespace {

namespace bof = binary_object;

// Do not change: stored files of earlier runs are read with them.
constexpr int32_t kLibraryId = 2;
constexpr const char* kLibraryName = "Orvo.RemoteActions";
constexpr const char* kActionsClass = "Orvo.RemoteActions.ActionCounterHolder";
constexpr const char* kEventsClass = "Orvo.RemoteActions.EventCounterHolder";
// Stored in place of a length, so a list that was never used stays distinct from an empty one
// after a round trip.
constexpr int32_t kNullList = -1;
// Why 65536: a game logs a few hundred distinct event names; the bound keeps a damaged file from
// making the reader reserve without limit.
constexpr int32_t kMaxEntries = 65536;
// StoreEvent applies the same limit as the reader; a longer name in the file would make the next
// load refuse all events.
constexpr uint32_t kMaxNameBytes = 1024;
// The smallest entry: an 8-byte key and two null lists.
constexpr size_t kMinEntryBytes = 8 + 4 + 4;

// Adds one hit to the newest entry or opens a new one in front. Only the front is compared, so
// after a clock set back from day 101 to day 100 a second entry for day 100 appears ahead of 101.
void Push(std::vector<Counter>& frames, int64_t frame, size_t limit) {
  if (!frames.empty() && frames.front().timeFrameValue == frame) {
    ++frames.front().countValue;
    return;
  }
  frames.insert(frames.begin(), Counter{frame, 1});
  // One entry is added per call, so removing one from the back is enough to hold the limit.
  if (frames.size() > limit) frames.pop_back();
}

// The window includes the current frame and reaches `window` frames further back: now 101 with
// window 1 gives oldest 100, so days 100 and 101 both count. Window 0 starts at the current frame,
// and a negative one answers 0.
int64_t CountOver(const std::optional<std::vector<Counter>>& frames, int64_t now, int64_t window) {
  if (!frames || window < 0) return 0;
  // Stored values come from a file: neither the window's start nor the sum may overflow.
  int64_t oldest = 0;
  // As window is not negative, the subtraction can only leave the range at the low end; then no
  // entry can be too old and the whole list is summed.
  const bool unbounded = __builtin_sub_overflow(now, window, &oldest);
  int64_t sum = 0;
  for (const Counter& counter : *frames) {
    // Ends at the first entry that is too old rather than skipping it, relying on newest-first
    // order. Entries numbered above `now` are still counted.
    if (!unbounded && counter.timeFrameValue < oldest) break;
    if (__builtin_add_overflow(sum, counter.countValue, &sum)) return std::numeric_limits<int64_t>::max();
  }
  return sum;
}

// Looks up with find, so asking about an unknown key answers 0 without adding an entry that would
// later be saved.
template <typename Map>
int64_t CountIn(const Map& holders, const typename Map::key_type& key, bool days, int64_t now, int64_t window) {
  const auto it = holders.find(key);
  if (it == holders.end()) return 0;
  return CountOver(days ? it->second.days : it->second.sessions, now, window);
}

// Writes an int32 length, then 16 bytes per entry: two entries take 4 + 2 * 16 = 36 bytes.
void WriteFrames(bof::BinaryObjectWriter& out, const std::optional<std::vector<Counter>>& frames) {
  if (!frames) {
    out.Int32(kNullList);
    return;
  }
  out.Int32(static_cast<int32_t>(frames->size()));
  for (const Counter& counter : *frames) {
    out.Int64(counter.timeFrameValue);
    out.Int64(counter.countValue);
  }
}

bool ReadFrames(bof::BinaryObjectReader& in, std::optional<std::vector<Counter>>& frames, size_t limit) {
  int32_t size = 0;
  if (!in.Int32(size)) return false;
  if (size == kNullList) {
    frames.reset();
    return true;
  }
  // The length is checked before the list is created, so a damaged value cannot drive the loop
  // below past the kept limit.
  if (size < 0 || static_cast<size_t>(size) > limit) return false;
  frames.emplace();
  for (int32_t i = 0; i < size; ++i) {
    Counter counter;
    if (!in.Int64(counter.timeFrameValue) || !in.Int64(counter.countValue)) return false;
    frames->push_back(counter);
  }
  return true;
}

template <typename Map, typename WriteKey>
std::string WriteCounters(const Map& counters, const char* class_name, WriteKey&& write_key) {
  bof::BinaryObjectWriter out;
  out.StreamHeader();
  out.Byte(bof::kRecordLibrary);
  out.Int32(kLibraryId);
  out.Text(kLibraryName);
  out.Byte(bof::kRecordBinaryArray);
  out.Int32(bof::kRootId);
  out.Byte(bof::kArrayTypeSingle);
  out.Int32(1);
  out.Int32(static_cast<int32_t>(counters.size()));
  out.Byte(bof::kBinaryTypeClass);
  out.Text(class_name);
  out.Int32(kLibraryId);
  // The array itself has id 1, so string keys are numbered from 2 upwards; the reader refuses an
  // id that repeats.
  int32_t next_id = bof::kRootId + 1;
  for (const auto& [key, holder] : counters) {
    write_key(out, key, next_id);
    // Sessions come before days in the file; ReadCounters takes them in the same order, and
    // swapping them on one side would mix up the two lists.
    WriteFrames(out, holder.sessions);
    WriteFrames(out, holder.days);
  }
  out.Byte(bof::kRecordMessageEnd);
  return out.Take();
}

template <typename Map, typename ReadKey>
std::optional<Map> ReadCounters(std::string_view bytes, const char* class_name, ReadKey&& read_key) {
  bof::BinaryObjectReader in(bytes);
  int32_t array_id = 0;
  int32_t entries = 0;
  if (!in.StreamHeader() || !in.Expect(bof::kRecordLibrary) || !in.ExpectInt32(kLibraryId) ||
      !in.ExpectText(kLibraryName) || !in.Expect(bof::kRecordBinaryArray) || !in.Id(array_id) ||
      array_id != bof::kRootId || !in.Expect(bof::kArrayTypeSingle) || !in.ExpectInt32(1) || !in.Int32(entries) ||
      !in.Expect(bof::kBinaryTypeClass) || !in.ExpectText(class_name) || !in.ExpectInt32(kLibraryId)) {
    return std::nullopt;
  }
  // Bounds the claimed count by the bytes left before the loop relies on it: 40 bytes left admit
  // at most 40 / 16 = 2 entries.
  if (entries < 0 || entries > kMaxEntries || static_cast<size_t>(entries) > in.Remaining() / kMinEntryBytes) {
    return std::nullopt;
  }
  Map counters;
  for (int32_t i = 0; i < entries; ++i) {
    typename Map::key_type key{};
    CounterHolder holder;
    if (!read_key(in, key) || !ReadFrames(in, holder.sessions, CounterHolder::kMaxSessions) ||
        !ReadFrames(in, holder.days, CounterHolder::kMaxDays)) {
      return std::nullopt;
    }
    // If a key occurs twice in the file, the later entry replaces the earlier one.
    counters[std::move(key)] = std::move(holder);
  }
  // The end record must be the last byte; anything after it refuses the whole stream, not just the
  // tail.
  if (!in.Expect(bof::kRecordMessageEnd) || in.Remaining() != 0) return std::nullopt;
  return counters;
}

template <typename Map, typename Read>
Map LoadFile(engine::Console& console, const std::filesystem::path& path, Read&& read) {
  std::error_code error;
  // The error_code overload does not throw. A missing file is the normal first run and gives no
  // warning, unlike the two failures below.
  if (!std::filesystem::exists(path, error)) return {};
  const std::optional<std::string> bytes = core::ReadWholeFile(path);
  if (!bytes) {
    console.LogWarning("remote-actions could not read counters: " + path.string());
    return {};
  }
  std::optional<Map> counters = read(*bytes);
  if (!counters) {
    console.LogWarning("remote-actions ignored unreadable counters: " + path.string());
    return {};
  }
  return std::move(*counters);
}

}  // namespace

std::string WriteActionCounters(const ActionCounters& counters) {
  // Action ids are plain int64 values, not objects, so they use up no object id.
  return WriteCounters(counters, kActionsClass,
                       [](bof::BinaryObjectWriter& out, int64_t key, int32_t& /*next_id*/) { out.Int64(key); });
}

std::string WriteEventCounters(const EventCounters& counters) {
  return WriteCounters(
      counters, kEventsClass,
      [](bof::BinaryObjectWriter& out, const std::string& key, int32_t& next_id) { out.StringRecord(key, next_id); });
}

std::optional<ActionCounters> ReadActionCounters(std::string_view bytes) {
  return ReadCounters<ActionCounters>(bytes, kActionsClass,
                                      [](bof::BinaryObjectReader& in, int64_t& key) { return in.Int64(key); });
}

std::optional<EventCounters> ReadEventCounters(std::string_view bytes) {
  return ReadCounters<EventCounters>(bytes, kEventsClass, [](bof::BinaryObjectReader& in, std::string& key) {
    int32_t id = 0;
    // A name is required: a null record is refused.
    return in.Expect(bof::kRecordObjectString) && in.Id(id) && in.Text(key, kMaxNameBytes) && !key.empty();
  });
}

CounterStorage::CounterStorage(engine::Console& console, std::filesystem::path folder, int32_t session_count,
                               int64_t today)
    : console_(console), folder_(std::move(folder)), _currSessionCount(session_count), _today(today) {}

void CounterStorage::Load() {
  // Clearing comes first, so counts not yet saved are discarded, even when there is no folder to
  // load from.
  _actionHolders.clear();
  _eventHolders.clear();
  if (folder_.empty()) return;
  _actionHolders = LoadFile<ActionCounters>(console_, ActionsFilePath(), ReadActionCounters);
  _eventHolders = LoadFile<EventCounters>(console_, EventsFilePath(), ReadEventCounters);
}

bool CounterStorage::Save() const {
  if (folder_.empty()) return true;
  bool saved = true;
  // The two files are written independently: a failure of the first does not stop the second, and
  // the result is true only if both succeed.
  if (!core::WriteFileAtomically(ActionsFilePath(), WriteActionCounters(_actionHolders))) {
    console_.LogWarning("remote-actions could not save counters: " + ActionsFilePath().string());
    saved = false;
  }
  if (!core::WriteFileAtomically(EventsFilePath(), WriteEventCounters(_eventHolders))) {
    console_.LogWarning("remote-actions could not save counters: " + EventsFilePath().string());
    saved = false;
  }
  return saved;
}

// Each hit is recorded twice, once by day and once by session, so either kind of window can be
// answered without the other.
void CounterStorage::Store(CounterHolder& holder) {
  if (!holder.days) holder.days.emplace();
  Push(*holder.days, _today, CounterHolder::kMaxDays);
  if (!holder.sessions) holder.sessions.emplace();
  Push(*holder.sessions, _currSessionCount, CounterHolder::kMaxSessions);
}

void CounterStorage::StoreEvent(const std::string& event_name) {
  // A name the stored layout cannot keep is not counted.
  if (event_name.empty() || event_name.size() > kMaxNameBytes) return;
  // With 65536 names held, known ones keep counting and new ones are dropped. One entry more would
  // make ReadCounters refuse the saved file as a whole.
  if (!_eventHolders.count(event_name) && _eventHolders.size() >= static_cast<size_t>(kMaxEntries)) return;
  Store(_eventHolders[event_name]);
}

void CounterStorage::StoreAction(int64_t action_id) {
  if (!_actionHolders.count(action_id) && _actionHolders.size() >= static_cast<size_t>(kMaxEntries)) return;
  Store(_actionHolders[action_id]);
}

int64_t CounterStorage::CountEventsOverDays(const std::string& event_name, int64_t days) const {
  // The flag and the current number belong together: true goes with the day list and _today, false
  // with the session list and the session number.
  return CountIn(_eventHolders, event_name, true, _today, days);
}
int64_t CounterStorage::CountEventsOverSessions(const std::string& event_name, int64_t sessions) const {
  return CountIn(_eventHolders, event_name, false, _currSessionCount, sessions);
}
int64_t CounterStorage::CountActionsOverDays(int64_t action_id, int64_t days) const {
  return CountIn(_actionHolders, action_id, true, _today, days);
}
int64_t CounterStorage::CountActionsOverSessions(int64_t action_id, int64_t sessions) const {
  return CountIn(_actionHolders, action_id, false, _currSessionCount, sessions);
}

}  // namespace services
