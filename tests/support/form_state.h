// What tests of reports and pages need on a fresh module: the work buffers and the field values
// (all cleared), and for pages the line pool too.  The base fixture's reset releases them.
#pragma once

namespace test_support {

// What a fixture sets up besides the report file: nothing more, or also the line pool that
// drawing and editing pages needs.
enum class FormParts { kReportOnly, kWithPages };

void start_form_state(FormParts parts);

}  // namespace test_support
