#pragma once

// RecentCalls<T> is what a desktop stand-in keeps of the calls it received:
// the last `capacity` of them in order, the oldest dropped and counted when a
// new one comes, so that a program that keeps a stand-in for as long as it
// lives (nothing installed in its place) holds bounded memory. It reads like
// a vector, for tests. Not thread-safe: the owner locks when it must.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace native {

template <typename T>
class RecentCalls {
 public:
  // Why 1024: more than any test or a whole start-up records, little to keep for a whole run.
  static constexpr size_t kDefaultCapacity = 1024;

  using value_type = T;
  using iterator = typename std::deque<T>::iterator;
  using const_iterator = typename std::deque<T>::const_iterator;

  // REQUIRES: capacity > 0.
  explicit RecentCalls(size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  void push_back(T call) {
    if (calls_.size() == capacity_) {
      calls_.pop_front();
      ++dropped_;
    }
    calls_.push_back(std::move(call));
  }
  template <typename... Args>
  void emplace_back(Args&&... args) {
    push_back(T(std::forward<Args>(args)...));
  }
  // Forgets the kept calls; the dropped count stays.
  void clear() { calls_.clear(); }

  size_t size() const { return calls_.size(); }
  bool empty() const { return calls_.empty(); }
  const T& operator[](size_t index) const { return calls_[index]; }
  const T& front() const { return calls_.front(); }
  const T& back() const { return calls_.back(); }
  const_iterator begin() const { return calls_.begin(); }
  const_iterator end() const { return calls_.end(); }
  // The calls dropped to make room, since construction.
  size_t Dropped() const { return dropped_; }

  friend bool operator==(const RecentCalls& kept, const std::vector<T>& calls) {
    return std::equal(kept.begin(), kept.end(), calls.begin(), calls.end());
  }

 private:
  size_t capacity_;
  std::deque<T> calls_;
  size_t dropped_ = 0;
};

}  // namespace native
