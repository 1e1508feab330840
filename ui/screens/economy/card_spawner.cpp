/*
 * Every prize goes through SpawnCard, which dismisses what is up, builds one of three scenes from
 * a template and stores a weak handle to it. The coin and gem calls only wrap a quantity as a
 * currency prize and pass it on. Dismissal, forced reveal and the state queries work from those
 * handles alone, so a scene that has been destroyed simply drops out of them. SetupLinks comes
 * first, as its links are read on each spawn.
 */
#include "ui/screens/economy/card_spawner.h"

#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace economy {

void CardSpawner::SetupLinks(AudioPlayer audioPlayer, const metagame::IInventoryCacheReadonly* inventory,
                             assets::IItemAssetsFactory* itemArt, engine::GameObject* parentTransform) {
  _audioPlayer = std::move(audioPlayer);
  inventory_ = inventory;
  itemArt_ = itemArt;
  ParentTransform = parentTransform;
}

// Keeps the deck's order and skips empty slots; without an inventory the list is empty.
std::vector<std::string> CardSpawner::EquippedWithoutCharacter() const {
  std::vector<std::string> ids;
  if (!inventory_) return ids;
  for (const std::optional<std::string>& id : inventory_->ActiveDeck().EquippedItemsIds()) {
    if (id) ids.push_back(*id);
  }
  return ids;
}

void CardSpawner::SpawnCard(const BagItemPrizeData& prize, std::optional<engine::Vector3> spawnPoint,
                            bool forceReveal) {
  // Has to come before a new handle is stored, or the scene just built would be the one dismissed.
  DismissCurrent();
  engine::World& world = GetWorld();
  // A new character without a 3D model fails only this test and is caught by the next branch,
  // which asks just for a new card.
  if (prize.IsNewCard() && prize.IsCharacter() && itemArt_ && itemArt_->HasCharacter3D(prize.ItemID())) {
    if (auto* reveal = world.Instantiate<NewCharacterTimelinePlayer>(newCharacterTemplate, ParentTransform.Get())) {
      reveal->LinkAudioPlayer(_audioPlayer);
      reveal->Setup(prize.ItemID(), EquippedWithoutCharacter(), *itemArt_, true, std::string());
      currentShowingNewCharacter = reveal;
    }
    return;
  }
  if (prize.IsNewCard()) {
    if (auto* reveal = world.Instantiate<NewCardTimelinePlayer>(newCardTemplate, ParentTransform.Get())) {
      reveal->LinkAudioPlayer(_audioPlayer);
      reveal->Setup(prize, true);
      currentShowingNewCard = reveal;
    }
    return;
  }
  auto* card = world.Instantiate<CardAnimationTweener>(flyingCardTemplate, &GetGameObject());
  if (!card) return;
  card->LinkAudioPlayer(_audioPlayer);
  const engine::GameObject* start = startPosition.Get();
  const ui::RectTransform* end = endPosition.Get();
  // The start is the caller's point, else the start object's position, else the zero vector; the
  // end falls back to zero too.
  card->Play(spawnPoint.value_or(start ? start->GetTransform().Position() : engine::Vector3{}),
             end ? end->GetGameObject().GetTransform().Position() : engine::Vector3{}, prize);
  if (forceReveal) card->ForceReveal();
  currentShowingCard = card;
}

void CardSpawner::SpawnCoinCard(int32_t quantity, std::optional<engine::Vector3> spawnPoint, bool forceReveal) {
  SpawnCard(CurrencyPrize(Localized(GetWorld(), "prize_coins"), goldCardImage, quantity), spawnPoint, forceReveal);
}

void CardSpawner::SpawnGemCard(int32_t quantity, std::optional<engine::Vector3> spawnPoint, bool forceReveal) {
  // The art follows the count: 1 gem takes the single image, 2 take the plural one.
  SpawnCard(CurrencyPrize(Localized(GetWorld(), "prize_gems"),
                          GemArt(quantity, singleDiamondCardImage, diamondsCardImage), quantity),
            spawnPoint, forceReveal);
}

void CardSpawner::DismissCurrent() {
  if (CardAnimationTweener* card = currentShowingCard.Get()) {
    card->Dismiss();
  } else if (NewCardTimelinePlayer* reveal = currentShowingNewCard.Get()) {
    reveal->Dismiss();
  } else if (NewCharacterTimelinePlayer* character = currentShowingNewCharacter.Get()) {
    character->Dismiss();
  }
}

void CardSpawner::ForceShowCard() {
  if (CardAnimationTweener* card = currentShowingCard.Get()) card->ForceReveal();
}

// All three handles are asked, because a dismissed scene can still exist while its successor
// plays.
bool CardSpawner::IsAnimating() const {
  const CardAnimationTweener* card = currentShowingCard.Get();
  const NewCardTimelinePlayer* reveal = currentShowingNewCard.Get();
  const NewCharacterTimelinePlayer* character = currentShowingNewCharacter.Get();
  return (card && card->IsAnimating()) || (reveal && reveal->IsAnimating()) || (character && character->IsAnimating());
}

bool CardSpawner::IsNewCard() const {
  const CardAnimationTweener* card = currentShowingCard.Get();
  return currentShowingNewCharacter.Get() || currentShowingNewCard.Get() || (card && card->IsNew());
}

void CardSpawner::SetRemainingCards(int32_t remaining) {
  // Zero and negative counts both hide the panel, so "0" is not written.
  if (remaining < 1) {
    HideRemainingCards();
    return;
  }
  SetVisible(_panelCardCount, true);
  SetText(_labelCardCount, std::to_string(remaining));
}

void CardSpawner::SetupLeaguePerk(const std::string& text) {
  SetVisible(_panelLeaguePerk, true);
  SetText(_labelLeaguePerk, text);
}

void CardSpawner::CentralizeEndPoints() {
  ui::RectTransform* end = endPosition.Get();
  if (!end) return;
  // SpawnCard reads this position at each spawn, so cards spawned afterwards fly to the centred
  // point.
  end->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  end->SetOffsetMax(kCentredEndOffsetMax);
}

}  // namespace economy
