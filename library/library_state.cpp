// The library's state object and its reset, which also gives up every claim held.
#include "library/library_state.h"

#include "addendum/text_buffer.h"
#include "library/claims.h"
#include "library/documents.h"
#include "platform/dos_files.h"

namespace library {

LibraryState& library_state() {
  static LibraryState state;
  return state;
}

void reset_library_state() {
  LibraryState& s = library_state();
  for (Claim& c : s.claims) {
    if (c.used && c.handle >= 0) {
      platform::dos_unlock(c.handle, kClaimByte, 1);
      platform::dos_close(c.handle);
    }
  }
  s = LibraryState{};
}

}  // namespace library
