/*
 * Small rules that the chain and segment searches ask for each segment, chain and candidate. They
 * cover which merge values a reading code takes with a reading class, which kinds and codes may
 * stand, and how a leading marker character becomes a mark. They also resolve a coded reading
 * through the startup tables, keep a score near the best one seen, and rebuild a label from
 * reference numbers.
 */
#include "lookup/ranking_rules.h"

#include <charconv>

#include "text/primitives.h"
#include "text/word_helpers.h"
#include "wordlists/list_helpers.h"

namespace velimora {

std::optional<int> nyh1(int k, int s, int l) {
  // The rows in order; the first whose condition holds gives the answer. Written out rather
  // than as a table of conditions: it is asked for every segment and chain the searches try.
  if (l == 6) return s;
  // Class 6 was answered above; from here class 7 and code 7 only merge with each other.
  if (s == 7 && l == 7) return 7;
  if (l == 7 || s == 7) return std::nullopt;
  if (k == 9) return s;
  if (s == 4 && (l == 2 || l == 1)) return 2;
  if (s > 2) return std::nullopt;
  if (l == s || l == 0) return s;
  if (s == 0) return l;
  return std::nullopt;
}

MergeValues nyh2(int digit, int reading_class) {
  if (reading_class == 6) return {digit};
  if (digit == 7 && reading_class == 7) return {7};
  if (reading_class == 7 || digit == 7) return {};
  // Unlike nyh1, a code of 4 yields two merge values, each tried in turn by the caller, and it
  // does so for any class but 6 and 7.
  if (digit == 4) return {2, 1};
  if (digit > 2) return {};
  if (reading_class == digit || reading_class == 0) return {digit};
  if (digit == 0) return {reading_class};
  return {};
}

bool kh1(int level, int kind) {
  if (kind == 0 || kind == 9) return true;
  if (kind == 2 || kind == 4) return level == 1;
  return false;
}

bool stopki(int code, int group, std::string_view x, int link_state) {
  switch (code) {
    case 5: return link_state == 0;
    case 1: return group == 0 || group == 1 || group == 3;
    case 2: return x.empty();
    default: return true;
  }
}

bool sxv(int link_state, int v) {
  if (link_state < 2) return true;
  return link_state == 2 && (v == 0 || v == 2);
}

Marked cs0(int mode, std::string_view s) {
  if (s.empty()) return {0, s};
  char c = s[0];
  int mark = 0;
  if (mode == 1) {
    // For example "{ab" in mode 1 gives mark 1 and rest "ab"; a character without a mark leaves
    // the text whole with mark 0.
    mark = c == '\'' ? -1 : c == '{' ? 1 : c == '|' ? 2 : c == '[' ? 3 : 0;
  } else if (mode == 2) {
    mark = c == '}' ? 1 : c == ']' ? 2 : 0;
  }
  return mark == 0 ? Marked{0, s} : Marked{mark, s.substr(1)};
}

std::optional<int> nyv(const StartupTables& t, int h, int r, int x) {
  // Readings below 900 are literal; from 900 on they are looked up by h*100+r: h 2, r 4, x 905
  // looks for key 204 with code 5.
  if (x < 900) return x;
  const int key = h * 100 + r;
  const ReadingCodeRow* row =
      t.nv.find([&](const ReadingCodeRow& n) { return n.key == key && n.code == x - 900; });
  if (row == nullptr) return std::nullopt;
  return row->result;
}

// With no best yet the bar is 300: a score of 290 becomes the new best and passes; with best 290 a
// later 304 passes (below 305) but does not replace it.
bool bedst(Session& s, int score) {
  const int best = s.q.nb.empty() ? 300 : s.q.nb.front();
  if (score < best) {
    s.q.nb.set(score);
    return true;
  }
  return score < best + 15;
}

std::string dil1(const Session& s, std::string_view refs) {
  std::string out;
  // Each number appended in place: a label is made for every chain and path that meet.
  auto put = [&out](long long n) {
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, n);
    out += ' ';
    out.append(digits, end.ptr);
  };
  std::string_view rest = refs;
  // Reads numbers four at a time and writes only the first, the anchor and the fourth; a group
  // missing any of its four numbers ends the label.
  for (;;) {
    std::optional<IntAndRest> g1 = ftal(0, rest);
    if (!g1) break;
    std::optional<IntAndRest> g2 = ftal(0, g1->rest);
    if (!g2) break;
    std::optional<IntAndRest> g3 = ftal(1, g2->rest);
    if (!g3) break;
    std::optional<IntAndRest> g4 = ftal(0, g3->rest);
    if (!g4) break;
    int anchor = g3->n;
    // A negative third number is resolved through the stem hit with that sequence number, or kept
    // as it is when none matches.
    if (g3->n < 0) {
      const StemHitRow* hit = s.q.st.find([&](const StemHitRow& r) { return r.seq == g3->n; });
      if (hit != nullptr) anchor = hit->anchor;
    }
    put(g1->n);
    put(anchor);
    put(g4->n);
    rest = g4->rest;
  }
  return out;
}

}  // namespace velimora
