// The launcher's steps for one C source, each in a child process: the
// compile to a listing, opslim's filter, the assembly; the temporaries
// beside the object, removed on every ending.
#pragma once

#include <string>
#include <vector>

#include "cc_args.h"
#include "options.h"

// Builds the object of line.args[source] through the steps; yields the exit
// status, 0 or the failing step's (the filter's is 1), after which no
// object and no temporary is left. A step ended by a signal ends the
// launcher by the same signal once the temporaries are gone; the filter's
// abort, as opslim's own, without a core file, and the compiler's listing
// is then kept under kept_listing_name(), which the message names. With
// --report the listing is kept there too, for the report's lines.
int build_object(const compile_line& line, size_t source,
                 const opslim_options& flags);

// Runs the command in place of this process. When it cannot be run:
// "opslim-cc: NAME: reason", status 127 (126 when found but not run).
[[noreturn]] void exec_command(char* const* argv);
