/*
 * Builds the order from a literal list for the single fields and loops for the runs of consecutive
 * indices. Each index from 1 to 61 appears once.
 */
#pragma once

#include <utility>
#include <vector>

namespace plan::testing {

// The result fields as the 33 steps write them: (step, Lbl index) in order.
inline std::vector<std::pair<int, int>> WriteOrder() {
  std::vector<std::pair<int, int>> order = {
      {1, 11},  {2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 16},
      {8, 6},   {9, 13},  {10, 7},  {11, 8},  {12, 9},  {13, 10}, {14, 12},
      {15, 38}, {16, 39}, {17, 14}, {18, 15}, {19, 17}, {20, 18}, {21, 19}};
  // Six rows a step: step 22 writes 20 to 25, step 23 writes 26 to 31.
  for (const auto& [step, first] : {std::pair{22, 20}, {23, 26}, {24, 32}}) {
    for (int r = 0; r < 6; ++r) order.emplace_back(step, first + r);
  }
  for (int k = 40; k <= 43; ++k) order.emplace_back(25, k);
  for (int r = 0; r < 6; ++r) order.emplace_back(26, 44 + r);
  for (int r = 0; r < 6; ++r) order.emplace_back(27, 50 + r);
  // One field a step here: 56 at step 28, up to 61 at step 33.
  for (int k = 56; k <= 61; ++k) order.emplace_back(28 + (k - 56), k);
  return order;
}

}  // namespace plan::testing
