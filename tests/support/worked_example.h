#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace plan::testing {

// A building of 5,000 (10,000 yen) with 8 units at a rent of 6, financed by
// a loan of 5,000 at 2.5 % over 30 years, and the plan it gives.
inline constexpr std::array<std::pair<int, std::string_view>, 13> kWorkedExampleInputs = {{
    {1, "5000"},
    {2, "500"},
    {3, "300"},
    {5, "6"},
    {6, "0.5"},
    {7, "1"},
    {8, "8"},
    {17, "60"},
    {18, "50"},
    {23, "5"},
    {25, "5000"},
    {26, "2.5"},
    {27, "30"},
}};

// Lbl(1) to Lbl(61), at index - 1.
inline constexpr std::array<std::string_view, 61> kWorkedExampleResults = {
    "5800", "48",    "4",     "8",     "60",    "576",    "48",  "96",   "720", "6.",  "5000",
    "21.",  "576",   "29.",   "20.",   "60",    "20.",    "40.", "480.", "720", "720", "720",
    "720",  "720",   "720",   "240",   "240",   "240",    "240", "240",  "240", "6.",  "6.",
    "6.",   "6.",    "6.",    "6.",    "21.",   "21.",    "42",  "42",   "42",  "42",  "29.",
    "29.",  "29.",   "29.",   "29.",   "29.",   "424",    "424", "403",  "403", "403", "403",
    "424.", "1272.", "2099.", "4114.", "8144.", "12174.",
};

}  // namespace plan::testing
