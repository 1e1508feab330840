/*
 * Collects a match's transmissions as index entries into one byte buffer and turns them into
 * replay records when an end is reported. RecordTransmission fills entries_ and data_, stamping
 * each entry with tick_; RecordEnd reads them and hands the result to the room. Once Stop has run,
 * both return at once.
 */
#include "server/rooms/replay_recorder.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/logging/logger.h"
#include "match/networking/match_ended_message.h"
#include "match/networking/wire_format.h"
#include "server/rooms/gameplay_match_server.h"

namespace server::rooms {

using networking::InputMessageType;

void ReplayRecorder::RecordTransmission(uint8_t seat, bool reliable, std::span<const uint8_t> data) {
  if (stopped_) return;
  if (data.size() > networking::wire::kLegacyNetMaxByteCount) {
    Stop("a transmission larger than a replay file holds");
    return;
  }
  // Both sums count the new transmission, so a recording may reach a bound exactly, and the one
  // that would pass it is not kept.
  if (entries_.size() + 1 > kMaxEntries || data_.size() + data.size() > kMaxDataBytes) {
    Stop("its bound");
    return;
  }
  // The offset is the buffer's size before the bytes go in: after 3 bytes, a transmission of 2
  // gets offset 3.
  entries_.push_back({tick_, static_cast<uint32_t>(data_.size()), static_cast<uint32_t>(data.size()), seat, reliable});
  data_.insert(data_.end(), data.begin(), data.end());
}

void ReplayRecorder::Stop(const char* reason) {
  core::Logger::LogWarning(
      "Replay of match {MatchId} no longer recorded after {Entries} entries and {Bytes} bytes: past {Reason}; no "
      "replay is stored",
      match_id_, entries_.size(), data_.size(), std::string(reason));
  // The log line above needs the counts, so the buffers are emptied after it.
  stopped_ = true;
  entries_ = {};
  data_ = {};
}

void ReplayRecorder::RecordEnd(const MatchEndReport& report) {
  if (stopped_) return;
  std::vector<networking::Replay::Input> inputs;
  inputs.reserve(entries_.size() + 1);
  networking::InputMessageHistory history;
  // entries_ is only read here, so a later end stores the same transmissions again with its own
  // end, not the earlier one.
  for (const Entry& entry : entries_) {
    const auto bytes = std::span<const uint8_t>(data_).subspan(entry.offset, entry.size);
    auto body = std::make_shared<const networking::TransmissionInput>(entry.seat, entry.reliable,
                                                                      std::vector<uint8_t>(bytes.begin(), bytes.end()));
    inputs.push_back({entry.tick, InputMessageType::Transmission, nullptr});
    history.AddInputMessage(entry.tick, networking::InputMessage({{InputMessageType::Transmission, std::move(body)}}));
  }
  inputs.push_back({tick_, InputMessageType::MatchEnd, nullptr});
  history.AddInputMessage(tick_, networking::InputMessage({{InputMessageType::MatchEnd,
                                                            std::make_shared<const networking::ReplayMatchEndedMessage>(
                                                                report.ScoresByTeam, report.ForfeitedByTeam)}}));
  try {
    room_.UploadReplay(report.MatchId, std::move(inputs), std::move(history));
  } catch (const std::exception& e) {
    core::Logger::LogError("Replay {ReportId} of match {MatchId} not stored: {Error}", report.MatchId, match_id_,
                           std::string(e.what()));
  }
}

}  // namespace server::rooms
