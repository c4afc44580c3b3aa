// The vocabulary in which a window's design is written down.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {

/// The unit of every place and size: 1440 to the inch.
using Twips = int;

struct Rect {
    Twips left, top, width, height;
};

struct Colour {
    std::uint8_t red, green, blue;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour lightGrey{192, 192, 192};
inline constexpr Colour darkGrey{128, 128, 128};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour darkRed{128, 0, 0};
inline constexpr Colour navy{0, 0, 128};
inline constexpr Colour teal{0, 128, 128};
inline constexpr Colour lightCyan{0, 255, 255};

/// The designs mix these with fixed colours, so they stay at the classic scheme under any desktop theme.
namespace SystemColour {
inline constexpr Colour ScrollBar = lightGrey;           // 0
inline constexpr Colour Menu = lightGrey;                // 4
inline constexpr Colour WindowFrame = black;             // 6
inline constexpr Colour CaptionText = white;             // 9
inline constexpr Colour ActiveBorder = lightGrey;        // 10
inline constexpr Colour InactiveBorder = lightGrey;      // 11
inline constexpr Colour ApplicationWorkspace = darkGrey; // 12
inline constexpr Colour Highlight = navy;                // 13
inline constexpr Colour ButtonShadow = darkGrey;         // 16
} // namespace SystemColour

inline constexpr Colour defaultBack = lightGrey;
inline constexpr Colour defaultFore = black;

struct Font {
    double points = 8.25;
    bool bold = false;
    bool underlined = false;
};

constexpr Font plain(double points) {
    return {.points = points};
}

constexpr Font bold(double points) {
    return {.points = points, .bold = true};
}

inline constexpr Font boldUnderlined{.bold = true, .underlined = true};

enum class Align { Left, Centre };

/// Two XPM pictures, 32 and 16 pixels square.
struct Icon {
    const char* const* large;
    const char* const* small;
};

struct FormDesign {
    std::string_view caption{};
    /// The client area on the screen: inside the frame and below the menu bar.
    Rect at;
    bool maximized = false;
    Colour back = defaultBack;
    std::optional<Icon> icon{};
};

/// As a label's width: just wide enough for its caption on one line. A centred label that is
/// sized so stands with its middle, not its left edge, at `left`.
inline constexpr Twips autoSize = 0;

struct LabelDesign {
    Rect at;
    std::string_view caption{};
    Font font{};
    Colour fore = defaultFore;
    /// Without one the label is transparent, and cannot cover a neighbour that it overlaps.
    std::optional<Colour> back{};
    Align align = Align::Left;
    bool border = false;
};

enum class Lines { One, Many, ManyWithScrollBar };

struct TextBoxDesign {
    Rect at;
    std::string_view text{};
    Font font{};
    Colour fore = defaultFore;
    Colour back = defaultBack;
    Lines lines = Lines::One;
    bool border = false;
};

struct ButtonDesign {
    Rect at;
    std::string_view caption;
};

/// What runs on a click.
using Procedure = std::function<void()>;

/// A command, a submenu (it has items) or a separator (its caption is "-").
/// An "&" in the caption marks the access key.
struct MenuItem {
    std::string_view name;
    std::string_view caption;
    Procedure Click{};
    std::vector<MenuItem> items{};
};

inline MenuItem submenu(std::string_view name, std::string_view caption, std::vector<MenuItem> items) {
    return {.name = name, .caption = caption, .items = std::move(items)};
}

} // namespace ui
