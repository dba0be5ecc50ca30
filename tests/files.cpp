/*
 * Gives the tests whole-file reading and writing, a temporary working directory and a limit on
 * file sizes. The last two change the state of the whole process, and their destructors put it
 * back.
 */
#include "tests/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace orvek::test {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file;
  file.exceptions(std::ios::failbit);
  file.open(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream file;
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(path, std::ios::binary);
  // Flushing here lets a failed write throw; the stream's destructor would swallow it.
  file << bytes << std::flush;
}

ScratchDirectory::ScratchDirectory() : previous_(fs::current_path()) {
  std::string name = fs::temp_directory_path() / "orvek-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category());
  path_ = name;
  fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // The process leaves the directory before it is removed, and the error codes keep the destructor
  // from throwing.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &previous_);
  // The hard limit stays as it was, since an unprivileged process could not raise it again.
  const rlimit limit{.rlim_cur = bytes, .rlim_max = previous_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace orvek::test
