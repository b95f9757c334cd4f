#pragma once

#include <array>
#include <cstdint>

namespace plandor {

// The main window at start-up: places in client pixels for a 96 dpi screen whose window
// font is 13 pixels high.
struct StoredRect {
    int left, top, width, height;
};

inline constexpr const char* kFormCaption = "Plandor";
inline constexpr StoredRect kFormPlacement{192, 114, 1088, 750}; // outer size
inline constexpr StoredRect kViewerRect{0, 0, 985, 713};
inline constexpr int kLabelHeight = 13;
inline constexpr int kFieldWidth = 81;
inline constexpr int kFieldHeight = 22;

struct StoredLabel {
    int number; // LabelN
    int left, top, width;
    const char* caption; // UTF-8
};

// In creation order (Label1 .. Label15; the credit link Label16 is apart).
inline constexpr std::array<StoredLabel, 15> kLabels{{
    {1, 992, 0, 29, "Bod X"},
    {2, 992, 16, 7, "X"},
    {3, 992, 56, 7, "Y"},
    {4, 992, 96, 7, "Z"},
    {5, 992, 136, 29, "Bod Y"},
    {6, 992, 152, 7, "X"},
    {7, 992, 272, 29, "Bod Z"},
    {8, 992, 288, 7, "X"},
    {9, 992, 232, 7, "Z"},
    {10, 992, 192, 7, "Y"},
    {11, 992, 328, 7, "Y"},
    {12, 992, 368, 7, "Z"},
    {13, 992, 416, 39, "Násobič"},
    {14, 992, 456, 70, "Veľkosť kocky"},
    {15, 992, 496, 84, "Priblíženie (Zoom)"},
}};
inline constexpr StoredLabel kCreditLabel{16, 1008, 696, 68, "© tím Plandor"};

struct StoredField {
    int number; // SpinEditN; also its TabOrder
    int left, top;
    std::int32_t maxValue, minValue, value;
};

// In creation order; each field's settings apply as MaxValue, MinValue, TabOrder, Value, OnChange.
inline constexpr std::array<StoredField, 12> kFields{{
    {1, 992, 32, 0, 0, 0},
    {2, 992, 72, 0, 0, 0},
    {3, 991, 112, 0, 0, 0},
    {4, 991, 168, 0, 0, 0},
    {5, 991, 208, 0, 0, 0},
    {6, 991, 248, 0, 0, 0},
    {7, 991, 304, 0, 0, 0},
    {8, 991, 344, 0, 0, 0},
    {9, 991, 384, 0, 0, 0},
    {10, 991, 432, 0, 0, 5},
    {11, 992, 472, 0, 0, 4},
    {12, 992, 512, 1000, 1, 50},
}};

} // namespace plandor
