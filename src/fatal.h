// The abort on a listing that is not what the compiler writes, behind the
// two fatal diagnostics; the errors that end with status 1 are io.h's.
#pragma once

#include <string_view>

// Flushes the listing written so far, writes msg and then place (where
// the fault is, when known) to standard error and aborts. A fuzzing or
// test build supplies its own.
[[noreturn]] void die(std::string_view msg, std::string_view place = {});
