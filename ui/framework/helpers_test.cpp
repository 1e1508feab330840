// Safe areas, list helpers, scriptable events and
// language-aware text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/sequence_director.h"
#include "ui/framework/framework.h"
#include "ui/framework/list_helpers.h"
#include "ui/framework/safe_area_utils.h"
#include "ui/framework/scriptable_event.h"
#include "ui/framework/smart_text.h"

namespace framework {
namespace {

using Log = std::vector<std::string>;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// ---- Safe area ----

TEST(SafeAreaUtilsTest, SimulatedDevicesScaleTheirFractionsToTheScreen) {
  // The reported safe area starts at y 50 and is 2300 high; without a simulated device these
  // values are passed through unchanged.
  engine::World world;
  world.GetScreen().SetSize(1125, 2436);
  world.GetScreen().SetSafeArea({0, 50, 1125, 2300});
  EXPECT_EQ(SafeAreaUtils::GetSafeArea(world).y, 50.0f);
  EXPECT_FLOAT_EQ(SafeAreaUtils::GetNormalizedHeight(world), 2300.0f / 2436.0f);

  // From here the device's fractions replace the safe area set on the screen, while the screen
  // size still scales them.
  SafeAreaUtils::SetSimulatedDevice(world, SimulatedDeviceType::kIPhoneX);
  const engine::Rect safe = SafeAreaUtils::GetSafeArea(world);
  EXPECT_NEAR(safe.x, 0.0f, 0.01f);
  EXPECT_NEAR(safe.y, 102.0f, 0.01f);
  EXPECT_NEAR(safe.width, 1125.0f, 0.01f);
  EXPECT_NEAR(safe.height, 2202.0f, 0.01f);
  // The first value is what remains beyond the safe area, 2436 - 102 - 2202 = 132; the second is
  // its y, 102.
  EXPECT_NEAR(SafeAreaUtils::VerticalOffset(world).first, 132.0f, 0.01f);
  EXPECT_NEAR(SafeAreaUtils::VerticalOffset(world).second, 102.0f, 0.01f);

  SafeAreaUtils::SetSimulatedDevice(world, SimulatedDeviceType::kNotchless);
  // A device without a notch covers the whole screen: no offsets on either axis and a normalized
  // height of 1, despite the safe area set above.
  EXPECT_EQ(SafeAreaUtils::VerticalOffset(world), (std::pair<float, float>{0.0f, 0.0f}));
  EXPECT_EQ(SafeAreaUtils::HorizontalOffset(world), (std::pair<float, float>{0.0f, 0.0f}));
  EXPECT_EQ(SafeAreaUtils::GetNormalizedHeight(world), 1.0f);

  SafeAreaUtils::SetSimulatedDevice(world, SimulatedDeviceType::kPixel3XL);
  EXPECT_FLOAT_EQ(SafeAreaUtils::GetNormalizedHeight(world), 0.94222975f);
  // The simulated device belongs to one world, so a second world still reports none.
  engine::World other;
  EXPECT_EQ(SafeAreaUtils::SimulatedDevice(other), SimulatedDeviceType::kNone);
}

// ---- List helpers ----

class Cell : public ui::RecyclingListCell {};

// Ten cells of 400 units in a list 1000 wide: the content is far longer than the view, which
// leaves room to scroll and snap.
class Cells : public ui::IRecyclingListDelegate {
 public:
  int CellCount(ui::RecyclingList&) override { return 10; }
  float CellSize(ui::RecyclingList&, int) override { return 400.0f; }
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int) override { return list.GetCell("cell"); }
};

class SnapControllerTest : public ::testing::Test {
 protected:
  SnapControllerTest() {
    // Registered before ReloadData, because loading asks the delegate for cells and GetCell makes
    // them from this template.
    world.RegisterTemplate("cell", [](engine::GameObject& root) {
      root.AddComponent<ui::RectTransform>();
      root.AddComponent<Cell>();
    });
    engine::GameObject* canvas = ui::CreateUiObject(world, "canvas");
    canvas->AddComponent<ui::Canvas>();
    engine::GameObject* area = ui::CreateUiObject(world, "list", canvas);
    ui::RectTransform::Of(*area)->SetSizeDelta({1000, 400});
    auto* scroll = area->AddComponent<ui::ScrollRect>();
    scroll->SetContent(ui::RectTransform::Of(*ui::CreateUiObject(world, "content", area)));
    // Leaves horizontal scrolling, so the 400 from CellSize is a width.
    scroll->SetVertical(false);
    list = area->AddComponent<ui::RecyclingList>();
    list->SetDelegate(&cells);
    // Needs the delegate set first, as the cell count and sizes come from it.
    list->ReloadData();
    // Added after the list on the same object and not told about it; the first test checks that it
    // found the list.
    snap = area->AddComponent<SnapController>();
  }
  engine::World world;
  Cells cells;
  ui::RecyclingList* list = nullptr;
  SnapController* snap = nullptr;
  ui::PointerEventData data;
};

TEST_F(SnapControllerTest, AFastReleaseLeavesSnappingToTheListAndASlowOneSnapsAtOnce) {
  ASSERT_EQ(snap->Scroller(), list);
  // 1100 is 2.75 cells of 400, so the list rests between cell edges and a snap has some distance
  // to move.
  list->SetScrollPosition(1100.0f);
  snap->OnBeginDrag(data);
  // Starting a drag switches snapping off, so the list does not pull against the pointer.
  EXPECT_FALSE(list->Snapping());

  // The speeds are taken relative to the list's own threshold, so the test holds if that value
  // changes.
  list->SetVelocity(list->SnapVelocityThreshold() * 4);
  snap->OnEndDrag(data);
  EXPECT_TRUE(list->Snapping());
  // At four times the threshold the release just switches snapping on. The list is still coasting,
  // so a tween here would cut the movement short.
  EXPECT_FALSE(list->IsTweening());

  list->SetVelocity(list->SnapVelocityThreshold() / 2);
  snap->OnEndDrag(data);
  // At half the threshold the controller starts the snap tween itself, without waiting for a
  // frame.
  EXPECT_TRUE(list->IsTweening());
}

TEST_F(SnapControllerTest, ATapSnapsOnlyWhileSnappingIsOn) {
  list->SetScrollPosition(1100.0f);
  snap->OnPointerClick(data);
  // Snapping has not been switched on yet, so the tap leaves the list resting between cells.
  EXPECT_FALSE(list->IsTweening());
  list->SetSnapping(true);
  snap->OnPointerClick(data);
  EXPECT_TRUE(list->IsTweening());
}

TEST_F(SnapControllerTest, RefreshDataKeepsTheScrollPosition) {
  list->SetScrollPosition(1100.0f);
  // The position is compared as a share of the scroll range, taken before the refresh.
  const float normalized = list->NormalizedScrollPosition();
  ScrollerListExtensions::RefreshData(*list);
  EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), normalized);
}

TEST(ChildDetachUpdaterTest, TheTargetLivesOutsideItsOwnerButShowsHidesAndDiesWithIt) {
  engine::World world;
  // Asked for before the active scene changes, because the first request fixes the root scene.
  // Asked later, it would be the scene named "Other".
  engine::Scene* root_scene = Framework::RootScene(world);
  engine::GameObject* owner = world.CreateGameObject("owner");
  engine::GameObject* target = world.CreateGameObject("glow", owner);
  target->GetTransform().SetLocalPosition({1, 2, 3});
  // With another scene active, the check below can tell a move to the root scene from a move to
  // the active one.
  world.SetActiveScene(world.CreateScene("Other"));
  auto* updater = owner->AddComponent<ChildDetachUpdater>(target);

  EXPECT_EQ(target->Parent(), nullptr);
  EXPECT_EQ(target->GetScene(), root_scene);
  // Detaching keeps the position: the local values are the same after the parent is gone.
  EXPECT_EQ(target->GetTransform().LocalPosition(), (engine::Vector3{1, 2, 3}));
  // Since the target is no longer a child, it does not follow its owner by itself; the updater's
  // enabled state has to be passed on to it.
  updater->SetEnabled(false);
  EXPECT_FALSE(target->ActiveSelf());
  updater->SetEnabled(true);
  EXPECT_TRUE(target->ActiveSelf());

  // The target is about to be destroyed, so a weak reference is used to look at it afterwards
  // without touching a dead object.
  engine::Weak<engine::GameObject> weak_target = target;
  world.Destroy(owner);
  // Destruction is carried out during the frame, so the check has to follow it.
  world.RunFrame(kFrameSeconds);
  EXPECT_FALSE(weak_target);
}

TEST(ChildDetachUpdaterTest, ATargetDestroyedElsewhereIsSkipped) {
  engine::World world;
  engine::GameObject* owner = world.CreateGameObject("owner");
  engine::GameObject* target = world.CreateGameObject("glow", owner);
  auto* updater = owner->AddComponent<ChildDetachUpdater>(target);
  // The target goes first, while the updater still refers to it.
  world.Destroy(target);
  world.RunFrame(kFrameSeconds);
  EXPECT_EQ(updater->TargetObject(), nullptr);
  // Disabling would normally hide the target; with none left it must do nothing, and so must
  // destroying the owner.
  updater->SetEnabled(false);
  world.Destroy(owner);
  world.RunFrame(kFrameSeconds);
  EXPECT_EQ(world.ObjectCount(), 0u);
}

// ---- Scriptable events ----

class ScriptableEventTest : public ::testing::Test {
 protected:
  // Makes a separate object per listener, so one can be disabled without affecting the others. The
  // name is logged before `extra` runs, so a listener that removes itself still shows up in that
  // round.
  ScriptableEventListener* Listen(const std::string& name, std::function<void()> extra = nullptr) {
    engine::GameObject* object = world.CreateGameObject(name);
    ScriptableEventListener::Response response{[this, name] { log.push_back(name); }};
    if (extra) response.push_back(std::move(extra));
    return object->AddComponent<ScriptableEventListener>(event, std::move(response));
  }
  engine::World world;
  ScriptableEventPtr event = std::make_shared<ScriptableEvent>("BagShown");
  Log log;
};

TEST_F(ScriptableEventTest, ListenersAreCalledFromTheLastRegistered) {
  Listen("A");
  Listen("B");
  Listen("C");
  event->Raise();
  // The event walks its listeners from the back, which the next test depends on.
  EXPECT_EQ(log, (Log{"C", "B", "A"}));
}

TEST_F(ScriptableEventTest, AListenerUnregisteringItselfSkipsNoOneAndRepeatsNoOne) {
  Listen("A");
  ScriptableEventListener* b = nullptr;
  // `b` is captured by reference because it gets its value only when Listen returns; the lambda
  // runs later, during Raise.
  b = Listen("B", [&b] { b->SetEnabled(false); });
  Listen("C");
  event->Raise();
  // B is removed while it is being called. In a backward walk that shifts just C, which has
  // already run, so A is still called and nothing is called twice.
  EXPECT_EQ(log, (Log{"C", "B", "A"}));
  log.clear();
  event->Raise();
  EXPECT_EQ(log, (Log{"C", "A"}));
}

TEST_F(ScriptableEventTest, ADisabledListenerIsNotCalledAndReEnablingPutsItLast) {
  ScriptableEventListener* a = Listen("A");
  Listen("B");
  a->SetEnabled(false);
  event->Raise();
  EXPECT_EQ(log, (Log{"B"}));
  // Enabling registers the listener again at the end of the list, and the end is called first, so
  // A now comes before B.
  a->SetEnabled(true);
  log.clear();
  event->Raise();
  EXPECT_EQ(log, (Log{"A", "B"}));
}

TEST_F(ScriptableEventTest, ListenersRegisteredTwiceAreCalledTwiceAndUnregisteredOnce) {
  // A separate event, so the registration Listen makes with the fixture's event adds nothing to
  // the count.
  ScriptableEvent plain;
  ScriptableEventListener* a = Listen("A");
  plain.RegisterListener(a);
  plain.RegisterListener(a);
  plain.Raise();
  plain.UnregisterListener(a);
  plain.Raise();
  // The first raise logs A twice. Unregistering removes one of the two entries, so the second
  // raise logs it once: three in all.
  EXPECT_EQ(log, (Log{"A", "A", "A"}));
}

TEST_F(ScriptableEventTest, TypedEventsPassTheirData) {
  auto text_event = std::make_shared<StringScriptableEvent>("NewCardDismissed");
  world.CreateGameObject("l")->AddComponent<StringScriptableEventListener>(
      text_event, StringScriptableEventListener::Response{[this](const std::string& s) { log.push_back(s); }});
  text_event->Raise("card_7");
  EXPECT_EQ(log, (Log{"card_7"}));
}

TEST_F(ScriptableEventTest, ASequencerClipRaisesItsBoundEventOncePerPlay) {
  Listen("A");
  auto asset = std::make_shared<ui::SequenceAsset>();
  asset->duration = 0.5;
  ui::SequenceTrack track = ScriptableEventTrack::Make("events");
  // The clip covers 0 to 0.4 s of a 0.5 s sequence, so there is time outside it before the end.
  track.clips.push_back(ScriptableEventAsset::Make("raise", 0.0, 0.4));
  asset->tracks.push_back(track);
  auto* director = world.CreateGameObject("director")->AddComponent<ui::SequenceDirector>();
  director->SetAsset(asset);

  auto play_through = [&] {
    director->Play();
    // 40 frames are about 0.67 s, more than the 0.5 s sequence, so a play reaches its end.
    for (int i = 0; i < 40; ++i) world.RunFrame(kFrameSeconds);
  };
  play_through();
  EXPECT_TRUE(log.empty());  // bound to nothing

  // Bound under the track's name, "events"; this time the binding is the event itself and not a
  // game object.
  director->SetGenericBinding("events", event);
  play_through();
  play_through();
  // Many frames fall inside the clip in a play, but the event is raised once per play.
  EXPECT_EQ(log, (Log{"A", "A"}));

  director->SetWrapMode(ui::DirectorWrapMode::kLoop);
  log.clear();
  director->Play();
  // 65 frames are about 1.08 s, so the clip is entered at 0, 0.5 and 1.0 s: three raises.
  for (int i = 0; i < 65; ++i) world.RunFrame(kFrameSeconds);
  EXPECT_EQ(log, (Log{"A", "A", "A"}));
}

// ---- Language-aware text ----

class SmartTextTest : public ::testing::Test {
 protected:
  // The template fixes sizes 30 and 40, the base from which the scaled sizes in the tests are
  // worked out.
  SmartTextTest() {
    world.RegisterTemplate("Label", [](engine::GameObject& root) {
      auto* text = root.AddComponent<SmartText>();
      text->SetFontSize(30);
      text->SetResizeTextForBestFit(true);
      text->SetResizeTextMaxSize(40);
    });
  }
  // A label takes its font and sizes from the language in force when it is made, so call this
  // after Init.
  SmartText* Label() { return world.Instantiate<SmartText>("Label"); }
  engine::World world;
};

TEST_F(SmartTextTest, WithEnglishALabelKeepsItsAssetFontAndSize) {
  SmartTextInitializer::Init(world, Language::kEnglish, {"Noto Sans"});
  SmartText* label = Label();
  // English uses no fallback font, so the installed font in the list is ignored.
  EXPECT_EQ(label->GetFont().name, "Default");
  EXPECT_EQ(label->FontSize(), 30);
  EXPECT_FALSE(label->AlignByGeometry());
  EXPECT_EQ(SmartTextInitializer::GetFontScale(world), 1.0f);
}

TEST_F(SmartTextTest, KoreanWithoutInstalledFontsStillShrinksTheSizes) {
  // Before Init there is no language yet, and the scale is already a usable 1.
  EXPECT_EQ(SmartTextInitializer::GetFontScale(world), 1.0f);
  SmartTextInitializer::Init(world, Language::kKorean, {});
  SmartText* label = Label();

  EXPECT_TRUE(label->GetFont().dynamic);
  // No candidate is installed, so the name list is empty, but a dynamic font is still made.
  EXPECT_TRUE(label->GetFont().os_font_names.empty());
  EXPECT_EQ(label->GetFont().size, 16);
  // 30 * 0.85 = 25.5, and the fraction is dropped; the maximum size below is 40 * 0.85 = 34.
  EXPECT_EQ(label->FontSize(), 25);
  EXPECT_EQ(label->ResizeTextMaxSize(), 34);
  EXPECT_TRUE(label->AlignByGeometry());
  EXPECT_FLOAT_EQ(SmartTextInitializer::GetFontScale(world), 0.85f);
}

TEST_F(SmartTextTest, OnlyInstalledFallbackFontsAreUsedInTheTablesOrder) {
  auto japanese = SmartTextInitializer::CreateInstance(Language::kJapanese, {"Noto Sans CJK JP", "Arial", "Roboto"});
  ASSERT_TRUE(japanese->Font());
  // Roboto comes first although it was listed last, and Arial is left out: the installed list
  // selects names but does not order them.
  EXPECT_EQ(japanese->Font()->os_font_names, (std::vector<std::string>{"Roboto", "Noto Sans CJK JP"}));
  for (Language l :
       {Language::kChineseSimplified, Language::kChineseTraditional, Language::kJapanese, Language::kKorean}) {
    EXPECT_TRUE(SmartTextInitializer::HasFallbackFont(l));
  }
  EXPECT_FALSE(SmartTextInitializer::HasFallbackFont(Language::kArabic));
}

TEST_F(SmartTextTest, TheFontIsBuiltOncePerLanguageAndOldLabelsKeepTheirs) {
  SmartTextInitializer::Init(world, Language::kEnglish, {});
  SmartText* english_label = Label();
  SmartTextInitializer::OnLanguageUpdated(world, Language::kKorean, {"Roboto"});
  const auto korean = SmartTextInitializer::Instance(world);
  // The same language again must keep the instance, which the pointer comparison below shows.
  SmartTextInitializer::OnLanguageUpdated(world, Language::kKorean, {"Roboto"});
  EXPECT_EQ(SmartTextInitializer::Instance(world), korean);

  // A change of language does not reach labels that already exist; just the new one gets the
  // Korean font.
  EXPECT_EQ(english_label->FontSize(), 30);
  EXPECT_EQ(Label()->GetFont().os_font_names, (std::vector<std::string>{"Roboto"}));
}

}  // namespace
}  // namespace framework
