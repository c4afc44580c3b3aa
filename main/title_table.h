// The 28 plays and the biography. Each entry has its own file in titles/.
#pragma once

#include <array>
#include <span>
#include <string_view>

/// The menu that holds an entry's item.
enum class MenuGroup { Comedies, Histories, Tragedies, Files };

/// The text blocks for the top, middle and bottom panes.
using Blocks = std::array<std::string_view, 3>;

struct TitleEntry {
    std::string_view menuItem;
    MenuGroup group;
    std::string_view menuCaption;
    std::string_view title;
    Blocks page1;
    Blocks page2;
    std::string_view notes;
};

/// Every entry, in menu order.
std::span<const TitleEntry> titleTable();

/// The entry that a menu item chooses, or null.
const TitleEntry* findByMenuItem(std::string_view menuItem);

/// The entry with exactly this title, or null.
const TitleEntry* findByTitle(std::string_view title);
