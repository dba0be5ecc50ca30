#include "jam/textlines.h"

#include <algorithm>
#include <new>

namespace orvek::jambase {
namespace {

// Up to this length a text is read without first asking how much the file holds.
constexpr std::int32_t kOrdinaryLength = 16384;

}  // namespace

bool TextLines::Load(const platform::ReadOnlyFile& file, std::int32_t offset, std::int32_t length) {
  ends_.clear();
  if (length <= 0) return true;
  if (offset < 0) return false;

  std::int64_t wanted = length;
  if (length > kOrdinaryLength) wanted = std::clamp<std::int64_t>(file.Size() - offset, 0, length);
  try {
    const auto size = static_cast<std::size_t>(wanted);
    // Growing the old buffer would copy it, and might take twice what is needed.
    if (size > bytes_.capacity()) bytes_ = std::vector<char>();
    bytes_.resize(size);
    SplitLines(file.ReadAt(offset, bytes_).value_or(0));
  } catch (const std::bad_alloc&) {
    *this = TextLines();
  }
  return !empty();
}

void TextLines::SplitLines(std::size_t size) {
  const std::string_view text(bytes_.data(), size);
  for (std::size_t start = 0; start < size;) {
    const std::size_t end = std::min(text.find('\r', start), size);
    if (end < size) bytes_[end] = '\n';
    ends_.push_back(static_cast<std::uint32_t>(end));
    start = end + 1;
  }
}

}  // namespace orvek::jambase
