// The features above the form as this test program links them: its own definitions of the
// document library stand in for the fallback, so that tests see what the text editor asks of it
// and give the answers a test chooses.  Without an answer set, each answers as the fallback
// does.
#pragma once
#include <functional>

#include "platform/key_codes.h"

namespace feature_calls {

struct RecordedFeatures {
  std::function<int(KeyCode* key, bool scrap)> doc_command;
  std::function<bool()> doc_command_active;
  std::function<bool(bool scrap)> browse_field_documents;
};

// The answers of the running test; reset by the fixtures of this program.
RecordedFeatures& features();

}  // namespace feature_calls
