// What the reference pages share.
#pragma once

#include "pages/pages.h"

namespace pages {

/// The distance between the rows of every list and chart.
inline constexpr ui::Twips rowPitch = 240;

/// A window whose menu bar leads back to the start-up window or out of the program.
class Page : public ui::Form {
protected:
    Page(ui::Application& application, std::string_view name, const ui::FormDesign& design,
         std::string_view exitItem = "mnuExit");

    /// Builds empty one-line labels, one under another, from rows that each have a name and a width.
    std::vector<ui::Label*> column(ui::Twips left, ui::Twips top, const auto& rows) {
        std::vector<ui::Label*> lines;
        for (const auto& row : rows) {
            lines.push_back(&label(row.name, {.at = {left, top, row.width, 255}}));
            top += rowPitch;
        }
        return lines;
    }

private:
    void mnuGoBack_Click();
    void mnuExit_Click();
};

constexpr ui::LabelDesign pageTitle(ui::Rect at, std::string_view caption, double points = 9.75) {
    return {.at = at,
            .caption = caption,
            .font = ui::bold(points),
            .fore = ui::SystemColour::Highlight,
            .align = ui::Align::Centre};
}

constexpr ui::LabelDesign heading(ui::Rect at, std::string_view caption) {
    return {.at = at, .caption = caption, .font = ui::boldUnderlined};
}

} // namespace pages
