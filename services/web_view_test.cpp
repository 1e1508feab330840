/*
 * Tests WebView against a scripted desktop plugin, and the functions that interpret the mailbox
 * page's messages. A typical test builds a web view, opens it, plays the native side through the
 * plugin's last view (start, finish, fail, navigate, press a key) and then compares two records:
 * the calls the view received and the events the listeners noted. The scripted device and plugin
 * are installed in the world before any web view is built, because WebView looks both up through
 * the world. The last test needs neither world nor plugin and works from a table.
 */
#include "services/web_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/native/device_info_retriever.h"
#include "services/mailbox_pages.h"

namespace services {
namespace {

using Kind = MailboxPageRequest::Kind;

// `world` is declared first and so is destroyed last, after the device, plugin and subscriptions.
// A web view made inside a test body is gone before any of them.
class WebViewTest : public ::testing::Test {
 protected:
  // The default level of 30 passes the "above 20" check; a derived fixture hands in another level
  // to test the refusal.
  explicit WebViewTest(int32_t sdk = 30) {
    device->sdk_int = sdk;
    native::InstallDeviceInfoRetriever(world, device);
    native::InstallWebViewPlugin(world, plugin);
    host = world.CreateGameObject("InboxContent");
  }
  // Builds a web view that records its events in `events`.
  std::unique_ptr<WebView> Make(WebView::Builder builder) {
    auto web_view = builder.Build(world);
    // Each call makes a listener with its own copy of the text, so the four events without
    // arguments share one recorder.
    auto note = [this](std::string what) { return [this, what] { events.push_back(what); }; };
    subscriptions.push_back(web_view->OnOpen.Subscribe(note("open")));
    subscriptions.push_back(web_view->OnShow.Subscribe(note("show")));
    subscriptions.push_back(web_view->OnHide.Subscribe(note("hide")));
    subscriptions.push_back(web_view->OnClose.Subscribe(note("close")));
    subscriptions.push_back(
        web_view->OnPageWillLoad.Subscribe([this](const std::string& url) { events.push_back("will " + url); }));
    subscriptions.push_back(
        web_view->OnPageLoad.Subscribe([this](const std::string& url) { events.push_back("loaded " + url); }));
    subscriptions.push_back(web_view->OnPageLoadFail.Subscribe(
        [this](const std::optional<std::string>& url) { events.push_back("failed " + url.value_or("<none>")); }));
    subscriptions.push_back(web_view->OnKeyCodeReceived.Subscribe(
        [this](int32_t code) { events.push_back("key " + std::to_string(code)); }));
    // OnMessageReceived is left without a listener on purpose: whether one exists when the view is
    // created changes the wiring, so each test decides that itself.
    return web_view;
  }
  WebView::Builder Mailbox() { return MailboxWebViewBuilder(host, R"({"play":"Jogar"})"); }

  engine::World world;
  std::shared_ptr<native::ScriptedDeviceInfoRetriever> device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
  std::shared_ptr<native::DesktopWebViewPlugin> plugin = std::make_shared<native::DesktopWebViewPlugin>();
  engine::GameObject* host = nullptr;
  std::vector<std::string> events;
  std::vector<engine::Subscription> subscriptions;
};

TEST_F(WebViewTest, MailboxPageLoadsShowsRunsItsScriptAndDeliversSchemes) {
  auto web_view = Make(Mailbox());
  std::vector<WebView::WebViewMessage> messages;
  // Must come before Open, since the message handler is connected only if a listener exists when
  // the view is created.
  auto listening = web_view->OnMessageReceived.Subscribe(
      [&](const WebView::WebViewMessage& message) { messages.push_back(message); });
  web_view->Open();
  const QueryParameters query{{"player", "p 1"}, {"language", "pt-BR"}};
  web_view->Load("https://mail.example/public/soccer/html", &query);
  // The plugin keeps its views after they are destroyed, so the tests can go on reading their
  // records.
  native::DesktopWebView& view = *plugin->Last();
  view.StartPage(view.Url());
  view.FinishPage(200);
  web_view->Show(true, 0.3f);
  // True means that the URL was delivered as a message and not loaded as a page.
  EXPECT_TRUE(view.Navigate("volder-claim://mail-7?from=news"));

  EXPECT_EQ(view.HostName(), "InboxContent");
  // The order matters: frame, schemes and switches belong to Open and precede the load. "back"
  // appears although bounce and external links alone were set, because they share bits with it. No
  // "clean cache" is recorded, so the mailbox settings leave the cache enabled. The dictionary
  // arrives as a quoted string inside the object, hence the escaped quotes.
  EXPECT_EQ(view.calls,
            (std::vector<std::string>{"frame", "scheme volder-claim", "scheme volder-new", "scheme volder-back",
                                      "switches bounces external back",
                                      "load https://mail.example/public/soccer/html?player=p%201&language=pt-BR",
                                      R"(script main({"langDict":"{\"play\":\"Jogar\"}"});)", "show fade=1 0.3"}));
  const std::string address = "https://mail.example/public/soccer/html?player=p%201&language=pt-BR";
  EXPECT_EQ(events, (std::vector<std::string>{"open", "will " + address, "loaded " + address, "show"}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Scheme, "volder-claim");
  EXPECT_EQ(messages[0].Path, "mail-7");
  EXPECT_EQ(messages[0].Args.at("from"), "news");
  EXPECT_EQ(messages[0].RawMessage, "volder-claim://mail-7?from=news");
}

TEST_F(WebViewTest, OperationsOutOfStateDoNothing) {
  // The first four calls come before Open, so there is no view; even Close raises nothing. After
  // Open, the second Show is dropped because the web view is already showing.
  auto web_view = Make(Mailbox());
  web_view->Load("https://a.example", nullptr);
  web_view->Show(false, 0);
  web_view->Hide();
  web_view->Close();
  EXPECT_FALSE(web_view->CanGoBack());
  EXPECT_TRUE(plugin->views.empty());
  web_view->Open();
  web_view->Show(false, 0);
  web_view->Show(false, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"open", "show"}));
}

TEST_F(WebViewTest, CloseWhileShowingHidesFirstAndReopeningMakesANewView) {
  auto web_view = Make(Mailbox());
  web_view->Open();
  web_view->Show(false, 0);
  web_view->Close();
  EXPECT_EQ(events, (std::vector<std::string>{"open", "show", "hide", "close"}));
  EXPECT_TRUE(plugin->Last()->Destroyed());
  EXPECT_EQ(plugin->Last()->calls.back(), "destroy");
  // The entry before "destroy" shows that Close goes through Hide, with its fixed duration and no
  // fade.
  EXPECT_EQ(plugin->Last()->calls[plugin->Last()->calls.size() - 2], "hide fade=0 0.4");
  web_view->Open();
  // The count includes the destroyed view: a closed web view makes a new one instead of reviving
  // the old.
  EXPECT_EQ(plugin->views.size(), 2u);
  EXPECT_TRUE(web_view->IsOpen());
}

TEST_F(WebViewTest, FailedPageRaisesFailShowsFailHtmlAndRunsNoScript) {
  auto web_view = Make(WebView::Builder().WithHostObject(host).WithFailHtml("<p>offline</p>"));
  web_view->Open();
  web_view->Load("https://a.example/page", nullptr);
  native::DesktopWebView& view = *plugin->Last();
  view.FinishPage(404);
  view.FailPage(-2, "host lookup");
  // The "?" at the end of the first URL comes from Load, which appends it without a query. The
  // second failure carries no URL, although the log line checked below still names the one the
  // view reports.
  EXPECT_EQ(events, (std::vector<std::string>{"open", "failed https://a.example/page?", "failed <none>"}));
  // The fail HTML from the 404 is still the last call after FailPage, so a load error does not
  // load it again.
  EXPECT_EQ(view.calls.back(), "html |<p>offline</p>");
  // rfind with position 0 can match only at the start of the text, so this checks that no call
  // begins with "script".
  for (const std::string& call : view.calls) EXPECT_EQ(call.rfind("script", 0), std::string::npos) << call;
  EXPECT_TRUE(
      world.GetConsole().Contains(engine::LogType::kWarning, "Failed with status 404 to load https://a.example/page?"));
  EXPECT_TRUE(world.GetConsole().Contains(
      engine::LogType::kWarning, "Failed with status -2 to load https://a.example/page? with message: host lookup"));
}

TEST_F(WebViewTest, FailedStartUpCallIsOnlyLogged) {
  auto web_view = Make(Mailbox());
  web_view->Open();
  web_view->Load("https://a.example", nullptr);
  // Set before FinishPage, which triggers the script and hands this text to its callback. Anything
  // but "0" counts as a failed call.
  plugin->Last()->script_result = "ReferenceError: main is not defined";
  plugin->Last()->FinishPage(200);
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kLog, "Failed to add placeholders to WebView."));
  EXPECT_EQ(events, (std::vector<std::string>{"open", "loaded https://a.example?"}));
}

TEST_F(WebViewTest, MessageListenerAddedAfterOpenWaitsForTheNextView) {
  auto web_view = Make(Mailbox());
  web_view->Open();
  int received = 0;
  auto listening = web_view->OnMessageReceived.Subscribe([&](const WebView::WebViewMessage&) { ++received; });
  // Refused because this view was created without a listener. The message is not kept for later,
  // which is why the count at the end is 1 and not 2.
  EXPECT_FALSE(plugin->Last()->Navigate("volder-back://"));
  web_view->Close();
  web_view->Open();
  EXPECT_TRUE(plugin->Last()->Navigate("volder-back://"));
  EXPECT_EQ(received, 1);
}

TEST_F(WebViewTest, NativeCloseKeysAndHistoryReachTheWebView) {
  auto web_view = Make(Mailbox());
  web_view->Open();
  native::DesktopWebView& view = *plugin->Last();
  web_view->Load("https://a.example/1", nullptr);
  EXPECT_FALSE(web_view->CanGoBack());
  view.Navigate("https://a.example/2");  // not a scheme: loaded
  EXPECT_TRUE(web_view->CanGoBack());
  web_view->GoBack();
  EXPECT_EQ(view.Url(), "https://a.example/1?");
  view.PressKey(4);
  // The native request runs Close through the should_close handler. No "hide" is noted afterwards
  // because the web view was never shown.
  EXPECT_TRUE(view.RequestClose());
  EXPECT_FALSE(web_view->IsOpen());
  EXPECT_EQ(events, (std::vector<std::string>{"open", "key 4", "close"}));
}

TEST_F(WebViewTest, OptionsTurnOnTheirSwitches) {
  using O = WebView::Options;
  // Bounce (2) and the horizontal scroll bar (16) share a bit with EnableBackButton (50 = 2 + 16 +
  // 32), so "back" joins them. Spinner and vertical scroll bar make 1 + 8 = 9, and 9 & 50 = 0, so
  // it stays off. Asking for the back button alone turns on all three of its parts.
  const struct {
    std::initializer_list<O> options;
    std::string switches;
  } cases[] = {
      {{O::EnableBounceEffect}, "switches bounces back"},
      {{O::EnableZoom}, "switches zoom"},
      {{O::ShowLoadingSpinner, O::EnableVerticalScrollbar}, "switches spinner vscroll"},
      {{O::EnableHorizontalScrollbar}, "switches hscroll back"},
      {{O::EnableBackButton}, "switches bounces hscroll external back"},
      {{O::None}, "switches"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.switches);
    // Zoom is set first and then replaced; if WithOptions added to earlier flags, "zoom" would
    // show up in every row.
    auto web_view =
        WebView::Builder().WithHostObject(host).WithOptions({O::EnableZoom}).WithOptions(c.options).Build(world);
    web_view->Open();
    // Entry 0 is "frame", and no schemes are registered here, so the switches come second.
    EXPECT_EQ(plugin->Last()->calls[1], c.switches);
    EXPECT_FALSE(plugin->Last()->Switches().link_callout);
  }
}

TEST_F(WebViewTest, LoadWithoutCacheCleansItAndBareQueryEndsInQuestionMark) {
  // The cache is left at its default, disabled, so each of the two loads is preceded by its own
  // cleaning.
  auto web_view = WebView::Builder().WithHostObject(host).Build(world);
  web_view->Open();
  const QueryParameters query{{"a", "1"}, {"b", "2"}};
  web_view->Load("https://a.example", &query);
  web_view->Load("https://a.example", nullptr);
  const auto& calls = plugin->Last()->calls;
  EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
            (std::vector<std::string>{"clean cache", "load https://a.example?a=1&b=2", "clean cache",
                                      "load https://a.example?"}));
}

TEST_F(WebViewTest, ListenerMayDestroyTheWebView) {
  auto web_view = Make(Mailbox());
  // Destroys the web view from inside its own event, while OnFinished is still on the call stack.
  auto closing = web_view->OnPageLoad.Subscribe([&](const std::string&) { web_view.reset(); });
  web_view->Open();
  native::DesktopWebView& view = *plugin->Last();
  // Nothing was loaded, so the view has no URL and the event is noted as "loaded " with nothing
  // after it.
  view.FinishPage(200);
  EXPECT_FALSE(web_view);
  EXPECT_TRUE(view.Destroyed());
  // The view still holds its handlers, but they find the cell cleared, so no "key 4" is noted. The
  // missing "close" shows that destruction raises no event.
  view.PressKey(4);
  EXPECT_EQ(events, (std::vector<std::string>{"open", "loaded "}));
}

// Level 20 is the highest one refused, because the check asks for more than 20.
class OldDeviceWebViewTest : public WebViewTest {
 protected:
  OldDeviceWebViewTest() : WebViewTest(20) {}
};

TEST_F(OldDeviceWebViewTest, NothingIsCreatedAndEveryCallLogs) {
  auto web_view = Make(Mailbox());
  web_view->Open();
  web_view->Show(false, 0);
  EXPECT_FALSE(web_view->CanGoBack());
  // Open stopped before asking the plugin for a view, so Show and CanGoBack had nothing to work on
  // either.
  EXPECT_TRUE(plugin->views.empty());
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kLog, "WebView is disabled!"));
}

TEST(MailboxPageRequestTest, OnlyTheThreeSchemesWithPlainIdsAreRead) {
  // A claim id may hold letters, digits, "-" and "_", but a slash, dots alone, a percent sign, no
  // text or 129 characters make it kNone. A news path may contain single slashes between its
  // parts, but not "..", "//" or "?". For volder-back the path plays no part.
  const struct {
    std::string scheme, path;
    Kind kind;
  } cases[] = {
      {"volder-claim", "5f1a-77_b", Kind::kClaim}, {"volder-claim", "", Kind::kNone},
      {"volder-claim", "a/b", Kind::kNone},        {"volder-claim", "..", Kind::kNone},
      {"volder-claim", "a%2F", Kind::kNone},       {"volder-claim", std::string(129, 'a'), Kind::kNone},
      {"volder-back", "anything", Kind::kBack},    {"volder-new", "2026/cup-final", Kind::kOpenNews},
      {"volder-new", "../admin", Kind::kNone},     {"volder-new", "a//b", Kind::kNone},
      {"volder-new", "a/b?c", Kind::kNone},        {"volder-other", "article", Kind::kNone},
      {"javascript", "alert(1)", Kind::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scheme + "://" + c.path);
    const MailboxPageRequest request = ReadMailboxPageRequest({c.scheme + "://" + c.path, c.scheme, c.path, {}});
    EXPECT_EQ(request.kind, c.kind);
    // Each field is filled only for its own kind; a refused request must not leak the rejected
    // path through either of them.
    EXPECT_EQ(request.mail_id, c.kind == Kind::kClaim ? c.path : "");
    EXPECT_EQ(request.news_path, c.kind == Kind::kOpenNews ? c.path : "");
  }
  // The article path is appended to the page's address after one "/".
  EXPECT_EQ(NewsArticleUri("https://m.example/public/soccer/html", "2026/cup-final"),
            "https://m.example/public/soccer/html/2026/cup-final");
}

}  // namespace
}  // namespace services
