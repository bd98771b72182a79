// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "morse/practice/practice_material.h"

#include <algorithm>
#include <span>
#include <vector>

#include "morse/practice/callsign_maker.h"
#include "morse/practice/koch_order.h"
#include "morse/practice/random_pick.h"
#include "morse/practice/word_lists.h"

namespace corvane {
namespace {

// Makes the text that a practice round sends. MakeMaterial() brings the lesson and count into
// range, then draws weighted characters, list items or callsigns from the caller's generator, or
// filters the learner's own text. A kind that yields nothing returns no value, so the caller has
// to test the result. The same request, tallies and generator state give the same text.
constexpr std::string_view kKeys[] = {"groups", "words", "callsigns", "phrases", "own_text"};

void Append(std::string& text, std::string_view item) {
  if (!text.empty()) text += ' ';
  text += item;
}

std::string Groups(const MaterialRequest& request, const Tallies& recent, std::mt19937& random) {
  const std::string_view characters = LessonCharacters(request.lesson);
  // Weight i belongs to character i, so the index drawn from one is used in the other.
  const std::vector<double> weights = CharacterWeights(characters, recent);
  // 0 stays 0 and means a new random length for each group.
  const int fixed = std::clamp(request.groupLength, 0, kMaxGroupLength);
  std::string text;
  for (int g = 0; g < request.count; ++g) {
    const int length = fixed > 0 ? fixed : RandomBetween(random, kShortestRandomGroup, kLongestRandomGroup);
    std::string group;
    for (int i = 0; i < length; ++i) group += characters[WeightedIndex(random, weights)];
    Append(text, group);
  }
  return text;
}

// Items drawn from a list, each of those the lesson spells weighing the
// mean of its characters' weights; nothing when it spells none.
std::optional<std::string> FromList(std::span<const std::string_view> list, const MaterialRequest& request,
                                    const Tallies& recent, std::mt19937& random) {
  // These two lists grow together, so an index drawn from the weights picks the matching item.
  std::vector<std::string_view> fit;
  std::vector<double> weights;
  for (std::string_view item : list) {
    double sum = 0;
    int characters = 0;
    bool spelled = true;
    for (char c : item) {
      // Spaces inside a phrase need no lesson and do not count towards the mean.
      if (c == ' ') continue;
      if (!InLesson(c, request.lesson)) {
        spelled = false;
        break;
      }
      sum += CharacterWeight(c, recent);
      ++characters;
    }
    // An item without characters would divide by zero below.
    if (!spelled || characters == 0) continue;
    fit.push_back(item);
    // Weights of 1 and 5 give 3, so an item's length alone does not make it more likely.
    weights.push_back(sum / characters);
  }
  if (fit.empty()) return std::nullopt;
  std::string text;
  // Items are not removed once drawn, so one may come up again in the same round.
  for (int i = 0; i < request.count; ++i) Append(text, fit[WeightedIndex(random, weights)]);
  return text;
}

}  // namespace

// The enum's value is the index, so kKeys has to follow the order of MaterialKind.
std::string_view MaterialKey(MaterialKind kind) { return kKeys[static_cast<std::size_t>(kind)]; }

MaterialKind MaterialFromKey(std::string_view key) {
  for (std::size_t i = 0; i < std::size(kKeys); ++i)
    if (kKeys[i] == key) return static_cast<MaterialKind>(i);
  return MaterialKind::Groups;
}

// "hi! there" becomes "HI THERE": the ! adds the space and the real space after it adds no second
// one. The bytes of a non-ASCII letter also make a single break.
Material OwnTextMaterial(std::string_view text) {
  Material material;
  std::string& out = material.text;
  for (char c : text) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (c != 0 && kKochOrder.find(upper) != std::string_view::npos) {
      // Tested just when a further character could be sent, so unsendable text after the limit
      // does not count as shortening.
      if (out.size() >= kMaxOwnText) {
        material.shortened = true;
        break;
      }
      out += upper;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  if (material.shortened) {
    // Back to the last whole word, unless the text is one long word.
    const std::size_t space = out.rfind(' ');
    // When the limit falls right after a whole word, its break has already been added, so that
    // word is kept.
    if (space != std::string::npos) out.resize(space);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return material;
}

std::optional<Material> MakeMaterial(const MaterialRequest& asked, const Tallies& recent, std::mt19937& random) {
  // Works on a copy, so the limits do not change the caller's request.
  MaterialRequest request = asked;
  request.lesson = ClampLesson(request.lesson);
  request.count = std::clamp(request.count, 1, kMaxItems);
  std::optional<std::string> text;
  switch (request.kind) {
    case MaterialKind::Groups:
      text = Groups(request, recent, random);
      break;
    case MaterialKind::Words:
      text = FromList(CommonWords(), request, recent, random);
      break;
    case MaterialKind::Phrases:
      text = FromList(QsoPhrases(), request, recent, random);
      break;
    case MaterialKind::Callsigns: {
      const CallsignMaker maker(request.lesson, recent);
      // Leaves text unset, which returns no value below.
      if (!maker.CanMake()) break;
      text.emplace();
      for (int i = 0; i < request.count; ++i) Append(*text, maker.Make(random));
      break;
    }
    case MaterialKind::OwnText: {
      Material own = OwnTextMaterial(request.ownText);
      // The lesson, the tallies and the generator play no part for this kind.
      if (own.text.empty()) return std::nullopt;
      return own;
    }
  }
  if (!text) return std::nullopt;
  return Material{std::move(*text), false};
}

}  // namespace corvane
