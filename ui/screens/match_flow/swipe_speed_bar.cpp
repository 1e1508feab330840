/*
 * Drives a swipe gauge and a polygon graphic. Fills and hatched ranges change at once, while
 * hiding and the feedback word run as tween sequences over later frames. The pending hide carries
 * the component as its target so that Show can kill it, and the feedback lives in _sequence so
 * that a new trigger can replace it. For the polygon, DrawPolygon stores a closed corner list and
 * marks the vertices dirty, and OnPopulateMesh turns that list into triangles.
 */
#include "ui/screens/match_flow/swipe_speed_bar.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/tween.h"
#include "platform/ui/tween_shortcuts.h"

namespace match_flow {

// Hiding is delayed, so a new bar stays active for 0.5 s unless Show cancels that; the feedback
// text goes off at once.
void SwipeSpeedBar::Awake() {
  Hide();
  if (ui::Text* text = textFeedback.Get()) text->SetEnabled(false);
}

void SwipeSpeedBar::SetHatchedShown(const engine::Weak<ui::Image>& image, bool shown) {
  if (ui::Image* hatched = image.Get()) hatched->GetGameObject().SetActive(shown);
}

void SwipeSpeedBar::Show() {
  // Must come first: a hide still pending from Hide or Awake would otherwise switch the bar off
  // again shortly after it is shown.
  ui::TweenManager::Of(GetWorld()).Kill(this);
  GetGameObject().SetActive(true);
  SetRatio(0.0f, 0.0f);
  SetHachuratedRatio(0.0f, 0.0f, 0.0f);
  // Has to follow SetHachuratedRatio, which activates the hatched image as a side effect.
  SetHatchedShown(hachuratedBar, false);
  SetHatchedShown(hachuratedBarTop, false);
}

void SwipeSpeedBar::Hide() {
  ui::Sequence hide = ui::NewSequence(GetWorld());
  hide.AppendInterval(kHideDelaySeconds);
  hide.AppendCallback([this] {
    GetGameObject().SetActive(false);
    SetHatchedShown(hachuratedBar, false);
    SetHatchedShown(hachuratedBarTop, false);
  });
  // The target is what Show's Kill(this) matches; without it a pending hide could not be
  // cancelled.
  hide.SetTarget(this);
  hide.SetLink(GetGameObject());
}

void SwipeSpeedBar::SetRatio(float ratio, float vazadoRatio) {
  if (ui::Image* bar = imageBar.Get()) bar->SetFillAmount(ratio);
  if (ui::Image* hollow = imageBarVazada.Get()) hollow->SetFillAmount(vazadoRatio);
}

// Zero without a gauge image, which collapses both hatched ranges to no height.
float SwipeSpeedBar::GaugeHeight() const {
  ui::Image* bar = imageBar.Get();
  return bar ? bar->GetRectTransform()->GetRect().height : 0.0f;
}

// Both shares are fractions of the gauge's height, with nssUsed not above nssOriginal, or the
// height turns negative. At height 400, shares 0.25 and 0.75 give an offset of 100 and a height of
// 200.
void SwipeSpeedBar::SetHachuratedRatio(float /*ratio*/, float nssUsed, float nssOriginal) {
  ui::Image* hatched = hachuratedBar.Get();
  if (!hatched) return;
  SetHatchedShown(hachuratedBar, true);
  const float height = GaugeHeight();
  ui::RectTransform* rect = hatched->GetRectTransform();
  rect->SetAnchoredPosition({0.0f, height * nssUsed});
  rect->SetSizeWithCurrentAnchors(ui::Axis::kVertical, (nssOriginal - nssUsed) * height);
}

void SwipeSpeedBar::HideHachuratedRatio() { SetHatchedShown(hachuratedBar, false); }

void SwipeSpeedBar::SetHachuratedRatioTop(float topPercentage) {
  ui::Image* top = hachuratedBarTop.Get();
  if (!top) return;
  SetHatchedShown(hachuratedBarTop, true);
  top->GetRectTransform()->SetSizeWithCurrentAnchors(ui::Axis::kVertical, GaugeHeight() * topPercentage);
}

void SwipeSpeedBar::HideHachuratedRatioTop() { SetHatchedShown(hachuratedBarTop, false); }

void SwipeSpeedBar::SetColor(engine::Color color) {
  if (ui::Image* bar = imageBar.Get()) bar->SetColor(color);
}

// The comparisons are strict and run from the highest threshold down. Widening keeps the float's
// rounding: 0.95f is slightly below 0.95 and gives "Hard!", while 0.8f is slightly above 0.8 and
// also gives "Hard!".
const char* SwipeSpeedBar::FeedbackWord(float fill) {
  const double f = fill;
  if (f > kMaxThreshold) return "Max!";
  if (f > kHardThreshold) return "Hard!";
  if (f > kSoftThreshold) return "Soft!";
  return "Lob!";
}

// Pure red (1, 0, 0) becomes (1, 0.5, 0.5); a grey has every channel at the value already and
// keeps its colour.
engine::Color SwipeSpeedBar::ReduceColorSaturation(engine::Color color) {
  // With hue and value kept, each channel's distance below the value is proportional to the saturation, so halving
  // it moves every channel halfway up to the largest one.
  const float value = std::max({color.r, color.g, color.b});
  return {(color.r + value) / 2.0f, (color.g + value) / 2.0f, (color.b + value) / 2.0f, 1.0f};
}

void SwipeSpeedBar::TriggerFeedback() {
  ui::Text* text = textFeedback.Get();
  ui::Image* bar = imageBar.Get();
  if (!text || !bar) return;
  text->SetText(FeedbackWord(bar->FillAmount()));
  const engine::Color c = ReduceColorSaturation(bar->Color());
  ui::Outline* outline = textFeedbackOutline.Get();
  // Alpha is forced to 1 because a retrigger during a fade finds the outline partly transparent.
  // White is only a filler: without an outline, o is never applied.
  const engine::Color o = outline ? outline->EffectColor().WithAlpha(1.0f) : engine::Color::White();
  text->SetColor(c.WithAlpha(0.0f));
  if (outline) outline->SetEffectColor(o.WithAlpha(0.0f));
  text->GetTransform().SetLocalScale(engine::Vector3::Zero());
  text->SetEnabled(true);

  // The tween reads and writes the outline on later frames, so it holds a weak reference and does
  // nothing once the outline is gone.
  auto outlineTo = [this, outline](engine::Color end) {
    engine::Weak<ui::Outline> live = outline;
    return ui::TweenTo<engine::Color>(
        GetWorld(), [live] { return live.Get() ? live.Get()->EffectColor() : engine::Color::Clear(); },
        [live](engine::Color value) {
          if (ui::Outline* target = live.Get()) target->SetEffectColor(value);
        },
        end, kFeedbackFadeSeconds);
  };
  // The old sequence has to go first, or its closing callback would disable the text in the middle
  // of the new run.
  if (_sequence.IsActive()) _sequence.Kill();
  _sequence = ui::NewSequence(GetWorld());
  // Join runs beside the last appended step: fade-in 0 to 0.3 s with scaling over the first 0.2 s,
  // hold until 0.6 s, fade-out until 0.9 s, then the text is disabled.
  _sequence.Append(ui::TweenColor(*text, c, kFeedbackFadeSeconds));
  if (outline) _sequence.Join(outlineTo(o));
  _sequence.Join(ui::TweenScale(text->GetTransform(), 1.0f, kFeedbackScaleSeconds).SetEase(ui::Ease::kOutBack));
  _sequence.AppendInterval(kFeedbackHoldSeconds);
  _sequence.Append(ui::TweenColor(*text, c.WithAlpha(0.0f), kFeedbackFadeSeconds));
  if (outline) _sequence.Join(outlineTo(o.WithAlpha(0.0f)));
  engine::Weak<ui::Text> label = text;
  _sequence.AppendCallback([label] {
    if (ui::Text* live = label.Get()) live->SetEnabled(false);
  });
  _sequence.SetLink(GetGameObject());
}

// ---- UIPolygonPoints ----

void UIPolygonPoints::DrawPolygon(const std::vector<engine::Vector2>& points) {
  sides = static_cast<int>(points.size());
  Vertices = points;
  // Four corners give five entries. OnPopulateMesh relies on this closing point when it counts
  // corners; an empty list stays empty and draws nothing.
  if (!points.empty()) Vertices.push_back(points.front());
  rotation = 0.0f;
  SetVerticesDirty();
}

void UIPolygonPoints::set_texture(std::optional<engine::Texture> value) {
  if (m_Texture == value) return;
  m_Texture = std::move(value);
  SetVerticesDirty();
  SetMaterialDirty();
}

engine::Texture UIPolygonPoints::mainTexture() const { return m_Texture ? *m_Texture : DefaultWhiteTexture(); }

void UIPolygonPoints::Update() {
  const engine::Rect rect = GetRectTransform()->GetRect();
  size = std::min(rect.width, rect.height);
  // The clamped value is written back, so a thickness cut down in a small rect does not return
  // when the rect grows.
  thickness = std::clamp(thickness, 0.0f, size / 2.0f);
}

void UIPolygonPoints::OnPopulateMesh(ui::VertexHelper& mesh) {
  mesh.Clear();
  // The cast comes before the subtraction, so an empty list gives -1 and leaves early instead of
  // wrapping around.
  const int n = static_cast<int>(Vertices.size()) - 1;
  if (n < 1) return;
  const engine::Color32 color = engine::Color32::From(Color());
  auto vertex = [color](engine::Vector2 point, engine::Vector2 uv) {
    return ui::UiVertex{{point.x, point.y, 0.0f}, color, uv};
  };
  mesh.AddVert(vertex(Vertices[0], {1.0f, 1.0f}));
  for (int k = 1; k < n; ++k) mesh.AddVert(vertex(Vertices[static_cast<size_t>(k)], {0.0f, 0.0f}));
  // The first corner is added again at index n with its own texture coordinate. The last triangle,
  // (3, 4, 0) for four corners, therefore has no area.
  mesh.AddVert(vertex(Vertices[0], {1.0f, 0.0f}));
  for (int k = 1; k < n; ++k) mesh.AddTriangle(k, k + 1, 0);
}

}  // namespace match_flow
