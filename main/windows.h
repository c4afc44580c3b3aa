#pragma once

#include "ui/form.h"

extern const ui::FormClass mainWindow;      // Form1, the start-up window
extern const ui::FormClass agreementWindow; // Form10

/// The icon of both.
extern const ui::Icon openBook;
