#pragma once

#include "ui/form.h"

#include <map>

namespace ui {

/// Owns the connection to the desktop and every window, at most one of each class.
class Application {
public:
    /// Where there is no display, says so and ends the process with a failure.
    explicit Application(FormClass startUpClass);
    ~Application();

    /// Shows the start-up window and handles events until no window is loaded. Gives the exit status.
    int run();

    /// The window of a class. One that is not loaded is built and runs its load procedure, unseen.
    Form& Load(FormClass formClass);

    /// Loads a window and brings it to the front, unless its load procedure has just hidden it.
    void Show(FormClass formClass);

    /// Discards a window, if it is loaded. Safe within that window's own procedures.
    void Unload(FormClass formClass);
    void Unload(const Form& form);

    /// Unloads every window, and so ends the program.
    void End();

    bool anyLoaded() const { return !loaded_.empty(); }

    const FormClass startUp;

private:
    friend class Form;
    struct Toolkit;

    void close(const Form& form);
    void sweepLater();
    void sweep();

    std::unique_ptr<Toolkit> toolkit_;
    std::map<FormClass, std::unique_ptr<Form>> loaded_;
    std::vector<std::unique_ptr<Form>> unloaded_;
};

} // namespace ui
