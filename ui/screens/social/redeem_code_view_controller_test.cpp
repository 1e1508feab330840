// The redeem-code popup on the screen bench over the fake backend: the code upper-cased as typed with the apply
// button in the right form, the message of each refusing code in the error popup, the reward popup's form by the
// amounts granted and its collect, and the cancel that leaves no popup behind.

#include "ui/screens/social/redeem_code_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/touch_screen_keyboard.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/redemption_code_localization_keys.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

using Reply = testing_support::FakeBackend::Reply;

// The fixture is itself the popup's screen factory, so a test can reach the reward popup that the
// controller asks for. Each test starts with the redeem popup presented on a host and its enter
// clip finished.
class RedeemCodeTest : public ::testing::Test, public IRedeemCodeScreens {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  // The view builders are registered before any view is built from a template, and the login and
  // load come before the client takes the player cache.
  RedeemCodeTest() {
    RegisterViewBuilders(bench.World());
    backend.Login().LoadAll();
    client = std::make_shared<metagame::RedeemCodeClient>(backend.Queue(), *backend.Caches().PlayerCache);
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
    popup = std::make_shared<RedeemCodeViewController>(bench.World(), bench.Builder(kRedeemCodeViewTemplate), client,
                                                       *this);
    // Each success is stored as one string, such as "500 coins 0 gems", so a single comparison
    // checks amounts, count and order.
    popup->Setup([this](int32_t coins, int32_t gems) {
      redeemed.push_back(std::to_string(coins) + " coins " + std::to_string(gems) + " gems");
    });
    host->PresentViewController(popup);
    // The extra 0.05 seconds carries the bench past the end of the enter clip, so that taps meet a
    // settled popup.
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  }

  std::shared_ptr<RedeemCodeRewardViewController> CreateRedeemCodeRewardViewController() override {
    // The assignment also keeps the popup in `reward`, which therefore holds the latest one built
    // and shares its ownership with the controller.
    return reward = std::make_shared<RedeemCodeRewardViewController>(
               bench.World(), bench.Builder(kRedeemCodeRewardViewTemplate), currencies);
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return bench.Screens().CreateGenericPopupViewController();
  }

  ui::InputField& Field() { return *bench.Driver().Get<ui::InputField>("RedeemCodeInput"); }
  // Replaces the whole text: the field is tapped only when it has no focus, then cleared, and the
  // new text goes in through TypeText, the path on which the upper-casing is expected.
  void Retype(const std::string& text) {
    if (!Field().IsFocused()) bench.Tap("RedeemCodeInput");
    Field().SetText("");
    Field().TypeText(text);
  }
  // Both halves matter: the live button must be visible and the disabled one hidden, so a view
  // showing the two at once fails.
  bool ApplyLive() { return bench.IsVisible("RedeemCodeApply") && !bench.IsVisible("RedeemCodeApplyDisabled"); }
  bool Open() { return host->PresentedViewController() == popup; }

  // Members are destroyed in reverse order, so the popup and host go before the client, the
  // backend and the bench they were built on. The currency factory takes a backend cache and so
  // must stay declared after the backend.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  assets::CurrencyAssetsFactory currencies{*backend.Caches().ShopCache,
                                           std::make_shared<assets::ShopGemsAssetsFactory>(),
                                           std::make_shared<assets::ShopCoinsAssetsFactory>()};
  std::shared_ptr<metagame::RedeemCodeClient> client;
  std::shared_ptr<Host> host;
  std::shared_ptr<RedeemCodeViewController> popup;
  std::shared_ptr<RedeemCodeRewardViewController> reward;
  std::vector<std::string> redeemed;
};

TEST_F(RedeemCodeTest, TheCodeIsUpperCasedAsTypedAndApplyIsLiveOnlyForANonBlankCode) {
  EXPECT_EQ(bench.TextOf("RedeemCodeTitle"), economy::Localized(bench.World(), "redeem_code_title"));
  EXPECT_EQ(bench.TextOf("RedeemCodeApplyLabel"), economy::Localized(bench.World(), "button_apply"));
  EXPECT_FALSE(ApplyLive());
  EXPECT_FALSE(bench.IsVisible("RedeemCodeLoading"));
  struct Case {
    std::string typed, shown;
    bool live;
  };
  // The order counts: the last case leaves " X7 " in the field, and the request below sends
  // exactly that. A blank code keeps its white space in the field but leaves apply disabled.
  for (const Case& c :
       std::vector<Case>{{"abc", "ABC", true},
                         {"", "", false},
                         {"   ", "   ", false},
                         // No-break, em and ideographic spaces, a tab and a line separator are white space too.
                         {"\u00A0\u2003\u3000\t\u2028", "\u00A0\u2003\u3000\t\u2028", false},
                         {"\u3000x\u00A0", "\u3000X\u00A0", true},
                         {" x7 ", " X7 ", true}}) {
    Retype(c.typed);
    EXPECT_EQ(Field().GetText(), c.shown) << c.typed;
    EXPECT_EQ(ApplyLive(), c.live) << c.typed;
  }
  // Sent as typed, spaces and all.
  backend.AnswerOnce(metagame::RedeemCodeClient::kRedeemRoute, Reply::Silence());
  ASSERT_TRUE(bench.Tap("RedeemCodeApply"));
  // Checked before Deliver, while the request is still without an answer.
  EXPECT_TRUE(bench.IsVisible("RedeemCodeLoading"));
  backend.Deliver();
  // Only the case of the letters differs from the typed " x7 "; the leading and trailing spaces
  // reach the backend.
  EXPECT_EQ(backend.SentRequests().back().body, core::Json({{"code", " X7 "}}));
}

TEST_F(RedeemCodeTest, EachRefusingCodeShowsItsMessageAndThePopupKeepsTheCode) {
  struct Case {
    std::string code, key;
  };
  // ZET-404 and ZET-422 share one message, and ZET-500 stands for a code outside the table, which
  // falls back to the unknown error.
  for (const Case& c : std::vector<Case>{{"ZET-403", "redeem_code_expired"},
                                         {"ZET-404", "redeem_code_not_found"},
                                         {"ZET-422", "redeem_code_not_found"},
                                         {"ZET-427", "redeem_code_already_claimed"},
                                         {"ZET-500", "unknown_error"}}) {
    // The mapping is checked on its own first, so a wrong key can be told apart from a fault in
    // showing the popup.
    EXPECT_STREQ(RedeemCodeViewController::GetErrorStringWithCode(c.code), c.key.c_str());
    backend.AnswerOnce(metagame::RedeemCodeClient::kRedeemRoute, Reply::Error(c.code));
    Retype("promo");
    ASSERT_TRUE(bench.Tap("RedeemCodeApply"));
    backend.Deliver();
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    EXPECT_FALSE(bench.IsVisible("RedeemCodeLoading"));
    EXPECT_EQ(bench.TextOf("PopupTitle"), economy::Localized(bench.World(), "redeem_code_fail_title")) << c.code;
    EXPECT_EQ(bench.TextOf("PopupMessage"), economy::Localized(bench.World(), c.key)) << c.code;
    EXPECT_EQ(bench.TextOf("PopupButton1Label"), economy::Localized(bench.World(), "tournaments_try_again"));
    // Four cases leave by the confirm button and ZET-500 by the close button, so both ways out
    // must dismiss and destroy the error popup.
    ASSERT_TRUE(bench.Tap(c.code == "ZET-500" ? "PopupClose" : "PopupButton1"));
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    EXPECT_EQ(popup->PresentedViewController(), nullptr) << c.code;
    EXPECT_FALSE(bench.Exists("PopupMessage")) << "the error popup is destroyed";
    EXPECT_TRUE(Open());
    // "promo" was typed, so the field still shows the upper-cased code after the error popup has
    // gone.
    EXPECT_EQ(Field().GetText(), "PROMO");
  }
  // None of the five refusals may run the success callback.
  EXPECT_TRUE(redeemed.empty());
}

TEST_F(RedeemCodeTest, TheRewardShowsCoinsOnlyWithoutGemsAndItsCollectReportsBothAmounts) {
  struct Case {
    int32_t coins, gems;
    bool coinsForm;
  };
  // The coins are the same in both cases, so only the gems can change the form: 0 gives the coins
  // form, 50 the gems form.
  for (const Case& c : {Case{500, 0, true}, Case{500, 50, false}}) {
    backend.AnswerOnce(metagame::RedeemCodeClient::kRedeemRoute,
                       Reply::Success({{"rewards", {{"softCurrency", c.coins}, {"hardCurrency", c.gems}}}}));
    Retype("gift");
    ASSERT_TRUE(bench.Tap("RedeemCodeApply"));
    backend.Deliver();
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    ASSERT_TRUE(reward);
    EXPECT_EQ(popup->PresentedViewController(), reward);
    EXPECT_EQ(bench.IsVisible("RedeemRewardCoins"), c.coinsForm) << c.gems;
    EXPECT_EQ(bench.IsVisible("RedeemRewardGems"), !c.coinsForm) << c.gems;
    // The visible label holds the amount of its own form: "500" in the first case and "50" in the
    // second.
    EXPECT_EQ(bench.TextOf(c.coinsForm ? "RedeemRewardCoins" : "RedeemRewardGems"),
              std::to_string(c.coinsForm ? c.coins : c.gems));
    ASSERT_TRUE(bench.Tap("RedeemRewardCollect"));
    // No frames are run after the tap, so the popup has to be gone as soon as collect is handled.
    EXPECT_FALSE(bench.Exists("RedeemRewardCollect")) << "the reward popup is destroyed";
    // Drops the fixture's own reference, so that the next round's ASSERT_TRUE(reward) proves a new
    // popup was built.
    reward.reset();
  }
  // The second entry names the 500 coins although its popup showed only gems.
  EXPECT_THAT(redeemed, ::testing::ElementsAre("500 coins 0 gems", "500 coins 50 gems"));
}

TEST_F(RedeemCodeTest, CancelLeavesNoPopupAndTheBackKeyNone) {
  popup->Back();
  // Runs for as long as a clip would take, so a close wrongly started by Back would show up in the
  // next check.
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_TRUE(Open());
  ASSERT_TRUE(bench.Tap("RedeemCodeCancel"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_EQ(host->PresentedViewController(), nullptr);
  // The null check above proves only the dismissal; the missing input field proves that the view
  // was destroyed too.
  EXPECT_FALSE(bench.Exists("RedeemCodeInput")) << "destroyed, not only dismissed";
}

TEST_F(RedeemCodeTest, TheWindowRisesOverTheKeyboard) {
  auto* window = ui::RectTransform::Of(*bench.Driver().Find("RedeemCodeWindow"));
  // The keyboard height scales with the screen: 1000 on a screen 2436 high, 500 on one of 1218.
  // Its share of the screen is thus the same whatever size the bench uses.
  engine::TouchScreenKeyboard::Of(bench.World())
      .SetAreaHeight(1000.0f * static_cast<float>(bench.World().GetScreen().Height()) / 2436.0f);
  // One frame lets the window react to the new keyboard height before its position is read.
  bench.RunFrames(1);
  EXPECT_FLOAT_EQ(window->AnchoredPosition().y, -556.0f);
}

}  // namespace
}  // namespace social
