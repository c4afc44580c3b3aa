/*
 * Turns a form's requests for captions, controls and menus into calls on the one Qt window it
 * owns. Controls become that window's children, so the references returned here are dead once the
 * form is destroyed.
 */
#include "ui/form.h"

#include "ui/application.h"
#include "ui/look.h"
#include "ui/widgets.h"
#include "ui/window.h"

#include <QMessageBox>

namespace ui {

// The close box calls back through this, so a form must keep its address while its window lives.
Form::Form(Application& application, std::string_view name, const FormDesign& design)
    : app(application), window_(std::make_unique<Window>(name, design, [this] { app.close(*this); })) {
    setCaption(design.caption);
}

// Defaulted here because unique_ptr needs the complete Window to delete it.
Form::~Form() = default;

void Form::setCaption(std::string_view caption) {
    caption_ = caption;
    // Qt would fill an empty title bar with the program's name.
    window_->setWindowTitle(toQt(caption.empty() ? " " : caption));
}

void Form::setVisible(bool visible) {
    // A window not yet shown is invisible too; only this flag tells that it was hidden on request.
    hidden_ = !visible;
    window_->setVisible(visible);
}

Label& Form::label(std::string_view name, const LabelDesign& design) {
    return addLabel(*window_, name, design);
}

TextBox& Form::textBox(std::string_view name, const TextBoxDesign& design) {
    return addTextBox(*window_, name, design);
}

void Form::button(std::string_view name, const ButtonDesign& design, Procedure click) {
    addButton(*window_, name, design, std::move(click));
}

void Form::menuBar(const std::vector<MenuItem>& items) {
    window_->addMenuBar(items);
}

void Form::messageBox(std::string_view prompt, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, toQt(title), toQt(prompt), QMessageBox::Ok, window_.get());
    // By default Qt would render a prompt that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace ui
