// Feeds arbitrary x texts to the x field's reduction in the two shapes the
// calculator (width 30, 20 decimals) and the limit and tangent screens (width
// 20, 30 decimals) use. Every run must end, without a crash or a sanitizer
// report; an arithmetic fault is an answer like any other.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/checked_arithmetic.h"
#include "engine/x_reduction.h"

namespace {

// The calculator's and the limit screen's x fields keep 10 characters; the
// tangent screen's keeps the edit field's 32,767. fuzz/run.sh fuzzes with a
// few hundred characters, which show how the run time grows; the slow inputs
// it keeps may be as long as the field.
constexpr std::size_t kMaxX = 32767;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxX) return 0;
  const std::string_view x(reinterpret_cast<const char*>(data), size);
  for (const auto [width, decimals] : {std::pair{30, 20}, std::pair{20, 30}}) {
    try {
      matematika::PreEvaluateX(x, width, decimals);
    } catch (const matematika::ArithmeticFault&) {
    }
  }
  return 0;
}
