// Short texts from outside, the first byte picking the reader: cluster
// routes, signed-request endpoints, web-view messages and the mailbox pages
// read from them, the sound project, build info, the stored dates and spans,
// colours, identifiers and hashes, and the backend's dates and durations.
// Each ends in a value, none or the format error its contract names; a value
// with a text form reads back from it unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/json_object_extensions.h"
#include "core/unique_id.h"
#include "metagame/models/metagame_utils.h"
#include "platform/audio/sound_project.h"
#include "platform/engine/hash128.h"
#include "platform/engine/html_color.h"
#include "platform/native/web_view_plugin.h"
#include "platform/veskel/cluster/cluster_types.h"
#include "server/rooms/aws4_signer_base.h"
#include "services/framework/build_info.h"
#include "services/framework/text_parsing.h"
#include "services/framework/time_text.h"
#include "services/mailbox_pages.h"

namespace {

void Routes(std::string_view text) {
  const auto route = veskel::cluster::Route::Parse(text);
  if (route && veskel::cluster::Route::Parse(route->ToString()) != route) __builtin_trap();
  if (const auto endpoint = server::rooms::EndpointUri::Parse(text)) (void)endpoint->HostHeader();
}

void WebViewMessages(const std::string& text) {
  const native::WebViewPluginMessage plugin = native::ParseWebViewPluginMessage(text);
  const services::WebView::WebViewMessage message{plugin.raw_message, plugin.scheme, plugin.path, plugin.args};
  (void)services::ReadMailboxPageRequest(message);
}

void StoredTimes(std::string_view text) {
  if (const auto instant = services::ParseDateText(text)) {
    if (services::ParseDateText(services::FormatRoundTrip(*instant)) != instant) __builtin_trap();
    (void)services::FormatWholeSeconds(*instant);
  }
  if (const auto span = services::ParseTimeSpan(text)) {
    if (services::ParseTimeSpan(services::FormatTimeSpan(*span)) != span) __builtin_trap();
  }
  (void)services::ParseBooleanText(text);
  (void)services::ParseIntegerText(text);
}

void Identifiers(std::string_view text) {
  if (const auto colour = engine::ParseHtmlColor(text)) (void)colour->r;
  core::UniqueId id;
  if (core::UniqueId::TryParse(text, id) && core::UniqueId::Parse(id.ToString()) != id) __builtin_trap();
  const engine::Hash128 hash = engine::Hash128::Parse(text);
  if (engine::Hash128::Parse(hash.ToString()) != hash) __builtin_trap();
}

// Each throws core::JsonFormatError for a text it refuses.
void BackendTimes(std::string_view text) {
  using metagame::MetagameUtils;
  const auto attempt = [](auto read) {
    try {
      read();
    } catch (const core::JsonError&) {
    }
  };
  attempt([&] { (void)MetagameUtils::SecondsSinceStringDate(text); });
  attempt([&] { (void)MetagameUtils::SecondsSinceStringDateWithMillis(text); });
  attempt([&] { (void)MetagameUtils::ParseStringGoDuration(text); });
  attempt([&] { (void)MetagameUtils::ParseCompactDuration(text); });
  attempt([&] { (void)MetagameUtils::ParseTimeSpanText(text); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 7) {
    case 0:
      Routes(text);
      break;
    case 1:
      WebViewMessages(text);
      break;
    case 2:
      (void)audio::ParseSoundProject(text);
      break;
    case 3:
      (void)services::ParseBuildInfo(text);
      break;
    case 4:
      StoredTimes(text);
      break;
    case 5:
      Identifiers(text);
      break;
    case 6:
      BackendTimes(text);
      break;
  }
  return 0;
}
