/*
 * Turns messages into bytes and back through an ordered catalogue, where a type's position in the
 * list is the first byte of its folded form. A message names its fields in one Serialize method,
 * and the scheme object passed to it decides whether they are added to the signature, written or
 * read. Writer and reader remember a failure, so the code here runs Serialize to its end, then
 * asks Failed() and logs the stored error.
 */
#include "match/simulation/netcode/protocol.h"

#include <cassert>

namespace netcode {

namespace {
// State-sync messages are a few dozen bytes (the largest sent every step is
// 102): one allocation covers them.
constexpr size_t kFoldReserveBytes = 128;
}  // namespace

Protocol::Protocol(std::string name, std::vector<Type> types) : name_(std::move(name)), types_(std::move(types)) {
  assert(types_.size() <= format::kMaxProtocolTypes);
  SchemeSignature signature(name_);
  for (size_t i = 0; i < types_.size(); ++i) {
    // A repeated type would fold under its first position only, since IndexOf stops at the first
    // match.
    for (size_t j = 0; j < i; ++j) assert(types_[j].id != types_[i].id);
    // The signature comes from a freshly created message, so it covers the fields that Serialize
    // visits on default values.
    types_[i].create()->Serialize(signature);
  }
  signature_ = signature.Signature();
}

std::optional<uint8_t> Protocol::IndexOf(const IHasScheme& message) const {
  // typeid of a reference to a polymorphic object gives its run-time type, which is why a subclass
  // gets no index from its listed base.
  const std::type_index id = typeid(message);
  for (size_t i = 0; i < types_.size(); ++i) {
    // The cast loses nothing: with at most 256 types the last position is 255.
    if (types_[i].id == id) return static_cast<uint8_t>(i);
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> Protocol::Fold(const IHasScheme& message, ILog& log) const {
  std::vector<uint8_t> bytes;
  bytes.reserve(kFoldReserveBytes);
  if (!FoldInto(message, bytes, log)) return std::nullopt;
  return bytes;
}

bool Protocol::FoldInto(const IHasScheme& message, std::vector<uint8_t>& out, ILog& log) const {
  out.clear();
  const std::optional<uint8_t> index = IndexOf(message);
  if (!index) {
    LogUnknownType(log);
    return false;
  }
  SchemeWriter writer(out);
  writer.Write(*index);
  // A writer only reads the fields, so the message is left as it was.
  const_cast<IHasScheme&>(message).Serialize(writer);
  if (writer.Failed()) {
    Utils::Log(log, "[IScheme] Problem while serializing " + name_);
    Utils::Log(log, SchemeErrorText(writer.Error()));
    return false;
  }
  return true;
}

std::unique_ptr<IHasScheme> Protocol::Unfold(std::span<const uint8_t> bytes, ILog& log) const {
  SchemeReader reader(bytes);
  const std::optional<uint8_t> index = ReadIndex(reader, log);
  if (!index) return nullptr;
  std::unique_ptr<IHasScheme> message = types_[*index].create();
  message->Serialize(reader);
  if (reader.Failed()) {
    LogReadError(log, SchemeErrorText(reader.Error()));
    return nullptr;
  }
  return message;
}

bool Protocol::UnfoldInto(std::span<const uint8_t> bytes, IHasScheme& message, ILog& log) const {
  SchemeReader reader(bytes);
  const std::optional<uint8_t> index = ReadIndex(reader, log);
  if (!index) return false;
  // Compared before a field is read, so a message of the wrong type keeps its values.
  if (types_[*index].id != std::type_index(typeid(message))) {
    LogReadError(log, "type index " + std::to_string(*index) + " names another message type");
    return false;
  }
  message.Serialize(reader);
  if (reader.Failed()) {
    LogReadError(log, SchemeErrorText(reader.Error()));
    return false;
  }
  return true;
}

std::optional<uint8_t> Protocol::ReadIndex(SchemeReader& reader, ILog& log) const {
  const uint8_t index = reader.ReadByte();
  if (reader.Failed()) {
    LogReadError(log, SchemeErrorText(reader.Error()));
    return std::nullopt;
  }
  // With twelve types the valid indexes are 0 to 11, so byte 0x0C is refused here, before types_
  // is indexed with it.
  if (index >= types_.size()) {
    LogUnknownType(log);
    return std::nullopt;
  }
  return index;
}

void Protocol::LogUnknownType(ILog& log) const { Utils::Log(log, "[IScheme] Type is not part of Protocol " + name_); }

void Protocol::LogReadError(ILog& log, std::string_view error) const {
  Utils::Log(log, "[IScheme] Problem while deserializing " + name_);
  Utils::Log(log, error);
}

}  // namespace netcode
