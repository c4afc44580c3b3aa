// usage: bench PROGRAM EMPTY_WINDOW, on an X display with a window manager. Fails if a limit is passed.
#include "main/title_table.h"
#include "tests/reader.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

using Samples = std::vector<double>;

// An odd count gives the median one middle sample: 41 / 2 is 20, with twenty sorted samples on
// each side.
constexpr int rounds = 41;
// About 16.67 ms, the unit for the title and page limits, so a limit of 3 frames is 50 ms.
constexpr double frameMs = 1000.0 / 60;

// Takes a copy, so the sort leaves the caller's order alone. The list must not be empty.
double median(Samples samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// The milliseconds from the start of an action until a condition holds.
double timed(const std::function<void()>& action, const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    action();
    // Events run once before the first test and again after each sleep, since the action's effects
    // may need the event loop to reach the screen.
    for (QApplication::processEvents(); !done(); QApplication::processEvents()) {
        // Nothing here catches this error, so one wait of more than ten seconds ends the whole
        // run.
        if (clock.hasExpired(10'000))
            throw std::runtime_error("the screen did not change");
        QThread::usleep(200);
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

// Reading from the screen also waits until the X server has drawn all that was sent to it.
QRgb screenPixel(int x, int y) {
    return QApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage().pixel(0, 0);
}

// Skips word by word to the label and reads the number after it. If the process is gone, nothing
// can be read and the result is 0.
double residentMiB(qint64 process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kiB = 0;
    status >> kiB;
    return kiB / 1024;
}

struct StartUps {
    Samples ms, memory;

    void measure(const char* program) {
        // The point lies 5 pixels right of and 306 below the corner (150, 124) that both windows
        // share, clear of the agreement window's labels and buttons.
        const auto painted = [] { return screenPixel(155, 430) == qRgb(0, 0, 128); };
        QProcess process;
        ms.push_back(timed([&] { process.start(program); }, painted));
        // Read before the kill, as the process's status is lost once it has ended.
        memory.push_back(residentMiB(process.processId()));
        process.kill();
        process.waitForFinished();
        // Waits for the old window to leave the screen. Otherwise the next start would find its
        // colour still there and stop the clock at once.
        timed([] {}, std::not_fn(painted));
    }
};

// The median time of a menu command, from the click until the named window is painted on the screen.
double commandMs(Reader& reader, std::string_view item, std::string_view form) {
    Samples ms;
    for (int round = 0; round < rounds; ++round) {
        QAction& command = reader.find<QAction>("Form1", item);
        ms.push_back(timed([&] { command.trigger(); },
                           [&] {
                               QWidget& window = reader.window(form);
                               if (!window.windowHandle()->isExposed())
                                   return false;
                               // Paints at once instead of waiting for a paint event, so the pixel
                               // read next shows the finished window.
                               window.repaint();
                               return screenPixel(window.geometry().right(), window.geometry().bottom()) ==
                                      qRgb(192, 192, 192);
                           }));
        // A page must be closed so that the next round opens it afresh. Form1 stays, as it holds
        // the menu.
        if (form != "Form1")
            reader.closeBox(form);
    }
    return median(ms);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: bench PROGRAM EMPTY_WINDOW\n", stderr);
        return 2;
    }
    Reader reader;
    reader.accept();

    StartUps program, floor;
    // The two programs take turns, so a slow spell of the machine falls on both sets of samples.
    for (int round = 0; round < rounds; ++round) {
        program.measure(argv[1]);
        floor.measure(argv[2]);
    }
    double titleMs = 0, pageMs = 0;
    for (const TitleEntry& entry : titleTable())
        titleMs = std::max(titleMs, commandMs(reader, entry.menuItem, "Form1"));
    for (const auto& [form, item] : pageCommands)
        pageMs = std::max(pageMs, commandMs(reader, item, form));

    bool within = true;
    const auto report = [&](const char* what, double measured, const char* base, double unit, double limit) {
        std::printf("%-25s %5.1f = %.2f x %s (%.1f); limit %.2f\n", what, measured, measured / unit, base,
                    unit, limit);
        // One failure keeps this false, yet the later reports are still printed.
        within = within && measured <= limit * unit;
    };
    report("first window, ms", median(program.ms), "an empty window", median(floor.ms), 1.25);
    report("resident memory, MiB", median(program.memory), "an empty window", median(floor.memory), 1.25);
    report("slowest title change, ms", titleMs, "a frame", frameMs, 1);
    report("slowest page opening, ms", pageMs, "a frame", frameMs, 3);
    return within ? 0 : 1;
}
