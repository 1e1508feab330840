// Writes the seed corpus of one harness: every string, raw-string and byte-list
// literal of the given test sources, the command lines of the given CMake
// test scripts, and the samples the harness's decoders are tested with, each
// as one file named by its content.
//
//   dp_fuzz_seeds <harness> <folder> <selectors> <test source>...
//
// With selectors n > 0, each seed is written n times, behind a first byte
// 0 .. n-1, for harnesses that pick their decoder by that byte.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/wire_samples.h"

namespace {

using Bytes = std::string;

// Reads a C++ escape sequence at text[i] (just after the backslash); appends the byte.
size_t Unescape(const std::string& text, size_t i, Bytes& out) {
  char c = text[i];
  switch (c) {
    case 'n':
      out += '\n';
      return i + 1;
    case 't':
      out += '\t';
      return i + 1;
    case 'r':
      out += '\r';
      return i + 1;
    case '0':
      out += '\0';
      return i + 1;
    case 'x': {
      size_t j = i + 1;
      int value = 0;
      while (j < text.size() && j < i + 3 && std::isxdigit(static_cast<unsigned char>(text[j]))) {
        value = value * 16 + std::stoi(text.substr(j, 1), nullptr, 16);
        ++j;
      }
      out += static_cast<char>(value);
      return j;
    }
    default:
      out += c;
      return i + 1;
  }
}

// True, with the bytes, when `literal` is hex digits in pairs, spaces allowed between them.
bool HexText(const Bytes& literal, Bytes& bytes) {
  std::string digits;
  for (char c : literal) {
    if (c == ' ') continue;
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    digits += c;
  }
  if (digits.size() < 2 || digits.size() % 2 != 0) return false;
  for (size_t i = 0; i < digits.size(); i += 2) bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  return true;
}

// Every literal of `text`: raw strings, ordinary strings, and brace lists of numbers holding a hex byte.
std::vector<Bytes> Literals(const std::string& text) {
  std::vector<Bytes> found;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
      continue;
    }
    if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
        (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
      size_t open = text.find('(', i + 2);
      if (open == std::string::npos) break;
      std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
      size_t end = text.find(close, open + 1);
      if (end == std::string::npos) break;
      found.push_back(text.substr(open + 1, end - open - 1));
      i = end + close.size();
      continue;
    }
    if (c == '\'') {  // a character literal, possibly '"'
      size_t end = text.find('\'', i + (text[i + 1] == '\\' ? 3 : 2));
      i = end == std::string::npos ? text.size() : end + 1;
      continue;
    }
    if (c == '"') {
      Bytes literal;
      size_t j = i + 1;
      while (j < text.size() && text[j] != '"' && text[j] != '\n') {
        if (text[j] == '\\' && j + 1 < text.size()) {
          j = Unescape(text, j + 1, literal);
        } else {
          literal += text[j++];
        }
      }
      if (literal.size() >= 2) found.push_back(literal);
      if (Bytes bytes; HexText(literal, bytes)) found.push_back(bytes);
      i = j + 1;
      continue;
    }
    if (c == '{') {
      Bytes bytes;
      bool hex = false;
      size_t j = i + 1;
      while (j < text.size()) {
        while (j < text.size() && (std::isspace(static_cast<unsigned char>(text[j])) || text[j] == ',')) ++j;
        if (j >= text.size() || !std::isdigit(static_cast<unsigned char>(text[j]))) break;
        size_t used = 0;
        unsigned long value = std::stoul(text.substr(j, 12), &used, 0);
        if (text.compare(j, 2, "0x") == 0) hex = true;
        bytes += static_cast<char>(value & 0xff);
        j += used;
      }
      if (j < text.size() && text[j] == '}' && hex && bytes.size() >= 2) found.push_back(bytes);
      i = j;
      continue;
    }
    ++i;
  }
  return found;
}

// The command lines of a CMake test script, their arguments separated by
// spaces: what follows ${PROGRAM} in a command, and each quoted text up to its
// first "|" (a table case); ${NAME} is what a one-line set(NAME ...) gave.
std::vector<Bytes> CommandLines(const std::string& text) {
  std::map<std::string, std::string> variables;
  const auto expand = [&variables](std::string line) {
    for (const auto& [name, value] : variables) {
      const std::string use = "${" + name + "}";
      for (size_t at = line.find(use); at != std::string::npos; at = line.find(use, at + value.size())) {
        line.replace(at, use.size(), value);
      }
    }
    return line;
  };
  std::vector<Bytes> found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t set = line.find("set(");
    if (set != std::string::npos && line.back() == ')') {
      const size_t space = line.find(' ', set);
      if (space != std::string::npos) {
        std::string value = line.substr(space + 1, line.size() - space - 2);
        std::erase(value, '"');
        variables[line.substr(set + 4, space - set - 4)] = expand(value);
      }
    }
    if (const size_t program = line.find("${PROGRAM}"); program != std::string::npos) {
      std::string rest = line.substr(program + 10);
      rest = rest.substr(0, std::min(rest.find(" RESULT_VARIABLE"), rest.find(')')));
      found.push_back(expand(rest));
    }
    for (size_t open = line.find('"'); open != std::string::npos; open = line.find('"', open + 1)) {
      const size_t close = line.find('"', open + 1);
      if (close == std::string::npos) break;
      const std::string quoted = line.substr(open + 1, close - open - 1);
      found.push_back(expand(quoted.substr(0, quoted.find('|'))));
      open = close;
    }
  }
  return found;
}

void Write(const std::filesystem::path& folder, const Bytes& seed) {
  char name[32];
  std::snprintf(name, sizeof name, "seed-%016zx", std::hash<Bytes>{}(seed));
  std::ofstream(folder / name, std::ios::binary) << seed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: dp_fuzz_seeds <harness> <folder> <selectors> <test source>...\n";
    return 2;
  }
  std::string harness = argv[1];
  std::filesystem::path folder = argv[2];
  int selectors = std::stoi(argv[3]);
  std::set<Bytes> seeds;
  for (int a = 4; a < argc; ++a) {
    if (std::filesystem::is_directory(argv[a])) continue;
    std::ifstream in(argv[a], std::ios::binary);
    if (!in) {
      std::cerr << "cannot read " << argv[a] << "\n";
      return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string extension = std::filesystem::path(argv[a]).extension().string();
    if (extension == ".cmake") {
      for (Bytes& line : CommandLines(text)) seeds.insert(std::move(line));
      continue;
    }
    if (extension != ".cpp" && extension != ".h") {  // a data file is a seed whole
      seeds.insert(std::move(text));
      continue;
    }
    for (Bytes& literal : Literals(text)) seeds.insert(std::move(literal));
  }
  for (const std::vector<uint8_t>& sample : fuzz::WireSamples(harness)) seeds.emplace(sample.begin(), sample.end());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const Bytes& seed : seeds) {
    if (selectors == 0) {
      Write(folder, seed);
      continue;
    }
    for (int s = 0; s < selectors; ++s) Write(folder, static_cast<char>(s) + seed);
  }
  std::cout << harness << ": " << seeds.size() << " seeds\n";
  return 0;
}
