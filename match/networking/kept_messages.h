#pragma once

// KeptMessages holds what a client transport received, for the ids it was
// asked to keep, while those ids had no handler: copies of the bodies in
// arrival order, until the handler takes them (Release) or the link goes
// (Clear). It holds at most kMaxMessages bodies and kMaxBytes in all; what
// arrives past that is refused, so a flooding server cannot exhaust memory.
// Frame-loop only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace networking {

class KeptMessages {
 public:
  static constexpr size_t kMaxMessages = 16384;
  static constexpr size_t kMaxBytes = size_t{8} << 20;

  enum class StoreOutcome {
    NotKept,  // the id is not kept: the caller handles the message as usual
    Kept,
    Full,  // kept, but over the bounds: the caller logs and drops it
  };

  // Starts keeping `type` (again).
  void Keep(int16_t type);
  bool Keeps(int16_t type) const;
  // Copies `body` when `type` is kept and the bounds allow.
  StoreOutcome Store(int16_t type, std::span<const uint8_t> body);
  // True when bodies of `type` wait for their handler.
  bool Holds(int16_t type) const;
  // The ids whose bodies wait, each once.
  std::vector<int16_t> HeldTypes() const;
  // Stops keeping `type` and hands over its bodies, in arrival order.
  std::vector<std::vector<uint8_t>> Release(int16_t type);
  // Drops every body and keeps nothing more.
  void Clear();

 private:
  struct Message {
    int16_t type;
    std::vector<uint8_t> body;
  };

  std::vector<int16_t> types_;
  std::deque<Message> messages_;
  size_t bytes_ = 0;
};

}  // namespace networking
