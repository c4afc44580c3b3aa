/*
 * Tests the pages that open from the main window: icons, edits, the comments of Form2, the lists
 * of Form4 and chosen facts in the texts. The fixture accepts the agreement, after which each test
 * opens its pages through the menu of Form1. Several tests close a page and open it again, since a
 * page keeps its state only while it is loaded.
 */
#include "pages/texts/comments.h"
#include "tests/reader.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>
#include <gmock/gmock.h>

#include <set>

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct Pages : testing::Test, Reader {
    Pages() { accept(); }
};

TEST_F(Pages, EachButPaymentHasAnIconOfItsOwn) {
    // The main window's icon is the first entry, so a page that merely borrows it fails too.
    QList<QImage> seen{window("Form1").windowIcon().pixmap(32).toImage()};
    for (const auto& [form, item] : pageCommands) {
        SCOPED_TRACE(form);
        choose("Form1", item);
        const QIcon icon = window(form).windowIcon();
        if (form == "Form9") {
            EXPECT_TRUE(icon.isNull());
            continue;
        }
        EXPECT_THAT(icon.availableSizes(), testing::UnorderedElementsAre(QSize(32, 32), QSize(16, 16)));
        EXPECT_FALSE(seen.contains(icon.pixmap(32).toImage()));
        seen << icon.pixmap(32).toImage();
    }
}

TEST_F(Pages, AnEditLastsUntilThePageIsClosed) {
    for (const auto& [form, item] :
         {PageCommand{"Form2", "mnuCommentary"}, PageCommand{"Form8", "mnuInternet"},
          PageCommand{"Form9", "mnuPayment"}}) {
        SCOPED_TRACE(form);
        choose("Form1", item);
        const std::string fresh = text(form, "Text1");
        // This relies on Text1 having the focus, with the cursor at its start, as soon as the page
        // opens; the letter then stands before the old text.
        press(form, Qt::Key_Z);
        // Choosing a page that is already open must bring back the same window with the edit in
        // it. Only after mnuGoBack is a new one made.
        choose("Form1", item);
        EXPECT_EQ(text(form, "Text1"), "z" + fresh);
        choose(form, "mnuGoBack");
        choose("Form1", item);
        EXPECT_EQ(text(form, "Text1"), fresh);
    }
}

TEST_F(Pages, AClickAnywhereOnACategorysWordsShowsItsComment) {
    choose("Form1", "mnuCommentary");
    EXPECT_EQ(text("Form2", "Text1"), "");
    std::set<std::string> comments;
    for (int number = 1; number <= 44; ++number) {
        const std::string name = "Label" + std::to_string(number);
        click("Form2", name);
        const std::string comment = text("Form2", "Text1");
        comments.insert(comment);
        const QLabel& label = find<QLabel>("Form2", name);
        // The rectangle of the words starts at the label's top left corner. Its bottom right is
        // the last pixel inside: words of 50 by 13 end at (49, 12).
        const QRect words({}, label.fontMetrics().size(0, label.text()));
        for (const QPoint corner : {words.topLeft(), words.bottomRight()}) {
            // The typed letter spoils the comment, so a click that misses the label leaves a wrong
            // text behind and is noticed.
            press("Form2", Qt::Key_Z);
            clickAt("Form2", name, corner);
            EXPECT_EQ(text("Form2", "Text1"), comment) << name;
        }
    }
    // There are 44 categories but 43 comments, because Label35 and Label43 share one.
    EXPECT_EQ(comments.size(), 43U);
    for (const char* farce : {"Label35", "Label43"}) {
        click("Form2", farce);
        EXPECT_EQ(text("Form2", "Text1"), pages::comments::farce);
    }
}

TEST_F(Pages, EverySourceLineNamesTheAuthorOrSaysThatItIsFictitious) {
    choose("Form1", "mnuCommentary");
    for (int number = 1; number <= 44; ++number) {
        click("Form2", "Label" + std::to_string(number));
        const std::string comment = text("Form2", "Text1");
        // The source is whatever follows the last "--", or the last ". . ." for Label44. If the
        // mark is absent, rfind() gives npos and substr() throws, which fails the test.
        const std::string source = comment.substr(comment.rfind(number == 44 ? ". . ." : "--"));
        const bool authorsOwn = number == 7 || number == 18 || number == 37;
        EXPECT_THAT(source, HasSubstr(authorsOwn ? contact::surname : "fictitious")) << "Label" << number;
    }
}

TEST_F(Pages, ALongCommentScrollsAndTheNextShowsFromItsStart) {
    choose("Form1", "mnuCommentary");
    const QScrollBar& bar = *find<QTextEdit>("Form2", "Text1").verticalScrollBar();
    click("Form2", "Label37");
    press("Form2", Qt::Key_End, Qt::ControlModifier);
    // Proves that the comment is long enough to scroll and that the view has moved; without this
    // the final check could pass for no reason.
    EXPECT_GT(bar.value(), 0);
    click("Form2", "Label19");
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(Pages, ASelectorSwitchesCaptionColoursAndLinesTogether) {
    const std::string selectors[]{"Label23", "Label24", "Label25", "Label26"};
    const std::string lastLines[]{"A foregone conclusion.--Othello.",
                                  "All the world's a stage.--As You Like It.", "Put out the light.--Othello.",
                                  "Eaten me out of house and home.--Henry IV."};
    // Lists count from 0 and captions from 1: list 2 is "Everyday Expressions 3", chosen by
    // Label25. All four colours are compared, so a selector left lit from the last choice is
    // caught.
    const auto expectList = [&](int list) {
        EXPECT_EQ(caption("Form4"), "Everyday Expressions " + std::to_string(list + 1));
        EXPECT_EQ(text("Form4", "Label22"), lastLines[list]);
        for (int each = 0; each < 4; ++each)
            EXPECT_EQ(foreColour("Form4", selectors[each]), each == list ? chosenColour : unchosenColour);
    };
    choose("Form1", "mnuEveryday");
    expectList(0);
    // Each step changes the list, and the first list is also reached by a click, not only by
    // opening the page.
    for (int list : {1, 0, 3, 2}) {
        click("Form4", selectors[list]);
        expectList(list);
    }
    // Closed while the third list shows, the page must open again on the first.
    closeBox("Form4");
    choose("Form1", "mnuEveryday");
    expectList(0);
}

TEST_F(Pages, SayWhatAStudentMustNotGetWrong) {
    // All pages are opened first and stay open, because text() throws for a window that is not
    // loaded.
    for (const PageCommand& page : pageCommands)
        choose("Form1", page.item);
    EXPECT_EQ(text("Form3", "Label2"), "Sonnet XVIII");
    EXPECT_THAT(text("Form3", "Label1"), HasSubstr(" XVIII (18)"));
    EXPECT_EQ(text("Form4", "Label7"), "Spotless reputation.--Richard II");
    EXPECT_THAT(text("Form5", "Label3"), HasSubstr("beSIEGE"));
    EXPECT_THAT(text("Form6", "Label4"), EndsWith("Age at death: about 58."));
    EXPECT_THAT(text("Form6", "Label18"), EndsWith("Age at death: 32."));
    EXPECT_THAT(text("Form6", "Label24"), StartsWith("James I (first Stuart, son of Mary, Queen of Scots),"));
    EXPECT_EQ(foreColour("Form6", "Label19"), qRgb(0, 0, 0)) << "no play is named for Henry VII";
    EXPECT_THAT(text("Form7", "Label6"), HasSubstr("fictitious"));
    EXPECT_THAT(text("Form9", "Label1"), testing::AllOf(HasSubstr("by post"), HasSubstr("update")));
}

} // namespace
