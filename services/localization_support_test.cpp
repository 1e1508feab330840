// Right-to-left support: pieces around protected tokens, and the Arabic processor.

#include "services/localization_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace services {
namespace {

std::string Mark(std::string_view piece) { return "(" + std::string(piece) + ")"; }

TEST(LocalizationSupportTest, ProcessesPiecesAroundTokensInReverseOrder) {
  const std::vector<std::pair<const char*, const char*>> cases{
      {"X<b>Y</b>Z", "(Z)<b>(Y)</b>(X)"},
      {"A|B", "(A)|(B)"},
      {"A\nB\r\nC", "(A)\n(B)\r\n(C)"},
      {"[x]A", "(A)[x]()"},
      {"{word} A", "( A){word}()"},
      {"<color=\"#ff0000\">R</color>", "()<color=\"#ff0000\">(R)</color>()"},
      {"<color=#fff>R</color>", "()<color=#fff>(R)</color>()"},
      {"[open A", "([open A)"},
      {"", "()"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(LocalizationSupport::ProcessWithSpecialCharacters(text, &Mark), expected) << text;
  }
}

TEST(LocalizationSupportTest, ArabicGetsContextualFormsInVisualOrder) {
  // م ر ح ب ا shown right to left: final alef, medial beh, initial hah, final reh, initial meem.
  const std::string visual = "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";
  EXPECT_EQ(LocalizationSupport::ShapeArabic("مرحبا"), visual);
  // Diacritics dropped (a fatha on the meem).
  EXPECT_EQ(LocalizationSupport::ShapeArabic("م\u064Eرحبا"), visual);
  // Western digits stay, in reading order.
  EXPECT_NE(LocalizationSupport::ShapeArabic("رقم 12").find("12"), std::string::npos);
  EXPECT_EQ(LocalizationSupport::ShapeArabic(""), "");
}

TEST(LocalizationSupportTest, OnlyArabicIsProcessed) {
  EXPECT_TRUE(LocalizationSupport::NeedsSupport(Language::Arabic));
  EXPECT_FALSE(LocalizationSupport::NeedsSupport(Language::English));
  EXPECT_EQ(LocalizationSupport::ApplyLanguageSupport("abc|d", Language::English), "abc|d");
  EXPECT_EQ(LocalizationSupport::ApplyLanguageSupport("مرحبا|بك", Language::Arabic),
            LocalizationSupport::ShapeArabic("مرحبا") + "|" + LocalizationSupport::ShapeArabic("بك"));
}

}  // namespace
}  // namespace services
