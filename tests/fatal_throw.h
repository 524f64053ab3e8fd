// How the test and fuzzing builds end the two fatal paths and a failed
// read: the endings throw these, and the harness catches them, so that
// the next input can run.
#pragma once

#include <string>

struct fatal_exit {
  std::string msg;    // the diagnostic the program would have written
  std::string place;  // and the line after it that says where
};

// What a failed read of the input throws, where the program would write
// "opslim: NAME: reason" and end with status 1.
struct read_failure {
  std::string name;
  int err;
};
