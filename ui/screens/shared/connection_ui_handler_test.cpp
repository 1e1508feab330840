// The connection-error popup over recorded popups: each report's texts,
// style and buttons; one popup collecting every requester's callbacks, run
// requester by requester from one press; a callback reporting again; the
// support button from the configured attempt, gated by the remote switch
// and the reachability, reset by a successful dismissal; a remote value
// that does not read; and the end for good at Destroy.

#include "ui/screens/shared/connection_ui_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/clients/log_capture_test_support.h"
#include "services/remote_config.h"
#include "testing/startup/recording_generic_popup.h"

namespace shared {
namespace {

using framework::GenericPopupButtonStyle;
using Sound = assets::ButtonSoundType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Records what is shown on the window.
class RecordingSceneRoot : public framework::NullSceneWireframe {
 public:
  // Stores only the address, which the tests compare with the popup the factory recorded.
  void ShowOnWindow(framework::IViewController& view_controller) override { shown.push_back(&view_controller); }
  std::vector<framework::IViewController*> shown;
};

// Member order matters here: the handler keeps references to the world, the scene root and the
// configuration, so they are declared before it and destroyed after it. The constructor body runs
// once the handler already exists, so the support switch it sets has to be picked up later, when a
// popup is built.
class ConnectionUIHandlerTest : public ::testing::Test {
 protected:
  ConnectionUIHandlerTest() { EnableSupport(true); }

  // Swaps in a whole new remote record. The handler refers to the configuration object itself, so
  // the change counts from the next popup.
  void EnableSupport(bool enabled) {
    auto record = std::make_shared<core::RemoteConfig>();
    record->SetEnableCustomerSupport(enabled);
    configuration.UpdateRemoteConfiguration(std::move(record));
  }
  // The callback owns its copy of the text and appends it when run, so the order of `ran` is the
  // order in which callbacks were executed.
  std::function<void()> Note(std::string what) {
    return [this, what] { ran.push_back(what); };
  }
  // The newest popup made, whether or not it is still up; at least one report must have opened
  // one. The factory keeps earlier popups, so a reference taken before a press can still be read
  // after the handler has destroyed its popup.
  testing_startup::RecordingGenericPopup& Popup() { return *factory->popups.back(); }
  // Reports and presses try-again `times` times, as a retry that keeps failing.
  void FailAndRetry(int times) {
    // Each round must press before the next report, since a report made while a popup is up only
    // queues and adds no attempt. Slot 0 is try again in both the one-button and the two-button
    // layout, so the loop also works past the support threshold.
    for (int i = 0; i < times; ++i) {
      handler.PresentConnectionError("metagame", {});
      Popup().Press(0);
    }
  }

  engine::World world;
  core::ReleaseRuntimeConfiguration configuration;
  std::shared_ptr<testing_startup::RecordingBasicViewControllerFactory> factory =
      std::make_shared<testing_startup::RecordingBasicViewControllerFactory>();
  RecordingSceneRoot root;
  std::vector<std::string> placements;
  ConnectionUIHandler handler{world, factory, root, configuration,
                              [this](const std::string& placement) { placements.push_back(placement); }};
  std::vector<std::string> ran;
};

TEST_F(ConnectionUIHandlerTest, EachReportShowsItsErrorPopupWithOneTryAgainButtonAndNoClose) {
  // clang-format off
  const struct {
    // A pointer to member lets one loop drive all three reports, which differ only in their text
    // keys.
    void (ConnectionUIHandler::*present)(const std::string&, std::function<void()>);
    const char *title, *message, *button;
  } cases[] = {
      {&ConnectionUIHandler::PresentServerError, "popup_iap_response_error_title", "build_popup_error_description",
       "build_popup_try_again_button"},
      {&ConnectionUIHandler::PresentConnectionError, "build_connection_error_title", "build_connection_error_message",
       "build_popup_try_again_button"},
      {&ConnectionUIHandler::PresentDisconnectedError, "build_disconnected_error_title",
       "build_disconnected_error_message", "build_popup_return_button"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // `ran` grows across the cases, so the check that nothing ran inside the report compares with
    // the size before it.
    const size_t ran_before = ran.size();
    (handler.*c.present)("match_client", Note(c.title));
    testing_startup::RecordingGenericPopup& popup = Popup();
    EXPECT_EQ(root.shown.back(), &popup) << "shown on the window";
    EXPECT_EQ(popup.setup, "single");
    EXPECT_TRUE(popup.errorStyle);
    EXPECT_EQ(popup.title, c.title) << "no localization: the key";
    EXPECT_EQ(popup.text, c.message);
    ASSERT_EQ(popup.buttons.size(), 1u);
    EXPECT_EQ(popup.buttons[0].text, c.button);
    EXPECT_EQ(popup.buttons[0].style, GenericPopupButtonStyle::kBlue);
    EXPECT_EQ(popup.buttons[0].sound, Sound::kConfirm);
    EXPECT_FALSE(popup.closeButton.has_value());
    EXPECT_EQ(ran.size(), ran_before) << "nothing runs inside a report";
    popup.Press(0);
    EXPECT_TRUE(popup.destroyed);
    EXPECT_FALSE(handler.PopupShown());
    EXPECT_EQ(ran.back(), c.title);
  }
}

TEST_F(ConnectionUIHandlerTest, OnePressRunsEveryRequestersCallbacksRequesterByRequesterInTheOrderQueued) {
  // Five reports of three kinds share the queues. "metagame 2" arrives third but runs second,
  // because it joins the queue its requester already has; "match_client 2" likewise runs before
  // "assetbundle".
  handler.PresentConnectionError("metagame", Note("metagame 1"));
  handler.PresentConnectionError("match_client", Note("match_client 1"));
  handler.PresentServerError("metagame", Note("metagame 2"));
  handler.PresentConnectionError("assetbundle", Note("assetbundle"));
  handler.PresentDisconnectedError("match_client", Note("match_client 2"));
  ASSERT_EQ(factory->popups.size(), 1u) << "one popup while one is up";
  // Attempts count popups shown, not reports: five reports behind one popup make one attempt.
  EXPECT_EQ(handler.Attempts(), 1);

  Popup().Press(0);
  EXPECT_THAT(ran, ElementsAre("metagame 1", "metagame 2", "match_client 1", "match_client 2", "assetbundle"));
  ran.clear();
  EXPECT_FALSE(handler.PopupShown());
  handler.PresentConnectionError("metagame", Note("again"));
  Popup().Press(0);
  EXPECT_THAT(ran, ElementsAre("again")) << "the queues were emptied";
}

TEST_F(ConnectionUIHandlerTest, ACallbackThatReportsAgainOpensAFreshPopupAndTheOthersStillRun) {
  // When this callback runs, the old popup is gone and the queues are already empty. Its own
  // report therefore opens popup two, and "second retry" waits for that popup's press instead of
  // running in the current pass.
  handler.PresentConnectionError("metagame", [this] {
    ran.push_back("retry");
    handler.PresentConnectionError("metagame", Note("second retry"));
  });
  handler.PresentConnectionError("match_client", Note("match"));
  Popup().Press(0);
  EXPECT_THAT(ran, ElementsAre("retry", "match"));
  ASSERT_EQ(factory->popups.size(), 2u);
  EXPECT_TRUE(handler.PopupShown());
  // Popup() now means the second popup, the one opened from inside the callback.
  Popup().Press(0);
  EXPECT_THAT(ran, ElementsAre("retry", "match", "second retry"));
}

TEST_F(ConnectionUIHandlerTest, SupportIsOfferedFromTheFifthPopupAndAfterASuccessfulDismissalTheCountStartsAgain) {
  // With the default minimum of 5, four rounds leave the count at 4 and still show one button. The
  // next report raises it to 5, which meets the minimum, so that popup has two.
  FailAndRetry(4);
  EXPECT_EQ(handler.Attempts(), 4);
  handler.PresentConnectionError("metagame", Note("retry"));
  testing_startup::RecordingGenericPopup& fifth = Popup();
  EXPECT_EQ(fifth.setup, "two");
  ASSERT_EQ(fifth.buttons.size(), 2u);
  EXPECT_EQ(fifth.buttons[0].text, "build_popup_try_again_button") << "try again on the left";
  EXPECT_EQ(fifth.buttons[1].text, "build_popup_support_button");
  EXPECT_EQ(fifth.buttons[1].style, GenericPopupButtonStyle::kOrange);
  EXPECT_EQ(fifth.buttons[1].sound, Sound::kConfirm);

  fifth.Press(1);
  EXPECT_TRUE(fifth.destroyed);
  EXPECT_THAT(ran, ElementsAre("retry")) << "support retries too";
  EXPECT_THAT(placements, ElementsAre("connection_handler_popup"));

  // The dismissal sets the count back to 0, so the next popup is attempt 1 and offers no support.
  handler.CancelConnectionError("metagame");
  EXPECT_EQ(handler.Attempts(), 0);
  handler.PresentConnectionError("metagame", {});
  EXPECT_EQ(Popup().setup, "single");
}

TEST_F(ConnectionUIHandlerTest, SupportIsNeverOfferedWithoutReachabilityOrWithTheRemoteSwitchOff) {
  world.GetApplication().SetInternetReachability(engine::NetworkReachability::kNotReachable);
  // Six attempts exceed the minimum of 5, so only the missing connection can hold the support
  // button back. No later step resets the count: the next two rounds are attempts 7 and 8, each
  // testing a single changed condition.
  FailAndRetry(6);
  // This popup has already been pressed and destroyed; the recording still tells how it was set
  // up.
  EXPECT_EQ(Popup().setup, "single");
  world.GetApplication().SetInternetReachability(engine::NetworkReachability::kReachableViaCarrierDataNetwork);
  EnableSupport(false);
  FailAndRetry(1);
  EXPECT_EQ(Popup().setup, "single");
  EnableSupport(true);
  FailAndRetry(1);
  EXPECT_EQ(Popup().setup, "two");
}

TEST_F(ConnectionUIHandlerTest, TheRemoteMinimumOfAttemptsHoldsAndAValueThatDoesNotReadKeepsTheDefault) {
  // The value is stored after the handler was built and is still found, so the settings are not
  // fixed at construction. With a minimum of 2, attempt 1 shows one button and attempt 2 shows
  // two.
  world.GetPreferences().SetString(services::RemoteConfig::kCacheDataKey,
                                   R"({"ConnectionHandler": {"MinAttemptsToAllowSupportContact": 2}})");
  EXPECT_EQ(handler.Config().MinAttemptsToAllowSupportContact, 2);
  FailAndRetry(1);
  EXPECT_EQ(Popup().setup, "single");
  FailAndRetry(1);
  EXPECT_EQ(Popup().setup, "two");

  // A second world has its own preferences, so the readable value stored above cannot reach the
  // new handler. The log capture starts before the settings are read, or the message would be
  // missed.
  engine::World other;
  metagame::testing::LogCapture log;
  other.GetPreferences().SetString(services::RemoteConfig::kCacheDataKey,
                                   R"({"ConnectionHandler": {"MinAttemptsToAllowSupportContact": "two"}})");
  ConnectionUIHandler fresh(other, factory, root, configuration);
  EXPECT_EQ(fresh.Config().MinAttemptsToAllowSupportContact, 5);
  EXPECT_THAT(log.All(), HasSubstr("ConnectionHandler settings do not read"));
}

TEST_F(ConnectionUIHandlerTest, DismissingThePopupKeepsTheQueuesAndDestroyEndsTheHandlerForGood) {
  handler.PresentConnectionError("metagame", Note("kept"));
  testing_startup::RecordingGenericPopup& first = Popup();
  // Dismissing runs nothing: "kept" stays queued without a popup. The next report, from another
  // requester, opens one whose press runs both callbacks, the older requester first.
  handler.DismissConnectionErrorPopup();
  EXPECT_TRUE(first.destroyed);
  EXPECT_FALSE(handler.PopupShown());
  handler.PresentConnectionError("match_client", Note("match"));
  Popup().Press(0);
  EXPECT_THAT(ran, ElementsAre("kept", "match"));

  handler.PresentConnectionError("metagame", Note("dropped"));
  testing_startup::RecordingGenericPopup& shown = Popup();
  handler.Destroy();
  EXPECT_TRUE(shown.destroyed);
  const size_t popups = factory->popups.size();
  handler.PresentServerError("metagame", Note("after"));
  EXPECT_EQ(factory->popups.size(), popups) << "no popup after Destroy";
  // Neither the callback queued before Destroy nor the one reported after it has run.
  EXPECT_THAT(ran, ElementsAre("kept", "match"));
}

}  // namespace
}  // namespace shared
