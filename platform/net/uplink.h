#pragma once

// Uplink delivers the events of one telemetry service to its collector in
// batches, with one promise: an event handed to Enqueue arrives once or is
// counted as dropped, never lost or doubled. It keeps that promise with a
// spool folder of its own:
//
//   open.jsonl          the open batch, one event a line, each appended
//                       (and flushed) before Enqueue returns, so a killed
//                       process loses nothing it was handed;
//   batch-<n>.json      a sealed batch, written whole under a temporary
//                       name and renamed, exactly the body that is POSTed;
//                       deleted only after a 2xx answer;
//   batch-<n>.json.rejected  a batch the collector refused for good (kept,
//                       a few, for diagnosis; its events count as dropped);
//   *.damaged           a spool file found cut short or unparsable at start
//                       (kept, a few, for diagnosis; never read again);
//   state.json          the next sequence number and batch number and the
//                       dropped count still to be reported.
//
// A batch is sealed when it holds max_batch_events, when it is
// max_batch_age_s old, and on Seal (the owner calls it at pause and quit).
// Batches go out oldest first, one at a time; network failures, time-outs,
// 408, 429 and 5xx retry the same batch (same batch id, so the collector
// drops what it already has) after a capped, jittered back-off (429's
// Retry-After raising it); any other answer sets the batch aside with a
// warning and the next one goes. Beyond max_spooled_events or
// max_spooled_bytes the oldest waiting batch is removed and its events are
// counted as dropped; the count travels in the next sealed batch. A batch or
// state file cut short or unparsable is set aside with a warning and the
// rest is sent; damaged lines of the open batch are left out with a warning.
// Nothing logged ever holds a header, a body or a value. Frame-loop only.
//
// Body (JSON, keys in this order): {"batchId", "installId", "dropped",
// "events": [{"id", "seq", "timeMs", "name", "oneTime", "header": {...},
// "params": {...}}]}, header and params in the order given.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/random.h"
#include "platform/net/http_client.h"

namespace net {

// 128 random bits as a version-4 UUID text (lower-case, hyphenated).
std::string RandomUuid();

using UplinkFields = std::vector<std::pair<std::string, std::string>>;

struct UplinkOptions {
  // A name for logs ("analytics", "monitoring").
  std::string name = "uplink";
  // Where batches are POSTed; empty: events are spooled and never sent.
  std::string url;
  // Sent with every batch (the API key rides here; never logged).
  HttpHeaders headers;
  std::filesystem::path folder;
  std::string install_id;
  size_t max_batch_events = 50;
  double max_batch_age_s = 10;
  size_t max_spooled_events = 5000;
  size_t max_spooled_bytes = 2 * 1024 * 1024;
  size_t max_set_aside = 8;
  int32_t timeout_s = 15;
  double min_backoff_s = 1;
  double max_backoff_s = 300;
  // Where warnings go (the texts hold no header, body or value); empty: standard error.
  std::function<void(const std::string&)> log_warning;
};

struct UplinkClock {
  // Seconds on a clock that never goes back: batch ages and back-offs.
  std::function<double()> monotonic_s;
  // The wall clock in Unix milliseconds: event times.
  std::function<int64_t()> unix_ms;
};

class Uplink {
 public:
  // Opens the spool in options.folder (creating it), removes damaged files
  // and seals what a previous run left open. `clock` members left empty read
  // the steady and system clocks. REQUIRES: `http` outlives the uplink.
  Uplink(IHttpClient& http, UplinkOptions options, UplinkClock clock = {}, int32_t seed = 0);
  // Cancels a send in flight; its batch is sent again by the next run.
  ~Uplink();
  Uplink(const Uplink&) = delete;
  Uplink& operator=(const Uplink&) = delete;

  // Adds an event to the open batch, on disk before this returns.
  void Enqueue(const std::string& name, bool oneTime, const UplinkFields& header, const UplinkFields& params);
  // Seals the open batch, if it has events.
  void Seal();
  // Seals an aged batch and starts the oldest batch's send when none is in
  // flight and its back-off is over.
  void Update();

  // Since construction.
  uint64_t DeliveredEvents() const { return delivered_; }
  uint64_t DroppedEvents() const { return dropped_total_; }
  // Sealed and open, not yet delivered.
  size_t SpooledEvents() const;
  size_t SealedBatches() const { return batches_.size(); }
  bool InFlight() const { return in_flight_ != 0; }
  // Seconds until the next attempt may start (0: now).
  double BackoffRemaining() const;

 private:
  struct Batch {
    uint64_t number = 0;
    size_t events = 0;
    size_t bytes = 0;
  };

  std::filesystem::path BatchPath(uint64_t number) const;
  void Recover();
  void RecoverOpenBatch(uint64_t highestSealedSeq);
  void WriteState();
  void OpenSpoolFile();
  void EnforceBounds();
  void RemoveBatch(const Batch& batch);
  void PushBatch(const Batch& batch);
  void EraseBatch(size_t index);
  void Send();
  void OnAnswer(const HttpResponse& response);
  void Retry(const HttpResponse& response);
  void SetAside(const Batch& batch, const HttpResponse& response);
  void SetAsideDamaged(const std::filesystem::path& path);
  // Keeps the newest max_set_aside files ending in `suffix`.
  void PruneSetAside(const std::string& suffix);
  double Now() const;

  IHttpClient& http_;
  const UplinkOptions options_;
  UplinkClock clock_;
  engine::SeededRandom random_;

  // Spool state.
  uint64_t next_seq_ = 1;
  uint64_t next_batch_ = 1;
  uint64_t dropped_pending_ = 0;  // dropped, not yet reported in a sealed batch
  std::deque<Batch> batches_;     // sealed, oldest first
  size_t sealed_events_ = 0;
  size_t sealed_bytes_ = 0;
  std::vector<std::string> open_events_;  // each one compact JSON object
  size_t open_bytes_ = 0;
  double open_since_ = 0;
  std::ofstream open_file_;

  // Sending.
  uint64_t in_flight_ = 0;  // the request id, 0 when none
  int attempts_ = 0;        // failed attempts of the front batch
  double next_attempt_at_ = 0;

  uint64_t delivered_ = 0;
  uint64_t dropped_total_ = 0;
};

}  // namespace net
