// A compiler's command line read into the launcher's steps.
#include "cc_args.h"

namespace {

// Turns a compiler's words into a plan, and the plan into commands. read_compile splits off the
// compiler and a wrapper, then read_args gives each remaining word a role by looking it up in this
// table. The functions that build names and commands work from what was recorded there, so they
// need a line that read_compile filled, with one role for each word of args. Rows are tried from
// the top: -gsplit-dwarf has to stand above the prefix -g, which would otherwise take it.
constexpr cc_option OPTIONS[] = {
    // What the steps are made of.
    {"-c", FORM_EXACT, ROLE_COMPILE},
    {"-o", FORM_JOINED, ROLE_OUTPUT},
    {"-MD", FORM_EXACT, ROLE_DEPS},
    {"-MMD", FORM_EXACT, ROLE_DEPS},
    {"-MF", FORM_JOINED, ROLE_DEP_FILE},
    {"-MT", FORM_JOINED, ROLE_DEP_TARGET},
    {"-MQ", FORM_JOINED, ROLE_DEP_TARGET},
    // No object, or not one the compiler makes by way of a listing alone.
    {"-S", FORM_EXACT, ROLE_PASS},
    {"-E", FORM_EXACT, ROLE_PASS},
    {"-M", FORM_EXACT, ROLE_PASS},
    {"-MM", FORM_EXACT, ROLE_PASS},
    {"-fsyntax-only", FORM_EXACT, ROLE_PASS},
    {"-###", FORM_EXACT, ROLE_PASS},
    {"-v", FORM_EXACT, ROLE_PASS},
    {"--version", FORM_EXACT, ROLE_PASS},
    {"--help", FORM_PREFIX, ROLE_PASS},
    {"--target-help", FORM_EXACT, ROLE_PASS},
    {"-dump", FORM_PREFIX, ROLE_PASS},
    {"-print-", FORM_PREFIX, ROLE_PASS},
    {"--print-", FORM_PREFIX, ROLE_PASS},
    {"-x", FORM_JOINED, ROLE_PASS},
    {"-flto", FORM_PREFIX, ROLE_PASS},
    {"-combine", FORM_EXACT, ROLE_PASS},
    {"-wrapper", FORM_ARG, ROLE_PASS},
    {"--output", FORM_PREFIX, ROLE_PASS},
    // Files named after the output, which would be named after the
    // temporary listing: auxiliary outputs, profiles, split debug info,
    // and the command line recorded in the object.
    {"-save-temps", FORM_PREFIX, ROLE_PASS},
    {"--save-temps", FORM_PREFIX, ROLE_PASS},
    {"-fdump-", FORM_PREFIX, ROLE_PASS},
    {"-fstack-usage", FORM_EXACT, ROLE_PASS},
    {"-fcallgraph-info", FORM_PREFIX, ROLE_PASS},
    {"-fprofile", FORM_PREFIX, ROLE_PASS},
    {"-fauto-profile", FORM_PREFIX, ROLE_PASS},
    {"-fbranch-probabilities", FORM_EXACT, ROLE_PASS},
    {"-ftest-coverage", FORM_EXACT, ROLE_PASS},
    {"--coverage", FORM_EXACT, ROLE_PASS},
    {"-fcompare-debug", FORM_PREFIX, ROLE_PASS},
    {"-frecord-gcc-switches", FORM_EXACT, ROLE_PASS},
    {"-gsplit-dwarf", FORM_EXACT, ROLE_PASS},
    {"-aux-info", FORM_ARG, ROLE_PASS},
    // What the compiler's driver hands on to the assembler, or which
    // assembler it runs.
    {"-m", FORM_PREFIX, ROLE_TARGET},
    {"-g", FORM_PREFIX, ROLE_TARGET},
    {"-Wa,", FORM_PREFIX, ROLE_TARGET},
    {"-Xassembler", FORM_ARG, ROLE_TARGET},
    {"-B", FORM_JOINED, ROLE_TARGET},
    {"-I", FORM_JOINED, ROLE_TARGET},
    {"-w", FORM_EXACT, ROLE_TARGET},
    {"-fdebug-prefix-map=", FORM_PREFIX, ROLE_TARGET},
    {"-ffile-prefix-map=", FORM_PREFIX, ROLE_TARGET},
    {"-fpic", FORM_EXACT, ROLE_TARGET},
    {"-fPIC", FORM_EXACT, ROLE_TARGET},
    {"-fpie", FORM_EXACT, ROLE_TARGET},
    {"-fPIE", FORM_EXACT, ROLE_TARGET},
    {"-fno-pic", FORM_EXACT, ROLE_TARGET},
    {"-fno-pie", FORM_EXACT, ROLE_TARGET},
    {"-EB", FORM_EXACT, ROLE_TARGET},
    {"-EL", FORM_EXACT, ROLE_TARGET},
    {"-V", FORM_ARG, ROLE_TARGET},
    {"-b", FORM_ARG, ROLE_TARGET},
    {"--target=", FORM_PREFIX, ROLE_TARGET},
    {"-target", FORM_ARG, ROLE_TARGET},
    {"-arch", FORM_ARG, ROLE_TARGET},
    {"-integrated-as", FORM_EXACT, ROLE_TARGET},
    {"-no-integrated-as", FORM_EXACT, ROLE_TARGET},
    {"-fintegrated-as", FORM_EXACT, ROLE_TARGET},
    {"-fno-integrated-as", FORM_EXACT, ROLE_TARGET},
    // Options whose argument is the next word, which is no input.
    {"-D", FORM_JOINED, ROLE_FLAG},
    {"-U", FORM_JOINED, ROLE_FLAG},
    {"-L", FORM_JOINED, ROLE_FLAG},
    {"-l", FORM_JOINED, ROLE_FLAG},
    {"-A", FORM_JOINED, ROLE_FLAG},
    {"-T", FORM_JOINED, ROLE_FLAG},
    {"-u", FORM_JOINED, ROLE_FLAG},
    {"-e", FORM_JOINED, ROLE_FLAG},
    {"-z", FORM_JOINED, ROLE_FLAG},
    {"-include", FORM_ARG, ROLE_FLAG},
    {"-imacros", FORM_ARG, ROLE_FLAG},
    {"-iprefix", FORM_ARG, ROLE_FLAG},
    {"-iwithprefix", FORM_ARG, ROLE_FLAG},
    {"-iwithprefixbefore", FORM_ARG, ROLE_FLAG},
    {"-isystem", FORM_ARG, ROLE_FLAG},
    {"-idirafter", FORM_ARG, ROLE_FLAG},
    {"-iquote", FORM_ARG, ROLE_FLAG},
    {"-isysroot", FORM_ARG, ROLE_FLAG},
    {"-imultilib", FORM_ARG, ROLE_FLAG},
    {"-imultiarch", FORM_ARG, ROLE_FLAG},
    {"--sysroot", FORM_ARG, ROLE_FLAG},
    {"--param", FORM_ARG, ROLE_FLAG},
    {"-Xlinker", FORM_ARG, ROLE_FLAG},
    {"-Xpreprocessor", FORM_ARG, ROLE_FLAG},
};

// The row that decides word, or nullptr; joined tells whether its
// argument, if it takes one, is in the word.
const cc_option* match(std::string_view word, bool& joined) {
  // A FORM_ARG row matches by equality alone: --sysroot takes the next word, while --sysroot=/x
  // finds no row, becomes a plain flag and leaves the next word to be judged by itself.
  for (const cc_option& o : OPTIONS) {
    joined = false;
    if (word == o.text)
      return &o;
    if ((o.form == FORM_PREFIX || o.form == FORM_JOINED) && word.starts_with(o.text)) {
      // -oa.o gives true, with a.o as the argument; a bare -o has matched by equality above and
      // leaves it false. A FORM_PREFIX row takes no argument, so the rest of the word needs no
      // cutting.
      joined = o.form == FORM_JOINED;
      return &o;
    }
  }
  return nullptr;
}

std::string_view base_name(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == path.npos ? path : path.substr(slash + 1);
}

// path with the suffix of its base name (from its last dot) cut off.
std::string_view without_suffix(std::string_view path) {
  size_t dot = path.rfind('.');
  size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a directory: d.x/obj has its dot at 1 and its slash at
  // 3 and stays whole, while o/a.c.o is cut at 5 to o/a.c.
  if (dot == path.npos || (slash != path.npos && dot < slash))
    return path;
  return path.substr(0, dot);
}

bool has_suffix(std::string_view word, std::string_view suffix) {
  return word.size() > suffix.size() && word.ends_with(suffix) &&
         word[word.size() - suffix.size() - 1] != '/';
}

// Whether the word after a wrapper is the compiler it runs, and not an
// option or an input of the compiler it finds itself.
bool names_compiler(std::string_view word) {
  if (word.empty() || word[0] == '-')
    return false;
  std::string_view base = base_name(word);
  size_t dot = base.rfind('.');
  // gcc and gcc-12 end here; only a name with a dot can be mistaken for an input.
  if (dot == base.npos)
    return true;
  constexpr std::string_view INPUTS[] = {"c", "i", "s", "S", "o", "a", "h",
                                         "cc", "cpp", "cxx", "C", "m", "so"};
  for (std::string_view s : INPUTS)
    if (base.substr(dot + 1) == s)
      return false;
  // A version number is no input's suffix: gcc-12.2 ends in 2 and counts as a compiler, while a.c
  // does not.
  return true;
}

// Fills roles and the fields drawn from them, in one pass over args. It appends to roles and
// sources, so it must run once, on a line whose args are complete.
void read_args(compile_line& line) {
  bool compile = false;
  bool other_input = false;
  for (size_t i = 0; i < line.args.size(); i++) {
    std::string_view w = line.args[i];
    cc_role role;
    bool joined = false;
    // A lone - is standard input and no option, hence the size test.
    const cc_option* o = w.size() > 1 && w[0] == '-' ? match(w, joined) : nullptr;
    if (o) {
      role = o->role;
    } else if (w.size() > 1 && w[0] == '-') {
      role = ROLE_FLAG;
    } else if (!w.empty() && w != "-" && w[0] != '@' && has_suffix(w, ".c")) {
      role = ROLE_SOURCE;
    } else {
      // Another kind of file, standard input, or a file of arguments.
      role = ROLE_INPUT;
    }
    // Pushed before the argument is looked at, so that roles stays in step with args; an argument
    // in a word of its own gets a second entry below.
    line.roles.push_back(role);
    std::string_view arg;
    bool takes_arg = o && (o->form == FORM_ARG || o->form == FORM_JOINED);
    if (takes_arg && joined) {
      arg = w.substr(o->text.size());
    } else if (takes_arg && i + 1 < line.args.size()) {
      // Stepping i past the argument keeps it from being judged as a word: -include x.c gives two
      // ROLE_FLAG entries and no source. The shared role also lets the commands keep or drop the
      // pair together.
      arg = line.args[++i];
      line.roles.push_back(role);
    } else if (takes_arg) {
      // The compiler tells what is missing.
      role = ROLE_PASS;
    }
    switch (role) {
      case ROLE_COMPILE: compile = true; break;
      case ROLE_OUTPUT: line.output = arg; break;
      case ROLE_DEPS: line.deps = true; break;
      case ROLE_DEP_FILE: line.dep_file = true; break;
      case ROLE_DEP_TARGET: line.dep_target = true; break;
      // A source takes no argument, so i is still the index of the word itself.
      case ROLE_SOURCE: line.sources.push_back(i); break;
      // An empty word lands here too and leaves why empty, so why alone could not tell that the
      // command must run as it is; other_input does.
      case ROLE_INPUT: other_input = true; [[fallthrough]];
      case ROLE_PASS:
        if (line.why.empty())
          line.why = w;
        break;
      default: break;
    }
  }
  // The first word that ruled the steps out stays as the reason; what is missing from the line is
  // looked for only when no word did.
  if (!line.why.empty())
    return;
  if (!compile)
    line.why = "no -c";
  else if (line.sources.empty())
    line.why = "no C source";
  else if (line.output == "-")
    line.why = "-o -";
  else if (!line.output.empty() && line.sources.size() > 1)
    line.why = "-o with more than one source";
  // One object name cannot serve two sources, so from here on a non-empty output goes with exactly
  // one source.
  line.filter = line.why.empty() && !other_input;
}

}  // namespace

const std::span<const cc_option> CC_OPTIONS(OPTIONS);

// Copies the words into strings, so the result does not depend on the caller's array. For distcc
// gcc -c a.c, compiler is distcc gcc, wrapper is 1 and args is -c a.c; for distcc -c a.c, compiler
// is distcc alone and wrapper stays 0.
compile_line read_compile(std::span<char* const> words) {
  compile_line line;
  size_t n = 0;
  if (!words.empty()) {
    line.compiler.push_back(words[0]);
    n = 1;
    // Only words[0] is tried as a wrapper. In ccache distcc gcc -c a.c, distcc is taken as the
    // compiler and gcc becomes an input of another kind, so the command runs as it is.
    for (std::string_view w : WRAPPERS)
      if (base_name(words[0]) == w && words.size() > 1 && names_compiler(words[1])) {
        line.compiler.push_back(words[1]);
        line.wrapper = 1;
        n = 2;
      }
  }
  for (size_t i = n; i < words.size(); i++)
    line.args.push_back(words[i]);
  read_args(line);
  return line;
}

// Without -o the directory of the source is dropped, as the compiler writes into the current one:
// d/b.c gives b.o.
std::string object_name(const compile_line& line, size_t source) {
  if (!line.output.empty())
    return line.output;
  return std::string(without_suffix(base_name(line.args[source]))) + ".o";
}

std::string dep_file_name(const compile_line& line, size_t source) {
  std::string_view from = line.output.empty() ? base_name(line.args[source])
                                              : std::string_view(line.output);
  return std::string(without_suffix(from)) + ".d";
}

// a.o gives a.raw.s, but a.obj has another suffix and gives a.obj.raw.s.
std::string kept_listing_name(std::string_view object) {
  if (has_suffix(object, ".o"))
    object.remove_suffix(2);
  return std::string(object) + ".raw.s";
}

std::vector<std::string> listing_command(const compile_line& line,
                                         size_t source,
                                         std::string_view listing) {
  std::vector<std::string> cmd = line.compiler;
  for (size_t i = 0; i < line.args.size(); i++) {
    cc_role r = line.roles[i];
    // The argument of -o carries ROLE_OUTPUT as well, so both words go.
    if (r == ROLE_OUTPUT || (r == ROLE_SOURCE && i != source))
      continue;
    // -S takes the very place of -c, which leaves the order of the other words unchanged.
    cmd.push_back(r == ROLE_COMPILE ? "-S" : line.args[i]);
  }
  cmd.push_back("-o");
  cmd.push_back(std::string(listing));
  // With -MD the compiler names the dependency file after -o, which is now the listing; -MF
  // restores the name that the plain command gives.
  if (line.deps && !line.dep_file) {
    cmd.push_back("-MF");
    cmd.push_back(dep_file_name(line, source));
  }
  // The rule's target would likewise be the listing, and make would never tie the object to its
  // headers. -MQ, unlike -MT, quotes characters special to make, such as a dollar sign.
  if (line.deps && !line.dep_target) {
    cmd.push_back("-MQ");
    cmd.push_back(object_name(line, source));
  }
  return cmd;
}

std::vector<std::string> assembly_command(const compile_line& line,
                                          std::string_view object,
                                          std::string_view listing) {
  // Skips the first wrapper words: with distcc gcc and wrapper 1, the copy starts at gcc.
  std::vector<std::string> cmd(line.compiler.begin() + static_cast<ptrdiff_t>(line.wrapper),
                               line.compiler.end());
  // An option and its separate argument both have ROLE_TARGET and stay adjacent, as in -B /opt/b.
  // The -c of args has another role, so it is added once below.
  for (size_t i = 0; i < line.args.size(); i++)
    if (line.roles[i] == ROLE_TARGET)
      cmd.push_back(line.args[i]);
  cmd.push_back("-c");
  cmd.push_back("-o");
  cmd.push_back(std::string(object));
  cmd.push_back(std::string(listing));
  return cmd;
}
