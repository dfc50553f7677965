#pragma once

#include <QObject>

// The raised or sunken edge of a soft button. Its owner paints it; the form only turns it:
// direction 45 looks raised, -45 pressed in.
class BevelEffect : public QObject {
    Q_OBJECT

public:
    explicit BevelEffect(QObject* parent = nullptr);
    // Turns the bevels `owner` holds; nothing when there is no owner.
    static void turn(QObject* owner, int direction);

    int direction() const { return m_direction; }
    void setDirection(int direction);
    int size() const { return m_size; }

signals:
    void changed();

private:
    int m_direction = 45;
    int m_size = 10;
};
