/*
 * Tests of pointer event delivery and hit-testing, run against a real world with an event system,
 * a canvas and 200 x 200 image widgets. Input is fed either through the UI driver or straight into
 * the world's input followed by RunFrame, which lets the event system process it. Probes on the
 * widgets append what they receive to one shared log, so a test can check the order of events
 * across objects as well as their presence. Tests about stacking, groups and masks skip the events
 * and ask for the frontmost hit at a point instead.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_driver.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::Vector2;

// Writes every pointer event it receives, prefixed with its object's name.
class Probe : public UiBehaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
 public:
  explicit Probe(std::vector<std::string>* log) : log_(log) {}
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end-drag"); }

 private:
  void Note(const char* what) { log_->push_back(Name() + ":" + what); }
  // Borrowed from the fixture, not owned. Probes made by Widget all write to the same list, so
  // entries from different objects keep the order in which they were sent.
  std::vector<std::string>* log_;
};

class EventFixture : public ::testing::Test {
 protected:
  EventFixture() : driver(world) {
    // Puts the middle of the screen at (500, 500), which is also where Widget places an object by
    // default.
    world.GetScreen().SetSize(1000, 1000);
    world.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    canvas = MakeCanvas("Canvas", 0);
  }
  GameObject* MakeCanvas(const std::string& name, int order) {
    GameObject* o = CreateUiObject(world, name);
    o->AddComponent<Canvas>()->SetSortingOrder(order);
    // The event system hit-tests through raycasters, so without this one the canvas's widgets
    // would get no touches and TopHit would miss them.
    o->AddComponent<GraphicRaycaster>();
    return o;
  }
  // A 200 x 200 image centred at (x, y) on screen.
  GameObject* Widget(const std::string& name, GameObject* parent, Vector2 at = {500, 500}, bool probe = true) {
    GameObject* o = CreateUiObject(world, name, parent);
    auto* rect = RectTransform::Of(*o);
    rect->SetSizeDelta({200, 200});
    // The anchored position is relative to the parent, so the parent's own position is taken off
    // the wanted screen point. A child wanted at (500, 620) under a parent at (500, 500) gets the
    // offset (0, 120).
    const RectTransform* parent_rect = RectTransform::Of(*parent);
    const engine::Vector3 origin = parent_rect->GetTransform().Position();
    rect->SetAnchoredPosition(at - Vector2{origin.x, origin.y});
    o->AddComponent<Image>();
    // Without a probe the image can still be hit but handles nothing itself, so events go to an
    // ancestor or to a component the test adds.
    if (probe) o->AddComponent<Probe>(&log);
    return o;
  }
  // Asks for hits directly and sends no events, so the log stays as it was. It needs an enabled
  // event system, since the current one is used without a null check; an empty result gives null.
  GameObject* TopHit(Vector2 at) {
    const auto hits = EventSystem::Current(world)->RaycastAll(at);
    return hits.empty() ? nullptr : hits.front().game_object;
  }

  // Declared before the driver, which is constructed from it: members are built in declaration
  // order.
  engine::World world;
  UiDriver driver;
  GameObject* canvas;
  std::vector<std::string> log;
};

// This is the full sequence for a touch. The exit comes last because a finger that lifts no longer
// hovers over anything, unlike a mouse.
TEST_F(EventFixture, TapSendsEnterDownUpClickExitInOrder) {
  GameObject* button = Widget("Button", canvas);
  driver.Tap(*button);
  EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}));
}

TEST_F(EventFixture, ATapBegunAndEndedInOneFrameStillClicks) {
  Widget("Button", canvas);
  // Both changes are queued before the single frame runs, so press and release must both come out
  // of one pass, with nothing lost.
  world.GetInput().BeginTouch(3, {500, 500});
  world.GetInput().EndTouch(3);
  world.RunFrame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}));
}

// The cell's button takes the press, which is why the log has no List:down, while the drag goes up
// to the list, the nearest drag handler. Press handler and dragged object differ, so the drag
// cancels the click. The list is still entered, as an ancestor of the cell under the pointer.
TEST_F(EventFixture, DragPastTheThresholdCancelsAClickOfAnotherObject) {
  GameObject* list = Widget("List", canvas);
  GameObject* cell = Widget("Cell", list, {500, 500}, false);
  auto* button = cell->AddComponent<Button>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  driver.Drag(*cell, {0, 60}, 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"List:enter", "List:begin-drag", "List:drag", "List:drag", "List:drag",
                                           "List:end-drag", "List:exit"}));
  // The button must get its pointer up when the click is cancelled, or it would stay drawn and
  // held as pressed.
  EXPECT_FALSE(button->IsPressed());
}

// Here one object both takes the press and is dragged, so the drag does not cancel its click.
// Moving 60 pixels from the centre ends at x = 560, still inside the handle's 400..600, and up and
// click come before end-drag.
TEST_F(EventFixture, AnObjectDraggedItselfStillClicksWhenReleasedOnIt) {
  GameObject* handle = Widget("Handle", canvas);
  driver.Drag(*handle, {60, 0}, 3);
  EXPECT_EQ(log,
            (std::vector<std::string>{"Handle:enter", "Handle:down", "Handle:begin-drag", "Handle:drag", "Handle:drag",
                                      "Handle:drag", "Handle:up", "Handle:click", "Handle:end-drag", "Handle:exit"}));
}

// The offset (5, 5) is about 7.1 pixels long, under the default threshold of 10, so no drag begins
// and the click survives.
TEST_F(EventFixture, AWobbleBelowTheThresholdIsStillATap) {
  GameObject* button = Widget("Button", canvas);
  driver.Drag(*button, {5, 5}, 2);
  EXPECT_EQ(log.back(), "Button:exit");
  EXPECT_NE(std::find(log.begin(), log.end(), "Button:click"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "Button:begin-drag"), log.end());
}

// The button spans x 200..400 and the release is at 700. Its probe also handles drags, so the move
// does not cancel the click by itself; the click is missing because the release lands on another
// object.
TEST_F(EventFixture, ReleasingElsewhereGivesNoClick) {
  Widget("Button", canvas, {300, 500});
  Widget("Other", canvas, {700, 500}, false);
  engine::Input& input = world.GetInput();
  input.BeginTouch(0, {300, 500});
  world.RunFrame(0.016f);
  input.MoveTouch(0, {700, 500});
  world.RunFrame(0.016f);
  input.EndTouch(0);
  world.RunFrame(0.016f);
  EXPECT_EQ(std::find(log.begin(), log.end(), "Button:click"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Button:exit"), log.end());
}

// The pointer up is still sent, so a pressed widget can let go; only the click is left out.
TEST_F(EventFixture, ACancelledTouchEndsThePressWithoutAClick) {
  Widget("Button", canvas);
  world.GetInput().BeginTouch(0, {500, 500});
  world.RunFrame(0.016f);
  world.GetInput().CancelTouch(0);
  world.RunFrame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:exit"}));
}

TEST_F(EventFixture, EventsBubbleToTheNearestHandlingAncestor) {
  GameObject* card = Widget("Card", canvas);
  Widget("Icon", card, {500, 500}, false);  // an image without handlers
  driver.TapAt({500, 500});
  EXPECT_NE(std::find(log.begin(), log.end(), "Card:click"), log.end());
}

// Within one canvas the later sibling wins. Between canvases the sorting order decides: 5 beats
// the main canvas's 0, and -1 puts the popup behind it again.
TEST_F(EventFixture, LaterSiblingsAndHigherSortingOrdersAreInFront) {
  Widget("Back", canvas);
  GameObject* front = Widget("Front", canvas);
  EXPECT_EQ(TopHit({500, 500}), front);
  GameObject* popup_canvas = MakeCanvas("Popup", 5);
  GameObject* popup = Widget("PopupPanel", popup_canvas);
  EXPECT_EQ(TopHit({500, 500}), popup);
  popup_canvas->GetComponent<Canvas>()->SetSortingOrder(-1);
  EXPECT_EQ(TopHit({500, 500}), front);
}

// Until it overrides sorting, the nested canvas keeps its place in the hierarchy, so the later
// sibling Cover is in front. With the override, its order 2 beats the main canvas's 0. It has no
// raycaster of its own, so the parent canvas's raycaster must find Inner in both cases.
TEST_F(EventFixture, NestedCanvasThatOverridesSortingComesForward) {
  GameObject* nested = Widget("Nested", canvas);
  nested->AddComponent<Canvas>();
  GameObject* inner = Widget("Inner", nested);
  GameObject* cover = Widget("Cover", canvas);
  EXPECT_EQ(TopHit({500, 500}), cover);
  nested->GetComponent<Canvas>()->SetOverrideSorting(true);
  nested->GetComponent<Canvas>()->SetSortingOrder(2);
  EXPECT_EQ(TopHit({500, 500}), inner);
}

// One row of the table: blocks is set on the outer panel's group, the other two flags on the
// button's own group. When button_hit is false, the hit is expected to fall through to the
// backdrop.
struct GroupCase {
  const char* name;
  bool blocks, ignore_parent, inner_blocks;
  bool button_hit;
};

class CanvasGroupTable : public EventFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CanvasGroupTable, RaycastsPassOnlyWhereEveryGroupBlocks) {
  const GroupCase& c = GetParam();
  Widget("Backdrop", canvas, {500, 500}, false);
  GameObject* panel = Widget("Panel", canvas, {500, 500}, false);
  // The panel's own image would otherwise catch the point when the button lets it through, hiding
  // the backdrop behind it.
  panel->GetComponent<Image>()->SetRaycastTarget(false);
  auto* outer = panel->AddComponent<CanvasGroup>();
  outer->SetBlocksRaycasts(c.blocks);
  GameObject* button = Widget("Button", panel);
  auto* inner = button->AddComponent<CanvasGroup>();
  inner->SetIgnoreParentGroups(c.ignore_parent);
  inner->SetBlocksRaycasts(c.inner_blocks);
  GameObject* expected = c.button_hit ? button : world.Find("Backdrop");
  EXPECT_EQ(TopHit({500, 500}), expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Groups, CanvasGroupTable,
                         ::testing::Values(GroupCase{"all block", true, false, true, true},
                                           GroupCase{"parent lets through", false, false, true, false},
                                           GroupCase{"parent ignored", false, true, true, true},
                                           GroupCase{"own group lets through", true, false, false, false}));

// The first tap proves that the button works, so the unchanged count after the second one comes
// from the group. The button stays the top hit, so the backdrop behind it is still covered.
TEST_F(EventFixture, NonInteractableGroupSilencesButtonsButStillBlocks) {
  Widget("Backdrop", canvas);
  GameObject* object = Widget("Play", canvas, {500, 500}, false);
  auto* button = object->AddComponent<Button>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  driver.Tap(*object);
  EXPECT_EQ(clicks, 1);
  object->AddComponent<CanvasGroup>()->SetInteractable(false);
  driver.Tap(*object);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(TopHit({500, 500}), object);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::kDisabled);
}

TEST_F(EventFixture, MasksClipHitsToTheirRectangle) {
  GameObject* viewport = Widget("Viewport", canvas, {500, 500}, false);
  // With the viewport's own image out of the way, a point outside the mask must give null instead
  // of another hit.
  viewport->GetComponent<Image>()->SetRaycastTarget(false);
  viewport->AddComponent<RectMask2D>();
  GameObject* row = Widget("Row", viewport, {500, 620}, false);  // reaches 520..720, viewport ends at 600
  EXPECT_EQ(TopHit({500, 580}), row);
  EXPECT_EQ(TopHit({500, 650}), nullptr);
}

// Each cause is undone before the next is set, so each miss has a single reason.
TEST_F(EventFixture, InactiveDisabledAndNonTargetGraphicsAreNotHit) {
  GameObject* a = Widget("A", canvas);
  a->SetActive(false);
  EXPECT_EQ(TopHit({500, 500}), nullptr);
  a->SetActive(true);
  a->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(TopHit({500, 500}), nullptr);
  a->GetComponent<Image>()->SetEnabled(true);
  a->GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(TopHit({500, 500}), nullptr);
}

// A still mouse is not hit-tested: a widget that appears under it hears of it once the mouse moves, a press on
// the still mouse lands at once, and one destroyed under it is never reached.
TEST_F(EventFixture, AStillMouseSendsNothingUntilItMovesOrPresses) {
  engine::Input& input = world.GetInput();
  input.SetMousePosition({500, 500});
  // This frame uses up the mouse's first movement while nothing is under it, so the mouse counts
  // as still when the button appears.
  world.RunFrame(0.016f);
  GameObject* button = Widget("Button", canvas);
  world.RunFrame(0.016f);
  EXPECT_TRUE(log.empty());
  input.SetMousePosition({510, 500});
  world.RunFrame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"Button:enter"}));
  log.clear();
  input.PressMouseButton(0);
  world.RunFrame(0.016f);
  input.ReleaseMouseButton(0);
  world.RunFrame(0.016f);
  // An extra frame with the mouse still and no button held must add nothing. No exit follows the
  // click either, because the mouse keeps hovering.
  world.RunFrame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"Button:down", "Button:up", "Button:click"}));
  log.clear();
  world.DestroyImmediate(button);
  world.RunFrame(0.016f);
  input.SetMousePosition({520, 500});
  world.RunFrame(0.016f);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventFixture, NoCurrentEventSystemOnceItIsDisabled) {
  EventSystem* system = EventSystem::Current(world);
  ASSERT_NE(system, nullptr);
  system->SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(world), nullptr);
}

// The pointer's last raycast still names the destroyed widget; disabling the
// system (as the world's teardown does) must not reach it.
TEST_F(EventFixture, DisablingWithAPressOnADestroyedWidgetEndsItWithoutTouchingIt) {
  GameObject* button = Widget("Button", canvas);
  world.GetInput().BeginTouch(0, {500, 500});
  // The touch is left down on purpose, so the system still holds an unfinished press when the
  // widget is destroyed.
  world.RunFrame(0.016f);
  world.DestroyImmediate(button);
  // Drops the enter and down already logged, so that anything found afterwards was sent while
  // disabling.
  log.clear();
  EventSystem::Current(world)->SetEnabled(false);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace ui
