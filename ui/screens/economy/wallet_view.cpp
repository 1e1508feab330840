/*
 * Shows the player's balances, forwards button taps to replaceable actions and animates gains and
 * the bar's own entry and exit. Buttons are wired once to the view's entry methods, which look up
 * the stored action at the moment of the tap. Each gain gets its own fly-in, held in running_
 * until its completion callback takes it out; destruction clears whatever is left. Entry and exit
 * share pops_, and each stops the other's tweens before starting. Drawing order follows the
 * parent's depth, from which the bar and then new fly-ins derive theirs.
 */
#include "ui/screens/economy/wallet_view.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/logging/logger.h"
#include "platform/ui/easing.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

namespace {

using framework::widgets::CurrencyAnimationBehaviour;

// Runs a copy: the action may set the wallet's callbacks up again (a popup it dismisses hands the wallet back),
// which would destroy the running one.
void Call(WalletView::Action action) {
  if (action) action();
}

// Drops z, since the fly-in takes two-dimensional points: {3, 4, 5} becomes {3, 4}.
engine::Vector2 Flat(engine::Vector3 point) { return {point.x, point.y}; }

}  // namespace

// Each listener is bound to an entry method, not to an action, so SetupCallbacks can swap actions
// any number of times without adding listeners again. The button fields must be set by now: one
// that is empty here is skipped and gets no listener later.
void WalletView::Awake() {
  const std::pair<engine::Weak<framework::widgets::AnimatedButton>*, void (WalletView::*)() const> buttons[] = {
      {&buttonSettings, &WalletView::OpenSettings},
      {&buttonBuyCoins, &WalletView::OpenShopCoins},
      {&buttonBuyGems, &WalletView::OpenShopGems},
      {&buttonOpenRanking, &WalletView::OpenRanking}};
  for (const auto& [button, entry] : buttons) {
    if (auto* live = button->Get()) live->AddListener([this, entry] { (this->*entry)(); });
  }
}

// The fly-ins' callbacks capture this view, so they must be stopped before it goes. The loop
// relies on Cleanup not firing the completion callback, which would erase from running_ while it
// is being walked.
void WalletView::OnDestroy() {
  for (const auto& weak : running_) {
    if (CurrencyAnimationBehaviour* flyIn = weak.Get()) {
      flyIn->Cleanup();
      GetWorld().Destroy(&flyIn->GetGameObject());
    }
  }
  running_.clear();
  KillPops();
}

// Writes the labels at once and leaves running fly-ins alone. Each of those keeps its own total,
// so its next arriving icon writes that total over the value set here.
void WalletView::Setup(int64_t coins, int32_t gems, int32_t trophies) {
  SetText(labelCoins, GroupedNumber(GetWorld(), static_cast<double>(coins)));
  SetText(labelGems, GroupedNumber(GetWorld(), gems));
  SetText(labelTrophies, GroupedNumber(GetWorld(), trophies));
}

void WalletView::SetupPicture(const engine::Sprite& sprite) {
  if (ui::Image* image = profileImage.Get()) image->SetSprite(sprite);
}

void WalletView::SetupCallbacks(Action openSettings, Action openShopCoins, Action openShopGems, Action openRanking) {
  openSettings_ = std::move(openSettings);
  openShopCoins_ = std::move(openShopCoins);
  openShopGems_ = std::move(openShopGems);
  openRanking_ = std::move(openRanking);
  // The table points at the members, not at the parameters, which are empty after the moves above.
  // Passing four empty actions therefore turns all four buttons off.
  const std::pair<const engine::Weak<framework::widgets::AnimatedButton>*, const Action*> buttons[] = {
      {&buttonSettings, &openSettings_},
      {&buttonBuyCoins, &openShopCoins_},
      {&buttonBuyGems, &openShopGems_},
      {&buttonOpenRanking, &openRanking_}};
  for (const auto& [button, action] : buttons) {
    if (auto* live = button->Get()) live->SetInteractable(static_cast<bool>(*action));
  }
}

void WalletView::OpenSettings() const { Call(openSettings_); }
void WalletView::OpenShopCoins() const { Call(openShopCoins_); }
void WalletView::OpenShopGems() const { Call(openShopGems_); }
void WalletView::OpenRanking() const { Call(openRanking_); }

void WalletView::RunCoinsAnimation(int64_t start, int32_t delta, engine::Vector3 origin, Action completion,
                                   Action step) {
  Run(labelCoins, imageCoins, start, delta, origin, std::move(completion), std::move(step), false);
}

void WalletView::RunGemsAnimation(int32_t start, int32_t delta, engine::Vector3 origin, Action completion,
                                  Action step) {
  Run(labelGems, imageGems, start, delta, origin, std::move(completion), std::move(step), true);
}

void WalletView::Run(const engine::Weak<ui::Text>& label, const engine::Weak<ui::Image>& target, int64_t start,
                     int32_t delta, engine::Vector3 origin, Action completion, Action step, bool gems) {
  engine::World& world = GetWorld();
  // Checks for the template before instantiating. If no fly-in results, the error is logged and
  // Run ends: the label keeps its text and neither `step` nor `completion` is called.
  auto* flyIn = world.HasTemplate(currencyAnimationTemplate)
                    ? world.Instantiate<CurrencyAnimationBehaviour>(currencyAnimationTemplate, &GetGameObject())
                    : nullptr;
  if (!flyIn) {
    core::Logger::LogError("The wallet's fly-in template {template} builds no fly-in", currencyAnimationTemplate);
    return;
  }
  // Taken before this one joins the running set.
  const float delay = GetAnimatorsTimeLeft() / 2.0f;
  running_.emplace_back(flyIn);
  // Puts the label back to the starting amount right away, even if the fly-in itself still waits
  // out its delay.
  SetText(label, GroupedNumber(world, static_cast<double>(start)));
  // With the target icon gone, the icons fly to the world's zero point instead.
  const engine::Vector3 destination = target.Get() ? target.Get()->GetTransform().Position() : engine::Vector3{};
  // Held by shared pointer so that all copies of the step callback add to one total. From 100,
  // increments of 30 and 20 show 130 and then 150.
  auto total = std::make_shared<int64_t>(start);
  flyIn->Setup(delta, Flat(origin), Flat(destination),
               [this, label, total, step = std::move(step)](int32_t increment, engine::Vector2) {
                 *total += increment;
                 SetText(label, GroupedNumber(GetWorld(), static_cast<double>(*total)));
                 Call(step);
               });
  // Read once, at the start: with a parent at depth 10 the bar draws at 10.5 and this fly-in at
  // 11.
  flyIn->SetDepth(GetDepth() + kDepthOffset);
  const engine::Weak<CurrencyAnimationBehaviour> weak(flyIn);
  // The order matters. The fly-in leaves running_ first, so time-left queries made by the
  // completion no longer count it; then the label gets the exact end value, whatever the
  // increments added up to. The completion comes last because it may run arbitrary code.
  flyIn->SetCompletionCallback([this, weak, label, end = start + delta, completion = std::move(completion)] {
    std::erase(running_, weak);
    if (CurrencyAnimationBehaviour* done = weak.Get()) GetWorld().Destroy(&done->GetGameObject());
    SetText(label, GroupedNumber(GetWorld(), static_cast<double>(end)));
    Call(completion);
  });
  // Half of the longest time left among the earlier fly-ins: with 1.2 s left the new one waits 0.6
  // s, so they overlap; with none running it starts at once.
  flyIn->SetDelay(delay);
  if (gems) {
    flyIn->RunGems();
  } else {
    flyIn->RunCoins();
  }
}

// Takes the maximum, not the sum, because fly-ins run side by side. Entries whose object is
// already gone are skipped.
float WalletView::GetAnimatorsTimeLeft() const {
  float left = 0.0f;
  for (const auto& weak : running_) {
    if (const CurrencyAnimationBehaviour* flyIn = weak.Get()) left = std::max(left, flyIn->GetAnimationTimeLeft());
  }
  return left;
}

// Stops the old tweens before their handles are dropped, so that an entry and an exit never scale
// the same element against each other.
void WalletView::KillPops() {
  for (ui::Tween& pop : pops_) pop.Kill();
  pops_.clear();
}

// Can also be called on its own, to keep the elements invisible until the entry is played.
void WalletView::PrepareForEnterAnimation() {
  for (const auto& element : animatedTransforms) {
    if (engine::GameObject* object = element.Get()) object->GetTransform().SetLocalScale(engine::Vector3::Zero());
  }
}

void WalletView::PlayEnterAnimation() {
  KillPops();
  PrepareForEnterAnimation();
  for (size_t i = 0; i < animatedTransforms.size(); ++i) {
    engine::GameObject* object = animatedTransforms[i].Get();
    if (!object) continue;
    ui::Sequence pop = ui::NewSequence(GetWorld());
    // The delay follows the list index, so an empty entry still uses up its slot. Of five elements
    // the last starts at 0.2 s and ends at 0.5 s.
    pop.AppendInterval(static_cast<float>(i) * kPopStaggerSeconds);
    pop.Append(ui::TweenScale(object->GetTransform(), 1.0f, kPopSeconds).SetEase(ui::Ease::kOutBack, kPopInOvershoot));
    pop.SetLink(*object);
    pops_.push_back(pop);
  }
}

// Unlike the entry it sets no starting scale, so an exit that interrupts an entry shrinks each
// element from the size it has reached. The elements leave in the same order in which they came.
void WalletView::PlayLeaveAnimation() {
  KillPops();
  for (size_t i = 0; i < animatedTransforms.size(); ++i) {
    engine::GameObject* object = animatedTransforms[i].Get();
    if (!object) continue;
    ui::Sequence pop = ui::NewSequence(GetWorld());
    pop.AppendInterval(static_cast<float>(i) * kPopStaggerSeconds);
    pop.Append(ui::TweenScale(object->GetTransform(), 0.0f, kPopSeconds).SetEase(ui::Ease::kInBack));
    pop.SetLink(*object);
    pops_.push_back(pop);
  }
}

void WalletView::SetWalletBackgroungAlpha(float alpha) {
  for (const auto& panel : panelImages) SetColor(panel, engine::Color{0.0f, 0.0f, 0.0f, alpha});
}

void WalletView::AddAsSubview(framework::View* parent_view) {
  parent_ = parent_view;
  // Without a parent the camera keeps the depth it last had.
  if (!parent_view) return;
  if (engine::Camera* bar = camera.Get()) bar->SetDepth(parent_view->GetDepth() + kDepthOffset);
}

float WalletView::GetDepth() const {
  const engine::Camera* bar = camera.Get();
  return bar ? bar->Depth() : 0.0f;
}

}  // namespace economy
