/*
 * Registers three GET routes on a loopback server: a JSON description of a language's strings
 * table, the table file itself, and one fixed picture for whatever path follows the pictures
 * prefix. A client asks for the description and then follows the url in it to the table route;
 * both read the folder again at each request, so an edited table shows at once. The description
 * and picture handlers also raise a counter under the mutex, which the two const getters lock from
 * the caller's thread.
 */
#include "testing/content_hosts_stand_in.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace testing_support {
namespace {

// A 1x1 RGB PNG.
constexpr std::array<uint8_t, 69> kPicture = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00,
    0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf0, 0x9a, 0x70, 0x13, 0x00, 0x02, 0xdb, 0x01, 0xb4, 0x3e,
    0x79, 0x52, 0xd6, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A language tag becomes a file name: letters, digits and '-' only, so no query reaches outside the folder.
bool IsLanguageTag(const std::string& language) {
  // std::all_of is true for an empty string, so emptiness needs its own test. The cast keeps
  // std::isalnum defined for bytes above 127, which are negative where char is signed.
  return !language.empty() && language.size() <= 35 && std::all_of(language.begin(), language.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
  });
}

// A file that cannot be opened gives nullopt, an empty one gives an empty string. Binary mode
// keeps the bytes as stored, so the size is that of the file.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

// The routes capture `this` while the object is still being built; the folder, the mutex and the
// counters are declared before server_, so they exist by then.
ContentHostsStandIn::ContentHostsStandIn(std::filesystem::path strings_folder, int port)
    : strings_folder_(std::move(strings_folder)),
      server_([this](httplib::Server& server) { Mount(server); }, port, "the content hosts' stand-in") {}

std::string ContentHostsStandIn::RemoteAssetsUrl() const {
  // Url() ends in '/', which the joins with "strings/" and kPicturesPath rely on; here it is cut
  // off.
  std::string url = server_.Url();
  url.pop_back();
  return url;
}

void ContentHostsStandIn::Mount(httplib::Server& server) {
  server.Get(kDescriptionPath, [this](const httplib::Request& request, httplib::Response& response) {
    {
      // Counted before the language is looked at, so a request answered 404 counts too.
      std::lock_guard<std::mutex> guard(mutex_);
      ++descriptions_;
    }
    const std::string language = request.get_param_value("language");
    const std::optional<std::string> table =
        IsLanguageTag(language) ? ReadFile(strings_folder_ / (language + ".json")) : std::nullopt;
    if (!table) {
      response.status = 404;
      return;
    }
    const std::optional<std::string> metadata = ReadFile(strings_folder_ / "localization_metadata.json");
    // With exceptions off, malformed text parses to a discarded value. That, a missing file and a
    // non-object all end as {}, and the strings version is then "1.0".
    nlohmann::json versions = metadata ? nlohmann::json::parse(*metadata, nullptr, false) : nlohmann::json();
    if (!versions.is_object()) versions = nlohmann::json::object();
    const nlohmann::json description = {
        {"url", server_.Url() + "strings/" + language + ".json"},
        {"language", language},
        {"version", 1},
        {"assetSize", table->size()},
        {"metadata", {{"orvo_i18n_version", versions.value("orvo_i18n_version", "1.0")}}},
    };
    response.set_content(description.dump(), "application/json");
  });
  // The group takes neither '.' nor '/', so the name it yields stays inside the folder.
  server.Get(R"(/strings/([A-Za-z0-9-]+)\.json)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> table = ReadFile(strings_folder_ / (request.matches[1].str() + ".json"));
    if (!table) {
      response.status = 404;
      return;
    }
    response.set_content(*table, "application/json");
  });
  server.Get(std::string("/") + kPicturesPath + ".*", [this](const httplib::Request&, httplib::Response& response) {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      ++pictures_;
    }
    response.set_content(std::string(kPicture.begin(), kPicture.end()), "image/png");
  });
}

size_t ContentHostsStandIn::Descriptions() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return descriptions_;
}

size_t ContentHostsStandIn::Pictures() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return pictures_;
}

}  // namespace testing_support
