// Aho-Corasick search for many patterns over a run of texts.
#include "multi_search.h"

namespace {

uint64_t edge_key(int node, unsigned char c) {
  return static_cast<uint64_t>(node) << 8 | c;
}

int child(const multi_search& s, int node, unsigned char c) {
  auto it = s.edges.find(edge_key(node, c));
  return it == s.edges.end() ? -1 : it->second;
}

// The fail and dict links, breadth first, so that a node's suffixes are
// linked before the node.
void build(multi_search& s) {
  std::vector<int> queue;
  for (auto [c, v] : s.nodes[0].children)
    queue.push_back(v);
  for (size_t at = 0; at < queue.size(); at++) {
    int u = queue[at];
    for (auto [c, v] : s.nodes[u].children) {
      int f = s.nodes[u].fail;
      int next = child(s, f, c);
      while (f != 0 && next < 0) {
        f = s.nodes[f].fail;
        next = child(s, f, c);
      }
      int fail = next >= 0 ? next : 0;
      s.nodes[v].fail = fail;
      s.nodes[v].dict =
          fail != 0 && s.nodes[fail].ends ? fail : s.nodes[fail].dict;
      queue.push_back(v);
    }
  }
  s.built = true;
}

// Notes the text for every pattern that ends at node, unless it was seen
// before; then so were all its shorter suffixes.
void mark(multi_search& s, int node) {
  int x = s.nodes[node].ends ? node : s.nodes[node].dict;
  while (x > 0 && s.nodes[x].first == NOT_FOUND) {
    s.nodes[x].first = s.texts;
    x = s.nodes[x].dict;
  }
}

}  // namespace

int search_add(multi_search& s, std::string_view pattern) {
  int node = 0;
  for (unsigned char c : pattern) {
    int next = child(s, node, c);
    if (next < 0) {
      next = static_cast<int>(s.nodes.size());
      s.nodes.emplace_back();
      s.nodes[node].children.emplace_back(c, next);
      s.edges.emplace(edge_key(node, c), next);
    }
    node = next;
  }
  s.nodes[node].ends = true;
  return node;
}

void search_scan(multi_search& s, std::string_view text) {
  if (!s.built)
    build(s);
  // The empty pattern is in every text.
  if (s.nodes[0].ends && s.nodes[0].first == NOT_FOUND)
    s.nodes[0].first = s.texts;
  int node = 0;
  for (unsigned char c : text) {
    int next = child(s, node, c);
    while (node != 0 && next < 0) {
      node = s.nodes[node].fail;
      next = child(s, node, c);
    }
    node = next >= 0 ? next : 0;
    mark(s, node);
  }
  s.texts++;
}
