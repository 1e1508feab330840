// The touch tracker on injected touches: taps turn into swipes by distance
// at the screen's density, swipes into drags by time, repeat taps are
// counted, the joystick pivot follows a finger that goes past the edge plus
// the sliding, and a touch refused at its begin (outside the detection area,
// over the interface) is never reported, even when it later moves where it
// would have been accepted.

#include "match/front_end/input/finger_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/front_end/input/input_test_support.h"
#include "match/front_end/input/screen_utils.h"
#include "platform/native/display_metrics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace front_end {
namespace {

using engine::Vector2;
using Gesture = FingerInput::Finger::Gesture;

// Keeps each callback's name in `log` and a copy of the finger at the same index in `fingers`, so
// a test sees the state at the time of the call and not the tracker's later state. No-finger calls
// are only counted, which lets a test expect an empty log although idle frames have passed.
class TrackerLog final : public engine::Component, public FingerInput::IListener {
 public:
  void OnFingerBegin(FingerInput::Finger& f) override { Note("begin", f); }
  void OnFingerUpdate(FingerInput::Finger& f) override { Note("update", f); }
  void OnFingerEnd(FingerInput::Finger& f) override { Note("end", f); }
  void OnFingerTapBecomeSwipe(FingerInput::Finger& f) override { Note("swipe", f); }
  void OnFingerSwipeBecomeDrag(FingerInput::Finger& f) override { Note("drag", f); }
  void OnNoFinger() override { ++noFinger; }

  size_t Count(const std::string& what) const { return static_cast<size_t>(std::count(log.begin(), log.end(), what)); }

  std::vector<std::string> log;
  std::vector<FingerInput::Finger> fingers;  // as each was notified
  int noFinger = 0;

 private:
  void Note(const char* what, const FingerInput::Finger& f) {
    log.push_back(what);
    fingers.push_back(f);
  }
};

class TrackerTest : public ::testing::Test {
 protected:
  explicit TrackerTest(float dpi = 326.0f) : pitch(dpi) {
    record = pitch.world.CreateGameObject("Log")->AddComponent<TrackerLog>();
    // Pitch has already run one frame in its constructor, so that frame is not in the record.
    pitch.tracker->Subscribe(&record->GetGameObject());
  }
  // Valid only after at least one finger callback, since back() on an empty vector is undefined.
  const FingerInput::Finger& Last() const { return record->fingers.back(); }

  testing::Pitch pitch;
  TrackerLog* record = nullptr;
};

TEST_F(TrackerTest, ATapBecomesASwipeByDistanceScaledByTheScreensDensity) {
  struct Case {
    float dpi;
    float pixels;
    bool swipe;
  };
  // Each density is tried one pixel below its threshold and exactly on it: 100 pixels at 326 dpi,
  // 50 at 652.
  for (const Case c : {Case{326, 99, false}, Case{326, 100, true}, Case{652, 49, false}, Case{652, 50, true}}) {
    // A new pitch for each case keeps fingers and log entries of one case out of the next; the
    // fixture's own pitch is not used here.
    testing::Pitch p;
    native::DisplayMetrics::Of(p.world).SetDensities(c.dpi, c.dpi);
    // The density changes after the pitch was built, so the cached value is refreshed before the
    // first touch.
    ScreenUtils::RefreshScreenDpiCache(p.world);
    TrackerLog* log = p.world.CreateGameObject("Log")->AddComponent<TrackerLog>();
    p.tracker->Subscribe(&log->GetGameObject());
    p.Begin(1, {500, 500});
    p.Move(1, {500 + c.pixels, 500});
    EXPECT_EQ(log->Count("swipe"), c.swipe ? 1u : 0u) << c.dpi << " dpi, " << c.pixels << " px";
  }
}

TEST_F(TrackerTest, ASwipeTakesTheTapIntervalOffItsGestureTimeAndBecomesADragAfterOneSecond) {
  pitch.Begin(1, {500, 500});
  // The begin frame counts as time 0. The 29 held frames and the frame of the move make 30, which
  // is 0.5 s in total and 0.3 s of swipe time once the 0.2 s tap interval is taken off.
  pitch.Hold(29);
  pitch.Move(1, {500, 700});
  ASSERT_EQ(record->Count("swipe"), 1u);
  EXPECT_EQ(Last().gesture, Gesture::Swipe);
  EXPECT_NEAR(Last().gestureTime, 30 * testing::kFrame - 0.2f, 1e-4f);
  EXPECT_NEAR(Last().totalTime, 30 * testing::kFrame, 1e-4f);

  while (record->Count("drag") == 0 && record->log.size() < 1000) pitch.Frame();
  // The loop above also stops at 1000 log entries, so a drag that does not come fails here while
  // updates keep being logged.
  ASSERT_EQ(record->Count("drag"), 1u);
  // The drag came at the first update past 1 s of swipe time: 0.3 s in, 0.7 s on.
  EXPECT_NEAR(Last().gestureTime, 0.0f, testing::kFrame + 1e-4f);
  // 1.2 s is the 0.2 s tap interval plus 1 s of swipe time, with one frame of tolerance because
  // the change can only fall on a frame.
  EXPECT_NEAR(Last().totalTime, 1.2f, testing::kFrame + 1e-4f);
}

TEST_F(TrackerTest, RepeatTapsNearTheLastOneCountUpAndAreForgottenAfterTheInterval) {
  struct Case {
    int waitFrames;
    int expected;
  };
  pitch.Stroke(1, {{500, 500}});
  int expected = 0;
  // The cases run in order on one tracker: the second expects 2 because the first already counted
  // 1. Waits of 6 frames (0.1 s) keep the count going, and 15 frames (0.25 s) reset it to 0.
  for (const Case c : {Case{6, 1}, Case{6, 2}, Case{15, 0}}) {
    pitch.Hold(c.waitFrames);
    // Five pixels off the first tap on both axes, so the count must accept a near tap and not just
    // the same point.
    pitch.Begin(1, {505, 505});
    expected = c.expected;
    EXPECT_EQ(Last().repeatTapCount, expected) << "after " << c.waitFrames << " frames";
    pitch.End(1);
  }
}

TEST_F(TrackerTest, ThePivotFollowsPastTheJoystickEdgePlusTheSliding) {
  // Worked out by hand as 162 pixels per unit, and compared with the tracker's own factor at the
  // end of the test.
  const float toPixel = 0.3f * 1080.0f / 2.0f;  // joystick units to pixels
  pitch.Begin(1, {300, 500});
  // The finger is 226.8 pixels from the pivot, past the edge at 162, so the value is held at 1
  // while the pivot stays.
  pitch.Move(1, {300 + 1.4f * toPixel, 500});
  EXPECT_EQ(Last().pivotPixel, (Vector2{300, 500})) << "inside 1 + sliding the pivot stays";
  EXPECT_NEAR(Last().joystickValue.x, 1.0f, 1e-5f);
  EXPECT_NEAR(Last().joystickValue.y, 0.0f, 1e-5f);

  pitch.Move(1, {300 + 1.6f * toPixel, 500});
  // At 1.6 units the finger is 259.2 pixels away and the pivot moves a tenth of that, from 300 to
  // 325.92.
  EXPECT_NEAR(Last().pivotPixel.x, 300 + 1.6f * toPixel * 0.1f, 1e-2f);
  EXPECT_NEAR(Last().joystickValue.x, 1.0f, 1e-5f);
  EXPECT_NEAR(pitch.tracker->joystickToPixel(), toPixel, 1e-3f);
}

TEST_F(TrackerTest, WithNoFingerDownEveryFrameNotifiesNoFinger) {
  // The test compares with a starting count, so it does not depend on how many idle frames ran
  // before.
  const int before = record->noFinger;
  pitch.Hold(3);
  EXPECT_EQ(record->noFinger, before + 3);
  pitch.Begin(1, {500, 500});
  EXPECT_EQ(record->noFinger, before + 3);
  pitch.End(1);
  EXPECT_EQ(record->noFinger, before + 4) << "the frame the finger ended has none left";
}

TEST_F(TrackerTest, ATouchRefusedOutsideTheDetectionAreaStaysRefusedForItsLife) {
  engine::GameObject* area = ui::CreateUiObject(pitch.world, "Area");
  auto* rect = ui::RectTransform::Of(*area);
  rect->SetSizeDelta({400, 400});
  area->GetTransform().SetPosition({500, 500, 0});
  pitch.tracker->detectionArea = rect;

  pitch.Begin(1, {900, 900});
  // The move ends on the area's own position, where a new touch is accepted, so only the decision
  // made at the begin can keep this one out.
  pitch.Move(1, {500, 500});
  pitch.End(1);
  EXPECT_TRUE(record->log.empty());

  // A new id is judged afresh. A stroke of one point gives a begin and an end with no update
  // between them.
  pitch.Stroke(2, {{500, 500}});
  EXPECT_EQ(record->log, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(TrackerTest, ATouchOverTheInterfaceIsRefusedWhileTheManualPowerTriggerIsInUse) {
  pitch.world.CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
  engine::GameObject* canvas = ui::CreateUiObject(pitch.world, "Canvas");
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<ui::GraphicRaycaster>();
  engine::GameObject* button = ui::CreateUiObject(pitch.world, "Button", canvas);
  ui::RectTransform::Of(*button)->SetSizeDelta({200, 200});
  button->GetTransform().SetPosition({200, 200, 0});
  button->AddComponent<ui::Image>();
  pitch.Frame();

  // The stroke starts on the button and then leaves it, which must not bring the refused touch
  // back.
  pitch.Stroke(1, {{200, 200}, {200, 400}});
  EXPECT_TRUE(record->log.empty()) << "production turns the manual trigger on";

  tuning::CheatsMenuOf(pitch.world).SetSpecialPowerManualTrigger(false);
  // The same point is accepted once the trigger is off, so the setting makes the difference and
  // not the position.
  pitch.Stroke(2, {{200, 200}});
  EXPECT_EQ(record->Count("begin"), 1u);
}

TEST_F(TrackerTest, ADestroyedSubscriberIsSkipped) {
  // `record` must not be read after this, so the test ends by checking the tracker and not the
  // log.
  pitch.world.Destroy(&record->GetGameObject());
  pitch.Frame();
  // The 200 pixel move is past the swipe distance, so the tracker goes through more than a plain
  // tap with its subscriber gone.
  pitch.Stroke(1, {{500, 500}, {500, 700}});  // no crash, nobody notified
  EXPECT_EQ(FingerInput::Instance(pitch.world), pitch.tracker);
}

}  // namespace
}  // namespace front_end
