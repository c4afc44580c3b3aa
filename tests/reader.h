#pragma once

#include "main/windows.h"
#include "ui/application.h"

#include <QWidget>

#include <stdexcept>
#include <string>

/// Each reference page with the menu item that opens it.
inline constexpr struct PageCommand {
    std::string_view form, item;
} pageCommands[]{
    {"Form2", "mnuCommentary"}, {"Form3", "mnuSonnet"}, {"Form4", "mnuEveryday"}, {"Form5", "mnuBlankVerse"},
    {"Form6", "mnuRoyalLine"},  {"Form7", "mnuHelp"},   {"Form8", "mnuInternet"}, {"Form9", "mnuPayment"},
};

/// Starts the program and uses it as a person would: by clicks and keys sent to its real windows.
/// Windows and controls are found by name; one that is not there is an exception.
class Reader {
public:
    using Name = std::string_view;

    Reader();

    void accept() { click("Form10", "Command1"); }
    void click(Name form, Name control);
    void clickAt(Name form, Name control, QPoint place);
    /// Clicks through the menus down to an item.
    void choose(Name form, Name item);
    void press(Name form, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void closeBox(Name form);
    /// Opens the About box, hands it to `look`, and clicks its OK button.
    void readAboutBox(const std::function<void(QWidget&)>& look);

    QWidget& window(Name form) const;

    template <class Kind = QWidget>
    Kind& find(Name form, Name name) const {
        if (auto* found = window(form).findChild<Kind*>(QString::fromStdString(std::string(name))))
            return *found;
        throw std::runtime_error(std::string(form) + " has no " + std::string(name));
    }

    /// What a screen reader is told that a control says.
    std::string text(Name form, Name control) const;
    std::string caption(Name form) const { return window(form).windowTitle().toStdString(); }
    std::string focus(Name form) const { return window(form).focusWidget()->objectName().toStdString(); }
    QRgb foreColour(Name form, Name label) const;

    /// The loaded windows in order of number, hidden ones in parentheses: "(Form1) Form10".
    std::string screen() const;
    bool ended() const { return !app_.anyLoaded(); }

private:
    QWindow* activate(Name form);

    ui::Application app_{mainWindow};
};

inline constexpr QRgb chosenColour = qRgb(0, 255, 255);
inline constexpr QRgb unchosenColour = qRgb(192, 192, 192);
