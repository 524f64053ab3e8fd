// The program's one fatal exit.
#pragma once

#include <string_view>

// Flushes the listing written so far, writes msg to standard error and
// aborts. A fuzzing build supplies its own.
[[noreturn]] void die(std::string_view msg);
