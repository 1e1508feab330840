#pragma once

// InboxView is one inbox tab's page: the mailbox service's page in a web
// view laid over the content object, with a loading indicator (spinner and
// text), a refresh button shown after a failed load, and the enabled and
// disabled contents. The web view exists from Open until Close, Destroy or
// a refresh; _pageDepth counts the pages it loaded less those gone back.
// What the page asks (a claim, a news article, one page back) is read by
// services::ReadMailboxPageRequest: anything else asks nothing. The device's
// back key goes back one page above depth 1, else raises OnBackHome.
// Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "services/mailbox.h"
#include "services/web_view.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"

namespace social {

class InboxView : public framework::CanvasView {
 public:
  static constexpr int32_t kAndroidBackKey = 4;

  // ---- Template fields ----
  engine::Weak<ui::Text> loadingText;
  engine::Weak<engine::GameObject> content;
  engine::Weak<engine::GameObject> enabledContent;
  engine::Weak<engine::GameObject> disabledContent;
  engine::Weak<ui::Button> refreshButton;
  engine::Weak<ui::Image> spinnerImage;
  engine::Weak<framework::effects::FxActionPlayer> backButtonTransition;

  // Set by the controller: the tab's page mailbox (may be null: no page) and the page's texts as JSON object text.
  services::Mailbox* Mailbox = nullptr;
  std::string LanguageDictionary = "{}";

  engine::Event<> OnUpdate;
  engine::Event<bool> OnPageLoadFinished;
  engine::Event<const std::string&> OnClaimReward;
  engine::Event<const std::string&> OnOpenNews;
  engine::Event<> OnBackHome;

  void Update() override { OnUpdate.Raise(); }
  void OnDestroy() override { DestroyWebView(); }

  void SetEnabled(bool enabled);
  // A web view when there is none, opened, the refresh button hidden, then Load.
  void Open();
  // The main page (or `url`) with the mailbox's query, the page hidden meanwhile; nothing without a web view.
  void Load();
  void Load(const std::string& url);
  void Show(float time);
  void Hide();
  void Close();
  // The web view's handlers removed, the web view closed and dropped.
  void DestroyWebView();
  void ClickedRefresh();
  // One page back when the web view can go back.
  bool Back();
  bool CanGoBack() const;
  void SetRefreshVisible(bool visible);
  void SetLoadingVisible(bool visible);
  void EnableBack();
  void DisableBack();

  void HandlePageLoad(const std::string& url);
  void HandlePageLoadFail(const std::optional<std::string>& url);
  void HandleMessage(const services::WebView::WebViewMessage& message);
  void HandleKeyCode(int32_t code);

  // ---- Test hooks ----
  int32_t PageDepth() const { return _pageDepth; }
  services::WebView* GetWebView() const { return webView_.get(); }

 private:
  void EnsureWebView();

  // Frame-loop state.
  int32_t _pageDepth = 0;
  std::unique_ptr<services::WebView> webView_;
  std::vector<engine::Subscription> webViewSubscriptions_;
};

}  // namespace social
