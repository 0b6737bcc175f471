#include "platform/generador.h"

#include <chrono>
#include <cstdint>

namespace trevanto {
namespace {

// A float holds 24 bits exactly. With more, as in std::uniform_real_distribution, it rounds to 1.
constexpr float fracción(std::mt19937::result_type bits) {
    return static_cast<float>(bits >> 8U) * 0x1p-24F;
}
static_assert(fracción(std::mt19937::max()) < 1);

} // namespace

void GeneradorDelReloj::resembrar() {
    const std::chrono::nanoseconds ahora = std::chrono::system_clock::now().time_since_epoch();
    const auto bits = static_cast<std::uint64_t>(ahora.count());
    // seed_seq spreads each bit over the whole state, so close instants give unrelated values.
    std::seed_seq semilla{static_cast<std::uint32_t>(bits),
                          static_cast<std::uint32_t>(bits >> 32U)};
    motor_.seed(semilla);
}

float GeneradorDelReloj::siguiente() {
    return fracción(motor_());
}

} // namespace trevanto
