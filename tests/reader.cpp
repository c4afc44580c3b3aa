/*
 * Drives the program by sending mouse and key events to its windows and reading back what they
 * show. An action first makes its window active, then sends the events and lets Qt process them
 * before returning. That last step matters: an unloaded window is only hidden at first, and would
 * still be listed by window() and screen() until the queued sweep has freed it. Failures are
 * thrown as exceptions, so a test stops at the action that went wrong.
 */
#include "tests/reader.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Events are processed during the wait, for at most 20 seconds. Throwing keeps a later click from
// going to a window or menu that is not ready.
void waitUntil(const std::function<bool()>& condition, const std::string& what) {
    if (!QTest::qWaitFor(condition, 20'000))
        throw std::runtime_error("waited in vain for " + what);
}

// The click goes to the window, so that it lands on whatever lies uppermost at that place.
void clickOn(QWidget& widget, QPoint place) {
    QWidget* top = widget.window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget.mapTo(top, place));
    QApplication::processEvents();
}

// Clicks an item of the menu bar or of a drop-down menu, after the items that lead to it.
void clickItem(QAction& item) {
    // The way up is found through each action's parent, which must be the bar or menu that shows
    // it, for a menu's own action too. The bar ends the recursion; on the way back each menu is
    // opened in turn.
    if (auto* bar = qobject_cast<QMenuBar*>(item.parent()))
        return clickOn(*bar, bar->actionGeometry(&item).center());
    auto* menu = qobject_cast<QMenu*>(item.parent());
    clickItem(*menu->menuAction());
    waitUntil([menu] { return menu->isVisible(); }, "the menu of " + item.objectName().toStdString());
    clickOn(*menu, menu->actionGeometry(&item).center());
}

} // namespace

Reader::Reader() {
    // Show() is used in place of run(), whose event loop would not return to the test.
    app_.Show(mainWindow);
    QApplication::processEvents();
}

void Reader::click(Name form, Name control) {
    clickAt(form, control, find(form, control).rect().center());
}

void Reader::clickAt(Name form, Name control, QPoint place) {
    activate(form);
    clickOn(find(form, control), place);
}

void Reader::choose(Name form, Name item) {
    activate(form);
    clickItem(find<QAction>(form, item));
}

void Reader::press(Name form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // With a modifier the key carries no text, as Alt+F is a command and not a letter. Without
    // one, Key_Z types a small "z".
    QWindow* target = activate(form);
    // Not keyClick(): a key that closes its window would leave that without a window to release the key in.
    QTest::simulateEvent(target, true, key, modifiers,
                         modifiers ? QString() : QString(QTest::keyToAscii(key)), false);
    // The target may already be deleted, so its address is only looked up in the list and not
    // followed.
    if (QGuiApplication::allWindows().contains(target))
        QTest::simulateEvent(target, false, key, modifiers, {}, false);
    QApplication::processEvents();
}

void Reader::closeBox(Name form) {
    activate(form)->close();
    QApplication::processEvents();
}

void Reader::readAboutBox(const std::function<void(QWidget&)>& look) {
    bool seen = false;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Stopped before `look` runs, because `look` may process events and the timer would
            // then call this function again inside itself.
            poll.stop();
            seen = true;
            look(*box);
            QWidget& ok = *box->button(QMessageBox::Ok);
            clickOn(ok, ok.rect().center());
        }
    });
    // The timer has to be running before the item is chosen: a modal box can hold up choose()
    // until it is closed, and the click on OK comes from the timer.
    poll.start();
    choose("Form1", "mnuAboutProgram");
    if (!seen)
        throw std::runtime_error("the About box did not open");
}

QWidget& Reader::window(Name form) const {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName().toStdString() == form)
            return *widget;
    throw std::runtime_error(std::string(form) + " is not loaded");
}

std::string Reader::text(Name form, Name control) const {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&find(form, control));
    // An editable box holds its contents as its value; other controls, such as labels, say their
    // text as their name.
    const bool editable = spoken->role() == QAccessible::EditableText;
    return spoken->text(editable ? QAccessible::Value : QAccessible::Name).toStdString();
}

QRgb Reader::foreColour(Name form, Name label) const {
    return find(form, label).palette().color(QPalette::WindowText).rgb();
}

std::string Reader::screen() const {
    QStringList names;
    // Counting up puts Form10 after Form9, where sorting the names would put it after Form1.
    for (int number = 1; number <= 10; ++number)
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (const QString name = widget->objectName(); name == QString("Form%1").arg(number))
                names << (widget->isVisible() ? name : "(" + name + ")");
    return names.join(' ').toStdString();
}

QWindow* Reader::activate(Name form) {
    QWidget& widget = window(form);
    if (!widget.isVisible())
        throw std::runtime_error(std::string(form) + " is hidden");
    widget.activateWindow();
    waitUntil([&widget] { return widget.isActiveWindow(); }, std::string(form) + " to become active");
    return widget.windowHandle();
}
