// Writes a base of ordinary echomail: about 300 bytes of header and 1 KB of text a message.
#include <iostream>
#include <random>

#include "tests/basebuilder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: generate NAME MESSAGES\n";
    return 2;
  }

  // The lengths vary, as real ones do; equal ones would flatter the branch predictor.
  std::mt19937 random(1);
  const auto words = [&](std::size_t shortest, std::size_t longest) {
    std::string text(shortest + random() % (longest - shortest + 1), ' ');
    for (char& ch : text) ch = "etaoinshrdlu  "[random() % 14];
    return text;
  };

  orvek::test::BaseImage base;
  for (int left = std::stoi(argv[2]); left > 0; --left) {
    orvek::test::Message message{.subfields = {{2, words(8, 20)},
                                               {3, words(3, 20)},
                                               {6, words(10, 45)},
                                               {4, words(19, 23)},
                                               {5, words(19, 23)},
                                               {7, words(10, 16)},
                                               {2001, words(20, 50)},
                                               {2002, words(8, 26)}}};
    while (message.text.size() < 1000) message.text += words(30, 79) + '\r';
    base.Add(message);
  }
  base.Save(argv[1]);
}
