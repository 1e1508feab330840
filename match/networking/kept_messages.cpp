/*
 * Queues copies of message bodies for chosen ids in one deque shared by all of them, so arrival
 * order holds within each id. Keep must come before Store for a body to be accepted, and Release
 * ends the keeping as it hands the bodies over. Between calls, bytes_ equals the summed size of
 * the queued bodies.
 */
#include "match/networking/kept_messages.h"

#include <algorithm>

namespace networking {

void KeptMessages::Keep(int16_t type) {
  if (!Keeps(type)) types_.push_back(type);
}

bool KeptMessages::Keeps(int16_t type) const { return std::ranges::find(types_, type) != types_.end(); }

KeptMessages::StoreOutcome KeptMessages::Store(int16_t type, std::span<const uint8_t> body) {
  if (!Keeps(type)) return StoreOutcome::NotKept;
  // The subtraction can't wrap, since bytes_ never exceeds kMaxBytes; adding body.size() to bytes_
  // instead could overflow.
  if (messages_.size() >= kMaxMessages || body.size() > kMaxBytes - bytes_) return StoreOutcome::Full;
  messages_.push_back({type, std::vector<uint8_t>(body.begin(), body.end())});
  bytes_ += body.size();
  return StoreOutcome::Kept;
}

bool KeptMessages::Holds(int16_t type) const {
  return std::ranges::any_of(messages_, [type](const Message& message) { return message.type == type; });
}

std::vector<int16_t> KeptMessages::HeldTypes() const {
  std::vector<int16_t> held;
  for (const Message& message : messages_) {
    if (std::ranges::find(held, message.type) == held.end()) held.push_back(message.type);
  }
  return held;
}

std::vector<std::vector<uint8_t>> KeptMessages::Release(int16_t type) {
  // Later bodies of this type get NotKept from Store until Keep is called again.
  std::erase(types_, type);
  std::vector<std::vector<uint8_t>> released;
  std::deque<Message> others;
  for (Message& message : messages_) {
    if (message.type == type) {
      bytes_ -= message.body.size();
      released.push_back(std::move(message.body));
    } else {
      others.push_back(std::move(message));
    }
  }
  messages_ = std::move(others);
  return released;
}

void KeptMessages::Clear() {
  types_.clear();
  messages_.clear();
  bytes_ = 0;
}

}  // namespace networking
