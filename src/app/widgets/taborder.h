#pragma once

#include <QWidget>

#include <vector>

// Chains controls for the Tab key in the order given: the order they stand on the screen, top
// to bottom and left to right, whatever order they were created in.
inline void chainTabOrder(const std::vector<QWidget*>& order) {
    QWidget* previous = nullptr;
    for (QWidget* next : order) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}
