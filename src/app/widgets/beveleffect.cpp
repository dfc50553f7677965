#include "beveleffect.h"

BevelEffect::BevelEffect(QObject* parent) : QObject(parent) {}

void BevelEffect::setDirection(int direction) {
    if (direction == m_direction)
        return;
    m_direction = direction;
    emit changed();
}

void BevelEffect::turn(QObject* owner, int direction) {
    if (!owner)
        return;
    for (QObject* child : owner->children()) {
        if (child->metaObject() == &staticMetaObject)
            static_cast<BevelEffect*>(child)->setDirection(direction);
    }
}
