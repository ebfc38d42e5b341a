#pragma once

#include <cstdint>
#include <thread>
#include <utility>

// The x87 unit's precision and rounding, which every extended operation of
// the engine obeys. Linux starts threads at 64-bit precision and rounding to
// nearest; the Microsoft x64 ABI starts them at 53 bits, which would round
// every Real as a double and change the number texts. So every thread that
// evaluates sets them at its start: the UI thread, the background press and
// the sample sum's helpers.
namespace matematika {

// The control word's precision and rounding fields, and what they hold for
// the engine: 64-bit precision, rounding to nearest.
inline constexpr std::uint16_t kPrecisionAndRounding = 0x0F00;
inline constexpr std::uint16_t kExtendedToNearest = 0x0300;

// Sets the calling thread's precision and rounding as the engine needs them,
// the exception masks left as they are. Without an x87 unit, nothing.
void SetEvaluationPrecision() noexcept;

// The calling thread's x87 control word (0 without an x87 unit), and setting
// it whole: for the tests, which start threads from another precision.
std::uint16_t X87ControlWord() noexcept;
void SetX87ControlWord(std::uint16_t word) noexcept;

// Called on every thread that StartEvaluatingThread starts, once its precision
// is set and before its work: lets a test read back what the engine's own
// threads run at. Null (the default) calls nothing.
using EvaluatingThreadProbe = void (*)();
void SetEvaluatingThreadProbe(EvaluatingThreadProbe probe) noexcept;
void RunEvaluatingThreadProbe() noexcept;

// A thread that evaluates: its precision set before `body` runs.
template <class Body>
std::thread StartEvaluatingThread(Body&& body) {
  return std::thread([body = std::forward<Body>(body)]() mutable {
    SetEvaluationPrecision();
    RunEvaluatingThreadProbe();
    body();
  });
}

}  // namespace matematika
