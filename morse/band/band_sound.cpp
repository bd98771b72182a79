// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/band/band_sound.h"

#include <algorithm>
#include <numbers>
#include <string>

namespace corvane {

namespace {

// Length of the rise and fall at either end of a mark, half of it on each side of the keyed
// boundary.
constexpr double kEdgeSeconds = 0.005;
constexpr double kPi = std::numbers::pi;

struct Mark {
  double start, end;  // seconds from the sender's start
};

// Marks as keyed: weighting moves each boundary, hand keying scales each
// stretch, and a stretch never goes below a tenth of a dot.
std::vector<Mark> MarksOf(const Sender& s, std::mt19937& random) {
  // The floor of 1e-9 is there because a normal distribution needs a deviation above zero; with no
  // spread nothing is drawn from it.
  std::normal_distribution<double> spread(0, std::max(s.spread, 1e-9));
  const double shift = (s.weight - 1) * s.dotSeconds;
  std::vector<Mark> marks;
  double t = 0;
  for (const KeyElement& e : s.elements) {
    // A mark gains what a gap loses, so a mark and its gap keep their joint length: weight 1.1
    // with a 0.06 s dot moves 6 ms from one to the other.
    double seconds = e.seconds + (e.keyDown ? shift : -shift);
    if (s.spread > 0) seconds *= 1 + spread(random);
    seconds = std::max(seconds, 0.1 * s.dotSeconds);
    if (e.keyDown) marks.push_back({t, t + seconds});
    t += seconds;
  }
  return marks;
}

// Raised cosine through 0.5 at t = 0, reaching 0 at -2.5 ms and 1 at +2.5 ms, so a mark keeps its
// keyed length when measured at half height.
double Edge(double t) {
  if (t >= kEdgeSeconds / 2) return 1;
  if (t <= -kEdgeSeconds / 2) return 0;
  return 0.5 - 0.5 * std::cos(kPi * (t / kEdgeSeconds + 0.5));
}

// Adds one sender to x, from `lead` seconds in.
void AddSender(const Sender& s, double amplitude, double lead, int rate, std::mt19937& random, std::vector<float>& x) {
  const std::vector<Mark> marks = MarksOf(s, random);
  if (marks.empty()) return;
  const double first = marks.front().start, last = marks.back().end;
  const double fadePhase = std::uniform_real_distribution<double>(0, 2 * kPi)(random);
  double phase = std::uniform_real_distribution<double>(0, 2 * kPi)(random);
  const double begin = lead + s.startSeconds;
  // Held at zero before the cast, as a negative double has no defined value as an unsigned index.
  const std::size_t from = static_cast<std::size_t>(std::max(0.0, (begin + first - kEdgeSeconds) * rate));
  const std::size_t to = std::min(x.size(), static_cast<std::size_t>((begin + last + kEdgeSeconds) * rate) + 1);
  std::size_t m = 0;
  for (std::size_t i = from; i < to; ++i) {
    const double t = static_cast<double>(i) / rate - begin;
    while (m + 1 < marks.size() && t > marks[m].end + kEdgeSeconds) ++m;
    const Mark& mark = marks[m];
    const double env = Edge(t - mark.start) * Edge(mark.end - t);
    double hz = s.toneHz;
    if (last > first) hz += s.driftHz * std::clamp((t - first) / (last - first), 0.0, 1.0);
    // Before the mark starts, the max holds the full offset; after it, 30 Hz with a 0.02 s
    // constant has shrunk to about 11 Hz by 20 ms in.
    if (s.chirpHz != 0 && t >= mark.start - kEdgeSeconds) hz += s.chirpHz * std::exp(-std::max(0.0, t - mark.start) / s.chirpSeconds);
    // The phase is summed sample by sample, so drift and chirp bend the tone without a jump. It
    // must advance before the skip below, so that the oscillator runs on through the gaps.
    phase += 2 * kPi * hz / rate;
    if (phase > 2 * kPi) phase -= 2 * kPi;
    if (env <= 0) continue;
    double gain = amplitude;
    // The gain swings between 1 and the floor set by fadeDb: 20 dB gives 0.1.
    if (s.fadeDb > 0) gain *= 1 - (1 - std::pow(10, -s.fadeDb / 20)) * (0.5 - 0.5 * std::cos(2 * kPi * s.fadeHz * t + fadePhase));
    x[i] += static_cast<float>(gain * env * std::sin(phase));
  }
}

// An estimate made before the random keying is drawn, allowing four deviations of spread. A sender
// that still runs longer is cut at the end of the buffer by AddSender.
double LengthOf(const Sender& s) {
  double t = 0;
  for (const KeyElement& e : s.elements) t += e.seconds;
  // Room for weighting and hand keying to lengthen it.
  return s.startSeconds + t * (1 + 4 * s.spread) + std::abs(s.weight - 1) * s.dotSeconds * 4;
}

}  // namespace

// At 0 dB and 8,000 Hz, 2,500 of the 4,000 Hz hold 0.625 of the noise power, giving sqrt(0.5 /
// 0.625), about 0.894. An infinite SNR gives 0, meaning no noise.
double NoisePerAmplitude(double snrDb, int rate) {
  // Tone power A^2/2 over sigma^2 * 2500 / (rate / 2).
  return std::isfinite(snrDb) ? std::sqrt(0.5 / std::pow(10, snrDb / 10) * (rate / 2.0) / 2500) : 0;
}

Sender SenderFor(const std::string& morse, double wpm, double toneHz) {
  KeyingSettings k;
  k.wpm = k.farnsworthWpm = wpm;
  k.toneHz = toneHz;
  Sender s;
  s.elements = TimeMorse(morse, k);
  // By the usual 50-dot word, a dot lasts 60 / 50 / wpm seconds: 0.06 at 20 wpm. The speed is the
  // one ClampKeying returns.
  s.dotSeconds = 1.2 / ClampKeying(k).wpm;
  s.toneHz = toneHz;
  return s;
}

// Senders, noise and crashes draw from the one generator in that order, so reordering these steps
// changes the sound a given seed yields.
std::vector<float> RenderBand(std::vector<Sender> senders, const Band& band, int rate, std::mt19937& random) {
  double seconds = 0;
  for (const Sender& s : senders) seconds = std::max(seconds, LengthOf(s));
  std::vector<float> x(static_cast<std::size_t>((seconds + 2 * band.leadSeconds) * rate), 0.0f);
  const double noise = NoisePerAmplitude(band.snrDb, rate);
  // Headroom for the noise's peaks, the other senders and the hum.
  double others = 0;
  for (std::size_t k = 1; k < senders.size(); ++k) others += std::pow(10, senders[k].levelDb / 20);
  if (std::isfinite(band.humDb)) others += 1.5 * std::pow(10, band.humDb / 20);
  // The second limit keeps the noise's deviation at 0.12 or less: a lone sender with noise 0.894
  // gets 0.134 instead of 0.5.
  const double amplitude = std::min(0.5 / (1 + others), 0.12 / std::max(noise, 1e-9));
  for (const Sender& s : senders) AddSender(s, amplitude * std::pow(10, s.levelDb / 20), band.leadSeconds, rate, random, x);
  if (std::isfinite(band.humDb)) {
    const double a = amplitude * std::pow(10, band.humDb / 20);
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double w = 2 * kPi * band.humHz * static_cast<double>(i) / rate;
      x[i] += static_cast<float>(a * (std::sin(w) + 0.5 * std::sin(2 * w + 1) + 0.3 * std::sin(3 * w + 2)));
    }
  }
  if (noise > 0) {
    std::normal_distribution<double> white(0, amplitude * noise);
    for (float& v : x) v += static_cast<float>(white(random));
  }
  if (band.crashesPerSecond > 0) {
    // Each crash: noise of its own under a fast rise and a decay of 3 to 30 ms.
    std::exponential_distribution<double> between(band.crashesPerSecond);
    std::uniform_real_distribution<double> decay(0.003, 0.03), loud(0.3, 1.0);
    std::normal_distribution<double> burst(0, 1);
    const double peak = amplitude * std::pow(10, band.crashDb / 20);
    // Exponential waits scatter the crashes independently of each other. The loop's bound keeps
    // start inside the buffer, so the subtraction below can't wrap.
    for (double t = between(random); t * rate < static_cast<double>(x.size()); t += between(random)) {
      const double tau = decay(random), a = peak * loud(random);
      const std::size_t start = static_cast<std::size_t>(t * rate);
      // After five time constants the decay is below 1 percent, so the burst can stop there
      // unheard.
      const std::size_t n = std::min(x.size() - start, static_cast<std::size_t>(5 * tau * rate));
      for (std::size_t k = 0; k < n; ++k) {
        const double u = static_cast<double>(k) / rate;
        x[start + k] += static_cast<float>(a * (1 - std::exp(-u / 0.0005)) * std::exp(-u / tau) * burst(random));
      }
    }
  }
  // Crashes have no share in the headroom: 20 dB over a tone of 0.134 is 1.34, so their peaks may
  // be cut here.
  for (float& v : x) v = std::clamp(v, -1.0f, 1.0f);
  return x;
}

}  // namespace corvane
