// Writes the sample base. After a change: build/native/examples/make_sample examples/sample
#include <iostream>

#include "tests/basebuilder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sample NAME\n";
    return 2;
  }

  constexpr std::int32_t kCreated = 794394000;  // 09:00 on 5 March 1995
  orvek::test::BaseImage base({}, kCreated);
  int count = 0;
  // Numbers its calls from 1 through count. The id, the date and the reply_to of later calls rest
  // on that number, so a call put in between shifts those after it.
  const auto post = [&](const char* from, const char* to, const char* subject,
                        std::int32_t reply_to, const char* text) {
    orvek::test::Message message = orvek::test::Letter(from, to, subject, text);
    // The increment must come before the date below uses count: the first message is written 11100
    // seconds after kCreated, at 12:05, and the fourth at 21:20.
    message.subfields.push_back({4, "99:1/7 0000a00" + std::to_string(++count)});
    message.subfields.push_back({2001, "1/7 12 40"});
    message.written = kCreated + count * 11100;
    message.reply_to = reply_to;
    base.Add(message);
  };

  post("Marta Okonek", "All", "Welcome to the Lighthouse", 0,
       "The board is back up, on a new disk.\r"
       "Mail runs at four in the morning; please keep the line free then.\r");
  // The 1 refers to the first post above, by its number and not its index position.
  post("Teo Brandvik", "Marta Okonek", "Re: Welcome to the Lighthouse", 1,
       "MO> The board is back up, on a new disk.\r"
       "\r"
       "Good to hear the carrier again! Did the old messages survive?\r"
       "\r"
       " * Origin: The Boathouse (99:1/12)\r");
  post("Marta Okonek", "Teo Brandvik", "Most did; some are damaged", 2,
       "I copied what the old drive would still give me.\r");
  // The escape sequences set colours and move the cursor right, 4C by four columns.
  post("Philippa van der Zande", "All", "A new logo, in colour", 0,
       "\x1b[1;33m\x1b[4C\\ | /\r"
       "\x1b[5C-(_)-\r"
       "\x1b[0;31m\x1b[6C|#|\r"
       "\x1b[34m~~~~~~~~~~~~~~~\x1b[0m\r");
  base.Save(argv[1]);
}
