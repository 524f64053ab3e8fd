// The records' functions that are not inline.
#include "record.h"

#include <cstdlib>

#include "io.h"

record_array records_grown(record_array a) {
  size_t cap = a.cap ? a.cap * 2 : 1024;
  if (cap >= NO_LINE)
    fail_memory();  // links could not name them
  void* p = realloc(a.data, cap * sizeof(line_node));
  if (!p)
    fail_memory();
  a.data = static_cast<line_node*>(p);
  a.cap = cap;
  return a;
}

void records_free(record_array& a) {
  free(a.data);
  a = record_array{};
}

void record_move_after(func_block& b, uint32_t n, uint32_t where) {
  line_node* l = b.lines;
  line_node& x = l[n];
  // The records around both places no longer follow each other as read.
  record_edge(x);
  record_edge(l[x.prev]);
  record_edge(l[where]);
  l[x.prev].next = x.next;
  l[x.next].prev = x.prev;
  x.prev = where;
  x.next = l[where].next;
  l[l[where].next].prev = n;
  l[where].next = n;
}
