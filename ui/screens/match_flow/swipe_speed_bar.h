#pragma once

// SwipeSpeedBar is the vertical gauge of a swipe's strength: the gauge and its hollow fill, two hatched ranges and
// a feedback word ("Max!", "Hard!", "Soft!", "Lob!") that pops up in the gauge's colour. UIPolygonPoints fills a
// polygon given by its corners as a fan around the first. No code of the client drives either. Frame-loop only.

#include <optional>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"

namespace match_flow {

class SwipeSpeedBar final : public engine::Component {
 public:
  static constexpr float kHideDelaySeconds = 0.5f;
  static constexpr float kFeedbackFadeSeconds = 0.3f;
  static constexpr float kFeedbackScaleSeconds = 0.2f;
  static constexpr float kFeedbackHoldSeconds = 0.3f;
  // Compared with the single-precision fill in double precision.
  static constexpr double kMaxThreshold = 0.95;
  static constexpr double kHardThreshold = 0.8;
  static constexpr double kSoftThreshold = 0.6;

  // ---- Template fields ----
  engine::Weak<ui::Image> imageBar;
  engine::Weak<ui::Image> imageBarVazada;
  engine::Weak<ui::Image> hachuratedBar;
  engine::Weak<ui::Image> hachuratedBarTop;
  engine::Weak<ui::Text> textFeedback;
  engine::Weak<ui::Outline> textFeedbackOutline;

  // Cancels a pending hide and shows an empty gauge without hatched ranges.
  void Show();
  // Deactivates the bar after 0.5 s.
  void Hide();
  void SetRatio(float ratio, float vazadoRatio);
  // The hatched range from nssUsed to nssOriginal of the gauge's height; the first argument is not used.
  void SetHachuratedRatio(float ratio, float nssUsed, float nssOriginal);
  void HideHachuratedRatio();
  void SetHachuratedRatioTop(float topPercentage);
  void HideHachuratedRatioTop();
  void SetColor(engine::Color color);
  // The word of the gauge's fill pops up for 0.9 s; a new one restarts it.
  void TriggerFeedback();
  // HSV saturation halved, hue and value kept, alpha 1.
  static engine::Color ReduceColorSaturation(engine::Color color);
  // The word for a fill amount.
  static const char* FeedbackWord(float fill);

 protected:
  void Awake() override;

 private:
  float GaugeHeight() const;
  void SetHatchedShown(const engine::Weak<ui::Image>& image, bool shown);

  ui::Sequence _sequence;
};

class UIPolygonPoints final : public ui::Graphic {
 public:
  bool fill = true;
  float thickness = 5.0f;
  int sides = 3;
  std::vector<engine::Vector2> Vertices{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
  float rotation = 0.0f;
  float size = 0.0f;

  // The points closed by the first one again; the mesh is rebuilt.
  void DrawPolygon(const std::vector<engine::Vector2>& points);
  const std::optional<engine::Texture>& texture() const { return m_Texture; }
  // Marks vertices and material for rebuilding only when the texture changes.
  void set_texture(std::optional<engine::Texture> value);
  // The texture, or the interface's default white texture.
  engine::Texture mainTexture() const;
  static engine::Texture DefaultWhiteTexture() { return {"DefaultWhite", 4, 4, nullptr}; }

 protected:
  void Update() override;
  void OnPopulateMesh(ui::VertexHelper& mesh) override;

 private:
  std::optional<engine::Texture> m_Texture;
};

}  // namespace match_flow
