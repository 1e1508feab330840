// Controls and images: toggles and groups, sliders, input fields, scroll
// rects, fills and material swaps.

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::Vector2;

// Sets up a 1000 by 1000 screen with an event system and one canvas that takes touches. A Box
// straight under the canvas is centred unless moved, so its middle is at {500, 500} on screen, and
// one 400 wide spans x from 300 to 700. The touch positions in the tests rest on this.
class WidgetFixture : public ::testing::Test {
 protected:
  WidgetFixture() : driver(world) {
    world.GetScreen().SetSize(1000, 1000);
    world.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    canvas = CreateUiObject(world, "Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
  }
  // A centred widget of that size with an image.
  GameObject* Box(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* o = CreateUiObject(world, name, parent);
    RectTransform::Of(*o)->SetSizeDelta(size);
    o->AddComponent<Image>();
    return o;
  }
  engine::World world;
  UiDriver driver;
  GameObject* canvas;
};

// Changes are counted per toggle: the first tap turns toggle 0 on, the second turns toggle 2 on
// and makes the group turn toggle 0 off, hence {2, 0, 1}. The group keeps its last toggle on until
// switching off is allowed.
TEST_F(WidgetFixture, ToggleGroupKeepsExactlyOneOn) {
  auto* group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    GameObject* o = Box("Toggle" + std::to_string(i), canvas, {100, 100});
    RectTransform::Of(*o)->SetAnchoredPosition({-300.0f + 300.0f * i, 0});
    GameObject* check = Box("Check", o, {50, 50});
    auto* t = o->AddComponent<Toggle>();
    t->SetCheckGraphic(check->GetComponent<Image>());
    t->SetGroup(group);
    // `i` is copied because the loop variable is gone by the time a toggle fires; the counts also
    // need the handler to stay attached after Release.
    t->OnValueChanged.Subscribe([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; }).Release();
    toggles.push_back(t);
  }
  driver.Tap(toggles[0]->GetGameObject());
  driver.Tap(toggles[2]->GetGameObject());
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[2]->IsOn());
  EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));
  // Every mark is named Check, so only a path tells them apart. Toggle0 is not a root, so this
  // also relies on Find starting a path at a nested object.
  EXPECT_FALSE(driver.IsVisible("Toggle0/Check"));
  EXPECT_TRUE(driver.IsVisible("Toggle2/Check"));
  driver.Tap(toggles[2]->GetGameObject());
  EXPECT_TRUE(toggles[2]->IsOn()) << "the last one on stays on";
  group->SetAllowSwitchOff(true);
  driver.Tap(toggles[2]->GetGameObject());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetFixture, SliderClampsFollowsThePointerAndSizesItsFill) {
  GameObject* o = Box("Slider", canvas, {400, 40});
  GameObject* area = CreateUiObject(world, "FillArea", o);
  RectTransform::Of(*area)->SetAnchors({0, 0}, {1, 1});
  RectTransform::Of(*area)->SetSizeDelta({0, 0});
  GameObject* fill = Box("Fill", area, {0, 0});
  auto* slider = o->AddComponent<Slider>();
  slider->SetFillRect(RectTransform::Of(*fill));
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  std::vector<float> seen;
  slider->OnValueChanged.Subscribe([&](float v) { seen.push_back(v); }).Release();

  slider->SetValue(25);
  EXPECT_FLOAT_EQ(slider->Value(), 10);
  // NaN compares false with both limits, so an ordinary clamp could let it through; the slider has
  // to fall back to 0, its minimum.
  slider->SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  slider->SetWholeNumbers(true);
  // 2.6 rounds to 3, three tenths of the range, so the fill is 120 wide. No event is raised, which
  // is why 3 is missing from `seen`.
  slider->SetValueWithoutNotify(2.6f);
  EXPECT_FLOAT_EQ(slider->Value(), 3);
  EXPECT_FLOAT_EQ(RectTransform::Of(*fill)->Size().x, 400 * 0.3f);

  // The slider starts at x 300, so x 600 is 300 / 400 = 0.75 of the way: 7.5 on the 0 to 10 range,
  // rounded to 8.
  driver.TapAt({500 - 200 + 300, 500});  // three quarters along
  EXPECT_FLOAT_EQ(slider->Value(), 8);
  EXPECT_EQ(seen, (std::vector<float>{10, 0, 8}));
  // The finger ends at x 310, 0.025 of the way, which gives 0.25 and rounds to 0.
  driver.DragFrom({500, 500}, {-190, 0}, 2);
  EXPECT_FLOAT_EQ(slider->Value(), 0);
}

TEST_F(WidgetFixture, InputFieldTypesOnlyWhileFocusedAndWithinItsRules) {
  GameObject* o = Box("Name", canvas, {400, 80});
  GameObject* label = CreateUiObject(world, "Text", o);
  auto* shown = label->AddComponent<Text>();
  GameObject* hint = CreateUiObject(world, "Placeholder", o);
  auto* placeholder = hint->AddComponent<Text>();
  auto* field = o->AddComponent<InputField>();
  field->SetTextComponent(shown);
  field->SetPlaceholder(placeholder);
  field->SetCharacterLimit(6);
  field->SetContentType(InputField::ContentType::kIntegerNumber);
  std::vector<std::string> ended;
  field->OnEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); }).Release();

  EXPECT_EQ(field->TypeText("12"), 0) << "not focused";
  EXPECT_TRUE(placeholder->Enabled());
  driver.Tap(*o);
  ASSERT_TRUE(field->IsFocused());
  // The leading minus and the digits 1 to 5 fill the limit of 6. The letter and the second minus
  // are dropped without using up room, and the answer counts the characters taken, not those
  // offered.
  EXPECT_EQ(field->TypeText("-1a2-3456789"), 6);
  EXPECT_EQ(field->GetText(), "-12345");
  EXPECT_EQ(shown->GetText(), "-12345");
  EXPECT_FALSE(placeholder->Enabled());
  world.GetInput().PressKey(engine::KeyCode::kBackspace);
  driver.RunFrames(1);
  EXPECT_EQ(field->GetText(), "-1234");
  driver.TapAt({10, 10});  // elsewhere: focus lost
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"-1234"}));

  // The shown text changes with the call itself, without a frame: five characters, five asterisks.
  field->SetContentType(InputField::ContentType::kPassword);
  EXPECT_EQ(shown->GetText(), "*****");
}

// The content is 900 tall in a 300 tall view, so 600 are hidden. Its anchors and pivot sit on the
// top edge: position y 0 shows the top, and 600 shows the bottom.
class ScrollFixture : public WidgetFixture {
 protected:
  ScrollFixture() {
    view = Box("Scroll", canvas, {300, 300});
    scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content_object = CreateUiObject(world, "Content", view);
    content = RectTransform::Of(*content_object);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 900});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    driver.RunFrames(1);
  }
  GameObject* view;
  ScrollRect* scroll;
  RectTransform* content;
};

TEST_F(ScrollFixture, DragMovesTheContentAndInertiaCarriesItOn) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  // Four moves of 50: the first starts the drag, and the other three carry the content 150.
  driver.DragFrom({500, 500}, {0, 200}, 4);
  const float released = scroll->ContentPosition().y;
  // The content follows the finger from where the drag began (its first
  // move, past the threshold), then coasts for the release frame.
  EXPECT_GT(released, 150);
  EXPECT_LT(released, 200);
  EXPECT_GT(scroll->Velocity().y, 0);
  driver.RunFrames(30);
  EXPECT_GT(scroll->ContentPosition().y, released);
  EXPECT_LE(scroll->ContentPosition().y, 600 + 1);
  // Ten seconds at the driver's default frame time, enough for the coasting to come to rest.
  driver.RunFrames(600);
  EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
}

TEST_F(ScrollFixture, ElasticContentSpringsBackInside) {
  scroll->SetContentPosition({0, -100});  // pulled down past the top
  driver.RunFrames(120);
  EXPECT_NEAR(scroll->ContentPosition().y, 0, 0.5f);
  scroll->SetMovementType(ScrollRect::MovementType::kClamped);
  // One frame at this speed would carry the content about 83 past the top (5000 / 60), so staying
  // at 0 shows the clamp at work.
  scroll->SetVelocity({0, -5000});
  driver.RunFrames(1);
  EXPECT_NEAR(scroll->ContentPosition().y, 0, 1e-3);
}

TEST_F(ScrollFixture, NormalizedPositionMapsTheHiddenLength) {
  std::vector<float> reported;
  scroll->OnValueChanged.Subscribe([&](Vector2 p) { reported.push_back(p.y); }).Release();
  // 1 is the top and 0 the bottom, so 0.25 leaves three quarters of the hidden 600 above the view:
  // y = 450.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(scroll->ContentPosition().y, 450, 1e-3);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5);
  driver.RunFrames(1);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0], 0.25f, 1e-5);
  EventSystem::Current(world)->Scroll({500, 500}, {0, -50});
  EXPECT_NEAR(scroll->ContentPosition().y, 500, 1e-3);
}

TEST_F(WidgetFixture, ImageFillIsClampedAndMaterialsSwapAndBack) {
  auto* image = Box("Bar", canvas, {200, 20})->GetComponent<Image>();
  image->SetType(Image::Type::kFilled);
  image->SetFillMethod(Image::FillMethod::kHorizontal);
  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(driver.FillOf("Bar"), 1);
  image->SetFillAmount(0.25f);
  const auto& mesh = image->Mesh();
  ASSERT_EQ(mesh.CurrentVertCount(), 4);
  // A quarter of the 200 width; vertices 0 and 2 lie on opposite sides of the quad.
  EXPECT_FLOAT_EQ(mesh.GetVertex(2).position.x - mesh.GetVertex(0).position.x, 50);
  const MaterialPtr grey = Material::Create("Grayscale");
  image->SetMaterial(grey);
  EXPECT_EQ(image->GetMaterial(), grey);
  image->SetMaterial(nullptr);
  EXPECT_EQ(image->GetMaterial(), nullptr);
  const MaterialPtr copy = grey->Copy();
  copy->SetFloat("_LerpFactor", 0.5f);
  EXPECT_FALSE(grey->HasProperty("_LerpFactor"));
  image->SetSprite(Sprite::Named("icon", 64, 32));
  image->SetNativeSize();
  EXPECT_EQ(image->GetRectTransform()->Size(), Vector2(64, 32));
}

// The box is one quad of 4 vertices, and four shifted copies plus the original make 20. The
// original takes indices 16 to 19, so it is drawn over the copies. Vertex 0 belongs to a copy
// moved by +2 from the left edge at -50.
TEST_F(WidgetFixture, OutlineDrawsFourCopiesBehindTheText) {
  GameObject* o = Box("Label", canvas, {100, 20});
  o->AddComponent<Outline>()->SetEffectDistance({2, 2});
  auto* image = o->GetComponent<Image>();
  const auto& mesh = image->Mesh();
  ASSERT_EQ(mesh.CurrentVertCount(), 20);
  EXPECT_EQ(mesh.GetVertex(16).color, engine::Color32::From(engine::Color::White())) << "original last";
  EXPECT_FLOAT_EQ(mesh.GetVertex(0).position.x, -50 + 2);
}

TEST_F(WidgetFixture, ButtonTintFollowsPressAndInteractable) {
  GameObject* o = Box("Play", canvas, {200, 100});
  auto* button = o->AddComponent<Button>();
  // The touch is injected directly because a driver tap would lift the finger before the pressed
  // state could be read. The driver numbers its fingers from 0 too, so finger 0 is free only
  // because no driver gesture runs in this test.
  world.GetInput().BeginTouch(0, {500, 500});
  driver.RunFrames(1);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::kPressed);
  EXPECT_EQ(o->GetComponent<Image>()->TintColor(), button->Colors().pressed);
  world.GetInput().EndTouch(0);
  driver.RunFrames(1);
  button->SetInteractable(false);
  EXPECT_EQ(o->GetComponent<Image>()->TintColor(), button->Colors().disabled);
  EXPECT_FLOAT_EQ(driver.ColorOf("Play").a, 0.5f);
}

// The object has no image, so the press can reach the button only through the empty graphic, which
// has to be hit by touches although its mesh has no vertices.
TEST_F(WidgetFixture, EmptyGraphicDrawsNothingButTakesTouches) {
  GameObject* o = CreateUiObject(world, "Target", canvas);
  RectTransform::Of(*o)->SetSizeDelta({200, 100});
  auto* graphic = o->AddComponent<EmptyGraphic>();
  auto* button = o->AddComponent<Button>();
  EXPECT_EQ(graphic->Mesh().CurrentVertCount(), 0);
  world.GetInput().BeginTouch(0, {500, 500});
  driver.RunFrames(1);
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::kPressed);
}

}  // namespace
}  // namespace ui
