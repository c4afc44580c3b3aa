#include "main/title_table.h"
#include "tests/reader.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextEdit>
#include <gmock/gmock.h>

namespace {

struct Editing : testing::Test, Reader {
    Editing() {
        accept();
        choose("Form1", "mnuTimon");
        click("Form1", "Label6");
    }

    void pasteOverAll(Name form, const QString& plainText) {
        auto* offer = new QMimeData;
        offer->setData("text/markdown", "# Big **bold**");
        offer->setText(plainText);
        offer->setHtml("<h1>formatted</h1>");
        pasteOverAll(form, offer);
    }

    void pasteOverAll(Name form, QMimeData* offer) {
        QApplication::clipboard()->setMimeData(offer);
        press(form, Qt::Key_A, Qt::ControlModifier);
        press(form, Qt::Key_V, Qt::ControlModifier);
    }

    const Blocks& shown = findByTitle("Timon of Athens")->page2;
};

TEST_F(Editing, CopiesPlainTextWithEveryBlank) {
    click("Form1", "Text3");
    press("Form1", Qt::Key_A, Qt::ControlModifier);
    press("Form1", Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), shown[2]);
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasHtml());
}

TEST_F(Editing, UndoTakesBackTheReadersEditsAndNothingElse) {
    const QSizeF extent = find<QTextEdit>("Form1", "Text1").document()->size();
    pasteOverAll("Form1", "<b>markup</b> &amp;");
    EXPECT_EQ(text("Form1", "Text1"), "<b>markup</b> &amp;");
    for (int undo = 0; undo < 4; ++undo)
        press("Form1", Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text("Form1", "Text1"), shown[0]);
    EXPECT_EQ(find<QTextEdit>("Form1", "Text1").document()->size(), extent);
}

TEST_F(Editing, APasteIsTheOffersPlainTextOrNothing) {
    choose("Form1", "mnuCommentary");
    click("Form2", "Label1");
    choose("Form1", "mnuInternet");
    for (Name form : {"Form1", "Form2", "Form8"}) {
        SCOPED_TRACE(form);
        const std::string before = text(form, "Text1");
        pasteOverAll(form, new QMimeData);
        EXPECT_EQ(text(form, "Text1"), before);

        auto* picture = new QMimeData;
        picture->setData("image/png", "PNG");
        pasteOverAll(form, picture);
        EXPECT_EQ(text(form, "Text1"), before);

        pasteOverAll(form, "# Big **bold**");
        EXPECT_EQ(text(form, "Text1"), "# Big **bold**");
    }
}

TEST_F(Editing, WhateverIsPastedGoesWhenTheTextIsWrittenAgain) {
    const QImage before = find("Form1", "Text2").grab().toImage();
    choose("Form1", "mnuPayment");
    for (const QString& junk : {u"a\0\a\x1b[2J\t\r\n\u2028\ufffc\ufdd0z"_qs,
                                QString("words ").repeated(175'000), QString(1'050'000, 'x')}) {
        pasteOverAll("Form9", junk);
        EXPECT_EQ(text("Form9", "Text1").front(), junk.front());

        click("Form1", "Text2");
        pasteOverAll("Form1", junk);
        EXPECT_EQ(text("Form1", "Text2").back(), junk.back());
        click("Form1", "Label6");
        press("Form1", Qt::Key_Tab);
        EXPECT_EQ(find("Form1", "Text2").grab().toImage(), before);
    }
}

TEST_F(Editing, TabGoesRoundTheBoxesInOrder) {
    const auto round = [this](Name form) {
        std::vector<int> numbers;
        const std::string first = focus(form);
        do {
            numbers.push_back(std::stoi(focus(form).substr(std::string_view("Text").size())));
            press(form, Qt::Key_Tab);
        } while (focus(form) != first && numbers.size() < 20);
        return numbers;
    };
    EXPECT_THAT(round("Form1"), testing::ElementsAre(1, 2, 3, 4));
    choose("Form1", "mnuInternet");
    EXPECT_THAT(round("Form8"),
                testing::ElementsAre(1, 2, 3, 16, 17, 18, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
}

TEST_F(Editing, TabTypesNothingInAWindowsOnlyBox) {
    choose("Form1", "mnuPayment");
    choose("Form1", "mnuCommentary");
    click("Form2", "Label1");
    for (Name form : {"Form2", "Form9"}) {
        const std::string before = text(form, "Text1");
        press(form, Qt::Key_A, Qt::ControlModifier);
        press(form, Qt::Key_Tab);
        press(form, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(text(form, "Text1"), before) << form;
    }
}

} // namespace
