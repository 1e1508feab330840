/*
 * Draws one card of a scrolling character deck from a record it finds by index in a list, and
 * reports clicks by passing that index to the actions given in Setup. Cards are reused: Setup
 * binds a card to a new index and RefreshCellView redraws the one it has, both through
 * VisualSetup. Awake must run before them, because it collects the images and texts whose alpha
 * the locked look changes. One flag blocks further clicks while an action is under way, and the
 * next redraw clears it.
 */
#include "ui/screens/team/character_deck_card_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/team/character_deck_view_scroll.h"

namespace team {

namespace {

void Call(const std::function<void()>& action) {
  if (action) action();
}

void SetAlpha(ui::Graphic& graphic, float alpha) {
  engine::Color color = graphic.Color();
  color.a = alpha;
  graphic.SetColor(color);
}

}  // namespace

// ---- CharacterDeckEventTrigger ----

void CharacterDeckEventTrigger::Start() {
  // Climbs from the parent to the nearest ancestor with a scroll and stops there. A scroll already
  // set is kept; with none found, a release only restores the scale.
  for (engine::GameObject* o = GetGameObject().Parent(); o && !_scroll.Get(); o = o->Parent()) {
    _scroll = o->GetComponent<CharacterDeckViewScroll>();
  }
}

void CharacterDeckEventTrigger::OnPointerDown(ui::PointerEventData&) {
  if (engine::GameObject* element = _shrinkElement.Get())
    element->GetTransform().SetLocalScale({kPressedScale, kPressedScale, 1.0f});
}

void CharacterDeckEventTrigger::OnPointerUp(ui::PointerEventData&) {
  if (CharacterDeckViewScroll* scroll = _scroll.Get()) scroll->OnPointerUp();
  if (engine::GameObject* element = _shrinkElement.Get()) element->GetTransform().SetLocalScale(engine::Vector3::One());
}

// ---- CharacterDeckCardView ----

void CharacterDeckCardView::Awake() {
  // Every image and text but the lock's, an element before its children, with the alpha it starts at.
  const engine::GameObject* lock = _lockElement.Get();
  // Declared as std::function because the lambda calls itself. Returning at the lock leaves out
  // its whole subtree, so the lock keeps its colours on a greyed card.
  const std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& object) {
    if (&object == lock) return;
    if (auto* image = object.GetComponent<ui::Image>()) _images.push_back({image, image->Color().a});
    if (auto* text = object.GetComponent<ui::Text>()) _texts.push_back({text, text->Color().a});
    for (engine::GameObject* child : object.Children()) walk(*child);
  };
  walk(GetGameObject());
  // All three upgrade buttons lead to one handler; the record, not the button pressed, decides
  // whether the click blocks further ones.
  if (auto* button = _upgradeButton.Get()) button->AddListener([this] { OnUpgradeClick(); });
  if (auto* button = _upgradeButtonDisabled.Get()) button->AddListener([this] { OnUpgradeClick(); });
  if (auto* button = _upgradeButtonLastLevel.Get()) button->AddListener([this] { OnUpgradeClick(); });
  if (auto* button = _equipButton.Get()) button->AddListener([this] { OnEquipClick(); });
  if (auto* button = _compareButton.Get()) button->AddListener([this] { OnCompareClick(); });
  if (auto* tap = _tapArea.Get()) tap->AddListener([this] { OnCardButtonClick(); });
  if (HoldControl* control = _seeMaxButton.Get()) {
    control->onPress = [this] { OnPointerDownSeeMaxStats(); };
    control->onRelease = [this] { OnPointerUpSeeMaxStats(); };
  }
}

void CharacterDeckCardView::Update() {
  CharacterDeckViewScroll* scroll = _scroll.Get();
  if (!scroll) return;
  if (auto* tap = _tapArea.Get()) tap->SetInteractable(!scroll->IsScrolling());
  if (engine::GameObject* element = _scalingElement.Get()) {
    const float s = scroll->CardScaleCalculate(_index);
    element->GetTransform().SetLocalScale({s, s, 1.0f});
  }
}

// Looked up again on each use, so an index that no longer fits the list is noticed: with 5
// records, index 5 or -1 gives null, which callers must check.
CharacterDeckInfo* CharacterDeckCardView::Record() const {
  if (!_records || _index < 0 || _index >= static_cast<int>(_records->size())) return nullptr;
  return &(*_records)[static_cast<size_t>(_index)];
}

void CharacterDeckCardView::Setup(CharacterDeckViewScroll& scroll, int index, CharacterDeckInfos records,
                                  IndexAction upgrade, IndexAction equip, IndexAction compare, IndexAction locked) {
  _scroll = &scroll;
  _index = index;
  _records = std::move(records);
  _upgrade = std::move(upgrade);
  _equip = std::move(equip);
  _compare = std::move(compare);
  _locked = std::move(locked);
  // A recycled card may still be dismissing another character's tag.
  if (auto* exit = _newTagExit.Get()) exit->Stop();
  // Reset by hand so that a later DismissNewTag isn't turned away on account of the dismissal just
  // stopped.
  _dismissingNewTag = false;
  // With the tag hidden before the redraw, an equipped record goes straight to its equipped tag;
  // the animated change from new to equipped happens only on a refresh.
  economy::SetVisible(_newTag, false);
  if (const CharacterDeckInfo* record = Record()) VisualSetup(*record);
}

void CharacterDeckCardView::RefreshCellView() {
  if (const CharacterDeckInfo* record = Record()) VisualSetup(*record);
}

void CharacterDeckCardView::VisualSetup(const CharacterDeckInfo& record) {
  // Each redraw opens the card to clicks again. After a click that set the flag, the buttons stay
  // silent until a refresh or a new Setup.
  _clickInProgress = false;
  SetupTags(record);
  if (ui::Image* image = _characterImage.Get()) {
    image->SetSprite(record.SpriteCard);
    image->GetGameObject().SetActive(record.SpriteCard.has_value());
  }
  economy::SetText(_nameText, record.Name);
  // SetupLook replaces this with a fainter gradient on a locked card, so it has to come first.
  if (auto* gradient = _gradientImage.Get()) gradient->SetGradient(record.Color);
  SetupAttributes(record);
  engine::World& world = GetWorld();
  economy::SetText(_playStyleText, record.PlayStyle);
  economy::SetText(_descriptionText, record.DescLarger);
  economy::SetText(_maxLevelText, economy::Localized(world, "level_max_label", record.MaxLevel));
  economy::SetText(_genderText, economy::Localized(world, record.IsFemale ? "female_label" : "male_label"));
  economy::SetText(_ageText, std::to_string(record.Age));
  economy::SetText(_heightText, record.Height);
  economy::SetText(_handText,
                   economy::Localized(world, record.LeftHanded ? "left_handed_label" : "right_handed_label"));
  if (CharacterButtonView* button = _characterButton.Get())
    button->SetupIcon(record.itemId, record.SpriteLarge, record.Color, record.CanUpgrade, false);
  if (economy::UpgradeTagView* tag = _upgradeTag.Get()) {
    if (record.CanUpgrade) {
      tag->ActivateUpgradeTag();
      tag->StartUpgradeAnimation();
    } else {
      tag->StopUpgradeAnimation();
      tag->DeactivateUpgradeTag();
    }
  }
  economy::SetVisible(_upgradeGlow, record.CanUpgrade);
  economy::SetText(_levelText, economy::Localized(world, "level_small_label", std::to_string(record.Level)));
  SetupProgress(record);
  // Exactly one of the three shows: the equip button if the character can be equipped and isn't
  // yet, the selected mark if it already is, the disabled button if it can't be.
  economy::SetVisible(_equipButton, record.CanEquip && !record.IsEquipped);
  economy::SetVisible(_equipButtonDisabled, !record.CanEquip);
  economy::SetVisible(_selectedImage, record.CanEquip && record.IsEquipped);
  // Runs after SetupProgress, which sets the whole colour of the progress text, alpha included; in
  // the other order that text would lose its locked fade.
  SetupLook(record);
  SetupFontSizes();
  // Applies the scale at once, so a card bound between frames doesn't wait for the next one to get
  // its size.
  Update();
}

void CharacterDeckCardView::SetupTags(const CharacterDeckInfo& record) {
  if (record.IsEquipped) {
    economy::SetVisible(_compareButton, false);
    if (economy::IsVisible(_newTag)) {
      if (auto* enter = _equippedTagEnter.Get()) enter->Stop();
      const engine::Weak<CharacterDeckCardView> self(this);
      // The equipped tag enters only after the new tag has left. The dismissal is forced so that
      // it starts again with this completion even if one is already under way.
      DismissNewTag(
          [self] {
            if (CharacterDeckCardView* card = self.Get()) card->EnterEquippedTag(nullptr);
          },
          0.0f, true);
    } else {
      economy::SetVisible(_equippedTag, true);
    }
    return;
  }
  economy::SetVisible(_compareButton, true);
  if (record.IsNew) {
    economy::SetVisible(_newTag, true);
  } else if (economy::IsVisible(_newTag)) {
    // Not forced, so a refresh during the dismissal lets it run on and doesn't restart it.
    DismissNewTag(nullptr, 0.0f, false);
  }
  economy::SetVisible(_equippedTag, false);
}

void CharacterDeckCardView::SetupAttributes(const CharacterDeckInfo& record) {
  const bool gains = record.CanEquip && record.CanUpgrade && !record.IsMaxLevel;
  engine::GameObject* parent = GetGameObject().Parent();
  engine::GameObject* grandparent = parent ? parent->Parent() : nullptr;
  // Each row reads all three lists at the same index, so the shortest sets the limit: 5, 5 and 4
  // entries fill at most 4 rows.
  const size_t filled =
      std::min({record.Attributes.size(), record.AttributesUpgrade.size(), record.AttributesMaxLevel.size()});
  for (size_t i = 0; i < _attributeRows.size(); ++i) {
    economy::UpgradeableAttributeView* row = _attributeRows[i].Get();
    if (!row) continue;
    // A row no attribute fills would show another character's values.
    row->GetGameObject().SetActive(i < filled);
    if (i >= filled) continue;
    const assets::ItemAttributeData& cur = record.Attributes[i];
    const assets::ItemAttributeData& next = record.AttributesUpgrade[i];
    const assets::ItemAttributeData& last = record.AttributesMaxLevel[i];
    // Compared only where the next level changes the value: 40 to 42 shows the gain, 40 to 40 gets
    // the plain layout, as do locked, last-level and not yet upgradable characters.
    if (gains && next.StartValue() != cur.StartValue()) {
      row->SetupAttributeWithComparison(cur.GetAttributeSprite(), cur.Name(), cur.Description(), cur.GetDisplayValue(),
                                        cur.GetDeltaDisplayValue(next), last.GetDisplayValue(),
                                        cur.GetStartValueNormalized(), next.GetStartValueNormalized(),
                                        last.GetStartValueNormalized());
    } else {
      row->SetupAttribute(cur.GetAttributeSprite(), cur.Name(), cur.Description(), cur.GetDisplayValue(),
                          last.GetDisplayValue(), cur.GetStartValueNormalized(), last.GetStartValueNormalized());
    }
    row->SetupTooltip(framework::widgets::UpgradeableAttributeView::TooltipAnchor::Left, grandparent);
  }
}

void CharacterDeckCardView::SetupProgress(const CharacterDeckInfo& record) {
  const auto gradient = [this](const engine::Gradient& g) {
    if (auto* bar = _progressBarGradient.Get()) bar->SetGradient(g);
  };
  // Both branches set the visibility of the same buttons and labels, since a reused card keeps
  // what the previous character left.
  if (record.IsMaxLevel) {
    if (ui::Text* text = _progressText.Get()) {
      text->SetText("+ " + std::to_string(record.CopiesOwned) + " / " +
                    economy::Localized(GetWorld(), "max_stat_label"));
      text->SetColor(kLastLevelProgressColor.ToColor());
    }
    if (ui::Image* bar = _progressBar.Get()) bar->SetFillAmount(1.0f);
    gradient(_progressLastLevel);
    economy::SetVisible(_upgradeButton, false);
    economy::SetVisible(_upgradeButtonDisabled, false);
    economy::SetVisible(_upgradeButtonLastLevel, true);
    economy::SetVisible(_seeMaxButton, false);
    economy::SetVisible(_maxLevelText, false);
    return;
  }
  if (ui::Text* text = _progressText.Get()) {
    text->SetText(std::to_string(record.CopiesOwned) + "/" + std::to_string(record.CopiesToUpgrade));
    text->SetColor(engine::Color::White());
  }
  // A level that needs no copies counts as full.
  const float fill =
      record.CopiesToUpgrade > 0
          ? std::min(static_cast<float>(record.CopiesOwned) / static_cast<float>(record.CopiesToUpgrade), 1.0f)
          : 1.0f;
  // 3 of 10 copies fill 0.3; 14 of 10 are capped at 1, while the text still reads 14/10.
  if (ui::Image* bar = _progressBar.Get()) bar->SetFillAmount(fill);
  gradient(record.CanUpgrade ? _progressUpgradeReady : _progressNormal);
  economy::SetVisible(_upgradeButton, record.CanUpgrade);
  economy::SetVisible(_upgradeButtonDisabled, !record.CanUpgrade);
  economy::SetVisible(_upgradeButtonLastLevel, false);
  const std::string price = std::to_string(record.UpgradePrice);
  economy::SetText(record.CanUpgrade ? _upgradePriceText : _upgradeDisabledPriceText, price);
  economy::SetVisible(_seeMaxButton, true);
  economy::SetVisible(_maxLevelText, true);
}

void CharacterDeckCardView::SetupLook(const CharacterDeckInfo& record) {
  if (record.CanEquip) {
    economy::SetVisible(_lockElement, false);
    // Undoes the locked look from the alphas saved in Awake. The gradient needs nothing here, as
    // VisualSetup has already set the full one.
    for (const Faded& faded : _images) {
      if (ui::Graphic* image = faded.graphic.Get()) {
        image->SetMaterial(nullptr);
        SetAlpha(*image, faded.alpha);
      }
    }
    for (const Faded& faded : _texts) {
      if (ui::Graphic* text = faded.graphic.Get()) SetAlpha(*text, faded.alpha);
    }
    return;
  }
  economy::SetVisible(_lockElement, true);
  economy::SetText(_lockTourText, economy::Localized(GetWorld(), "card_unlocks_at", record.UnlockTour));
  if (auto* gradient = _gradientImage.Get()) {
    std::vector<engine::GradientAlphaKey> alphas = record.Color.AlphaKeys();
    // The keys are a local copy, so the record's own gradient stays as it is for the next redraw.
    for (engine::GradientAlphaKey& key : alphas) key.alpha -= kLockedAlphaDrop;
    engine::Gradient faint;
    faint.SetKeys(record.Color.ColorKeys(), std::move(alphas));
    gradient->SetGradient(std::move(faint));
  }
  for (const Faded& faded : _images) {
    if (ui::Graphic* image = faded.graphic.Get()) {
      image->SetMaterial(_grayscaleMaterial);
      // Starts from the saved alpha, not the current one, so redrawing a locked card many times
      // lowers it only once.
      SetAlpha(*image, faded.alpha - kLockedAlphaDrop);
    }
  }
  for (const Faded& faded : _texts) {
    if (ui::Graphic* text = faded.graphic.Get()) SetAlpha(*text, faded.alpha - kLockedAlphaDrop);
  }
}

void CharacterDeckCardView::SetupFontSizes() {
  const ui::Canvas* canvas = nullptr;
  for (const engine::GameObject* o = GetGameObject().Parent(); o && !canvas; o = o->Parent()) {
    canvas = o->GetComponent<ui::Canvas>();
  }
  // A zero factor would make the sizes infinite.
  if (!canvas || !(canvas->ScaleFactor() > 0.0f)) return;
  const double factor = canvas->ScaleFactor();
  // Divides the canvas scale out of the best-fit size and rounds up: 45 at a factor of 2 gives
  // ceil(22.5) = 23.
  const auto fitted = [factor](const ui::Text& text) {
    return static_cast<int>(std::ceil(text.FontSizeUsedForBestFit() / factor));
  };
  ui::Text* seeMax = _seeMaxLabel.Get();
  ui::Text* compare = _compareLabel.Get();
  if (seeMax && compare) compare->SetFontSize(fitted(*seeMax));
  const std::vector<ui::Text*> actions = {
      _equipLabel.Get(),   _equipDisabledLabel.Get(),    _selectedLabel.Get(),
      _upgradeLabel.Get(), _upgradeLastLevelLabel.Get(), _upgradeDisabledLabel.Get()};
  // The labels share the smallest size: fitted sizes of 23, 30 and 26 all become 23. The huge
  // start value is never applied, because with no label present the loop below sets nothing.
  int size = std::numeric_limits<int>::max();
  for (const ui::Text* text : actions) {
    if (text) size = std::min(size, fitted(*text));
  }
  for (ui::Text* text : actions) {
    if (text) text->SetFontSize(size);
  }
}

// Runs `completion` after the tag is hidden, or right away when there is no exit animation.
// Without `force`, a call during a dismissal is dropped together with its completion.
void CharacterDeckCardView::DismissNewTag(Action completion, float delay, bool force) {
  if (_dismissingNewTag && !force) return;
  economy::SetVisible(_newTag, true);
  _dismissingNewTag = true;
  // The animation can outlast the card, so the callback holds a weak reference and does nothing
  // once the card is gone.
  const engine::Weak<CharacterDeckCardView> self(this);
  const auto done = [self, completion = std::move(completion)] {
    CharacterDeckCardView* card = self.Get();
    if (!card) return;
    card->_dismissingNewTag = false;
    economy::SetVisible(card->_newTag, false);
    Call(completion);
  };
  if (auto* exit = _newTagExit.Get()) {
    exit->Play(delay, done);
  } else {
    done();
  }
}

void CharacterDeckCardView::EnterEquippedTag(Action completion) {
  if (engine::GameObject* tag = _equippedTag.Get()) {
    if (auto* rect = ui::RectTransform::Of(*tag)) rect->SetAnchoredPosition(_equippedTagStart);
    tag->SetActive(true);
  }
  const engine::Weak<CharacterDeckCardView> self(this);
  const auto done = [self, completion = std::move(completion)] {
    CharacterDeckCardView* card = self.Get();
    if (!card) return;
    // Clears the mark in the list's own record, so later redraws don't bring the new tag back.
    if (CharacterDeckInfo* record = card->Record()) record->IsNew = false;
    Call(completion);
  };
  if (auto* enter = _equippedTagEnter.Get()) {
    enter->Play(0.0, done);
  } else {
    done();
  }
}

void CharacterDeckCardView::OnUpgradeClick() {
  if (_clickInProgress) return;
  const CharacterDeckInfo* record = Record();
  // Blocks further clicks only when an upgrade can start. A click on the disabled or last-level
  // button still runs the action but can be repeated.
  if (record && record->CanUpgrade && !record->IsMaxLevel) _clickInProgress = true;
  if (_upgrade) _upgrade(_index);
}

void CharacterDeckCardView::OnEquipClick() {
  if (_clickInProgress) return;
  _clickInProgress = true;
  if (_equip) _equip(_index);
}

void CharacterDeckCardView::OnCompareClick() {
  if (_clickInProgress) return;
  if (_compare) _compare(_index);
  _clickInProgress = true;
}

void CharacterDeckCardView::OnCardButtonClick() {
  CharacterDeckViewScroll* scroll = _scroll.Get();
  if (!scroll) return;
  // The first tap only selects the card. A tap on the card already selected matters just for a
  // locked character, where it runs the locked action.
  if (scroll->CardSelected() != _index) {
    scroll->CardSelectedSet(_index, true);
    return;
  }
  const CharacterDeckInfo* record = Record();
  if (record && !record->CanEquip && _locked) _locked(_index);
}

// Only the attribute rows change while the control is held; the level text stays at the current
// level.
void CharacterDeckCardView::OnPointerDownSeeMaxStats() {
  for (const auto& weak : _attributeRows) {
    if (auto* row = weak.Get()) row->SetMaxStatsVisible(true);
  }
}

void CharacterDeckCardView::OnPointerUpSeeMaxStats() {
  for (const auto& weak : _attributeRows) {
    if (auto* row = weak.Get()) row->SetMaxStatsVisible(false);
  }
}

}  // namespace team
