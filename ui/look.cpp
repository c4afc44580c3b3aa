#include "ui/look.h"

#include <QApplication>
#include <QPixmap>
#include <QProxyStyle>
#include <QWidget>

namespace ui {
namespace {

// These are Qt's logical pixels, so places and fonts grow together with the display's scale.
constexpr int twipsPerPixel = 15;
constexpr int twipsPerPoint = 20;

class ClassicStyle final : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle("Windows") {}

    // Every menu bar asks for the arrow that it shows when too narrow. The stock one is a PNG file, for whose
    // sake Qt would load all its image plug-ins at start-up.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return standardPixmap(icon, option, widget);
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QRect toQt(Rect rect) {
    return {rect.left / twipsPerPixel, rect.top / twipsPerPixel, rect.width / twipsPerPixel,
            rect.height / twipsPerPixel};
}

QColor toQt(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

// The controls are sized for "MS Sans Serif". Liberation Sans fits them only when slightly narrowed,
// and only unhinted are its lines equally long at every display scale.
QFont toQt(Font font) {
    QFont face("Liberation Sans");
    face.setPixelSize(qRound(font.points * twipsPerPoint / twipsPerPixel));
    face.setStretch(93);
    face.setHintingPreference(QFont::PreferNoHinting);
    face.setBold(font.bold);
    face.setUnderline(font.underlined);
    return face;
}

QIcon toQt(Icon icon) {
    QIcon pictures;
    pictures.addPixmap(QPixmap(icon.large));
    pictures.addPixmap(QPixmap(icon.small));
    return pictures;
}

// With one pixel more, the longest help texts would overflow.
int linePitch(const QFont& font) {
    return font.pixelSize() + 2;
}

void setColour(QWidget& widget, QPalette::ColorRole role, Colour colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, toQt(colour));
    widget.setPalette(palette);
}

void fillBackground(QWidget& widget, Colour colour) {
    setColour(widget, QPalette::Window, colour);
    widget.setAutoFillBackground(true);
}

void pinClassicLook() {
    const QColor fore = toQt(defaultFore), back = toQt(defaultBack), light = toQt(white);
    const QColor shadow = toQt(SystemColour::ButtonShadow);
    QPalette palette(fore, back, light, shadow, shadow, fore, light, back, back);
    palette.setColor(QPalette::Highlight, toQt(SystemColour::Highlight));
    palette.setColor(QPalette::HighlightedText, light);
    palette.setColor(QPalette::Disabled, QPalette::Text, shadow);

    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(palette);
    QApplication::setFont(toQt(Font{}));
}

} // namespace ui
