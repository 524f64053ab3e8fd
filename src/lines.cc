#include "lines.h"

int ws_compare(std::string_view text, std::string_view pattern, size_t n) {
  size_t cur = 0;
  bool in_gap = false;
  for (size_t i = 0; i < n; i++) {
    // A text that ends early meets a pattern character and so mismatches;
    // so does a pattern that runs out.
    if (i >= text.size() || cur >= pattern.size())
      return -1;
    unsigned char c = text[i];
    if (is_space(c)) {
      if (!in_gap) {
        bool took_space = is_space(pattern[cur]);
        cur++;
        while (cur < pattern.size() && is_space(pattern[cur]))
          cur++;
        in_gap = took_space;
      }
      if (!in_gap)
        return -1;
    } else {
      if (c != static_cast<unsigned char>(pattern[cur]))
        return -1;
      cur++;
      in_gap = false;
    }
  }
  return 0;
}

std::optional<std::string_view> match_rest(std::string_view s,
                                           std::string_view pattern) {
  size_t n = pattern.size();
  if (s.size() < n)
    return std::nullopt;  // ws_compare meets the end of s
  // Up to the first byte where s and the pattern differ, ws_compare keeps
  // both on the same position: a single whitespace byte in the pattern (it
  // never holds two in a row) takes one in s. A differing byte that is no
  // whitespace then mismatches; only a differing whitespace byte, as in a
  // wider gap, needs ws_compare itself.
  size_t same = 1;
  while (same < n && s[same] == pattern[same])
    same++;
  if (same < n && (!is_space(s[same]) || ws_compare(s, pattern, n) != 0))
    return std::nullopt;
  return s.substr(n);
}

const std::string_view* byte_halves(std::string_view reg) {
  static constexpr std::string_view BYTE_REGS[][3] = {
      {"eax", "%al", "%ah"},
      {"ebx", "%bl", "%bh"},
      {"ecx", "%cl", "%ch"},
      {"edx", "%dl", "%dh"},
  };
  for (const auto& row : BYTE_REGS)
    if (reg == row[0])
      return &row[1];
  return nullptr;
}

bool reg_referenced(const line_node& line, std::string_view reg) {
  if (reg.empty() || reg[0] != 'e')
    die("Unknown register?!?\n");
  std::string_view text = line.text;
  if (contains(text, reg) || contains(text, reg.substr(1)))
    return true;
  const std::string_view* halves = byte_halves(reg);
  return halves && (contains(text, halves[0]) || contains(text, halves[1]));
}

void fail_corrupted() {
  die("Corrupted assembly file!\n");
}

// A block larger than this gives its records back after use rather than
// keeping them for the next one.
constexpr size_t POOL_KEEP = 1 << 16;

// A record keeps the storage of its text for the next block, but not that
// of a long line: the next long line may land in another record, and what
// is kept would grow with every such block.
constexpr size_t TEXT_KEEP = 256;

void block_reset(func_block& block, block_pool& pool) {
  if (pool.chunks.size() > POOL_KEEP / POOL_CHUNK) {
    pool.chunks.clear();
  } else {
    for (size_t i = 0; i < pool.used; i++) {
      std::string& text = pool.chunks[i / POOL_CHUNK][i % POOL_CHUNK].text;
      if (text.capacity() > TEXT_KEEP)
        std::string().swap(text);
    }
  }
  pool.used = 0;
  block.first = block.last = nullptr;
  block.stack_adjust = 0;
}

// A record from the pool, linked in at the end of the block.
static line_node* append_node(func_block& block, block_pool& pool, int kind) {
  if (pool.used == pool.chunks.size() * POOL_CHUNK)
    pool.chunks.push_back(std::make_unique<line_node[]>(POOL_CHUNK));
  line_node* n = &pool.chunks[pool.used / POOL_CHUNK][pool.used % POOL_CHUNK];
  pool.used++;
  n->next = nullptr;
  n->prev = block.last;
  n->kind = kind;
  if (block.last)
    block.last->next = n;
  else
    block.first = n;
  block.last = n;
  return n;
}

line_node* block_append(func_block& block, block_pool& pool,
                        std::string_view text) {
  line_node* n = append_node(block, pool, LINE_KEEP);
  n->text.assign(text.data(), text.size());
  n->raw = {};
  return n;
}

line_node* block_append_span(func_block& block, block_pool& pool,
                             std::string_view raw) {
  line_node* n = append_node(block, pool, LINE_SPAN);
  n->text.clear();
  n->raw = raw;
  return n;
}
