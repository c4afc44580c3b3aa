// Private to ui/.
#pragma once

#include "ui/design.h"

#include <QWidget>

namespace ui {

/// A form's top-level widget: a client area that holds the controls, and perhaps a menu bar above it.
class Window : public QWidget {
public:
    Window(std::string_view name, const FormDesign& design, Procedure closeBox);

    /// Takes ownership of a control and puts it at its place in the client area.
    void addControl(QWidget* control, std::string_view name, Rect at);
    void addMenuBar(const std::vector<MenuItem>& items);
    void setVisible(bool visible) override;
    void bringToFront();

private:
    void closeEvent(QCloseEvent* event) override;
    void takeDesignPlace();

    QWidget* client_;
    QRect clientPlace_;
    bool maximized_;
    Procedure closeBox_;
};

} // namespace ui
