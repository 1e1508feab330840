/*
 * Turns messages from the mailbox pages into typed requests and builds the article addresses and
 * the web view for those pages. ReadMailboxPageRequest picks the kind by scheme and checks a path
 * before copying it, so a refused message stays kNone with empty fields. NewsArticleUri splits a
 * path at the same slashes but validates nothing, so it relies on that earlier check.
 */
#include "services/mailbox_pages.h"

#include "core/config/defines.h"

namespace services {

namespace {

bool IsUnreserved(char c) {
  // '%' is not in the set, so a segment carrying an encoded slash such as "%2F" is refused.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

bool IsPlainSegment(std::string_view segment) {
  if (segment.empty() || segment == "." || segment == "..") return false;
  for (const char c : segment) {
    if (!IsUnreserved(c)) return false;
  }
  return true;
}

bool IsNewsPath(const std::string& path) {
  if (path.empty() || path.size() > kMaxNewsPathBytes) return false;
  size_t begin = 0;
  while (true) {
    const size_t end = path.find('/', begin);
    // When no slash is left, end is npos, which as a length takes the rest of the path. "a/b"
    // passes, while "/a", "a/" and "a//b" each produce an empty segment and fail.
    if (!IsPlainSegment(std::string_view(path).substr(begin, end == std::string::npos ? end : end - begin))) {
      return false;
    }
    if (end == std::string::npos) return true;
    begin = end + 1;
  }
}

}  // namespace

MailboxPageRequest ReadMailboxPageRequest(const WebView::WebViewMessage& message) {
  MailboxPageRequest request;
  if (message.Scheme == core::Defines::mailboxClaimScheme) {
    // A claim must be a single segment, so an id containing a slash is refused as well as one over
    // the length limit.
    if (message.Path.size() <= kMaxMailIdBytes && IsPlainSegment(message.Path)) {
      request.kind = MailboxPageRequest::Kind::kClaim;
      request.mail_id = message.Path;
    }
  } else if (message.Scheme == core::Defines::mailboxBackScheme) {
    request.kind = MailboxPageRequest::Kind::kBack;
  } else if (message.Scheme == core::Defines::mailboxNewsScheme) {
    if (IsNewsPath(message.Path)) {
      request.kind = MailboxPageRequest::Kind::kOpenNews;
      request.news_path = message.Path;
    }
  }
  return request;
}

std::string NewsArticleUri(const std::string& main_html_uri, const std::string& news_path) {
  std::string address = main_html_uri;
  size_t begin = 0;
  while (true) {
    const size_t end = news_path.find('/', begin);
    address += "/" + core::PercentEncode(news_path.substr(begin, end == std::string::npos ? end : end - begin));
    if (end == std::string::npos) return address;
    begin = end + 1;
  }
}

WebView::Builder MailboxWebViewBuilder(engine::GameObject* host, const std::string& language_dictionary_json) {
  WebView::Builder builder;
  // These are the same three schemes that ReadMailboxPageRequest compares against; the two places
  // have to change together.
  builder.WithHostObject(host)
      .WithSupportedSchemes({std::string(core::Defines::mailboxClaimScheme),
                             std::string(core::Defines::mailboxNewsScheme),
                             std::string(core::Defines::mailboxBackScheme)})
      .WithOptions({WebView::Options::EnableBounceEffect, WebView::Options::OpenLinksInExternalBrowser})
      .WithBackgroundColor({0, 0, 0, 0})
      .WithCacheEnabled(true)
      .WithJavascriptParameters({{"langDict", language_dictionary_json}});
  return builder;
}

}  // namespace services
