#include "ui/application.h"

#include "ui/look.h"
#include "ui/window.h"

#include <QApplication>
#include <QDrag>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ui {
namespace {

// Left to itself, Qt aborts when it finds no display and advises reinstalling the program.
void reportStartUpTrouble(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs("Mirrowin cannot connect to a display. Start it from a graphical desktop.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

struct Application::Toolkit {
    // Qt obeys options such as -style and -plugin, so it never sees the real arguments.
    char name[9] = "mirrowin";
    char* arguments[2] = {name, nullptr};
    int count = 1;
    QApplication qt{count, arguments};
};

Application::Application(FormClass startUpClass) : startUp(startUpClass) {
    QApplication::setDesktopSettingsAware(false);
    const QtMessageHandler usualHandler = qInstallMessageHandler(reportStartUpTrouble);
    toolkit_ = std::make_unique<Toolkit>();
    qInstallMessageHandler(usualHandler);

    QApplication::setQuitOnLastWindowClosed(false);
    pinClassicLook();
}

Application::~Application() = default;

int Application::run() {
    Show(startUp);
    return QApplication::exec();
}

Form& Application::Load(FormClass formClass) {
    if (!loaded_.contains(formClass)) {
        loaded_.emplace(formClass, formClass(*this));
        loaded_.at(formClass)->Form_Load();
    }
    return *loaded_.at(formClass);
}

void Application::Show(FormClass formClass) {
    const bool fresh = !loaded_.contains(formClass);
    Form& form = Load(formClass);
    if (fresh && form.hidden_)
        return;
    form.setVisible(true);
    form.window_->bringToFront();
}

void Application::Unload(FormClass formClass) {
    auto entry = loaded_.extract(formClass);
    if (!entry)
        return;
    // The caller may be this window's own menu or button: it counts as gone now, and is freed later.
    entry.mapped()->setVisible(false);
    unloaded_.push_back(std::move(entry.mapped()));
    sweepLater();
}

void Application::Unload(const Form& form) {
    const auto entry = std::ranges::find(loaded_, &form, [](const auto& each) { return each.second.get(); });
    if (entry != loaded_.end())
        Unload(entry->first);
}

void Application::End() {
    while (anyLoaded())
        Unload(loaded_.begin()->first);
}

// The close box. With only hidden windows left, the reader would have no way back to the program.
void Application::close(const Form& form) {
    Unload(form);
    if (std::ranges::all_of(loaded_, [](const auto& each) { return each.second->hidden_; }))
        End();
}

void Application::sweepLater() {
    QMetaObject::invokeMethod(
        &toolkit_->qt, [this] { sweep(); }, Qt::QueuedConnection);
}

// Runs once the procedure that unloaded a window has returned.
void Application::sweep() {
    // A text box runs an inner event loop while its text is dragged, and must outlive that loop.
    if (QThread::currentThread()->loopLevel() > 1) {
        QDrag::cancel();
        return sweepLater();
    }
    unloaded_.clear();
    if (!anyLoaded())
        QApplication::exit(EXIT_SUCCESS);
}

} // namespace ui
