/*
 * Keeps tweens and callbacks in one time-sorted list and turns a single sequence time into
 * positions for them. The builder calls resolve the handle with AsSequence, claim a tween through
 * Adopt and hand it to Place, which grows duration as needed. During playback Render maps the
 * loop's local time to a timeline time, then walks the list with Forward or Backward, depending on
 * cursor_, the time shown last. Loop starts and resets go through Rewind, which takes cursor_ back
 * to 0.
 */
#include "platform/ui/tween_sequence.h"

#include <algorithm>
#include <cassert>

namespace ui {
namespace detail {
namespace {

class SequenceCore final : public TweenCore {
 public:
  struct Item {
    double at = 0.0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    bool fired = false;
  };

  using TweenCore::TweenCore;

  // Places `item` after every item starting at or before its time.
  void Place(Item item) {
    // Read before the move below empties item.tween. A callback has no length, so it lengthens the
    // sequence only when it sits past the end.
    const double end = item.at + (item.tween ? item.tween->FullDuration() : 0.0);
    auto it = std::upper_bound(items_.begin(), items_.end(), item.at,
                               [](double at, const Item& other) { return at < other.at; });
    // Join reads this, and callbacks and prepended tweens set it too: a Join right after Prepend
    // starts at 0.
    last_at_ = item.at;
    items_.insert(it, std::move(item));
    duration = std::max(duration, end);
  }
  // Moves all items by the same amount, so the list stays sorted, and the join point moves with
  // them.
  void Shift(double seconds) {
    for (Item& item : items_) item.at += seconds;
    duration += seconds;
    last_at_ += seconds;
  }
  double LastAt() const { return last_at_; }
  void Extend(double seconds) { duration += seconds; }

  void Release() override {
    TweenCore::Release();
    for (Item& item : items_) {
      if (item.tween) item.tween->Release();
    }
    items_.clear();
  }

 protected:
  void Render(int loop, double local, bool /*forward*/, bool fire) override {
    // An odd yoyo loop is mirrored: with duration 2, a local time of 0.5 shows the timeline at
    // 1.5.
    double t = loop_type == LoopType::kYoyo && loop % 2 == 1 ? duration - local : local;
    // The ease works on a fraction of the timeline, hence the guard against dividing by a zero
    // duration.
    if (ease_set && duration > 0.0) t = duration * EaseAt(static_cast<float>(t / duration));
    // Equal times count as forward, so a callback at 0 still fires when the first step shows time
    // 0.
    if (t >= cursor_) {
      Forward(t, fire);
    } else {
      Backward(t);
    }
    cursor_ = t;
  }
  void BeginLoop(int /*loop*/) override {
    // A yoyo loop begins where the last one ended, so nothing is rewound; Backward re-arms the
    // callbacks it passes.
    if (loop_type == LoopType::kYoyo) return;
    Rewind();
  }
  void OnReset() override { Rewind(); }
  void KillChildren() override {
    for (Item& item : items_) {
      if (item.tween) item.tween->MarkKilled(false);
    }
  }

 private:
  void Forward(double t, bool fire) {
    // By index: a callback may append to the sequence (placed for later).
    for (size_t i = 0; i < items_.size() && !killed; ++i) {
      Item& item = items_[i];
      // The list is sorted by start time, so nothing further on is due either.
      if (item.at > t) break;
      if (!item.tween) {
        if (item.fired) continue;
        // Set before the call, and also when fire is false: a silent move past a callback uses it
        // up until Backward or Rewind clears the flag.
        item.fired = true;
        if (fire && item.callback) {
          auto callback = item.callback;  // survives the sequence being killed inside it
          // The call may grow items_ and move its storage, so item must not be used after it.
          callback();
        }
        continue;
      }
      TweenCore& child = *item.tween;
      if (child.LinkLost() || child.killed) continue;
      const double ct = std::min(t - item.at, child.FullDuration());
      // A finished child stays clamped at its full length and is skipped here. The started test
      // lets a child begin when ct and its position are both 0.
      if (child.started && ct == child.position) continue;
      child.MoveTo(ct, fire);
    }
  }
  void Backward(double t) {
    for (size_t i = items_.size(); i-- > 0;) {
      Item& item = items_[i];
      if (!item.tween) {
        if (item.at > t) item.fired = false;
        continue;
      }
      TweenCore& child = *item.tween;
      if (child.LinkLost() || child.killed || !child.captured) continue;
      // A child that starts after t goes to its beginning: start 1 and t 0.5 give -0.5, clamped to
      // 0. One that ended before t stays at its full length and is not moved.
      const double ct = std::clamp(t - item.at, 0.0, child.FullDuration());
      if (ct != child.position) child.MoveTo(ct, false);
    }
  }
  // Every child back to its start, latest first, so the earliest writes last.
  void Rewind() {
    for (size_t i = items_.size(); i-- > 0;) {
      Item& item = items_[i];
      item.fired = false;
      if (item.tween && !item.tween->LinkLost() && !item.tween->killed) item.tween->ResetToStart();
    }
    cursor_ = 0.0;
  }

  // Sorted by start time, equal times in the order of adding; Forward's early exit depends on it.
  std::vector<Item> items_;
  double last_at_ = 0.0;
  double cursor_ = 0.0;  // the sequence time last shown within its loop
};

// Gives null for an empty or killed handle, which turns the builder calls into no-ops. The cast is
// unchecked and relies on core_ having been made by Create.
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core) {
  return core && !core->killed ? static_cast<SequenceCore*>(core.get()) : nullptr;
}

// Takes `tween` out of the world's free tweens into the sequence.
std::shared_ptr<TweenCore> Adopt(TweenCore& sequence, const std::shared_ptr<TweenCore>& child) {
  assert(child && !child->killed && !child->parent && child.get() != &sequence);
  // Repeats the assert for builds with NDEBUG, where a refused tween leaves the sequence as it
  // was.
  if (!child || child->killed || child->parent || child.get() == &sequence) return nullptr;
  child->parent = &sequence;
  // Has to happen before Place or Prepend reads FullDuration, which must be a finite length there.
  if (child->loops < 0) child->loops = 1;
  return child;
}

}  // namespace
}  // namespace detail

Sequence Sequence::Create(engine::World& world) {
  return Sequence(MakeTween(std::make_shared<detail::SequenceCore>(world)));
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* s = detail::AsSequence(core_)) {
    if (auto child = detail::Adopt(*s, tween.core_)) s->Place({s->duration, std::move(child), nullptr, false});
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* s = detail::AsSequence(core_)) {
    if (auto child = detail::Adopt(*s, tween.core_)) s->Place({s->LastAt(), std::move(child), nullptr, false});
  }
  return *this;
}

Sequence& Sequence::Insert(float at_seconds, const Tween& tween) {
  assert(at_seconds >= 0.0f);
  if (auto* s = detail::AsSequence(core_)) {
    if (auto child = detail::Adopt(*s, tween.core_)) {
      s->Place({std::max(at_seconds, 0.0f), std::move(child), nullptr, false});
    }
  }
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  if (auto* s = detail::AsSequence(core_)) {
    if (auto child = detail::Adopt(*s, tween.core_)) {
      // Shifting comes first; the other way round the new tween would be moved along with the
      // rest.
      s->Shift(child->FullDuration());
      s->Place({0.0, std::move(child), nullptr, false});
    }
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Grows the length but not the join point: after a 0.5 s Append at 0 and a 0.25 s interval, Join
  // still starts at 0 and Append at 0.75.
  if (auto* s = detail::AsSequence(core_)) s->Extend(std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = detail::AsSequence(core_)) s->Shift(std::max(seconds, 0.0f));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* s = detail::AsSequence(core_)) s->Place({s->duration, nullptr, std::move(callback), false});
  return *this;
}

Sequence& Sequence::InsertCallback(float at_seconds, std::function<void()> callback) {
  if (auto* s = detail::AsSequence(core_)) {
    s->Place({std::max(at_seconds, 0.0f), nullptr, std::move(callback), false});
  }
  return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> callback) {
  if (auto* s = detail::AsSequence(core_)) s->Place({s->LastAt(), nullptr, std::move(callback), false});
  return *this;
}

}  // namespace ui
