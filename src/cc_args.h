// How the launcher reads a compiler's command line: whether it compiles C
// sources to objects in a way it can take apart into a compile to a
// listing, the filter and an assembly, and the commands of those steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a word of the command line is to the launcher.
enum cc_role : uint8_t {
  ROLE_FLAG,        // kept in the compile to a listing
  ROLE_TARGET,      // kept there, and given to the assembly too
  ROLE_PASS,        // the command runs as it is (-S, -E, -flto, ...)
  ROLE_COMPILE,     // -c
  ROLE_OUTPUT,      // -o
  ROLE_DEPS,        // -MD, -MMD
  ROLE_DEP_FILE,    // -MF
  ROLE_DEP_TARGET,  // -MT, -MQ
  ROLE_SOURCE,      // a C source
  ROLE_INPUT,       // an input of another kind: the command runs as it is
};

// How an option is written.
enum cc_form : uint8_t {
  FORM_EXACT,   // the text alone
  FORM_PREFIX,  // the text and anything after it
  FORM_ARG,     // the text alone, its argument the next word
  FORM_JOINED,  // as FORM_ARG, or the argument joined to the text
};

struct cc_option {
  std::string_view text;
  cc_form form;
  cc_role role;
};

// The compiler's options that matter to the launcher, GCC's as the old and
// the current ones write them, and a few of Clang's; the first row that
// matches a word decides it. Any other option is ROLE_FLAG.
extern const std::span<const cc_option> CC_OPTIONS;

// Programs that run the compiler named as their first word.
constexpr std::string_view WRAPPERS[] = {"ccache", "distcc", "icecc", "sccache"};

struct compile_line {
  std::vector<std::string> compiler;  // the compiler's words, a wrapper's first
  size_t wrapper = 0;                 // how many of them are the wrapper's
  std::vector<std::string> args;      // the words after them
  std::vector<cc_role> roles;         // one for each of args; an option's
                                      // argument has the option's role
  bool filter = false;  // false: the command runs as it is
  std::string why;      // then why: the word that decided it, or what is missing
  std::string output;   // -o's argument; empty when none
  bool deps = false;        // -MD or -MMD
  bool dep_file = false;    // -MF
  bool dep_target = false;  // -MT or -MQ
  std::vector<size_t> sources;  // where in args the C sources stand
};

// Reads COMPILER ARGS..., words[0] being the compiler (or a wrapper).
compile_line read_compile(std::span<char* const> words);

// The object that the plain command writes for args[source].
std::string object_name(const compile_line& line, size_t source);

// The dependency file that the plain command writes for it with -MD or
// -MMD and no -MF: the object's name with its suffix made .d, or with no
// -o, the source's base name with .d.
std::string dep_file_name(const compile_line& line, size_t source);

// The listing kept beside the object (for --report, or when the filter
// aborts): the object's name with .o made .raw.s, or .raw.s added.
std::string kept_listing_name(std::string_view object);

// The compile of args[source] to listing: ARGS with -S for -c, no -o and
// no other source, then -o LISTING, and for -MD or -MMD the dependency file
// and target that the plain command names (-MF, -MQ) where ARGS do not.
std::vector<std::string> listing_command(const compile_line& line,
                                         size_t source,
                                         std::string_view listing);

// The assembly of listing into object: the compiler without its wrapper,
// the target options in their order, -c -o OBJECT LISTING.
std::vector<std::string> assembly_command(const compile_line& line,
                                          std::string_view object,
                                          std::string_view listing);
