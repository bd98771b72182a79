// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/band/channel_filter.h"

#include <cmath>
#include <numbers>

namespace corvane {

namespace {

// What the gentle low-passes must keep: the channel and its transition.
constexpr double kKeepHz = ChannelFilter::kPassHz + ChannelFilter::kTransitionHz / 2 + 10;

// j^k for k mod 4.
std::complex<float> Quarter(unsigned k) {
  static constexpr std::complex<float> turns[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  return turns[k & 3];
}

std::vector<float> GentleTaps(double rate, double outRate) {
  // Passing kKeepHz, stopping from where the output's fold would bring a
  // stopped frequency back into it.
  const double stopHz = outRate - kKeepHz;
  const double cutoff = (kKeepHz + stopHz) / 2 / rate;
  return LowPassTaps(cutoff, LengthForTransition(stopHz - kKeepHz, rate));
}

}  // namespace

ChannelFilter::ChannelFilter(double bandRate, unsigned seed)
    : bandRate_(bandRate),
      rate_(bandRate / 4),
      first_(GentleTaps(bandRate, bandRate / 16), 16),
      fillFirst_(GentleTaps(bandRate / 4, bandRate / 16), 4),
      channel_(LowPassTaps(kPassHz / (bandRate / 16), LengthForTransition(kTransitionHz, bandRate / 16)), 1),
      up_(GentleTaps(bandRate / 4, bandRate / 16), 4),
      random_(seed) {
  // Both paths meet at the output: the stand-in noise waits as long as its
  // filtered part takes, in output samples (the first low-pass gives its
  // output at the last of each four inputs), and the carrier that brings the
  // filtered part back up runs as far behind, so that the two cancel.
  const double filtered = fillFirst_.DelayInputs() + 4 * channel_.DelayInputs() + up_.DelayOutputs() - 3;
  const auto wait = static_cast<std::size_t>(std::lround(filtered));
  fillDelay_.assign(wait, 0.0f);
  quarter_ = static_cast<unsigned>((4 - wait % 4) % 4);
}

void ChannelFilter::Process(const float* x, std::size_t n, double pitchHz, double noiseVariance,
                            std::vector<float>& out) {
  // White noise of the band's density: per sample, a quarter of the band's
  // variance at a quarter of its rate.
  fillSigma_ = static_cast<float>(std::sqrt(std::max(0.0, noiseVariance) / 4));
  if (!started_) {
    // The first output samples are the stand-in noise as it is: noise, not
    // silence, or the decoder would take the band for a clean one until its
    // levels caught up.
    started_ = true;
    for (float& w : fillDelay_) w = fillSigma_ * gauss_(random_);
  }
  const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * pitchHz / bandRate_);
  for (std::size_t i = 0; i < n; ++i) {
    oscillator_ *= turn;
    const std::complex<double> mixed = static_cast<double>(x[i]) * oscillator_;
    std::complex<float> decimated;
    if (first_.Push(std::complex<float>(mixed), &decimated)) Output(decimated, out);
  }
  oscillator_ /= std::abs(oscillator_);  // keep rounding from growing it
}

void ChannelFilter::Output(std::complex<float> decimated, std::vector<float>& out) {
  // Four samples of stand-in noise for each decimated one; their channel's
  // share comes out of the decimated sound's.
  std::complex<float> fillShare{0, 0};
  for (int k = 0; k < 4; ++k) {
    const float w = fillSigma_ * gauss_(random_);
    fillDelay_.push_back(w);
    fillFirst_.Push(w * std::conj(Quarter(fillQuarter_++)), &fillShare);
  }
  std::complex<float> channel;
  channel_.Push(decimated - fillShare, &channel);
  std::complex<float> up[4];
  up_.Push(channel, up);
  for (int k = 0; k < 4; ++k) {
    const float w = fillDelay_.front();
    fillDelay_.pop_front();
    out.push_back(w + 2 * (up[k] * Quarter(quarter_++)).real());
  }
}

}  // namespace corvane
