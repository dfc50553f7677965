#pragma once

#include <QObject>

// The raised or sunken edge of a soft button. Its owner paints and turns it: direction 45
// looks raised, -45 pressed in.
class BevelEffect : public QObject {
    Q_OBJECT

public:
    explicit BevelEffect(QObject* parent = nullptr);

    int direction() const { return m_direction; }
    void setDirection(int direction);
    int size() const { return m_size; }

signals:
    void changed();

private:
    int m_direction = 45;
    int m_size = 10;
};
