/*
 * Takes one prize card through flight or waiting, reveal and fade-out. Play resets the state;
 * Update then adds up elapsedTime until it runs out or forceReveal is set, and RevealCard fills
 * the card from cardData. From then on Update counts dismissWait_ once shouldDismiss is set, and
 * FadeOut destroys the object at zero alpha. LinkAudioPlayer belongs before Play, which may start
 * a sound itself.
 */
#include "ui/screens/economy/card_animation_tweener.h"

#include <algorithm>

#include "core/logging/logger.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/new_card_timeline_player.h"
#include "ui/screens/shared/ui_extensions.h"

namespace economy {

namespace {

using RevealCardSwitch = assets::MetagameAudioCollection::RevealCardSwitch;
using UnlockCardSwitch = assets::MetagameAudioCollection::UnlockCardSwitch;
using gameplay_data::ItemRarity;

// Unique shares the epic switch, just as it shares the epic effect in RevealCard. An unknown
// rarity gives nullopt, which PlayRevealSound treats as silence.
std::optional<RevealCardSwitch> RevealSwitchOfRarity(ItemRarity rarity) {
  switch (rarity) {
    case ItemRarity::COMMON:
      return RevealCardSwitch::kCommon;
    case ItemRarity::RARE:
      return RevealCardSwitch::kRare;
    case ItemRarity::EPIC:
    case ItemRarity::UNIQUE:
      return RevealCardSwitch::kEpic;
    case ItemRarity::UNKNOWN:
      break;
  }
  return std::nullopt;
}

}  // namespace

void CardAnimationTweener::LinkAudioPlayer(AudioPlayer player) {
  // Copied here and moved only into the card below, so both keep the player.
  _audioPlayer = player;
  if (ItemCardView* card = cardCell.Get()) card->LinkAudioPlayer(std::move(player));
}

void CardAnimationTweener::Play(engine::Vector3 start, engine::Vector3 revealPoint,
                                std::optional<BagItemPrizeData> prize) {
  SetVisible(consumableCardCell, false);
  SetVisible(cardCell, false);
  SetVisible(labelName, false);
  SetVisible(labelRarity, false);
  cardData = std::move(prize);
  ui::Image* ball = cardToBallImage.Get();
  // Must precede the SetDissolve call below, which writes to this cached material and does nothing
  // when it is null.
  ballMaterial_ = ball ? ball->GetMaterial() : nullptr;
  startPosition = start;
  finalPosition = revealPoint;
  SetDissolve(cardToBallCurve.Evaluate(0.0f));
  GetTransform().SetPosition(start);
  GetGameObject().SetActive(true);
  SetVisible(cardToBallImage, true);
  elapsedTime = 0.0f;
  currentAnimationTime_ = animationTime;
  shouldDismiss = false;
  revealed_ = false;
  isAnimating_ = true;

  // Reads cardData, so it must follow the assignment above. A missing prize, or one neither new
  // nor an animated string, stops here and flies.
  if (!WaitsAtRevealPoint()) return;
  // The order decides for prizes that match twice: a new animated string gets the string effect, a
  // new character the character effect.
  if (cardData->IsAnimatedString()) {
    SetVisible(stringFX, true);
    if (_audioPlayer) _audioPlayer->PlayStringVFX();
  } else if (cardData->IsCharacter()) {
    SetVisible(newCharacterFX, true);
    if (_audioPlayer) _audioPlayer->PlayNewCharacterVFX();
  } else {
    SetVisible(newCardFX, true);
    if (_audioPlayer) _audioPlayer->PlayNewCardVFX();
  }
  currentAnimationTime_ = stringNewCardAnimationTime;
  SetVisible(cardToBallImage, false);
  GetTransform().SetPosition(finalPosition);
}

void CardAnimationTweener::Dismiss() {
  // The fade-out needs revealed_, so a card still flying or waiting is first revealed by the next
  // Update.
  forceReveal = true;
  shouldDismiss = true;
  SetVisible(commonCardFX, false);
  SetVisible(rareCardFX, false);
  SetVisible(epicCardFX, false);
}

void CardAnimationTweener::Update() {
  const float dt = GetWorld().GetTime().DeltaTime();
  if (isAnimating_) {
    elapsedTime += dt;
    if (elapsedTime < currentAnimationTime_ && !forceReveal) {
      if (WaitsAtRevealPoint()) return;
      // Stays below 1 in this branch, so RevealCard has to set the end position and dissolve
      // itself. A zero duration goes straight to the reveal and never reaches this division.
      const float t = elapsedTime / currentAnimationTime_;
      SetDissolve(cardToBallCurve.Evaluate(t));
      GetTransform().SetPosition(engine::Vector3::Lerp(startPosition, finalPosition, translationCurve.Evaluate(t)));
      if (ballMaterial_)
        ballMaterial_->SetVector(kBallTextureTransform, {1.0f, 1.0f, textureOffsetCurve.Evaluate(t), 0.0f});
    } else {
      RevealCard();
    }
    return;
  }
  if (revealed_ && shouldDismiss) {
    dismissWait_ += dt;
    if (dismissWait_ > dismissDelay) FadeOut();
  }
}

void CardAnimationTweener::FadeOut() {
  // With a delay of 0.15, a wait of 0.25 gives 1 - 3 * 0.1 = 0.7; a wait of 0.5 gives -0.05,
  // clamped to 0, which destroys the object.
  const float alpha = std::clamp(1.0f - kFadeOutPerSecond * (dismissWait_ - dismissDelay), 0.0f, 1.0f);
  if (ui::CanvasGroup* group = cardCanvasGroup.Get()) group->SetAlpha(alpha);
  if (alpha <= 0.0f) GetWorld().Destroy(&GetGameObject());
}

void CardAnimationTweener::RevealCard() {
  if (!isAnimating_) return;
  elapsedTime = 0.0f;
  isAnimating_ = false;
  revealed_ = true;
  dismissWait_ = 0.0f;
  if (forceReveal && WaitsAtRevealPoint()) {
    SetVisible(stringFX, false);
    SetVisible(newCardFX, false);
    if (_audioPlayer) {
      // Tests in the same order as Play, so the sound stopped is the one started there.
      if (cardData->IsAnimatedString()) {
        _audioPlayer->StopStringVFX();
      } else if (cardData->IsCharacter()) {
        _audioPlayer->StopNewCharacterVFX();
      } else {
        _audioPlayer->StopNewCardVFX();
      }
    }
  }
  PlayRevealSound();
  SetVisible(cardToBallImage, false);
  GetTransform().SetPosition(finalPosition);
  SetDissolve(cardToBallCurve.Evaluate(1.0f));
  // The steps above tolerate a missing prize, but the rest dereferences it. The card already
  // counts as revealed, so Dismiss can still fade it out.
  if (!cardData) {
    core::Logger::LogError("Card Data is NULL!");
    return;
  }
  engine::World& world = GetWorld();
  const BagItemPrizeData& prize = *cardData;
  const bool consumable = prize.IsCurrency() || prize.IsString();
  // With comma grouping, 1500 of a currency reads "+1,500" and three copies of an item read "x3".
  SetText(cardReceivedAmount, (consumable ? "+" : "x") + GroupedNumber(world, prize.Quantity()));
  SetVisible(commonCardFX, prize.Rarity() == ItemRarity::COMMON);
  SetVisible(rareCardFX, prize.Rarity() == ItemRarity::RARE);
  SetVisible(epicCardFX, prize.Rarity() == ItemRarity::EPIC || prize.Rarity() == ItemRarity::UNIQUE);
  if (consumable) {
    if (ConsumableCardView* card = consumableCardCell.Get()) {
      card->GetGameObject().SetActive(true);
      card->SetImageWrapper();
      card->SetupBagOpeningCard(prize.Sprite(), prize.CardBackground(), prize.Quantity());
    }
    if (prize.IsString()) SetText(labelRarity, Localized(world, "prize_strings"));
  } else {
    if (ItemCardView* card = cardCell.Get()) {
      card->GetGameObject().SetActive(true);
      card->SetupBagOpeningCard(prize.Rarity(), prize.Sprite(), prize.IsNewCard(), prize.RelevantAttributes(),
                                prize.Level(), prize.IsMaxLevel(), prize.QuantityOwned(), prize.QuantityNextLevel(),
                                prize.Quantity());
    }
    // For a character the rarity label stays hidden, as Play left it.
    if (!prize.IsCharacter()) {
      SetText(labelRarity, RarityName(world, prize.Rarity()));
      SetColor(labelRarity, shared::UIExtensions::GetUIColor(prize.Rarity()));
      SetVisible(labelRarity, true);
    }
  }
  SetText(labelName, prize.Name());
  SetVisible(labelName, true);
  SetVisible(bagCardContainer, true);
}

void CardAnimationTweener::PlayRevealSound() const {
  if (!_audioPlayer || !cardData) return;
  const BagItemPrizeData& prize = *cardData;
  // Strings come first, so even a new one gets the string sound; a new character gets the unlock
  // sound, and kCharacter is left for characters already owned.
  if (prize.IsString()) {
    _audioPlayer->PlayCardReveal(RevealCardSwitch::kString);
  } else if (prize.IsNewCard()) {
    if (const std::optional<UnlockCardSwitch> unlock = UnlockSwitchOf(prize)) _audioPlayer->PlayCardUnlock(*unlock);
  } else if (prize.IsCharacter()) {
    _audioPlayer->PlayCardReveal(RevealCardSwitch::kCharacter);
  } else if (const std::optional<RevealCardSwitch> reveal = RevealSwitchOfRarity(prize.Rarity())) {
    _audioPlayer->PlayCardReveal(*reveal);
  }
}

void CardAnimationTweener::SetDissolve(float value) const {
  if (ballMaterial_) ballMaterial_->SetFloat(kDissolveProperty, value);
}

}  // namespace economy
