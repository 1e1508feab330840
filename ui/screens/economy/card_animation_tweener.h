#pragma once

// CardAnimationTweener is the flying card of a bag: Play sends a prize from
// the bag to the reveal point as a dissolving ball (its curves over the
// animation time), then RevealCard turns it into the prize's card with its
// amount, name, rarity and effect, and plays its reveal sound. A new prize
// or an animated string waits at the reveal point instead of flying, with
// its own effect and sound. Dismiss reveals it at once if needed; once
// revealed and dismissed it waits `dismissDelay`, fades out in a third of a
// second and destroys its object. Without a prize the reveal logs "Card Data
// is NULL!" and shows no content. Frame-loop only.

#include <optional>

#include "platform/engine/animation_curve.h"
#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/screens/economy/bag_data.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/reveal_timeline_player.h"

namespace economy {

class CardAnimationTweener : public engine::Component {
 public:
  using AudioPlayer = RevealTimelinePlayer::AudioPlayer;
  static constexpr const char* kDissolveProperty = "_DissolveThreshold";
  // The ball texture's placement: (scale x, scale y, offset x, offset y).
  static constexpr const char* kBallTextureTransform = "_MainTex_ST";
  // The fade-out lasts a third of a second.
  static constexpr float kFadeOutPerSecond = 3.0f;

  // ---- Template fields ----
  engine::AnimationCurve translationCurve;
  engine::AnimationCurve textureOffsetCurve;
  engine::AnimationCurve cardToBallCurve;
  engine::Weak<ui::Image> cardToBallImage;
  engine::Weak<ItemCardView> cardCell;
  engine::Weak<ConsumableCardView> consumableCardCell;
  engine::Weak<engine::GameObject> bagCardContainer;
  engine::Weak<ui::Text> cardReceivedAmount;
  engine::Weak<ui::Text> labelName;
  engine::Weak<ui::Text> labelRarity;
  engine::Weak<ui::CanvasGroup> cardCanvasGroup;
  engine::Weak<engine::GameObject> newCardFX, newCharacterFX, stringFX, commonCardFX, rareCardFX, epicCardFX;
  float animationTime = 1.0f;
  float stringNewCardAnimationTime = 1.0f;
  float dismissDelay = 0.15f;

  // Also given to the item card.
  void LinkAudioPlayer(AudioPlayer player);
  // `start` and `revealPoint` are world positions.
  void Play(engine::Vector3 start, engine::Vector3 revealPoint, std::optional<BagItemPrizeData> prize);
  void Dismiss();
  void ForceReveal() { forceReveal = true; }

  bool IsAnimating() const { return isAnimating_; }
  bool IsNew() const { return cardData && cardData->IsNewCard(); }
  const std::optional<BagItemPrizeData>& CardData() const { return cardData; }

 protected:
  void Update() override;

 private:
  bool WaitsAtRevealPoint() const { return cardData && (cardData->IsAnimatedString() || cardData->IsNewCard()); }
  void RevealCard();
  void PlayRevealSound() const;
  void SetDissolve(float value) const;
  void FadeOut();

  AudioPlayer _audioPlayer;
  engine::Vector3 startPosition;
  engine::Vector3 finalPosition;
  std::optional<BagItemPrizeData> cardData;
  engine::MaterialPtr ballMaterial_;
  float currentAnimationTime_ = 1.0f;
  float elapsedTime = 0.0f;
  float dismissWait_ = 0.0f;
  bool forceReveal = false;
  bool shouldDismiss = false;
  bool isAnimating_ = false;
  bool revealed_ = false;
};

}  // namespace economy
