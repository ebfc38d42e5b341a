#include "engine/evaluation_precision.h"

#include <atomic>

namespace matematika {

namespace {

std::atomic<EvaluatingThreadProbe> probe{nullptr};

}  // namespace

// GCC, Clang and mingw-w64 on x86 reach the x87 unit through inline
// assembly; elsewhere there is no x87 unit to set.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))

std::uint16_t X87ControlWord() noexcept {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetX87ControlWord(std::uint16_t word) noexcept { asm volatile("fldcw %0" : : "m"(word)); }

void SetEvaluationPrecision() noexcept {
  const std::uint16_t word = X87ControlWord();
  const auto wanted = static_cast<std::uint16_t>((word & ~kPrecisionAndRounding) | kExtendedToNearest);
  if (wanted != word) SetX87ControlWord(wanted);
}

#else

std::uint16_t X87ControlWord() noexcept { return 0; }
void SetX87ControlWord(std::uint16_t) noexcept {}
void SetEvaluationPrecision() noexcept {}

#endif

void SetEvaluatingThreadProbe(EvaluatingThreadProbe p) noexcept { probe.store(p); }

void RunEvaluatingThreadProbe() noexcept {
  if (const EvaluatingThreadProbe p = probe.load()) p();
}

}  // namespace matematika
