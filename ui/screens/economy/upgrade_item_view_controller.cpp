/*
 * Runs an upgrade's result as one timeline of tweens that taps can cut short. The controller's
 * Setup fills the card and creates the hidden attribute rows, Present hides the wallet bar and
 * starts the timeline, and the timeline's completion brings up the rows. Setup has to come before
 * Present, because the timeline reads the rows and the maximum-level flag that Setup leaves
 * behind. OnClick chooses between skipping, completing and closing from the timeline's elapsed
 * time, the end flag and the time shown so far. Closing only calls back to the opener, which does
 * the dismissing.
 */
#include "ui/screens/economy/upgrade_item_view_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/logging/logger.h"
#include "platform/ui/easing.h"
#include "platform/ui/tween_shortcuts.h"

namespace economy {

namespace {

// Calling an empty std::function throws std::bad_function_call, so an unset action is skipped
// here.
void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// ---- UpgradeItemView ----

void UpgradeItemView::SetupItem(gameplay_data::ItemRarity rarity, const std::string& name,
                                assets::SpritePromisePtr sprite, int32_t level, int32_t maxLevel,
                                int32_t currentQuantity, int32_t quantityToUpgrade, int32_t nextQuantityToUpgrade,
                                const Attributes& attributes, const Attributes& updatedAttributes) {
  if (ui::Text* label = _itemName.Get()) label->SetText(name);
  if (ItemCardView* card = _itemCardView.Get()) {
    card->SetupUpgradeCard(rarity, std::move(sprite), level, maxLevel, currentQuantity, quantityToUpgrade,
                           nextQuantityToUpgrade, name, attributes, updatedAttributes);
  }
  // The level passed in is the one before the upgrade: 9 of 10 gives 10 >= 10 and the notice is
  // due, 3 of 10 gives 4 and it is not.
  _isMaxLevel = level + 1 >= maxLevel;
  _attributes.clear();
}

void UpgradeItemView::SetupAttributes(const Attributes& current, const Attributes& upgraded) {
  if (current.size() != upgraded.size()) {
    core::Logger::LogError("The upgrade lists {current} attributes now and {upgraded} after: rows up to the shorter",
                           current.size(), upgraded.size());
  }
  engine::GameObject* holder = _attributeHolder.Get();
  // Without a holder or a known template the popup simply has no rows; the card animation does not
  // depend on them.
  if (!holder || !GetWorld().HasTemplate(_attributeTemplate)) return;
  const size_t count = std::min(current.size(), upgraded.size());
  for (size_t i = 0; i < count; ++i) {
    const assets::ItemAttributeData& now = current[i];
    const assets::ItemAttributeData& after = upgraded[i];
    // Attributes that stay equal or fall get no row.
    if (!(after.StartValue() - now.StartValue() > std::numeric_limits<float>::denorm_min())) continue;
    auto* row = GetWorld().Instantiate<UpgradeAttributeView>(_attributeTemplate, holder);
    if (!row) continue;
    row->GetGameObject().SetActive(false);
    // The count works on whole numbers, so the cast drops the fraction (40.9 counts from 40),
    // while the bar gets the normalised floats.
    row->Setup(now.GetAttributeSprite(), now.Name(), now.Description(), static_cast<int32_t>(now.StartValue()),
               now.GetDeltaValue(after), now.GetStartValueNormalized(), after.GetStartValueNormalized());
    // Only a weak handle is kept, as the row lives under the holder; every loop over the list
    // therefore checks for null.
    _attributes.emplace_back(row);
  }
}

void UpgradeItemView::StartAnimations(Action upgradeSound) {
  _upgradeSound = std::move(upgradeSound);
  if (engine::GameObject* notice = _lblMaxUpgrade.Get()) notice->SetActive(false);
  if (ui::ParticleSystem* particle = _particle.Get()) {
    // The particle is placed on the marker before it is activated and played, so it does not start
    // at its template position; Update then keeps it there until ReachNextLevel.
    _particleMoving = true;
    FollowMarker();
    particle->GetGameObject().SetActive(true);
    particle->Play();
  }

  ItemCardView* card = _itemCardView.Get();
  engine::GameObject* holder = _cardHolder.Get();
  ui::Image* glow = _cardGlow.Get();
  ui::Image* overlay = _cardOverlay.Get();
  // The tweens need all four parts. If one is missing the rows still come up at once, so the popup
  // shows its result and can be closed.
  if (!card || !holder || !glow || !overlay) {
    core::Logger::LogError("The upgrade result's template lacks the card, its holder, glow or overlay: no animation");
    _particleMoving = false;
    AnimateAttributes();
    return;
  }
  engine::World& world = GetWorld();
  engine::Transform& holderTransform = holder->GetTransform();
  engine::Transform& overlayTransform = overlay->GetTransform();
  // Only the alpha is cleared; the glow keeps its template colour and fades in from nothing during
  // the drain.
  glow->SetColor({glow->Color().r, glow->Color().g, glow->Color().b, 0.0f});

  _sequenceInitialPart = ui::NewSequence(world);
  _sequenceInitialPart.Append(
      ui::TweenScale(card->GetTransform(), engine::Vector3{1.0f, 1.0f, 1.0f}, kFirstStageDrainSeconds)
          .From(engine::Vector3{0.98f, 0.98f, 1.0f}));
  _sequenceInitialPart.Join(ui::TweenAlpha(*glow, 1.0f, kFirstStageDrainSeconds));
  const engine::Weak<UpgradeItemView> weak(this);
  // Drives the overlay over the last tenth of the drain. At v = 0.95 the alpha is 0.05 and the
  // scale 1.2; at v = 1 they are 0.1 and 1.15, from where the flash tweens take over. Reaching 1
  // also puts the card on its next level.
  _sequenceInitialPart.Join(ui::TweenFloat(world, 0.0f, 1.0f, kFirstStageDrainSeconds, [weak](float v) {
    UpgradeItemView* view = weak.Get();
    if (!view || v < kOverlayThreshold) return;
    const float a = v - kOverlayThreshold;
    if (ui::Image* flash = view->_cardOverlay.Get()) {
      flash->SetColor({1.0f, 1.0f, 1.0f, a});
      flash->GetTransform().SetLocalScale({1.25f - a, 1.25f - a, 1.0f});
    }
    if (v >= 1.0f) view->ReachNextLevel();
  }));
  // Append starts this step after the drain and the Joins run beside it. The longest of them is
  // the 0.5 s shrink, so the callback below falls at kFirstStageSeconds.
  _sequenceInitialPart.Append(ui::TweenScale(overlayTransform, 0.85f, kFlashShrinkSeconds));
  _sequenceInitialPart.Join(ui::TweenAlpha(*overlay, 1.0f, kFlashFadeSeconds));
  _sequenceInitialPart.Join(ui::TweenScale(holderTransform, 0.85f, kFlashShrinkSeconds));
  _sequenceInitialPart.Join(ui::TweenAlpha(*glow, 0.0f, kFlashFadeSeconds));
  _sequenceInitialPart.AppendCallback([weak] {
    if (UpgradeItemView* view = weak.Get()) view->EndFirstStage();
  });

  _sequence = ui::NewSequence(world);
  // The first stage is nested in the whole sequence, so Elapsed() counts from the start of the
  // drain, which is what InFirstStage and the Goto in OnClick rely on.
  _sequence.Append(_sequenceInitialPart);
  _sequence.Append(ui::TweenScale(overlayTransform, 4.0f, kBurstSeconds));
  _sequence.Join(ui::TweenAlpha(*overlay, 0.0f, kBurstSeconds));
  _sequence.Join(ui::TweenScale(holderTransform, 1.0f, kBurstSeconds));
  // Relative, so the card rises kRiseUnits from wherever the template puts its holder.
  _sequence.Append(ui::TweenPosition(holderTransform, engine::Vector3{0.0f, kRiseUnits, 0.0f}, kRiseSeconds)
                       .SetRelative()
                       .SetEase(ui::Ease::kInOutCubic));
  _sequence.OnComplete([weak] {
    if (UpgradeItemView* view = weak.Get()) view->AnimateAttributes();
  });
  _sequence.SetLink(GetGameObject());
}

void UpgradeItemView::EndFirstStage() {
  if (_isMaxLevel) {
    if (engine::GameObject* notice = _lblMaxUpgrade.Get()) notice->SetActive(true);
  }
}

void UpgradeItemView::ReachNextLevel() {
  _particleMoving = false;
  // Once, whether the drain ended or a tap skipped it.
  if (Action sound = std::exchange(_upgradeSound, nullptr)) sound();
}

bool UpgradeItemView::InFirstStage() const {
  // The comparison is strict: after a tap has moved the sequence to exactly kFirstStageSeconds
  // this is false, and the next tap completes the rest.
  return _sequence.IsActive() && !_sequence.IsComplete() && _sequence.Elapsed() < kFirstStageSeconds;
}

void UpgradeItemView::AnimateAttributes() {
  const engine::Weak<UpgradeItemView> weak(this);
  for (size_t i = 0; i < _attributes.size(); ++i) {
    UpgradeAttributeView* row = _attributes[i].Get();
    if (!row) continue;
    row->GetGameObject().SetActive(true);
    std::function<void()> completion;
    // The last row starts latest, so its completion stands for the whole popup. With no rows
    // nothing sets the flag here, and closing depends on the hold time or on a completing tap.
    if (i + 1 == _attributes.size()) {
      completion = [weak] {
        if (UpgradeItemView* view = weak.Get()) view->_animEnd = true;
      };
    }
    row->Animate(kRowStaggerSeconds * static_cast<double>(i), std::move(completion));
  }
}

void UpgradeItemView::OnClick() {
  // Tested first, so once the hold time has passed a tap closes even while an animation is still
  // running.
  if (_animEnd || _activeTime >= _holdTime) {
    Call(_dismissAction);
    return;
  }
  if (InFirstStage()) {
    _sequence.Goto(kFirstStageSeconds, true);
    // The sequence's own callback does the same; showing the notice twice changes nothing.
    EndFirstStage();
    if (ItemCardView* card = _itemCardView.Get()) card->AnimationUpgradeSkip();
    if (ui::ParticleSystem* particle = _particle.Get()) particle->GetGameObject().SetActive(false);
    ReachNextLevel();
    return;
  }
  _animEnd = true;
  // Completing comes before the loop because the sequence's completion activates the rows, and
  // their skip effects should run on active rows.
  if (_sequence.IsActive() && !_sequence.IsComplete()) _sequence.Complete(true);
  for (const auto& weak : _attributes) {
    if (UpgradeAttributeView* row = weak.Get()) row->AnimationSkip();
  }
}

void UpgradeItemView::FollowMarker() {
  ui::ParticleSystem* particle = _particle.Get();
  const ItemCardView* card = _itemCardView.Get();
  if (!particle || !card) return;
  // Only x and y follow the marker; the depth stays fixed at kParticleZ.
  const engine::Vector3 marker = card->ProgressBarLinkPosition();
  particle->GetTransform().SetPosition({marker.x, marker.y, kParticleZ});
}

void UpgradeItemView::Update() {
  const float dt = GetWorld().GetTime().DeltaTime();
  if (_particleMoving) FollowMarker();
  if (ui::RawImage* background = _ballsBackground.Get()) {
    engine::Rect uv = background->UvRect();
    uv.x += _backgroundAnimSpeed.x * dt;
    uv.y += _backgroundAnimSpeed.y * dt;
    background->SetUvRect(uv);
  }
  // The time stops growing once it reaches the hold time, as only that comparison uses it.
  if (_activeTime < _holdTime) _activeTime += dt;
}

void UpgradeItemView::OnDestroy() {
  _sequence.Kill();
  _sequenceInitialPart.Kill();
}

// ---- UpgradeItemViewController ----

UpgradeItemViewController::UpgradeItemViewController(
    engine::World& world, const std::string& viewTemplate,
    std::shared_ptr<const assets::MetagameAudioCollection::Player> audio, shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate), _metagameAudioPlayer(std::move(audio)), _walletVc(wallet) {
  // The view holds this callback and may outlive the controller. The weak pointer expires with the
  // controller's _alive member, so a late tap never reaches a dead `this`.
  const std::weak_ptr<bool> alive = _alive;
  TView()->SetupDismissCallback([this, alive] {
    if (!alive.expired()) Close();
  });
}

void UpgradeItemViewController::Setup(const std::string& itemName, assets::SpritePromisePtr itemSprite,
                                      gameplay_data::ItemRarity rarity, int32_t level, int32_t maxLevel,
                                      int32_t currentQuantity, int32_t nextLevelQuantity,
                                      int32_t nextLevelUpgradeQuantity, const Attributes& currentAttributes,
                                      const Attributes& upgradedAttributes) {
  UpgradeItemView* view = TView();
  if (!view) return;
  view->SetupItem(rarity, itemName, std::move(itemSprite), level, maxLevel, currentQuantity, nextLevelQuantity,
                  nextLevelUpgradeQuantity, currentAttributes, upgradedAttributes);
  // Must follow SetupItem, which clears the row list that this call appends to.
  view->SetupAttributes(currentAttributes, upgradedAttributes);
}

void UpgradeItemViewController::Present() {
  UpgradeItemView* view = TView();
  if (!view) return;
  if (_walletVc) _walletVc->AddHiddenOnView(*view);
  // The lambda holds its own reference to the audio player instead of the controller, so the sound
  // needs nothing else to stay alive.
  view->StartAnimations([audio = _metagameAudioPlayer] {
    if (audio) audio->PlayUpgradePoint();
  });
}

void UpgradeItemViewController::Dismiss() {
  UpgradeItemView* view = TView();
  if (_walletVc && view) _walletVc->RemoveFromView(*view);
}

void UpgradeItemViewController::Close() { Call(_closeCallback); }

}  // namespace economy
