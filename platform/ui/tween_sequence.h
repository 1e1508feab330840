#pragma once

// Sequence is a tween made of other tweens and callbacks placed on one
// timeline: Append puts a tween after everything so far, Join starts it
// together with the previous Append, Join or Insert, Insert places it at a
// time, intervals add pauses, callbacks run when the timeline reaches their
// time. The sequence then behaves as one tween (delay, loops, pause, restart,
// complete, goto, kill, callbacks) and owns its children: they no longer
// advance on their own, their own control calls are ignored, and endless
// children play one loop. The sequence's timeline runs linearly until
// SetEase is called on the sequence itself; its easing then maps the whole
// timeline (each child keeps its own on top). Going forward, the children are
// reached in the order of their start times (the order of adding among equal
// times), so a later tween reads its start value after an earlier one wrote
// its end. A restart loop puts every child back to its start, and the
// callbacks run again in every loop; the backward half of a yoyo loop writes
// values only. Frame-loop only.

#include <functional>
#include <memory>

#include "platform/ui/tween.h"

namespace ui {

class Sequence : public Tween {
 public:
  Sequence() = default;
  // A new empty, playing sequence of `world`.
  static Sequence Create(engine::World& world);

  // Each REQUIRES: `tween` is active and neither in a sequence nor this one.
  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  // REQUIRES: at_seconds >= 0.
  Sequence& Insert(float at_seconds, const Tween& tween);
  // Shifts everything so far by the tween's length and puts it at 0.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at_seconds, std::function<void()> callback);
  Sequence& JoinCallback(std::function<void()> callback);

 private:
  explicit Sequence(Tween tween) : Tween(std::move(tween)) {}
};

inline Sequence NewSequence(engine::World& world) { return Sequence::Create(world); }

}  // namespace ui
