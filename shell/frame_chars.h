// The code page 437 codes of the suite's double-line frame and of the startup banner's block
// letters, and the rows and columns the frame stands on.
#pragma once

#include <array>

namespace morvane {

namespace frame_code {
inline constexpr unsigned char top_left = 201;
inline constexpr unsigned char top_right = 187;
inline constexpr unsigned char middle_left = 204;
inline constexpr unsigned char middle_right = 185;
inline constexpr unsigned char bottom_left = 200;
inline constexpr unsigned char bottom_right = 188;
inline constexpr unsigned char horizontal = 205;
inline constexpr unsigned char side = 186;
}  // namespace frame_code

namespace banner_code {
inline constexpr unsigned char full_block = 219;
inline constexpr unsigned char lower_half_block = 220;
inline constexpr unsigned char upper_half_block = 223;
}  // namespace banner_code

inline constexpr int frame_top_row = 1;
inline constexpr int frame_middle_row = 10;
inline constexpr int frame_bottom_row = 24;
inline constexpr int frame_left_column = 2;
inline constexpr int frame_right_column = 79;

// A row the frame crosses: its corners or tees at columns 2 and 79, horizontal lines between.
struct frame_line {
  int row;
  unsigned char left;
  unsigned char right;
};

inline constexpr std::array<frame_line, 3> frame_lines{{
    {frame_top_row, frame_code::top_left, frame_code::top_right},
    {frame_middle_row, frame_code::middle_left, frame_code::middle_right},
    {frame_bottom_row, frame_code::bottom_left, frame_code::bottom_right},
}};

}  // namespace morvane
