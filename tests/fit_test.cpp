// Controls have fixed sizes, so a text that does not fit is a text that nobody can read. These tests count
// the pixels of each text as the window shows it, and again with room to spare and nothing in front of it.
#include "main/title_table.h"
#include "tests/reader.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <gmock/gmock.h>

namespace {

// A whole number of device pixels at every scale tested, and so is half of it.
constexpr int spare = 160;

// No design uses green, so green pixels are those of the one text that was given that colour.
int greenPixels(QWidget& parent, QRect area) {
    // RGB32 gives each pixel four bytes, so rows follow one another without padding and the image
    // can be scanned as one array. The margin of 64 skips faint edge pixels and keeps cyan out: a
    // chosen tab has green 255, which does not exceed 255 + 64.
    const QImage image = parent.grab(area & parent.rect()).toImage().convertToFormat(QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return int(std::count_if(pixels, pixels + image.width() * image.height(), [](QRgb pixel) {
        return qGreen(pixel) > std::max(qRed(pixel), qBlue(pixel)) + 64;
    }));
}

// Turns the control's text green and compares two counts, one as the window stands and one with
// the control enlarged and raised. The control needs a parent widget. Palette, geometry, stacking
// and the parent's size are put back before returning, because the tests go on using the same
// window.
bool whollyVisible(QWidget& control) {
    QWidget& parent = *control.parentWidget();
    const QPalette palette = control.palette();
    const QRect place = control.geometry();
    const QSize parentSize = parent.size();
    // The children are kept from the bottom of the stack to the top, so the next one lies just
    // above. For the topmost child value() gives null, and stackUnder() then does nothing, which
    // suits a control that raise() did not move.
    auto* above = qobject_cast<QWidget*>(parent.children().value(parent.children().indexOf(&control) + 1));

    QPalette green = palette;
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        green.setColor(role, Qt::green);
    control.setPalette(green);
    const bool wraps = control.inherits("QLabel") || control.inherits("QTextEdit");
    // Text that wraps gets room below, since a wider control would break its lines elsewhere. A
    // label of 100 by 20 becomes 100 by 180, a button of that size 260 by 20.
    const QRect roomy = wraps ? place.adjusted(0, 0, 0, spare) : place.adjusted(0, 0, spare, 0);
    const int shown = greenPixels(parent, roomy);

    // The parent must grow too, or its edge would crop the second picture just as it cropped the
    // first.
    parent.resize((parent.rect() | roomy).size());
    control.setGeometry(roomy);
    control.raise();
    const int whole = greenPixels(parent, roomy);

    control.stackUnder(above);
    control.setGeometry(place);
    parent.resize(parentSize);
    control.setPalette(palette);
    // A text that never turned green counts 0 both times and must not pass as whole.
    return whole > 0 && shown == whole;
}

struct Fit : testing::Test, Reader {
    // Names come in stacking order, lowest first. The list of children is complete before the loop
    // starts, so the restacking in whollyVisible() does not disturb it.
    std::vector<std::string> cutOff(Name form) {
        std::vector<std::string> names;
        for (QWidget* control : find(form, "client").findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const std::string name = control->objectName().toStdString();
            if (!text(form, name).empty() && !whollyVisible(*control))
                names.push_back(name);
        }
        return names;
    }
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Fit, EveryTextOfEveryWindowIsWhollyVisible) {
    EXPECT_THAT(cutOff("Form10"), IsEmpty()) << "in the agreement window";
    accept();
    EXPECT_THAT(cutOff("Form1"), IsEmpty()) << "before the first title";
    for (const TitleEntry& entry : titleTable()) {
        choose("Form1", entry.menuItem);
        EXPECT_THAT(cutOff("Form1"), IsEmpty()) << "on page 1 of " << entry.title;
        click("Form1", "Label6");
        EXPECT_THAT(cutOff("Form1"), IsEmpty()) << "on page 2 of " << entry.title;
    }
    // cutOff() needs a child called "client", which a message box lacks, so the label is asked
    // instead how tall its text is at the present width.
    readAboutBox([](QWidget& box) {
        const QLabel& prompt = *box.findChild<QLabel*>("qt_msgbox_label");
        EXPECT_LE(prompt.heightForWidth(prompt.width()), prompt.visibleRegion().boundingRect().height())
            << "in the About box";
    });

    for (const auto& [form, item] : pageCommands) {
        choose("Form1", item);
        EXPECT_THAT(cutOff(form), IsEmpty()) << "in " << form;
    }
    // Form4 opens on its first list, which the loop above has measured; these selectors bring up
    // the other three.
    for (const char* selector : {"Label24", "Label25", "Label26"}) {
        click("Form4", selector);
        EXPECT_THAT(cutOff("Form4"), IsEmpty()) << "in " << caption("Form4");
    }

    // The comment box alone has a scroll bar, which must reach the last line.
    QTextEdit& box = find<QTextEdit>("Form2", "Text1");
    // cutOff() passed over Text1, which is empty until a category is clicked. cursorRect() is in
    // viewport coordinates, so it shows whether the end of the text is in view after scrolling.
    for (int number = 1; number <= 44; ++number) {
        click("Form2", "Label" + std::to_string(number));
        box.verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
        QTextCursor end(box.document());
        end.movePosition(QTextCursor::End);
        EXPECT_TRUE(box.viewport()->rect().contains(box.cursorRect(end))) << "the comment of Label" << number;
    }
}

// Each control named at the end fails in its own way: Label4 and Text3 get more text than they
// hold, and Text1 is covered by Text2. Text2 has only moved and must not be reported.
TEST_F(Fit, TheCheckNoticesATextThatOverflowsOrIsCovered) {
    accept();
    choose("Form1", "mnuHamlet");
    find<QTextEdit>("Form1", "Text3").insertPlainText(QString("too long ").repeated(60));
    find("Form1", "Text2").move(48, 100);
    find<QLabel>("Form1", "Label4").setText("The first page of the two");
    EXPECT_THAT(cutOff("Form1"), ElementsAre("Label4", "Text1", "Text3"));
}

TEST_F(Fit, TheEpitaphShowsAsFourLinesOfVerse) {
    accept();
    choose("Form1", "mnuTimon");
    QTextEdit& pane = find<QTextEdit>("Form1", "Text3");
    const QImage prose = pane.grab().toImage();

    click("Form1", "Label6");
    const QTextBlock epitaph = pane.document()->firstBlock();
    std::vector<std::string> openings;
    // These are the lines as laid out on screen, all within one text block, so the test fails if
    // the pane wraps the verse elsewhere.
    for (int number = 0; number < epitaph.layout()->lineCount(); ++number)
        openings.push_back(
            epitaph.text().mid(epitaph.layout()->lineAt(number).textStart()).trimmed().left(9).toStdString());
    EXPECT_THAT(openings, ElementsAre("Here lies", "Seek not ", "Here lie ", "Pass by, "));

    const auto leftEdge = [&](const QString& words) {
        QTextCursor cursor(epitaph);
        cursor.setPosition(int(epitaph.text().indexOf(words)));
        return pane.cursorRect(cursor).left();
    };
    // Equal edges alone would also be true of four lines flush with the margin.
    EXPECT_GT(leftEdge("Here lies"), 100);
    // "Here lie" would not do for the third line: indexOf() would find it in "Here lies" and
    // measure the first line twice.
    for (const char* verse : {"Seek not", "Here lie I", "Pass by"})
        EXPECT_EQ(leftEdge(verse), leftEdge("Here lies")) << verse;

    // The verse layout must not linger: page 1 has to match its earlier picture pixel for pixel.
    click("Form1", "Label4");
    EXPECT_EQ(pane.grab().toImage(), prose);
}

} // namespace
