// Building, consuming and freeing the skip lists that let readers load files
// written by older versions of a format.
#include "addendum/skip_list.h"

#include <new>

namespace addendum {

SkipPair* build_skip_list(int file_version, int current_version, const UpgradeRow* table) {
  int g = 0;
  while (table[g].version != 0 && table[g].version < file_version) ++g;
  if (table[g].version != file_version) return nullptr;

  SkipPair* list = nullptr;
  auto applies = [&](int i) { return table[i].version != 0 && table[i].version < current_version; };
  for (int k = g; applies(k); ++k) {
    int p = table[k].position;
    if (table[k].version != table[g].version) g = k;
    // Move the position by what rows of this and later versions insert before it.
    int total = 0;
    for (int i = g; applies(i); ++i) {
      if (table[i].position < p) total += table[i].count;
      if (table[i + 1].version > table[i].version) {
        p += total;
        total = 0;
      }
    }
    p += total;

    auto* pair = new (std::nothrow) SkipPair{p, table[k].count, nullptr};
    if (pair == nullptr) {
      free_skip_list(&list);
      return nullptr;
    }
    SkipPair** at = &list;
    while (*at != nullptr && (*at)->position < p) at = &(*at)->next;
    pair->next = *at;
    *at = pair;
  }
  return list;
}

void free_skip_list(SkipPair** list) {
  SkipPair* p = *list;
  while (p != nullptr) {
    SkipPair* next = p->next;
    delete p;
    p = next;
  }
  *list = nullptr;
}

bool skip_list_take(SkipPair** list, int position) {
  SkipPair* first = *list;
  if (first == nullptr || first->position > position) return false;
  if (--first->count <= 0) {
    *list = first->next;
    delete first;
  }
  return true;
}

}  // namespace addendum
