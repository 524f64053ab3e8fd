// The execution check's helper: writes the listings and handler tables the
// harness runs, and compares what the builds computed.
//
//   opslim_exec gen SEED COUNT LISTING TABLE   random handlers
//   opslim_exec shapes LISTING TABLE           one handler of every shape
//   opslim_exec table LISTING TABLE            a table for a given listing
//   opslim_exec check LABEL MIN_PERCENT ORIG FILT ORIG_OUT FILL_OUT FILT_OUT
//                     ORIG_STATUS FILL_STATUS FILT_STATUS
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "check.h"
#include "gen.h"

namespace {

[[noreturn]] void fail(const std::string& msg) {
  std::fprintf(stderr, "opslim_exec: %s\n", msg.c_str());
  std::exit(2);
}

std::string read_file(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f)
    fail(std::string(path) + ": " + std::strerror(errno));
  std::string s;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
    s.append(buf, n);
  bool bad = std::ferror(f);
  std::fclose(f);
  if (bad)
    fail(std::string(path) + ": read error");
  return s;
}

void write_file(const char* path, const std::string& s) {
  FILE* f = std::fopen(path, "wb");
  if (!f)
    fail(std::string(path) + ": " + std::strerror(errno));
  bool bad = std::fwrite(s.data(), 1, s.size(), f) != s.size();
  bad |= std::fclose(f) != 0;
  if (bad)
    fail(std::string(path) + ": write error");
}

long number(const char* text) {
  char* end;
  long v = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0')
    fail(std::string("not a number: ") + text);
  return v;
}

void write_listing(const gen_listing& g, const char* listing, const char* table) {
  write_file(listing, g.text);
  write_file(table, table_source(g.table));
}

// Arguments for handlers written by hand: small, so that one used as an
// index into the data area stays inside it.
std::vector<table_entry> table_for(const std::string& listing) {
  std::vector<table_entry> table;
  for (const handler_text& h : listing_handlers(listing))
    table.push_back({h.name, static_cast<uint32_t>(table.size() + 3)});
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  std::string cmd = argc > 1 ? argv[1] : "";
  gen_listing g;
  if (cmd == "gen" && argc == 6) {
    gen_random(static_cast<uint64_t>(number(argv[2])),
               static_cast<int>(number(argv[3])), g);
    write_listing(g, argv[4], argv[5]);
  } else if (cmd == "shapes" && argc == 4) {
    gen_shapes(g);
    write_listing(g, argv[2], argv[3]);
  } else if (cmd == "table" && argc == 4) {
    write_file(argv[3], table_source(table_for(read_file(argv[2]))));
  } else if (cmd == "check" && argc == 12) {
    check_input in;
    in.label = argv[2];
    in.min_rewritten = static_cast<int>(number(argv[3]));
    in.orig_listing = read_file(argv[4]);
    in.filt_listing = read_file(argv[5]);
    in.orig = {read_file(argv[6]), static_cast<int>(number(argv[9]))};
    in.orig_fill = {read_file(argv[7]), static_cast<int>(number(argv[10]))};
    in.filt = {read_file(argv[8]), static_cast<int>(number(argv[11]))};
    return check_runs(in);
  } else {
    fail("usage: see the head of exec_tool.cc");
  }
  return 0;
}
