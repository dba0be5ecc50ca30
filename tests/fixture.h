#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/shortstring.h"
#include "tests/files.h"

namespace orvek {

template <std::size_t Capacity>
void PrintTo(const ShortString<Capacity>& text, std::ostream* out) {
  *out << testing::PrintToString(std::string(text));
}

namespace test {

// Runs a test in an empty directory of its own.
class InScratchDirectory : public testing::Test {
  ScratchDirectory directory_;
};

}  // namespace test
}  // namespace orvek
