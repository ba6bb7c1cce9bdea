// Writing a whole DOS file in one step, through a temporary file beside it.
#include "platform/dos_files.h"

namespace platform {

int dos_write_replacing(const char* path, const char* temp, const void* data, std::size_t size) {
  const int handle = dos_create(temp);
  if (handle < 0) return -1;
  bool ok = dos_write(handle, data, size) == static_cast<long>(size);
  ok = dos_commit(handle) == 0 && ok;
  ok = dos_close(handle) == 0 && ok;
  if (ok) ok = dos_replace(temp, path) == 0;
  if (!ok) {
    dos_delete(temp);
    return -1;
  }
  return 0;
}

}  // namespace platform
