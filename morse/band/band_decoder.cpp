// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/band/band_decoder.h"

#include <algorithm>

namespace corvane {

namespace {

// A channel starts this long before its signal was first heard, so that the
// decoder meets the first mark after some noise.
constexpr double kLeadSeconds = 2;
constexpr std::uint64_t kClickHops = 2;
// Longer than the channel's filters take to empty.
constexpr double kFlushSeconds = 0.5;
// A neighbour stronger than a signal (in power, by this factor) and this
// near is taken out of the signal's band before it is read: that far off,
// the keying sidebands of one even a little stronger still reach into a
// weak signal's channel.
constexpr double kTakeOutStronger = 1, kTakeOutHz = 300;
constexpr std::uint64_t kReplicaNoiseHops = 16;
constexpr double kReplicaWarmSeconds = 1;

}  // namespace

BandDecoder::Channel::Channel(double rate, unsigned seed)
    : filter(rate, seed), decoder(static_cast<int>(filter.Rate())) {
  // The channel keeps the tone in place.
  decoder.HoldPitch(filter.ToneHz());
}

BandDecoder::BandDecoder(int sampleRate, std::size_t waterfallRows)
    : inputRate_(std::max(1, sampleRate)),
      spectra_(sampleRate),
      finder_(spectra_.BinHz(), spectra_.HopSeconds(), spectra_.LowestHz(), spectra_.HighestHz()),
      waterfall_(spectra_.LowestHz(), spectra_.BinHz(),
                 static_cast<std::size_t>((spectra_.HighestHz() - spectra_.LowestHz()) / spectra_.BinHz()) + 2,
                 spectra_.HopSeconds(), waterfallRows) {}

BandDecoder::~BandDecoder() = default;

std::uint64_t BandDecoder::BlockStart(std::uint64_t hop) const {
  // Hop h's samples are those nearest the middle of its frame; the first
  // hop takes those before it too.
  if (hop == 0) return 0;
  const std::uint64_t h = spectra_.HopSamples(), w = spectra_.WindowSamples();
  return hop * h + w / 2 - h / 2;
}

void BandDecoder::Feed(const float* samples, std::size_t n) {
  fed_ += n;
  decimated_.clear();
  newSpectra_.clear();
  spectra_.Feed(samples, n, decimated_, newSpectra_);
  samples_.insert(samples_.end(), decimated_.begin(), decimated_.end());
  // Hop by hop, so that what each channel is given depends on the sound
  // alone, never on how it came in blocks.
  for (const std::vector<float>& s : newSpectra_) {
    waterfall_.Push(s);
    finder_.Take(s);
    Step();
  }
  // Samples no channel can still need.
  const std::uint64_t keep = BlockStart(finder_.OldestHop());
  while (sampleBase_ < keep && !samples_.empty()) {
    samples_.pop_front();
    ++sampleBase_;
  }
}

void BandDecoder::Step() {
  const std::vector<FoundSignal>& found = finder_.Signals();
  while (signals_.size() < found.size()) {
    const std::size_t i = signals_.size();
    signals_.emplace_back();
    const auto lead = static_cast<std::uint64_t>(kLeadSeconds / spectra_.HopSeconds());
    const std::uint64_t first = std::max(finder_.OldestHop(), found[i].firstHop > lead ? found[i].firstHop - lead : 0);
    auto channel = std::make_unique<Channel>(spectra_.Rate(), static_cast<unsigned>(i + 1));
    channel->nextHop = first;
    channels_.push_back(std::move(channel));
  }
  // A signal is rebuilt from when a weaker neighbour first needs it taken
  // out (a little before, for its filters to fill), from the held sound.
  const auto warm = static_cast<std::uint64_t>(kReplicaWarmSeconds / spectra_.HopSeconds());
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (!channels_[i]) continue;
    for (std::size_t k : TakenOut(i, false)) {
      Channel& c = *channels_[k];
      const std::uint64_t next = channels_[i]->nextHop;
      const std::uint64_t from = std::max(finder_.OldestHop(), next > warm ? next - warm : 0);
      // Started for another neighbour, too late for this one: again, from
      // further back.
      if (c.replica && c.replica->First() <= BlockStart(from)) continue;
      c.replicaHop = from;
      c.replica = std::make_unique<ToneReplica>(spectra_.Rate(), BlockStart(from));
    }
  }
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i] && channels_[i]->replica) Rebuild(i, finder_.Hops());
  // A channel found later starts from the held sound's past: the replicas
  // are kept as far back.
  std::uint64_t oldest = BlockStart(finder_.OldestHop());
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (!channels_[i]) continue;
    // Some hops behind: the key clicks near a hop are judged from the hops
    // either side. No further than the stronger neighbours taken out are
    // rebuilt.
    std::uint64_t until = finder_.Hops() > kClickHops ? finder_.Hops() - kClickHops : 0;
    for (std::size_t k : TakenOut(i, true))
      while (until > channels_[i]->nextHop && BlockStart(until) > channels_[k]->replica->Ready()) --until;
    Run(i, until, false);
    if (channels_[i]) oldest = std::min(oldest, BlockStart(channels_[i]->nextHop));
    if (!found[i].active) End(i);
    Update(i);
  }
  for (const std::unique_ptr<Channel>& c : channels_)
    if (c && c->replica) c->replica->Drop(oldest);
}

void BandDecoder::Rebuild(std::size_t index, std::uint64_t untilHop) {
  Channel& c = *channels_[index];
  const std::uint64_t end = sampleBase_ + samples_.size();
  std::vector<float> block;
  for (; c.replicaHop < untilHop; ++c.replicaHop) {
    const std::uint64_t from = std::max(BlockStart(c.replicaHop), sampleBase_);
    const std::uint64_t to = std::min(BlockStart(c.replicaHop + 1), end);
    if (from >= to) continue;
    block.assign(samples_.begin() + static_cast<std::ptrdiff_t>(from - sampleBase_),
                 samples_.begin() + static_cast<std::ptrdiff_t>(to - sampleBase_));
    const double pitch = finder_.PitchAt(index, c.replicaHop);
    // The replica needs the noise only to tell a keyed channel from an
    // empty one: now and then is enough.
    if (c.replicaHop % kReplicaNoiseHops == 0 || c.replicaNoise < 0) c.replicaNoise = finder_.NoiseNear(pitch, c.replicaHop);
    c.replica->Process(block.data(), block.size(), pitch, c.replicaNoise);
  }
}

std::vector<std::size_t> BandDecoder::TakenOut(std::size_t index, bool rebuilt) const {
  const std::vector<FoundSignal>& found = finder_.Signals();
  std::vector<std::size_t> out;
  for (std::size_t k = 0; k < channels_.size(); ++k)
    if (k != index && channels_[k] && (!rebuilt || channels_[k]->replica) &&
        found[k].level > kTakeOutStronger * found[index].level &&
        std::abs(found[k].pitchHz - found[index].pitchHz) < kTakeOutHz)
      out.push_back(k);
  return out;
}

void BandDecoder::Run(std::size_t index, std::uint64_t untilHop, bool tail) {
  Channel& c = *channels_[index];
  c.out.clear();
  const std::uint64_t end = sampleBase_ + samples_.size();
  std::vector<float> block;
  const std::vector<std::size_t> takenOut = TakenOut(index, true);
  auto process = [&](std::uint64_t hop, std::uint64_t from, std::uint64_t to) {
    from = std::max(from, sampleBase_);
    to = std::min(to, end);
    if (from >= to) return;
    block.assign(samples_.begin() + static_cast<std::ptrdiff_t>(from - sampleBase_),
                 samples_.begin() + static_cast<std::ptrdiff_t>(to - sampleBase_));
    for (std::size_t k : takenOut) {
      const ToneReplica& r = *channels_[k]->replica;
      for (std::uint64_t t = from; t < to; ++t) block[static_cast<std::size_t>(t - from)] -= r.At(t);
    }
    const double pitch = finder_.PitchAt(index, hop);
    const double noise = finder_.NoiseNear(pitch, hop) + finder_.ClicksNear(pitch, hop, 2 * ChannelFilter::kPassHz,
                                                                            finder_.Signals()[index].level, takenOut);
    c.filter.Process(block.data(), block.size(), pitch, noise, c.out);
  };
  for (; c.nextHop < untilHop; ++c.nextHop) process(c.nextHop, BlockStart(c.nextHop), BlockStart(c.nextHop + 1));
  if (tail && untilHop > 0) {
    process(untilHop - 1, BlockStart(untilHop), end);
    // Silence through the channel's filters, so that the last of the sound
    // comes out of them: a recording may end as its last mark does.
    const double pitch = finder_.PitchAt(index, untilHop - 1);
    block.assign(static_cast<std::size_t>(spectra_.Rate() * kFlushSeconds), 0.0f);
    c.filter.Process(block.data(), block.size(), pitch, finder_.NoiseNear(pitch, untilHop - 1), c.out);
  }
  c.decoder.Feed(c.out.data(), c.out.size());
}

void BandDecoder::Update(std::size_t index) {
  BandSignal& s = signals_[index];
  const FoundSignal& f = finder_.Signals()[index];
  const double hop = spectra_.HopSeconds();
  s.pitchHz = f.pitchHz;
  s.firstSeconds = static_cast<double>(f.firstHop) * hop;
  s.lastSeconds = static_cast<double>(f.lastHop) * hop;
  s.active = f.active;
  if (!channels_[index]) return;
  MorseDecoder& d = channels_[index]->decoder;
  s.morse += d.TakeMorse();
  s.wpm = d.Wpm();
  // The strongest seen: a fading station is known by its peaks, and the
  // estimate of the last seconds may lie in a fade, or be gone at the end.
  const double snr = d.SnrDb();
  if (snr != 0) s.snrDb = s.heard && d.HeardMorse() && s.snrDb != 0 ? std::max(s.snrDb, snr) : snr;
  s.heard = d.HeardMorse();
}

void BandDecoder::End(std::size_t index) {
  channels_[index]->decoder.Finish();
  Update(index);
  channels_[index].reset();
  signals_[index].active = false;
}

void BandDecoder::Finish() {
  // Every replica through to the end first, so that each channel has its
  // neighbours taken out to its last sample.
  for (std::size_t i = 0; i < channels_.size() && finder_.Hops() > 0; ++i) {
    if (!channels_[i] || !channels_[i]->replica) continue;
    Rebuild(i, finder_.Hops());
    Channel& c = *channels_[i];
    const std::uint64_t end = sampleBase_ + samples_.size(), from = std::max(BlockStart(c.replicaHop), sampleBase_);
    if (from < end) {
      std::vector<float> block(samples_.begin() + static_cast<std::ptrdiff_t>(from - sampleBase_), samples_.end());
      const double pitch = finder_.PitchAt(i, finder_.Hops() - 1);
      c.replica->Process(block.data(), block.size(), pitch, finder_.NoiseNear(pitch, finder_.Hops() - 1));
    }
    c.replica->Finish();
  }
  finder_.Finish();
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (!channels_[i]) continue;
    Run(i, finder_.Hops(), true);
    End(i);
    Update(i);
  }
}

}  // namespace corvane
