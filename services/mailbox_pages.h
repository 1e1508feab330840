#pragma once

// What the mailbox service's pages ask of the game through the web view's
// URL schemes, and the web view the inbox screen shows them in. Only the
// three schemes "volder-claim" (claim the rewards of the mail whose id is the
// path), "volder-new" (open the news article at the path) and "volder-back"
// (one page back) are read; a message of any other scheme, a claim whose id
// is not a plain identifier and an article path with an empty, "." or ".."
// segment or other characters than letters, digits and "-._~" ask nothing.
// Stateless.

#include <string>

#include "services/mailbox.h"
#include "services/web_view.h"

namespace engine {
class GameObject;
}

namespace services {

struct MailboxPageRequest {
  enum class Kind { kNone, kClaim, kBack, kOpenNews };
  Kind kind = Kind::kNone;
  // kClaim: the mail's id.
  std::string mail_id;
  // kOpenNews: the article's path below the main page.
  std::string news_path;
};

// Why 128 and 512: the service's ids and article paths are far shorter.
inline constexpr size_t kMaxMailIdBytes = 128;
inline constexpr size_t kMaxNewsPathBytes = 512;

MailboxPageRequest ReadMailboxPageRequest(const WebView::WebViewMessage& message);

// The article's address: the main page, "/", then the path with each segment percent-encoded.
std::string NewsArticleUri(const std::string& main_html_uri, const std::string& news_path);

// The inbox screen's web view over `host`: the three schemes, bounce and external links (and so
// the back button), a transparent background, the cache on, and the JavaScript parameter
// "langDict" holding `language_dictionary_json`.
WebView::Builder MailboxWebViewBuilder(engine::GameObject* host, const std::string& language_dictionary_json);

}  // namespace services
