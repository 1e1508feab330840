#pragma once

// StringWriterWithEncoding is a text writer into an in-memory string that
// reports the encoding chosen at construction (UTF-8 by default), so that a
// serialiser asking its writer for the encoding declares that one. Plain
// value; not thread-safe.

#include <string>
#include <string_view>

namespace assets {

class StringWriterWithEncoding {
 public:
  StringWriterWithEncoding() : encoding_("utf-8") {}
  // The encoding's name as a serialiser would declare it ("utf-16").
  explicit StringWriterWithEncoding(std::string encoding) : encoding_(std::move(encoding)) {}

  const std::string& Encoding() const { return encoding_; }
  void Write(std::string_view text) { text_ += text; }
  const std::string& ToString() const { return text_; }

 private:
  std::string encoding_;
  std::string text_;
};

}  // namespace assets
