/*
 * Walks the arguments in pairs of option and value. Numeric options are looked up in a table that
 * ties each name to a field and its bounds; the two text options have checks of their own. The
 * first bad argument ends the walk with its message, and a field not given keeps its default.
 */
#include "apps/duelpitch-load/options.h"

#include <arpa/inet.h>
#include <sched.h>

#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

namespace load_app {

namespace {

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, Number low, Number high) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing text: "30x" reads as 30 but stops at the x. The range is a
  // negated "inside" test because from_chars reads "nan" for a double, and NaN would pass a test
  // for being below or above the bounds.
  if (error != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high)) {
    return std::nullopt;
  }
  return value;
}

template <typename Number>
struct Flag {
  Number* target;
  Number low;
  Number high;
};

template <typename Number>
std::string Range(const Flag<Number>& flag) {
  std::ostringstream text;
  text << " takes a number from " << flag.low << " to " << flag.high;
  return text.str();
}

bool IsIpv4Address(const std::string& text) {
  in_addr address{};
  return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

// A name `ip netns` would give: a single path component.
bool IsNamespaceName(std::string_view name) {
  // The explicit length of 2 keeps the NUL in the searched set; without it the literal would end
  // after the slash.
  return !name.empty() && name.size() < 256 && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

std::variant<Options, std::string> ParseOptions(int argc, const char* const* argv) {
  Options options;
  using AnyFlag = std::variant<Flag<int32_t>, Flag<double>>;
  // Each target points into the local options, so a parsed number lands there directly. The
  // default -1 of --server-cpu is below its range: it stands only when the option is left out.
  const std::map<std::string_view, AnyFlag> flags = {
      {"--matches", Flag<int32_t>{&options.matches, 1, 2000}},
      {"--seconds", Flag<int32_t>{&options.seconds, 1, 3600}},
      {"--rate", Flag<int32_t>{&options.rate, 1, 1000}},
      {"--client-threads", Flag<int32_t>{&options.clientThreads, 1, 64}},
      {"--client-tick", Flag<double>{&options.clientTickMs, 0.01, 100.0}},
      {"--ramp", Flag<double>{&options.rampSeconds, 0.0, 600.0}},
      {"--server-cpu", Flag<int32_t>{&options.serverCpu, 0, CPU_SETSIZE - 1}},
      {"--refused", Flag<int32_t>{&options.refused, 0, 2000}}};
  for (int i = 1; i < argc; i += 2) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return std::string("help");
    if (arg == "--reliable") {
      options.reliable = true;
      --i;  // a switch takes no value
      continue;
    }
    const auto flag = flags.find(arg);
    const bool takes_text = arg == "--server-address" || arg == "--client-netns";
    if (flag == flags.end() && !takes_text) return "unknown option " + std::string(arg) + " (see --help)";
    if (i + 1 >= argc) return std::string(arg) + " takes a value (see --help)";
    const std::string_view value = argv[i + 1];
    if (arg == "--server-address") {
      options.serverAddress = value;
      if (!IsIpv4Address(options.serverAddress)) return std::string("--server-address takes an IPv4 address");
      continue;
    }
    if (arg == "--client-netns") {
      options.clientNetns = value;
      if (!IsNamespaceName(options.clientNetns)) return std::string("--client-netns takes a namespace's name");
      continue;
    }
    // Both text options have continued by now, so flag points at a table entry.
    const bool parsed = std::visit(
        [&](const auto& f) {
          const auto number = ParseNumber(value, f.low, f.high);
          if (number) *f.target = *number;
          return number.has_value();
        },
        flag->second);
    if (!parsed) return std::string(flag->first) + std::visit([](const auto& f) { return Range(f); }, flag->second);
  }
  // Waits for the end of the loop because the two options may come in either order. --refused 10
  // alone fails, against the default of 8 matches.
  if (options.refused > options.matches) return std::string("--refused takes at most the number of matches");
  return options;
}

}  // namespace load_app
