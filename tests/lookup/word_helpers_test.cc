/*
 * Checks the text helpers against tables of inputs and exact results, so each case's values show
 * the rule it pins down. The glang0, nulfo and ftal tables hold edge inputs such as empty strings,
 * a leading separator or too many digits. The last test ties mcgs_letters to mcgs by trying every
 * byte against each list.
 */
#include "text/word_helpers.h"

#include <gtest/gtest.h>

namespace velimora {
namespace {

TEST(Glang0, CutsAtTheFirstSeparator) {
  static const struct {
    const char* s;
    char c;
    const char* front;
    const char* rest;
  } kCases[] = {
      {"koira hund", ' ', "koira", "hund"}, {"a||b", '|', "a", "|b"}, {"abc", ':', "abc", ""},
      {"|x", '|', "", "x"},                 {"abc,", ',', "abc", ""}, {"", '|', "", ""},
  };
  for (const auto& c : kCases) {
    // The separator is in neither part, so "a||b" gives "a" and "|b"; with no separator the whole
    // string is the front and the rest is empty.
    Cut cut = glang0(c.s, c.c);
    EXPECT_EQ(cut.front, c.front) << c.s;
    EXPECT_EQ(cut.rest, c.rest) << c.s;
  }
}

TEST(Vendst, ReversesInFrontOfTheTail) {
  EXPECT_EQ(vendst("talo"), "olat");
  // The second argument follows unreversed: "ab" becomes "ba", then "x" is appended.
  EXPECT_EQ(vendst("ab", "x"), "bax");
  EXPECT_EQ(vendst("", "q"), "q");
  // The reversal goes byte by byte, so the single byte \xE6 stays whole.
  EXPECT_EQ(vendst("bagl\xE6ns"), "sn\xE6lgab");
}

TEST(Nulfo, PadsWithZerosToThePowerOfTen) {
  static const struct {
    long long a, b;
    const char* out;
  } kCases[] = {{5, 1000, "005"}, {42, 100, "42"}, {7, 100, "07"}, {0, 1000, "000"},
                {1234, 1000, "234"}};
  // The width is the number of zeros in b, so 1000 gives three digits; a wider a keeps only its
  // low digits, as 1234 gives "234".
  for (const auto& c : kCases) EXPECT_EQ(nulfo(c.a, c.b), c.out) << c.a << "," << c.b;
}

TEST(Ftal, ReadsAnIntegerTokenAndOptionallyASign) {
  static const struct {
    int flag;
    const char* s;
    std::optional<int> n;
    const char* rest;
  } kCases[] = {
      {1, "-12 x", -12, " x"}, {0, "-12", {}, ""},  {1, "7;", 7, ";"},   {0, " 3 4", 3, " 4"},
      {0, "x", {}, ""},        {1, "- x", {}, ""},  {0, "", {}, ""},     {0, "1.5", {}, ""},
  };
  for (const auto& c : kCases) {
    // With flag 1 a leading minus is read; leading spaces are skipped, the rest starts just after
    // the digits, and a '.' there makes the read fail.
    auto r = ftal(c.flag, c.s);
    ASSERT_EQ(r.has_value(), c.n.has_value()) << c.s;
    if (r) {
      EXPECT_EQ(r->n, *c.n) << c.s;
      EXPECT_EQ(r->rest, c.rest) << c.s;
    }
  }
}

TEST(Mcgs, FindsLetterAndCodeInAnOrderedPositionList) {
  static const struct {
    char x;
    int code;
    const char* list;
    bool found;
  } kCases[] = {
      {'c', 1, "a.c:t", true},   // .c is (c, 1)
      {'c', 0, "a.c:t", false},  // (c, 0) is below (c, 1): fails there
      {'z', 0, "a.c", false},    // runs off the end
      {'t', 2, "a.c:t", true},   {'a', 0, "a.c:t", true},  {'b', 0, "a.c:t", false},
      {'a', 0, "", false},       {'i', 0, "i:t.c", true},  {'x', 0, "a:", false},
  };
  for (const auto& c : kCases) {
    // The list is ordered, so the search fails once it passes the letter and code sought.
    EXPECT_EQ(mcgs(c.x, '\r', c.code, 0, c.list), c.found) << c.x << c.code << " in " << c.list;
  }
}

// mcgs_letters holds the start and the entries' letters (markers are no letters, but the
// letter after a marker may look like one: "::" is (':', 2)), so that mcgs is false for any
// letter outside it.
TEST(McgsLetters, HoldsEveryLetterMcgsCanFind) {
  static const struct {
    const char* list;
    const char* letters;  // besides the start
  } kCases[] = {{"a.c:t", "act"}, {"", ""},       {"a:", "a"},
                {"::b", ":b"},    {".:.x", ":x"}, {"i:t.c", "ict"}};
  for (const auto& c : kCases) {
    std::bitset<256> expected;
    for (char l : "\r" + std::string(c.letters))
      expected.set(static_cast<unsigned char>(l));
    const std::bitset<256> letters = mcgs_letters('\r', c.list);
    EXPECT_EQ(letters, expected) << c.list;
    // Every byte with each code from 0 to 2 is tried, so any letter mcgs finds outside the set
    // fails here.
    for (int x = 0; x < 256; ++x) {
      for (int code = 0; code <= 2; ++code) {
        const bool found = mcgs(static_cast<char>(x), '\r', code, 0, c.list);
        EXPECT_TRUE(!found || letters[static_cast<std::size_t>(x)]) << x << " in " << c.list;
      }
    }
  }
}

}  // namespace
}  // namespace velimora
