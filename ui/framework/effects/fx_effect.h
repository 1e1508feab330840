#pragma once

// The contract between the effect player and the effects it drives.
//
// FxEffect is an effect description: a shared, read-only asset of the view
// templates, always held by std::shared_ptr. GetImplementation returns a new
// implementation of its kind on every call; the base returns an FxNop.
//
// IFxImplementation animates one object through five operations, each
// taking the action's FxPayload, called in this order within one play:
//   1. SetInitialState: remember what the effect will change (and perhaps
//      put the object in its pre-play state);
//   2. Prepare: the action starts; take start values, show the clip's start;
//   3. ExecuteClip: show the clip at frame_time seconds of duration (the
//      normalised time frame_time / duration may leave [0, 1], and is NaN
//      for a zero duration);
//   4. Complete: show the clip's end (its start when the payload's Revert
//      is set);
//   5. ResetState: restore what SetInitialState remembered, once.
// An implementation never fails: an object that is gone, or lacks what its
// kind needs, is left alone. Frame-loop only.

#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/framework/effects/start_with_delay_event.h"

namespace framework::effects {

class FxEffect;

// What every implementation call is handed; made at each initialisation of
// an action, owned by it and shared with its implementation.
struct FxPayload {
  // The animated object (none when the action binds none, or it is gone).
  engine::Weak<engine::GameObject> Binding;
  std::shared_ptr<const FxEffect> EffectData;
  std::shared_ptr<StartWithDelayEvent> onActionStartWithDelay;
  engine::Weak<engine::GameObject> OriginTransform;
  bool Revert = false;
  engine::Weak<engine::GameObject> TargetTransform;
};

class IFxImplementation {
 public:
  virtual ~IFxImplementation() = default;
  virtual void SetInitialState(const FxPayload& payload) = 0;
  virtual void Prepare(const FxPayload& payload) = 0;
  virtual void ExecuteClip(const FxPayload& payload, double frameTime, double duration) = 0;
  virtual void Complete(const FxPayload& payload) = 0;
  virtual void ResetState(const FxPayload& payload) = 0;
};

// Does nothing in all five operations.
class FxNop final : public IFxImplementation {
 public:
  void SetInitialState(const FxPayload&) override {}
  void Prepare(const FxPayload&) override {}
  void ExecuteClip(const FxPayload&, double, double) override {}
  void Complete(const FxPayload&) override {}
  void ResetState(const FxPayload&) override {}
};

class FxEffect : public std::enable_shared_from_this<FxEffect> {
 public:
  virtual ~FxEffect() = default;
  // REQUIRES: this description is owned by a std::shared_ptr.
  virtual std::unique_ptr<IFxImplementation> GetImplementation() const { return std::make_unique<FxNop>(); }
  // What the payload lacks for this kind to work (a bound object, a
  // component on it, an origin, a template, a curve), or empty when nothing.
  virtual std::string MissingParts(const FxPayload&) const { return {}; }
};

}  // namespace framework::effects
