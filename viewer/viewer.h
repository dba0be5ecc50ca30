// What the main routine and the three functions of the viewer share. All output, errors too, goes
// to standard output, and every way out leads through EndProcess.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "common/shortstring.h"
#include "jam/jambase.h"

namespace orvek::viewer {

// The state of the run, set up by the main routine.
inline std::span<char*> CommandLine;
inline std::unique_ptr<jambase::TJamBase> Base;
inline std::int32_t MF = 0;  // first position of the range, from 0
inline std::int32_t MT = 0;  // last position of the range
inline bool CSV = false;

// The functions "header", "text" and "list". They return only if they have no error to show.
void ShowHeader();
void ShowText();
void ShowList();

// Writes the usage text and ends the process.
[[noreturn]] void ShowHelp();

// Destroys the base, resets the terminal's colour and ends the process.
[[noreturn]] void ExitProgram();

// Flushes the output and ends the process with status 0. If a write has failed for any reason but
// a closed pipe, it says why on standard error and the status is 1.
[[noreturn]] void EndProcess();

// Writes `message` between two empty lines.
void ShowError(std::string_view message);

// Arguments count from 1 and are cut at 255 characters; one that was not given is empty.
std::size_t ArgumentCount();
ShortString<> Argument(std::size_t number);

bool IsCsvSwitch(const ShortString<>& argument);

// Whether strutil::Str2Int can read `text`.
bool IsInteger(const ShortString<>& text);

// "True" or "False".
ShortString<> B2S(bool value);

// The position of the message whose number, from 1, is `text`. No number counts as 0.
std::int32_t PositionOf(const ShortString<>& text);

// Ends the program with an error if `position` lies past the count of active messages.
void RequireActive(std::int32_t position);

}  // namespace orvek::viewer
