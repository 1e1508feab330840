/*
 * Turns JSON text into a SoundProject and answers look-ups on it. LoadSoundProject reads a file
 * and hands its bytes to ParseSoundProject, which checks the nesting, parses, and lets Read build
 * the value list by list. The readers pass the JSON location of each entry downwards and throw
 * ProjectError at the first bad one; ParseSoundProject turns that into a failed result. Look-ups
 * are linear scans that return pointers into the project's own vectors.
 */
#include "platform/audio/sound_project.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/engine/whole_file.h"

namespace audio {

namespace {

using Json = nlohmann::ordered_json;

// Why 16 MiB: a game's whole sound project is a few hundred kilobytes of JSON.
constexpr size_t kMaxProjectFileBytes = 16 * 1024 * 1024;

// Why 16: the project nests five levels; a hostile file cannot drive the parser's recursion.
constexpr int kMaxDepth = 16;

// Carries the reason out of nested readers in one step; ParseSoundProject catches it, so it does
// not reach callers.
struct ProjectError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The deepest nesting of arrays and objects in `text`, outside strings.
int NestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // Skips the escaped character, so that \" does not end the string and brackets after it
        // are not counted.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      // Unbalanced text can take the depth below 0; the parser refuses such text later. For
      // balanced text such as {"a":[1,[2]]} the deepest value is 3.
      --depth;
    }
  }
  return deepest;
}

// A missing key and a null both read as an empty list, which is what makes lists optional. The
// empty list is static because a reference is returned; otherwise the reference points into
// `object` and is good only while that lives. `where` is joined to the key directly, so it must be
// empty or end in a dot.
const Json& List(const Json& object, const char* key, const std::string& where) {
  static const Json kEmpty = Json::array();
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return kEmpty;
  if (!found->is_array()) throw ProjectError(where + key + " is not a list");
  return *found;
}

SoundId ReadId(const Json& value, const std::string& where) {
  // The parser stores only non-negative integers as unsigned, so -1, 1.0 and "5" are refused here.
  // The range is checked in 64 bits before the cast: 4294967296 would otherwise be cut down to 0,
  // which means none.
  if (!value.is_number_unsigned() || value.get<uint64_t>() == 0 ||
      value.get<uint64_t>() > std::numeric_limits<SoundId>::max()) {
    throw ProjectError(where + " is not an id from 1 to 4294967295");
  }
  return static_cast<SoundId>(value.get<uint64_t>());
}

// Reads the part that every kind of entry shares. Unknown keys are ignored, and an empty or
// repeated name is accepted, since entries are told apart by id alone.
SoundProject::Named ReadNamed(const Json& entry, const std::string& where) {
  if (!entry.is_object()) throw ProjectError(where + " is not an object");
  const auto name = entry.find("name");
  if (name == entry.end() || !name->is_string()) throw ProjectError(where + ".name is not a text");
  const auto id = entry.find("id");
  if (id == entry.end()) throw ProjectError(where + ".id is missing");
  return {name->get<std::string>(), ReadId(*id, where + ".id")};
}

// Covers one list at a time, so a bank and an event may share an id.
template <typename T>
void RequireUnique(const std::vector<T>& entries, const std::string& where) {
  std::set<SoundId> seen;
  for (const T& e : entries) {
    if (!seen.insert(e.id).second) throw ProjectError(where + " repeat the id " + std::to_string(e.id));
  }
}

// Gives each element its location, such as "events[2]", for use in error texts. Nested lists
// extend it, as in "dialogueEvents[0].arguments[1].values". Entries keep the file's order, and ids
// are compared once all of them are read.
template <typename T, typename Read>
std::vector<T> ReadList(const Json& object, const char* key, const std::string& where, Read read) {
  std::vector<T> out;
  const Json& list = List(object, key, where);
  for (size_t i = 0; i < list.size(); ++i) out.push_back(read(list[i], where + key + "[" + std::to_string(i) + "]"));
  RequireUnique(out, where + key);
  return out;
}

SoundProject::Group ReadGroup(const Json& entry, const std::string& where, const char* members_key) {
  SoundProject::Group group;
  // Assigns only the Named base of the group, its name and id, and leaves the members to the next
  // line.
  static_cast<SoundProject::Named&>(group) = ReadNamed(entry, where);
  group.members = ReadList<SoundProject::Named>(entry, members_key, where + ".", ReadNamed);
  return group;
}

// The pointer leads into `entries`, so it holds only while that vector is neither changed nor
// destroyed. In a parsed project id 0 finds nothing, as ReadId refuses it.
template <typename T>
const T* ById(const std::vector<T>& entries, SoundId id) {
  for (const T& e : entries) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

SoundProject Read(const Json& doc) {
  if (!doc.is_object()) throw ProjectError("the project is not a JSON object");
  SoundProject p;
  // Banks come before events because the event reader looks each bank up in `p`.
  p.banks = ReadList<SoundProject::Named>(doc, "banks", "", ReadNamed);
  p.events = ReadList<SoundProject::Event>(doc, "events", "", [&](const Json& e, const std::string& where) {
    SoundProject::Event event;
    static_cast<SoundProject::Named&>(event) = ReadNamed(e, where);
    // Absent or null leaves the bank at 0, in no bank. A written 0 is an error, because ReadId
    // does not take it.
    if (const auto bank = e.find("bank"); bank != e.end() && !bank->is_null()) {
      event.bank = ReadId(*bank, where + ".bank");
      if (!p.Bank(event.bank)) throw ProjectError(where + ".bank names no bank");
    }
    return event;
  });
  // The three kinds of group differ only in the key of their member list, so one factory makes
  // their readers. The key pointer is captured as it is, so it must outlive the reader; string
  // literals do.
  const auto group_reader = [](const char* members_key) {
    return [members_key](const Json& e, const std::string& where) { return ReadGroup(e, where, members_key); };
  };
  p.state_groups = ReadList<SoundProject::Group>(doc, "stateGroups", "", group_reader("states"));
  p.switch_groups = ReadList<SoundProject::Group>(doc, "switchGroups", "", group_reader("switches"));
  p.parameters = ReadList<SoundProject::Parameter>(doc, "parameters", "", [](const Json& e, const std::string& where) {
    SoundProject::Parameter parameter;
    static_cast<SoundProject::Named&>(parameter) = ReadNamed(e, where);
    if (const auto value = e.find("default"); value != e.end() && !value->is_null()) {
      // Tested as a float, not as the parsed double: 1e39 is a valid JSON number but becomes
      // infinite as a float, and is refused.
      if (!value->is_number() || !std::isfinite(value->get<float>())) {
        throw ProjectError(where + ".default is not a finite number");
      }
      parameter.default_value = value->get<float>();
    }
    return parameter;
  });
  p.dialogue_events =
      ReadList<SoundProject::DialogueEvent>(doc, "dialogueEvents", "", [&](const Json& e, const std::string& where) {
        SoundProject::DialogueEvent event;
        static_cast<SoundProject::Named&>(event) = ReadNamed(e, where);
        // Arguments must be complete before the paths, which are checked against them by position.
        event.arguments = ReadList<SoundProject::Group>(e, "arguments", where + ".", group_reader("values"));
        const Json& paths = List(e, "paths", where + ".");
        for (size_t i = 0; i < paths.size(); ++i) {
          const std::string at = where + ".paths[" + std::to_string(i) + "]";
          const Json& entry = paths[i];
          if (!entry.is_object()) throw ProjectError(at + " is not an object");
          SoundProject::DialogueEvent::Path path;
          const Json& values = List(entry, "path", at + ".");
          // With one argument holding only the value 52, [52] passes, [52, 52] fails here and [53]
          // fails in the loop below. A missing path reads as empty, so it passes only for an event
          // without arguments.
          if (values.size() != event.arguments.size()) throw ProjectError(at + ".path does not name every argument");
          for (size_t v = 0; v < values.size(); ++v) {
            path.values.push_back(ReadId(values[v], at + ".path[" + std::to_string(v) + "]"));
            if (!event.arguments[v].Member(path.values.back())) {
              throw ProjectError(at + ".path[" + std::to_string(v) + "] is not a value of its argument");
            }
          }
          const auto node = entry.find("node");
          if (node == entry.end()) throw ProjectError(at + ".node is missing");
          // Nodes are not checked for repeats, so several paths may resolve to the same one.
          path.node = ReadId(*node, at + ".node");
          event.paths.push_back(std::move(path));
        }
        return event;
      });
  return p;
}

}  // namespace

const SoundProject::Named* SoundProject::Group::Member(SoundId member_id) const { return ById(members, member_id); }
const SoundProject::Named* SoundProject::Bank(SoundId id) const { return ById(banks, id); }
const SoundProject::Event* SoundProject::FindEvent(SoundId id) const { return ById(events, id); }
const SoundProject::Group* SoundProject::StateGroup(SoundId id) const { return ById(state_groups, id); }
const SoundProject::Group* SoundProject::SwitchGroup(SoundId id) const { return ById(switch_groups, id); }
const SoundProject::Parameter* SoundProject::FindParameter(SoundId id) const { return ById(parameters, id); }
const SoundProject::DialogueEvent* SoundProject::FindDialogueEvent(SoundId id) const {
  return ById(dialogue_events, id);
}

// Walks every path of every dialogue event, so the cost grows with the size of all tables
// together.
bool SoundProject::IsNode(SoundId node) const {
  for (const DialogueEvent& event : dialogue_events) {
    for (const DialogueEvent::Path& path : event.paths) {
      if (path.node == node) return true;
    }
  }
  return false;
}

core::Parsed<SoundProject> ParseSoundProject(std::string_view text) {
  using Result = core::Parsed<SoundProject>;
  // Runs on the raw text, before any value is built. Depth 16 passes and 17 fails.
  if (NestingDepth(text) > kMaxDepth) return Result::Failure("the project nests too deep");
  // With exceptions off, a syntax error gives a discarded value instead of a throw, hence the
  // check that follows.
  const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return Result::Failure("the project is not JSON");
  try {
    return Read(doc);
  } catch (const ProjectError& error) {
    return Result::Failure(error.what());
  } catch (const nlohmann::json::exception& error) {
    return Result::Failure(error.what());
  }
}

core::Parsed<SoundProject> LoadSoundProject(const std::filesystem::path& path) {
  using Result = core::Parsed<SoundProject>;
  const engine::WholeFile file = engine::ReadWholeFile(path, kMaxProjectFileBytes);
  if (!file.Ok()) return Result::Failure(file.error);
  // The project holds its own strings, so it does not depend on the file's bytes afterwards. Only
  // errors from parsing get the path put in front; a read error is passed on as it is.
  Result project = ParseSoundProject(file.bytes);
  if (!project) return Result::Failure(path.string() + ": " + project.Error());
  return project;
}

}  // namespace audio
