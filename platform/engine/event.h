#pragma once

// Event<Args...> is a list of listeners raised in the order they subscribed.
// Subscribe returns a Subscription that removes the listener when reset or
// destroyed. Listeners may subscribe or unsubscribe (themselves or others)
// while the event raises: a listener added during a raise is not called by
// that raise, a listener removed during a raise is not called after its
// removal; a listener may raise the event again, throw, or destroy the
// event. Frame-loop only: not thread-safe. The event may be destroyed
// before its subscriptions; they then do nothing.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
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
  // Destroyed by one of its listeners: the raise still walks the state, and frees it when it ends.
  ~Event() {
    if (state_->raising > 0) state_->self = std::move(state_);
  }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    const uint64_t id = state_->next_id++;
    state_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
    ++state_->live;
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto state = weak.lock()) state->Remove(id);
    });
  }

  void Raise(Args... args) const {
    // Stable against changes made by listeners, without copying the list or
    // a pointer per listener: walk by id, skipping ids given out during the
    // raise, and find each next entry afresh. Entries removed meanwhile stay,
    // marked, until the outermost raise ends, so a listener that removes
    // itself runs to its end; each listener lives on the heap, so entries
    // added meanwhile move none.
    State& state = *state_;
    const uint64_t end_id = state.next_id;
    ++state.raising;
    const RaiseEnd end{state};
    uint64_t next_id = 0;
    for (;;) {
      const auto it = state.LowerBound(next_id);
      if (it == state.entries.end() || it->id >= end_id) return;
      next_id = it->id + 1;
      if (it->removed) continue;
      Listener& listener = *it->listener;
      listener(args...);
    }
  }

  void Clear() {
    for (Entry& entry : state_->entries) state_->Remove(entry);
    state_->Compact();
  }
  bool Empty() const { return state_->live == 0; }
  size_t Count() const { return state_->live; }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Listener> listener;
    bool removed = false;
  };
  struct State {
    std::vector<Entry> entries;  // sorted by id: ids only grow and removal keeps the order
    uint64_t next_id = 1;
    size_t live = 0;  // entries not removed
    int raising = 0;  // raises under way, nested ones too
    std::shared_ptr<State> self;  // the state of an event destroyed during a raise

    void Remove(uint64_t id) {
      const auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                       [](const Entry& e, uint64_t value) { return e.id < value; });
      if (it != entries.end() && it->id == id) Remove(*it);
      Compact();
    }
    void Remove(Entry& entry) {
      if (entry.removed) return;
      entry.removed = true;
      --live;
    }
    // Drops the removed entries unless a raise is under way; the listeners go after the list is whole again, as
    // their end may change this event.
    void Compact() {
      if (raising > 0) return;
      const auto removed =
          std::stable_partition(entries.begin(), entries.end(), [](const Entry& e) { return !e.removed; });
      if (removed == entries.end()) return;
      const std::vector<Entry> dropped(std::make_move_iterator(removed), std::make_move_iterator(entries.end()));
      entries.erase(removed, entries.end());
    }
    typename std::vector<Entry>::const_iterator LowerBound(uint64_t id) const {
      return std::lower_bound(entries.begin(), entries.end(), id,
                              [](const Entry& e, uint64_t value) { return e.id < value; });
    }
  };
  // The end of one raise, also by an exception: the outermost drops the removed entries and an orphaned state.
  struct RaiseEnd {
    State& state;
    ~RaiseEnd() {
      --state.raising;
      const std::shared_ptr<State> orphaned = state.raising == 0 ? std::move(state.self) : nullptr;
      state.Compact();
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace engine
