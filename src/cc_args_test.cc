#include "cc_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "split_words.h"

namespace {

compile_line read(const std::string& line) {
  split_words w(line);
  return read_compile(w.ptrs);
}

std::string joined(const std::vector<std::string>& cmd) {
  std::string s;
  for (const std::string& w : cmd)
    s += (s.empty() ? "" : " ") + w;
  return s;
}

// What the launcher does with a command line: runs it as it is (and why),
// or the commands of the steps for each source.
std::string plan(const std::string& line) {
  compile_line c = read(line);
  if (!c.filter)
    return "as it is: " + c.why;
  std::string s;
  for (size_t src : c.sources) {
    std::string obj = object_name(c, src);
    s += (s.empty() ? "" : " | ") + joined(listing_command(c, src, "L.s")) +
         " ; " + joined(assembly_command(c, obj, "F.s"));
  }
  return s;
}

TEST(read_compile, what_runs_as_it_is) {
  struct row {
    const char* line;
    const char* why;
  };
  const row rows[] = {
      {"gcc -o prog a.c", "no -c"},
      {"gcc a.o b.o -o prog", "a.o"},
      {"gcc -c", "no C source"},
      {"gcc -E a.c", "-E"},
      {"gcc -S a.c", "-S"},
      {"gcc -M a.c", "-M"},
      {"gcc -MM -c a.c", "-MM"},
      {"gcc --version", "--version"},
      {"gcc -v -c a.c", "-v"},
      {"gcc -c a.cc", "a.cc"},
      {"gcc -c a.s", "a.s"},
      {"gcc -c a.c b.o", "b.o"},
      {"gcc -c -", "-"},
      {"gcc -c @args", "@args"},
      {"gcc -c -x c a.h", "-x"},
      {"gcc -c -xc a.h", "-xc"},
      {"gcc -c -flto a.c", "-flto"},
      {"gcc -c -flto=auto a.c", "-flto=auto"},
      {"gcc -c -save-temps a.c", "-save-temps"},
      {"gcc -c --coverage a.c", "--coverage"},
      {"gcc -c -fprofile-use a.c", "-fprofile-use"},
      {"gcc -c -gsplit-dwarf a.c", "-gsplit-dwarf"},
      {"gcc -c -frecord-gcc-switches a.c", "-frecord-gcc-switches"},
      {"gcc -c -fdump-tree-all a.c", "-fdump-tree-all"},
      {"gcc -c -o - a.c", "-o -"},
      {"gcc -c a.c b.c -o x.o", "-o with more than one source"},
      {"gcc -c a.c -o", "-o"},
      {"gcc -c a.c -MF", "-MF"},
      {"gcc -dumpversion", "-dumpversion"},
      {"gcc -print-file-name=libc.a", "-print-file-name=libc.a"},
  };
  for (const row& r : rows)
    EXPECT_EQ(plan(r.line), std::string("as it is: ") + r.why) << r.line;
}

TEST(read_compile, steps) {
  struct row {
    const char* line;
    const char* plan;
  };
  const row rows[] = {
      // make's built-in rule, CMake's and a configure check's compiles.
      {"cc -m32 -O2 -c -o ops.o ops.c",
       "cc -m32 -O2 -S ops.c -o L.s ; cc -m32 -c -o ops.o F.s"},
      {"/usr/bin/cc -DX=1 -I inc -Iinc2 -m32 -g -MD -MT o/a.c.o -MF o/a.c.o.d -o o/a.c.o -c s/a.c",
       "/usr/bin/cc -DX=1 -I inc -Iinc2 -m32 -g -MD -MT o/a.c.o -MF o/a.c.o.d -S s/a.c -o L.s ; "
       "/usr/bin/cc -I inc -Iinc2 -m32 -g -c -o o/a.c.o F.s"},
      {"cc -c conftest.c", "cc -S conftest.c -o L.s ; cc -c -o conftest.o F.s"},
      // The dependency file and target that the plain compile names.
      {"cc -c -MD x/a.c -o o/b.o",
       "cc -S -MD x/a.c -o L.s -MF o/b.d -MQ o/b.o ; cc -c -o o/b.o F.s"},
      {"cc -c -MMD -MP x/a.c", "cc -S -MMD -MP x/a.c -o L.s -MF a.d -MQ a.o ; cc -c -o a.o F.s"},
      {"cc -c -MD -MFa.dep a.c -o a.obj",
       "cc -S -MD -MFa.dep a.c -o L.s -MQ a.obj ; cc -c -o a.obj F.s"},
      {"cc -c -MD -MT t a.c", "cc -S -MD -MT t a.c -o L.s -MF a.d ; cc -c -o a.o F.s"},
      {"cc -c -MD -MQ t -MF f a.c", "cc -S -MD -MQ t -MF f a.c -o L.s ; cc -c -o a.o F.s"},
      {"cc -c -Wp,-MD,a.d a.c", "cc -S -Wp,-MD,a.d a.c -o L.s ; cc -c -o a.o F.s"},
      // One object each for several sources.
      {"cc -c -m32 a.c d/b.c",
       "cc -S -m32 a.c -o L.s ; cc -m32 -c -o a.o F.s | cc -S -m32 d/b.c -o L.s ; cc -m32 -c -o b.o F.s"},
      // What reaches the assembly: the target options and their arguments.
      {"gcc -c a.c -oa.o -march=i686 -Wa,--noexecstack -Xassembler -L -B /opt/b -w -gdwarf-4 -fPIC -O2 -Wall",
       "gcc -S a.c -march=i686 -Wa,--noexecstack -Xassembler -L -B /opt/b -w -gdwarf-4 -fPIC -O2 -Wall -o L.s ; "
       "gcc -march=i686 -Wa,--noexecstack -Xassembler -L -B /opt/b -w -gdwarf-4 -fPIC -c -o a.o F.s"},
      // An option's argument is no source, even one named like one.
      {"cc -c -include x.c -D y.c a.c", "cc -S -include x.c -D y.c a.c -o L.s ; cc -c -o a.o F.s"},
      // A wrapper runs the compile; the assembly runs without it.
      {"distcc gcc -m32 -c a.c", "distcc gcc -m32 -S a.c -o L.s ; gcc -m32 -c -o a.o F.s"},
      {"ccache /usr/bin/gcc-12 -c a.c", "ccache /usr/bin/gcc-12 -S a.c -o L.s ; /usr/bin/gcc-12 -c -o a.o F.s"},
      {"distcc -c a.c", "distcc -S a.c -o L.s ; distcc -c -o a.o F.s"},
  };
  for (const row& r : rows)
    EXPECT_EQ(plan(r.line), r.plan) << r.line;
}

// The names GCC gives: the suffix of the base name, from its last dot, is
// replaced; a dot in a directory is no suffix.
TEST(read_compile, names) {
  struct row {
    const char* line;
    const char* object;
    const char* dep;
    const char* kept;
  };
  const row rows[] = {
      {"cc -c d/a.c", "a.o", "a.d", "a.raw.s"},
      {"cc -c a.b.c", "a.b.o", "a.b.d", "a.b.raw.s"},
      {"cc -c a.c -o d.x/obj", "d.x/obj", "d.x/obj.d", "d.x/obj.raw.s"},
      {"cc -c a.c -o o/a.c.o", "o/a.c.o", "o/a.c.d", "o/a.c.raw.s"},
      {"cc -c a.c -o .hidden", ".hidden", ".d", ".hidden.raw.s"},
      {"cc -c a.c -o x.", "x.", "x.d", "x..raw.s"},
      {"cc -c a.c -o a.obj", "a.obj", "a.d", "a.obj.raw.s"},
  };
  for (const row& r : rows) {
    compile_line c = read(r.line);
    ASSERT_TRUE(c.filter) << r.line;
    EXPECT_EQ(object_name(c, c.sources[0]), r.object) << r.line;
    EXPECT_EQ(dep_file_name(c, c.sources[0]), r.dep) << r.line;
    EXPECT_EQ(kept_listing_name(object_name(c, c.sources[0])), r.kept) << r.line;
  }
}

}  // namespace
