// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The text a practice round sends, made from a seeded generator so that a
// round can be made again. Every kind but the learner's own text uses only
// the lesson's characters, and weighs them by the learner's recent errors.

#include <optional>
#include <random>
#include <string>

#include "morse/practice/character_weights.h"

namespace corvane {

enum class MaterialKind { Groups, Words, Callsigns, Phrases, OwnText };

// The kind's name where rounds are kept ("groups", "own_text"), and back;
// an unknown name reads as Groups.
std::string_view MaterialKey(MaterialKind kind);
MaterialKind MaterialFromKey(std::string_view key);

struct MaterialRequest {
  MaterialKind kind = MaterialKind::Groups;
  int lesson = 1;
  // Groups, words, callsigns or phrases in the round, 1 to kMaxItems.
  int count = 10;
  // Characters in a group; 0: each group between kShortestRandomGroup and
  // kLongestRandomGroup.
  int groupLength = 5;
  std::string ownText;  // UTF-8, for MaterialKind::OwnText
};

inline constexpr int kMaxItems = 100;
inline constexpr int kMaxGroupLength = 10;
inline constexpr int kShortestRandomGroup = 2;
inline constexpr int kLongestRandomGroup = 7;
// The learner's own text is cut at a word break within this many characters.
inline constexpr std::size_t kMaxOwnText = 2000;

struct Material {
  std::string text;  // upper case, one space between items
  bool shortened = false;
};

// Nothing when the kind has nothing the lesson can send (no word spelled
// with its characters yet, no digit for a callsign, an own text without a
// character that can be sent).
std::optional<Material> MakeMaterial(const MaterialRequest& request, const Tallies& recent, std::mt19937& random);

// The learner's own text as it is sent: ASCII letters in upper case, the
// other characters of the Koch order kept, everything else a word break.
Material OwnTextMaterial(std::string_view text);

}  // namespace corvane
