// How the fuzzing build ends the two fatal paths: the fatal exit throws
// this, and the harness catches it, so that the next input can run.
#pragma once

#include <string>

struct fuzz_fatal {
  std::string msg;  // the diagnostic the program would have written
};
