// The consent popup on the screen bench, set up as start-up's consent step does: the error sound on appearing, no
// close button, the back key ignored, the links opening their pages with the popup still open, and the accept.

#include "ui/screens/social/gdpr_popup_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/defines.h"
#include "platform/native/url_opener.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"

namespace social {
namespace {

using framework::GenericPopupFactory;
using ::testing::ElementsAre;

// A host view controller presents the popup, and a desktop URL opener installed in the bench's
// world records the pages in `opened`, where the tests read them.
class GDPRPopupTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  GDPRPopupTest() {
    RegisterViewBuilders(bench.World());
    native::InstallUrlOpener(bench.World(), opener);
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
    popup = std::make_shared<GDPRPopupViewController>(bench.World(), bench.Builder(kGDPRPopupViewTemplate),
                                                      bench.AudioPlayer());
  }
  // The null second button leaves one way to answer. Accepting only adds to `calls` and dismisses
  // nothing, so the popup's fate after it is not part of these tests.
  void SetupAsStartUp(framework::GenericPopupStylePtr style) {
    popup->SetupSingleButton(std::move(style),
                             GenericPopupFactory::CreateConfirmButton(
                                 "Accept", [this] { calls.push_back("accepted"); },
                                 framework::GenericPopupButtonStyle::kBlue, assets::ButtonSoundType::kConfirm),
                             GenericPopupFactory::CreateNullButton());
    // Cleared just before presenting, so the sounds checked later come from the popup's
    // appearance.
    bench.ClearSounds();
    host->PresentViewController(popup);
    // The extra 0.05 seconds carry the bench past the end of the enter transition.
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  }
  // Both must hold: the host still presents this popup, and its object is active.
  bool Open() { return host->PresentedViewController() == popup && popup->TView()->GetGameObject().ActiveSelf(); }

  testing_screens::ScreenBench bench;
  std::shared_ptr<native::DesktopUrlOpener> opener = std::make_shared<native::DesktopUrlOpener>();
  std::shared_ptr<Host> host;
  std::shared_ptr<GDPRPopupViewController> popup;
  std::vector<std::string> calls;
};

TEST_F(GDPRPopupTest, TheConsentStepsPopupSoundsAnErrorHasOnlyItsButtonAndIgnoresTheBackKey) {
  SetupAsStartUp(GenericPopupFactory::CreatePopupStyle<framework::ErrorPopupStyle>("Consent", "Your data"));
  EXPECT_THAT(bench.Sounds(), ::testing::Contains("Error_Message"));
  EXPECT_EQ(bench.TextOf("PopupTitle"), "Consent");
  EXPECT_EQ(bench.TextOf("PopupButton1Label"), "Accept");
  EXPECT_FALSE(bench.IsVisible("PopupButton2"));
  EXPECT_FALSE(bench.IsVisible("PopupClose"));
  popup->Back();
  // Waits as long as an entrance takes before looking, so a close started by the back key would
  // have time to show.
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_TRUE(Open());
  EXPECT_TRUE(calls.empty());
}

// A derived style is still an ErrorPopupStyle to a dynamic_cast, so this fails if the exact type
// comparison is loosened to one.
TEST_F(GDPRPopupTest, OnlyTheExactErrorStyleSounds) {
  struct DerivedError : framework::ErrorPopupStyle {
    using ErrorPopupStyle::ErrorPopupStyle;
  };
  // Built directly as the derived type, so the style's runtime type differs from ErrorPopupStyle
  // while title and text stay the same.
  SetupAsStartUp(std::make_shared<const DerivedError>("Consent", "Your data"));
  EXPECT_THAT(bench.Sounds(), ::testing::Not(::testing::Contains("Error_Message")));
}

TEST_F(GDPRPopupTest, TheLinksOpenTheirPagesAndKeepThePopupOpenUntilAccepted) {
  SetupAsStartUp(GenericPopupFactory::CreatePopupStyle<framework::ErrorPopupStyle>("Consent", "Your data"));
  ASSERT_TRUE(bench.Tap("GdprPrivacyPolicy"));
  ASSERT_TRUE(bench.Tap("GdprTermsOfService"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  // The order follows the taps: privacy policy first, then terms. ElementsAre also rejects a page
  // opened twice.
  EXPECT_THAT(opener->opened,
              ElementsAre(std::string(core::Defines::privacyPoliceURL), std::string(core::Defines::termsOfServiceURL)));
  EXPECT_TRUE(Open());
  ASSERT_TRUE(bench.Tap("PopupButton1"));
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  EXPECT_THAT(calls, ElementsAre("accepted"));
}

}  // namespace
}  // namespace social
