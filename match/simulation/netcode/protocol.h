#pragma once

// A named, ordered catalogue of message types. Fold turns a message into one
// type-index byte (its position in the list) followed by its fields; Unfold
// turns such bytes back into a new message. The signature names every field
// type of the catalogue, so two builds can tell whether they agree. Immutable
// after construction; Fold and Unfold keep no state and never throw: a message
// that cannot be folded or unfolded is logged and answered with nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "match/simulation/netcode/scheme.h"
#include "match/simulation/netcode/utils.h"

namespace netcode {

class Protocol {
 public:
  struct Type {
    std::type_index id;
    std::unique_ptr<IHasScheme> (*create)();
  };
  template <SchemeMessage T>
  static Type TypeOf() {
    return {typeid(T), [] { return std::unique_ptr<IHasScheme>(std::make_unique<T>()); }};
  }

  // REQUIRES: at most 256 types, no type twice.
  Protocol(std::string name, std::vector<Type> types);

  const std::string& Name() const { return name_; }
  const std::string& Signature() const { return signature_; }
  size_t TypeCount() const { return types_.size(); }

  // The position of the message's exact run-time type (a subclass of a listed
  // type does not match), or nothing.
  std::optional<uint8_t> IndexOf(const IHasScheme& message) const;

  // Success: the folded bytes. A type outside the catalogue logs
  // "[IScheme] Type is not part of Protocol <name>"; a field the writer refuses
  // logs "[IScheme] Problem while serializing <name>" and the error's text;
  // both answer nothing. Reads the message's fields only.
  std::optional<std::vector<uint8_t>> Fold(const IHasScheme& message, ILog& log) const;
  // As Fold, into `out` (cleared first, its capacity reused). False on failure,
  // `out` then holds no meaningful bytes.
  bool FoldInto(const IHasScheme& message, std::vector<uint8_t>& out, ILog& log) const;

  // Success: a new message of the indexed type, filled from the bytes (bytes
  // after its last field are ignored). An index outside the catalogue logs
  // "[IScheme] Type is not part of Protocol <name>"; a field that cannot be read
  // (also the index byte of empty data) logs "[IScheme] Problem while
  // deserializing <name>" and then the error's text; both answer nullptr.
  std::unique_ptr<IHasScheme> Unfold(std::span<const uint8_t> bytes, ILog& log) const;
  // As Unfold, into an existing message (no allocation for fixed-size types).
  // False, with the same log lines, when the bytes are bad or index another
  // type than the message's; the message's fields may then be partly updated.
  bool UnfoldInto(std::span<const uint8_t> bytes, IHasScheme& message, ILog& log) const;

 private:
  void LogUnknownType(ILog& log) const;
  void LogReadError(ILog& log, std::string_view error) const;
  // Reads the index byte; nothing (after logging) when it is missing or unknown.
  std::optional<uint8_t> ReadIndex(SchemeReader& reader, ILog& log) const;

  // Fixed after construction.
  std::string name_;
  std::vector<Type> types_;
  std::string signature_;
};

}  // namespace netcode
