/*
 * Draws an item card in each of its modes, along with the small parts it carries: attribute chips,
 * badge, upgrade tag and skins button. A mode's setup call first runs SetupBase, which stops
 * running tweens and hides the optional parts, and then turns on just what that mode shows.
 * SetupProgress decides whether the card is ready to upgrade, and the arrival tween can change
 * that later through TurnReady. Whether a ready card also moves depends on
 * _shouldPlayUpgradeAnimation, which SetupBase clears, so a mode must set it after SetupBase and
 * before SetupProgress. Click callbacks and badges are likewise applied after the setup call,
 * because SetupBase switches them off.
 */
#include "ui/screens/economy/item_card_view.h"

#include <algorithm>
#include <cmath>

#include "assets/items/attribute_displayers.h"
#include "core/logging/logger.h"
#include "platform/engine/culture_info.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

// ---- ItemCardAttributeView ----

void ItemCardAttributeView::Setup(std::optional<engine::Sprite> icon) {
  if (ui::Image* image = _attributeIcon.Get()) image->SetSprite(std::move(icon));
  SetVisible(_attributeValueHolder, false);
}

void ItemCardAttributeView::Setup(std::optional<engine::Sprite> icon, float value) {
  if (ui::Image* image = _attributeIcon.Get()) image->SetSprite(std::move(icon));
  // The culture is taken from the view's world, so the number is written the way that world's
  // current locale writes it.
  SetText(_attributeValue, assets::IntegerText(value, engine::CultureInfo::Current(GetWorld())));
  SetVisible(_attributeValueHolder, true);
}

// ---- LineupViewCardBadge ----

void LineupViewCardBadge::ActivateBadge(const std::string& text, BadgeType type) {
  ui::Image* badge = imageBadge.Get();
  // Without the image the text is left alone too, since the badge is shown and hidden through its
  // image.
  if (!badge) return;
  badge->GetGameObject().SetActive(true);
  SetText(textBadge, text);
  // Every type other than NewCard gets the green picture, so a new badge type would be green until
  // it is given a case here.
  badge->SetSprite(type == BadgeType::NewCard ? imageBadgeRed : imageBadgeGreen);
}

void LineupViewCardBadge::DeactivateBadge() { SetVisible(imageBadge, false); }

// ---- UpgradeTagView ----

void UpgradeTagView::StartUpgradeAnimation() {
  framework::effects::FxActionPlayer* arrows = _upgradeArrowPlayer.Get();
  // StopUpgradeAnimation halts the arrows by disabling their player, so it has to be enabled again
  // before Play.
  if (arrows) arrows->SetEnabled(true);
  // A repeated start while the animation is running replays the arrows but not the intro.
  if (_isAnimatingUpgrade) {
    if (arrows) arrows->Play();
    return;
  }
  _isAnimatingUpgrade = true;
  // The arrows start only once the intro calls back, and their player may have been destroyed by
  // then, so the callback holds it weakly and checks it.
  engine::Weak<framework::effects::FxActionPlayer> weak_arrows = arrows;
  auto play_arrows = [weak_arrows] {
    if (auto* player = weak_arrows.Get()) player->Play();
  };
  if (auto* intro = _upgradeArrowIntroPlayer.Get()) {
    intro->Play(kIntroDelaySeconds, play_arrows);
  } else {
    // A template without an intro starts its arrows at once.
    play_arrows();
  }
}

void UpgradeTagView::StopUpgradeAnimation() {
  // Clearing the flag makes the next start play the intro again.
  _isAnimatingUpgrade = false;
  if (auto* arrows = _upgradeArrowPlayer.Get()) arrows->SetEnabled(false);
}

// ---- DeckSkinsButton ----

void DeckSkinsButton::Awake() {
  if (ui::Button* button = _button.Get()) {
    // The subscription is made once and reads _buttonCallback at the moment of the tap, so
    // SetupClickCallback can replace the action without subscribing again. A tap with no action
    // set does nothing.
    tap_ = button->OnClick.Subscribe([this] {
      if (_buttonCallback) _buttonCallback();
    });
  }
}

void DeckSkinsButton::SetupClickCallback(std::function<void()> action) {
  _buttonCallback = std::move(action);
  if (ui::Button* button = _button.Get()) {
    button->SetInteractable(true);
    button->SetEnabled(true);
  }
}

// ---- ItemCardView: life ----

void ItemCardView::Awake() {
  // SetupBase builds the same wrapper when it finds none, which covers a card that is set up
  // before its Awake has run.
  _cardImageWrapper = std::make_unique<assets::SpritePromiseImageWrapper>(_cardImage.Get(), LoaderLink(_loaderView));
  if (ui::Button* button = _button.Get()) {
    tap_ = button->OnClick.Subscribe([this] {
      if (_buttonCallback) _buttonCallback();
    });
  }
}

void ItemCardView::OnEnable() {
  // Restarts the effect of a card that was already ready when it was enabled again.
  // StartReadyEffect still does nothing in a mode that keeps the animation off.
  if (_isReadyToUpgrade) StartReadyEffect();
}

void ItemCardView::OnDestroy() {
  // The tween callbacks capture this and write to the card's parts, so they are stopped before
  // anything else is released.
  KillTweens();
  DisposePromiseUsecase();
  tap_.Reset();
  camera_tap_.Reset();
}

void ItemCardView::KillTweens() {
  _arrival.Kill();
  _sequenceUpgradeAnimation.Kill();
}

void ItemCardView::DisposePromiseUsecase() {
  // The wrapper may not exist, because both Awake and SetupBase create it lazily from the card's
  // point of view.
  if (_cardImageWrapper) _cardImageWrapper->Dispose();
}

// ---- ItemCardView: the reset and its steps ----

const ItemCardRarityInfo& ItemCardView::GetRarityInfo(Rarity rarity) const {
  switch (rarity) {
    case Rarity::UNIQUE:
      return _uniqueRarityInfo;
    case Rarity::EPIC:
      return _epicRarityInfo;
    case Rarity::RARE:
      return _rareRarityInfo;
    // Any rarity not named above, including a value added later, uses the common look.
    default:
      return _commonRarityInfo;
  }
}

void ItemCardView::SetVisibleImage(const engine::Weak<ui::Image>& image, bool visible) { SetVisible(image, visible); }

void ItemCardView::SetupBase(Rarity rarity, SpritePromise art, bool isNew, bool isEquipped) {
  // A card can be set up again while a count is still running. The old tween would go on writing
  // its numbers into the bar and label of the new item.
  KillTweens();
  if (!_cardImageWrapper) {
    _cardImageWrapper = std::make_unique<assets::SpritePromiseImageWrapper>(_cardImage.Get(), LoaderLink(_loaderView));
  }
  // No art: the loader stays up, as for art still downloading.
  _cardImageWrapper->SetSprite(art ? std::move(art) : std::make_shared<assets::AssetPromise<assets::SpriteAsset>>());
  SetVisible(_newTag, isNew);
  SetVisible(_equippedTag, isEquipped);
  const ItemCardRarityInfo& info = GetRarityInfo(rarity);
  if (ui::Image* background = _cardBackgroundImage.Get()) background->SetSprite(info.Sprite());
  SetColor(_nameLabel, info.TextColor());
  SetColor(_attributesBackgroundImage, info.AttributesColor());
  SetColor(_bottomLabel, info.BottomTextColor());
  SetColor(_levelLabel, info.BottomTextColor());
  // From here the optional parts are hidden, and the steps that follow show the ones they fill. A
  // step that returns early therefore leaves its part hidden.
  SetVisible(_attributesBackgroundImage, false);
  SetVisible(_cardProgress, false);
  SetVisible(_bottomLabel, false);
  SetVisible(_nameLabel, false);
  SetVisible(_upgradeBg, false);
  SetVisible(_lockedOverlay, false);
  // The button stays dead until SetupClickCallback enables it, so a card without an action cannot
  // be pressed. Setting a card up again also needs that call again, even though the stored action
  // is kept.
  if (ui::Button* button = _button.Get()) {
    button->SetInteractable(false);
    button->SetEnabled(false);
  }
  // Both flags must be down before the mode continues: a stale ready flag would make OnEnable
  // restart the effect for an item that is not ready.
  _shouldPlayUpgradeAnimation = false;
  _isReadyToUpgrade = false;
  CardDeactivateBadge();
  if (UpgradeTagView* tag = _upgradeTag.Get()) tag->DeactivateUpgradeTag();
}

void ItemCardView::SetName(const std::string& itemName) {
  SetText(_nameLabel, itemName);
  SetVisible(_nameLabel, true);
}

void ItemCardView::SetBottomLabel(const std::string& text) {
  SetText(_bottomLabel, text);
  SetVisible(_bottomLabel, true);
}

void ItemCardView::SetBottomLevelLabel(const char* key, int32_t level, bool isMaxLevel) {
  // Level 1 that is also the maximum marks a starter card, which shows its title in place of a
  // level. The same test appears in SetupAttributes and SetupProgress, and the three must agree.
  SetBottomLabel(level == 1 && isMaxLevel ? Localized(GetWorld(), "starter_card_title")
                                          : Localized(GetWorld(), key, level));
}

void ItemCardView::SetupAttributes(const Attributes& attributes, bool values, Rarity rarity, int32_t level,
                                   bool isMaxLevel, bool always) {
  engine::GameObject* holder = _attributesHolder.Get();
  // Old chips go before the early return below, so a reused card does not keep the chips of its
  // previous item when the new one has none.
  if (holder) DestroyChildren(*holder);
  // Unique items and starter cards show no chips, and their chip background stays hidden as
  // SetupBase left it.
  if (!attributes || rarity == Rarity::UNIQUE || (level == 1 && isMaxLevel)) return;
  engine::World& world = GetWorld();
  // The limit applies to the attributes looked at, not to the chips made: an attribute skipped for
  // its value still uses up one of the kMaxChips places.
  const size_t count = std::min(attributes->size(), static_cast<size_t>(kMaxChips));
  for (size_t i = 0; holder && i < count; ++i) {
    const assets::ItemAttributeData& attribute = (*attributes)[i];
    // Unless the mode asks for all attributes, one whose start value is zero or negative gets no
    // chip. Writing the test as a negated comparison drops a NaN as well.
    if (!always && !(attribute.StartValue() > 0.0f)) continue;
    engine::GameObject* object = world.Instantiate(_attributeTemplate, holder);
    auto* chip = object ? object->GetComponentInChildren<ItemCardAttributeView>(true) : nullptr;
    // The same template serves each chip, so a failure would repeat for the rest. The loop logs
    // once, removes the useless object and stops.
    if (!chip) {
      core::Logger::LogError("Attribute chip template {template} has no ItemCardAttributeView", _attributeTemplate);
      if (object) world.Destroy(object);
      break;
    }
    if (values) {
      chip->Setup(attribute.GetAttributeSprite(), attribute.StartValue());
    } else {
      chip->Setup(attribute.GetAttributeSprite());
    }
  }
  SetVisible(_attributesBackgroundImage, true);
}

void ItemCardView::WriteProgressLabel(int32_t copiesOwned, int32_t copiesForUpgrade, bool isMaxLevel) {
  ui::Text* label = _progressLabel.Get();
  if (!label) return;
  // At the maximum there is no next upgrade, so copiesForUpgrade is ignored and the spare copies
  // are shown with a plus, as in "+5/" followed by the upper-cased max word.
  if (isMaxLevel) {
    label->SetText("+" + std::to_string(copiesOwned) + "/" +
                   ToUpperLocalized(GetWorld(), Localized(GetWorld(), "max_stat_label")));
    label->SetColor(kMaxProgressColor);
  } else {
    label->SetText(std::to_string(copiesOwned) + "/" + std::to_string(copiesForUpgrade));
    label->SetColor(engine::Color::White());
  }
}

void ItemCardView::SetFill(float fill) {
  if (ui::Image* bar = _progressBarImage.Get()) bar->SetFillAmount(fill);
}

void ItemCardView::SetupProgress(int32_t level, bool isMaxLevel, int32_t copiesOwned, int32_t copiesForUpgrade) {
  // A starter card has no progress to show: the bar stays hidden and the ready flag keeps the
  // false that SetupBase gave it.
  if (level == 1 && isMaxLevel) {
    SetBottomLabel(Localized(GetWorld(), "starter_card_title"));
    return;
  }
  SetVisible(_cardProgress, true);
  SetText(_levelLabel, std::to_string(level));
  WriteProgressLabel(copiesOwned, copiesForUpgrade, isMaxLevel);
  // With 3 of 10 copies the card is not ready and the bar stands at 0.3; with 11 of 10 it is ready
  // and the bar is full. When zero copies are needed, any count from zero up is ready, so the
  // division below is not reached.
  _isReadyToUpgrade = copiesOwned >= copiesForUpgrade && !isMaxLevel;
  // Exactly one of the three backgrounds shows, because a card at its maximum level is never
  // ready.
  SetVisible(_normalProgressBarBackground, !isMaxLevel && !_isReadyToUpgrade);
  SetVisible(_upgradeProgressBarBackground, _isReadyToUpgrade);
  SetVisible(_maxProgressBarBackground, isMaxLevel);
  SetFill(isMaxLevel || _isReadyToUpgrade
              ? 1.0f
              : std::min(static_cast<float>(copiesOwned) / static_cast<float>(copiesForUpgrade), 1.0f));
  UpgradeTagView* tag = _upgradeTag.Get();
  // Both branches set the tag, the background and the effect, since this also runs on a card
  // already on screen when the upgrade animation ends.
  if (_isReadyToUpgrade) {
    if (tag) tag->ActivateUpgradeTag();
    SetVisible(_upgradeBg, true);
    StartReadyEffect();
  } else {
    if (tag) tag->DeactivateUpgradeTag();
    SetVisible(_upgradeBg, false);
    StopReadyEffect();
  }
}

// Switches a card to ready in the middle of the arrival count, making the same changes as the
// ready branch of SetupProgress. The fill and the label are left to the tween that calls it, and
// the maximum background is not touched because only a card below its maximum gets here.
void ItemCardView::TurnReady() {
  _isReadyToUpgrade = true;
  SetVisible(_normalProgressBarBackground, false);
  SetVisible(_upgradeProgressBarBackground, true);
  if (UpgradeTagView* tag = _upgradeTag.Get()) tag->ActivateUpgradeTag();
  SetVisible(_upgradeBg, true);
  StartReadyEffect();
}

void ItemCardView::StartReadyEffect() {
  // Without this flag a ready card still shows its tag and full bar, but stands still. Shop cards
  // rely on that, as their setup does not raise the flag.
  if (!_shouldPlayUpgradeAnimation) return;
  if (auto* player = _cardLevelUpgradePlayer.Get()) {
    // StopReadyEffect disables the player, so it must be enabled before it can play again.
    player->SetEnabled(true);
    player->Play(0.0);
  }
  if (UpgradeTagView* tag = _upgradeTag.Get()) tag->StartUpgradeAnimation();
}

void ItemCardView::StopReadyEffect() {
  // Not tied to the animation flag, so an effect left over from an earlier mode is stopped as
  // well.
  if (auto* player = _cardLevelUpgradePlayer.Get()) player->SetEnabled(false);
  if (UpgradeTagView* tag = _upgradeTag.Get()) tag->StopUpgradeAnimation();
}

// ---- ItemCardView: modes ----

void ItemCardView::SetupDeckInternalCard(Rarity rarity, SpritePromise art, bool isNew, bool isEquipped,
                                         const std::string& itemName, const Attributes& attributes, int32_t level,
                                         bool isMaxLevel, int32_t copiesOwned, int32_t copiesForUpgrade) {
  SetupBase(rarity, std::move(art), isNew, isEquipped);
  // Must stand between the two calls around it: SetupBase clears the flag and SetupProgress reads
  // it when it starts the ready effect.
  _shouldPlayUpgradeAnimation = true;
  SetName(itemName);
  SetupAttributes(attributes, true, rarity, level, isMaxLevel, false);
  SetupProgress(level, isMaxLevel, copiesOwned, copiesForUpgrade);
}

void ItemCardView::SetupDeckInternalLockedCard(Rarity rarity, SpritePromise art, int32_t tourNumber) {
  SetupBase(rarity, std::move(art), false, false);
  _shouldPlayUpgradeAnimation = true;
  SetBottomLabel(Localized(GetWorld(), "card_locked"));
  SetText(_lockedTourLabel, Localized(GetWorld(), "card_unlocks_at", tourNumber));
  SetVisible(_lockedOverlay, true);
}

void ItemCardView::SetupDeckPopupCard(Rarity rarity, SpritePromise art, bool isNew, bool isEquipped,
                                      const Attributes& attributes, int32_t level, bool isMaxLevel, int32_t copiesOwned,
                                      int32_t copiesForUpgrade, bool canUpgrade) {
  SetupBase(rarity, std::move(art), isNew, isEquipped);
  // A ready card that cannot be upgraded now keeps its tag and full bar but does not animate.
  _shouldPlayUpgradeAnimation = canUpgrade;
  // The closing true asks for a chip for each attribute, even one with a start value of zero,
  // while the false before it leaves out the numbers.
  SetupAttributes(attributes, false, rarity, level, isMaxLevel, true);
  SetupProgress(level, isMaxLevel, copiesOwned, copiesForUpgrade);
}

void ItemCardView::SetupDeckPopupInfoCard(Rarity rarity, SpritePromise art, const Attributes& attributes, int32_t level,
                                          bool isMaxLevel) {
  SetupBase(rarity, std::move(art), false, false);
  _shouldPlayUpgradeAnimation = true;
  SetupAttributes(attributes, false, rarity, level, isMaxLevel, false);
  SetBottomLevelLabel("level_label", level, isMaxLevel);
}

void ItemCardView::SetupShopCard(Rarity rarity, SpritePromise art, bool isNew, const std::string& itemName,
                                 const Attributes& attributes, int32_t level, bool isMaxLevel, int32_t copiesOwned,
                                 int32_t copiesForUpgrade) {
  // The animation flag is not raised after this, so a shop card that is ready shows its tag
  // without moving.
  SetupBase(rarity, std::move(art), isNew, false);
  SetName(itemName);
  SetupAttributes(attributes, false, rarity, level, isMaxLevel, false);
  SetupProgress(level, isMaxLevel, copiesOwned, copiesForUpgrade);
}

void ItemCardView::SetupBagOpeningCard(Rarity rarity, SpritePromise art, bool isNew, const Attributes& attributes,
                                       int32_t level, bool isMaxLevel, int32_t copiesOwned, int32_t copiesForUpgrade,
                                       int32_t copiesEarned) {
  SetupBase(rarity, std::move(art), isNew, false);
  _shouldPlayUpgradeAnimation = true;
  SetupAttributes(attributes, true, rarity, level, isMaxLevel, false);
  // Draws the count from before the bag was opened; the earned copies are added only by the
  // arrival tween. With 3 owned, 10 needed and 8 earned the card starts at "3/10" and ends at
  // "11/10".
  SetupProgress(level, isMaxLevel, copiesOwned, copiesForUpgrade);
  // StartArrival and its callback read these members, so they must be filled before it is called.
  _copiesForUpgrade = copiesForUpgrade;
  _copiesOwned = copiesOwned;
  _isMaxLevel = isMaxLevel;
  StartArrival(copiesEarned);
}

void ItemCardView::StartArrival(int32_t copiesEarned) {
  const float from = static_cast<float>(_copiesOwned);
  _arrival =
      ui::TweenFloat(GetWorld(), from, from + static_cast<float>(copiesEarned), kArrivalSeconds, [this](float value) {
        // Values below the last whole count are ignored, so the number and the bar do not run
        // backwards.
        if (value < static_cast<float>(_copiesOwned)) return;
        const auto n = static_cast<int32_t>(std::floor(value));
        // The fill follows the tween smoothly up to the moment the card turns ready. Going from 3
        // to 11 with 10 needed, a value of 5.7 gives 0.57, and the first value of 10 or more fills
        // the bar and calls TurnReady. After that the bar stays full while the count goes on.
        if (!_isReadyToUpgrade) {
          if (_isMaxLevel) {
            SetFill(1.0f);
          } else {
            // An item that needs no copies counts as full, which also avoids dividing by zero.
            const float fill =
                _copiesForUpgrade > 0 ? std::min(value / static_cast<float>(_copiesForUpgrade), 1.0f) : 1.0f;
            SetFill(fill);
            if (fill >= 1.0f) TurnReady();
          }
        } else if (_isMaxLevel) {
          SetFill(1.0f);
        }
        // The bar moves on each update, but the label and the sound change only when a whole copy
        // is passed. Earning zero copies therefore makes no sound.
        if (n == _copiesOwned) return;
        // One tick per whole copy, even when a long frame passes several.
        if (_audioPlayer) {
          // If one frame takes the value from 3 to 5.7, the loop runs for copies 3 and 4 and plays
          // two ticks. _copiesOwned is updated only afterwards, because it is the loop's start.
          for (int32_t copy = _copiesOwned; copy < n; ++copy) _audioPlayer->PlayUpgradePointTick();
        }
        _copiesOwned = n;
        WriteProgressLabel(n, _copiesForUpgrade, _isMaxLevel);
      }).SetLink(GetGameObject());
}

void ItemCardView::SetupSummaryCard(Rarity rarity, SpritePromise art, bool isNew, const std::string& itemName,
                                    const Attributes& attributes, int32_t copiesEarned) {
  SetupBase(rarity, std::move(art), isNew, false);
  _shouldPlayUpgradeAnimation = true;
  SetName(itemName);
  // The summary has no level to show, so level 1 below the maximum is passed. This keeps the
  // starter card rule from hiding the chips.
  SetupAttributes(attributes, false, rarity, 1, false, false);
  SetBottomLabel("x" + GroupedNumber(GetWorld(), copiesEarned));
}

void ItemCardView::SetupDeckHomeCard(Rarity rarity, SpritePromise art, const Attributes& attributes, int32_t level,
                                     bool isMaxLevel, int32_t copiesOwned, int32_t copiesForUpgrade,
                                     const std::string& itemName) {
  SetupBase(rarity, std::move(art), false, false);
  _shouldPlayUpgradeAnimation = true;
  SetupAttributes(attributes, false, rarity, level, isMaxLevel, false);
  SetName(itemName);
  SetupProgress(level, isMaxLevel, copiesOwned, copiesForUpgrade);
}

void ItemCardView::SetupProfileCard(Rarity rarity, SpritePromise art, const Attributes& attributes, int32_t level,
                                    bool isMaxLevel) {
  SetupBase(rarity, std::move(art), false, false);
  SetupAttributes(attributes, false, rarity, level, isMaxLevel, false);
  SetBottomLevelLabel("level_label", level, isMaxLevel);
}

void ItemCardView::SetupMatchLogCard(Rarity rarity, SpritePromise art, int32_t level, bool isMaxLevel) {
  SetupBase(rarity, std::move(art), false, false);
  SetBottomLevelLabel("level_small_label", level, isMaxLevel);
}

void ItemCardView::SetupUpgradeCard(Rarity rarity, SpritePromise art, int32_t level, int32_t maxLevel,
                                    int32_t copiesOwned, int32_t copiesForUpgrade,
                                    int32_t /*nextItemQuantityToUpgrade*/, const std::string& itemName,
                                    const Attributes& /*attributes*/, const Attributes& updatedAttributes) {
  const int32_t next_level = level + 1;
  // An item at level 9 of 10 goes to 10 and ends at its maximum; at level 8 it goes to 9 and does
  // not.
  const bool ends_at_max = next_level >= maxLevel;
  SetupBase(rarity, std::move(art), false, false);
  _shouldPlayUpgradeAnimation = true;
  SetName(itemName);
  // The chips already describe the upgraded item while the level still shows the old one. Passing
  // false for the maximum keeps a level 1 item from being taken for a starter card.
  SetupAttributes(updatedAttributes, false, rarity, level, false, false);
  SetupProgress(level, false, copiesOwned, copiesForUpgrade);
  _copiesOwned = copiesOwned;
  _copiesForUpgrade = copiesForUpgrade;
  // SetupProgress has just shown the tag if there were enough copies, but this card is already
  // being upgraded, so it is hidden again.
  if (UpgradeTagView* tag = _upgradeTag.Get()) tag->GetGameObject().SetActive(false);

  const float required = static_cast<float>(copiesForUpgrade);
  // The count runs down from the price and not from the copies owned: with 12 owned and 10 needed
  // it falls from 10 to 0.
  ui::Tween spend = ui::TweenFloat(GetWorld(), required, 0.0f, kUpgradeTweenSeconds, [this](float value) {
    if (value < 0.0f) return;
    const float fill = _copiesForUpgrade > 0 ? std::min(value / static_cast<float>(_copiesForUpgrade), 1.0f) : 0.0f;
    SetFill(fill);
    // At 4.6 of 10 the bar stands at 0.46 and the label reads "4/10". The member is overwritten as
    // the tween runs, so it no longer holds the number of copies owned.
    _copiesOwned = static_cast<int32_t>(std::floor(value));
    SetText(_progressLabel, std::to_string(_copiesOwned) + "/" + std::to_string(_copiesForUpgrade));
    ui::RectTransform* link = _progressBarLink.Get();
    ui::RectTransform* bar = _progressBarRect.Get();
    // Keeps the link at the end of the filled part: at 0.46 on a bar 200 wide it stands at x = 92.
    // Only x moves, and the width is read each time so that a layout change is followed.
    if (link && bar) link->SetAnchoredPosition({fill * bar->GetRect().width, link->AnchoredPosition().y});
  });
  _sequenceUpgradeAnimation = ui::Sequence::Create(GetWorld());
  _sequenceUpgradeAnimation.Append(spend);
  // The counts are captured by value because _copiesOwned has been run down by the time this is
  // called. At the maximum the copies left over are shown: 12 owned and 10 spent leave "+2/" and
  // the max word.
  _sequenceUpgradeAnimation.OnComplete([this, next_level, ends_at_max, copiesOwned, copiesForUpgrade] {
    if (ends_at_max) {
      SetupProgress(next_level, true, copiesOwned - copiesForUpgrade, 0);
    } else {
      SetupProgress(next_level, false, 0, copiesForUpgrade);
    }
  });
  _sequenceUpgradeAnimation.SetLink(GetGameObject());
  // Started last, when the completion handler and the link to the game object are in place.
  _sequenceUpgradeAnimation.Play();
}

void ItemCardView::AnimationUpgradeSkip() {
  // The new level is written by the completion handler set in SetupUpgradeCard, so a skip has to
  // reach that handler and not merely stop the tween. When no upgrade is running the call does
  // nothing.
  if (_sequenceUpgradeAnimation.IsActive()) _sequenceUpgradeAnimation.Complete(true);
}

// ---- ItemCardView: other operations ----

void ItemCardView::SetupClickCallback(std::function<void()> action) {
  // Call this after the card's setup, since SetupBase disables the button. Only the action is
  // replaced; the subscription made in Awake looks it up at each tap.
  _buttonCallback = std::move(action);
  if (ui::Button* button = _button.Get()) {
    button->SetInteractable(true);
    button->SetEnabled(true);
  }
}

void ItemCardView::CardActivateBadge(const std::string& text, LineupViewCardBadge::BadgeType type) {
  if (LineupViewCardBadge* badge = _badge.Get()) badge->ActivateBadge(text, type);
}

void ItemCardView::CardDeactivateBadge() {
  if (LineupViewCardBadge* badge = _badge.Get()) badge->DeactivateBadge();
}

void ItemCardView::SetupUpdateBallCameraLocalPosition() {
  ui::Button* button = _button.Get();
  if (!button) return;
  // Kept in its own subscription beside tap_, so one tap both runs the click action and turns the
  // camera.
  camera_tap_ = button->OnClick.Subscribe([this] {
    // The camera is looked up at the time of the tap, so it may be linked later or be gone by
    // then.
    engine::Camera* camera = _ballRerollEffectCamera.Get();
    if (!camera) return;
    // The offset from camera to card is divided by three and used as angles in degrees: an offset
    // of (6, 3, 0) becomes (2, 1, 0) and gives a rotation of 1 about x and -2 about y. The
    // vertical offset drives x and the horizontal one drives y.
    const engine::Vector3 d = (GetTransform().Position() - camera->GetTransform().Position()) / 3.0f;
    camera->GetTransform().SetRotation(engine::Quaternion::Euler(d.y, -d.x, 0.0f));
  });
}

ui::Image* ItemCardView::ItemBadge() const {
  LineupViewCardBadge* badge = _badge.Get();
  // Null when the template has no badge, so a caller must check the result.
  return badge ? badge->Badge() : nullptr;
}

std::string ItemCardView::Name() const {
  const ui::Text* label = _nameLabel.Get();
  // Reads the label whether it is visible or not; a mode that shows no name hides the label
  // without clearing its text.
  return label ? label->GetText() : std::string();
}

// Falls back to the equipped tag whenever the new tag is hidden, even if the equipped tag is
// hidden too. The result does not prove that a tag is showing, and it can be null.
ui::Image* ItemCardView::ActiveTag() const { return IsVisible(_newTag) ? _newTag.Get() : _equippedTag.Get(); }

engine::Vector3 ItemCardView::ProgressBarLinkPosition() const {
  const ui::RectTransform* link = _progressBarLink.Get();
  // Without a link the result is the zero vector, which a caller cannot tell from a real position
  // at the origin.
  return link ? link->GetTransform().Position() : engine::Vector3{};
}

}  // namespace economy
