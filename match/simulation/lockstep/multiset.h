#pragma once

// Multiset counts copies of equal elements and walks the distinct ones in the
// order in which they were first added since they were last absent. Adding,
// subtracting and counting are O(1) on average. Version() changes whenever the
// walk order changes (an element enters or leaves, or Clear), so a walker can
// tell that its position may be gone. Single-threaded.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>

namespace lockstep {

template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class Multiset {
 public:
  using const_iterator = typename std::list<T>::const_iterator;

  // A new element goes to the end of the walk with one copy; a present one
  // gains a copy and keeps its place (and its stored form).
  void Add(const T& item) {
    auto [entry, inserted] = entries_.try_emplace(item);
    if (inserted) {
      entry->second.position = order_.insert(order_.end(), item);
      ++version_;
    }
    ++entry->second.count;
  }

  // Removes one copy; the element leaves the walk with its last copy. An
  // absent element is ignored.
  void Subtract(const T& item) {
    const auto entry = entries_.find(item);
    if (entry == entries_.end()) return;
    if (--entry->second.count == 0) Erase(entry);
  }

  // Removes every copy; an absent element is ignored.
  void RemoveAll(const T& item) {
    const auto entry = entries_.find(item);
    if (entry != entries_.end()) Erase(entry);
  }

  // Number of copies, 0 when absent.
  int Count(const T& item) const {
    const auto entry = entries_.find(item);
    return entry == entries_.end() ? 0 : entry->second.count;
  }
  bool Contains(const T& item) const { return entries_.find(item) != entries_.end(); }
  // Number of distinct elements.
  size_t Size() const { return order_.size(); }
  bool Empty() const { return order_.empty(); }

  void Clear() {
    entries_.clear();
    order_.clear();
    ++version_;
  }

  // The distinct elements in walk order.
  const_iterator begin() const { return order_.begin(); }
  const_iterator end() const { return order_.end(); }
  uint64_t Version() const { return version_; }

 private:
  struct Entry {
    typename std::list<T>::iterator position;
    int count = 0;
  };
  using Entries = std::unordered_map<T, Entry, Hash, Equal>;

  void Erase(typename Entries::iterator entry) {
    order_.erase(entry->second.position);
    entries_.erase(entry);
    ++version_;
  }

  std::list<T> order_;
  Entries entries_;
  uint64_t version_ = 0;
};

}  // namespace lockstep
