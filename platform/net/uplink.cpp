/*
 * Spools events on disk and posts them to a collector as numbered JSON batches, surviving kills
 * between any two steps. Construction runs recovery first, which rebuilds the counters and the
 * queue of sealed batches from the folder. After that Enqueue fills the open batch, Seal turns it
 * into a batch file, and Update seals by age and starts sends. The queue in memory holds just
 * numbers and sizes, while the bodies stay on disk and are read again for each attempt. Its front
 * is the batch being sent, and OnAnswer removes it, schedules a retry or sets it aside.
 */
#include "platform/net/uplink.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <span>
#include <system_error>

#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/whole_file.h"

namespace net {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kOpenFile = "open.jsonl";
constexpr const char* kStateFile = "state.json";
// BatchPath builds names from this prefix and suffix and BatchNumberOf parses them, so a change to
// either leaves the batches already spooled unrecognised at the next start.
constexpr const char* kBatchPrefix = "batch-";
constexpr const char* kBatchSuffix = ".json";
// Added after ".json", so a file set aside no longer ends in the batch suffix and BatchNumberOf
// passes over it.
constexpr const char* kRejectedSuffix = ".rejected";
constexpr const char* kDamagedSuffix = ".damaged";
// Answers are a status and little else; a larger one is not read.
constexpr int64_t kMaxAnswerBytes = 64 * 1024;
// Far above what max_spooled_bytes lets a batch reach: the bound only stops a file that is not ours.
constexpr size_t kMaxSpoolFileBytes = 64 * 1024 * 1024;

// Compact output escapes line breaks inside strings, so an event takes exactly one line of the
// open batch. Invalid UTF-8 is replaced instead of throwing, so a bad byte in a value cannot stop
// Enqueue.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void Warn(const UplinkOptions& options, const std::string& text) {
  const std::string line = "uplink " + options.name + ": " + text;
  if (options.log_warning) {
    options.log_warning(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

std::string UuidText(std::mt19937_64& bits) {
  uint64_t high = bits();
  uint64_t low = bits();
  // The low 16 bits of the high half are the third group: its top digit becomes the version, 4. In
  // the low half the top two bits become binary 10, the variant, so the fourth group starts with
  // 8, 9, a or b.
  high = (high & ~0xF000ull) | 0x4000ull;
  low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
  return text;
}

// One generator per thread, so ids need no lock. The initial pid of -1 matches no process, which
// makes the first call seed it.
std::mt19937_64& IdBits() {
  struct Seeded {
    pid_t pid = -1;
    std::mt19937_64 bits;
  };
  static thread_local Seeded seeded;
  // Seeded again in a forked child, which would otherwise repeat its parent's ids.
  if (const pid_t pid = getpid(); seeded.pid != pid) {
    // One random_device draw gives 32 bits, so two are joined to fill the 64-bit seed.
    seeded.bits.seed(std::random_device{}() ^ (static_cast<uint64_t>(std::random_device{}()) << 32));
    seeded.pid = pid;
  }
  return seeded.bits;
}

// Reads the number out of a name such as "batch-000000000007.json", giving 7. Other files in the
// folder yield nothing, as do names with no digits, with stray characters or with the number 0,
// since numbering starts at 1.
std::optional<uint64_t> BatchNumberOf(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const std::string prefix = kBatchPrefix;
  const std::string suffix = kBatchSuffix;
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return std::nullopt;
  }
  uint64_t number = 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size() - suffix.size();
  const auto [end, error] = std::from_chars(first, last, number);
  if (error != std::errc() || end != last || number == 0) return std::nullopt;
  return number;
}

bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
  return engine::WriteFileReplacing(
      path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A spool file; none when missing, or when it cannot be read (warned).
std::optional<std::string> ReadWhole(const UplinkOptions& options, const std::filesystem::path& path) {
  engine::WholeFile file = engine::ReadWholeFile(path, kMaxSpoolFileBytes);
  if (file.status == engine::WholeFile::Status::kUnreadable) Warn(options, "cannot read " + file.error);
  if (!file.Ok()) return std::nullopt;
  return std::move(file.bytes);
}

// An event line as written by Enqueue: an object with a positive "seq".
std::optional<uint64_t> SeqOf(const Json& event) {
  if (!event.is_object()) return std::nullopt;
  const auto it = event.find("seq");
  if (it == event.end() || !it->is_number_unsigned()) return std::nullopt;
  return it->get<uint64_t>();
}

}  // namespace

std::string RandomUuid() { return UuidText(IdBits()); }

Uplink::Uplink(IHttpClient& http, UplinkOptions options, UplinkClock clock, int32_t seed)
    : http_(http), options_(std::move(options)), clock_(std::move(clock)), random_(seed) {
  // Both clocks must be filled in before Recover runs, because it reads the monotonic one to date
  // the open batch.
  if (!clock_.monotonic_s) {
    clock_.monotonic_s = [] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
  }
  if (!clock_.unix_ms) {
    clock_.unix_ms = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
  std::error_code ec;
  std::filesystem::create_directories(options_.folder, ec);
  if (ec) Warn(options_, "cannot create the spool folder: " + ec.message());
  Recover();
}

Uplink::~Uplink() {
  // The pending callback holds `this`, so the request must not outlive the object.
  if (in_flight_ != 0) http_.Cancel(in_flight_);
}

double Uplink::Now() const { return clock_.monotonic_s(); }

std::filesystem::path Uplink::BatchPath(uint64_t number) const {
  char name[40];
  // Padding to 12 digits makes name order equal number order, which PruneSetAside relies on to
  // find the oldest files. The buffer also has room for the 20 digits of the largest number.
  std::snprintf(name, sizeof name, "%s%012llu%s", kBatchPrefix, static_cast<unsigned long long>(number), kBatchSuffix);
  return options_.folder / name;
}

// Rebuilds the counters from three sources, as the state file may be older than the batches and
// the open batch. The state is read first, then the sealed batches, then the open lines, each of
// which can only raise the sequence number.
void Uplink::Recover() {
  uint64_t highest_seq = 0;
  if (const std::optional<std::string> text = ReadWhole(options_, options_.folder / kStateFile)) {
    const Json state = Json::parse(*text, nullptr, false);
    // A missing key reads as null, which is not an unsigned number, so a state file lacking any of
    // the three is treated as damaged as a whole.
    if (state.is_object() && state.value("nextSeq", Json()).is_number_unsigned() &&
        state.value("nextBatch", Json()).is_number_unsigned() && state.value("dropped", Json()).is_number_unsigned()) {
      next_seq_ = std::max<uint64_t>(state["nextSeq"].get<uint64_t>(), 1);
      next_batch_ = std::max<uint64_t>(state["nextBatch"].get<uint64_t>(), 1);
      dropped_pending_ = state["dropped"].get<uint64_t>();
    } else {
      SetAsideDamaged(options_.folder / kStateFile);
    }
  }

  // Collected before any is handled, because directory order is unspecified and damaged files are
  // renamed in the loop below. Sorting by number restores oldest first.
  std::vector<std::pair<uint64_t, std::filesystem::path>> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(options_.folder, ec)) {
    if (const std::optional<uint64_t> number = BatchNumberOf(entry.path())) found.emplace_back(*number, entry.path());
  }
  std::sort(found.begin(), found.end());
  for (const auto& [number, path] : found) {
    const std::optional<std::string> text = ReadWhole(options_, path);
    const Json body = text ? Json::parse(*text, nullptr, false) : Json();
    const bool whole = body.is_object() && body.contains("events") && body["events"].is_array() &&
                       std::all_of(body["events"].begin(), body["events"].end(),
                                   [](const Json& event) { return SeqOf(event).has_value(); });
    if (!whole) {
      SetAsideDamaged(path);
      // The number of a damaged batch is still used up, so a later batch cannot take the same
      // name.
      next_batch_ = std::max(next_batch_, number + 1);
      continue;
    }
    for (const Json& event : body["events"]) highest_seq = std::max(highest_seq, *SeqOf(event));
    PushBatch(Batch{number, body["events"].size(), text->size()});
    // A batch written after the state was last saved already carries the dropped count.
    if (number >= next_batch_) {
      next_batch_ = number + 1;
      dropped_pending_ = 0;
    }
  }
  // Enqueue does not save the state by itself, so the saved number can lag. With nextSeq 11 saved
  // and a sealed event 14, numbering goes on at 15.
  next_seq_ = std::max(next_seq_, highest_seq + 1);
  RecoverOpenBatch(highest_seq);
}

void Uplink::RecoverOpenBatch(uint64_t highestSealedSeq) {
  const std::filesystem::path path = options_.folder / kOpenFile;
  const std::optional<std::string> text = ReadWhole(options_, path);
  if (text) {
    size_t start = 0;
    size_t damaged = 0;
    while (start < text->size()) {
      size_t end = text->find('\n', start);
      // A last line without its line end was cut short by a kill.
      if (end == std::string::npos) {
        ++damaged;
        break;
      }
      const Json event = Json::parse(text->substr(start, end - start), nullptr, false);
      // If batch 1 to 50 was sealed and the open file still lists 1 to 50, all are skipped here;
      // taking them in again would send them twice under new batch ids.
      if (const std::optional<uint64_t> seq = SeqOf(event); seq && *seq <= highestSealedSeq) {
        // Sealed already: the run was killed between sealing and clearing the open batch.
      } else if (seq) {
        next_seq_ = std::max(next_seq_, *seq + 1);
        open_events_.push_back(Dump(event));
        // The extra byte is the line end, so the count matches the size of the file.
        open_bytes_ += open_events_.back().size() + 1;
      } else {
        ++damaged;
      }
      start = end + 1;
    }
    if (damaged > 0) Warn(options_, "left out " + std::to_string(damaged) + " damaged line(s) of the open batch");
  }
  open_since_ = Now();
  // What the previous run left open goes out first, in its own batch.
  if (!open_events_.empty()) {
    // Rewrites the file without its damaged or already sealed lines before sealing. Should the
    // seal fail, the events remain both in memory and in a clean open file.
    OpenSpoolFile();
    Seal();
  }
  EnforceBounds();
}

// Called after each change to the dropped count or the batch number, so that both survive a kill.
void Uplink::WriteState() {
  Json state;
  state["nextSeq"] = next_seq_;
  state["nextBatch"] = next_batch_;
  state["dropped"] = dropped_pending_;
  if (!WriteWhole(options_.folder / kStateFile, Dump(state))) Warn(options_, "cannot write the state file");
}

void Uplink::OpenSpoolFile() {
  if (open_file_.is_open()) return;
  // The events already in memory are rewritten whole, so a torn line of a previous run goes.
  std::string text;
  for (const std::string& event : open_events_) text += event + "\n";
  if (!WriteWhole(options_.folder / kOpenFile, text)) Warn(options_, "cannot write the open batch");
  open_file_.open(options_.folder / kOpenFile, std::ios::binary | std::ios::app);
  if (!open_file_) Warn(options_, "cannot open the open batch");
}

void Uplink::Enqueue(const std::string& name, bool oneTime, const UplinkFields& header, const UplinkFields& params) {
  Json event;
  event["id"] = RandomUuid();
  event["seq"] = next_seq_++;
  event["timeMs"] = clock_.unix_ms();
  event["name"] = name;
  event["oneTime"] = oneTime;
  event["header"] = Json::object();
  // A key given twice keeps its first position and takes the last value.
  for (const auto& [key, value] : header) event["header"][key] = value;
  event["params"] = Json::object();
  for (const auto& [key, value] : params) event["params"][key] = value;
  std::string line = Dump(event);

  // The age of a batch runs from its first event, not from the last seal.
  if (open_events_.empty()) open_since_ = Now();
  // Must come before the new line joins open_events_: opening writes out the events held in
  // memory, so the new one would otherwise land in the file twice.
  OpenSpoolFile();
  open_file_ << line << '\n';
  open_file_.flush();
  if (!open_file_) {
    Warn(options_, "cannot append to the open batch");
    // Clears the error so that the next event tries to write again. This event is still in memory,
    // and Seal builds its body from there, not from the file.
    open_file_.clear();
  }
  open_bytes_ += line.size() + 1;
  open_events_.push_back(std::move(line));
  if (open_events_.size() >= options_.max_batch_events) {
    Seal();
  } else {
    EnforceBounds();
  }
}

// The order guards against a kill at any step: the batch file is written first and the open file
// is removed last. A kill in between leaves events in both, which recovery sorts out by sequence
// number; the reverse order could lose them.
void Uplink::Seal() {
  if (open_events_.empty()) return;
  // Joined as text because each event is already serialised. The batch id is made once and stored
  // in the file, so every retry carries the same one.
  std::string body = "{\"batchId\":" + Dump(RandomUuid()) + ",\"installId\":" + Dump(options_.install_id) +
                     ",\"dropped\":" + std::to_string(dropped_pending_) + ",\"events\":[";
  for (size_t i = 0; i < open_events_.size(); ++i) {
    if (i > 0) body += ',';
    body += open_events_[i];
  }
  body += "]}";
  const uint64_t number = next_batch_;
  if (!WriteWhole(BatchPath(number), body)) {
    // The events stay in the open batch, on disk, for the next seal.
    Warn(options_, "cannot seal a batch");
    return;
  }
  PushBatch(Batch{number, open_events_.size(), body.size()});
  // Advanced only after the file is written, so a failed seal tries the same number again.
  next_batch_ = number + 1;
  dropped_pending_ = 0;
  WriteState();
  // Closing makes the next Enqueue start a new file through OpenSpoolFile.
  open_file_.close();
  std::error_code ec;
  std::filesystem::remove(options_.folder / kOpenFile, ec);
  open_events_.clear();
  open_bytes_ = 0;
  EnforceBounds();
}

size_t Uplink::SpooledEvents() const { return open_events_.size() + sealed_events_; }

void Uplink::PushBatch(const Batch& batch) {
  batches_.push_back(batch);
  sealed_events_ += batch.events;
  sealed_bytes_ += batch.bytes;
}

// Updates the queue and its totals together and leaves the file alone. References to the erased
// element end here, so callers copy or read what they need first.
void Uplink::EraseBatch(size_t index) {
  sealed_events_ -= batches_[index].events;
  sealed_bytes_ -= batches_[index].bytes;
  batches_.erase(batches_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Example with a limit of 5000: 100 sealed batches of 50 plus one open event make 5001, so the
// oldest batch goes and 4951 remain. The open batch and the one in flight are never dropped, so
// the total can stay above a limit when nothing else is left.
void Uplink::EnforceBounds() {
  for (;;) {
    if (open_events_.size() + sealed_events_ <= options_.max_spooled_events &&
        open_bytes_ + sealed_bytes_ <= options_.max_spooled_bytes) {
      return;
    }
    // The batch in flight stays: its answer may be on the way.
    const size_t oldest = in_flight_ != 0 ? 1 : 0;
    if (batches_.size() <= oldest) return;
    const Batch gone = batches_[oldest];
    RemoveBatch(gone);
    EraseBatch(oldest);
    dropped_pending_ += gone.events;
    dropped_total_ += gone.events;
    WriteState();
    Warn(options_, "spool full: dropped a batch of " + std::to_string(gone.events) + " event(s)");
  }
}

void Uplink::RemoveBatch(const Batch& batch) {
  std::error_code ec;
  std::filesystem::remove(BatchPath(batch.number), ec);
}

double Uplink::BackoffRemaining() const { return std::max(0.0, next_attempt_at_ - Now()); }

void Uplink::Update() {
  // Sealing comes first, so an aged batch can go out in the same call.
  if (!open_events_.empty() && Now() - open_since_ >= options_.max_batch_age_s) Seal();
  if (in_flight_ == 0 && !batches_.empty() && !options_.url.empty() && Now() >= next_attempt_at_) Send();
}

void Uplink::Send() {
  const Batch& batch = batches_.front();
  std::optional<std::string> body = ReadWhole(options_, BatchPath(batch.number));
  if (!body) {
    Warn(options_, "a sealed batch vanished from the spool");
    // The reference points into the queue, so the count is read before EraseBatch. The next Update
    // goes on with the following batch.
    dropped_pending_ += batch.events;
    dropped_total_ += batch.events;
    EraseBatch(0);
    WriteState();
    return;
  }
  HttpRequest request;
  request.method = HttpMethod::kPost;
  request.url = options_.url;
  request.headers = options_.headers;
  request.headers.emplace_back("Content-Type", "application/json");
  request.body = std::move(*body);
  request.timeout_s = options_.timeout_s;
  request.max_response_bytes = kMaxAnswerBytes;
  in_flight_ = http_.Send(std::move(request), [this](const HttpResponse& response) { OnAnswer(response); });
}

void Uplink::OnAnswer(const HttpResponse& response) {
  in_flight_ = 0;
  if (batches_.empty()) return;
  // Still the batch that was sent: new ones join at the back and EnforceBounds spares the front.
  // It is a copy, as it is used after the erase.
  const Batch batch = batches_.front();
  if (response.error == HttpError::kNone && response.status >= 200 && response.status < 300) {
    RemoveBatch(batch);
    EraseBatch(0);
    delivered_ += batch.events;
    attempts_ = 0;
    next_attempt_at_ = 0;
    return;
  }
  // Anything else, such as 400 or an unfollowed 302, is final and goes to SetAside.
  const bool transient =
      response.error != HttpError::kNone || response.status == 408 || response.status == 429 || response.status >= 500;
  if (transient) {
    Retry(response);
  } else {
    SetAside(batch, response);
  }
}

void Uplink::Retry(const HttpResponse& response) {
  ++attempts_;
  // With a minimum of 1 s the fourth failure gives 2^3 = 8 s, which jitter brings to between 4 and
  // 8 s. Capping the exponent at 30 keeps the power bounded however long an outage lasts.
  const double exponential = options_.min_backoff_s * std::pow(2.0, std::min(attempts_ - 1, 30));
  // Jitter in [0.5, 1] of the capped delay, so that clients cut off together do not come back together.
  double delay = std::min(exponential, options_.max_backoff_s) * (0.5 + random_.Next(0, 1001) / 2000.0);
  if (response.status == 429) {
    if (const std::optional<std::string> after = response.Header("Retry-After")) {
      int64_t seconds = 0;
      const auto [end, error] = std::from_chars(after->data(), after->data() + after->size(), seconds);
      // Only a plain number of seconds counts; the date form of the header fails the parse and
      // leaves the computed delay. With a cap of 300 s, a value of 120 raises a 3 s delay to 120,
      // and 900 gives 300.
      if (error == std::errc() && end == after->data() + after->size() && seconds > 0) {
        delay = std::max(delay, std::min(static_cast<double>(seconds), options_.max_backoff_s));
      }
    }
  }
  next_attempt_at_ = Now() + delay;
  Warn(options_,
       "batch not delivered (" +
           (response.error == HttpError::kNone ? "HTTP " + std::to_string(response.status) : std::string("no answer")) +
           "); retrying in " + std::to_string(static_cast<int64_t>(std::ceil(delay))) + " s");
}

void Uplink::SetAside(const Batch& batch, const HttpResponse& response) {
  std::filesystem::path aside = BatchPath(batch.number);
  aside += kRejectedSuffix;
  std::error_code ec;
  std::filesystem::rename(BatchPath(batch.number), aside, ec);
  EraseBatch(0);
  // The refusal concerned this batch alone, so the next one starts without its failure count or
  // delay.
  attempts_ = 0;
  next_attempt_at_ = 0;
  // Undelivered for good: reported as dropped with the next batch.
  dropped_pending_ += batch.events;
  dropped_total_ += batch.events;
  WriteState();
  Warn(options_, "batch refused with HTTP " + std::to_string(response.status) + "; set aside");
  PruneSetAside(kRejectedSuffix);
}

// Used for batch files and the state file alike during recovery.
void Uplink::SetAsideDamaged(const std::filesystem::path& path) {
  std::filesystem::path aside = path;
  aside += kDamagedSuffix;
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  // What cannot be kept for diagnosis must still not be read again.
  if (ec) std::filesystem::remove(path, ec);
  Warn(options_, "set aside a damaged spool file " + path.filename().string());
  PruneSetAside(kDamagedSuffix);
}

void Uplink::PruneSetAside(const std::string& suffix) {
  std::vector<std::filesystem::path> set_aside;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(options_.folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), std::string::npos, suffix) == 0) {
      set_aside.push_back(entry.path());
    }
  }
  // Names sort by batch number, oldest first, with the state file after the batches.
  std::sort(set_aside.begin(), set_aside.end());
  // With 10 files and a limit of 8 this removes indexes 0 and 1. Adding on the left avoids an
  // unsigned subtraction that would wrap when there are fewer files than the limit.
  for (size_t i = 0; i + options_.max_set_aside < set_aside.size(); ++i) std::filesystem::remove(set_aside[i], ec);
}

}  // namespace net
