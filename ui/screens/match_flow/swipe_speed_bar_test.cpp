// The swipe gauge and the polygon graphic on a small fixture: the feedback word at the thresholds (a single-precision
// fill against double thresholds), its timeline and restart, the hide a Show cancels, the hatched range, and the fan
// mesh of a polygon.

#include "ui/screens/match_flow/swipe_speed_bar.h"

#include <gtest/gtest.h>

#include "testing/screens/screen_bench.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {
namespace {

// Builds a gauge 400 units high from a registered template and lets the tests step its timelines
// with the bench's clock. Instantiating the bar wakes it, which already schedules a hide, so the
// tests that need a visible bar call Show first. Expected offsets and heights are shares of those
// 400 units. The polygon test at the end does without the fixture and creates its own bench and
// root object.
class SwipeSpeedBarTest : public ::testing::Test {
 protected:
  SwipeSpeedBarTest() {
    bench.World().RegisterTemplate("TestSwipeSpeedBar", [](engine::GameObject& root) {
      auto* gauge = root.AddComponent<SwipeSpeedBar>();
      gauge->imageBar = shared::UiChild(root, "gauge", {0.0f, 0.0f}, {40.0f, 400.0f})->AddComponent<ui::Image>();
      gauge->imageBarVazada = shared::UiChild(root, "hollow", {0.0f, 0.0f}, {40.0f, 400.0f})->AddComponent<ui::Image>();
      gauge->hachuratedBar = shared::UiChild(root, "hatched", {0.0f, 0.0f}, {40.0f, 10.0f})->AddComponent<ui::Image>();
      gauge->hachuratedBarTop =
          shared::UiChild(root, "hatchedTop", {0.0f, 0.0f}, {40.0f, 10.0f})->AddComponent<ui::Image>();
      gauge->textFeedback = shared::UiLabel(root, "feedback", {0.0f, 0.0f}, {200.0f, 60.0f});
      // The outline sits on the label's own object, so the word and its outline scale together.
      gauge->textFeedbackOutline = gauge->textFeedback.Get()->GetGameObject().AddComponent<ui::Outline>();
    });
    bar = bench.World().Instantiate<SwipeSpeedBar>("TestSwipeSpeedBar");
  }

  bool Active() { return bar->GetGameObject().ActiveSelf(); }
  ui::Text& Feedback() { return *bar->textFeedback.Get(); }

  testing_screens::ScreenBench bench;
  SwipeSpeedBar* bar = nullptr;
};

// Rows exactly on a threshold matter most. If the thresholds were floats, 0.8f and 0.6f would
// compare equal to them and fall one word lower, to "Soft!" and "Lob!".
TEST_F(SwipeSpeedBarTest, TheWordFollowsTheFillAgainstDoubleThresholds) {
  const struct {
    float fill;
    const char* word;
  } cases[] = {{0.96f, "Max!"}, {0.95f, "Hard!"}, {0.9f, "Hard!"}, {0.8f, "Hard!"},
               {0.7f, "Soft!"}, {0.6f, "Soft!"},  {0.5f, "Lob!"},  {0.0f, "Lob!"}};
  bar->Show();
  for (const auto& c : cases) {
    bar->SetRatio(c.fill, 0.0f);
    // The word is set during the call itself, so no frames have to run between the rows.
    bar->TriggerFeedback();
    EXPECT_EQ(Feedback().GetText(), c.word) << c.fill;
  }
}

TEST_F(SwipeSpeedBarTest, TheFeedbackPopsInTheHalvedColourAndARetriggerRestartsIt) {
  bar->Show();
  bar->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  bar->SetRatio(0.5f, 0.0f);
  bar->TriggerFeedback();
  EXPECT_TRUE(Feedback().Enabled());
  EXPECT_EQ(Feedback().GetTransform().LocalScale().x, 0.0f);
  // 0.35 s lies inside the hold: the fade-in ended at 0.3 s and the scaling at 0.2 s, so colour,
  // scale and outline have reached their end values.
  bench.RunSeconds(0.35f);
  EXPECT_EQ(Feedback().Color(), (engine::Color{1.0f, 0.5f, 0.5f, 1.0f}));
  EXPECT_NEAR(Feedback().GetTransform().LocalScale().x, 1.0f, 1e-4f);
  EXPECT_EQ(bar->textFeedbackOutline.Get()->EffectColor().a, 1.0f);
  bench.RunSeconds(0.05f);
  bar->TriggerFeedback();  // 0.4 s in: from zero scale again
  EXPECT_EQ(Feedback().GetTransform().LocalScale().x, 0.0f);
  // The first run would have ended 0.5 s after the second trigger. Still being enabled at 0.85 s
  // shows that its closing callback was cancelled; 0.1 s more passes the new end at 0.9 s.
  bench.RunSeconds(0.85f);
  EXPECT_TRUE(Feedback().Enabled()) << "0.9 s after the second trigger, not the first";
  bench.RunSeconds(0.1f);
  EXPECT_FALSE(Feedback().Enabled());
  EXPECT_EQ(Feedback().Color().a, 0.0f);
}

TEST_F(SwipeSpeedBarTest, ShowCancelsAPendingHide) {
  // No call to Hide is needed here, because waking the bar in the fixture has already scheduled
  // one.
  bench.RunSeconds(0.6f);
  EXPECT_FALSE(Active()) << "hidden 0.5 s after waking";
  bar->Show();
  bar->Hide();
  bench.RunSeconds(0.3f);
  bar->Show();
  // 0.8 s have now passed since Hide, well beyond its 0.5 s delay, so an uncancelled hide would
  // have fired.
  bench.RunSeconds(0.5f);
  EXPECT_TRUE(Active());
  // A cancelled hide must not block a later one.
  bar->Hide();
  bench.RunSeconds(0.55f);
  EXPECT_FALSE(Active());
}

TEST_F(SwipeSpeedBarTest, TheHatchedRangeSpansTheUnusedShareOfTheGauge) {
  bar->Show();
  EXPECT_FALSE(bar->hachuratedBar.Get()->GetGameObject().ActiveSelf());
  // The first argument, 0.9, matches neither share and must not influence the result: the offset
  // is 0.25 * 400 = 100 and the height (0.75 - 0.25) * 400 = 200.
  bar->SetHachuratedRatio(0.9f, 0.25f, 0.75f);
  ui::RectTransform& rect = *bar->hachuratedBar.Get()->GetRectTransform();
  EXPECT_TRUE(bar->hachuratedBar.Get()->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 100.0f);
  EXPECT_FLOAT_EQ(rect.GetRect().height, 200.0f);
  bar->SetHachuratedRatioTop(0.1f);
  EXPECT_FLOAT_EQ(bar->hachuratedBarTop.Get()->GetRectTransform()->GetRect().height, 40.0f);
}

// The rect of 100 by 50 matters only for the thickness check at the end; the corners are used as
// given.
TEST(UIPolygonPointsTest, FourPointsMakeAFanOfTwoTrianglesAndAnEmptyOne) {
  testing_screens::ScreenBench bench;
  engine::GameObject* object = shared::UiChild(*bench.World().CreateGameObject("Root"), "poly", {0, 0}, {100, 50});
  auto* polygon = object->AddComponent<UIPolygonPoints>();
  polygon->DrawPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_EQ(polygon->sides, 4);
  ASSERT_EQ(polygon->Vertices.size(), 5u);
  const ui::VertexHelper& mesh = polygon->Mesh();
  ASSERT_EQ(mesh.CurrentVertCount(), 5);
  EXPECT_EQ(mesh.GetVertex(0).uv0, (engine::Vector2{1, 1}));
  EXPECT_EQ(mesh.GetVertex(2).uv0, (engine::Vector2{0, 0}));
  EXPECT_EQ(mesh.GetVertex(4).uv0, (engine::Vector2{1, 0}));
  // Same position as vertex 0 but another texture coordinate, which is why the closing corner is a
  // separate vertex.
  EXPECT_EQ(mesh.GetVertex(4).position, mesh.GetVertex(0).position);
  EXPECT_EQ(mesh.Indices(), (std::vector<int>{1, 2, 0, 2, 3, 0, 3, 4, 0}));

  EXPECT_EQ(polygon->mainTexture(), UIPolygonPoints::DefaultWhiteTexture());
  const int built = polygon->MeshRebuildCount();
  polygon->set_texture(std::nullopt);
  EXPECT_FALSE(polygon->VerticesDirty()) << "an unchanged texture rebuilds nothing";
  polygon->set_texture(engine::Texture{"hatch", 8, 8, nullptr});
  EXPECT_TRUE(polygon->VerticesDirty());
  // Setting a texture only marks the graphic dirty; the mesh is not rebuilt within the call.
  EXPECT_EQ(polygon->MeshRebuildCount(), built);
  polygon->thickness = 40.0f;
  // Update runs with the frame and limits the thickness to half the shorter side: min(100, 50) / 2
  // = 25.
  bench.RunFrames(1);
  EXPECT_EQ(polygon->size, 50.0f);
  EXPECT_EQ(polygon->thickness, 25.0f);
}

}  // namespace
}  // namespace match_flow
