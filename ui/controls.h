// What a procedure can do with a control. Controls belong to their window and go with it.
#pragma once

#include "ui/design.h"

#include <string>

namespace ui {

/// Plain text that wraps at blanks. A label never takes the keyboard focus.
class Label {
public:
    virtual std::string Caption() const = 0;
    virtual void setCaption(std::string_view caption) = 0;
    virtual void setForeColor(Colour colour) = 0;
    virtual void onClick(Procedure procedure) = 0;

protected:
    ~Label() = default;
};

/// Editable plain text.
class TextBox {
public:
    /// Replaces the whole text, with nothing left to undo, and shows it from its start.
    /// Verse, whose lines are parted by runs of blanks, stands level with its first line.
    virtual void setText(std::string_view text) = 0;

protected:
    ~TextBox() = default;
};

/// A selector is a label that serves as a button among alternatives.
constexpr LabelDesign selector(Rect at, std::string_view caption, Colour back) {
    return {.at = at,
            .caption = caption,
            .font = bold(8.25),
            .back = back,
            .align = Align::Centre,
            .border = true};
}

/// Gives a selector palette colour 11 if it is the chosen one, and palette colour 7 if not.
inline void markSelector(Label& selector, bool chosen) {
    selector.setForeColor(chosen ? lightCyan : lightGrey);
}

} // namespace ui
