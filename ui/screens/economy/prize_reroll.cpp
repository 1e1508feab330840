/*
 * Runs one card reroll at a time, from the tap to the new card standing in the grid.
 * InteractWithCard spends a reroll, starts the effects and sends the request; Update then hides
 * the card, ends the effects and schedules the call that shows the new card. The cycle stays open
 * until ReplaceCardAfterReroll or CancelReroll clears `_isRerollAnimationHappening`, which is what
 * blocks further taps. `burning_` covers only the first part of that cycle, up to the end of the
 * effects. SetUp has to supply the callbacks before the taps they serve, since an empty one is
 * skipped.
 */
#include "ui/screens/economy/prize_reroll.h"

#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

void PrizeReroll::Awake() {
  // One entry per background, null for a missing image, so EnableSkipButtons can pair materials
  // and images by index.
  for (const auto& background : skipButtonBackgrounds) {
    ui::Image* image = background.Get();
    skipButtonMaterials_.push_back(image ? image->GetMaterial() : nullptr);
  }
}

void PrizeReroll::SetupRerollsLeft(int32_t rerolls) {
  _rerollsLeft = _totalRerolls = rerolls;
  WriteRerollsLeft();
}

void PrizeReroll::WriteRerollsLeft() {
  SetText(_rerollsLeftTitle, Localized(GetWorld(), "prize_reroll_left", _rerollsLeft, _totalRerolls));
}

void PrizeReroll::SetUp(int32_t prizeCount, std::function<void()> rerollCompleted, RequestReroll requestReroll,
                        std::function<void()> showNewCard, UpdateSummary updateSummary) {
  ChooseLayout(prizeCount);
  _rerollCompleted = std::move(rerollCompleted);
  _requestRerollCard = std::move(requestReroll);
  _showNewCardAnimation = std::move(showNewCard);
  _updatePrizeSummary = std::move(updateSummary);
  // Dropped before subscribing again, so a second SetUp leaves one subscription and one completion
  // per press.
  confirm_tap_.Reset();
  if (ui::Button* confirm = skipRerollConfirmButton.Get()) {
    confirm_tap_ = confirm->OnClick.Subscribe([this] {
      if (_rerollCompleted) _rerollCompleted();
    });
  }
}

void PrizeReroll::AddCard(const BagItemPrizeData& prize, int position) {
  if (!prize.IsItemCard() && !prize.IsCharacter()) return;
  ui::GridLayoutGroup* grid = _gridContainer.Get();
  if (!grid) return;
  ItemCardView* card = CreateItemCard(prize, grid->GetGameObject(), position);
  if (!card) return;
  card->SetupBallReRollEffectCamera(ballEffectReRollCamera.Get());
  card->SetupUpdateBallCameraLocalPosition();
  card->GetGameObject().SetActive(true);
  // The name and id are copied and the card held weakly, because the callback outlives the prize
  // reference passed in. The position is read at the tap, not at creation, when the card may not
  // have been laid out yet.
  card->SetupClickCallback([this, card = engine::Weak<ItemCardView>(card), name = prize.Name(), id = prize.ItemID()] {
    if (ItemCardView* tapped = card.Get()) InteractWithCard(name, id, tapped->GetTransform().Position());
  });
}

void PrizeReroll::ShowPrizeReroll() {
  if (isShowingPrizeReroll) return;
  auto shown = [this] {
    SetPartsShown(true);
    SetupCardsShakeAnimation();
  };
  if (auto* enter = _transitionEnter.Get()) {
    enter->Play(0.0, shown);
  } else {
    shown();
  }
}

void PrizeReroll::HidePrizeReroll() {
  auto hidden = [this] {
    SetPartsShown(false);
    SetVisible(_cardShadow, false);
  };
  if (auto* exit = _transitionExit.Get()) {
    exit->Play(0.0, hidden);
  } else {
    hidden();
  }
}

void PrizeReroll::SetPartsShown(bool shown) {
  SetVisible(_rerollsLeftTitle, shown);
  SetVisible(_rerollsLeftContainer, shown);
  // An empty main grid keeps the active state it has, whether the parts are being shown or hidden.
  if (ui::GridLayoutGroup* grid = _gridContainer.Get(); grid && !grid->GetGameObject().Children().empty()) {
    grid->GetGameObject().SetActive(shown);
  }
  SetVisible(_lastRowContainer, shown);
  isShowingPrizeReroll = shown;
}

void PrizeReroll::SetupCardsShakeAnimation() {
  const std::vector<ItemCardView*> cards = Cards();
  for (size_t i = 0; i < cards.size(); ++i) {
    if (auto* animator = cards[i]->GetComponent<ui::Animator>()) {
      // Enabled first, since StopCardsShakeAnimation leaves the animator disabled.
      animator->SetEnabled(true);
      animator->Play(std::string(kShakeState) + (i % 2 == 0 ? "1" : "2"));
    }
  }
}

void PrizeReroll::StopCardsShakeAnimation() {
  for (ItemCardView* card : Cards()) {
    if (auto* animator = card->GetComponent<ui::Animator>()) animator->SetEnabled(false);
  }
}

void PrizeReroll::InteractWithCard(const std::string& name, const std::string& itemId, engine::Vector3 position) {
  if (_rerollsLeft <= 0 || _isRerollAnimationHappening) return;
  speedLinesEffect_ = CreateEffect(_speedLinesTemplate, nullptr);
  ballTrailEffect_ = CreateEffect(_ballTrailTemplate, &position);
  cardBurnEffect_ = CreateEffect(_cardBurnTemplate, &position);
  elapsedAnimationTime = 0.0f;
  burning_ = true;
  if (_requestRerollCard) _requestRerollCard(itemId);
  _rerollingItemName = name;
  _isRerollAnimationHappening = true;
  --_rerollsLeft;
  WriteRerollsLeft();
  EnableSkipButtons(false);
}

engine::GameObject* PrizeReroll::CreateEffect(const std::string& name, const engine::Vector3* position) {
  engine::GameObject* effect = GetWorld().Instantiate(name, &GetGameObject());
  if (!effect) return nullptr;
  if (position) effect->GetTransform().SetPosition(*position);
  effect->SetActive(true);
  if (auto* particles = effect->GetComponent<ui::ParticleSystem>()) particles->Play();
  return effect;
}

void PrizeReroll::Update() {
  // The time since the tap counts until the new card is back, so a late answer is thrown at once.
  if (!_isRerollAnimationHappening) return;
  elapsedAnimationTime += GetWorld().GetTime().DeltaTime();
  // The burn runs with the ball trail; followed by its own flag, so art without a trail still ends it.
  if (!burning_) return;
  // With T at 1.5 s this passes at the first frame after 0.675 s; the flag keeps later frames from
  // making another shadow.
  if (elapsedAnimationTime > kHideCardShare * _rerollAnimationTime && !alreadyHidRerollingCard) {
    alreadyHidRerollingCard = true;
    if (ItemCardView* card = FindCard(_rerollingItemName)) {
      const auto& parts = card->GetGameObject().Children();
      // Only the first child is hidden. The card itself stays in the grid, so its sibling index is
      // still there for the replacement.
      if (!parts.empty()) parts.front()->SetActive(false);
      if (engine::GameObject* shadow = GetWorld().Instantiate(_cardShadowTemplate, &GetGameObject())) {
        shadow->GetTransform().SetPosition(card->GetTransform().Position());
        shadow->SetActive(true);
        if (ui::RectTransform* rect = ui::RectTransform::Of(*shadow)) rect->SetSizeDelta(kShadowSize);
        _cardShadow = shadow;
      }
    }
  }
  if (elapsedAnimationTime > _rerollAnimationTime) {
    // Cleared so that the next frames return early and schedule no second call.
    burning_ = false;
    EndEffects();
    // At T = 1.5 the call comes at about 1.8 s, when TimeLeftInAnimation still gives 1.5 + 0.5 -
    // 1.8 = 0.2 s before the throw.
    Invoke("ShowNewCard", kShowNewCardDelaySeconds, [this] {
      if (_showNewCardAnimation) _showNewCardAnimation();
      // Without this the next reroll would skip hiding its card.
      alreadyHidRerollingCard = false;
      SetVisible(_backgroundMask, true);
    });
  }
}

void PrizeReroll::EndEffects() {
  for (auto* effect : {&speedLinesEffect_, &ballTrailEffect_, &cardBurnEffect_}) {
    if (engine::GameObject* object = effect->Get()) GetWorld().Destroy(object);
    *effect = engine::Weak<engine::GameObject>();
  }
}

void PrizeReroll::ReplaceCardAfterReroll(const std::string& oldName, const std::optional<BagItemPrizeData>& newPrize) {
  if (!newPrize) return;
  ItemCardView* old = FindCard(oldName);
  const ui::GridLayoutGroup* grid = _gridContainer.Get();
  if (!old || !grid || old->GetGameObject().Parent() != &grid->GetGameObject()) return;
  // The old card is removed before AddCard runs, as its argument: a card at index 1 gives 1, and
  // the new one is inserted there.
  AddCard(*newPrize, RemoveItemCard(old));
  if (_updatePrizeSummary) _updatePrizeSummary(oldName, *newPrize);
  _isRerollAnimationHappening = false;
  SetVisible(_backgroundMask, false);
  EnableSkipButtons(true);
  if (engine::GameObject* shadow = _cardShadow.Get()) GetWorld().Destroy(shadow);
  _cardShadow = engine::Weak<engine::GameObject>();
}

void PrizeReroll::CancelReroll() {
  if (!_isRerollAnimationHappening) return;
  CancelInvoke("ShowNewCard");
  burning_ = false;
  EndEffects();
  // The card is still in the grid, so showing its first child again undoes the hiding in Update.
  if (ItemCardView* card = FindCard(_rerollingItemName)) {
    const auto& parts = card->GetGameObject().Children();
    if (!parts.empty()) parts.front()->SetActive(true);
  }
  // CancelInvoke may have dropped the call that clears this flag, so it is cleared here.
  alreadyHidRerollingCard = false;
  if (engine::GameObject* shadow = _cardShadow.Get()) GetWorld().Destroy(shadow);
  _cardShadow = engine::Weak<engine::GameObject>();
  // A tap that took the title from 3/3 to 2/3 is undone to 3/3.
  ++_rerollsLeft;
  WriteRerollsLeft();
  _isRerollAnimationHappening = false;
  SetVisible(_backgroundMask, false);
  EnableSkipButtons(true);
}

void PrizeReroll::EnableSkipButtons(bool enabled) {
  for (const auto& button : skipRerollButtons) {
    if (ui::Button* b = button.Get()) b->SetInteractable(enabled);
  }
  for (size_t i = 0; i < skipButtonBackgrounds.size(); ++i) {
    if (ui::Image* image = skipButtonBackgrounds[i].Get()) {
      // A background past the copied materials, as when Awake has not run, gets null when enabled.
      const engine::MaterialPtr normal = i < skipButtonMaterials_.size() ? skipButtonMaterials_[i] : nullptr;
      image->SetMaterial(enabled ? normal : skipButtonDisabledMaterial);
    }
  }
}

}  // namespace economy
