// What the fuzzers share. Each defines Fuzz, and runs in a scratch directory.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace orvek::test {

void Fuzz(FuzzedDataProvider& input);

// Aborts unless the promise holds.
void Require(bool holds, const char* promise);

// Makes `name` a link to a new file in memory, which is many times faster to rewrite than one on a
// disk, and gives its descriptor.
int MakeMemoryFile(const std::string& name);

}  // namespace orvek::test
