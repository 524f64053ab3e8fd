// How the test and fuzzing builds end the two fatal paths: the fatal exit
// throws this, and the harness catches it, so that the next input can run.
#pragma once

#include <string>

struct fatal_exit {
  std::string msg;    // the diagnostic the program would have written
  std::string place;  // and the line after it that says where
};
