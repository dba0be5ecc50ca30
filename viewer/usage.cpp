#include <array>

#include "platform/console.h"
#include "viewer/viewer.h"

namespace orvek::viewer {
namespace {

constexpr auto kUsage = std::to_array<std::string_view>({
    "",
    "Orvek Utility for displaying JAM Message Bases in Terminal",
    "",
    "Usage:",
    "  orvek <filename> <function> [function_params] [options]",
    "",
    "  Filename         : The filename of the JAM base, could be any of the four",
    "                     files that JAM bases use (jdt,jdx,xlr,jhr).",
    "",
    "Functions",
    "  header           : If no params are provided it will Display the JAM base",
    "                     header. You can provide a number as parameter to display",
    "                     the message header. See examples below.",
    "  text             : Display the message body/text. You can provide only one",
    "                     message or a range of messages. See examples.",
    "  list             : Display a list of messages in the format ",
    "                     MsgNo;From;To;Subject. You can specify a range of msgs to",
    "                     display.",
    "Options",
    "  -CSV, --CSV      : Display output in CSV format",
    "  -F<no>           : Specify the starting messaging of a range to display. You",
    "                     can use this options with the TEXT and LIST functions.",
    "  -T<no|last>      : Specify the ending messaging of a range to display. You",
    "                     can use this options with the TEXT and LIST functions.",
    "                     Except of giving the number of the message, you can also",
    "                     use the LAST keyword to display up to the last message.",
    "",
    "Examples",
    "",
    "  orvek jambase.jdt header 10  // Display header of message no 10",
    "  orvek jambase.jdt header     // Display header of base",
    "  orvek jambase.jdt text 1     // Display body of msg no 1",
    "  orvek jambase.jdt text -f1 -tlast",
    "                              // Display the text from msg no 1 to the last",
    "  orvek jambase.jdt text -f1 -t10",
    "                              // Display the text from msg no 1 to the 10th msg",
    "  orvek jambase.jdt list -f1 -tlast",
    "                              // Display a list from msg no 1 to the last",
    "  orvek jambase.jdt list -f1 -t10",
    "                              // Display a list from msg no 1 to the 10th msg",
    "  orvek jambase.jdt list -f1 -t10 -csv",
    "                              // Display a list from msg no 1 to the 10th msg",
    "                              // in CSV format",
    "",
    "",
});

}  // namespace

void ShowHelp() {
  for (const std::string_view line : kUsage) platform::StandardOutput().WriteLine(line);
  EndProcess();
}

}  // namespace orvek::viewer
