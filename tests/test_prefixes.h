// Handler prefixes whose tables are made at run time, for the tests that
// hold the whole filter to the reference with them: op_'s own, which
// take the block loop made for any tables, and others that the tables
// tell apart in other ways: one byte, one that shares its first bytes
// with popl, with a blank inside and one at its end, and long ones (past
// the words the head table compares, and the longest taken).
#pragma once

#include <string_view>

constexpr std::string_view TEST_PREFIXES[] = {
    "op_", "h", "popper_", "op x", "op_ ", "handler_function_",
    "a_handler_prefix_of_sixty_four_bytes_is_the_longest_one_taken__",
};
