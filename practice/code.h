#pragma once

#include <optional>
#include <string>
#include <vector>

#include "practice/problem.h"

// Practice codes: characters from an alphabet without look-alikes (no 0, 1, I
// or O) that fix a round: the generators' version, the topics, the level, the
// number of problems and the seed. The same code gives the same problems on
// every machine and in every later version of the program.
//
// Codes of generator versions 1 and 2 have six characters. From version 3 on
// a code has seven: the same six, then a check character that catches every
// single mistyped character and every swap of two neighbours.
namespace matematika::practice {

// The generators' version. Any change to what a generator draws or computes
// makes a new version; the old one stays callable for its codes.
// 1: the first generators. 2: the conics ask their vertices and centre too.
// 3: no problem twice in a round, single data listed in a drawn order, and
// codes with a check character.
inline constexpr int kGeneratorVersion = 3;

inline constexpr char kCodeAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr int kCodeLength = 7;
inline constexpr int kOldCodeLength = 6;  // versions 1 and 2
inline constexpr int kFirstCheckedVersion = 3;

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
