/*
 * Drives one web view through loading, showing, hiding and teardown. Open builds the web view when
 * there is none and starts a load, which puts the loading indicator in the page's place; the web
 * view's events come back through the Handle methods, which keep _pageDepth and raise the view's
 * own events. A finished load does not show the page by itself: whoever listens to
 * OnPageLoadFinished calls Show.
 */
#include "ui/screens/social/inbox_view.h"

#include "services/mailbox_pages.h"

namespace social {

namespace {

template <typename T>
void SetActive(const engine::Weak<T>& component, bool active) {
  if (T* c = component.Get()) c->GetGameObject().SetActive(active);
}

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void InboxView::SetEnabled(bool enabled) {
  SetActive(enabledContent, enabled);
  SetActive(disabledContent, !enabled);
}

void InboxView::EnsureWebView() {
  // A web view that is still there keeps its subscriptions and depth, so opening again loads into
  // it instead of laying a second one on top.
  if (webView_) return;
  webView_ = services::MailboxWebViewBuilder(content.Get(), LanguageDictionary).Build(GetWorld());
  webViewSubscriptions_.clear();
  webViewSubscriptions_.push_back(webView_->OnMessageReceived.Subscribe(
      [this](const services::WebView::WebViewMessage& message) { HandleMessage(message); }));
  webViewSubscriptions_.push_back(
      webView_->OnPageLoad.Subscribe([this](const std::string& url) { HandlePageLoad(url); }));
  webViewSubscriptions_.push_back(
      webView_->OnPageLoadFail.Subscribe([this](const std::optional<std::string>& url) { HandlePageLoadFail(url); }));
  webViewSubscriptions_.push_back(webView_->OnKeyCodeReceived.Subscribe([this](int32_t code) { HandleKeyCode(code); }));
  _pageDepth = 0;
}

void InboxView::Open() {
  if (ui::Button* button = refreshButton.Get()) {
    // Open runs again after each refresh; without clearing the old listener, one press would
    // refresh several times.
    button->RemoveAllListeners();
    button->AddListener([self = engine::Weak<InboxView>(this)] {
      if (InboxView* view = self.Get()) view->ClickedRefresh();
    });
  }
  EnsureWebView();
  webView_->Open();
  SetRefreshVisible(false);
  Load();
}

void InboxView::Load() {
  if (!Mailbox) return;
  Load(Mailbox->GetMainHtmlUri());
}

void InboxView::Load(const std::string& url) {
  if (!webView_) return;
  Hide();
  // A tab without a mailbox can still load a given url, with an empty query.
  const services::QueryParameters query = Mailbox ? Mailbox->GetParams() : services::QueryParameters{};
  webView_->Load(url, &query);
}

void InboxView::Show(float time) {
  if (webView_) webView_->Show(true, time);
  SetLoadingVisible(false);
}

void InboxView::Hide() {
  if (webView_) webView_->Hide();
  SetLoadingVisible(true);
}

void InboxView::Close() {
  DestroyWebView();
  SetLoadingVisible(false);
}

void InboxView::DestroyWebView() {
  // Handlers go first, so nothing the web view raises while closing comes back into this view.
  webViewSubscriptions_.clear();
  if (webView_) webView_->Close();
  webView_.reset();
}

void InboxView::ClickedRefresh() {
  DestroyWebView();
  SetLoadingVisible(false);
  Open();
}

bool InboxView::Back() {
  if (!CanGoBack()) return false;
  --_pageDepth;
  webView_->GoBack();
  return true;
}

bool InboxView::CanGoBack() const { return webView_ && webView_->CanGoBack(); }

void InboxView::SetRefreshVisible(bool visible) { SetActive(refreshButton, visible); }

void InboxView::SetLoadingVisible(bool visible) {
  SetActive(spinnerImage, visible);
  SetActive(loadingText, visible);
}

void InboxView::EnableBack() {
  if (framework::effects::FxActionPlayer* player = backButtonTransition.Get()) player->Play();
}

void InboxView::DisableBack() {
  if (framework::effects::FxActionPlayer* player = backButtonTransition.Get()) player->PlayReverse();
}

void InboxView::HandlePageLoad(const std::string& /*url*/) {
  ++_pageDepth;
  // The page is still hidden here and the spinner still on; a listener's Show changes both.
  OnPageLoadFinished.Raise(true);
}

void InboxView::HandlePageLoadFail(const std::optional<std::string>& /*url*/) {
  SetLoadingVisible(false);
  SetRefreshVisible(true);
  OnPageLoadFinished.Raise(false);
}

void InboxView::HandleMessage(const services::WebView::WebViewMessage& message) {
  const services::MailboxPageRequest request = services::ReadMailboxPageRequest(message);
  switch (request.kind) {
    case services::MailboxPageRequest::Kind::kClaim:
      OnClaimReward.Raise(request.mail_id);
      break;
    case services::MailboxPageRequest::Kind::kBack:
      Back();
      break;
    case services::MailboxPageRequest::Kind::kOpenNews:
      OnOpenNews.Raise(request.news_path);
      break;
    case services::MailboxPageRequest::Kind::kNone:
      break;
  }
}

void InboxView::HandleKeyCode(int32_t code) {
  if (code != kAndroidBackKey) return;
  // At depth 2 the key returns to depth 1; at depth 1 it resets the count to 0 and asks for home.
  // Only kAndroidBackKey gets this far.
  if (_pageDepth > 1) {
    --_pageDepth;
    if (webView_) webView_->GoBack();
    return;
  }
  _pageDepth = 0;
  OnBackHome.Raise();
}

}  // namespace social
