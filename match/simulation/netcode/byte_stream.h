#pragma once

// A byte writer and reader with the default transport's widths, for bodies
// that stay inside the process (the in-process relay, tests): little-endian
// integers, byte arrays and strings as a 4-byte count and the bytes. The
// reader answers false, value unchanged, where the bytes run short.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "match/simulation/netcode/network_message.h"

namespace netcode {

static_assert(std::endian::native == std::endian::little, "the reader copies integers as they lie");

class ByteNetworkWriter final : public INetworkWriter {
 public:
  void Write(uint8_t value) override { bytes.push_back(value); }
  void Write(bool value) override { bytes.push_back(value ? 1 : 0); }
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

class ByteNetworkReader final : public INetworkReader {
 public:
  explicit ByteNetworkReader(std::span<const uint8_t> data) : data_(data) {}
  bool ReadByte(uint8_t& value) override { return Take(value); }
  bool ReadBoolean(bool& value) override {
    uint8_t byte = 0;
    if (!Take(byte)) return false;
    value = byte != 0;
    return true;
  }
  bool ReadInt16(int16_t& value) override { return Take(value); }
  bool ReadInt32(int32_t& value) override { return Take(value); }
  bool ReadBytesAndSize(std::vector<uint8_t>& out) override {
    uint32_t count = 0;
    if (!Peek(count) || count > data_.size() - position_ - sizeof(count)) return false;
    position_ += sizeof(count);
    out.assign(data_.begin() + position_, data_.begin() + position_ + count);
    position_ += count;
    return true;
  }
  bool ReadString(std::string& value) override {
    std::vector<uint8_t> bytes;
    if (!ReadBytesAndSize(bytes)) return false;
    value.assign(bytes.begin(), bytes.end());
    return true;
  }

 private:
  template <class T>
  bool Peek(T& value) const {
    if (data_.size() - position_ < sizeof(T)) return false;
    std::memcpy(&value, data_.data() + position_, sizeof(T));  // the host is little-endian (checked below)
    return true;
  }
  template <class T>
  bool Take(T& value) {
    if (!Peek(value)) return false;
    position_ += sizeof(T);
    return true;
  }
  std::span<const uint8_t> data_;
  size_t position_ = 0;
};

}  // namespace netcode
