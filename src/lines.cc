#include "lines.h"

#include <algorithm>

int ws_compare(std::string_view text, std::string_view pattern, size_t n) {
  // Equal bytes that are no whitespace, the common start, move both
  // cursors on together.
  size_t i = 0;
  size_t same = std::min({n, text.size(), pattern.size()});
  while (i < same && text[i] == pattern[i] && !is_space(text[i]))
    i++;
  size_t cur = i;
  bool in_gap = false;
  for (; i < n; i++) {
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

std::optional<std::string_view> match_text(std::string_view text,
                                           std::string_view pattern) {
  std::string_view s = text;
  size_t lead = 0;
  while (lead < s.size() && is_space(s[lead]))
    lead++;
  s.remove_prefix(lead);
  // Most lines differ at once. s starts with a byte that is no whitespace,
  // which ws_compare would compare with the pattern's first byte as it is.
  if (!pattern.empty() && (s.empty() || s[0] != pattern[0]))
    return std::nullopt;
  if (ws_compare(s, pattern, pattern.size()) != 0)
    return std::nullopt;
  return s.substr(pattern.size());
}

bool reg_referenced(const line_node& line, std::string_view reg) {
  if (reg.empty() || reg[0] != 'e')
    die("Unknown register?!?\n");
  std::string_view text = line.text;
  if (contains(text, reg) || contains(text, reg.substr(1)))
    return true;
  // The 8-bit halves of the four registers that have them.
  static constexpr std::string_view BYTE_REGS[][3] = {
      {"eax", "%al", "%ah"},
      {"ebx", "%bl", "%bh"},
      {"ecx", "%cl", "%ch"},
      {"edx", "%dl", "%dh"},
  };
  for (const auto& row : BYTE_REGS)
    if (reg == row[0])
      return contains(text, row[1]) || contains(text, row[2]);
  return false;
}

void fail_corrupted() {
  die("Corrupted assembly file!\n");
}

// A block larger than this gives its records back after use rather than
// keeping them for the next one.
constexpr size_t POOL_KEEP = 1 << 16;

void block_reset(func_block& block, block_pool& pool) {
  if (pool.nodes.size() > POOL_KEEP)
    pool.nodes.clear();
  pool.used = 0;
  block.first = block.last = nullptr;
  block.stack_adjust = 0;
}

// A record from the pool, linked in at the end of the block.
static line_node* append_node(func_block& block, block_pool& pool, int kind) {
  if (pool.used == pool.nodes.size())
    pool.nodes.emplace_back();
  line_node* n = &pool.nodes[pool.used++];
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
