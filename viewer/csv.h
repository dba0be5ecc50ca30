#pragma once

#include <string>
#include <string_view>

namespace orvek::viewer {

// A line of values separated by ';'. A value that could break the row or forge another, because
// it holds ';', CR or LF or begins with a double quote, is put between double quotes with each
// double quote in it doubled. Every other value is written unchanged.
class CsvRow {
 public:
  void Add(std::string_view value);
  void Clear() { text_.clear(); }

  std::string_view Line() const { return {text_.data(), text_.empty() ? 0 : text_.size() - 1}; }

 private:
  std::string text_;  // every value with a separator behind it
};

}  // namespace orvek::viewer
