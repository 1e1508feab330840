// A small screen built from a registered template and played through taps,
// as the screens of the game are tested.

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"

namespace ui {
namespace {

using engine::GameObject;

// The screen's logic: a counter with a plus and a reset button and a
// confirmation popup over it.
class CounterView : public engine::Component {
 public:
  // label_ and popup_ are stored first because the closing Show(0) writes through label_. The
  // listeners capture this without owning it, so the view has to live as long as the buttons can
  // be tapped; here it sits on the root above them.
  void Bind(Text* label, Button* plus, Button* reset, GameObject* popup, Button* confirm) {
    label_ = label;
    popup_ = popup;
    plus->AddListener([this] { Show(count_ + 1); });
    // Only opens the popup; the count stays as it is until confirm is tapped.
    reset->AddListener([this] { popup_->SetActive(true); });
    confirm->AddListener([this] {
      Show(0);
      popup_->SetActive(false);
    });
    Show(0);
  }

 private:
  // Each change of the count goes through here, which keeps count_ and the label in step.
  void Show(int count) {
    count_ = count;
    label_->SetText("Count: <b>" + std::to_string(count) + "</b>");
  }
  Text* label_ = nullptr;
  GameObject* popup_ = nullptr;
  int count_ = 0;
};

// The name serves both as the object name, by which the driver finds the button, and as the
// caption. The preferred height matters only under a layout group, as in the column.
Button* MakeButton(engine::World& world, const std::string& name, GameObject* parent) {
  GameObject* o = CreateUiObject(world, name, parent);
  o->AddComponent<Image>()->SetSprite(Sprite::Named("button"));
  auto* element = o->AddComponent<LayoutElement>();
  element->SetPreferredHeight(120);
  GameObject* caption = CreateUiObject(world, "Caption", o);
  // Anchors at opposite corners with a zero size delta stretch the caption over the whole button.
  RectTransform::Of(*caption)->SetAnchors({0, 0}, {1, 1});
  RectTransform::Of(*caption)->SetSizeDelta({0, 0});
  caption->AddComponent<Text>()->SetText(name);
  return o->AddComponent<Button>();
}

void BuildCounterScreen(GameObject& root) {
  engine::World& world = root.GetWorld();
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>();
  auto* scaler = root.AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(ScaleMode::kScaleWithScreenSize);
  scaler->SetReferenceResolution({1125, 2436});
  root.AddComponent<GraphicRaycaster>();

  GameObject* column = CreateUiObject(world, "Column", &root);
  RectTransform::Of(*column)->SetSizeDelta({600, 600});
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(20);
  // Without forced expansion the children keep their preferred heights: 80 + 120 + 120 plus two
  // gaps of 20 take 360 of the 600 units.
  group->SetChildForceExpandHeight(false);
  GameObject* label = CreateUiObject(world, "Label", column);
  label->AddComponent<Text>();
  label->AddComponent<LayoutElement>()->SetPreferredHeight(80);
  Button* plus = MakeButton(world, "Plus", column);
  Button* reset = MakeButton(world, "Reset", column);

  // Created after the column under the same root, so it lies over it, and its stretched rect
  // covers the buttons there.
  GameObject* popup = CreateUiObject(world, "Popup", &root);
  RectTransform::Of(*popup)->SetAnchors({0, 0}, {1, 1});
  RectTransform::Of(*popup)->SetSizeDelta({0, 0});
  popup->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});  // dims and swallows touches
  Button* confirm = MakeButton(world, "Confirm", popup);
  // The popup has no layout group, so the button's size has to be set directly.
  RectTransform::Of(confirm->GetGameObject())->SetSizeDelta({400, 120});
  popup->SetActive(false);

  root.AddComponent<CounterView>()->Bind(label->GetComponent<Text>(), plus, reset, popup, confirm);
}

TEST(SampleScreenTest, TapsDriveTheScreenBuiltFromItsTemplate) {
  engine::World world;
  world.GetScreen().SetSize(1080, 1920);
  world.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
  world.RegisterTemplate("CounterScreen", BuildCounterScreen);
  ASSERT_NE(world.Instantiate("CounterScreen"), nullptr);
  UiDriver driver(world);
  driver.RunFrames(1);  // the canvas lays the column out

  EXPECT_EQ(driver.TextOf("Label"), "Count: <b>0</b>");
  ASSERT_TRUE(driver.Tap("Plus"));
  driver.Tap("Plus");
  // VisibleText leaves out the bold tags that TextOf returned above.
  EXPECT_EQ(driver.Get<Text>("Label")->VisibleText(), "Count: 2");

  EXPECT_FALSE(driver.IsVisible("Popup"));
  driver.Tap("Column/Reset");
  EXPECT_TRUE(driver.IsVisible("Popup"));
  driver.Tap("Plus");  // under the popup: swallowed
  EXPECT_EQ(driver.Get<Text>("Label")->VisibleText(), "Count: 2");
  driver.Tap("Popup/Confirm");
  EXPECT_FALSE(driver.IsVisible("Popup"));
  EXPECT_EQ(driver.Get<Text>("Label")->VisibleText(), "Count: 0");
  // The button object holds no Text itself; the string comes from its Caption child.
  EXPECT_EQ(driver.TextOf("Reset"), "Reset");
}

}  // namespace
}  // namespace ui
