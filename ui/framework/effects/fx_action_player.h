#pragma once

// FxActionPlayer is the timed effect player of view templates: a component
// holding a fixed list of FxActions that screens play forward when a view
// shows and in reverse when it leaves, chaining their next step on the
// completion callback. While a play runs it may cover the screen with an
// input-blocking backdrop (one at most, in the root scene) and freeze chosen
// scroll views.
//
// Clocks are doubles in seconds; the frame step is the world's game-time
// step of the frame, widened. The player advances once per frame after
// every LateUpdate (World::AddPostLateUpdateHook), and only while it is
// active and enabled, so an inactive player's play pauses where it was.
// Advance: every action in list order: an Idle one whose delay the player
// clock (as it stood at the advance's start) has reached is prepared, then a
// Playing one is updated in that same advance; when every action is
// Completed the play completes: the backdrop goes, the scroll views are
// released, and the stored callback is taken out and called (so a callback
// that plays again keeps its own). The clock then runs on at time scale
// 1 (forward) or 2 (reverse) x the frame step.
//
// A reverse play is not the sequence played backwards: every action keeps
// its delay and plays its own clip end to start (an action whose template
// revert is set plays forwards), and all clocks run twice as fast.
//
// Beyond the bare sequence: a play of an empty list completes at the next
// advance; Stop, and destroying the player, also remove the backdrop and
// release the scroll views; a forward play clears every action's
// wasReverted. Callbacks are called at
// most once per play, inside the advance, never inside Play; a replaced
// callback is never called. Frame-loop only.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/framework/effects/backdrop_input_block.h"
#include "ui/framework/effects/fx_action.h"

namespace framework::effects {

class FxActionPlayer : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // ---- Template fields ----
  bool blockInput = false;
  // The template name of the backdrop (built around a BackdropInputBlock).
  std::string inputBlockPrefab;
  // Objects whose recycling list, or else scroll view, is frozen while a
  // play runs.
  std::vector<engine::Weak<engine::GameObject>> blockScrolls;

  // ---- Operations ----
  // Resets the player, stores the callback, and starts a forward play whose
  // clock starts at -delay (0 for a delay that is not positive).
  void Play(double delay = 0.0, Callback callback = nullptr);
  // Blocks and freezes, resets the player, toggles every action's revert
  // flag, and starts a reverse play.
  void PlayReverse(double delay = 0.0, Callback callback = nullptr);
  // Abandons the play without its callback and puts every action back in
  // its initial state.
  void Stop();
  // Jumps every running action to its end; the play completes in the next
  // advance. Actions still waiting for their delay are marked Completed.
  void Complete();
  // The largest delay + duration over the actions; 0 without actions.
  double GetDuration() const;
  bool IsPlaying() const { return playing_; }
  void AddAction(FxAction action);
  void AddAction(std::vector<FxAction> actions);
  void ClearActions() { actions_.clear(); }
  // Shows or hides the bound object of every action.
  void SetActionObjectsEnabled(bool enabled);

  std::vector<FxAction>& Actions() { return actions_; }
  const std::vector<FxAction>& Actions() const { return actions_; }

  // ---- Test hooks ----
  double ElapsedTime() const { return elapsed_time_; }
  double TimeScale() const { return time_scale_; }
  bool InReverse() const { return in_reverse_; }
  BackdropInputBlock* InputBlockerInstance() const { return input_blocker_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Advance();
  void ResetPlayer();
  void ToggleReverts();
  void InitialiseActions();
  void AddInputBlock();
  void RemoveInputBlock();
  void SetScrollsEnabled(bool enabled);
  void RunCompletion();

  // Frame-loop state.
  std::vector<FxAction> actions_;
  Callback on_complete_callback_;
  double elapsed_time_ = 0.0;
  double time_scale_ = 1.0;
  bool playing_ = false;
  bool in_reverse_ = false;
  engine::Weak<BackdropInputBlock> input_blocker_;
  // The root object the backdrop's template built.
  engine::Weak<engine::GameObject> input_blocker_root_;
  // Counts Play, PlayReverse and Stop: an advance ends when a listener or a
  // callback started another play or stopped this one.
  uint64_t play_generation_ = 0;
  engine::Subscription advance_;
};

// Plays `player` forward (or in reverse) after `delay`; runs `completion` at
// once when the template has no player.
inline void PlayOrComplete(const engine::Weak<FxActionPlayer>& player, bool reverse, double delay,
                           FxActionPlayer::Callback completion) {
  FxActionPlayer* effect = player.Get();
  if (!effect) {
    if (completion) completion();
  } else if (reverse) {
    effect->PlayReverse(delay, std::move(completion));
  } else {
    effect->Play(delay, std::move(completion));
  }
}

}  // namespace framework::effects
