/*
 * Drives the consent module from both ends: a scripted library answers the queries, and messages
 * are sent to the binding's object, found by its name. Each test has its own world because
 * initialization is remembered per world. Three of the tests install no library, so they also show
 * that messages are delivered and parsed without one.
 */
#include "services/framework/gdpr_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/native/consent_library.h"

namespace services {
namespace {

TEST(GDPRHelper, InitializesOnceAndNamesTheBindingForTheLibrarysMessages) {
  engine::World world;
  auto library = std::make_shared<native::ScriptedConsentLibrary>();
  // Installed before Initialize, which calls Init on the library the world has at that moment.
  native::InstallConsentLibrary(world, library);
  EXPECT_FALSE(GDPRHelper::Initialized(world));
  GDPRHelper::InitializeOnLoadMethod(world);
  GDPRHelper::Initialize(world);
  EXPECT_TRUE(GDPRHelper::Initialized(world));
  // Both calls above run the same Initialize; a count of 1 shows that the second returned early.
  EXPECT_EQ(library->init_calls, 1);
  EXPECT_NE(world.Find("AndroidGDPRHelperBinding"), nullptr);

  library->should_ask = true;
  library->status = 3;
  EXPECT_TRUE(GDPRHelper::ShouldAskForConsent(world));
  EXPECT_EQ(GDPRHelper::GetCurrentConsentStatus(world), GDPRConsentStatus::ConsentNotGranted);
  GDPRHelper::GrantConsent(world);
  EXPECT_EQ(library->grant_calls, 1);
}

TEST(GDPRHelper, LibraryMessagesReachSubscribersParsed) {
  engine::World world;
  GDPRHelper::Initialize(world);
  // Empty optionals tell "no message came" apart from a delivered ConsentUnknown or false.
  std::optional<GDPRConsentStatus> status;
  std::optional<bool> should_ask;
  engine::Subscription a =
      GDPRHelper::OnConsentResolvedAction(world).Subscribe([&](GDPRConsentStatus s) { status = s; });
  engine::Subscription b =
      GDPRHelper::OnShouldAskForConsentUpdatedAction(world).Subscribe([&](bool v) { should_ask = v; });
  engine::GameObject* binding = world.Find("AndroidGDPRHelperBinding");
  ASSERT_NE(binding, nullptr);

  binding->SendMessage("OnConsentResolved", std::string("2"));
  binding->SendMessage("OnShouldAskForConsentUpdated", std::string("True"));
  EXPECT_EQ(status, GDPRConsentStatus::ConsentGranted);
  EXPECT_EQ(should_ask, true);
}

TEST(GDPRHelper, UnparsableMessagesAreLoggedAndReachNoOne) {
  engine::World world;
  GDPRHelper::Initialize(world);
  int calls = 0;
  engine::Subscription a = GDPRHelper::OnConsentResolvedAction(world).Subscribe([&](GDPRConsentStatus) { ++calls; });
  engine::Subscription b = GDPRHelper::OnShouldAskForConsentUpdatedAction(world).Subscribe([&](bool) { ++calls; });
  engine::GameObject* binding = world.Find("AndroidGDPRHelperBinding");
  binding->SendMessage("OnConsentResolved", std::string("granted"));
  // An empty text must not pass for 0, which would be ConsentUnknown.
  binding->SendMessage("OnConsentResolved", std::string(""));
  binding->SendMessage("OnShouldAskForConsentUpdated", std::string("yes"));
  // An int, not a string: this one fails the argument check before any boolean parsing and gives
  // the fourth error.
  binding->SendMessage("OnShouldAskForConsentUpdated", 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(world.GetConsole().ErrorCount(), 4u);
}

TEST(GDPRHelper, WithoutAConsentLibraryNothingIsAsked) {
  engine::World world;
  GDPRHelper::Initialize(world);
  EXPECT_FALSE(GDPRHelper::ShouldAskForConsent(world));
  EXPECT_FALSE(GDPRHelper::UserIsInGDPRCountry(world));
  EXPECT_EQ(GDPRHelper::GetCurrentConsentStatus(world), GDPRConsentStatus::ConsentUnknown);
}

}  // namespace
}  // namespace services
