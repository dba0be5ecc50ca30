#pragma once

#include <cstdint>

namespace orvek {

// The low 32 bits of `value` as a signed number. Arithmetic that is meant to wrap is done in 64
// bits and passed through here, so that nothing ever overflows.
constexpr std::int32_t Wrap32(std::int64_t value) { return static_cast<std::int32_t>(value); }

}  // namespace orvek
