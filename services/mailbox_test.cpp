/*
 * Runs a real Mailbox against a recording HTTP client and checks what it sends, keeps, publishes
 * and logs. A typical test calls LoadMails, sets the next answer with Respond, and pumps one frame
 * so that the answer is delivered. The fixture's subscription gathers each published list in
 * updates, and it is also what allows the fixture's mailbox to send, since a mailbox without a
 * listener only warns. Time passes only through the frame lengths the tests give, so retry waits
 * are exact to about a frame.
 */
#include "services/mailbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/framework/build_info.h"
#include "services/mailbox_test_support.h"

namespace services {
namespace {

using Mail = Mailbox::Mail;

// MailboxWorld is a base class, so the settings asset and the HTTP client are in place before
// mailbox is built. subscription is declared last and so is destroyed first, before the updates
// vector its callback writes to.
class MailboxTest : public ::testing::Test, protected testing_support::MailboxWorld {
 protected:
  MailboxTest() {
    subscription =
        mailbox.OnMailUpdate().Subscribe([this](const std::vector<Mail>& mails) { updates.push_back(mails); });
  }
  void Answer(int32_t status, const std::string& body) {
    Respond(status, body);
    Pump();
  }
  // Adds "*" to the id of a mail that is still new, so one comparison covers which mails are kept,
  // their order and their new flags: "old" is read, "fresh*" is not.
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const Mail& mail : mailbox.GetMails()) ids.push_back(mail.id + (mail.isNew ? "*" : ""));
    return ids;
  }

  Mailbox mailbox{world, "soccer", QueryParameters{{"template", "t"}, {"language", "pt-BR"}}};
  std::vector<std::vector<Mail>> updates;
  engine::Subscription subscription;
};

TEST_F(MailboxTest, RequestCarriesTheServicePathAndParameters) {
  // The comparison includes order: the template is given to the constructor before the language,
  // yet comes last, while the language takes the fourth place.
  EXPECT_EQ(mailbox.GetParams(), (QueryParameters{{"player", "p-1"},
                                                  {"platform", "android"},
                                                  {"region", "BR"},
                                                  {"language", "pt-BR"},
                                                  {"build_number", BuildInfo::BuildNumber(world)},
                                                  {"template", "t"}}));
  mailbox.LoadMails();
  ASSERT_EQ(http->requests.size(), 1u);
  const std::string& url = http->requests[0].url;
  EXPECT_EQ(url.substr(0, url.find('?')), "https://mail.example/public/soccer/news");
  EXPECT_NE(url.find("?player=p-1&platform=android&region=BR&language=pt-BR"), std::string::npos);
  EXPECT_EQ(mailbox.GetMainHtmlUri(), "https://mail.example/public/soccer/html");
}

TEST_F(MailboxTest, LoadWithoutListenerWarnsAndSendsNothing) {
  // Has no subscriber of its own; the fixture's subscription belongs to another mailbox and does
  // not count for this one.
  Mailbox silent(world, "soccer");
  silent.LoadMails();
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kWarning,
                                          "Trying to Mailbox.LoadMail but no Mailbox.OnMailAvailable was set"));
  EXPECT_TRUE(http->requests.empty());
}

TEST_F(MailboxTest, SecondLoadInFlightOnlyResetsTheWait) {
  Respond(503);
  mailbox.LoadMails();
  Pump();
  // The first failure has already doubled the wait of 1 to 2 for the failure after it.
  EXPECT_EQ(mailbox.SecondsToRetry(), 2);
  // Frames until the retry is sent, left unanswered.
  for (int frame = 0; frame < 20 && http->requests.size() < 2; ++frame) world.RunFrame(0.25f);
  ASSERT_EQ(http->requests.size(), 2u);
  // Frames were run without polling the client, so the retry is still open when LoadMails is
  // called again.
  EXPECT_TRUE(mailbox.IsLoading());
  mailbox.LoadMails();
  EXPECT_EQ(http->requests.size(), 2u);
  EXPECT_EQ(mailbox.SecondsToRetry(), 1);
}

TEST_F(MailboxTest, ServerErrorsRetryWithDoublingWaitsUntilSuccess) {
  mailbox.LoadMails();
  std::vector<float> sent_at;
  float now = 0.0f;
  // 200 frames of 0.1 s give 20 s, well above the 1 + 2 + 4 s of waits; the loop ends early once a
  // list is published.
  for (int frame = 0; frame < 200 && updates.empty(); ++frame) {
    world.RunFrame(0.1f);
    now += 0.1f;
    const size_t sent = http->requests.size();
    // Notes the time of each retry once and skips the first request: with 2 sent and none noted, 2
    // > 0 + 1 holds; on the next frame 2 > 1 + 1 does not.
    if (sent > sent_at.size() + 1) sent_at.push_back(now);
    // The first three answers fail: 500, no response, 502.
    if (sent == 1) Respond(500);
    if (sent == 2) FailTransfers();
    if (sent == 3) Respond(502);
    if (sent == 4) Respond(200, R"([{"id": "a", "type": "claim:message", "releaseEpoch": 10}])");
    // Polls only after the answer is chosen from the number of requests sent, so each request gets
    // the answer meant for it.
    http->Poll();
  }
  ASSERT_EQ(sent_at.size(), 3u);
  // Each wait begins on the frame after the answer.
  EXPECT_NEAR(sent_at[0], 1.1f, 0.25f);
  // Differences between send times isolate each wait: about 2 s after the second failure and 4 s
  // after the third, plus one 0.1 s frame.
  EXPECT_NEAR(sent_at[1] - sent_at[0], 2.1f, 0.25f);
  EXPECT_NEAR(sent_at[2] - sent_at[1], 4.1f, 0.25f);
  // Success puts the wait back to 1, so a later failure does not go on from 8.
  EXPECT_EQ(mailbox.SecondsToRetry(), 1);
  EXPECT_EQ(updates.size(), 1u);
}

TEST_F(MailboxTest, ClientErrorIsNotRetriedAndKeepsTheList) {
  mailbox.LoadMails();
  Answer(200, R"([{"id": "a", "type": "claim:message", "releaseEpoch": 10}])");
  mailbox.LoadMails();
  Answer(404, "");
  // Two frames of 10 s leave ample time for a retry; the count staying at 2 shows that a 404
  // schedules none.
  Pump(10.0f);
  Pump(10.0f);
  EXPECT_EQ(http->requests.size(), 2u);
  EXPECT_EQ(Ids(), std::vector<std::string>{"a*"});
  EXPECT_EQ(updates.size(), 1u);
}

TEST_F(MailboxTest, InvalidMailsAreDroppedAndLastSeenMarksNew) {
  // The mark is kept as text per mail type, and a mail is new only when released after it: 100 is
  // read and 101 is new, even though the answer claims isNew for the first.
  world.GetPreferences().SetString("Orvo.Mailbox.lastSeen.news", "100");
  // A mark that is not a number does not hide mails: the claim released at 1 still comes out as
  // new.
  world.GetPreferences().SetString("Orvo.Mailbox.lastSeen.claim:resource", "not a number");
  mailbox.LoadMails();
  // Three of the eight entries survive. The others fail for a release of 0, no id, no type, a
  // space in the type, and not being an object.
  Answer(200, R"([
    {"id": "old", "type": "news", "releaseEpoch": 100, "isNew": true},
    {"id": "fresh", "type": "news", "releaseEpoch": 101},
    {"id": "zero", "type": "news", "releaseEpoch": 0},
    {"type": "news", "releaseEpoch": 5},
    {"id": "untyped", "releaseEpoch": 5},
    {"id": "spaced", "type": "a b", "releaseEpoch": 5},
    "text",
    {"id": "claim", "type": "claim:resource", "releaseEpoch": 1}])");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"old", "fresh*", "claim*"}));
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].size(), 3u);
}

TEST_F(MailboxTest, BodiesWithoutAListChangeNothing) {
  mailbox.LoadMails();
  Answer(200, R"([{"id": "a", "type": "news", "releaseEpoch": 10}])");
  // Covers an empty body, a JSON null, malformed text and an object in place of a list. After each
  // one the earlier list stays and no update is published.
  for (const char* body : {"", "null", "{not json", R"({"id": "a"})"}) {
    SCOPED_TRACE(body);
    mailbox.LoadMails();
    Answer(200, body);
    EXPECT_EQ(Ids(), std::vector<std::string>{"a*"});
    EXPECT_EQ(updates.size(), 1u);
  }
  EXPECT_TRUE(
      world.GetConsole().Contains(engine::LogType::kError, "[OrvoMailbox] Failed to deserialize mail JSON: {not json"));
  // A long answer is logged cut.
  mailbox.LoadMails();
  // The body has 5001 characters, and the log keeps the first 1024, "<" and 1023 x, followed by
  // "...".
  Answer(200, "<" + std::string(5000, 'x'));
  EXPECT_TRUE(world.GetConsole().Contains(
      engine::LogType::kError, "[OrvoMailbox] Failed to deserialize mail JSON: <" + std::string(1023, 'x') + "..."));
  EXPECT_FALSE(world.GetConsole().Contains(engine::LogType::kError, std::string(1024, 'x')));
}

TEST_F(MailboxTest, ReadingAMailReadsItsTypeUpToItsRelease) {
  mailbox.LoadMails();
  Answer(200, R"([{"id": "a", "type": "T", "releaseEpoch": 400}, {"id": "b", "type": "T", "releaseEpoch": 500},
                  {"id": "c", "type": "T", "releaseEpoch": 600}, {"id": "d", "type": "U", "releaseEpoch": 300}])");
  // Only b is passed, but the mark of T rises to 500, which also covers a at 400. c at 600 stays
  // new, and d keeps its state because type U has its own mark.
  const std::vector<Mail> read{{"b", "T", 500, true}};
  mailbox.ReadMails(&read);
  EXPECT_EQ(world.GetPreferences().GetString("Orvo.Mailbox.lastSeen.T"), "500");
  EXPECT_EQ(world.GetPreferences().GetString("Orvo.Mailbox.lastSeen.U", "none"), "none");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b", "c*", "d*"}));
  // An older mail never lowers the mark.
  const std::vector<Mail> older{{"a", "T", 400, false}};
  mailbox.ReadMails(&older);
  EXPECT_EQ(Mailbox::LastSeen(world, "T"), 500);
  // A null list is accepted and changes nothing.
  mailbox.ReadMails(nullptr);
  EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b", "c*", "d*"}));
}

TEST_F(MailboxTest, DestroyedMailboxIsNotCalledBack) {
  auto doomed = std::make_unique<Mailbox>(world, "soccer");
  auto listening = doomed->OnMailUpdate().Subscribe([](const std::vector<Mail>&) {});
  Respond(500);
  doomed->LoadMails();
  Pump();  // a retry is scheduled
  Respond(200, "[]");
  // Sent while the retry of doomed is still waiting, so the frames below would serve both
  // mailboxes if doomed were still called.
  mailbox.LoadMails();
  doomed.reset();
  // Four frames of 2 s pass the first retry wait of about 1 s. The two requests are the first one
  // of doomed and the one of mailbox.
  for (int frame = 0; frame < 4; ++frame) Pump(2.0f);
  EXPECT_EQ(http->requests.size(), 2u);
  // The one update comes from "[]": an empty list is still a list and is published.
  EXPECT_EQ(updates.size(), 1u);
}

TEST_F(MailboxTest, MissingSettingsAssetSendsNothing) {
  engine::World bare;
  // Shares the recording client, so a request sent from this world would show up in
  // http->requests.
  SecureNetworkingSettings::Of(bare).client = http;
  Mailbox orphan(bare, "soccer");
  auto listening = orphan.OnMailUpdate().Subscribe([](const std::vector<Mail>&) {});
  orphan.LoadMails();
  EXPECT_TRUE(http->requests.empty());
  EXPECT_FALSE(orphan.IsLoading());
  EXPECT_EQ(orphan.GetMainHtmlUri(), "");
  // The missing asset is reported once, although both LoadMails and GetMainHtmlUri need it.
  EXPECT_EQ(bare.GetConsole().ErrorCount(), 1u);
}

}  // namespace
}  // namespace services
