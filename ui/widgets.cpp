#include "ui/widgets.h"

#include "ui/look.h"
#include "ui/window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QtMath>

namespace ui {
namespace {

/// A QLabel to a screen reader, but painted here: QLabel cannot set plain text on a given line pitch.
class LabelWidget final : public QLabel, public Label {
public:
    LabelWidget(Window& window, std::string_view name, const LabelDesign& design)
        : autoSize_(design.at.width == autoSize) {
        window.addControl(this, name, design.at);
        setTextFormat(Qt::PlainText);
        setFont(toQt(design.font));
        setAlignment(design.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
        if (design.border)
            setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        if (design.back)
            fillBackground(*this, *design.back);
        setForeColor(design.fore);
        setCaption(design.caption);
    }

    std::string Caption() const override { return text().toStdString(); }

    void setCaption(std::string_view caption) override {
        setText(toQt(caption));
        if (autoSize_)
            fitWidthToCaption();
    }

    void setForeColor(Colour colour) override { setColour(*this, QPalette::WindowText, colour); }

    void onClick(Procedure procedure) override { click_ = std::move(procedure); }

private:
    void fitWidthToCaption() {
        // The spare pixel is for a last letter that overhangs its advance.
        const int fitted = qCeil(QFontMetricsF(font()).horizontalAdvance(text())) + 1;
        const int shift = alignment() == Qt::AlignHCenter ? (width() - fitted) / 2 : 0;
        setGeometry(x() + shift, y(), fitted, height());
    }

    void paintEvent(QPaintEvent*) override {
        const QRect area = contentsRect();
        QTextOption option(alignment());
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextLayout lines(text(), font());
        lines.setTextOption(option);

        int depth = 0;
        lines.beginLayout();
        for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPoint(0, depth));
            depth += linePitch(font());
        }
        lines.endLayout();

        // A bordered label serves as a button, and so has its caption halfway down. Any other gives
        // the face's blank top row to the tails of its last line.
        const int drop = frameWidth() > 0 ? (area.height() - depth) / 2 : -1;
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(QPalette::WindowText));
        lines.draw(&painter, area.topLeft() + QPoint(0, drop));
    }

    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (click_ && event->button() == Qt::LeftButton && rect().contains(event->pos()))
            click_();
    }

    bool autoSize_;
    Procedure click_;
};

class SingleLineBox final : public QLineEdit, public TextBox {
public:
    explicit SingleLineBox(const TextBoxDesign& design) {
        setFrame(design.border);
        if (!design.border) {
            // Level with a label of the same top, and clear of a box that overlaps it from below.
            setAlignment(Qt::AlignTop);
            setTextMargins(0, -2, 0, 0);
        }
    }

    void setText(std::string_view text) override {
        QLineEdit::setText(toQt(text));
        setCursorPosition(0);
    }

private:
    // Asked to paste when there is no text to be had, Qt would still delete what is selected.
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Paste) || !QGuiApplication::clipboard()->text().isEmpty())
            QLineEdit::keyPressEvent(event);
    }
};

/// A QTextEdit held to plain text, since QPlainTextEdit ignores the line pitch.
class MultiLineBox final : public QTextEdit, public TextBox {
public:
    explicit MultiLineBox(const TextBoxDesign& design) {
        setAcceptRichText(false);
        setTabChangesFocus(true);
        setFrameStyle(design.border ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
        document()->setDocumentMargin(design.border ? 2 : 0);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(design.lines == Lines::ManyWithScrollBar ? Qt::ScrollBarAlwaysOn
                                                                            : Qt::ScrollBarAlwaysOff);
    }

    void setText(std::string_view text) override {
        QTextBlockFormat format;
        format.setLineHeight(linePitch(font()), QTextBlockFormat::FixedHeight);
        // Runs of blanks within a text break it into verses, but hang at the line ends and indent nothing.
        if (toQt(text).trimmed().contains("   ")) {
            const QString opening = toQt(text.substr(0, text.find_first_not_of(' ')));
            const qreal indent = QFontMetricsF(font()).horizontalAdvance(opening);
            format.setLeftMargin(indent);
            format.setTextIndent(-indent);
        }
        setPlainText(toQt(text));
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        textCursor().mergeBlockFormat(format);
        document()->clearUndoRedoStacks();
    }

private:
    // Qt would type a Tab that finds no other control to move to.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
            QTextEdit::keyPressEvent(event);
    }

    // Every paste and drop comes here. Qt's own version crashes on an empty offer, and renders Markdown.
    void insertFromMimeData(const QMimeData* source) override {
        const QString text = source->text();
        if (text.isEmpty())
            return;
        // Qt takes quadratic time to break up an overlong word: a megabyte would freeze the window.
        if (text.size() > 20'000)
            setWordWrapMode(QTextOption::WordWrap);
        insertPlainText(text);
        ensureCursorVisible();
    }

    QMimeData* createMimeDataFromSelection() const override {
        auto* plainText = new QMimeData;
        plainText->setText(textCursor().selection().toPlainText());
        return plainText;
    }
};

template <class Box>
TextBox& addBox(Window& window, std::string_view name, const TextBoxDesign& design) {
    auto* box = new Box(design);
    window.addControl(box, name, design.at);
    box->setFont(toQt(design.font));
    setColour(*box, QPalette::Text, design.fore);
    setColour(*box, QPalette::Base, design.back);
    box->setText(design.text);
    return *box;
}

} // namespace

Label& addLabel(Window& window, std::string_view name, const LabelDesign& design) {
    return *new LabelWidget(window, name, design);
}

TextBox& addTextBox(Window& window, std::string_view name, const TextBoxDesign& design) {
    return design.lines == Lines::One ? addBox<SingleLineBox>(window, name, design)
                                      : addBox<MultiLineBox>(window, name, design);
}

void addButton(Window& window, std::string_view name, const ButtonDesign& design, Procedure click) {
    auto* button = new QPushButton(toQt(design.caption));
    window.addControl(button, name, design.at);
    // Outside a dialog, this is what makes Enter act on the button that has the focus.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, std::move(click));
}

} // namespace ui
