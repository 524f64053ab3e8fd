#include "filter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "rewriter.h"

namespace {

// ws_compare of the whole line, from its first byte, over the 10 bytes of
// ".globl op_"; match_rest gives the same answer sooner.
bool opens_block(std::string_view line) {
  return !line.empty() && line[0] == '.' &&
         match_rest(line, ".globl op_").has_value();
}

bool closes_block(std::string_view line) {
  return line.substr(0, 4) == ".Lfe";
}

bool is_marker(std::string_view line) {
  return line == "#APP" || line == "#NO_APP";
}

void put_line(out_buf& out, std::string_view text) {
  out_put(out, text);
  out_put(out, "\n", 1);
}

// How many bytes the record prints as, with amount the digits of the
// merged amount (empty when there is none).
size_t printed_size(const line_node* n, std::string_view amount) {
  switch (n->kind) {
    case LINE_KEEP:
      return n->text.size() + 1;
    case LINE_ADDL:
    case LINE_SUBL:  // "\taddl $", the digits, ",%esp\n"
      return amount.empty() ? 0 : 7 + amount.size() + 6;
    case LINE_SPAN:
      return n->raw.size();
    default:
      return 0;
  }
}

char* copy(char* p, std::string_view s) {
  memcpy(p, s.data(), s.size());
  return p + s.size();
}

// Writes the record at p, printed_size bytes; yields where it ends.
char* put_record(char* p, const line_node* n, std::string_view amount) {
  switch (n->kind) {
    case LINE_KEEP:
      p = copy(p, n->text);
      *p++ = '\n';
      break;
    case LINE_ADDL:
    case LINE_SUBL:
      if (!amount.empty()) {
        p = copy(p, n->kind == LINE_ADDL ? "\taddl $" : "\tsubl $");
        p = copy(p, amount);
        p = copy(p, ",%esp\n");
      }
      break;
    case LINE_SPAN:
      p = copy(p, n->raw);
      break;
    default:
      break;
  }
  return p;
}

// One line of the block being read: where it starts, counted from the
// block's first byte, and its length without the line feed. Counted from
// the block, the places stay right when the reader moves the block to the
// front of its buffer.
struct line_ref {
  size_t start;
  size_t size;
};

// A block of more lines than this leaves no list of lines behind.
constexpr size_t LINES_KEEP = 1 << 16;

// What is kept from one block to the next, so that steady state allocates
// nothing.
struct block_state {
  func_block block;
  block_pool pool;
  std::vector<line_ref> lines;  // the block's lines but the markers
  line_ref close;               // the ".Lfe" line
  int ret_count = 0;
  bool rewrite_allowed = true;
};

std::string_view text_of(const line_reader& in, line_ref line) {
  return std::string_view(in.buf + in.pos + line.start, line.size);
}

// Counts the "ret" lines and warns of each frame-pointer set-up. The first
// byte past the leading whitespace settles nearly every line. Of the many
// movl lines, only those with more whitespace or "%es" after "movl" and
// one whitespace byte can match "movl %esp,%ebp".
void note_line(const line_reader& in, block_state& st, std::string_view text) {
  size_t lead = 0;
  while (lead < text.size() && is_space(text[lead]))
    lead++;
  std::string_view s = text.substr(lead);
  if (s.empty())
    return;
  bool frame = false;
  if (s[0] == 'm')
    frame = s.size() >= 14 && (is_space(s[5]) || s.substr(5, 3) == "%es") &&
            match_text(s, "movl %esp,%ebp");
  else if (s[0] == 'e')
    frame = match_text(s, "enter").has_value();
  else if (s[0] == 'r' && match_text(s, "ret"))
    st.ret_count++;
  if (frame) {
    std::string msg = "GCC failed to eliminate fp: ";
    msg += text_of(in, st.lines[0]);
    msg += '\n';
    write_stderr(msg);
    st.rewrite_allowed = false;
  }
}

// Reads the block that opens at in.pos, up to its ".Lfe" line, into
// st.lines, leaving in.pos where it is. Yields how far the closing line
// reaches. The input ending inside the block is fatal.
size_t read_block(line_reader& in, block_state& st) {
  st.lines.clear();
  st.ret_count = 0;
  st.rewrite_allowed = true;
  size_t at = 0;  // where the next line starts
  size_t scanned = 0;  // no line feed from at up to here
  const char* base = in.buf + in.pos;
  const char* end = in.buf + in.end;
  for (;;) {
    auto nl = static_cast<const char*>(
        memchr(base + scanned, '\n', end - (base + scanned)));
    if (!nl) {
      scanned = end - base;
      if (reader_fill(in)) {
        base = in.buf + in.pos;
        end = in.buf + in.end;
        continue;
      }
      if (at == scanned)
        fail_corrupted();
      nl = end;  // the last line has no line feed
    }
    std::string_view text(base + at, nl - (base + at));
    line_ref line{at, text.size()};
    at = scanned = at + text.size() + 1;
    char first = text.empty() ? '\0' : text[0];
    if (first == '.' && !st.lines.empty() && closes_block(text)) {
      st.close = line;
      return std::min(at, static_cast<size_t>(end - base));
    }
    if (first != '#' || !is_marker(text)) {
      st.lines.push_back(line);
      note_line(in, st, text);
    }
    if (nl == end)
      fail_corrupted();
  }
}

// Which lines of a block get records of their own. The rewriter reads a
// block only near its ends: the label, the body's first line and the
// pushes after it, where the pair removal stops; and from the "ret" line
// back to the last line above the exit that mentions esp and is no pop,
// where the pop sinking stops at the latest. That line also lies between
// any pushes and pops the rewriter pairs, so its test whether the body
// between them mentions esp comes out the same without the lines in
// between. The lines above the label match no "op_", so the label search
// passes them as it would pass their records. All other lines are held as
// spans of the input and printed as read.
struct block_parts {
  size_t label;  // spans before this line, records from here
  size_t head;   // spans from this line
  size_t tail;   // records from this line to the end
};

block_parts choose_parts(const line_reader& in, const block_state& st) {
  const std::vector<line_ref>& lines = st.lines;
  size_t n = lines.size();
  auto text = [&](size_t i) { return text_of(in, lines[i]); };
  size_t label = 0;
  while (label < n && !match_text(text(label), "op_"))
    label++;
  if (label == n)
    return {0, n, n};  // the rewriter leaves the block alone
  size_t head = label + 2;
  while (head < n && match_text(text(head), "pushl %"))
    head++;
  if (head + 2 >= n)
    return {label, n, n};
  // Above the "ret" line and the release "addl $N,%esp", if there is one.
  size_t stop = n - 2;
  if (match_text(text(stop), "addl $") && contains(text(stop), "esp"))
    stop--;
  for (size_t i = stop + 1; i-- > head;)
    if (contains(text(i), "esp") && !match_text(text(i), "popl %"))
      return {label, head, i};
  return {label, n, n};
}

// Appends lines [from, to) as spans, one for each run of lines that are
// adjacent in the input (markers part them).
void append_spans(const line_reader& in, block_state& st, size_t from,
                  size_t to) {
  const std::vector<line_ref>& lines = st.lines;
  for (size_t i = from; i < to;) {
    size_t start = lines[i].start;
    size_t end = start + lines[i].size + 1;
    for (i++; i < to && lines[i].start == end; i++)
      end += lines[i].size + 1;
    block_append_span(st.block, st.pool,
                      std::string_view(in.buf + in.pos + start, end - start));
  }
}

void append_records(const line_reader& in, block_state& st, size_t from,
                    size_t to) {
  for (size_t i = from; i < to; i++)
    block_append(st.block, st.pool, text_of(in, st.lines[i]));
}

// Filters the block that opens at in.pos, through its ".Lfe" line, which
// is printed after it. Frame-pointer set-up and the number of "ret" lines
// decide whether the block may be rewritten.
void filter_block(line_reader& in, out_buf& out, block_state& st) {
  size_t end = read_block(in, st);
  bool rewrite = st.ret_count == 1 && st.rewrite_allowed;
  size_t n = st.lines.size();
  block_parts parts = rewrite ? choose_parts(in, st) : block_parts{n, n, n};
  block_reset(st.block, st.pool);
  append_spans(in, st, 0, parts.label);
  append_records(in, st, parts.label, parts.head);
  append_spans(in, st, parts.head, parts.tail);
  append_records(in, st, parts.tail, st.lines.size());
  if (rewrite)
    optimize_block(st.block);
  print_block(st.block, out);
  put_line(out, text_of(in, st.close));
  in.pos += end;
  if (st.lines.capacity() > LINES_KEEP)
    st.lines = {};  // a huge block keeps no memory for the next ones
}

}  // namespace

void print_block(const func_block& block, out_buf& out) {
  char digits[16];
  std::string_view amount;
  if (block.stack_adjust != 0)
    amount = std::string_view(
        digits,
        std::to_chars(digits, digits + sizeof digits, block.stack_adjust).ptr -
            digits);
  // The block is sized first, so that the output grows once and each piece
  // is copied straight into place; a huge block goes out piece by piece.
  size_t size = 0;
  for (const line_node* n = block.first; n && size <= OUT_BLOCK; n = n->next)
    size += printed_size(n, amount);
  if (size <= OUT_BLOCK) {
    char* p = out_room(out, size);
    for (const line_node* n = block.first; n; n = n->next)
      p = put_record(p, n, amount);
  } else {
    for (const line_node* n = block.first; n; n = n->next)
      put_record(out_room(out, printed_size(n, amount)), n, amount);
  }
}

void run_filter(line_reader& in, out_buf& out) {
  block_state st;
  size_t scanned = in.pos;  // no line feed from in.pos up to here
  for (;;) {
    // Lines outside blocks are copied in runs straight from the buffer;
    // only a line that begins with '.' can open a block.
    const char* base = in.buf;
    size_t run = in.pos;
    const char* nl = nullptr;
    for (;;) {
      nl = static_cast<const char*>(
          memchr(base + scanned, '\n', in.end - scanned));
      if (!nl)
        break;
      size_t start = in.pos;
      in.pos = scanned = nl + 1 - base;
      if (base[start] == '.' &&
          opens_block(std::string_view(base + start, nl - (base + start)))) {
        out_put(out, base + run, start - run);
        in.pos = start;
        filter_block(in, out, st);
        break;
      }
    }
    if (nl) {
      scanned = in.pos;
      continue;
    }
    out_put(out, base + run, in.pos - run);
    size_t seen = in.end - in.pos;  // the start of a line, no line feed yet
    if (!reader_fill(in))
      break;
    scanned = in.pos + seen;
  }
  if (in.pos == in.end)
    return;
  // The last line has no line feed.
  std::string_view line(in.buf + in.pos, in.end - in.pos);
  in.pos = in.end;
  if (opens_block(line))
    fail_corrupted();  // the input ends inside the block
  put_line(out, line);
}
