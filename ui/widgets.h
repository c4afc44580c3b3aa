// Private to ui/: the widgets behind the controls.
#pragma once

#include "ui/controls.h"

namespace ui {

class Window;

Label& addLabel(Window& window, std::string_view name, const LabelDesign& design);
TextBox& addTextBox(Window& window, std::string_view name, const TextBoxDesign& design);
void addButton(Window& window, std::string_view name, const ButtonDesign& design, Procedure click);

} // namespace ui
