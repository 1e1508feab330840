/*
 * Runs a list of actions on one shared clock. Play, PlayReverse and Stop reset the actions and
 * initialise them last, so that flags changed in between reach the new payloads. Advance then
 * starts and updates the actions frame by frame and hands over to RunCompletion once all are
 * finished. play_generation_ ties the two sides together: a start or stop made from inside an
 * advance makes that advance give up.
 */
#include "ui/framework/effects/fx_action_player.h"

#include <algorithm>
#include <limits>

#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/framework.h"

namespace framework::effects {
namespace {

// The start delay is a negative clock: with 0.5 the clock starts at -0.5, so an action whose own
// delay is 0.25 is due after 0.75 seconds, or 0.375 in a reverse play at time scale 2.
double StartClock(double delay) { return delay > std::numeric_limits<double>::denorm_min() ? -delay : 0.0; }

}  // namespace

void FxActionPlayer::Play(double delay, Callback callback) {
  ++play_generation_;
  ResetPlayer();
  // Must follow ResetPlayer, whose toggling back sets wasReverted again. If it stayed set, an
  // action with playOnRevert off would complete without playing.
  for (FxAction& action : actions_) action.ClearWasReverted();
  on_complete_callback_ = std::move(callback);
  time_scale_ = 1.0;
  playing_ = true;
  elapsed_time_ = StartClock(delay);
  if (blockInput) AddInputBlock();
  SetScrollsEnabled(false);
  InitialiseActions();
}

void FxActionPlayer::PlayReverse(double delay, Callback callback) {
  ++play_generation_;
  if (blockInput) AddInputBlock();
  SetScrollsEnabled(false);
  // Undoes the flip of an earlier reverse play first, so the toggle below starts from the
  // template's flags. Without it, a second reverse play in a row would run forwards.
  ResetPlayer();
  ToggleReverts();
  on_complete_callback_ = std::move(callback);
  time_scale_ = 2.0;
  in_reverse_ = true;
  playing_ = true;
  elapsed_time_ = StartClock(delay);
  InitialiseActions();
}

void FxActionPlayer::Stop() {
  ++play_generation_;
  ResetPlayer();
  in_reverse_ = false;
  playing_ = false;
  RemoveInputBlock();
  SetScrollsEnabled(true);
  InitialiseActions();
}

void FxActionPlayer::Complete() {
  for (FxAction& action : actions_) action.CompleteAction();
}

// Covers one cycle at forward speed, without the start delay or pauses between loops: actions of
// 0.5 + 1.0 and 0 + 1.2 give 1.5.
double FxActionPlayer::GetDuration() const {
  double longest = 0.0;
  for (const FxAction& action : actions_) longest = std::max(longest, action.delay + action.duration);
  return longest;
}

void FxActionPlayer::AddAction(FxAction action) { actions_.push_back(std::move(action)); }

void FxActionPlayer::AddAction(std::vector<FxAction> actions) {
  for (FxAction& action : actions) actions_.push_back(std::move(action));
}

void FxActionPlayer::SetActionObjectsEnabled(bool enabled) {
  for (const FxAction& action : actions_) {
    if (engine::GameObject* bound = action.Binding()) bound->SetActive(enabled);
  }
}

void FxActionPlayer::OnEnable() {
  engine::Weak<FxActionPlayer> self(this);
  advance_ = GetWorld().AddPostLateUpdateHook([self] {
    if (FxActionPlayer* player = self.Get()) player->Advance();
  });
  if (engine::GameObject* backdrop = input_blocker_root_.Get()) backdrop->SetActive(true);
}

void FxActionPlayer::OnDisable() {
  advance_.Reset();
  // The backdrop lives in the root scene, outside the player's own hierarchy, so it has to be
  // hidden and shown along with the player explicitly.
  if (engine::GameObject* backdrop = input_blocker_root_.Get()) backdrop->SetActive(false);
}

void FxActionPlayer::OnDestroy() {
  blockInput = false;
  RemoveInputBlock();
  // Scroll views outliving a running play would stay frozen for good.
  if (playing_) SetScrollsEnabled(true);
}

void FxActionPlayer::Advance() {
  if (!playing_) return;
  const uint64_t generation = play_generation_;
  const double step = static_cast<double>(GetWorld().GetTime().DeltaTime());
  bool all_completed = true;
  // By index: an event listener may add or clear actions meanwhile.
  for (size_t i = 0; i < actions_.size(); ++i) {
    FxAction& action = actions_[i];
    if (action.IsIdle() && elapsed_time_ >= action.delay) action.PrepareToPlay();
    // Leaving here also skips the clock step at the end, so a play started by a listener begins at
    // its full start clock.
    if (generation != play_generation_) return;
    if (action.IsPlaying()) action.Update(time_scale_, step);
    if (generation != play_generation_) return;
    all_completed = all_completed && action.Finished();
  }
  if (all_completed) {
    // Cleared before the callback runs; clearing it afterwards would halt a play that the callback
    // had just started.
    playing_ = false;
    RunCompletion();
  }
  // Also in the frame that completed: a play that the callback started has
  // its clock advanced by this frame already.
  elapsed_time_ += time_scale_ * step;
}

void FxActionPlayer::ResetPlayer() {
  if (actions_.empty()) return;
  for (FxAction& action : actions_) action.Reset();
  if (in_reverse_) {
    ToggleReverts();
    in_reverse_ = false;
  }
}

void FxActionPlayer::ToggleReverts() {
  for (FxAction& action : actions_) action.SetRevert(!action.revert);
}

void FxActionPlayer::InitialiseActions() {
  for (FxAction& action : actions_) action.SetInitialState();
}

void FxActionPlayer::AddInputBlock() {
  // A play that replaces a running one keeps the backdrop already there.
  if (input_blocker_root_.Get()) return;
  engine::World& world = GetWorld();
  engine::GameObject* root = world.HasTemplate(inputBlockPrefab) ? world.Instantiate(inputBlockPrefab) : nullptr;
  BackdropInputBlock* block = root ? root->GetComponentInChildren<BackdropInputBlock>(true) : nullptr;
  if (!block) {
    core::Logger::LogError("Effect player {Player} has no backdrop template {Template}; plays unblocked", Name(),
                           inputBlockPrefab);
    world.Destroy(root);
    return;
  }
  MoveToRootScene(*root);
  input_blocker_ = block;
  input_blocker_root_ = root;
  block->SetClickCallback([] {});
  // A play started on a disabled player does not advance, so its backdrop must not take touches
  // until OnEnable shows it.
  if (!IsActiveAndEnabled()) root->SetActive(false);
}

void FxActionPlayer::RemoveInputBlock() {
  GetWorld().Destroy(input_blocker_root_.Get());
  input_blocker_.Reset();
  input_blocker_root_.Reset();
}

void FxActionPlayer::SetScrollsEnabled(bool enabled) {
  for (auto it = blockScrolls.rbegin(); it != blockScrolls.rend(); ++it) {
    engine::GameObject* object = it->Get();
    if (!object) continue;
    // On an object with both components only the recycling list is switched.
    if (auto* list = object->GetComponent<ui::RecyclingList>()) {
      list->SetEnabled(enabled);
    } else if (auto* scroll = object->GetComponent<ui::ScrollRect>()) {
      scroll->SetEnabled(enabled);
    }
  }
}

void FxActionPlayer::RunCompletion() {
  // Cleanup comes before the callback, because a play started there adds its own backdrop and
  // freezes the scroll views again, which a later cleanup would undo.
  RemoveInputBlock();
  SetScrollsEnabled(true);
  if (Callback callback = std::exchange(on_complete_callback_, nullptr)) callback();
}

}  // namespace framework::effects
