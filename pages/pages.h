// The eight reference pages.
#pragma once

#include "ui/form.h"

namespace pages {

extern const ui::FormClass commentary;  // Form2
extern const ui::FormClass sonnet;      // Form3
extern const ui::FormClass expressions; // Form4
extern const ui::FormClass blankVerse;  // Form5
extern const ui::FormClass monarchs;    // Form6
extern const ui::FormClass help;        // Form7
extern const ui::FormClass internet;    // Form8
extern const ui::FormClass payment;     // Form9

} // namespace pages
