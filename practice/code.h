#pragma once

#include <optional>
#include <string>
#include <vector>

#include "practice/problem.h"

// Practice codes: six characters from an alphabet without look-alikes (no 0,
// 1, I or O) that fix a round: the generators' version, the topics, the
// level, the number of problems and the seed. The same code gives the same
// problems on every machine and in every later version of the program.
namespace matematika::practice {

// The generators' version. Any change to what a generator draws or computes
// makes a new version; the old one stays callable for its codes.
// 1: the first generators. 2: the conics ask their vertices and centre too.
inline constexpr int kGeneratorVersion = 2;

inline constexpr char kCodeAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr int kCodeLength = 6;

struct RoundSettings {
  int version = kGeneratorVersion;
  std::vector<Topic> topics;  // in topic order, none twice
  Level level = Level::Easy;
  int count = 5;  // 5, 10 or 20
  int seed = 0;   // 0 .. kSeedCount - 1

  bool operator==(const RoundSettings&) const = default;
};
inline constexpr int kSeedCount = 256;

// The code of the settings (topics not empty, count 5, 10 or 20).
std::string EncodeCode(const RoundSettings& settings);
// The settings of a code typed in any case, blanks around ignored; nothing
// for a mistyped code or one of a version this program does not know.
std::optional<RoundSettings> DecodeCode(const std::string& code);

}  // namespace matematika::practice
