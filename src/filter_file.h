// One listing filtered into one output as opslim runs it: the input opened,
// then the output, the filter run, the note and the report written after
// the listing, and an output file put in place only when the whole listing
// is out. opslim's main and the launcher's filter step both run it.
#pragma once

struct filter_job {
  const char* input = nullptr;   // the listing's path; nullptr: standard input
  const char* output = nullptr;  // the output file; nullptr: std_out as set
  const char* name = nullptr;    // the listing as the messages and the
                                 // report name it; nullptr: as input does
  const char* handlers = nullptr;  // --handlers: the handler prefix, one
                                   // parse_options took; nullptr: op_
  bool report = false;           // --report
  bool quiet = false;  // the note only with the report, and no report on
                       // a listing without handlers (the launcher's)
};

// Filters job's listing into its output, then writes the note and the
// report to standard error; yields the exit status, 0. A regular output
// file (or none yet) is written under a temporary name beside it and
// replaces it when the listing is whole; anything else it names (a device,
// a pipe) is written as a redirection would. Any failure ends the program
// as the filter does, with no temporary left: "opslim: FILE: reason" when
// a file cannot be opened, status 1.
int filter_file(const filter_job& job);

// Writes out what std_out holds and closes it, and an output file then
// replaces its path; yields the exit status, 0. A failure ends the program
// with status 1.
int output_close();
