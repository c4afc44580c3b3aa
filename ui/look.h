// Private to ui/: how the terms of a design come out in Qt.
#pragma once

#include "ui/design.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>
#include <QString>

namespace ui {

QString toQt(std::string_view text);
QRect toQt(Rect rect);
QColor toQt(Colour colour);
QFont toQt(Font font);
QIcon toQt(Icon icon);

/// The distance from one line of text to the next, in pixels.
int linePitch(const QFont& font);

void setColour(QWidget& widget, QPalette::ColorRole role, Colour colour);

/// Makes its window colour the widget's opaque background.
void fillBackground(QWidget& widget, Colour colour);

/// Sets the style, colours and font of the whole program, whatever the desktop's theme.
void pinClassicLook();

} // namespace ui
