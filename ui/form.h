#pragma once

#include "ui/controls.h"

#include <memory>
#include <string>

namespace ui {

class Application;
class Window;

/// The base of every window class. A subclass builds its design as it is constructed. A later control
/// lies over an earlier one and follows it in tab order.
class Form {
public:
    virtual ~Form();

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string_view caption);

    /// A hidden window stays loaded, with all its state.
    void setVisible(bool visible);

protected:
    Form(Application& application, std::string_view name, const FormDesign& design);

    /// Runs once the design is built, before the window first shows.
    virtual void Form_Load() {}

    Label& label(std::string_view name, const LabelDesign& design);
    TextBox& textBox(std::string_view name, const TextBoxDesign& design);
    void button(std::string_view name, const ButtonDesign& design, Procedure click);
    void menuBar(const std::vector<MenuItem>& items);

    /// Shows the prompt over an OK button and waits; meanwhile no other window can be used.
    void messageBox(std::string_view prompt, std::string_view title);

    Application& app;

private:
    friend class Application;

    std::unique_ptr<Window> window_;
    std::string caption_;
    bool hidden_ = false;
};

/// Stands for a window class: the means to make its one instance.
using FormClass = std::unique_ptr<Form> (*)(Application&);

template <class Subclass>
std::unique_ptr<Form> formClass(Application& application) {
    return std::make_unique<Subclass>(application);
}

} // namespace ui
