/*
 * Turns the process arguments into options and exits with 0 after help, 2 on a bad command line,
 * otherwise with runGame's result.
 */
#include <iostream>

#include "app/runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  zuvo::ParsedCommandLine cl = zuvo::parseCommandLine(args);
  if (cl.help) {
    std::cout << zuvo::usageText();
    return 0;
  }
  if (!cl.error.empty()) {
    std::cerr << "zuvo: " << cl.error << "\n" << zuvo::usageText();
    return 2;
  }
  return zuvo::runGame(cl.options, std::cout);
}
