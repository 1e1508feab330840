/*
 * Runs the starter-character choice as a set of small state machines, one per card and one per
 * background layer, with the view keeping them in step. A tap moves the chosen card to Selected
 * and the others to Unselected, and hands the background to a free layer. Flags such as a layer's
 * IsSelected and _textShowing change when an effect ends, not when it starts, so code that reads
 * them in between sees the earlier state. Confirming travels the other way: button, card, view,
 * then the callback given to Setup.
 */
#include "ui/screens/onboarding/character_select_tutorial_view.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace onboarding {

namespace {

// Without a player the end runs before this returns, so callers must bring their state up to date
// before the call. An empty end is then skipped.
void PlayOrEnd(const engine::Weak<framework::effects::FxActionPlayer>& player, std::function<void()> end) {
  if (framework::effects::FxActionPlayer* fx = player.Get()) {
    fx->Play(0.0, std::move(end));
  } else if (end) {
    end();
  }
}

// A missing player counts as not playing, so a layer without fades never holds up NeutralSelect.
bool Playing(const engine::Weak<framework::effects::FxActionPlayer>& player) {
  const framework::effects::FxActionPlayer* fx = player.Get();
  return fx && fx->IsPlaying();
}

}  // namespace

// ---- CharacterSelectCell ----

void CharacterSelectCell::Setup(assets::SpriteAsset sprite, const std::string& name, const std::string& description,
                                const std::string& characterId, engine::Gradient gradient, bool showDescription,
                                CharacterConfirmCallback confirmClick) {
  if (ui::Image* image = characterImage.Get()) image->SetSprite(std::move(sprite));
  if (ui::Text* text = nameText.Get()) text->SetText(name);
  _characterGradient = std::move(gradient);
  _characterId = characterId;
  _state = CharacterSelectCellState::Neutral;
  SetupDescription(description, showDescription);
  ConfirmClick = std::move(confirmClick);
  // Setup may run again on the same card, but the listener is added once; a second one would
  // confirm twice for one tap. It reads the id and callback at the time of the click, so a later
  // Setup still takes effect.
  if (ui::Button* button = confirmButton.Get(); button && !_confirmBound) {
    _confirmBound = true;
    button->AddListener([this] { OnConfirmClick(); });
  }
}

void CharacterSelectCell::SetupDescription(const std::string& text, bool show) {
  _showDescription = show;
  if (ui::Text* description = descriptionText.Get()) {
    description->SetText(text);
    description->GetGameObject().SetActive(show);
  }
}

void CharacterSelectCell::Select() {
  PlayOrEnd(_state == CharacterSelectCellState::Neutral ? selectFromNeutral : selectFromUnselected, nullptr);
  // Set even though this effect has no end of its own: the end of an earlier unselect effect may
  // still come and reads this flag.
  _confirmButtonActivated = true;
  ShowConfirmButton(true);
  _state = CharacterSelectCellState::Selected;
}

void CharacterSelectCell::Unselect() {
  // The effect depends on the state being left, so it is picked before _state is overwritten.
  const auto& effect = _state == CharacterSelectCellState::Neutral ? unselectFromNeutral : unselectFromSelected;
  _confirmButtonActivated = false;
  _state = CharacterSelectCellState::Unselected;
  PlayThenFollowConfirm(effect);
}

void CharacterSelectCell::Neutral() {
  const CharacterSelectCellState from = _state;
  _confirmButtonActivated = false;
  _state = CharacterSelectCellState::Neutral;
  // A card that is already neutral plays nothing, and its confirm button stays as it is.
  if (from == CharacterSelectCellState::Neutral) return;
  PlayThenFollowConfirm(from == CharacterSelectCellState::Selected ? neutralFromSelect : neutralFromUnselected);
}

void CharacterSelectCell::OnConfirmClick() {
  if (ConfirmClick) ConfirmClick(_characterId);
}

// The flag is read when the effect ends, not when it starts. If a card is unselected and then
// selected again before the end, the flag is true by then and the button stays visible instead of
// being hidden late.
void CharacterSelectCell::PlayThenFollowConfirm(const engine::Weak<framework::effects::FxActionPlayer>& player) {
  // The cell owns the player, so the end never outlives this cell.
  PlayOrEnd(player, [this] { ShowConfirmButton(_confirmButtonActivated); });
}

void CharacterSelectCell::ShowConfirmButton(bool show) {
  if (ui::Button* button = confirmButton.Get()) button->GetGameObject().SetActive(show);
}

// ---- CharacterSelectGradientBackgrounds ----

void CharacterSelectGradientBackgrounds::FadeIn(std::function<void()> callback) {
  PlayOrEnd(BackgroundFxPlayerFadeIn, std::move(callback));
}

void CharacterSelectGradientBackgrounds::FadeOut(std::function<void()> callback) {
  PlayOrEnd(BackgroundFxPlayerFadeOut, std::move(callback));
}

bool CharacterSelectGradientBackgrounds::IsPlaying() const {
  return Playing(BackgroundFxPlayerFadeIn) || Playing(BackgroundFxPlayerFadeOut);
}

// ---- CharacterSelectTutorialView ----

void CharacterSelectTutorialView::Setup(metagame::IMetagameLocalization& texts, bool showDescriptions,
                                        const std::vector<CharacterSelectOptionStruct>& options,
                                        CharacterConfirmCallback confirmCallback, std::function<void()> clickCallback) {
  SetupCharacters(texts, options, showDescriptions);
  SetupCallbacks(std::move(confirmCallback), std::move(clickCallback));
}

void CharacterSelectTutorialView::SetupCharacters(metagame::IMetagameLocalization& texts,
                                                  const std::vector<CharacterSelectOptionStruct>& options,
                                                  bool showDescriptions) {
  // The shorter list sets the limit: with 3 cards and 2 options, the third card keeps what it had.
  for (size_t i = 0; i < options.size() && i < cells.size(); ++i) {
    CharacterSelectCell* cell = cells[i].Get();
    const auto& asset = options[i].characterItemAsset;
    if (!cell || !asset) continue;
    cell->Setup(options[i].characterImage, texts.GetLocalizedString(asset->_itemNameKey, {}),
                texts.GetLocalizedString(asset->_characterPlayStyleKey, {}), asset->_itemId, asset->_color,
                showDescriptions, [this](const std::string& id) { OnConfirmClick(id); });
  }
  // With 3 cards this is 4, which no valid tap (0 to 2) equals, so the first tap on any card gets
  // past the check in OnCharClicked.
  _currentCharIndex = NoCharacterIndex();
}

void CharacterSelectTutorialView::SetupCallbacks(CharacterConfirmCallback confirmCallback,
                                                 std::function<void()> clickCallback) {
  _confirmCallback = std::move(confirmCallback);
  _clickCallback = std::move(clickCallback);
}

void CharacterSelectTutorialView::OnCharClicked(int32_t index) {
  if (index == _currentCharIndex || index < 0 || index >= static_cast<int32_t>(cells.size())) return;
  CharacterSelectCell* clicked = cells[static_cast<size_t>(index)].Get();
  if (!clicked) return;

  // A chosen layer stays visible under the next one, which fades in on top: the colours cross-fade.
  bool tookFreeLayer = false;
  // With layers A (selected) and B, a tap clears A's flag but leaves A drawn, while B takes the
  // new colours and fades in on top. B counts as selected only when its fade ends. A tap before
  // that finds neither selected and takes A, the first in the list.
  for (const std::shared_ptr<CharacterSelectGradientBackgrounds>& layer : backgrounds) {
    if (layer->IsSelected) {
      layer->IsSelected = false;
    } else if (!tookFreeLayer) {
      tookFreeLayer = true;
      if (auto* gradient = layer->CustomRotatedGradient.Get()) gradient->SetGradient(clicked->CharacterGradient());
      if (auto* transform = layer->BackgroundTransform.Get()) transform->GetTransform().SetAsLastSibling();
      layer->FadeIn([layer] { layer->IsSelected = true; });
    }
  }

  for (size_t i = 0; i < cells.size(); ++i) {
    CharacterSelectCell* cell = cells[i].Get();
    if (!cell) continue;
    if (cell == clicked) {
      cell->Select();
    } else {
      cell->Unselect();
    }
  }

  _neutralState = false;
  _currentCharIndex = index;
  // Called after the cards and the index are updated, so the callback sees the new choice.
  if (_clickCallback) _clickCallback();

  if (!_textShowing) PlayOrEnd(descriptionFadeIn, [this] { _textShowing = true; });
}

void CharacterSelectTutorialView::NeutralSelect() {
  // A tap during a background fade is dropped, not kept for later. Otherwise the end of a running
  // fade-in could mark its layer selected after this reset.
  if (IsAnimating() || _neutralState) return;
  for (const std::shared_ptr<CharacterSelectGradientBackgrounds>& layer : backgrounds) {
    layer->FadeOut([layer] { layer->IsSelected = false; });
  }
  for (const engine::Weak<CharacterSelectCell>& cell : cells) {
    if (CharacterSelectCell* c = cell.Get()) c->Neutral();
  }
  // Without this, tapping the card chosen before would count as tapping the current one and do
  // nothing.
  _currentCharIndex = NoCharacterIndex();
  if (_textShowing) PlayOrEnd(descriptionFadeOut, [this] { _textShowing = false; });
  _neutralState = true;
}

// Looks at the background fades only; card and description effects do not count.
bool CharacterSelectTutorialView::IsAnimating() const {
  for (const std::shared_ptr<CharacterSelectGradientBackgrounds>& layer : backgrounds) {
    if (layer->IsPlaying()) return true;
  }
  return false;
}

void CharacterSelectTutorialView::OnConfirmClick(const std::string& characterId) {
  if (_confirmCallback) _confirmCallback(characterId);
}

}  // namespace onboarding
