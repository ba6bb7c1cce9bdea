// The colour indexes of the host's colour table, each named by what the module draws in it.
// Every text is written with one of these indexes, never with a raw attribute; the appraiser's
// colour table gives each its attribute.
#pragma once

namespace colour {

constexpr int kTitle = 0;        // page and box titles
constexpr int kCaption = 1;      // captions, help lines, type words, grid headings at rest
constexpr int kNote = 2;         // grid notes, "ADDEND" over an empty section
constexpr int kFrame = 3;        // frames, dividers and the labels that join them
constexpr int kLabel = 4;        // field labels at rest, menu items, the field code
constexpr int kHighlight = 5;    // the highlight: edited label, current heading, report name
constexpr int kEmpty = 6;        // underscores and marks of empty places, status texts
constexpr int kText = 7;         // field text and values
constexpr int kTotal = 8;        // computed totals
constexpr int kMessage = 9;      // messages and errors
constexpr int kBox = 10;         // yes/no question boxes
constexpr int kBackground = 11;  // the blank background

}  // namespace colour
