/*
 * Plays a web view without having one: commands append a text line to calls and update the little
 * state the view answers from, while the hook methods act as the page by calling the stored
 * handlers. Load feeds the page history that Url, CanGoBack and GoBack work on. Navigate parses an
 * address and either hands it to the message handler or passes it to Load, so a scheme must be
 * registered before a navigation to it can become a message. Destroy drops the handlers and
 * silences the hooks.
 */
#include "platform/native/web_view_plugin.h"

#include <cstdio>

#include "platform/encoding/percent_encoding.h"
#include "platform/engine/game_object.h"
#include "platform/native/bridge_slot.h"

namespace native {

namespace {

// %g drops trailing zeros, so 0.25 is recorded as "0.25" and 1.0 as "1".
std::string Seconds(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(seconds));
  return text;
}

}  // namespace

WebViewPluginMessage ParseWebViewPluginMessage(const std::string& url) {
  WebViewPluginMessage message;
  message.raw_message = url;
  const size_t scheme_end = url.find("://");
  const size_t path_start = scheme_end == std::string::npos ? 0 : scheme_end + 3;
  if (scheme_end != std::string::npos) message.scheme = url.substr(0, scheme_end);
  const size_t query_start = url.find('?', path_start);
  message.path =
      url.substr(path_start, query_start == std::string::npos ? std::string::npos : query_start - path_start);
  if (query_start == std::string::npos) return message;
  const std::string query = url.substr(query_start + 1);
  size_t begin = 0;
  // The last pair sets begin to size + 1, which ends the loop. An empty query, or one ending in
  // '&', gives an empty pair that is skipped.
  while (begin <= query.size()) {
    size_t end = query.find('&', begin);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(begin, end - begin);
    if (!pair.empty()) {
      // The pair is split before it is decoded, so an escaped '&' or '=' stays part of its key or
      // value. Only the first '=' splits: "a=b=c" gives a the value "b=c".
      const size_t equals = pair.find('=');
      const std::string key = encoding::PercentDecode(pair.substr(0, equals));
      // A repeated key keeps its last value.
      message.args[key] = equals == std::string::npos ? "" : encoding::PercentDecode(pair.substr(equals + 1));
    }
    begin = end + 1;
  }
  return message;
}

void DesktopWebView::AddUrlScheme(const std::string& scheme) {
  schemes_.insert(scheme);
  calls.push_back("scheme " + scheme);
}

void DesktopWebView::Apply(const WebViewSwitches& switches) {
  switches_ = switches;
  std::string line = "switches";
  // The order here is the order of the names in the recorded line; default switches give "switches
  // callout". The background and alpha are stored but not recorded.
  const std::pair<bool, const char*> names[] = {{switches.show_spinner_while_loading, "spinner"},
                                                {switches.bounces, "bounces"},
                                                {switches.zoom, "zoom"},
                                                {switches.horizontal_scroll_bar, "hscroll"},
                                                {switches.vertical_scroll_bar, "vscroll"},
                                                {switches.open_links_in_external_browser, "external"},
                                                {switches.back_button, "back"},
                                                {switches.link_callout, "callout"}};
  for (const auto& [on, name] : names) {
    if (on) line += std::string(" ") + name;
  }
  calls.push_back(line);
}

void DesktopWebView::Load(const std::string& url) {
  calls.push_back("load " + url);
  history_.push_back(url);
}

// The history is left alone, so Url() still answers the last address given to Load.
void DesktopWebView::LoadHTMLString(const std::string& html, const std::string& base_url) {
  calls.push_back("html " + base_url + "|" + html);
}

void DesktopWebView::EvaluateJavaScript(const std::string& script, std::function<void(const std::string&)> done) {
  calls.push_back("script " + script);
  // The answer arrives before this method returns, with script_result as it is at that moment.
  if (done) done(script_result);
}

void DesktopWebView::Show(bool fade, float duration_s) {
  showing_ = true;
  calls.push_back(std::string("show fade=") + (fade ? "1 " : "0 ") + Seconds(duration_s));
}

void DesktopWebView::Hide(bool fade, float duration_s) {
  showing_ = false;
  calls.push_back(std::string("hide fade=") + (fade ? "1 " : "0 ") + Seconds(duration_s));
}

void DesktopWebView::GoBack() {
  calls.push_back("back");
  // The oldest page always stays, so going back from it changes only the record.
  if (history_.size() > 1) history_.pop_back();
}

void DesktopWebView::Destroy() {
  calls.push_back("destroy");
  destroyed_ = true;
  showing_ = false;
  // Frees whatever the handlers captured. A hook that is calling one right now runs its own copy.
  handlers_ = {};
}

void DesktopWebView::StartPage(const std::string& url) {
  // A copy: the handler may destroy this view, and with it the stored handlers.
  if (auto handler = handlers_.on_started; !destroyed_ && handler) handler(url);
}

void DesktopWebView::FinishPage(int32_t status) {
  // Url() is evaluated before the handler runs, so the handler may load another page or destroy
  // the view.
  if (auto handler = handlers_.on_finished; !destroyed_ && handler) handler(status, Url());
}

void DesktopWebView::FailPage(int32_t code, const std::string& message) {
  if (auto handler = handlers_.on_error; !destroyed_ && handler) handler(code, message);
}

bool DesktopWebView::Navigate(const std::string& url) {
  if (destroyed_) return false;
  WebViewPluginMessage message = ParseWebViewPluginMessage(url);
  // An address without "://" has an empty scheme and normally takes this branch.
  if (!schemes_.contains(message.scheme)) {
    Load(url);
    return false;
  }
  auto handler = handlers_.on_message;
  // A registered scheme with no listener is dropped: neither delivered nor loaded.
  if (!handler) return false;
  handler(message);
  return true;
}

void DesktopWebView::PressKey(int32_t key_code) {
  if (auto handler = handlers_.on_key_code; !destroyed_ && handler) handler(key_code);
}

bool DesktopWebView::RequestClose() {
  auto handler = handlers_.should_close;
  // Without a should_close handler the answer is false.
  return !destroyed_ && handler && handler();
}

std::shared_ptr<IWebViewPluginView> DesktopWebViewPlugin::CreateView(engine::GameObject& host) {
  // The list shares ownership, so a test can still read a view's record after its owner let go of
  // it.
  views.push_back(std::make_shared<DesktopWebView>(host.Name()));
  return views.back();
}

IWebViewPlugin* WebViewPluginOf(engine::World& world) {
  return BridgeOf<IWebViewPlugin>(world, [] { return std::make_shared<DesktopWebViewPlugin>(); });
}

void InstallWebViewPlugin(engine::World& world, std::shared_ptr<IWebViewPlugin> plugin) {
  InstallBridge(world, std::move(plugin));
}

}  // namespace native
