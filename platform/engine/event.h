#pragma once

// Event<Args...> is a list of listeners raised in the order they subscribed.
// Subscribe returns a Subscription that removes the listener when reset or
// destroyed. Listeners may subscribe or unsubscribe (themselves or others)
// while the event raises: a listener added during a raise is not called by
// that raise, a listener removed during a raise is not called after its
// removal. Frame-loop only: not thread-safe. The event may be destroyed
// before its subscriptions; they then do nothing.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto fn = std::exchange(unsubscribe_, nullptr)) fn();
  }
  // Keeps the listener for the event's whole life.
  void Release() { unsubscribe_ = nullptr; }
  bool Active() const { return static_cast<bool>(unsubscribe_); }

 private:
  std::function<void()> unsubscribe_;
};

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    const uint64_t id = state_->next_id++;
    state_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto state = weak.lock()) state->Remove(id);
    });
  }

  void Raise(Args... args) const {
    // Stable against changes made by listeners, without copying the list:
    // walk by id, skipping ids given out during the raise, and find each
    // next entry afresh (ones removed meanwhile are gone from the list).
    const std::shared_ptr<State> state = state_;
    const uint64_t end_id = state->next_id;
    uint64_t next_id = 0;
    for (;;) {
      const auto it = state->LowerBound(next_id);
      if (it == state->entries.end() || it->id >= end_id) return;
      next_id = it->id + 1;
      const std::shared_ptr<Listener> listener = it->listener;  // it may unsubscribe itself
      (*listener)(args...);
    }
  }

  void Clear() { state_->entries.clear(); }
  bool Empty() const { return state_->entries.empty(); }
  size_t Count() const { return state_->entries.size(); }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Listener> listener;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t next_id = 1;
    void Remove(uint64_t id) {
      std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    // Entries stay sorted by id: ids only grow and removal keeps the order.
    typename std::vector<Entry>::const_iterator LowerBound(uint64_t id) const {
      return std::lower_bound(entries.begin(), entries.end(), id,
                              [](const Entry& e, uint64_t value) { return e.id < value; });
    }
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
