// Starting and ending the form module's state around a test: work buffers, report file
// state, screen tables, values, the value buffer and module state, and optionally the
// parts that pages need.
#pragma once

namespace test_support {

// What a fixture sets up besides the report file: nothing more, or also what drawing and
// editing pages needs (the line pool, page drawing state and allocated values).
enum class FormParts { kReportOnly, kWithPages };

// Allocates the work buffers (and for kWithPages the line pool and values), resets the
// report file state, screen tables, page drawing state, value buffer and module state,
// and clears every value.
void start_form_state(FormParts parts);

// Frees what start_form_state allocated and resets the same state again.
void end_form_state(FormParts parts);

}  // namespace test_support
