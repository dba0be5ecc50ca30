// Start-up: opens the base, reads the options and hands over to a function.
#include "platform/process.h"
#include "support/fileutil.h"
#include "support/strutil.h"
#include "viewer/viewer.h"

namespace orvek::viewer {
namespace {

// The base's directory, with its separator, and its name without an extension.
ShortString<> Path;
ShortString<> FileName;

bool InitBase() {
  Base = std::make_unique<jambase::TJamBase>();
  Base->FileName = Join(Path, FileName);
  return Base->Init();
}

// Options may stand anywhere, so even the file name and the function word are looked at.
void ScanOptions() {
  for (std::size_t I = 1; I <= ArgumentCount(); ++I) {
    const ShortString<> Param = strutil::Upper(Argument(I));
    if (Param == "-HELP" || Param == "--HELP" || Param == "/H" || Param == "-H") ShowHelp();
    if (IsCsvSwitch(Param)) CSV = true;
    if (Param.view().starts_with("-F")) MF = PositionOf(Param.Slice(2));
    if (Param.view().starts_with("-T")) MT = PositionOf(Param.Slice(2));
    if (Param.view().starts_with("-TLAST")) MT = Base->LastPosition();
  }
}

[[noreturn]] void Run() {
  if (ArgumentCount() < 2) ShowHelp();

  const ShortString<> named_file = Argument(1);
  Path = fileutil::JustPath(named_file);
  if (Path.empty()) Path = "./";
  FileName = fileutil::JustFileName(fileutil::JustFile(named_file));

  // The base comes before the options because -TLAST needs its header.
  if (!InitBase()) {
    ShowError("Could not initialize JAM Base. Aborting...");
    Base.reset();
    EndProcess();
  }
  ScanOptions();
  if (!fileutil::FileExist(named_file)) {
    ShowError("File doesn't exist.");
    EndProcess();
  }

  const ShortString<> function = strutil::Upper(Argument(2));
  if (function == "TEXT") ShowText();
  if (function == "LIST") ShowList();
  if (function == "HEADER") ShowHeader();
  ExitProgram();
}

}  // namespace
}  // namespace orvek::viewer

int main(int argc, char** argv) {
  orvek::platform::SurviveFailedWrites();
  orvek::viewer::CommandLine = {argv, static_cast<std::size_t>(argc)};
  orvek::viewer::Run();
}
