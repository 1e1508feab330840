/*
 * Shows one attribute of two sides next to each other, with numbers, bars and an arrow at the
 * better side. The setup methods write a side's current and maximum values to the widgets and also
 * keep them in _leftValues and _rightValues. Switching between current and maximum, and updating
 * the arrows, works from those kept values, so both sides must be set up first. Widgets are held
 * by weak references, and one that is gone is skipped.
 */
#include "ui/screens/team/attribute_compare_view.h"

#include <charconv>

#include "platform/engine/culture_info.h"
#include "platform/engine/world.h"
#include "ui/framework/widgets/tooltip_attribute_view.h"
#include "ui/screens/economy/card_parts.h"

namespace team {

namespace {

// A rectangle that no longer exists counts as width 0, so the layout sums still work without, for
// example, a centre panel.
float Width(const engine::Weak<ui::RectTransform>& rect) {
  const ui::RectTransform* r = rect.Get();
  return r ? r->Size().x : 0.0f;
}

void SetWidth(const engine::Weak<ui::RectTransform>& rect, float width) {
  if (ui::RectTransform* r = rect.Get()) r->SetSizeWithCurrentAnchors(ui::Axis::kHorizontal, width);
}

// The overload for parts held as images: the size belongs to the RectTransform on the same object.
void SetWidth(const engine::Weak<ui::Image>& image, float width) {
  if (ui::Image* i = image.Get()) {
    ui::RectTransform::Of(i->GetGameObject())->SetSizeWithCurrentAnchors(ui::Axis::kHorizontal, width);
  }
}

// The shortest text that reads back as the same float, with the culture's decimal separator.
std::string GeneralNumber(engine::World& world, float value) {
  char digits[32];
  // Writes no terminating zero, so the text is cut at end; on an error it becomes empty. The form
  // is whichever is shorter, fixed or exponent: 3.0f gives "3", 12.5f gives "12.5", but 100000.0f
  // gives "1e+05".
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  std::string text(digits, error == std::errc() ? end : digits);
  const engine::CultureInfo& culture = engine::CultureInfo::Current(world);
  std::string shown;
  // std::to_chars ignores the locale and writes '.' and '-', so both are replaced here. With a
  // comma as separator, 12.5 is shown as "12,5". The sign of a negative exponent is replaced too.
  for (char c : text) {
    if (c == '.') {
      shown += culture.decimal_separator;
    } else if (c == '-') {
      shown += culture.negative_sign;
    } else {
      shown += c;
    }
  }
  return shown;
}

// Sets number and colour together, so the colour tells whether a current or a maximum value is on
// show.
void SetValueText(engine::World& world, const engine::Weak<ui::Text>& label, float value, engine::Color color) {
  if (ui::Text* text = label.Get()) {
    text->SetText(GeneralNumber(world, value));
    text->SetColor(color);
  }
}

void Play(const engine::Weak<framework::effects::FxActionPlayer>& effect) {
  if (framework::effects::FxActionPlayer* player = effect.Get()) player->Play();
}

}  // namespace

void AttributeCompareView::Awake() {
  if (ui::Button* button = _tooltipButton.Get()) button->AddListener([this] { ShowTooltip(); });
}

// The room left for one side: half the main panel without half the centre panel and the margin. A
// main panel of 1000 and a centre of 200 give 400 - kSideMargin.
float AttributeCompareView::SideWidth() const {
  return Width(_mainPanel) * 0.5f - Width(_centerPanel) * 0.5f - kSideMargin;
}

// Clears the widgets only. The kept values and the maximum bars stay as they were, so set up both
// sides again before switching the layout or updating the arrows.
void AttributeCompareView::ResetAtttributes(std::optional<engine::Sprite> icon) {
  const float side = SideWidth();
  for (Side* s : {&_left, &_right}) {
    SetWidth(s->panel, side);
    if (ui::Image* image = s->icon.Get()) image->SetSprite(icon);
    economy::SetText(s->value, "");
    SetWidth(s->barBackground, Width(s->panel) - kSideMargin);
    SetWidth(s->bar, 0.0f);
    economy::SetVisible(s->arrow, false);
  }
}

// Sizes from the outside in: panel, bar background, then bar, where the later steps read back the
// width just set, so their order matters. A background of 300 with normalized 0.4 gives a bar of
// 120. Nothing clamps normalized, so a value above 1 runs past the background. The arrows are left
// to UpdateArrows, since they need both sides.
void AttributeCompareView::SetupSide(Side& side, Values& values, std::optional<engine::Sprite> icon, float value,
                                     float normalized, bool animPlay) {
  SetWidth(side.panel, SideWidth());
  if (ui::Image* image = side.icon.Get()) image->SetSprite(std::move(icon));
  if (ui::Text* text = side.value.Get()) text->SetText(GeneralNumber(GetWorld(), value));
  SetWidth(side.barBackground, Width(side.panel));
  SetWidth(side.bar, Width(side.barBackground) * normalized);
  values.value = value;
  values.normalized = normalized;
  if (animPlay) Play(side.panelEffect);
}

void AttributeCompareView::SetupLeftAttribute(std::optional<engine::Sprite> icon, float value, float normalizedValue,
                                              bool animPlay) {
  SetupSide(_left, _leftValues, std::move(icon), value, normalizedValue, animPlay);
}

void AttributeCompareView::SetupRightAttribute(std::optional<engine::Sprite> icon, float value, float normalizedValue,
                                               bool animPlay) {
  SetupSide(_right, _rightValues, std::move(icon), value, normalizedValue, animPlay);
}

// Takes the width from the other side's bar background, which must have its size by then.
// SetupSide gives both sides the same width, because SideWidth does not depend on the side. The
// number on the label does not change until the maximum layout is chosen.
void AttributeCompareView::SetupMax(Side& side, Values& values, const Side& other, float value, float normalized) {
  values.max = value;
  values.maxNormalized = normalized;
  SetWidth(side.maxBar, Width(other.barBackground) * normalized);
}

// Unlike SetupLeftMaxAttribute, this shows the maximum bar at once and paints it in kFullBarColor.
// No other method here sets that colour, so it remains for later use.
void AttributeCompareView::SetupLeftFullAttribute(float value, float normalizedValue) {
  SetupMax(_left, _leftValues, _right, value, normalizedValue);
  economy::SetVisible(_left.maxBar, true);
  economy::SetColor(_left.maxBar, kFullBarColor);
}

void AttributeCompareView::SetupRightFullAttribute(float value, float normalizedValue) {
  SetupMax(_right, _rightValues, _left, value, normalizedValue);
  economy::SetVisible(_right.maxBar, true);
  economy::SetColor(_right.maxBar, kFullBarColor);
}

// Leaves the bar's visibility and colour alone; SetMaxStatsVisible(true) brings it into view.
void AttributeCompareView::SetupLeftMaxAttribute(float value, float normalizedValue) {
  SetupMax(_left, _leftValues, _right, value, normalizedValue);
}

void AttributeCompareView::SetupRightMaxAttribute(float value, float normalizedValue) {
  SetupMax(_right, _rightValues, _left, value, normalizedValue);
}

void AttributeCompareView::SetupAttributeInfo(const std::string& name, const std::string& description) {
  // The label holds the upper-case name, and ShowTooltip reads its title from there, so the
  // tooltip shows upper case as well.
  economy::SetText(_attributeName, economy::ToUpperLocalized(GetWorld(), name));
  _description = description;
}

void AttributeCompareView::SetMaxStatsVisible(bool visible) {
  if (visible) {
    SetupMaxLayout();
  } else {
    SetupCurrentLayout();
  }
}

// The arrow can change sides here: with current values 10 and 12 it points out the right, with
// maximums 30 and 20 the left.
void AttributeCompareView::SetupMaxLayout() {
  economy::SetVisible(_left.maxBar, true);
  economy::SetVisible(_right.maxBar, true);
  SetValueText(GetWorld(), _left.value, _leftValues.max, _maxTextColor);
  SetValueText(GetWorld(), _right.value, _rightValues.max, _maxTextColor);
  UpdateArrowsWithMax();
}

// Also hides maximum bars that the full-attribute methods had shown. The arrows change without
// their effect, as only the display was switched.
void AttributeCompareView::SetupCurrentLayout() {
  economy::SetVisible(_left.maxBar, false);
  economy::SetVisible(_right.maxBar, false);
  SetValueText(GetWorld(), _left.value, _leftValues.value, _normalTextColor);
  SetValueText(GetWorld(), _right.value, _rightValues.value, _normalTextColor);
  UpdateArrows(false);
}

void AttributeCompareView::ShowArrows(float left, float right, bool animPlay) {
  // Equal values keep whatever the arrows showed.
  if (left == right) return;
  Side& better = left > right ? _left : _right;
  Side& worse = left > right ? _right : _left;
  if (ui::Image* arrow = better.arrow.Get()) {
    arrow->GetGameObject().SetActive(true);
    // Both sides use the same arrow direction in their art, so the right one is mirrored by a
    // negative x scale.
    arrow->GetGameObject().GetTransform().SetLocalScale({left > right ? 1.0f : -1.0f, 1.0f, 1.0f});
    arrow->SetColor(kArrowColor.ToColor());
  }
  economy::SetVisible(worse.arrow, false);
  if (animPlay) Play(better.arrowEffect);
}

void AttributeCompareView::UpdateArrows(bool animPlay) { ShowArrows(_leftValues.value, _rightValues.value, animPlay); }

void AttributeCompareView::UpdateArrowsWithMax() { ShowArrows(_leftValues.max, _rightValues.max, false); }

// Needs the name label both as the tooltip's starting place and for its title, so without it
// nothing is created.
void AttributeCompareView::ShowTooltip() {
  ui::Text* name = _attributeName.Get();
  if (!name) return;
  engine::GameObject* root = GetWorld().Instantiate(_tooltipTemplate, &name->GetGameObject());
  auto* tooltip = root ? root->GetComponentInChildren<framework::widgets::TooltipAttributeView>(true) : nullptr;
  if (!tooltip) return;
  // Created under the label to take its place on screen, then moved to the holder with its world
  // position kept. Without a holder it stays under the label.
  if (engine::GameObject* holder = _tooltipHolder.Get()) root->GetTransform().SetParent(&holder->GetTransform(), true);
  const ui::Image* icon = _left.icon.Get();
  tooltip->Setup(icon ? icon->GetSprite() : std::nullopt, name->GetText(), _description,
                 framework::widgets::TooltipAttributeView::Anchor::Top);
  tooltip->Show();
}

}  // namespace team
