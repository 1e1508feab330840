/*
 * Setup stages the reveal, stores a copy of the prize, fills the card and schedules the unlock
 * sound. PlayUnlockSound and Dismiss later read that stored copy to choose their sounds.
 * LinkAudioPlayer has to come before Setup, because the effect sound plays inside Setup and is
 * skipped without a player.
 */
#include "ui/screens/economy/new_card_timeline_player.h"

#include "platform/engine/transform.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

using UnlockCardSwitch = assets::MetagameAudioCollection::UnlockCardSwitch;

std::optional<UnlockCardSwitch> UnlockSwitchOf(const BagItemPrizeData& prize) {
  // Asked before the rarity, so a character whose rarity is UNKNOWN still gets a switch.
  if (prize.IsCharacter()) return UnlockCardSwitch::kCharacter;
  switch (prize.Rarity()) {
    case gameplay_data::ItemRarity::COMMON:
      return UnlockCardSwitch::kCommon;
    case gameplay_data::ItemRarity::RARE:
      return UnlockCardSwitch::kRare;
    case gameplay_data::ItemRarity::EPIC:
    case gameplay_data::ItemRarity::UNIQUE:
      return UnlockCardSwitch::kEpic;
    case gameplay_data::ItemRarity::UNKNOWN:
      break;
  }
  return std::nullopt;
}

void NewCardTimelinePlayer::Awake() {
  GetTransform().SetPosition(kStagePosition);
  RevealTimelinePlayer::Awake();
}

void NewCardTimelinePlayer::LinkAudioPlayer(AudioPlayer player) {
  // The copy is kept first, because the next line moves `player` into the card.
  _audioPlayer = player;
  if (ItemCardView* card = cardCell.Get()) card->LinkAudioPlayer(std::move(player));
}

void NewCardTimelinePlayer::Setup(const BagItemPrizeData& prize, bool isBagView) {
  Stage(isBagView);
  cardData = prize;
  if (prize.IsNewCard() && _audioPlayer) {
    prize.IsCharacter() ? _audioPlayer->PlayNewCharacterVFX() : _audioPlayer->PlayNewCardVFX();
  }
  if (ItemCardView* card = cardCell.Get()) {
    // A string never gets the new tag, even when first owned, and a character is shown without
    // attribute rows.
    card->SetupBagOpeningCard(prize.Rarity(), prize.Sprite(), prize.IsNewCard() && !prize.IsString(),
                              prize.IsCharacter() ? ItemCardView::Attributes() : prize.RelevantAttributes(),
                              prize.Level(), prize.IsMaxLevel(), prize.QuantityOwned(), prize.QuantityNextLevel(),
                              prize.Quantity());
  }
  SetText(cardName, ToUpperLocalized(GetWorld(), prize.Name()));
  // Drops the call left by an earlier Setup, which would otherwise sound on top of the new one.
  CancelInvoke("PlayUnlockSound");
  Invoke("PlayUnlockSound", kUnlockSoundDelaySeconds, [this] { PlayUnlockSound(); });
}

void NewCardTimelinePlayer::PlayUnlockSound() const {
  if (!_audioPlayer || !cardData) return;
  if (const std::optional<UnlockCardSwitch> unlock = UnlockSwitchOf(*cardData)) _audioPlayer->PlayCardUnlock(*unlock);
}

void NewCardTimelinePlayer::Dismiss() {
  if (!BeginDismiss()) return;
  if (_audioPlayer) {
    const bool character = cardData && cardData->IsCharacter();
    character ? _audioPlayer->StopNewCharacterVFX() : _audioPlayer->StopNewCardVFX();
  }
  FinishDismiss();
}

}  // namespace economy
