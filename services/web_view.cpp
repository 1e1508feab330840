/*
 * Drives one plugin view at a time from the settings stored in the builder. CreateView wires the
 * plugin's callbacks to the WebView through self_, a shared cell that holds its address until the
 * destructor clears it. Open, Show, Hide and Close update the flags before they raise their event,
 * because a listener may call back in or destroy the WebView. Code that still needs a member after
 * an event checks the cell first.
 */
#include "services/web_view.h"

#include "core/config/defines.h"
#include "core/json/json_object_extensions.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "services/device_info.h"

namespace services {

namespace {

// Why 0.4 s: the plugin's usual hide duration.
constexpr float kHideDurationS = 0.4f;

// One shared bit is enough. With options 2 (bounce), EnableBackButton gives 2 & 50 = 2, so it
// counts as set; with options 4 (zoom) it gives 4 & 50 = 0.
bool Has(int32_t options, WebView::Options flag) { return (options & static_cast<int32_t>(flag)) != 0; }

}  // namespace

WebView::Builder& WebView::Builder::WithHostObject(engine::GameObject* host) {
  host_ = host;
  return *this;
}
WebView::Builder& WebView::Builder::WithFailHtml(std::string html) {
  fail_html_ = std::move(html);
  return *this;
}
WebView::Builder& WebView::Builder::WithSupportedSchemes(std::initializer_list<std::string> schemes) {
  // Appends, so repeated calls add up, unlike the other setters, which replace the earlier value.
  supported_schemes_.insert(supported_schemes_.end(), schemes.begin(), schemes.end());
  return *this;
}
WebView::Builder& WebView::Builder::WithJavascriptParameters(QueryParameters parameters) {
  javascript_parameters_ = std::move(parameters);
  return *this;
}
WebView::Builder& WebView::Builder::WithOptions(std::initializer_list<Options> flags) {
  options_ = 0;
  for (const Options flag : flags) options_ |= static_cast<int32_t>(flag);
  return *this;
}
WebView::Builder& WebView::Builder::WithBackgroundColor(Color color) {
  background_ = color;
  return *this;
}
WebView::Builder& WebView::Builder::WithAlpha(int32_t alpha) {
  alpha_ = alpha;
  return *this;
}
WebView::Builder& WebView::Builder::WithCacheEnabled(bool enabled) {
  cache_enabled_ = enabled;
  return *this;
}
std::unique_ptr<WebView> WebView::Builder::Build(engine::World& world) const {
  // Copies the builder, which can be changed or built from again without affecting this web view.
  // Plain new is used because the constructor is private and std::make_unique could not reach it.
  return std::unique_ptr<WebView>(new WebView(world, *this));
}

WebView::WebView(engine::World& world, Builder settings)
    : world_(world), builder_(std::move(settings)), self_(std::make_shared<WebView*>(this)) {}

// The cell is cleared before the view is destroyed, so a callback that arrives during or after
// Destroy finds null. Neither OnHide nor OnClose is raised on this path.
WebView::~WebView() {
  *self_ = nullptr;
  if (view_) view_->Destroy();
}

bool WebView::IsSupported(engine::World& world) { return DeviceInfo::SystemSdkInt(world) > 20; }

bool WebView::Supported() const {
  if (IsSupported(world_)) return true;
  world_.GetConsole().Log("WebView is disabled!");
  return false;
}

void WebView::Open() {
  if (!Supported()) return;
  // An existing view is kept, so calling Open again does not reload anything, but OnOpen is raised
  // again. When creation fails, the web view stays closed and no event is raised.
  if (!view_) CreateView();
  if (!view_) return;
  is_open_ = true;
  OnOpen.Raise();
}

void WebView::CreateView() {
  // The host is looked up anew for each view, since it is held weakly and may be gone by the time
  // of a later Open.
  engine::GameObject* host = builder_.host_.Get();
  native::IWebViewPlugin* plugin = native::WebViewPluginOf(world_);
  if (!host || !plugin) {
    world_.GetConsole().LogWarning("WebView has no host object or no web-view plugin");
    return;
  }
  view_ = plugin->CreateView(*host);
  if (!view_) return;
  view_->UpdateFrame();

  // The handlers hold the cell weakly instead of capturing `this`, which would dangle if the
  // plugin called one after the WebView was destroyed.
  std::weak_ptr<WebView*> weak = self_;
  // The live web view behind a handler, or null once it is gone.
  auto live = [weak]() -> WebView* {
    const auto self = weak.lock();
    return self ? *self : nullptr;
  };
  native::WebViewHandlers handlers;
  handlers.on_started = [live](const std::string& url) {
    if (WebView* self = live()) self->OnPageWillLoad.Raise(url);
  };
  handlers.on_error = [live](int32_t code, const std::string& message) {
    WebView* self = live();
    if (!self) return;
    self->world_.GetConsole().LogWarning("Failed with status " + std::to_string(code) + " to load " +
                                         (self->view_ ? self->view_->Url() : "") + " with message: " + message);
    // No URL is passed, which lets listeners tell this path from a page that finished with a bad
    // status. The fail HTML is not loaded here either.
    self->OnPageLoadFail.Raise(std::nullopt);
  };
  handlers.on_finished = [live](int32_t status, const std::string& url) {
    if (WebView* self = live()) self->OnFinished(status, url);
  };
  // Tested once per view: with no listener at this moment the handler stays empty for the life of
  // the view.
  if (OnMessageReceived.Count() > 0) {
    handlers.on_message = [live](const native::WebViewPluginMessage& message) {
      if (WebView* self = live()) {
        self->OnMessageReceived.Raise(WebViewMessage{message.raw_message, message.scheme, message.path, message.args});
      }
    };
  }
  handlers.should_close = [live] {
    // Close has already destroyed the view when the handler answers true.
    if (WebView* self = live()) self->Close();
    return true;
  };
  handlers.on_key_code = [live](int32_t code) {
    if (WebView* self = live()) self->OnKeyCodeReceived.Raise(code);
  };
  view_->SetHandlers(std::move(handlers));

  for (const std::string& scheme : builder_.supported_schemes_) view_->AddUrlScheme(scheme);

  const int32_t options = builder_.options_;
  native::WebViewSwitches switches;
  switches.show_spinner_while_loading = Has(options, Options::ShowLoadingSpinner);
  switches.bounces = Has(options, Options::EnableBounceEffect);
  switches.zoom = Has(options, Options::EnableZoom);
  switches.horizontal_scroll_bar = Has(options, Options::EnableHorizontalScrollbar);
  switches.vertical_scroll_bar = Has(options, Options::EnableVerticalScrollbar);
  switches.open_links_in_external_browser = Has(options, Options::OpenLinksInExternalBrowser);
  switches.back_button = Has(options, Options::EnableBackButton);
  switches.link_callout = false;
  switches.background[0] = builder_.background_.r;
  switches.background[1] = builder_.background_.g;
  switches.background[2] = builder_.background_.b;
  switches.background[3] = builder_.background_.a;
  switches.alpha = static_cast<float>(builder_.alpha_);
  view_->Apply(switches);
}

std::string WebView::JavascriptParametersText() const {
  core::Json object = core::Json::object();
  // A key that occurs twice keeps its last value. The `replace` handler substitutes invalid UTF-8
  // instead of letting dump throw.
  for (const auto& [key, value] : builder_.javascript_parameters_) object[key] = value;
  // ASCII only: U+2028 and U+2029 inside a string would end the script's line.
  return object.dump(-1, ' ', true, core::Json::error_handler_t::replace);
}

void WebView::OnFinished(int32_t status, const std::string& url) {
  if (status == 200) {
    std::weak_ptr<WebView*> weak = self_;
    // The callback may run after the WebView is gone, hence the weak cell. A result other than "0"
    // is only logged; the page still counts as loaded.
    view_->EvaluateJavaScript("main(" + JavascriptParametersText() + ");", [weak](const std::string& result) {
      const auto self = weak.lock();
      if (self && *self && result != "0") (*self)->world_.GetConsole().Log("Failed to add placeholders to WebView.");
    });
    world_.GetConsole().Log("Showing WebView instance for url " + url);
    OnPageLoad.Raise(url);
    return;
  }
  world_.GetConsole().LogWarning("Failed with status " + std::to_string(status) + " to load " + url);
  // This copy keeps the cell itself alive if a listener destroys the WebView. `*self` has to be
  // tested before view_, which is a member and would then no longer exist; view_ is tested because
  // the listener may have closed it.
  const auto self = self_;
  OnPageLoadFail.Raise(url);
  if (*self && view_ && builder_.fail_html_) view_->LoadHTMLString(*builder_.fail_html_, "");
}

void WebView::Load(const std::string& url, const QueryParameters* query) {
  if (!Supported() || !view_ || !is_open_) return;
  if (!builder_.cache_enabled_) view_->CleanCache();
  std::string address = url + "?";
  if (query) {
    bool first = true;
    for (const auto& [key, value] : *query) {
      if (!first) address += '&';
      first = false;
      // Encoding keeps an "&" or "=" inside a value from being read as a separator; "p 1" becomes
      // "p%201".
      address += core::PercentEncode(key) + "=" + core::PercentEncode(value);
    }
  }
  view_->Load(address);
}

void WebView::Show(bool fade, float duration_s) {
  if (!Supported() || !view_ || !is_open_ || is_showing_) return;
  view_->Show(fade, duration_s);
  is_showing_ = true;
  OnShow.Raise();
}

void WebView::Hide() {
  if (!Supported() || !view_ || !is_open_ || !is_showing_) return;
  // Cleared first, so a listener of OnHide that calls Close does not cause a second hide.
  is_showing_ = false;
  view_->Hide(false, kHideDurationS);
  OnHide.Raise();
}

void WebView::Close() {
  if (!Supported() || !view_) return;
  const auto self = self_;
  if (is_showing_) Hide();
  // An OnHide listener may have destroyed the WebView; from here on members are used, so the cell
  // is checked first.
  if (!*self) return;
  is_open_ = false;
  if (view_) {
    // view_ is emptied before Destroy, so a call that comes back in meanwhile finds no view to act
    // on.
    std::shared_ptr<native::IWebViewPluginView> view = std::move(view_);
    view->Destroy();
  }
  OnClose.Raise();
}

bool WebView::CanGoBack() {
  if (!Supported()) return false;
  return view_ && view_->CanGoBack();
}

void WebView::GoBack() {
  if (Supported() && view_) view_->GoBack();
}

}  // namespace services
