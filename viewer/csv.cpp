#include "viewer/csv.h"

#include <algorithm>

namespace orvek::viewer {
namespace {

bool NeedsQuotes(std::string_view value) {
  return value.starts_with('"') ||
         std::ranges::any_of(value, [](char ch) { return ch == ';' || ch == '\r' || ch == '\n'; });
}

}  // namespace

void CsvRow::Add(std::string_view value) {
  if (NeedsQuotes(value)) {
    text_ += '"';
    for (const char ch : value) text_.append(ch == '"' ? 2 : 1, ch);
    text_ += '"';
  } else {
    text_ += value;
  }
  text_ += ';';
}

}  // namespace orvek::viewer
