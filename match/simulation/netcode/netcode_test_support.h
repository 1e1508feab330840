#pragma once

// Fakes for the netcode's tests: a recording log, a byte writer and reader
// with the default transport's widths, and a scripted gameplay client (over
// the networking layer's interfaces) whose transport records what is sent
// and delivers what a test hands it.

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "match/networking/network_reader_wrappers.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/networking/null_gameplay_client.h"
#include "match/simulation/netcode/gameplay_client.h"
#include "match/simulation/netcode/network_message.h"
#include "match/simulation/netcode/utils.h"

namespace netcode::testing {

class RecordingLog final : public ILog {
 public:
  // The view is copied into a string, since the caller's text may not outlive the call.
  void Write(LogLevel level, std::string_view text) override { lines.emplace_back(level, std::string(text)); }
  // Leaves out the levels and keeps the order of writing, so a test can compare messages with a
  // plain list of strings.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(line.second);
    return texts;
  }
  std::vector<std::pair<LogLevel, std::string>> lines;
};

// Little-endian, 4-byte counts; strings as a 4-byte count and the bytes.
class ByteNetworkWriter final : public INetworkWriter {
 public:
  void Write(uint8_t value) override { bytes.push_back(value); }
  void Write(bool value) override { bytes.push_back(value ? 1 : 0); }
  // Made unsigned first so that the shifts work on the plain bit pattern: -2 becomes 0xFFFE and is
  // written as FE FF.
  void Write(int16_t value) override { PutLittleEndian(static_cast<uint16_t>(value)); }
  void Write(int32_t value) override { PutLittleEndian(static_cast<uint32_t>(value)); }
  void WriteBytesAndSize(std::span<const uint8_t> data) override {
    PutLittleEndian(static_cast<uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
  }
  void WriteString(const std::string& text) {
    WriteBytesAndSize(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }
  std::vector<uint8_t> bytes;

 private:
  template <class U>
  void PutLittleEndian(U value) {
    for (size_t i = 0; i < sizeof(U); ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
};

// Keeps only a view, so the bytes must outlive the reader and any span it returns. position_ never
// passes the end of data_, which the unsigned subtractions below rely on.
class ByteNetworkReader final : public INetworkReader {
 public:
  explicit ByteNetworkReader(std::span<const uint8_t> data) : data_(data) {}
  uint8_t ReadByte() override { return Take<uint8_t>(); }
  bool ReadBoolean() override { return Take<uint8_t>() != 0; }
  int16_t ReadInt16() override { return Take<int16_t>(); }
  int32_t ReadInt32() override { return Take<int32_t>(); }
  std::vector<uint8_t> ReadBytesAndSize() override {
    const std::span<const uint8_t> view = ReadBytesAndSizeView();
    return std::vector<uint8_t>(view.begin(), view.end());
  }
  std::span<const uint8_t> ReadBytesAndSizeView() override {
    const auto count = Peek<uint32_t>();
    // The count is only peeked at, so a bad one throws with the position unmoved. Peek has shown
    // that four bytes remain, so the subtraction cannot wrap: with 7 bytes left and a count of 4,
    // only 3 follow, and it throws.
    if (count > data_.size() - position_ - sizeof(count)) throw core::FormatError("count beyond the body");
    position_ += sizeof(count);
    const std::span<const uint8_t> view(data_.data() + position_, count);
    position_ += count;
    return view;
  }
  std::string ReadString() override {
    const std::vector<uint8_t> bytes = ReadBytesAndSize();
    return std::string(bytes.begin(), bytes.end());
  }

 private:
  template <class T>
  T Peek() const {
    if (data_.size() - position_ < sizeof(T)) throw core::FormatError("body cut short");
    T value;
    std::memcpy(&value, data_.data() + position_, sizeof(T));  // the test host is little-endian
    return value;
  }
  template <class T>
  T Take() {
    // Peek throws before the position moves, so a failed read consumes nothing.
    const T value = Peek<T>();
    position_ += sizeof(T);
    return value;
  }
  std::span<const uint8_t> data_;
  size_t position_ = 0;
};

// A transport that records what is sent and delivers what a test hands it,
// both in the default transport's encoding.
class FakeClient final : public networking::IClient {
 public:
  struct Sent {
    int16_t messageId;
    bool reliable;
    std::vector<uint8_t> body;
  };

  bool Connected() const override { return true; }
  int32_t Ping() const override { return ping; }
  int32_t PacketsLost() const override { return packetsLost; }
  core::Event<>& OnDisconnectedHandler() override { return lost; }
  core::Event<int32_t>& OnErrorHandler() override { return error; }
  // Neither callback is ever called; the fake counts as connected from the start.
  void Connect(const std::string&, int32_t, std::function<void()>, std::function<void(int32_t)>) override {}
  void Disconnect() override {}
  void ForceDisconnect() override {}
  void Dispose() override {}
  void Send(int16_t messageId, const networking::IMessageBase& message) override { Record(messageId, true, message); }
  void SendUnreliable(int16_t messageId, const networking::IMessageBase& message) override {
    Record(messageId, false, message);
  }
  using networking::IClient::On;
  // A second registration for an id replaces the first.
  void On(int16_t messageId, networking::ReaderHandler handler) override { handlers[messageId] = std::move(handler); }
  void RemoveHandler(int16_t messageId) override { handlers.erase(messageId); }
  void StartLatencyMonitor(int32_t, std::function<void(std::vector<int16_t>)>) override {}
  void StopLatencyMonitor() override {}

  // Hands a packet body to the handler of its id; false when there is none.
  bool Deliver(int16_t messageId, std::span<const uint8_t> body) {
    auto it = handlers.find(messageId);
    if (it == handlers.end()) return false;
    networking::UdpLibraryNetworkReaderWrapper reader(body);
    // Copied because the handler may remove or replace its own registration, which would otherwise
    // destroy the function while it runs.
    const networking::ReaderHandler handler = it->second;
    handler(reader);
    return true;
  }

  int32_t ping = -1;
  int32_t packetsLost = 0;
  std::map<int16_t, networking::ReaderHandler> handlers;
  std::vector<Sent> sent;
  // Called inside Send, as a synchronous loop-back transport would.
  std::function<void(const Sent&)> onSend;
  core::Event<> lost;
  core::Event<int32_t> error;

 private:
  void Record(int16_t messageId, bool reliable, const networking::IMessageBase& message) {
    networking::UdpLibraryNetworkWriterWrapper writer;
    message.Serialize(writer);
    sent.push_back({messageId, reliable, writer.ToArray()});
    // The hook gets a copy: if it sends again, sent may grow and move its elements, leaving a
    // reference dangling. The message is already in sent when the hook runs.
    if (onSend) onSend(Sent(sent.back()));
  }
};

class FakeGameplayClient final : public networking::NullGameplayClient {
 public:
  struct EndReport {
    int32_t playerScore;
    int32_t opponentScore;
    std::string forfeiterId;
  };

  networking::IClient* Client() override { return &client; }
  // A separate event from client.lost; raising one does not raise the other.
  core::Event<>& OnDisconnectedHandler() override { return onDisconnected; }
  void SendEndMatch(int32_t playerScore, int32_t opponentScore, const std::string& forfeiterId) override {
    endReports.push_back({playerScore, opponentScore, forfeiterId});
  }
  // Only counts the call: no event is raised and client stays connected.
  void Disconnect() override { ++disconnects; }
  void Dispose() override { ++disposes; }

  FakeClient client;
  core::Event<> onDisconnected;
  std::vector<EndReport> endReports;
  int disconnects = 0;
  int disposes = 0;
};

// "0000803F 01" -> {0x00, 0x00, 0x80, 0x3F, 0x01}; spaces are ignored.
inline std::vector<uint8_t> Hex(std::string_view text) {
  std::vector<uint8_t> bytes;
  // -1 means that no first digit is pending, as 0 is itself a valid digit.
  int high = -1;
  for (char c : text) {
    int nibble = c >= '0' && c <= '9'   ? c - '0'
                 : c >= 'A' && c <= 'F' ? c - 'A' + 10
                 : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                        : -1;
    // Any character that is not a hex digit is skipped, not just spaces, and a pending digit
    // survives it. A 0x prefix would therefore go wrong: 0x01 yields 00, and the last 1 is dropped
    // as an unpaired digit.
    if (nibble < 0) continue;
    if (high < 0) {
      high = nibble;
    } else {
      bytes.push_back(static_cast<uint8_t>(high << 4 | nibble));
      high = -1;
    }
  }
  return bytes;
}

}  // namespace netcode::testing
