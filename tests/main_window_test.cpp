/*
 * Tests the main window: its three panes, the notes in Text4, the two page tabs and its menus. The
 * fixture accepts the agreement first, so each test begins with Form1 open and no title chosen.
 * Expected texts come from the title table itself, so these tests check that the right entry
 * reaches the right control, not the wording.
 */
#include "main/title_table.h"
#include "tests/reader.h"

#include <QMessageBox>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const std::string instruction =
    std::string(41, ' ') + "PLEASE CLICK ON THE FILES MENU, THEN MAKE A SELECTION.";

struct MainWindow : testing::Test, Reader {
    MainWindow() { accept(); }

    std::vector<std::string> panes() const {
        return {text("Form1", "Text1"), text("Form1", "Text2"), text("Form1", "Text3")};
    }

    // The tab of page 1 comes first, then that of page 2; the colour pairs expected below rely on
    // this order.
    std::array<QRgb, 2> tabs() const {
        return {foreColour("Form1", "Label4"), foreColour("Form1", "Label6")};
    }

    void expectStartUpTexts() const {
        EXPECT_EQ(text("Form1", "Label1"), "");
        EXPECT_THAT(panes(), ElementsAre(instruction, "", ""));
        EXPECT_EQ(text("Form1", "Text4"), "Text4");
    }
};

TEST_F(MainWindow, BeforeTheFirstTitleATabOnlyChangesColour) {
    EXPECT_THAT(tabs(), testing::Each(qRgb(0, 0, 0)));
    click("Form1", "Label6");
    EXPECT_THAT(tabs(), ElementsAre(unchosenColour, chosenColour));
    expectStartUpTexts();
}

TEST_F(MainWindow, ShowsEveryTitleOverItsTwoPages) {
    for (const TitleEntry& entry : titleTable()) {
        SCOPED_TRACE(entry.title);
        choose("Form1", entry.menuItem);
        EXPECT_THAT(panes(), ElementsAreArray(entry.page1));
        EXPECT_THAT(tabs(), ElementsAre(chosenColour, unchosenColour));

        click("Form1", "Label6");
        EXPECT_THAT(panes(), ElementsAreArray(entry.page2));
        EXPECT_THAT(tabs(), ElementsAre(unchosenColour, chosenColour));
        EXPECT_EQ(text("Form1", "Label1"), entry.title);
        EXPECT_EQ(text("Form1", "Text4"), entry.notes);
    }
}

TEST_F(MainWindow, ATabRestoresThePanesAndOnlyATitleTheNotes) {
    const TitleEntry& lear = *findByTitle("King Lear");
    choose("Form1", "mnuKingLear");
    // Z goes in before the text of the focused box and Tab moves on to the next, so Text4 is
    // edited last. A box that took Tab as text would keep the focus, and the panes after it would
    // lack their "z".
    for (int box = 0; box < 4; ++box) {
        press("Form1", Qt::Key_Z);
        press("Form1", Qt::Key_Tab);
    }
    EXPECT_THAT(panes(), testing::Each(testing::StartsWith("z ")));

    click("Form1", "Label4");
    EXPECT_THAT(panes(), ElementsAreArray(lear.page1));
    // The tab has rewritten the three panes, but the edit in the notes is still there until a
    // title is chosen.
    EXPECT_EQ(text("Form1", "Text4"), std::string("z").append(lear.notes));

    choose("Form1", "mnuKingLear");
    EXPECT_EQ(text("Form1", "Text4"), lear.notes);
}

TEST_F(MainWindow, KeepsItsTitleUntilItIsClosed) {
    choose("Form1", "mnuMacbeth");
    click("Form1", "Label6");
    choose("Form1", "mnuHelp");
    choose("Form7", "mnuGoBack");
    EXPECT_THAT(panes(), ElementsAreArray(findByTitle("Macbeth")->page2));

    choose("Form1", "mnuHelp");
    // Closing unloads the window, and its title goes with it. Going back then loads a new Form1
    // behind the agreement, hence the second accept().
    closeBox("Form1");
    choose("Form7", "mnuGoBack");
    accept();
    expectStartUpTexts();
}

TEST_F(MainWindow, ACommandOnTheMenuBarGivesTheFocusBack) {
    click("Form1", "Text2");
    press("Form1", Qt::Key_H, Qt::AltModifier);
    choose("Form7", "mnuGoBack");
    // The focus may come back only after further events, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return focus("Form1") == "Text2"; }));
}

TEST_F(MainWindow, TheAboutBoxHoldsEveryOtherWindow) {
    choose("Form1", "mnuHelp");
    readAboutBox([this](QWidget& box) {
        EXPECT_EQ(box.windowTitle(), "About Mirrowin");
        // The cast holds because readAboutBox() hands over nothing but a QMessageBox.
        EXPECT_TRUE(static_cast<QMessageBox&>(box).text().startsWith("MIRROWIN "));
        // This click must be swallowed by the modal box; if it got through, Form7 would be missing
        // from the screen below.
        choose("Form7", "mnuGoBack");
    });
    EXPECT_EQ(screen(), "Form1 Form7");
}

} // namespace
