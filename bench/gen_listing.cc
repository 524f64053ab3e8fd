// Writes large listings for the benchmark to standard output, the same
// bytes for the same arguments on every machine:
//
//   gen_listing listing BYTES      handlers as the old compiler writes them,
//                                  with other functions and data between
//   gen_listing alternating LINES  one handler whose body alternates a pop
//                                  and a plain line
//   gen_listing long-lines BYTES   lines of 100 KiB, most outside handlers
//   gen_listing long-outside BYTES one line of BYTES outside handlers
//   gen_listing long-inside BYTES  one handler holding a line of BYTES
//   gen_listing wide-block LINES   one handler of LINES plain lines below
//                                  an early pop, which may sink past them all
//   gen_listing distinct-pops N    N pops of distinct operands above one
//                                  line of 2 KiB per pop
//
// BYTES may end in K, M or G (powers of 1000). Output stops at the first
// function boundary past BYTES.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Output gathered in one buffer and written in large pieces.
struct sink {
  std::string buf;
  uint64_t written = 0;
};

void flush(sink& out) {
  const char* p = out.buf.data();
  size_t n = out.buf.size();
  while (n > 0) {
    ssize_t w = write(1, p, n);
    if (w < 0) {
      perror("gen_listing: write");
      exit(1);
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  out.buf.clear();
}

void put(sink& out, std::string_view s) {
  out.buf += s;
  out.written += s.size();
  if (out.buf.size() >= (1 << 20))
    flush(out);
}

// splitmix64: small, fast and the same everywhere, unlike the standard
// distributions.
struct rng {
  uint64_t state;
};

uint64_t next(rng& r) {
  uint64_t z = (r.state += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

int below(rng& r, int n) {
  return static_cast<int>(next(r) % static_cast<uint64_t>(n));
}

bool chance(rng& r, int percent) {
  return below(r, 100) < percent;
}

std::string num(long long v) {
  return std::to_string(v);
}

// The callee-saved registers in the order the compiler pushes them; they
// are popped in reverse.
constexpr const char* SAVED[] = {"ebp", "edi", "esi", "ebx"};
constexpr const char* SCRATCH[] = {"eax", "ecx", "edx"};

// Whether a line mentions a register the way the filter tests it: the
// 32-bit name, the 16-bit name, or a byte half.
bool mentions(std::string_view line, std::string_view reg) {
  if (line.find(reg) != std::string_view::npos ||
      line.find(reg.substr(1)) != std::string_view::npos)
    return true;
  if (reg == "ebx")
    return line.find("%bl") != std::string_view::npos ||
           line.find("%bh") != std::string_view::npos;
  return false;
}

struct state {
  rng r{20261220};
  long long fe = 0;       // the last .LfeN label used
  long long label = 1;    // the next local .LN label
  long long handler = 0;  // the next handler number
  long long other = 0;    // the next helper or table number
};

// A register to work with: one of the saved ones when there are any.
const char* pick_reg(state& st, const std::vector<const char*>& saved) {
  if (!saved.empty() && chance(st.r, 60))
    return saved[below(st.r, static_cast<int>(saved.size()))];
  return SCRATCH[below(st.r, 3)];
}

// One or a few body lines: loads, stores, arithmetic, calls, local labels
// and inline assembly.
void body_lines(state& st, std::vector<std::string>& body,
                const std::vector<const char*>& saved, int frame) {
  std::string a = pick_reg(st, saved);
  std::string b = pick_reg(st, saved);
  std::string slot = num(4 * below(st.r, 64));
  switch (below(st.r, 16)) {
    case 0:
    case 1:
      body.push_back("\tmovl " + num(frame + 4 * below(st.r, 3)) + "(%esp),%" +
                     a);
      break;
    case 2:
    case 3:
      body.push_back("\tmovl regs+" + slot + ",%" + a);
      break;
    case 4:
    case 5:
      body.push_back("\tmovl %" + a + ",regs+" + slot);
      break;
    case 6:
      body.push_back("\taddl %" + a + ",%" + b);
      break;
    case 7:
      body.push_back("\tandl $" + num(below(st.r, 256)) + ",%" + a);
      break;
    case 8:
      body.push_back("\tleal (%" + a + ",%" + b + ",4),%eax");
      break;
    case 9:
      body.push_back("\tmovzbl %al,%eax");
      body.push_back("\tsall $" + num(1 + below(st.r, 4)) + ",%" + a);
      break;
    case 10: {
      std::string l = num(st.label++);
      body.push_back("\ttestl %" + a + ",%" + a);
      body.push_back("\tje .L" + l);
      body.push_back("\tincl regs+" + slot);
      body.push_back(".L" + l + ":");
      break;
    }
    case 11:
      body.push_back("\tpushl %" + a);
      body.push_back("\tcall helper_" + num(below(st.r, 50)));
      body.push_back("\taddl $4,%esp");
      break;
    case 12:
      body.push_back("#APP");
      body.push_back(chance(st.r, 50) ? "\tcld" : "\trep; movsl");
      body.push_back("#NO_APP");
      break;
    case 13:
      body.push_back("\tmovl %" + a + "," + num(4 * below(st.r, 3)) + "(%esp)");
      break;
    case 14:
      body.push_back("\txorl %" + a + ",%" + a);
      break;
    default:
      body.push_back("\tcmpl $" + num(below(st.r, 100)) + ",%" + a);
      body.push_back("\tsetg %al");
      break;
  }
}

void put_lines(sink& out, const std::vector<std::string>& lines) {
  for (const std::string& l : lines) {
    put(out, l);
    put(out, "\n");
  }
}

void put_head(sink& out, const std::string& name, bool global) {
  put(out, "\t.align 4\n");
  if (global)
    put(out, ".globl " + name + "\n");
  put(out, "\t.type\t " + name + ",@function\n" + name + ":\n");
}

void put_tail(sink& out, state& st, const std::string& name) {
  std::string fe = ".Lfe" + num(++st.fe);
  put(out, fe + ":\n\t.size\t " + name + "," + fe + "-" + name + "\n");
}

// A handler the filter rewrites: reservation, pushes, a body with some pops
// scheduled early, then the remaining pops and the release.
void handler(sink& out, state& st) {
  std::string name = "op_" + num(st.handler++);
  static constexpr int AMOUNTS[] = {4, 8, 12, 12, 16, 20, 28, 44};
  bool reserve = chance(st.r, 90);
  int amount = reserve ? AMOUNTS[below(st.r, 8)] : 0;
  std::vector<const char*> saved;
  for (const char* reg : SAVED)
    if (chance(st.r, 55))
      saved.push_back(reg);
  int frame = amount + 4 * static_cast<int>(saved.size()) + 4;

  std::vector<std::string> body;
  int want = 2 + below(st.r, 40);
  while (static_cast<int>(body.size()) < want)
    body_lines(st, body, saved, frame);

  // The compiler pops a register early, after its last use, keeping the
  // pops in reverse push order.
  std::vector<std::string> exit_pops;
  size_t floor = 0;
  bool early = true;
  for (size_t i = saved.size(); i-- > 0;) {
    std::string reg = saved[i];
    size_t last_use = 0;
    for (size_t k = 0; k < body.size(); k++)
      if (mentions(body[k], reg))
        last_use = k + 1;
    early = early && chance(st.r, 40);
    if (!early) {
      exit_pops.push_back("\tpopl %" + reg);
      continue;
    }
    size_t from = std::max(floor, last_use);
    size_t at = from + static_cast<size_t>(below(
                           st.r, static_cast<int>(body.size() - from) + 1));
    body.insert(body.begin() + static_cast<long>(at), "\tpopl %" + reg);
    floor = at + 1;
  }

  put_head(out, name, true);
  if (reserve)
    put(out, "\tsubl $" + num(amount) + ",%esp\n");
  for (const char* reg : saved)
    put(out, std::string("\tpushl %") + reg + "\n");
  put_lines(out, body);
  put_lines(out, exit_pops);
  if (reserve) {
    if (amount == 4 && chance(st.r, 50))
      put(out, "\tpopl %ecx\n");
    else if (amount == 8 && chance(st.r, 50))
      put(out, "\tpopl %edx\n\tpopl %ecx\n");
    else
      put(out, "\taddl $" + num(amount) + ",%esp\n");
  }
  put(out, "\tret\n");
  put_tail(out, st, name);
}

// A handler the filter leaves as it is: a frame pointer, or two returns.
void odd_handler(sink& out, state& st) {
  std::string name = "op_" + num(st.handler++);
  put_head(out, name, true);
  if (chance(st.r, 50)) {
    put(out,
        "\tpushl %ebp\n\tmovl %esp,%ebp\n\tmovl 8(%ebp),%eax\n"
        "\tmovl %eax,regs+4\n\tpopl %ebp\n\tret\n");
  } else {
    std::string l = num(st.label++);
    put(out, "\tpushl %ebx\n\tmovl regs+8,%ebx\n\ttestl %ebx,%ebx\n\tjne .L" +
                 l + "\n\tpopl %ebx\n\tret\n.L" + l +
                 ":\n\tmovl %ebx,regs+12\n\tpopl %ebx\n\tret\n");
  }
  put_tail(out, st, name);
}

// What stands between handlers: helpers with a frame pointer, and data.
void other(sink& out, state& st) {
  std::string n = num(st.other++);
  switch (below(st.r, 3)) {
    case 0: {
      std::string name = "helper_" + n;
      put_head(out, name, false);
      put(out,
          "\tpushl %ebp\n\tmovl %esp,%ebp\n\tmovl 8(%ebp),%eax\n"
          "\timull regs+" +
              num(4 * below(st.r, 64)) +
              ",%eax\n"
              "\tleave\n\tret\n");
      put_tail(out, st, name);
      break;
    }
    case 1:
      put(out, ".section\t.rodata\n.LC" + n + ":\n\t.string\t\"handler " + n +
                   " failed: %d\\n\"\n.text\n");
      break;
    default: {
      put(out, ".data\n\t.align 4\n\t.type\t table_" + n +
                   ",@object\n\t.size\t table_" + n + ",16\ntable_" + n +
                   ":\n");
      for (int i = 0; i < 4; i++)
        put(out, "\t.long " + num(below(st.r, 100000)) + "\n");
      put(out, ".text\n");
    }
  }
}

void put_header(sink& out) {
  put(out,
      "\t.file\t\"handlers.c\"\n\t.version\t\"01.01\"\ngcc2_compiled.:\n."
      "text\n");
}

void put_footer(sink& out) {
  put(out, "\t.comm\tregs,256,4\n\t.ident\t\"GCC: (GNU) 2.95.4 20011002\"\n");
}

void listing(sink& out, uint64_t bytes) {
  state st;
  put_header(out);
  while (out.written < bytes) {
    if (below(st.r, 1000) < 3)
      odd_handler(out, st);
    else
      handler(out, st);
    if (chance(st.r, 30))
      other(out, st);
  }
  put_footer(out);
}

void alternating(sink& out, uint64_t lines) {
  static constexpr const char* REGS[] = {"ebx", "esi", "edi", "ebp"};
  put_header(out);
  put(out,
      "\t.align 4\n.globl op_0\n\t.type\t op_0,@function\nop_0:\n\tsubl "
      "$12,%esp\n");
  for (uint64_t i = 0; i < lines / 2; i++) {
    put(out, std::string("\tpopl %") + REGS[i % 4] + "\n");
    put(out, "\tmovl $" + num(static_cast<long long>(i)) + ",%eax\n");
  }
  put(out, "\taddl $12,%esp\n\tret\n.Lfe1:\n\t.size\t op_0,.Lfe1-op_0\n");
  put_footer(out);
}

void long_lines(sink& out, uint64_t bytes) {
  constexpr size_t LINE = 100 * 1024;
  state st;
  std::string text(LINE, 'x');
  put_header(out);
  for (long long k = 0; out.written < bytes; k++) {
    // The line's contents vary, so that no two are alike.
    for (size_t i = 10; i < LINE - 1; i += 97)
      text[i] = static_cast<char>('a' + below(st.r, 26));
    memcpy(text.data(), "\t.ascii \"", 9);
    text[LINE - 1] = '"';
    if (k % 10 == 9) {
      std::string name = "op_" + num(st.handler++);
      put_head(out, name, true);
      put(out, "\tsubl $12,%esp\n\tmovl 16(%esp),%eax\n#APP\n");
      put(out, text);
      put(out, "\n#NO_APP\n\taddl $12,%esp\n\tret\n");
      put_tail(out, st, name);
    } else {
      put(out, text);
      put(out, "\n");
    }
  }
  put_footer(out);
}

// A line of n bytes of x, written in pieces.
void put_x(sink& out, uint64_t n) {
  std::string piece(1 << 20, 'x');
  for (; n >= piece.size(); n -= piece.size())
    put(out, piece);
  put(out, std::string(n, 'x'));
}

void long_outside(sink& out, uint64_t bytes) {
  put_header(out);
  put_x(out, bytes);
  put(out, "\n");
  put_footer(out);
}

// One handler, op_0, between the listing's header and footer: body writes
// what stands between its reservation and its release.
template <typename F>
void lone_handler(sink& out, F body) {
  put_header(out);
  put_head(out, "op_0", true);
  put(out, "\tsubl $12,%esp\n");
  body();
  put(out, "\taddl $12,%esp\n\tret\n");
  state st;
  put_tail(out, st, "op_0");
  put_footer(out);
}

void long_inside(sink& out, uint64_t bytes) {
  lone_handler(out, [&] {
    put(out, "\t.ascii \"");
    put_x(out, bytes);
    put(out, "\"\n");
  });
}

void wide_block(sink& out, uint64_t lines) {
  lone_handler(out, [&] {
    put(out, "\tpushl %ebx\n\tpopl %ebx\n");
    for (uint64_t i = 0; i < lines; i++)
      put(out, "\tmovl $" + num(static_cast<long long>(i % 1000)) + ",%eax\n");
  });
}

void distinct_pops(sink& out, uint64_t n) {
  lone_handler(out, [&] {
    for (uint64_t i = 0; i < n; i++)
      put(out, "\tpopl %e" + num(static_cast<long long>(i)) + "q\n");
    put(out, "\t.ascii \"");
    put_x(out, 2048 * n);
    put(out, "\"\n");
  });
}

uint64_t parse_size(const char* s) {
  char* end = nullptr;
  uint64_t v = strtoull(s, &end, 10);
  switch (*end) {
    case 'K':
      return v * 1000;
    case 'M':
      return v * 1000 * 1000;
    case 'G':
      return v * 1000 * 1000 * 1000;
    case '\0':
      return v;
    default:
      fprintf(stderr, "gen_listing: bad size '%s'\n", s);
      exit(2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: gen_listing listing|alternating|long-lines|long-outside|"
                    "long-inside|wide-block|distinct-pops SIZE\n");
    return 2;
  }
  std::string_view mode = argv[1];
  uint64_t size = parse_size(argv[2]);
  sink out;
  if (mode == "listing")
    listing(out, size);
  else if (mode == "alternating")
    alternating(out, size);
  else if (mode == "long-lines")
    long_lines(out, size);
  else if (mode == "long-outside")
    long_outside(out, size);
  else if (mode == "long-inside")
    long_inside(out, size);
  else if (mode == "wide-block")
    wide_block(out, size);
  else if (mode == "distinct-pops")
    distinct_pops(out, size);
  else {
    fprintf(stderr, "gen_listing: unknown shape '%s'\n", argv[1]);
    return 2;
  }
  flush(out);
  return 0;
}
