/*
 * Text helpers that keep no state of their own: each takes views and returns a new text or a small
 * struct. glang0's parts are views into its input, so they live only as long as that text. mcgs
 * and mcgs_letters read the same list layout (an optional ':' or '.' marker, then a letter) and
 * must stay in step.
 */
#include "text/word_helpers.h"

#include "text/primitives.h"

namespace velimora {

Cut glang0(std::string_view s, char c) {
  std::size_t i = s.find(c);
  if (i == std::string_view::npos) return {s, {}};
  return {s.substr(0, i), s.substr(i + 1)};
}

std::string vendst(std::string_view s, std::string_view tail) {
  std::string out(s.rbegin(), s.rend());
  out.append(tail);
  return out;
}

// Adding b supplies the leading digit that substr drops: nulfo(7, 1000) builds "1007" and gives
// "007", while nulfo(1234, 1000) gives "234".
std::string nulfo(long long a, long long b) { return int_to_text(a + b).substr(1); }

std::optional<IntAndRest> ftal(int flag, std::string_view s) {
  std::optional<Split> t = take_token(s);
  if (!t) return std::nullopt;
  bool negate = false;
  // The sign must be its own token, so with flag 1 the text "- 5" gives -5.
  if (flag == 1 && t->front == "-") {
    negate = true;
    t = take_token(t->rest);
    if (!t) return std::nullopt;
  }
  std::optional<int> n = text_to_int(t->front);
  if (!n) return std::nullopt;
  return IntAndRest{negate ? -*n : *n, t->rest};
}

namespace {

// Orders entries by the letter's byte value, then by code.
int compare(char x, int code, char letter, int entry_code) {
  unsigned char a = static_cast<unsigned char>(x);
  unsigned char b = static_cast<unsigned char>(letter);
  if (a != b) return a < b ? -1 : 1;
  return code < entry_code ? -1 : (code > entry_code ? 1 : 0);
}

}  // namespace

bool mcgs(char x, char start, int code, int start_code, std::string_view list) {
  char letter = start;
  int entry_code = start_code;
  // Each round either decides or moves to the next entry, with code 0 unless a marker comes first;
  // e.g. x 'c', code 0, start 'a', list ".bd" passes (a,0) and (b,1), then stops false at (d,0).
  for (;;) {
    int c = compare(x, code, letter, entry_code);
    if (c < 0) return false;
    if (c == 0) return true;
    if (list.empty()) return false;
    entry_code = 0;
    if (list[0] == ':' || list[0] == '.') {
      entry_code = list[0] == ':' ? 2 : 1;
      list.remove_prefix(1);
      if (list.empty()) return false;
    }
    letter = list[0];
    list.remove_prefix(1);
  }
}

std::bitset<256> mcgs_letters(char start, std::string_view list) {
  std::bitset<256> letters;
  letters.set(static_cast<unsigned char>(start));
  // The entries as mcgs reads them: an optional marker, then the letter.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A marker at the very end has no letter after it and adds nothing, as mcgs returns false
    // there.
    if ((list[i] == ':' || list[i] == '.') && ++i == list.size()) break;
    letters.set(static_cast<unsigned char>(list[i]));
  }
  return letters;
}

StopSplit genk(std::string_view s, std::string_view stops, std::string_view prefix) {
  std::size_t i = s.find_first_of(stops);
  if (stops.empty() || i == std::string_view::npos) return {"", join_text(prefix, s), ""};
  return {std::string(1, s[i]), join_text(prefix, s.substr(0, i)), std::string(s.substr(i + 1))};
}

std::string danstr(std::string_view before, std::string_view s, std::string_view after) {
  if (s.empty()) return {};
  std::string out(before);
  out.append(s).append(after);
  return out;
}

// Equal values take the second branch: rtn(4, 4) gives (4, 4, 2).
Ordered rtn(int x, int y) { return x < y ? Ordered{x, y, 1} : Ordered{y, x, 2}; }

std::optional<std::string> str0(std::string_view s) {
  std::size_t colon = s.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::optional<int> h = text_to_int(s.substr(0, colon));
  std::optional<int> m = text_to_int(s.substr(colon + 1));
  if (!h || !m) return std::nullopt;
  // E.g. "5:3" gives "005:03"; without a colon, or with a side that is no integer, nothing.
  return nulfo(*h, 1000) + ":" + nulfo(*m, 100);
}

}  // namespace velimora
