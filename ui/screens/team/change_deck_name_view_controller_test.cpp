// The deck rename popup: the name rules as a table (scripts, spaces,
// punctuation, the cut that keeps whole code points), the field cleaned as
// the player types, the three outcomes of a confirm over the fake backend
// (unchanged, accepted, refused), and the window lifted over a keyboard
// (the lift's own table is the widgets').

#include "ui/screens/team/change_deck_name_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/touch_screen_keyboard.h"
#include "platform/native/device_info_retriever.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace team {
namespace {

using Reply = testing_support::FakeBackend::Reply;

TEST(DeckNameField, KeepsTheKeyboardsOwnInputLineHiddenBelowApiLevel30) {
  for (const int32_t sdk : {29, 30}) {
    engine::World world;
    // The scripted device has to be installed before the view is built, because the view settles
    // the input line in Awake. Each level gets its own world, so nothing carries over from 29 to
    // 30.
    auto device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
    device->sdk_int = sdk;
    native::InstallDeviceInfoRetriever(world, device);
    RegisterViewBuilders(world);
    auto* view = world.Instantiate<ChangeDeckNameView>(kChangeDeckNameViewBuilder);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_nameInput->ShouldHideMobileInput(), sdk <= 29) << sdk;
  }
}

TEST(DeckNameRules, CleaningWhileTypingAndAtConfirm) {
  // Each row follows one name through both stages: `typed` is cleaned as at a keystroke, and the
  // result, not the raw text, is then trimmed for confirm and checked for length.
  struct Case {
    std::string typed, cleaned, confirmed;
    bool valid;
  };
  // The limit is 13 units. "abcdefghijklm " has 14, so the cut takes its space, while
  // "abcdefghijkl " has exactly 13 and loses its space only at confirm. U+1D400 takes two units:
  // after 11 letters it just fits and the "x" goes, after 12 it would end at 14 and is dropped
  // whole.
  const std::vector<Case> cases = {
      {"", "", "", false},
      {" ", "", "", false},
      {"a  b", "a b", "a b", true},
      {" ab", "ab", "ab", true},
      {"   ", "", "", false},
      {"ab ", "ab ", "ab", true},
      {"Hi#Team!7", "HiTeam7", "HiTeam7", true},
      {"abcdefghijklmnopqrst", "abcdefghijklm", "abcdefghijklm", true},
      {"abcdefghijklm ", "abcdefghijklm", "abcdefghijklm", true},
      {"abcdefghijkl ", "abcdefghijkl ", "abcdefghijkl", true},
      {"Éq Ωм 队 ٣", "Éq Ωм 队 ٣", "Éq Ωм 队 ٣", true},
      {"a\tb\xff", "ab", "ab", true},
      // 12 units then a letter outside the basic plane: the pair goes whole.
      {"abcdefghijkl\U0001D400x", "abcdefghijkl", "abcdefghijkl", true},
      {"abcdefghijk\U0001D400x", "abcdefghijk\U0001D400", "abcdefghijk\U0001D400", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string cleaned = ChangeDeckNameView::PreProcessName(c.typed);
    EXPECT_EQ(cleaned, c.cleaned);
    EXPECT_EQ(ChangeDeckNameView::PostProcessName(cleaned), c.confirmed);
    EXPECT_EQ(ChangeDeckNameView::HasValidLength(cleaned), c.valid);
  }
}

// Records the text of each message and ignores the callback; everything else keeps the behaviour
// of the null wireframe.
class MessageWireframe final : public framework::NullSceneWireframe {
 public:
  std::vector<std::string> messages;
  void ShowMessage(const std::string& message, std::function<void()>) override { messages.push_back(message); }
};

// Presents the popup from an empty host, for deck 0 named "Main", with a real player client over
// the fake backend. Replies arrive when a test calls Deliver, so the state between a tap and its
// answer can be checked.
class ChangeDeckNameTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  ChangeDeckNameTest() {
    RegisterViewBuilders(bench.World());
    backend.Login().LoadAll();
    const metagame::CacheCollection& caches = backend.Caches();
    client = std::make_shared<metagame::PlayerClient>(
        backend.Login().Player(), backend.Client(), backend.Queue(), caches.PlayerCache, caches.TutorialCache,
        caches.InventoryCache, backend.Configs().ItemsConfig(), backend.Configs().PacksConfig().get(), caches.ShopCache,
        analytics);
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
    popup = std::make_shared<ChangeDeckNameViewController>(bench.World(), bench.Builder(kChangeDeckNameViewTemplate),
                                                           client, wireframe);
    popup->Setup("Main", 0);
    host->PresentViewController(popup);
    // Runs slightly longer than the enter effect, so the tests begin with the window at rest.
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  }
  ui::InputField& Field() { return *bench.Driver().Get<ui::InputField>("ChangeDeckNameInput"); }
  // As a player: back into the field when a tap elsewhere left it, then type.
  void Retype(const std::string& text) {
    if (!Field().IsFocused()) bench.Tap("ChangeDeckNameInput");
    // Emptied first, so the typed text replaces the old name instead of being added to it.
    Field().SetText("");
    Field().TypeText(text);
  }
  bool Open() { return host->PresentedViewController() != nullptr; }
  // Counts by route, so requests sent by the login do not disturb the totals.
  size_t Renames() {
    size_t n = 0;
    for (const auto& sent : backend.SentRequests()) n += sent.route == metagame::PlayerClient::kChangeDeckNameRoute;
    return n;
  }

  // Members are destroyed in reverse order: the popup, host and client go first, while the
  // wireframe that the popup holds by reference and the bench's world still exist.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  telemetry::NullAnalytics analytics;
  MessageWireframe wireframe;
  std::shared_ptr<metagame::PlayerClient> client;
  std::shared_ptr<Host> host;
  std::shared_ptr<ChangeDeckNameViewController> popup;
};

TEST_F(ChangeDeckNameTest, TheFieldIsCleanedAsThePlayerTypes) {
  EXPECT_TRUE(Field().IsFocused());
  EXPECT_EQ(Field().GetText(), "Main");
  EXPECT_EQ(bench.TextOf("ChangeDeckNameTitle"), economy::Localized(bench.World(), "change_deck_name_title", 1));
  // The "!" is filtered out, the double space becomes one and the leading space goes, which leaves
  // "a b".
  Retype(" a  b!");
  EXPECT_EQ(Field().GetText(), "a b");
  // A lone space cleans to an empty name, 0 units against a minimum of 1, so the disabled button
  // takes the place of confirm.
  Retype(" ");
  EXPECT_EQ(Field().GetText(), "");
  EXPECT_FALSE(bench.IsVisible("ChangeDeckNameConfirm"));
  EXPECT_TRUE(bench.IsVisible("ChangeDeckNameConfirmDisabled"));
  Field().TypeText("xy");
  EXPECT_TRUE(bench.IsVisible("ChangeDeckNameConfirm"));
}

TEST_F(ChangeDeckNameTest, AnUnchangedNameClosesWithoutARequest) {
  // The trailing space survives typing and is trimmed at confirm, so the name equals the current
  // one and ChangeName closes without calling the client.
  Retype("Main ");
  ASSERT_TRUE(bench.Tap("ChangeDeckNameConfirm"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Renames(), 0u);
}

TEST_F(ChangeDeckNameTest, ARefusedNameKeepsThePopupOpenWithConfirmOfferedAgain) {
  // The request itself succeeds and the refusal is in the body, which the client must report
  // through its failure callback.
  backend.AnswerOnce(metagame::PlayerClient::kChangeDeckNameRoute, Reply::Success({{"isvalid", false}}));
  Retype("Rude");
  ASSERT_TRUE(bench.Tap("ChangeDeckNameConfirm"));
  // Checked before Deliver, while the request is still unanswered.
  EXPECT_FALSE(bench.IsVisible("ChangeDeckNameConfirm"));
  backend.Deliver();
  EXPECT_THAT(wireframe.messages, ::testing::ElementsAre(economy::Localized(bench.World(), "change_name_invalid")));
  EXPECT_TRUE(bench.IsVisible("ChangeDeckNameConfirm"));
  EXPECT_EQ(Field().GetText(), "Rude");

  // Confirmed again: accepted, renamed and closed.
  Retype("Attack ");
  ASSERT_TRUE(bench.Tap("ChangeDeckNameConfirm"));
  backend.Deliver();
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_FALSE(Open());
  EXPECT_EQ(backend.Caches().InventoryCache->Decks()[0].Name(), "Attack");
  // The body carries the deck's id counted from 0, not the number shown in the title, and the name
  // without its trailing space.
  EXPECT_EQ(backend.SentRequests().back().body, core::Json({{"deck", 0}, {"name", "Attack"}}));
  // The refused attempt and the accepted one.
  EXPECT_EQ(Renames(), 2u);
}

TEST_F(ChangeDeckNameTest, TheWindowRisesOverASetKeyboardAndStaysWhenItCloses) {
  auto* window = ui::RectTransform::Of(*bench.Driver().Find("ChangeDeckNameWindow"));
  // One frame without a keyboard, so the lift has run and is shown to leave the window at its
  // template position.
  bench.RunFrames(1);
  EXPECT_FLOAT_EQ(window->AnchoredPosition().y, kChangeDeckNameWindowY);
  engine::TouchScreenKeyboard& keyboard = engine::TouchScreenKeyboard::Of(bench.World());
  // Scaled by the screen's height, so the keyboard covers the same share, 1000 / 2436 or about 41
  // percent, on any bench screen.
  keyboard.SetAreaHeight(1000.0f * static_cast<float>(bench.World().GetScreen().Height()) / 2436.0f);
  bench.RunFrames(1);
  EXPECT_FLOAT_EQ(window->AnchoredPosition().y, -556.0f);
  keyboard.SetAreaHeight(0.0f);
  bench.RunFrames(1);
  EXPECT_FLOAT_EQ(window->AnchoredPosition().y, -556.0f);
}

}  // namespace
}  // namespace team
