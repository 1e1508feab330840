#include "core/json/bounded_json.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

namespace {

bool WithinDepth(std::string_view text, int max_depth) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// Builds the value the library's own parser builds, with the same member order and the same answer to a key given
// twice (the first one's place, the last one's value), in time linear in the text: the library's ordered object
// looks a key up by a search through its members, so inserting the members of a large object one by one costs the
// square of their number. Here an object's keys are searched through an index of their hashes once it has grown
// past a few members.
class LinearDomBuilder {
 public:
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;
  // The ordered object's members as the vector they are, without its searching lookups.
  using Members = Json::object_t::Container;

  explicit LinearDomBuilder(Json& root) : root_(root) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const string_t& /*text*/) { return Add(value); }
  bool string(string_t& value) { return Add(std::move(value)); }
  bool binary(binary_t& value) { return Add(std::move(value)); }
  bool start_object(std::size_t /*size*/) {
    open_.push_back(Open{Place(Json::value_t::object), {}});
    return true;
  }
  bool key(string_t& key) {
    Open& object = open_.back();
    Members& members = object.value->get_ref<Json::object_t&>();
    const std::size_t hash = std::hash<string_t>{}(key);
    if (const std::optional<std::size_t> at = Find(object, members, key, hash)) {
      element_ = &members[*at].second;
      return true;
    }
    members.emplace_back(std::move(key), nullptr);
    if (!object.index.empty() || members.size() == kIndexFrom) Index(object, members, hash);
    element_ = &members.back().second;
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t /*size*/) {
    open_.push_back(Open{Place(Json::value_t::array), {}});
    return true;
  }
  bool end_array() { return Close(); }
  template <typename Exception>
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& /*error*/) {
    return false;
  }

 private:
  // Why 16: below it a search through the members is as quick as a hash, and small objects, most of them, carry
  // no index.
  static constexpr std::size_t kIndexFrom = 16;

  struct Open {
    Json* value;
    // Hash of a key to its member's position; filled once the object has kIndexFrom members.
    std::unordered_multimap<std::size_t, std::size_t> index;
  };

  static std::optional<std::size_t> Find(const Open& object, const Members& members, const string_t& key,
                                         std::size_t hash) {
    if (object.index.empty()) {
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].first == key) return i;
      }
      return std::nullopt;
    }
    const auto [first, last] = object.index.equal_range(hash);
    for (auto it = first; it != last; ++it) {
      if (members[it->second].first == key) return it->second;
    }
    return std::nullopt;
  }

  // Records the last member, or, when the object just reached kIndexFrom members, every member.
  static void Index(Open& object, const Members& members, std::size_t last_hash) {
    if (object.index.empty()) {
      for (std::size_t i = 0; i + 1 < members.size(); ++i) {
        object.index.emplace(std::hash<string_t>{}(members[i].first), i);
      }
    }
    object.index.emplace(last_hash, members.size() - 1);
  }

  // Puts `value` where the text has it: the root, the next element of the open array, or the member of the last
  // key. The value's address stays valid while it is open: its parent grows only after it is closed.
  template <typename Value>
  Json* Place(Value&& value) {
    if (open_.empty()) {
      root_ = Json(std::forward<Value>(value));
      return &root_;
    }
    Json& parent = *open_.back().value;
    if (parent.is_array()) {
      Json::array_t& elements = parent.get_ref<Json::array_t&>();
      elements.emplace_back(std::forward<Value>(value));
      return &elements.back();
    }
    *element_ = Json(std::forward<Value>(value));
    return element_;
  }

  template <typename Value>
  bool Add(Value&& value) {
    Place(std::forward<Value>(value));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<Open> open_;
  Json* element_ = nullptr;
};

}  // namespace

std::optional<Json> ParseBoundedJson(std::string_view text, int max_depth) {
  if (!WithinDepth(text, max_depth)) return std::nullopt;
  Json value;
  LinearDomBuilder builder(value);
  if (!Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/false)) {
    return std::nullopt;
  }
  return value;
}

std::optional<Json> ParseBoundedJsonObject(std::string_view text, int max_depth) {
  std::optional<Json> value = ParseBoundedJson(text, max_depth);
  if (!value || !value->is_object()) return std::nullopt;
  return value;
}

}  // namespace core
