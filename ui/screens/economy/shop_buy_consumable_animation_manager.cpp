/*
 * Turns one purchase into a stream of flying cards and counts them home. CardsBuyStart splits the
 * new copies evenly over the cards, each card reports back through its landed callback, and
 * CardLanded adds the share, refreshes the label and removes the card. The in-flight counter ties
 * the steps together: it rises for each card created and falls at each landing, and Update waits
 * for zero before the closing glow. Setup has to give the starting count before the first
 * purchase, or the shares are measured from zero.
 */
#include "ui/screens/economy/shop_buy_consumable_animation_manager.h"

#include <cmath>
#include <utility>

#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

namespace {

// Shown, played at once, hidden again at its end.
void PlayShown(const engine::Weak<framework::effects::FxActionPlayer>& effect) {
  framework::effects::FxActionPlayer* player = effect.Get();
  if (!player) return;
  player->GetGameObject().SetActive(true);
  // The callback holds the weak handle, not the pointer, so an effect destroyed while it plays is
  // skipped at the end.
  player->Play(0.0, [effect] {
    if (framework::effects::FxActionPlayer* live = effect.Get()) live->GetGameObject().SetActive(false);
  });
}

}  // namespace

void ShopBuyConsumableAnimationCard::Play(engine::Vector3 start, double delay, int32_t quantity,
                                          assets::SpritePromisePtr art, float share, Landed landed) {
  for (const auto* part : {&_card, &_origin}) {
    if (engine::GameObject* object = part->Get()) object->GetTransform().SetPosition(start);
  }
  SetText(_quantity, std::to_string(quantity));
  if (!_wrapper) _wrapper = std::make_unique<assets::SpritePromiseImageWrapper>(_image.Get(), LoaderLink(_loader));
  _wrapper->SetSprite(std::move(art));
  QuantityValue = share;
  framework::effects::FxActionPlayer* animation = _animation.Get();
  // Without an animation the card lands at once, so the manager's in-flight counter still comes
  // back to zero.
  if (!animation) {
    if (landed) landed(*this);
    return;
  }
  animation->Play(delay, [self = engine::Weak<ShopBuyConsumableAnimationCard>(this), landed = std::move(landed)] {
    if (ShopBuyConsumableAnimationCard* card = self.Get(); card && landed) landed(*card);
  });
}

void ShopBuyConsumableAnimationCard::OnDestroy() {
  if (_wrapper) _wrapper->Dispose();
}

int32_t ShopBuyConsumableAnimationManager::RoundHalfToEven(float value) {
  const float down = std::floor(value);
  const float rest = value - down;
  auto whole = static_cast<int32_t>(down);
  // 2.5 gives 2 and 3.5 gives 4. The floor keeps the rest from going negative, so the rule holds
  // below zero too: -1.5 gives -2.
  if (rest > 0.5f || (rest == 0.5f && whole % 2 != 0)) ++whole;
  return whole;
}

void ShopBuyConsumableAnimationManager::Setup(int32_t ownedCopies) {
  _currentNumberOfCards = static_cast<float>(ownedCopies);
  _currentNumberOfCardsTarget = ownedCopies;
}

void ShopBuyConsumableAnimationManager::CardsBuyStart(int32_t newOwnedCopies, float cardMultiplier,
                                                      const ShopConsumableInnerViewCell& boughtCell,
                                                      QuantityUpdated quantityUpdated) {
  _animationRunning = true;
  PlayShown(_animationGlow);
  const auto cards = static_cast<int32_t>(cardMultiplier * static_cast<float>(c_CardsPerAnimationGroup));
  // Measured from the last target, not the shown count, so cards still flying from an earlier
  // purchase are not counted twice. From 10 to 40 copies with 6 cards, each card adds 5.
  const float share =
      cards > 0 ? static_cast<float>(newOwnedCopies - _currentNumberOfCardsTarget) / static_cast<float>(cards) : 0.0f;
  const engine::Vector3 start =
      boughtCell.GetGameObject().GetTransform().Position() + engine::Vector3{0.0f, kCardStartLift, 0.0f};
  // With 6 cards the delays run from 0.30 s down to 0.05 s, so the card created last leaves first.
  for (int32_t i = 0; i < cards; ++i) CreateCard(start, (cards - i) * kCardDelayStep, boughtCell, share);
  _onQuantityUpdated = std::move(quantityUpdated);
  _currentNumberOfCardsTarget = newOwnedCopies;
}

void ShopBuyConsumableAnimationManager::CreateCard(engine::Vector3 start, double delay,
                                                   const ShopConsumableInnerViewCell& cell, float share) {
  auto* card = GetWorld().Instantiate<ShopBuyConsumableAnimationCard>(_animationCard, _animationCardParent.Get());
  if (!card) return;
  card->GetGameObject().SetActive(true);
  ++_currentNumberOfCardsInFlight;
  card->Play(start, delay, cell.CardQuantity(), cell.CardIcon(), share,
             [self = engine::Weak<ShopBuyConsumableAnimationManager>(this)](ShopBuyConsumableAnimationCard& landed) {
               if (ShopBuyConsumableAnimationManager* manager = self.Get()) manager->CardLanded(landed);
             });
}

void ShopBuyConsumableAnimationManager::CardLanded(ShopBuyConsumableAnimationCard& card) {
  _currentNumberOfCards += card.QuantityValue;
  const int32_t shown = RoundHalfToEven(_currentNumberOfCards);
  SetText(_lblCardQuantity, "x" + std::to_string(shown));
  card.GetGameObject().SetActive(false);
  --_currentNumberOfCardsInFlight;
  // Tested after the decrement: of 6 cards, the landings that leave 4 and 2 in flight bounce.
  if (_currentNumberOfCardsInFlight > 0 && _currentNumberOfCardsInFlight % 2 == 0) {
    PlayShown(_animationEquipQuantityBounce);
  }
  GetWorld().Destroy(&card.GetGameObject());
  // Runs a copy, so a callback that starts another purchase can replace the member meanwhile.
  if (QuantityUpdated updated = _onQuantityUpdated) updated(shown);
}

void ShopBuyConsumableAnimationManager::Update() {
  if (!_animationRunning || _currentNumberOfCardsInFlight > 0) return;
  _animationRunning = false;
  PlayShown(_animationEquipQuantityGlow);
}

}  // namespace economy
