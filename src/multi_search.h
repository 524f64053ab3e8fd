// Many patterns searched for at once in a run of texts (Aho-Corasick): for
// each pattern, the first text that contains it, in time linear in the
// length of the patterns and the texts, however many patterns there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

constexpr size_t NOT_FOUND = static_cast<size_t>(-1);

// A prefix of one or more patterns.
struct search_node {
  int fail = 0;              // the longest proper suffix that is a prefix too
  int dict = -1;             // the longest proper suffix that is a pattern
  bool ends = false;         // a pattern ends here
  size_t first = NOT_FOUND;  // the first text seen to contain that pattern
  std::vector<std::pair<unsigned char, int>> children;
};

struct multi_search {
  std::vector<search_node> nodes = std::vector<search_node>(1);  // root: ""
  std::unordered_map<uint64_t, int> edges;  // node << 8 | byte -> node
  size_t texts = 0;                         // texts scanned so far
  bool built = false;
};

// Adds a pattern before the first scan; yields its handle.
int search_add(multi_search& s, std::string_view pattern);

// Scans the next text.
void search_scan(multi_search& s, std::string_view text);

// The number of the first scanned text (from 0) that contains the pattern,
// or NOT_FOUND.
inline size_t search_first(const multi_search& s, int handle) {
  return s.nodes[handle].first;
}
