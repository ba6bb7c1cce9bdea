// The feature entry points of this test program: each asks the running test's answer, or
// answers as the form without the feature does.
#include "recorded_features.h"

#include "addendum/documents.h"
#include "console/screen.h"

namespace feature_calls {

RecordedFeatures& features() {
  static RecordedFeatures f;
  return f;
}

}  // namespace feature_calls

using feature_calls::features;

namespace library {

int doc_command(KeyCode* key, bool scrap) {
  return features().doc_command ? features().doc_command(key, scrap) : kDocGoOn;
}
bool doc_command_active() {
  return features().doc_command_active && features().doc_command_active();
}
bool doc_command_continuing() { return false; }
void reset_doc_command() {}
bool browse_field_documents(bool scrap) {
  return features().browse_field_documents && features().browse_field_documents(scrap);
}
int import_documents(int field) { return field; }
void clear_doc_status() {}
void release_file(const char*) {}

}  // namespace library
