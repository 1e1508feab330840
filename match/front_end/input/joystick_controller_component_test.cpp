// The on-screen joystick driven by pointer events: the handle's offset and
// magnitude within the allowed radius, the values on press and release, the
// base carried along by a far drag, and a reset before any press.

#include "match/front_end/input/joystick_controller_component.h"

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace front_end {
namespace {

using engine::Vector2;

// The handlers are called directly here, without an event system, so each test picks the exact
// pointer position and delta. All parts are centred at (500, 500); the base is 200 wide, which
// gives the handle a radius of 100.
class JoystickTest : public ::testing::Test {
 protected:
  JoystickTest() {
    world.GetScreen().SetSize(1000, 1000);
    engine::GameObject* area = ui::CreateUiObject(world, "TouchArea");
    ui::RectTransform::Of(*area)->SetSizeDelta({1000, 1000});
    area->GetTransform().SetPosition({500, 500, 0});
    background = Part("Base", area, 200);
    handle = Part("Handle", &background->GetGameObject(), 40);
    idleBackground = Part("IdleBase", area, 200);
    stick = area->AddComponent<JoystickControllerComponent>();
    stick->_background = background;
    stick->_handle = handle;
    stick->_disabledBackground = idleBackground;
    // lastEnded starts at (9, 9), which no unit direction can equal, so a release that raises no
    // event fails the checks instead of passing on a default value.
    ended = stick->OnTouchEnded.Subscribe([this](Vector2 d) { lastEnded = d; });
  }
  ui::RectTransform* Part(const char* name, engine::GameObject* parent, float size) {
    engine::GameObject* o = ui::CreateUiObject(world, name, parent);
    ui::RectTransform* rect = ui::RectTransform::Of(*o);
    rect->SetSizeDelta({size, size});
    o->GetTransform().SetPosition({500, 500, 0});
    return rect;
  }
  ui::PointerEventData At(Vector2 p, Vector2 delta = {}) {
    ui::PointerEventData data;
    data.position = p;
    data.delta = delta;
    return data;
  }
  // The handle is read relative to its parent, the base, so zero means centred. The base is read
  // in world space, because a carry moves it across the screen.
  Vector2 Handle() const { return static_cast<Vector2>(handle->GetTransform().LocalPosition()); }
  Vector2 Base() const { return static_cast<Vector2>(background->GetTransform().Position()); }

  engine::World world;
  ui::RectTransform* background = nullptr;
  ui::RectTransform* handle = nullptr;
  ui::RectTransform* idleBackground = nullptr;
  JoystickControllerComponent* stick = nullptr;
  core::Subscription ended;
  Vector2 lastEnded{9, 9};
};

TEST_F(JoystickTest, TheHandleFollowsWithinTheRadiusOfHalfTheBaseWidth) {
  struct Case {
    float dx;
    float magnitude;
    float handleX;
  };
  // The three cases share one stick, so each pass also starts from the state the previous release
  // left. A drag of 50 gives 50 / 100 = 0.5, 100 lies exactly on the rim, and 300 is held at 100
  // with magnitude 1.
  for (const Case c : {Case{50, 0.5f, 50}, Case{100, 1.0f, 100}, Case{300, 1.0f, 100}}) {
    auto down = At({500, 500});
    stick->OnPointerDown(down);
    // A press without a drag already reads magnitude 1, with a zero direction, so the magnitude
    // alone does not tell whether the stick is deflected.
    EXPECT_FLOAT_EQ(stick->Magnitude(), 1.0f);
    EXPECT_EQ(stick->Direction(), Vector2::Zero());
    EXPECT_TRUE(stick->Moving());
    auto drag = At({500 + c.dx, 500});
    stick->OnDrag(drag);
    EXPECT_FLOAT_EQ(stick->Magnitude(), c.magnitude) << c.dx;
    EXPECT_EQ(stick->Direction(), (Vector2{1, 0}));
    EXPECT_FLOAT_EQ(Handle().x, c.handleX);
    auto up = At({500 + c.dx, 500});
    stick->OnPointerUp(up);
    EXPECT_FLOAT_EQ(stick->Magnitude(), 1.0f);
    EXPECT_EQ(stick->Direction(), Vector2::Zero());
    EXPECT_FALSE(stick->Moving());
    // The event carries the direction held just before the release, although Direction() itself
    // already reads zero by now.
    EXPECT_EQ(lastEnded, (Vector2{1, 0}));
  }
}

TEST_F(JoystickTest, AFarDragCarriesTheBaseATenthOfTheWayPlusTheMove) {
  stick->CarryJoystickIfDragTooFar = true;
  auto down = At({500, 500});
  stick->OnPointerDown(down);
  auto drag = At({800, 500}, {5, 0});
  stick->OnDrag(drag);
  // The finger is 300 from the base, beyond the radius of 100. A tenth of 300 is 30, and the
  // pointer's own delta adds 5, so the base ends at 535.
  EXPECT_FLOAT_EQ(Base().x, 500 + 30 + 5);
  EXPECT_FLOAT_EQ(Base().y, 500);
}

TEST_F(JoystickTest, AResetBeforeAnyPressReleasesAtTheOrigin) {
  // With no press the pointer position counts as the origin: (0, 0) - (500, 500) = (-500, -500),
  // which divided by its length of 707.1 gives -0.7071 on both axes.
  stick->ForceResetJoystick();
  EXPECT_FALSE(stick->Moving());
  EXPECT_FLOAT_EQ(stick->Magnitude(), 1.0f);
  EXPECT_NEAR(lastEnded.x, -0.7071f, 1e-4f) << "from the base at (500, 500) towards (0, 0)";
  EXPECT_NEAR(lastEnded.y, -0.7071f, 1e-4f);
}

TEST_F(JoystickTest, AZeroWidthBaseReadsNoMagnitudeInsteadOfDividingByZero) {
  // Half of a zero width is a zero radius, so the drag of 100 below would otherwise be divided by
  // zero.
  background->SetSizeDelta({0, 0});
  auto down = At({500, 500});
  stick->OnPointerDown(down);
  auto drag = At({600, 500});
  stick->OnDrag(drag);
  EXPECT_EQ(stick->Magnitude(), 0.0f);
}

TEST_F(JoystickTest, SetScaleScalesTheTouchArea) {
  stick->SetScale({1.5f, 1.5f});
  EXPECT_EQ(stick->GetTransform().LocalScale(), (engine::Vector3{1.5f, 1.5f, 1.0f}));
}

// This one takes the whole route: a touch put into the world's input, picked up during RunFrame
// and delivered to the component. The handle and the idle base stay unset, so the stick must also
// work with a base alone.
TEST(JoystickUnderTheFrameLoop, InjectedTouchesPressDragAndReleaseItThroughTheEventSystem) {
  engine::World world;
  world.GetScreen().SetSize(1000, 1000);
  world.CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
  engine::GameObject* canvas = ui::CreateUiObject(world, "Canvas");
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<ui::GraphicRaycaster>();
  engine::GameObject* area = ui::CreateUiObject(world, "TouchArea", canvas);
  ui::RectTransform::Of(*area)->SetSizeDelta({1000, 1000});
  area->GetTransform().SetPosition({500, 500, 0});
  area->AddComponent<ui::Image>();
  engine::GameObject* base = ui::CreateUiObject(world, "Base", area);
  ui::RectTransform::Of(*base)->SetSizeDelta({200, 200});
  base->GetTransform().SetPosition({500, 500, 0});
  auto* stick = area->AddComponent<JoystickControllerComponent>();
  stick->_background = ui::RectTransform::Of(*base);

  const float dt = 1.0f / 60.0f;
  // Each touch change is followed by one frame before anything is checked, since the handlers run
  // inside RunFrame.
  world.GetInput().BeginTouch(0, {500, 500});
  world.RunFrame(dt);
  EXPECT_TRUE(stick->Moving());
  world.GetInput().MoveTouch(0, {550, 500});
  world.RunFrame(dt);
  EXPECT_FLOAT_EQ(stick->Magnitude(), 0.5f);
  EXPECT_EQ(stick->Direction(), (Vector2{1, 0}));
  world.GetInput().EndTouch(0);
  world.RunFrame(dt);
  EXPECT_FALSE(stick->Moving());
  EXPECT_EQ(stick->Direction(), Vector2::Zero());
}

}  // namespace
}  // namespace front_end
