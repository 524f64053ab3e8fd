// A command line for the unit tests, written as one string and split at
// spaces into the words a program's main gets.
#pragma once

#include <sstream>
#include <string>
#include <vector>

struct split_words {
  std::vector<std::string> text;
  std::vector<char*> ptrs;
  explicit split_words(const std::string& line) {
    std::istringstream in(line);
    for (std::string w; in >> w;)
      text.push_back(w);
    for (std::string& w : text)
      ptrs.push_back(w.data());
  }
};
