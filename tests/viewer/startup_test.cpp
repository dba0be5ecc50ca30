/*
 * Checks how the program treats its command line and opens a base, before any message matters.
 * Tests start from the sound base of the fixture, then remove, replace or damage files and compare
 * the exact message. The failures differ: a named file that is absent, base files that cannot be
 * opened, and a header that is not valid.
 */
#include <sys/stat.h>

#include "tests/viewer/program.h"

namespace orvek::test {
namespace {

namespace fs = std::filesystem;
using Startup = WithBase;

const std::string kNoBase = Error("Could not initialize JAM Base. Aborting...");
// An opening failure prints this longer text; a file that opens but holds no valid header gives
// kNoBase alone.
const std::string kCannotOpen = "\n\n\nError on Init\n" + kNoBase;

TEST_F(Startup, TooFewArgumentsOrAHelpOptionShowTheUsage) {
  EXPECT_EQ(Orvek({}), Usage());
  EXPECT_EQ(Orvek({"base.jhr"}), Usage());
  for (const char* option : {"-help", "--Help", "-H", "/h"}) {
    EXPECT_EQ(Orvek({"base.jhr", "header", option}), Usage());
  }
  // No file is called "base", so help is answered before the file is looked for. In first place
  // "-h" is taken as the name of a base.
  EXPECT_EQ(Orvek({"base", "-h"}), Usage());
  EXPECT_EQ(Orvek({"-h", "x"}), kCannotOpen);
}

TEST_F(Startup, AnUnknownFunctionOrOptionDoesNothing) {
  // An accepted help option would have printed the usage, so the empty output covers the three
  // near misses as well.
  EXPECT_EQ(Orvek({"base.jhr", "texts", "1", "/help", "--h", "-helpx"}), "");
}

TEST_F(Startup, ARangeOptionCountsOnlyAtTheStartOfAnArgument) {
  EXPECT_EQ(Orvek({"base.jhr", "list", "-csv", "x-f2", "x-t2", "x-tlast"}), "1;Ann;All;One\n");
}

TEST_F(Startup, AnyFileOfTheBaseNamesIt) {
  fs::create_directory("x.d");
  image.Save("x.d/my.base");
  image.Save("x.d/bare");
  // The backslash is part of a single file name here, yet the program must treat it as a path
  // separator and find "base" in the current directory. "x.d/bare" has no extension, so the dot in
  // its directory must not be taken for one, and "my.base.jdt" loses just its last part.
  for (const char* name : {"base.xlr", "old\\base.jdt", "x.d/bare"}) WriteFile(name, "");
  for (const char* name :
       {"base.jdx", "base.xlr", "old\\base.jdt", "x.d/my.base.jdt", "x.d/bare"}) {
    EXPECT_EQ(Orvek({name, "LiSt", "-csv"}), "1;Ann;All;One\n") << name;
  }
}

TEST_F(Startup, TheNamedFileItselfMustExist) {
  fs::create_directory("base.d");
  // The files of the base exist, but none is called plain "base"; a directory of the given name
  // does not count either.
  EXPECT_EQ(Orvek({"base", "header"}), Error("File doesn't exist."));
  EXPECT_EQ(Orvek({"base.d", "header"}), Error("File doesn't exist."));
}

TEST_F(Startup, AMissingFileADirectoryOrAPipeCannotBeOpened) {
  for (const char* name : {"base.jhr", "base.jdx", "base.jdt"}) {
    SCOPED_TRACE(name);
    fs::remove(name);
    EXPECT_EQ(Orvek({"base.jhr", "header"}), kCannotOpen);
    fs::create_directory(name);
    EXPECT_EQ(Orvek({"base.jhr", "header"}), kCannotOpen);
    fs::remove(name);
    // Opening a pipe without a partner could block, so it has to be refused rather than waited on.
    mkfifo(name, 0600);
    EXPECT_EQ(Orvek({"base.jhr", "header"}), kCannotOpen);
    fs::remove(name);
    // Restores the base, so that the next round lacks just its own file.
    image.Save();
  }
}

TEST_F(Startup, AShortOrUnsignedBaseHeaderIsNoBase) {
  // One byte short of the 1024 that the base header takes.
  WriteFile("base.jhr", image.jhr.substr(0, 1023));
  EXPECT_EQ(Orvek({"base.jhr", "header"}), kNoBase);
  // The fourth byte belongs to the signature, "JAM" followed by a zero byte.
  image.jhr[3] = ' ';
  image.Save();
  EXPECT_EQ(Orvek({"base.jhr", "header"}), kNoBase);
}

TEST_F(Startup, ArgumentsAreCutAt255Characters) {
  // 254 blanks and "29" are 256 characters. The cut drops the 9, the blanks are skipped, and
  // message 2 is listed.
  EXPECT_EQ(Orvek({"base.jhr", "list", std::string(254, ' ') + "29", "-csv"}), "2;Bob;Ann;Two\n");
}

}  // namespace
}  // namespace orvek::test
