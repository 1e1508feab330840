// The generic popup's set-up on its own template: the slots it fills and
// hides, the sprite of each style, the mend of a repeated set-up, the
// programming error of an unstyled slot value, the sound style, and the
// close button and back key (the null button leaves both inert). Taps,
// sounds and transitions over the built-in content are on the screen bench.

#include "ui/screens/shared/generic_popup_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/framework/smart_text.h"
#include "ui/screens/shared/view_templates.h"

namespace shared {
namespace {

using framework::GenericPopupButtonPtr;
using framework::GenericPopupButtonStyle;
using framework::GenericPopupFactory;
using Sound = assets::ButtonSoundType;

// Registered by the fixture with two slots, so that a case can offer more values than the popup
// has room for.
constexpr const char* kTwoSlotTemplate = "TwoSlotPopup";

// A style of the error kind that is not exactly the error style.
struct DerivedErrorStyle : framework::ErrorPopupStyle {
  using ErrorPopupStyle::ErrorPopupStyle;
};

// Each test gets its own world, driver and log. The buttons made by Button() write their label to
// the log when they run, so the log shows which actions ran, how often and in what order.
class GenericPopupTest : public ::testing::Test {
 protected:
  GenericPopupTest() {
    world.GetScreen().SetSize(1125, 2436);
    world.CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
    RegisterViewBuilders(world);
    world.RegisterTemplate(kTwoSlotTemplate, [](engine::GameObject& root) { BuildGenericPopupView(root, 2); });
  }
  std::shared_ptr<GenericPopupViewController> Make(const std::string& view_template = kGenericPopupViewBuilder) {
    auto popup = std::make_shared<GenericPopupViewController>(world, view_template, nullptr);
    // One frame passes before the popup is handed out, so the tests look at it as it stands after
    // that frame and not straight after construction.
    driver.RunFrames(1);
    return popup;
  }
  GenericPopupButtonPtr Button(const std::string& label,
                               GenericPopupButtonStyle style = GenericPopupButtonStyle::kBlue) {
    // The action holds `this`, so it may only run while the fixture is alive; the label is
    // captured by value and doubles as the entry expected in the log.
    return GenericPopupFactory::CreateConfirmButton(
        label, [this, label] { log.push_back(label); }, style, Sound::kConfirm);
  }
  static framework::GenericPopupStylePtr Style() {
    return GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>("Title", "Text");
  }
  // Gives the labels of the visible slots in slot order. Hidden slots leave no gap in the result,
  // so {"a"} says that one slot shows "a" but not which one.
  std::vector<std::string> Shown(int slots) const {
    std::vector<std::string> shown;
    for (int i = 1; i <= slots; ++i) {
      // Slot objects count from 1: with three slots the names asked for are PopupButton1 to
      // PopupButton3.
      const std::string name = "PopupButton" + std::to_string(i);
      if (driver.IsVisible(name)) shown.push_back(driver.TextOf(name + "Label"));
    }
    return shown;
  }
  // Taps the slot and lets the (instant) exit transition end.
  void Press(int slot) {
    // A failed ASSERT here leaves only this helper, not the test that called it; the test goes on
    // and reports its own checks as well.
    ASSERT_TRUE(driver.Tap("PopupButton" + std::to_string(slot)));
    driver.RunFrames(1);
  }

  // Declared before the driver, which is built from it: members are made in the order of
  // declaration and destroyed in reverse, so the world outlives the driver.
  engine::World world;
  ui::UiDriver driver{world};
  std::vector<std::string> log;
};

// The three cases are more values than slots (3 on 2 shows 2), fewer values than slots (1 on 3
// shows 1) and no values (0 on 3 shows none).
TEST_F(GenericPopupTest, TheFirstMinOfSlotsAndValuesAreFilledAndTheOtherSlotsStayHidden) {
  struct Case {
    const char* view_template;
    int slots;
    std::vector<std::string> values;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {kTwoSlotTemplate, 2, {"a", "b", "c"}, {"a", "b"}},
      {kGenericPopupViewBuilder, 3, {"a"}, {"a"}},
      {kGenericPopupViewBuilder, 3, {}, {}},
  };
  for (const Case& c : cases) {
    auto popup = Make(c.view_template);
    // Checked before the set-up, so a slot hidden here owes it to the way the popup is built and
    // not to SetupMultipleButtons.
    EXPECT_TRUE(Shown(c.slots).empty()) << "every slot starts hidden";
    std::vector<GenericPopupButtonPtr> values;
    for (const std::string& value : c.values) values.push_back(Button(value));
    popup->SetupMultipleButtons(Style(), GenericPopupFactory::CreateNullButton(), values);
    EXPECT_EQ(Shown(c.slots), c.shown) << c.values.size() << " values on " << c.slots << " slots";
    EXPECT_EQ(driver.TextOf("PopupTitle"), "Title");
    EXPECT_EQ(driver.TextOf("PopupMessage"), "Text");
    // Both templates use the same object names, so the popup is removed, and a frame run, before
    // the next case looks its objects up by name.
    popup->Destroy();
    driver.RunFrames(1);
  }
}

// The template's labels are language-aware: a popup made while English is selected keeps the asset font and size;
// one made after Korean is selected takes the device font at 85 % (14 truncated from 11.9 to 11).
TEST_F(GenericPopupTest, ThePopupsLabelsFollowTheLanguageSelectedWhenTheyAreMade) {
  // Looks the label up anew at each call, because the test replaces the popup midway and a stored
  // pointer would still mean the first popup's title.
  const auto title = [this] { return driver.Find("PopupTitle")->GetComponent<ui::Text>(); };
  framework::SmartTextInitializer::Init(world, framework::Language::kEnglish, {"Noto Sans CJK KR"});
  auto english = Make();
  EXPECT_EQ(title()->FontSize(), 14);
  EXPECT_FALSE(title()->GetFont().dynamic);
  english->Destroy();
  driver.RunFrames(1);

  // The language changes only after the English popup is gone, so the title read below belongs to
  // a popup made wholly under Korean.
  framework::SmartTextInitializer::Init(world, framework::Language::kKorean, {"Noto Sans CJK KR"});
  auto korean = Make();
  EXPECT_EQ(title()->FontSize(), 11);
  EXPECT_EQ(title()->GetFont(), *framework::SmartTextInitializer::Instance(world)->Font());
  EXPECT_EQ(title()->GetFont().os_font_names, std::vector<std::string>{"Noto Sans CJK KR"});
}

TEST_F(GenericPopupTest, EachStyleShowsItsSpriteAndNoneShowsNone) {
  const std::pair<GenericPopupButtonStyle, const char*> cases[] = {
      {GenericPopupButtonStyle::kGray, "popup_button_gray"},     {GenericPopupButtonStyle::kBlue, "popup_button_blue"},
      {GenericPopupButtonStyle::kGreen, "popup_button_green"},   {GenericPopupButtonStyle::kRed, "popup_button_red"},
      {GenericPopupButtonStyle::kOrange, "popup_button_orange"}, {GenericPopupButtonStyle::kNone, ""},
  };
  // One popup goes through all the styles, so each set-up also has to replace the sprite of the
  // one before. kNone comes last, after orange, and would show a sprite left behind.
  auto popup = Make();
  for (const auto& [style, sprite] : cases) {
    popup->SetupSingleButton(Style(), Button("a", style), GenericPopupFactory::CreateNullButton());
    const auto& shown = driver.Get<ui::Image>("PopupButton1")->GetSprite();
    // An image without a sprite counts as the empty name, which is what the kNone case expects.
    EXPECT_EQ(shown ? shown->name : "", sprite) << static_cast<int>(style);
  }
}

TEST_F(GenericPopupTest, ASecondSetupReplacesTheFirstSoOnePressRunsOneAction) {
  auto popup = Make();
  // Fills slots 1 and 2; the next set-up uses slot 1 only, so slot 1 has to change its label and
  // action and slot 2 has to disappear.
  popup->SetupTwoButtons(Style(), Button("first"), Button("second"), GenericPopupFactory::CreateNullButton());
  popup->SetupSingleButton(Style(), Button("again"), GenericPopupFactory::CreateNullButton());

  EXPECT_EQ(Shown(3), (std::vector<std::string>{"again"})) << "the slot the second set-up leaves out is hidden";
  Press(1);
  // The log must hold exactly one entry: a listener left over from the first set-up would add
  // "first" to it.
  EXPECT_EQ(log, (std::vector<std::string>{"again"}));
}

TEST_F(GenericPopupTest, ASlotValueWithoutStyleAndSoundIsAProgrammingErrorThatChangesNothing) {
  auto popup = Make();
  popup->SetupSingleButton(Style(), Button("kept"), GenericPopupFactory::CreateNullButton());
  // The plain data type carries a label and an action but neither style nor sound. The loop tries
  // it and then a null pointer, and both must give the same error.
  const auto plain = std::make_shared<framework::GenericPopupButtonData>("plain", [] {});
  const auto other = GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>("Other", "Other");
  for (const GenericPopupButtonPtr& bad : {GenericPopupButtonPtr(plain), GenericPopupButtonPtr()}) {
    try {
      // The valid "fine" comes before the bad value, so a set-up that filled slots while still
      // checking would already have overwritten "kept". The new title "Other" would give away a
      // partial change in the same way.
      popup->SetupTwoButtons(other, Button("fine"), bad, GenericPopupFactory::CreateNullButton());
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
      // The number in the message counts from 0, so "button 1" is the second value, whereas the
      // slot objects count from 1.
      EXPECT_STREQ(error.what(), "Generic popup button 1 is not a styled and sounded button");
    }
  }
  EXPECT_EQ(Shown(3), (std::vector<std::string>{"kept"}));
  EXPECT_EQ(driver.TextOf("PopupTitle"), "Title");
}

TEST_F(GenericPopupTest, OnlyExactlyTheErrorStyleMakesAnErrorPopup) {
  using SoundStyle = GenericPopupViewController::SoundStyle;
  // The derived style must give kNone, so a test for "is a kind of error style" would not do. The
  // real error style comes first, which also shows that kError does not stick to the popup when a
  // later set-up uses another style.
  const std::pair<framework::GenericPopupStylePtr, SoundStyle> cases[] = {
      {GenericPopupFactory::CreatePopupStyle<framework::ErrorPopupStyle>("t", "m"), SoundStyle::kError},
      {GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>("t", "m"), SoundStyle::kNone},
      {std::make_shared<const DerivedErrorStyle>("t", "m"), SoundStyle::kNone},
  };
  auto popup = Make();
  for (const auto& [style, expected] : cases) {
    popup->SetupSingleButton(style, Button("a"), GenericPopupFactory::CreateNullButton());
    EXPECT_EQ(popup->GetSoundStyle(), expected);
  }
}

TEST_F(GenericPopupTest, TheCloseButtonAndTheBackKeyRunTheCloseActionAndTheNullButtonLeavesBothInert) {
  auto popup = Make();
  popup->SetupSingleButton(Style(), Button("a"), GenericPopupFactory::CreateNullButton());
  // The tap itself must succeed: with the null button the close button can still be tapped, it
  // just has no effect on the log.
  ASSERT_TRUE(driver.Tap("PopupClose"));
  popup->Back();
  driver.RunFrames(2);
  EXPECT_TRUE(log.empty());

  // The same popup is set up again, so the close action has to replace the null button on both
  // paths, tap and back key.
  popup->SetupSingleButton(Style(), Button("a"),
                           GenericPopupFactory::CreateCloseButton([this] { log.push_back("close"); }, Sound::kBack));
  ASSERT_TRUE(driver.Tap("PopupClose"));
  popup->Back();
  // One entry comes from the tap and one from Back(); no frame is run between the two.
  EXPECT_EQ(log, (std::vector<std::string>{"close", "close"}));
  EXPECT_EQ(driver.Get<framework::widgets::AnimatedButton>("PopupClose")->OnClickSoundType(), Sound::kBack);
}

}  // namespace
}  // namespace shared
