#pragma once

// IWebViewPlugin is the platform's web-view component: a native view laid
// over the rectangle of one scene object that loads addresses and HTML text,
// runs JavaScript and reports its result code ("0": success), keeps a page
// history, and turns navigations to registered URL schemes into messages
// instead of loading them. Its events reach the handlers given to the view
// on the frame loop; a view's message handler is connected only when one is
// given. A destroyed view calls no handler again.
//
// DesktopWebViewPlugin stands in where there is no web view: its views load
// nothing and record every call as one text line (see DesktopWebView), and
// tests play the page's side through the view's hooks (start, finish or fail
// a load, navigate, press a key, ask to close). Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace native {

// A navigation to a registered scheme, as the plugin parses it.
struct WebViewPluginMessage {
  std::string raw_message;
  std::string scheme;
  // After "scheme://", before any '?'.
  std::string path;
  // The query arguments, percent-decoded; a key without '=' has an empty value.
  std::map<std::string, std::string> args;
};

// Parses `url` ("scheme://path?a=1&b=2"); the scheme is empty when the address has none.
WebViewPluginMessage ParseWebViewPluginMessage(const std::string& url);

struct WebViewHandlers {
  std::function<void(const std::string& url)> on_started;
  std::function<void(int32_t code, const std::string& message)> on_error;
  std::function<void(int32_t status, const std::string& url)> on_finished;
  // Empty: messages are not delivered.
  std::function<void(const WebViewPluginMessage& message)> on_message;
  // The user closed the view natively; the answer tells whether it may close.
  std::function<bool()> should_close;
  std::function<void(int32_t key_code)> on_key_code;
};

struct WebViewSwitches {
  bool show_spinner_while_loading = false;
  bool bounces = false;
  bool zoom = false;
  bool horizontal_scroll_bar = false;
  bool vertical_scroll_bar = false;
  bool open_links_in_external_browser = false;
  bool back_button = false;
  bool link_callout = true;
  float background[4] = {0, 0, 0, 0};
  float alpha = 1.0f;
};

class IWebViewPluginView {
 public:
  virtual ~IWebViewPluginView() = default;
  virtual void SetHandlers(WebViewHandlers handlers) = 0;
  // Lays the view over the host object's screen rectangle as it is now.
  virtual void UpdateFrame() = 0;
  virtual void AddUrlScheme(const std::string& scheme) = 0;
  virtual void Apply(const WebViewSwitches& switches) = 0;
  virtual void Load(const std::string& url) = 0;
  virtual void LoadHTMLString(const std::string& html, const std::string& base_url) = 0;
  // `done` receives the result code once the script ran.
  virtual void EvaluateJavaScript(const std::string& script, std::function<void(const std::string&)> done) = 0;
  virtual void CleanCache() = 0;
  virtual void Show(bool fade, float duration_s) = 0;
  virtual void Hide(bool fade, float duration_s) = 0;
  virtual bool CanGoBack() = 0;
  virtual void GoBack() = 0;
  // The page shown now; "" before any load.
  virtual std::string Url() = 0;
  // Removes the view; no handler is called afterwards.
  virtual void Destroy() = 0;
};

class IWebViewPlugin {
 public:
  virtual ~IWebViewPlugin() = default;
  // A new view attached to `host`.
  virtual std::shared_ptr<IWebViewPluginView> CreateView(engine::GameObject& host) = 0;
};

// Records each call as a line: "frame", "scheme volder-claim", "switches <names of the set ones>",
// "load <url>", "html <base>|<html>", "script <text>", "clean cache", "show fade=<0|1> <s>",
// "hide fade=<0|1> <s>", "back", "destroy".
class DesktopWebView final : public IWebViewPluginView {
 public:
  explicit DesktopWebView(std::string host_name) : host_name_(std::move(host_name)) {}

  void SetHandlers(WebViewHandlers handlers) override { handlers_ = std::move(handlers); }
  void UpdateFrame() override { calls.push_back("frame"); }
  void AddUrlScheme(const std::string& scheme) override;
  void Apply(const WebViewSwitches& switches) override;
  void Load(const std::string& url) override;
  void LoadHTMLString(const std::string& html, const std::string& base_url) override;
  void EvaluateJavaScript(const std::string& script, std::function<void(const std::string&)> done) override;
  void CleanCache() override { calls.push_back("clean cache"); }
  void Show(bool fade, float duration_s) override;
  void Hide(bool fade, float duration_s) override;
  bool CanGoBack() override { return history_.size() > 1; }
  void GoBack() override;
  std::string Url() override { return history_.empty() ? "" : history_.back(); }
  void Destroy() override;

  // Test hooks: the page's side. Each does nothing once the view is destroyed.
  void StartPage(const std::string& url);
  // A finished load of the page shown now with `status`.
  void FinishPage(int32_t status);
  void FailPage(int32_t code, const std::string& message);
  // The page navigates: a registered scheme becomes a message (when a handler listens), any other
  // address is loaded. Answers whether a message was delivered.
  bool Navigate(const std::string& url);
  void PressKey(int32_t key_code);
  // The user closes the view natively; answers the owner's reply.
  bool RequestClose();

  const std::string& HostName() const { return host_name_; }
  bool Destroyed() const { return destroyed_; }
  bool Showing() const { return showing_; }
  const WebViewSwitches& Switches() const { return switches_; }
  const std::set<std::string>& Schemes() const { return schemes_; }

  std::vector<std::string> calls;
  // What the next scripts answer.
  std::string script_result = "0";

 private:
  std::string host_name_;
  WebViewHandlers handlers_;
  WebViewSwitches switches_;
  std::set<std::string> schemes_;
  std::vector<std::string> history_;
  bool showing_ = false;
  bool destroyed_ = false;
};

class DesktopWebViewPlugin final : public IWebViewPlugin {
 public:
  std::shared_ptr<IWebViewPluginView> CreateView(engine::GameObject& host) override;
  // Every view made, oldest first.
  std::vector<std::shared_ptr<DesktopWebView>> views;
  // The newest view; null before the first.
  DesktopWebView* Last() const { return views.empty() ? nullptr : views.back().get(); }
};

// The world's plugin: a desktop one unless another was installed; null when null was installed.
IWebViewPlugin* WebViewPluginOf(engine::World& world);
void InstallWebViewPlugin(engine::World& world, std::shared_ptr<IWebViewPlugin> plugin);

}  // namespace native
