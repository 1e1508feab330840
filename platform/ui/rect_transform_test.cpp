/*
 * Checks rectangle placement, canvas layout and canvas scaling against numbers worked out by hand.
 * RectFixture builds a world with a 1000 x 2000 screen and one canvas, and the tests hang
 * rectangles below it and read back sizes, corners or screen points. Some tests run frames,
 * because a canvas picks up outside changes there, while the rectangles' own setters take effect
 * at once. The scaler table builds a world of its own for each case.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Counts resize notifications; it hears those raised for the object it sits on.
class Recorder : public UiBehaviour {
 public:
  int changes = 0;
  void OnRectTransformDimensionsChange() override { ++changes; }
};

class RectFixture : public ::testing::Test {
 protected:
  RectFixture() {
    world.GetScreen().SetSize(1000, 2000);
    root = CreateUiObject(world, "Canvas");
    canvas = root->AddComponent<Canvas>();
  }
  // The new rectangle goes under the given parent; the tests rely on the default centred anchors
  // and pivot unless they set others.
  RectTransform& Child(const std::string& name, GameObject* parent) {
    return *RectTransform::Of(*CreateUiObject(world, name, parent));
  }
  engine::World world;
  GameObject* root;
  Canvas* canvas;
};

// At scale 2 the 1000 x 2000 screen is 500 x 1000 canvas units, yet the world corners stay in
// pixels because the canvas itself is scaled.
TEST_F(RectFixture, OverlayCanvasCoversTheScreenInCanvasUnits) {
  canvas->SetScaleFactor(2.0f);
  const RectTransform& rect = *RectTransform::Of(*root);
  EXPECT_EQ(rect.Size(), Vector2(500, 1000));
  const auto corners = rect.GetWorldCorners();
  EXPECT_EQ(corners[0], Vector3(0, 0, 0));
  EXPECT_EQ(corners[2], Vector3(1000, 2000, 0));
}

// The anchors span 1000 x 1000 of the canvas. The offsets take 10 + 30 from the width and 20 + 40
// from the height, leaving 960 x 940, with the top right at (1000 - 30, 1000 - 40).
TEST_F(RectFixture, StretchedChildFollowsItsAnchorsAndOffsets) {
  RectTransform& panel = Child("Panel", root);
  panel.SetAnchors({0, 0}, {1, 0.5f});
  panel.SetOffsetMin({10, 20});
  panel.SetOffsetMax({-30, -40});
  EXPECT_EQ(panel.Size(), Vector2(960, 940));
  const auto corners = panel.GetWorldCorners();
  EXPECT_EQ(corners[0], Vector3(10, 20, 0));    // bottom left
  EXPECT_EQ(corners[2], Vector3(970, 960, 0));  // top right
  EXPECT_EQ(panel.OffsetMin(), Vector2(10, 20));
  EXPECT_EQ(panel.OffsetMax(), Vector2(-30, -40));
}

// The panel's centre is at (500, 1000). At 600 x 200 its top-right corner is (800, 1100), so the
// child's corner belongs at (795, 1095).
TEST_F(RectFixture, ResizingAParentKeepsEveryAnchoredPositionBelowIt) {
  RectTransform& panel = Child("Panel", root);
  panel.SetSizeDelta({400, 400});
  RectTransform& corner = Child("Corner", &panel.GetGameObject());
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  corner.SetSizeDelta({50, 50});
  corner.SetAnchoredPosition({-5, -5});
  // Added after the first resize, so the count starts with the change under test.
  auto* recorder = panel.GetGameObject().AddComponent<Recorder>();

  panel.SetSizeDelta({600, 200});

  EXPECT_EQ(corner.AnchoredPosition(), Vector2(-5, -5));
  // Still hanging 5 units inside the top-right corner of the resized panel.
  EXPECT_EQ(corner.GetWorldCorners()[2], Vector3(500 + 300 - 5, 1000 + 100 - 5, 0));
  EXPECT_EQ(recorder->changes, 1);
  panel.SetAnchoredPosition({10, 0});
  EXPECT_EQ(recorder->changes, 1) << "a move is no resize";
}

// The second call works on the vertical axis and leaves the horizontal placement of the first as
// it was.
TEST_F(RectFixture, InsetFromParentEdgePlacesAgainstThatEdge) {
  RectTransform& bag = Child("Bag", root);
  bag.SetInsetAndSizeFromParentEdge(Edge::kLeft, 0, 300);
  EXPECT_FLOAT_EQ(bag.GetWorldCorners()[0].x, 0);
  EXPECT_FLOAT_EQ(bag.Size().x, 300);
  bag.SetInsetAndSizeFromParentEdge(Edge::kTop, 25, 100);
  EXPECT_FLOAT_EQ(bag.GetWorldCorners()[1].y, 2000 - 25);
  EXPECT_FLOAT_EQ(bag.Size().y, 100);
}

// The canvas centre (500, 1000) plus the anchored (200, -300) is pixel (700, 700), wherever the
// camera stands. The button reaches 50 pixels to each side and 30 up and down, so x 745 is inside
// and x 755 outside.
TEST_F(RectFixture, CameraCanvasMapsBackToTheSamePixels) {
  GameObject* eye = world.CreateGameObject("UICamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(12);
  eye->GetTransform().SetPosition({3, -4, -50});
  canvas->SetRenderMode(RenderMode::kScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  RectTransform& button = Child("Button", root);
  button.SetSizeDelta({100, 60});
  button.SetAnchoredPosition({200, -300});

  EXPECT_EQ(canvas->EventCamera(), camera);
  const Vector2 centre = rect_utility::ScreenCenter(button, camera);
  EXPECT_NEAR(centre.x, 700, 1e-2);
  EXPECT_NEAR(centre.y, 700, 1e-2);
  EXPECT_TRUE(rect_utility::RectangleContainsScreenPoint(button, {745, 725}, camera));
  EXPECT_FALSE(rect_utility::RectangleContainsScreenPoint(button, {755, 700}, camera));
}

// A canvas is laid again only in a frame after something it is placed from changed: the screen, its camera, or its
// own placement and size (put back when code moved them).
TEST_F(RectFixture, ACanvasFollowsItsScreenCameraAndOwnPlacementAtTheNextFrame) {
  const RectTransform& rect = *RectTransform::Of(*root);
  // Lets the canvas settle first, so that the next frame has a real change to notice.
  world.RunFrame(0.016f);
  world.GetScreen().SetSize(800, 1600);
  world.RunFrame(0.016f);
  EXPECT_EQ(rect.Size(), Vector2(800, 1600));
  // Code moves and resizes the canvas's own rectangle; the next frame must put it back at the
  // middle of the 800 x 1600 screen, (400, 800).
  root->GetTransform().SetPosition({1, 2, 3});
  RectTransform::Of(*root)->SetSizeDelta({10, 10});
  world.RunFrame(0.016f);
  EXPECT_EQ(root->GetTransform().Position(), Vector3(400, 800, 0));
  EXPECT_EQ(rect.Size(), Vector2(800, 1600));

  GameObject* eye = world.CreateGameObject("UICamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(12);
  canvas->SetRenderMode(RenderMode::kScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  world.RunFrame(0.016f);
  // The camera alone moves here, and the canvas must follow it: same x and y, and 100 units
  // further along z.
  eye->GetTransform().SetPosition({3, -4, -50});
  world.RunFrame(0.016f);
  EXPECT_EQ(root->GetTransform().Position(), Vector3(3, -4, 50));
  // An orthographic size is half the visible height, so 24 shows 48 world units across 1600
  // pixels.
  camera->SetOrthographicSize(24);
  world.RunFrame(0.016f);
  EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().y, 48.0f / 1600.0f);
}

// The first leaf is 200 x 0.5 - 10 = 90 wide. Shrinking A to 100 x 50 gives 40 x 50, and moving
// Inner under B (400 x 300) gives 190 x 300. Without B's rectangle Inner is empty, and just the
// leaf's delta of (-10, 0) remains.
TEST_F(RectFixture, SizesInsideASizeCacheScopeFollowEveryChange) {
  RectTransform& a = Child("A", root);
  a.SetSizeDelta({200, 100});
  RectTransform& b = Child("B", root);
  b.SetSizeDelta({400, 300});
  RectTransform& inner = Child("Inner", &a.GetGameObject());
  inner.SetAnchors({0, 0}, {0.5f, 1});
  inner.SetSizeDelta({0, 0});
  RectTransform& leaf = Child("Leaf", &inner.GetGameObject());
  leaf.SetAnchors({0, 0}, {1, 1});
  leaf.SetSizeDelta({-10, 0});

  // Stays open to the end of the test, so each Size() below could return a stale value if a change
  // failed to forget it.
  RectSizeCacheScope scope(world);
  EXPECT_EQ(leaf.Size(), Vector2(90, 100));
  a.SetSizeDelta({100, 50});  // an ancestor's change reaches the leaf
  EXPECT_EQ(leaf.Size(), Vector2(40, 50));
  inner.GetGameObject().SetParent(&b.GetGameObject(), false);  // so does a new parent
  EXPECT_EQ(leaf.Size(), Vector2(190, 300));
  world.DestroyImmediate(RectTransform::Of(b.GetGameObject()));  // and a parent without a rectangle
  EXPECT_EQ(leaf.Size(), Vector2(-10, 0));
}

// The panel should run from y 100 to 100 + 1800 = 1900 on a screen 2000 high.
TEST_F(RectFixture, FitToSafeAreaInsetsByTheUnsafeEdges) {
  RectTransform& panel = Child("Safe", root);
  FitToSafeArea(panel, engine::Rect(0, 100, 1000, 1800), {1000, 2000});
  const auto corners = panel.GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[0].y, 100);
  EXPECT_FLOAT_EQ(corners[2].y, 1900);
}

// One row of the table: screen size, match mode, match weight and the scale factor they should
// give. The reference resolution is the same for each row.
struct ScalerCase {
  int width, height;
  ScreenMatchMode mode;
  float match;
  float expected;
};

class ScalerTable : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(ScalerTable, ScaleWithScreenSize) {
  const ScalerCase c = GetParam();
  engine::World world;
  world.GetScreen().SetSize(c.width, c.height);
  GameObject* root = CreateUiObject(world, "Canvas");
  auto* canvas = root->AddComponent<Canvas>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(ScaleMode::kScaleWithScreenSize);
  scaler->SetReferenceResolution({1125, 2436});
  scaler->SetScreenMatchMode(c.mode);
  scaler->SetMatchWidthOrHeight(c.match);
  // Called directly, so the scale is applied without running a frame.
  scaler->Handle();
  EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4);
  // Canvas units times the scale must give back the screen's width in pixels, which shows that the
  // canvas was laid again with the new factor.
  EXPECT_NEAR(RectTransform::Of(*root)->Size().x * canvas->ScaleFactor(), c.width, 1e-2);
}

// The width ratio is 1080 / 1125 = 0.96 and the height ratio 1920 / 2436, about 0.788. Weight 0
// takes the width ratio and weight 1 the height ratio; expand takes the smaller of the two, shrink
// the larger.
INSTANTIATE_TEST_SUITE_P(Modes, ScalerTable,
                         ::testing::Values(ScalerCase{1080, 1920, ScreenMatchMode::kMatchWidthOrHeight, 0.0f, 0.96f},
                                           ScalerCase{1125, 2436, ScreenMatchMode::kMatchWidthOrHeight, 1.0f, 1.0f},
                                           // Halfway in log space: sqrt(0.96 * 1920 / 2436).
                                           ScalerCase{1080, 1920, ScreenMatchMode::kMatchWidthOrHeight, 0.5f,
                                                      0.869856f},
                                           ScalerCase{1080, 1920, ScreenMatchMode::kExpand, 0.0f, 1920.0f / 2436.0f},
                                           ScalerCase{1080, 1920, ScreenMatchMode::kShrink, 0.0f, 0.96f}));

}  // namespace
}  // namespace ui
