/*
 * Checks which windows are open after a given series of actions, and that closed ones give back
 * their memory. An action is a Step, a function applied to a Reader; small factories make Steps
 * and inTurn() joins several into one, so longer roads are built from shorter ones. The table of
 * roads runs each on a new Reader and compares its screen() with the expected text. The random
 * walk instead reads screen() before each move to learn which Steps are possible.
 */
#include "tests/reader.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <malloc.h>
#include <random>

namespace {

using Step = std::function<void(Reader&)>;

// The Step keeps views, not copies, of the two names, and runs long after this call returns. Pass
// only names that last, such as literals or the entries of pageCommands.
Step choose(std::string_view form, std::string_view item) {
    return [=](Reader& reader) { reader.choose(form, item); };
}

Step closeBox(std::string_view form) {
    return [=](Reader& reader) { reader.closeBox(form); };
}

Step press(std::string_view form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    return [=](Reader& reader) { reader.press(form, key, modifiers); };
}

// The result is itself a Step and can be nested in another. An empty list gives a Step that does
// nothing, as the road "start" needs.
Step inTurn(std::vector<Step> steps) {
    return [=](Reader& reader) {
        for (const Step& step : steps)
            step(reader);
    };
}

// These constants copy one another when the program starts, in the order written. One used above
// its definition would be copied while still empty and throw when called.
const Step accept = &Reader::accept;
const Step reject = [](Reader& reader) { reader.click("Form10", "Command2"); };

// The roads to the rarer states. Each leaves the help page, Form7, open.
const Step pagesOpen =
    inTurn({accept, choose("Form1", "mnuSonnet"), choose("Form1", "mnuPayment"), choose("Form1", "mnuHelp")});
const Step mainClosed = inTurn({pagesOpen, closeBox("Form1")});
// With Form1 unloaded, going back loads it hidden and asks for acceptance again: "(Form1) Form7
// Form9 Form10".
const Step waitingAgain = inTurn({mainClosed, choose("Form3", "mnuGoBack")});
// Form1 is loaded by now, though hidden, so this second going back shows it while the agreement
// stays open.
const Step waitingMainShown = inTurn({waitingAgain, choose("Form9", "mnuGoBack")});
const Step waitingMainClosed = inTurn({waitingMainShown, closeBox("Form1")});
const Step unaccepted = inTurn({waitingMainShown, choose("Form1", "mnuRoyalLine")});

// An empty screen means that no window is loaded, so the program has ended. The default caption,
// one blank, is what Form1 bears until the agreement is accepted.
const struct Road {
    const char* name;
    std::vector<Step> steps;
    std::string screen;
    std::string mainCaption = " ";
} roads[]{
    {"start", {}, "(Form1) Form10"},
    {"accept", {accept}, "Form1", "Mirrowin"},
    {"Enter accepts", {press("Form10", Qt::Key_Return)}, "Form1", "Mirrowin"},
    {"Space accepts", {press("Form10", Qt::Key_Space)}, "Form1", "Mirrowin"},
    {"Escape does nothing", {press("Form10", Qt::Key_Escape)}, "(Form1) Form10"},
    {"reject", {reject}, ""},
    {"Tab and Enter reject", {press("Form10", Qt::Key_Tab), press("Form10", Qt::Key_Return)}, ""},
    {"closing the agreement leaves no hidden window running", {closeBox("Form10")}, ""},
    {"close the only window", {accept, closeBox("Form1")}, ""},
    {"exit with pages open", {pagesOpen, choose("Form1", "mnuExit")}, ""},
    {"exit from a page", {pagesOpen, choose("Form3", "mnuExit")}, ""},
    {"Alt+F, X", {accept, press("Form1", Qt::Key_F, Qt::AltModifier), press("Form1", Qt::Key_X)}, ""},
    {"Alt+H", {accept, press("Form1", Qt::Key_H, Qt::AltModifier)}, "Form1 Form7", "Mirrowin"},
    {"Alt+G", {pagesOpen, press("Form3", Qt::Key_G, Qt::AltModifier)}, "Form1 Form7 Form9", "Mirrowin"},
    {"Alt+X", {pagesOpen, press("Form3", Qt::Key_X, Qt::AltModifier)}, ""},
    {"pages outlive the main window", {mainClosed}, "Form3 Form7 Form9"},
    {"close the last page", {mainClosed, closeBox("Form3"), closeBox("Form7"), closeBox("Form9")}, ""},
    {"go back from the last window",
     {mainClosed, closeBox("Form3"), closeBox("Form9"), choose("Form7", "mnuGoBack")},
     "(Form1) Form10"},
    {"going back asks again", {waitingAgain}, "(Form1) Form7 Form9 Form10"},
    {"reject with pages open", {waitingAgain, reject}, ""},
    {"close the agreement with pages open", {waitingAgain, closeBox("Form10")}, "(Form1) Form7 Form9"},
    {"and then the pages", {waitingAgain, closeBox("Form10"), closeBox("Form7"), closeBox("Form9")}, ""},
    {"a second going back shows the main window", {waitingMainShown}, "Form1 Form7 Form10"},
    {"payment and help leave the agreement open",
     {waitingMainShown, choose("Form1", "mnuPayment"), choose("Form1", "mnuHelp")},
     "Form1 Form7 Form9 Form10"},
    {"another page closes it unanswered", {unaccepted}, "Form1 Form6 Form7"},
    {"exit without acceptance", {unaccepted, choose("Form1", "mnuExit")}, ""},
    {"close the main window under the agreement", {waitingMainClosed}, "Form7 Form10"},
    {"and accept", {waitingMainClosed, accept}, "Form1 Form7", "Mirrowin"},
    {"or go back", {waitingMainClosed, choose("Form7", "mnuGoBack")}, "(Form1) Form10"},
};

TEST(Lifecycle, EveryRoadLeadsToItsState) {
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Reader reader;
        inTurn(road.steps)(reader);
        EXPECT_EQ(reader.screen(), road.screen);
        // The caption is compared only where Form1 is visible. The blank after the name keeps
        // "Form10" from matching, and a hidden main window starts with a parenthesis.
        if (road.screen.starts_with("Form1 ") || road.screen == "Form1") {
            EXPECT_EQ(reader.caption("Form1"), road.mainCaption);
        }
    }
}

std::vector<Step> possibleSteps(const std::string& screen) {
    // Comparing whole words keeps "Form1" from being found in "Form10" or in "(Form1)", so hidden
    // windows offer no steps.
    const QStringList windows = QString::fromStdString(screen).split(' ');
    const auto shown = [&](std::string_view form) {
        return windows.contains(QLatin1StringView(form.data(), std::ssize(form)));
    };
    std::vector<Step> steps;
    if (shown("Form10"))
        steps.insert(steps.end(), {accept, closeBox("Form10")});
    // Entered twice to double its chance. With Form1 alone on screen there are 8 page commands and
    // 2 closings, so it is closed in about one step of five.
    if (shown("Form1"))
        steps.insert(steps.end(), 2, closeBox("Form1"));
    for (const auto& [form, item] : pageCommands) {
        if (shown("Form1"))
            steps.push_back(choose("Form1", item));
        if (shown(form))
            steps.insert(steps.end(), {choose(form, "mnuGoBack"), closeBox(form)});
    }
    return steps;
}

TEST(Lifecycle, ARandomWalkNeverLeavesTheReaderWithoutAWindow) {
    // The fixed seed gives the same walk on each run, so a failure can be repeated.
    std::mt19937 random(1564);
    for (int stepsLeft = 1000; stepsLeft > 0;) {
        Reader reader;
        // Both loops share one budget of 1000 steps. When a walk ends the program, the outer loop
        // starts another Reader, which has windows open and so uses up at least one step.
        for (; stepsLeft > 0 && !reader.ended(); --stepsLeft) {
            const std::vector<Step> steps = possibleSteps(reader.screen());
            // No possible step while the program still runs means that only hidden windows are
            // left. Stopping at this point also keeps the next line from dividing by zero.
            ASSERT_FALSE(steps.empty()) << "running unseen: " << reader.screen();
            steps[random() % steps.size()](reader);
        }
    }
}

TEST(Lifecycle, MemoryStaysFlatOverAThousandPageOpenings) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer replaces the heap that this test measures.";
#endif
    Reader reader;
    reader.accept();
    const auto heapAfter = [&](std::size_t openings) {
        for (std::size_t opening = 0; opening < openings; ++opening) {
            const auto& [form, item] = pageCommands[opening % std::size(pageCommands)];
            reader.choose("Form1", item);
            reader.choose(form, "mnuGoBack");
        }
        // processEvents() does not deliver deferred deletions when no event loop is running, so
        // they are sent by hand; otherwise objects waiting to be deleted would count as memory in
        // use.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return mallinfo2().uordblks;
    };
    // Eighty openings show each of the 8 pages ten times, which fills the caches before the first
    // measurement. The limit then allows 500,000 / 1000 = 500 bytes for each further opening.
    const std::size_t warm = heapAfter(80);
    // Qt's own books grow by some 300 bytes an opening; a page left behind would weigh many kilobytes.
    EXPECT_LT(heapAfter(1000), warm + 500'000);
}

} // namespace
