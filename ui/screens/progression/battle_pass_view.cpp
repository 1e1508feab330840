/*
 * Draws the battle pass screen: its headers, tab bar, season clock, background and opening
 * animation. Values and texts come in ready made through the setters, and button presses go out
 * through the view's events and the tab cells' callbacks. Widgets are held by weak references that
 * are resolved on each use, and a widget that is not there is skipped. Season art is applied from
 * the top by BattlePassView::Customization, which passes it on to the tab bar and to the one
 * header it shows. Tab cells have to be added before that call, since adding a cell gives it no
 * colours.
 */
#include "ui/screens/progression/battle_pass_view.h"

#include <utility>

#include "platform/engine/world.h"
#include "services/localization_format.h"
#include "ui/screens/shared/button_binding.h"

namespace progression {

namespace {

// The helpers below share this rule: a reference that resolves to nothing makes the call do
// nothing.
void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

template <typename T>
void SetObjectActive(const engine::Weak<T>& component, bool active) {
  if (T* c = component.Get()) c->GetGameObject().SetActive(active);
}

void SetText(const engine::Weak<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.Get()) t->SetText(text);
}

void SetColor(ui::Graphic* graphic, engine::Color color) {
  if (graphic) graphic->SetColor(color);
}

void SetGradient(const engine::Weak<framework::widgets::CustomRotatedGradient>& target,
                 const engine::Gradient& gradient) {
  if (framework::widgets::CustomRotatedGradient* g = target.Get()) g->SetGradient(gradient);
}

// Opaque from `start` to `end`.
engine::Gradient Opaque(engine::Color start, engine::Color end) {
  engine::Gradient gradient;
  // Colour keys are a colour and its position, alpha keys an alpha and its position; alpha is 1 at
  // both ends.
  gradient.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return gradient;
}

}  // namespace

// Shows the logo when there is one and the name otherwise, never both. Either widget may be null.
// The hidden one keeps its old sprite or text, which does no harm because it is set again before
// it is shown.
void ShowSeasonLogoOrName(ui::Image* logo_image, ui::Text* name_label, const assets::SpriteField& logo,
                          const std::string& season_name) {
  if (logo_image) {
    logo_image->GetGameObject().SetActive(logo.has_value());
    if (logo) {
      logo_image->SetSprite(logo);
      logo_image->SetNativeSize();
    }
  }
  if (name_label) {
    name_label->GetGameObject().SetActive(!logo);
    if (!logo) name_label->SetText(season_name);
  }
}

// Without a character sprite the image keeps both its picture and its placement. The name is
// coloured even while the logo hides it.
void BattlePassHeaderSubView::Customization(const assets::SeasonAssets& season, const std::string& season_name) {
  const assets::SpriteField& character = season.Character().sprite;
  if (ui::Image* image = _characterImage.Get(); image && character) {
    image->SetSprite(character);
    if (ui::RectTransform* rect = ui::RectTransform::Of(image->GetGameObject())) {
      const assets::CharacterTransformData& placement = season.MainCustomization().characterOverride;
      rect->SetAnchoredPosition(placement.offset);
      rect->SetSizeDelta(placement.size);
    }
  }
  ShowSeasonLogoOrName(_seasonLogo.Get(), _seasonName.Get(), season.Logo().sprite, season_name);
  SetGradient(_leftBarGradient, season.Background().leftBarGradient);
  SetColor(_seasonNumber.Get(), season.TextColors().titleTextColor);
  SetColor(_seasonName.Get(), season.TextColors().titleTextColor);
}

void BattlePassTabCellView::Awake() { shared::BindPress(_button.Get(), this, &BattlePassTabCellView::Clicked); }

void BattlePassTabCellView::Clicked() {
  // A copy: the callback may rebuild the bar.
  const std::function<void()> callback = Callback;
  // An empty std::function throws when called, so a cell without a callback ignores the press.
  if (callback) callback();
}

// Both variants get the text, because selecting a tab only swaps which of the two is visible.
void BattlePassTabCellView::SetLabel(const std::string& label) {
  SetText(_inactiveLabel, label);
  SetText(_activeLabel, label);
}

void BattlePassTabCellView::SetTabSelected(bool selected) {
  SetActive(_activeTab, selected);
  SetActive(_inactiveTab, !selected);
}

// A count of 0 or less hides the badges; their labels are written all the same.
void BattlePassTabCellView::SetupNotification(int32_t count) {
  for (const auto& badge : _badges) SetActive(badge, count > 0);
  const std::string text = services::FormatLocalizedText("{0:N0}", {count});
  for (const auto& label : _badgeLabels) SetText(label, text);
}

void BattlePassTabCellView::SetColors(const engine::Gradient& inactive, const engine::Gradient& active,
                                      engine::Color border) {
  SetGradient(_inactiveGradient, inactive);
  SetGradient(_activeGradient, active);
  SetColor(_activeBorder.Get(), border);
}

// Moves only the left edge and keeps the bottom one. Both variants move together, so the edge does
// not jump when the tab is selected. SetRightOffset does the same for the right edge.
void BattlePassTabCellView::SetLeftOffset(float x) {
  for (const auto* rect : {&_inactiveRect, &_activeRect}) {
    if (ui::RectTransform* r = rect->Get()) r->SetOffsetMin({x, r->OffsetMin().y});
  }
}

void BattlePassTabCellView::SetRightOffset(float x) {
  for (const auto* rect : {&_inactiveRect, &_activeRect}) {
    if (ui::RectTransform* r = rect->Get()) r->SetOffsetMax({x, r->OffsetMax().y});
  }
}

// Spreads one gradient over two widgets: an active cell runs from the first colour to the colour
// at the split, and the progress holder goes on from there to the second. With red at 0 and blue
// at 1, the cell ends in the same purple the holder starts with.
void BattlePassTabView::Customization(const assets::SeasonAssets& season) {
  const assets::MainCustomizationData& look = season.MainCustomization();
  const engine::Gradient& g = look.tabActiveGradient;
  const std::vector<engine::GradientColorKey>& keys = g.ColorKeys();
  const engine::Color split = g.Evaluate(kActiveGradientSplit);
  // A season art with fewer than two keys takes the gradient's ends.
  const engine::Color first = keys.empty() ? g.Evaluate(0.0f) : keys.front().color;
  const engine::Color second = keys.size() < 2 ? g.Evaluate(1.0f) : keys[1].color;
  const engine::Gradient active = Opaque(first, split);
  BattlePassTabCellView* first_cell = nullptr;
  BattlePassTabCellView* last_cell = nullptr;
  // Cells that are gone are passed over, so the first and last found are the live ends of the bar.
  for (const engine::Weak<BattlePassTabCellView>& weak : _tabCells) {
    BattlePassTabCellView* cell = weak.Get();
    if (!cell) continue;
    cell->SetColors(look.tabInactiveGradient, active, look.tabBorderColor);
    // Clears the selection of every live cell, so the selected tab has to be set again after the
    // look is applied.
    cell->SetTabSelected(false);
    if (!first_cell) first_cell = cell;
    last_cell = cell;
  }
  // Negative on the left and positive on the right both push outward. A single cell is first and
  // last at once and gets both.
  if (first_cell) first_cell->SetLeftOffset(-kEndCellOverhang);
  if (last_cell) last_cell->SetRightOffset(kEndCellOverhang);
  SetGradient(_progressHolderGradient, Opaque(split, second));
  SetColor(_progressHolderBorder.Get(), look.tabBorderColor);
}

// Returns null and adds nothing to the list when no cell comes out of the template. A cell's index
// is therefore its place among the cells that were added, not among the calls.
BattlePassTabCellView* BattlePassTabView::AddCell(const std::string& label, std::function<void()> callback) {
  engine::GameObject* object = GetWorld().Instantiate(_tabCellTemplate, _tabHolder.Get());
  auto* cell = object ? object->GetComponent<BattlePassTabCellView>() : nullptr;
  if (!cell) return nullptr;
  cell->SetLabel(label);
  cell->SetTabSelected(false);
  cell->Callback = std::move(callback);
  _tabCells.emplace_back(cell);
  return cell;
}

BattlePassTabCellView* BattlePassTabView::CellAt(int32_t index) const {
  // The sign is tested before the cast, which would turn -1 into a huge index. A cell that has
  // been destroyed keeps its slot, so the indexes after it do not shift, and null is returned for
  // it.
  if (index < 0 || static_cast<size_t>(index) >= _tabCells.size()) return nullptr;
  return _tabCells[static_cast<size_t>(index)].Get();
}

void BattlePassTabView::SetSelected(int32_t index, bool selected) const {
  if (BattlePassTabCellView* cell = CellAt(index)) cell->SetTabSelected(selected);
}

void BattlePassView::Awake() {
  framework::MainCanvasView::Awake();
  shared::BindPress(_skipButton.Get(), this, &BattlePassView::RaiseSkip);
  shared::BindPress(_backButton.Get(), this, &BattlePassView::RaiseClose);
}

// Drops the subscribers, so nothing raised later can reach them.
void BattlePassView::OnDestroy() {
  ClickedSkip.Clear();
  ClickedClose.Clear();
  Updated.Clear();
}

// Does not clear the tab selected before; the caller pairs it with DeselectTab.
void BattlePassView::SelectTab(int32_t index) {
  if (BattlePassTabView* bar = _battlePassTab.Get()) bar->SetSelected(index, true);
}

void BattlePassView::DeselectTab(int32_t index) {
  if (BattlePassTabView* bar = _battlePassTab.Get()) bar->SetSelected(index, false);
}

// One of the two buttons is shown at a time: skip while a season is pending, back otherwise.
void BattlePassView::SetupPendingSeason(bool pending) {
  SetObjectActive(_skipButton, pending);
  SetObjectActive(_backButton, !pending);
}

void BattlePassView::Setup(const BattlePassState& state, const std::string& season_number_text) {
  if (BattlePassProgressBarView* bar = _progressBar.Get()) bar->SetupProgressBar(state);
  // Both headers get the number, since the season's art decides which one is visible and may be
  // applied later.
  for (const auto* header : {&_headerWithCharacter, &_headerWithoutCharacter}) {
    if (BattlePassHeaderSubView* h = header->Get()) SetText(h->_seasonNumber, season_number_text);
  }
}

// Uses the time label's active flag as its memory, so the caption and the clock change only when
// the countdown starts or ends. With a visible label, 5 seconds only updates the countdown, 0
// writes the ended text and hides the label, and a further 0 does nothing.
void BattlePassView::RemainingTime(int64_t seconds, const std::string& countdown, const std::string& ends_in,
                                   const std::string& season_ended) {
  ui::Text* time = _seasonTimeText.Get();
  if (!time) return;
  const bool shown = time->GetGameObject().ActiveSelf();
  if (seconds > 0) {
    if (!shown) {
      SetText(_seasonEndsText, ends_in);
      SetObjectActive(_clockBorder, true);
      time->GetGameObject().SetActive(true);
    }
    time->SetText(countdown);
  } else if (shown) {
    SetText(_seasonEndsText, season_ended);
    SetObjectActive(_clockBorder, false);
    time->GetGameObject().SetActive(false);
  }
}

// Plays the screen animation and runs the callback when its duration has passed, or at once,
// inside this call, when there is no director or no animation.
void PlayableView::Play(std::function<void()> callback) {
  ui::SequenceDirector* director = _director.Get();
  if (!director || !_screenAnimation) {
    if (callback) callback();
    return;
  }
  // Changes the animation asset itself, so the tracks stay unmuted after this play.
  for (ui::SequenceTrack& track : _screenAnimation->tracks) track.muted = false;
  director->SetAsset(_screenAnimation);
  director->Stop();
  director->Play();
  // Playing again before the end drops the earlier timer, and with it the earlier callback, which
  // then never runs.
  _done.Kill();
  _done = ui::DelayedCall(GetWorld(), static_cast<float>(_screenAnimation->duration), [callback = std::move(callback)] {
            if (callback) callback();
          }).SetLink(GetGameObject());
}

// Starts both effects without waiting for either; a missing one does not hold back the other.
void BattlePassView::TransitionEnter() {
  if (framework::effects::FxActionPlayer* player = _transitionEnter.Get()) player->Play(0.0, nullptr);
  if (PlayableView* playable = _playableView.Get()) playable->Play([] {});
}

void BattlePassView::Customization(const assets::SeasonAssets& season, const std::string& season_name) {
  SetColor(_contentBackground.Get(), season.MainCustomization().unlockedBackgroundColor);
  if (BattlePassTabView* bar = _battlePassTab.Get()) bar->Customization(season);
  const assets::BackgroundData& background = season.Background();
  // Without a background sprite the template's picture, tint and aspect stay, while the gradient
  // below is still set.
  if (ui::Image* image = _background.Get(); image && background.sprite) {
    image->SetSprite(background.sprite);
    image->SetType(ui::Image::Type::kSimple);
    // The image's colour multiplies the sprite, so white shows the art in its own colours.
    image->SetColor(engine::Color::White());
    image->SetPreserveAspect(background.preserveAspectRatio);
  }
  SetGradient(_backgroundGradient, background.gradient);
  const bool with_character = season.Character().sprite.has_value();
  SetObjectActive(_headerWithCharacter, with_character);
  SetObjectActive(_headerWithoutCharacter, !with_character);
  // Only the visible header is dressed. The other keeps its old look until a season's art makes it
  // the visible one, and that same call dresses it.
  const engine::Weak<BattlePassHeaderSubView>& shown = with_character ? _headerWithCharacter : _headerWithoutCharacter;
  if (BattlePassHeaderSubView* header = shown.Get()) header->Customization(season, season_name);
  const engine::Color clock = season.TextColors().clockColor;
  SetColor(_seasonEndsText.Get(), clock);
  SetColor(_seasonTimeText.Get(), clock);
  SetColor(_clockBorder.Get(), clock);
  SetColor(_clockHand.Get(), clock);
}

// Without a progress bar the claim animation flies to the view's own position, so the caller needs
// no special case.
engine::Vector3 BattlePassView::GetClaimAnimationTarget() const {
  BattlePassProgressBarView* bar = _progressBar.Get();
  return bar ? bar->GetClaimAnimationTarget() : GetTransform().Position();
}

}  // namespace progression
