// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

// Decides the whole keying at once: which frames are tone, where each dot,
// dash and gap begins and ends, and which signs they make, as the most likely
// path through every way of keying Morse (a Viterbi search over segments).
//
// Each frame brings the log-likelihood ratio of tone against silence. A mark
// scores the sum of its frames' ratios; a gap scores nothing; each length
// pays how far it lies from a dot, a dash or a gap of its kind (as wide a
// spread as the sender's keying is uneven, and shaped as a hand's keying
// or a machine's blurred by noise spreads it); every pattern pays a
// little, and one that is no sign pays more. Weighing whole paths rather than each
// mark on its own lets a dot of noise in a word space, a gap broken by a
// blip, or a missed dot shift nothing else: the path that explains all of
// the signal best wins.
//
// Decisions are given out some 30 dots behind the newest frame, where the
// paths that survive have long agreed.
class KeyingTrellis {
 public:
  struct Timing {
    double dot = 10;      // frames
    double charGap = 30;  // frames between the patterns of a word
    double spread = 0.15;  // of dots' lengths about what they should be, as a part of it
    double weight = 0;     // dots every mark runs long and every gap short (keyer weighting)
    double dashSpread = 0;  // the same for dashes (0: as dots)
  };
  // One decided sign: its pattern and where its marks lie, in frames since
  // the first.
  struct Sign {
    std::string pattern;
    bool wordBefore = false;  // a word space comes before it
    std::size_t gapBefore = 0;  // frames from the last mark before it (0: none)
    std::vector<std::pair<std::size_t, int>> marks;  // start and length
  };

  KeyingTrellis();
  // The next frame's log-likelihood ratio of tone against silence.
  void Push(double evidence, const Timing& timing);
  // Signs decided so far, oldest first; `all` at the end of the input.
  std::vector<Sign> Take(bool all);
  std::size_t Frames() const { return frame_; }
  // A sign of some alphabet, as the search knows them: a pattern that is
  // none is decided only where the sound leaves nothing else.
  static bool IsSign(const std::string& pattern);
  // Frames of history kept: what a caller keeps of its own by frame need
  // reach no further back.
  static constexpr std::size_t kHistory = 4096;

 private:
  struct Entry {
    std::uint16_t node;
    std::uint16_t length;  // of the segment that ended here
    std::uint8_t from;     // for a first mark: 1 after a pattern gap, 2 after a word gap
    double score;
  };
  struct Frame {
    double prefix = 0;  // sum of the evidence up to here
    std::vector<Entry> marks;  // a mark just ended, the pattern so far its node
    std::vector<Entry> gaps;   // a gap between elements just ended
    double charEnd = 0;  // best pattern just ended (its last mark), with its cost
    std::uint16_t charNode = 0;
    double afterChar = 0;  // a gap between patterns just ended
    std::uint16_t afterCharLength = 0;
    double afterWord = 0;  // silence after a word: the first mark of the next may start
    std::size_t wordSince = 0;  // the frame that silence began (0: the start)
    std::uint16_t wordLength = 0;  // frames of gap it took to begin
  };
  struct Tables {
    double dot = -1, charGap = -1, spread = -1, weight = 0, dashSpread = -1, hand = -1;
    int dotLo = 1, dotHi = 1, dashLo = 1, dashHi = 1, gapLo = 1, gapHi = 1, charLo = 1, charHi = 1, word = 1;
    std::vector<double> dotCost, dashCost, gapCost, charCost;  // by length - lo
    int lag = 1;
  };

  Frame& At(std::size_t frame) { return ring_[frame % ring_.size()]; }
  void SetTables(const Timing& timing);
  void Extend(std::size_t k);
  std::vector<Sign> Trace(std::size_t from, std::size_t until);

  std::vector<Frame> ring_;
  std::vector<double> scratch_;  // by node, for the frame being built
  std::vector<std::uint16_t> scratchLength_;
  std::vector<std::uint8_t> scratchFrom_;
  std::vector<std::uint16_t> touched_;
  Tables t_;
  std::size_t frame_ = 0;      // frames pushed; frame 0 is the start, before any
  std::size_t committed_ = 0;  // signs whose last mark ends at or before this are given out
  std::size_t lastTrace_ = 0;
};

}  // namespace corvane
