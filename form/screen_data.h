// The constant tables of every screen, defined one file per screen or group of screens
// (form/screens_*.cpp) and put together into the screen table by form/screen_tables.cpp.
#pragma once
#include <cstdint>

#include "form/screen_tables.h"
#include "form/screen_types.h"

namespace form::data {

// The kind byte: field type in the low nibble, number-format class in the high nibble.
constexpr std::uint8_t kind_of(FieldType type, int number_class) {
  return static_cast<std::uint8_t>(type | (number_class << 4));
}
// The format byte: colour index in the low nibble, decimals in the high nibble.
constexpr std::uint8_t format_of(int colour, int decimals) {
  return static_cast<std::uint8_t>(colour | (decimals << 4));
}

// A
extern const WindowRect a_frame;
extern const WindowRect a_inner_frame;
extern const TextGeometry a_geometries[];
extern const LabelEntry a_labels[];
extern const FieldEntry a_fields[];

// B-1
extern const WindowRect b1_frame;
extern const DividerRecord b1_dividers[];
extern const TextGeometry b1_geometries[];
extern const LabelEntry b1_labels[];
extern const FieldEntry b1_fields[];

// B-2
extern const WindowRect b2_frame;
extern const TextGeometry b2_geometries[];
extern const LabelEntry b2_labels[];
extern const FieldEntry b2_fields[];

// B-3
extern const WindowRect b3_frame;
extern const TextGeometry b3_geometries[];
extern const LabelEntry b3_labels[];
extern const FieldEntry b3_fields[];

// C-1
extern const WindowRect c1_frame;
extern const DividerRecord c1_dividers[];
extern const TextGeometry c1_geometries[];
extern const LabelEntry c1_labels[];
extern const FieldEntry c1_fields[];

// C-2
extern const WindowRect c2_frame;
extern const DividerRecord c2_dividers[];
extern const TextGeometry c2_geometries[];
extern const LabelEntry c2_labels[];
extern const FieldEntry c2_fields[];

// D
extern const WindowRect d_frame;
extern const TextGeometry d_geometries[];
extern const LabelEntry d_labels[];
extern const FieldEntry d_fields[];

// E-H and O-Q
extern const WindowRect grid_frame;
extern const DividerRecord grid_dividers[];
extern const TextGeometry grid_geometries[];
extern const LabelEntry grid_labels[];
extern const FieldEntry grid_fields[];
extern const LabelEntry* const grid_other_labels;  // O-Q: the headings of comparables 4 to 6
extern const FieldEntry* const grid_other_fields;  // O-Q: the subject column copied from E

// I
extern const WindowRect i_frame;
extern const DividerRecord i_dividers[];
extern const TextGeometry i_geometries[];
extern const LabelEntry i_labels[];
extern const FieldEntry i_fields[];

// J
extern const WindowRect j_frame;
extern const TextGeometry j_geometries[];
extern const LabelEntry j_labels[];
extern const FieldEntry j_fields[];

// K
extern const WindowRect k_frame;
extern const TextGeometry k_geometries[];
extern const LabelEntry k_labels[];
extern const FieldEntry k_fields[];

// L
extern const WindowRect l_frame;
extern const TextGeometry l_geometries[];
extern const LabelEntry l_labels[];
extern const FieldEntry l_fields[];

// M
extern const WindowRect m_frame;
extern const DividerRecord m_dividers[];
extern const TextGeometry m_geometries[];
extern const LabelEntry m_labels[];
extern const FieldEntry m_fields[];

//
extern const WindowRect r1_frame;
extern const TextGeometry r1_geometries[];
extern const LabelEntry r1_labels[];
extern const FieldEntry r1_fields[];

//
extern const WindowRect r2_frame;
extern const TextGeometry r2_geometries[];
extern const LabelEntry r2_labels[];
extern const FieldEntry r2_fields[];

//
extern const WindowRect r3_frame;
extern const TextGeometry r3_geometries[];
extern const LabelEntry r3_labels[];
extern const FieldEntry r3_fields[];

//
extern const WindowRect r4_frame;
extern const TextGeometry r4_geometries[];
extern const LabelEntry r4_labels[];
extern const FieldEntry r4_fields[];

//
extern const WindowRect r5_frame;
extern const TextGeometry r5_geometries[];
extern const LabelEntry r5_labels[];
extern const FieldEntry r5_fields[];

//
extern const WindowRect r6_frame;
extern const TextGeometry r6_geometries[];
extern const LabelEntry r6_labels[];
extern const FieldEntry r6_fields[];

// S-1, S-2 and S-3
extern const WindowRect s_frame;
extern const DividerRecord s_dividers[];
extern const TextGeometry s_geometries[];
extern const LabelEntry s_labels[];
extern const FieldEntry s_fields[];

// T
extern const WindowRect t_frame;
extern const TextGeometry t_geometries[];
extern const LabelEntry t_labels[];
extern const FieldEntry t_fields[];

// U
extern const WindowRect u_frame;
extern const TextGeometry u_geometries[];
extern const LabelEntry u_labels[];

}  // namespace form::data
