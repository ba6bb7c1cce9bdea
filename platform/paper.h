// The paper the print program prints on: its names in the settings file and on the command
// line, and the byte of the HostBlock (hb::kPaper) that carries it from the loader.
#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

enum class Paper : std::uint8_t { letter = 0, a4 = 1 };

// "letter" or "a4", in any case.  False (and *paper unchanged) for anything else.
bool paper_from_name(std::string_view name, Paper* paper);

// The name the settings file writes: "letter" or "a4".
const char* paper_name(Paper paper);

// The paper a HostBlock byte stands for: 1 A4, anything else Letter.
Paper paper_of_byte(std::uint8_t byte);

}  // namespace platform
