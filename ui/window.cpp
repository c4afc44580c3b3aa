#include "ui/window.h"

#include "ui/look.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace ui {
namespace {

/// Once Alt has been tapped, Qt answers a command's access key by merely highlighting the command.
class MenuBar final : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

private:
    void keyPressEvent(QKeyEvent* event) override {
        QMenuBar::keyPressEvent(event);
        const QAction* item = activeAction();
        if (item && !item->menu() &&
            QKeySequence::mnemonic(item->text()) == (Qt::ALT | Qt::Key(event->key()))) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QMenuBar::keyPressEvent(&enter);
        }
    }
};

void fillMenu(QWidget* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        QAction* action = menu->addAction(toQt(item.caption));
        action->setObjectName(toQt(item.name));
        action->setSeparator(item.caption == "-");
        if (item.Click)
            QObject::connect(action, &QAction::triggered, item.Click);
        if (!item.items.empty()) {
            auto* submenu = new QMenu(menu);
            action->setMenu(submenu);
            fillMenu(submenu, item.items);
        }
    }
}

} // namespace

Window::Window(std::string_view name, const FormDesign& design, Procedure closeBox)
    : client_(new QWidget), clientPlace_(toQt(design.at)), maximized_(design.maximized),
      closeBox_(std::move(closeBox)) {
    setObjectName(toQt(name));
    if (design.icon)
        setWindowIcon(toQt(*design.icon));

    client_->setObjectName("client");
    fillBackground(*client_, design.back);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(client_);
}

void Window::addControl(QWidget* control, std::string_view name, Rect at) {
    control->setParent(client_);
    control->setObjectName(toQt(name));
    control->setGeometry(toQt(at));
    if (!focusWidget() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus();
}

void Window::addMenuBar(const std::vector<MenuItem>& items) {
    auto* bar = new MenuBar(this);
    // A desktop's global menu could not show the commands that stand on the bar itself.
    bar->setNativeMenuBar(false);
    fillMenu(bar, items);
    layout()->setMenuBar(bar);
}

void Window::setVisible(bool visible) {
    if (visible && !windowHandle())
        takeDesignPlace();
    QWidget::setVisible(visible);
}

void Window::bringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void Window::closeEvent(QCloseEvent*) {
    closeBox_();
}

// A maximized window goes to this place when it is restored.
void Window::takeDesignPlace() {
    QRect place = clientPlace_;
    if (QWidget* bar = layout()->menuBar()) {
        // The layout might give the bar a pixel more than it asks for, which would shift the client area.
        bar->setFixedHeight(bar->sizeHint().height());
        place.adjust(0, -bar->height(), 0, 0);
    }
    setGeometry(place);
    if (maximized_)
        setWindowState(Qt::WindowMaximized);
}

} // namespace ui
