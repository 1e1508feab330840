#pragma once

// OfferSequence is a lazily walked sequence of a cache's offers: every step
// of a walk reads the cache's current lists through the cache's seek
// function, so a walk that interleaves with a refresh sees the new content
// and a rule read from remote configuration is read when walked, not when
// the sequence was made. A sequence is cheap to copy and must not outlive
// its cache. Frame-loop only.

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace metagame {

// Where a walk stands: a list of the cache (segment) and a place in it.
struct OfferCursor {
  size_t segment = 0;
  size_t index = 0;
};

template <typename T>
class OfferSequence {
 public:
  // Moves the cursor to the first admitted offer at or after it and answers
  // it; null when none is left.
  using Seek = std::function<const T*(OfferCursor&)>;

  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    const T& operator*() const { return *current_; }
    const T* operator->() const { return current_; }
    Iterator& operator++() {
      ++cursor_.index;
      current_ = (*seek_)(cursor_);
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return current_ == nullptr; }

   private:
    friend class OfferSequence;
    Iterator(std::shared_ptr<const Seek> seek) : seek_(std::move(seek)) { current_ = (*seek_)(cursor_); }

    std::shared_ptr<const Seek> seek_;
    OfferCursor cursor_;
    const T* current_ = nullptr;
  };

  explicit OfferSequence(Seek seek) : seek_(std::make_shared<const Seek>(std::move(seek))) {}

  Iterator begin() const { return Iterator(seek_); }
  std::default_sentinel_t end() const { return {}; }
  bool Empty() const { return begin() == end(); }
  // One walk, kept: the pointers hold until the offers are replaced.
  std::vector<const T*> ToVector() const {
    std::vector<const T*> offers;
    for (const T& offer : *this) offers.push_back(&offer);
    return offers;
  }

 private:
  std::shared_ptr<const Seek> seek_;
};

}  // namespace metagame
