#pragma once

// Small helpers the screen builders share: named, coloured panels and labels.

#include "palette.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace BuildHelpers {

inline QWidget* panel(QWidget* parent, const char* name, const QColor& fill) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAutoFillBackground(true);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, fill);
    widget->setPalette(colours);
    return widget;
}

inline QLabel* label(QWidget* parent, const char* name, int size, const QColor& colour,
                     Qt::Alignment alignment = Qt::AlignCenter) {
    auto* text = new QLabel(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setFont(OrveloPalette::fontOfSize(text->font(), size));
    QPalette colours = text->palette();
    colours.setColor(QPalette::WindowText, colour);
    text->setPalette(colours);
    text->setAlignment(alignment);
    return text;
}

inline void recolour(QWidget* widget, const QColor& text) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, text);
    widget->setPalette(colours);
}

} // namespace BuildHelpers
