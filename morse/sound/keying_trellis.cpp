// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/sound/keying_trellis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "morse/codec/morse_alphabet.h"

namespace corvane {

namespace {

constexpr double kNone = -std::numeric_limits<double>::infinity();
// Patterns are followed up to this many elements: longer ones are rarer than
// noise that would pass for them.
constexpr int kLongest = 8;
constexpr std::size_t kNodes = std::size_t{1} << (kLongest + 1);
constexpr int kLongestLook = 1500;   // frames a segment may last
// Paths that fall this far (in nats) behind the best are dropped, and no
// more than this many of each kind are followed.
constexpr double kBeam = 20;
constexpr std::size_t kMostEntries = 32;
// Lengths whose own cost passes this are not tried.
constexpr double kLengthBeam = 12;
// Gaps spread this much more than marks.
constexpr double kGapWider = 1.4;
// Far beyond this many times what it should be, a length's cost grows only
// with its logarithm: a dot misjudged by half must not make every dot a
// dash for good.
constexpr double kKnee = 1.5;
// Keying is taken for a hand's in full from this spread on, and not at all
// below the first.
constexpr double kMachineSpread = 0.1, kHandSpread = 0.18;
// What a pattern that is no sign pays, in nats: where the signal hardly
// tells two readings apart, the one somebody would send wins.
constexpr double kUnknownCost = 8;
// Every sign costs a little, so that noise passing for a dot must outweigh
// that before it becomes one; much more would rather merge two patterns.
constexpr double kSignCost = 2;
// Decisions wait this many dots: enough for several patterns, so the paths
// that survive agree on them.
constexpr double kLagDots = 20;

// A node is a pattern: a leading 1 bit, then one bit per element (1 a dash),
// the first element lowest.
int Elements(std::size_t node) { return std::bit_width(node) - 1; }
std::size_t Child(std::size_t node, bool dash) {
  const int n = Elements(node);
  return (std::size_t{1} << (n + 1)) | (node & ((std::size_t{1} << n) - 1)) | (std::size_t{dash} << n);
}
std::size_t Parent(std::size_t node) {
  const int n = Elements(node);
  return (std::size_t{1} << (n - 1)) | (node & ((std::size_t{1} << (n - 1)) - 1));
}

std::string PatternOf(std::size_t node) {
  std::string p;
  for (int i = 0; i < Elements(node); ++i) p += ((node >> i) & 1) ? '-' : '.';
  return p;
}

// A sign of the international alphabet (figures and punctuation too, which
// every alphabet shares), or of any alphabet up to four elements. Longer
// kana are left out: with them nearly every pattern of five would count.
bool Known(const std::string& pattern) {
  if (!MorseTextForPattern(pattern, MorseAlphabet::Latin).empty()) return true;
  if (pattern.size() > 4) return false;
  for (MorseAlphabet a : {MorseAlphabet::Cyrillic, MorseAlphabet::Greek, MorseAlphabet::Wabun})
    if (!MorseTextForPattern(pattern, a).empty()) return true;
  return false;
}

const std::array<double, kNodes>& EndCosts() {
  static const std::array<double, kNodes> costs = [] {
    std::array<double, kNodes> c{};
    for (std::size_t node = 2; node < kNodes; ++node) c[node] = kSignCost + (Known(PatternOf(node)) ? 0 : kUnknownCost);
    return c;
  }();
  return costs;
}

// How far a length lies from what it should be, in parts of it. A hand
// stretches each length by some part of it, as often shorter as longer (a
// normal spread in the length itself); a machine's lengths are blurred
// only by noise, which breaks marks short more readily (normal in the
// logarithm). `hand` says how far the keying is a hand's.
double Deviation(double d, double centre, double hand) {
  if (d < centre) return hand * (d / centre - 1) + (1 - hand) * std::log(d / centre);
  return d <= kKnee * centre ? d / centre - 1 : kKnee - 1 + std::log(d / (kKnee * centre));
}

// `extra` is what every length of the kind pays.
void Lengths(double centre, double spread, double hand, double extra, int lo, int hi, std::vector<double>& costs) {
  costs.resize(static_cast<std::size_t>(hi - lo + 1));
  for (int d = lo; d <= hi; ++d) {
    const double x = Deviation(d, centre, hand) / spread;
    costs[static_cast<std::size_t>(d - lo)] = 0.5 * x * x + extra;
  }
}

}  // namespace

KeyingTrellis::KeyingTrellis()
    : ring_(kHistory), scratch_(kNodes, kNone), scratchLength_(kNodes), scratchFrom_(kNodes) {
  Frame& start = At(0);
  start.afterWord = 0;  // silence before the first mark
  start.afterChar = kNone;
  start.charEnd = kNone;
  EndCosts();
}

bool KeyingTrellis::IsSign(const std::string& pattern) { return Known(pattern); }

void KeyingTrellis::SetTables(const Timing& timing) {
  const double dot = std::clamp(timing.dot, 1.0, kLongestLook / 25.0);
  const double charGap = std::clamp(timing.charGap, 2 * dot, kLongestLook / 1.6);
  const double spread = std::clamp(timing.spread, 0.08, 0.4);
  const double weight = std::clamp(timing.weight, -0.6, 0.7);
  const double dashSpread = timing.dashSpread > 0 ? std::clamp(timing.dashSpread, 0.08, 0.4) : spread;
  const double hand = std::clamp((timing.spread - kMachineSpread) / (kHandSpread - kMachineSpread), 0.0, 1.0);
  if (std::abs(dot - t_.dot) < 0.01 * dot && std::abs(charGap - t_.charGap) < 0.01 * charGap &&
      std::abs(spread - t_.spread) < 0.05 * spread && std::abs(weight - t_.weight) < 0.02 &&
      std::abs(dashSpread - t_.dashSpread) < 0.05 * dashSpread && std::abs(hand - t_.hand) < 0.05)
    return;
  t_.dot = dot;
  t_.charGap = charGap;
  t_.spread = spread;
  t_.weight = weight;
  t_.dashSpread = dashSpread;
  t_.hand = hand;
  auto frames = [](double x) { return std::max(1, static_cast<int>(std::lround(x))); };
  const double reach = std::exp(std::sqrt(2 * kLengthBeam) * std::max(spread, dashSpread)), gapReach = std::exp(std::sqrt(2 * kLengthBeam) * kGapWider * spread);
  // Weighting lengthens every mark and shortens every gap by as much.
  const double dotMark = (1 + weight) * dot, dashMark = (3 + weight) * dot, gap = (1 - weight) * dot;
  const double charSpace = std::max(charGap - weight * dot, 1.5 * gap);
  t_.dotLo = frames(std::max(0.5 * dotMark, dotMark / reach));
  t_.dotHi = frames(std::min(2.0 * dotMark, dotMark * reach));
  t_.dashLo = std::max(t_.dotLo + 1, frames(std::max(0.45 * dashMark, dashMark / reach)));
  t_.dashHi = frames(std::min(1.5 * dashMark, dashMark * reach));
  t_.gapLo = frames(std::max(0.4 * gap, gap / gapReach));
  t_.gapHi = frames(std::min(2.5 * gap, gap * gapReach));
  // A word space is 7/3 of a pattern gap, at even spacing or not: the two
  // part at their geometric mean.
  t_.word = std::max(frames(charSpace * std::sqrt(7.0 / 3)), frames(2.2 * gap));
  t_.charLo = std::max(frames(1.2 * gap), frames(charSpace / gapReach));
  t_.charHi = std::max(t_.charLo, t_.word - 1);
  // Where a hand's keying spreads each length by a part of it, a dash
  // spreads over more frames than a dot, and each of its lengths is as much
  // less likely (what gaps would pay alike is left to each sign's own cost).
  Lengths(dotMark, spread, hand, 0, t_.dotLo, t_.dotHi, t_.dotCost);
  Lengths(dashMark, dashSpread, hand, hand * std::log(dashSpread * dashMark / (spread * dotMark)), t_.dashLo, t_.dashHi, t_.dashCost);
  Lengths(gap, kGapWider * spread, hand, 0, t_.gapLo, t_.gapHi, t_.gapCost);
  Lengths(charSpace, kGapWider * spread, hand, 0, t_.charLo, t_.charHi, t_.charCost);
  t_.lag = frames(kLagDots * dot);
}

void KeyingTrellis::Push(double evidence, const Timing& timing) {
  SetTables(timing);
  const double prefix = At(frame_).prefix;
  ++frame_;
  Frame& f = At(frame_);
  f.prefix = prefix + evidence;
  f.marks.clear();
  f.gaps.clear();
  Extend(frame_);
}

void KeyingTrellis::Extend(std::size_t k) {
  Frame& f = At(k);
  const auto& endCosts = EndCosts();
  touched_.clear();
  auto offer = [&](std::size_t node, double score, int length, std::uint8_t from) {
    if (scratch_[node] == kNone) touched_.push_back(static_cast<std::uint16_t>(node));
    if (score > scratch_[node]) {
      scratch_[node] = score;
      scratchLength_[node] = static_cast<std::uint16_t>(length);
      scratchFrom_[node] = from;
    }
  };
  auto keep = [&](std::vector<Entry>& out) {
    for (std::uint16_t node : touched_) {
      out.push_back({node, scratchLength_[node], scratchFrom_[node], scratch_[node]});
      scratch_[node] = kNone;
    }
    touched_.clear();
  };

  // Marks, after a gap in the pattern or as a pattern's first.
  auto marks = [&](int lo, int hi, const std::vector<double>& costs, bool dash) {
    for (int d = lo; d <= hi && static_cast<std::size_t>(d) <= k; ++d) {
      const Frame& s = At(k - static_cast<std::size_t>(d));
      const double gain = f.prefix - s.prefix - costs[static_cast<std::size_t>(d - lo)];
      for (const Entry& e : s.gaps) offer(Child(e.node, dash), e.score + gain, d, 0);
      if (s.afterChar != kNone) offer(Child(1, dash), s.afterChar + gain, d, 1);
      if (s.afterWord != kNone) offer(Child(1, dash), s.afterWord + gain, d, 2);
    }
  };
  marks(t_.dotLo, t_.dotHi, t_.dotCost, false);
  marks(t_.dashLo, t_.dashHi, t_.dashCost, true);
  keep(f.marks);

  // Gaps within a pattern, after a mark.
  for (int d = t_.gapLo; d <= t_.gapHi && static_cast<std::size_t>(d) <= k; ++d) {
    const Frame& s = At(k - static_cast<std::size_t>(d));
    const double cost = t_.gapCost[static_cast<std::size_t>(d - t_.gapLo)];
    for (const Entry& e : s.marks)
      if (Elements(e.node) < kLongest) offer(e.node, e.score - cost, d, 0);
  }
  keep(f.gaps);

  // A pattern may end with this frame's mark.
  f.charEnd = kNone;
  f.charNode = 0;
  for (const Entry& e : f.marks) {
    const double score = e.score - endCosts[e.node];
    if (score > f.charEnd) {
      f.charEnd = score;
      f.charNode = e.node;
    }
  }
  // A gap between patterns ends here.
  f.afterChar = kNone;
  for (int d = t_.charLo; d <= t_.charHi && static_cast<std::size_t>(d) <= k; ++d) {
    const double score = At(k - static_cast<std::size_t>(d)).charEnd - t_.charCost[static_cast<std::size_t>(d - t_.charLo)];
    if (score > f.afterChar) {
      f.afterChar = score;
      f.afterCharLength = static_cast<std::uint16_t>(d);
    }
  }
  // Silence after a word goes on, or starts once a gap is long enough.
  const Frame& before = At(k - 1);
  f.afterWord = before.afterWord;
  f.wordSince = before.wordSince;
  f.wordLength = before.wordLength;
  if (static_cast<std::size_t>(t_.word) <= k) {
    const double started = At(k - static_cast<std::size_t>(t_.word)).charEnd;
    if (started > f.afterWord) {
      f.afterWord = started;
      f.wordSince = k;
      f.wordLength = static_cast<std::uint16_t>(t_.word);
    }
  }

  // Drop what has fallen too far behind.
  double best = std::max(f.afterChar, f.afterWord);
  for (const Entry& e : f.marks) best = std::max(best, e.score);
  for (const Entry& e : f.gaps) best = std::max(best, e.score);
  auto prune = [&](std::vector<Entry>& list) {
    std::erase_if(list, [&](const Entry& e) { return e.score < best - kBeam; });
    if (list.size() > kMostEntries) {
      std::nth_element(list.begin(), list.begin() + kMostEntries, list.end(),
                       [](const Entry& a, const Entry& b) { return a.score > b.score; });
      list.resize(kMostEntries);
    }
  };
  prune(f.marks);
  prune(f.gaps);
  if (f.afterChar < best - kBeam) f.afterChar = kNone;
  if (f.afterWord < best - kBeam) f.afterWord = kNone;
  if (f.charEnd < best - kBeam) f.charEnd = kNone;
}

std::vector<KeyingTrellis::Sign> KeyingTrellis::Take(bool all) {
  if (frame_ == 0 || (!all && frame_ < lastTrace_ + static_cast<std::size_t>(t_.dot))) return {};
  lastTrace_ = frame_;
  const std::size_t until = all ? frame_ : (frame_ > static_cast<std::size_t>(t_.lag) ? frame_ - t_.lag : 0);
  if (until <= committed_) return {};
  std::vector<Sign> signs = Trace(committed_, until);
  if (!signs.empty()) committed_ = signs.back().marks.back().first + signs.back().marks.back().second;
  return signs;
}

std::vector<KeyingTrellis::Sign> KeyingTrellis::Trace(std::size_t from, std::size_t until) {
  enum Kind { kMark, kGap, kAfterChar, kAfterWord };
  // Start from the best state now; at the end, from the best that ends a pattern.
  const Frame& now = At(frame_);
  Kind kind = kAfterWord;
  std::size_t node = 0;
  double best = now.afterWord;
  if (now.afterChar > best) {
    best = now.afterChar;
    kind = kAfterChar;
  }
  if (now.charEnd > best) {
    best = now.charEnd;
    kind = kMark;
    node = now.charNode;
  }
  const bool finished = until == frame_;
  if (!finished) {
    for (const Entry& e : now.marks)
      if (e.score > best) best = e.score, kind = kMark, node = e.node;
    for (const Entry& e : now.gaps)
      if (e.score > best) best = e.score, kind = kGap, node = e.node;
  }
  if (best == kNone) return {};

  // Walk back; signs come out newest first. A pattern still being keyed
  // (the walk starts inside it) is not a sign yet.
  std::vector<Sign> signs;
  Sign current;
  bool inSign = finished && kind == kMark;
  if (inSign) current.pattern = PatternOf(node);
  std::size_t f = frame_;
  const std::size_t oldest = frame_ > kHistory - 2 * kLongestLook ? frame_ - (kHistory - 2 * kLongestLook) : 0;
  while (f >= oldest) {
    const Frame& fr = At(f);
    if (kind == kAfterWord || kind == kAfterChar) {
      // The gap before a pattern: where the pattern before it ended.
      std::size_t end;
      if (kind == kAfterWord) {
        if (fr.wordSince == 0 || fr.wordSince < oldest) break;  // silence since the start
        end = fr.wordSince - static_cast<std::size_t>(fr.wordLength);
      } else {
        end = f - fr.afterCharLength;
      }
      if (!signs.empty()) signs.back().gapBefore = signs.back().marks.front().first - end;
      if (end <= from) break;
      node = At(end).charNode;
      inSign = end <= until;
      if (inSign) {
        current = Sign{};
        current.pattern = PatternOf(node);
      }
      kind = kMark;
      f = end;
      continue;
    }
    const std::vector<Entry>& list = kind == kMark ? fr.marks : fr.gaps;
    const Entry* e = nullptr;
    for (const Entry& x : list)
      if (x.node == node) e = &x;
    if (e == nullptr) break;  // pruned since: nothing older to give
    const std::size_t start = f - e->length;
    if (kind == kGap) {
      kind = kMark;
      f = start;
      continue;
    }
    if (inSign) current.marks.emplace_back(start, e->length);
    if (Elements(node) > 1) {
      node = Parent(node);
      kind = kGap;
      f = start;
      continue;
    }
    // The pattern's first mark.
    kind = e->from == 1 ? kAfterChar : kAfterWord;
    if (inSign) {
      current.wordBefore = kind == kAfterWord;
      std::reverse(current.marks.begin(), current.marks.end());
      signs.push_back(std::move(current));
      current = Sign{};
      inSign = false;
    }
    f = start;
  }
  std::reverse(signs.begin(), signs.end());
  return signs;
}

}  // namespace corvane
