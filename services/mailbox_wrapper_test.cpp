/*
 * Checks MailboxWrapper's counts, reads and requests against a scripted mail list, a fixed clock
 * and a replaceable remote configuration. Start sets the answer, initializes the wrapper and pumps
 * one frame, after which the counts reflect the list. Most tests share the five mails of Mails(),
 * whose ages lie on both sides of the seven-day limit.
 */
#include "services/mailbox_wrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/remote_config.h"
#include "services/mailbox_test_support.h"

namespace services {
namespace {

constexpr int64_t kNowS = 1'800'000'000;
constexpr int64_t kDayS = 24 * 3600;

class MailboxWrapperTest : public ::testing::Test, protected testing_support::MailboxWorld {
 protected:
  MailboxWrapperTest() {
    // Must be set before the wrapper is built, since its mailboxes take the language at
    // construction.
    world.GetPreferences().SetString("Localization.SelectedLanguage", "pt-BR");
    Configure(true, std::nullopt);
    wrapper = std::make_unique<MailboxWrapper>(world, configuration, clock);
  }
  // Publishes a fresh record through the configuration the wrapper shares, so a call made after
  // the wrapper is built still changes its behaviour.
  void Configure(bool enable_inbox, core::OptionalTextList inbox_types) {
    auto record = std::make_shared<core::RemoteConfig>();
    record->SetEnableInbox(enable_inbox);
    record->SetMailboxInboxMailTypes(std::move(inbox_types));
    configuration->UpdateRemoteConfiguration(record);
  }
  // The wrapper, initialized, with the metadata list answered by `body`.
  void Start(const std::string& body) {
    Respond(200, body);
    wrapper->Initialize();
    Pump();
  }

  std::shared_ptr<core::ReleaseRuntimeConfiguration> configuration =
      std::make_shared<core::ReleaseRuntimeConfiguration>();
  // The clock counts in milliseconds, while kNowS and the releases are in seconds.
  std::shared_ptr<core::ManualDeviceClock> clock = std::make_shared<core::ManualDeviceClock>(kNowS * 1000);
  std::unique_ptr<MailboxWrapper> wrapper;
};

// Three news mails are 1, 7 and 8 days old, and two claim mails 8 days and 1 day. week-news lies
// exactly on the limit and old-news one day past it.
std::string Mails() {
  auto mail = [](const std::string& id, const std::string& type, int64_t release) {
    return R"({"id": ")" + id + R"(", "type": ")" + type + R"(", "releaseEpoch": )" + std::to_string(release) + "}";
  };
  return "[" + mail("fresh-news", "news", kNowS - kDayS) + "," + mail("week-news", "news", kNowS - 7 * kDayS) + "," +
         mail("old-news", "news", kNowS - 8 * kDayS) + "," + mail("old-claim", "claim:resource", kNowS - 8 * kDayS) +
         "," + mail("message", "claim:message", kNowS - kDayS) + "]";
}

TEST_F(MailboxWrapperTest, CountsNewsWithinAWeekAndInboxAtAnyAge) {
  int updates = 0;
  auto listening = wrapper->UpdatedMetadata().Subscribe([&] { ++updates; });
  Start(Mails());
  // fresh-news and week-news count and old-news does not; old-claim counts below in spite of its 8
  // days.
  EXPECT_EQ(wrapper->UnreadNewsCount(), 2);
  EXPECT_EQ(wrapper->UnreadInboxCount(), 2);
  EXPECT_EQ(wrapper->UnreadCount(), 4);
  EXPECT_EQ(updates, 1);
  // The metadata request carries no template, so the language ends its query.
  const std::string& url = http->requests.at(0).url;
  EXPECT_TRUE(url.ends_with("&region=BR&language=pt-BR")) << url;  // an empty build number is left out
}

TEST_F(MailboxWrapperTest, ReadingNewsLeavesInboxMailsUnread) {
  Start(Mails());
  int updates = 0;
  // Subscribed after Start, so the list's own update is not counted and the final 2 stands for the
  // two reads.
  auto listening = wrapper->UpdatedMetadata().Subscribe([&] { ++updates; });
  // Raises the mark of "news" to the newest release, one day ago, which covers all three news
  // mails at once.
  wrapper->ReadNews();
  EXPECT_EQ(wrapper->UnreadNewsCount(), 0);
  EXPECT_EQ(wrapper->UnreadInboxCount(), 2);
  // Every news mail is read, the old one included.
  EXPECT_EQ(Mailbox::LastSeen(world, "news"), kNowS - kDayS);
  wrapper->ReadInbox();
  EXPECT_EQ(wrapper->UnreadCount(), 0);
  EXPECT_EQ(updates, 2);
}

TEST_F(MailboxWrapperTest, RemoteInboxTypesReplaceTheDefaults) {
  // Leaves claim:resource out of the inbox types, so only the message remains there, while
  // old-claim fails the age limit for news.
  Configure(true, core::TextList{"claim:message"});
  Start(Mails());
  // claim:resource is now news, and 8 days old.
  EXPECT_EQ(wrapper->UnreadNewsCount(), 2);
  EXPECT_EQ(wrapper->UnreadInboxCount(), 1);
}

TEST_F(MailboxWrapperTest, DisabledInboxRequestsNothing) {
  Configure(false, std::nullopt);
  // Both calls pass through the same EnableInbox check, so neither reaches the mailbox.
  wrapper->Initialize();
  wrapper->RequestMetadata();
  Pump();
  EXPECT_TRUE(http->requests.empty());
  EXPECT_EQ(wrapper->UnreadCount(), 0);
}

TEST_F(MailboxWrapperTest, InitializeTwiceRequestsAndListensOnce) {
  int updates = 0;
  auto listening = wrapper->UpdatedMetadata().Subscribe([&] { ++updates; });
  Respond(200, Mails());
  wrapper->Initialize();
  // Returns at once; a second subscription would raise two updates for one answer.
  wrapper->Initialize();
  Pump();
  EXPECT_EQ(http->requests.size(), 1u);
  EXPECT_EQ(updates, 1);
  // Drops the metadata subscription, so the request after it cannot raise another update.
  wrapper->Dispose();
  wrapper->RequestMetadata();
  Pump();
  EXPECT_EQ(updates, 1);
}

TEST_F(MailboxWrapperTest, PageMailboxesCarryTheirTemplates) {
  const QueryParameters news = wrapper->News()->GetParams();
  // Index 3 follows player, platform and region; the template comes last, after the build number.
  EXPECT_EQ(news[3], (std::pair<std::string, std::string>{"language", "pt-BR"}));
  EXPECT_EQ(news.back(), (std::pair<std::string, std::string>{"template", "main_template_news"}));
  EXPECT_EQ(wrapper->Inbox()->GetParams().back().second, "main_template_claims");
  EXPECT_EQ(wrapper->News()->GetMainHtmlUri(), "https://mail.example/public/soccer/html");
  NullMailbox none;
  EXPECT_EQ(none.News(), nullptr);
  EXPECT_EQ(none.UnreadCount(), 0);
}

}  // namespace
}  // namespace services
