#pragma once

// WebView shows a web page over the rectangle of a scene object through the
// world's web-view plugin. The page talks back by navigating to the URL
// schemes the builder registers (delivered as messages, not loaded), gets
// its start-up parameters through the JavaScript call "main({...});" after
// every load that finishes with status 200, and is replaced by the fail
// HTML when a load finishes with another status.
//
// Closed (no view) -> open (Open: a new plugin view, OnOpen) -> showing or
// hidden (Show, Hide) -> closed (Close: view destroyed, OnClose); it can be
// opened again with the same settings. Message listeners are connected when
// the view is created: one added later hears nothing until the next Open.
// Load percent-encodes the query's keys and values. Every operation first
// checks IsSupported (Android API level above 20) and otherwise only logs
// "WebView is disabled!". The view is destroyed with the WebView, and no
// event is raised once a listener destroyed it. Frame-loop only.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/native/web_view_plugin.h"
#include "services/mailbox.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace services {

class WebView {
 public:
  // Flags. Do not change the numbers.
  enum class Options : int32_t {
    None = 0,
    ShowLoadingSpinner = 1,
    EnableBounceEffect = 2,
    EnableZoom = 4,
    EnableVerticalScrollbar = 8,
    EnableHorizontalScrollbar = 16,
    OpenLinksInExternalBrowser = 32,
    // Not a bit of its own: the plugin's back button is on whenever any of bounce, horizontal
    // scroll bar or external links is set.
    EnableBackButton = 50,
  };

  struct Color {
    float r = 0, g = 0, b = 0, a = 0;
  };

  struct WebViewMessage {
    std::string RawMessage;
    std::string Scheme;
    std::string Path;
    std::map<std::string, std::string> Args;
  };

  class Builder {
   public:
    Builder& WithHostObject(engine::GameObject* host);
    Builder& WithFailHtml(std::string html);
    Builder& WithSupportedSchemes(std::initializer_list<std::string> schemes);
    Builder& WithJavascriptParameters(QueryParameters parameters);
    // The union of `flags`; earlier options are dropped.
    Builder& WithOptions(std::initializer_list<Options> flags);
    Builder& WithBackgroundColor(Color color);
    Builder& WithAlpha(int32_t alpha);
    Builder& WithCacheEnabled(bool enabled);
    std::unique_ptr<WebView> Build(engine::World& world) const;

   private:
    friend class WebView;
    engine::Weak<engine::GameObject> host_;
    std::optional<std::string> fail_html_;
    std::vector<std::string> supported_schemes_;
    QueryParameters javascript_parameters_;
    int32_t options_ = 0;
    Color background_;
    int32_t alpha_ = 1;
    bool cache_enabled_ = false;
  };

  // The device's Android API level is above 20.
  static bool IsSupported(engine::World& world);

  ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  // Creates the plugin's view when there is none (nothing without a host object or a plugin),
  // then marks the web view open and raises OnOpen.
  void Open();
  // Only while open: clears the plugin's cache unless enabled, then loads
  // `url` + "?" + the encoded pairs joined with "&" (null: none).
  void Load(const std::string& url, const QueryParameters* query);
  // Only while open and not showing.
  void Show(bool fade, float duration_s);
  // Only while showing: hidden without fade over 0.4 s.
  void Hide();
  // Only with a view: hides it when showing, destroys it, raises OnClose.
  void Close();
  bool CanGoBack();
  void GoBack();

  bool IsOpen() const { return is_open_; }
  bool IsShowing() const { return is_showing_; }
  int32_t OptionBits() const { return builder_.options_; }

  engine::Event<const WebViewMessage&> OnMessageReceived;
  engine::Event<const std::string&> OnPageWillLoad;
  engine::Event<const std::string&> OnPageLoad;
  engine::Event<const std::optional<std::string>&> OnPageLoadFail;
  engine::Event<> OnOpen;
  engine::Event<> OnShow;
  engine::Event<> OnHide;
  engine::Event<> OnClose;
  engine::Event<int32_t> OnKeyCodeReceived;

 private:
  WebView(engine::World& world, Builder settings);
  // False (after the log line) on an unsupported device.
  bool Supported() const;
  void CreateView();
  void OnFinished(int32_t status, const std::string& url);
  std::string JavascriptParametersText() const;

  // Fixed after construction.
  engine::World& world_;
  Builder builder_;
  // Lets the plugin's handlers see that the web view is gone.
  std::shared_ptr<WebView*> self_;

  // Frame-loop state.
  std::shared_ptr<native::IWebViewPluginView> view_;
  bool is_open_ = false;
  bool is_showing_ = false;
};

}  // namespace services
