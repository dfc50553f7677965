#include "app/widgets/windowscale.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMetaClassInfo>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr char FactorKey[] = "orvelo_scale";
// Below this the window would be unreadable anyway; a screen that small gets a cut-off window.
constexpr qreal SmallestFactor = 0.25;

int scaledLength(int design, qreal factor) {
    return int(std::lround(design * factor));
}

// A size limit scales; "no limit" stays one.
int scaledLimit(int design, qreal factor) {
    return design >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaledLength(design, factor);
}

QSize scaledLimit(const QSize& design, qreal factor) {
    return QSize(scaledLimit(design.width(), factor), scaledLimit(design.height(), factor));
}

QMargins scaledMargins(const QMargins& design, qreal factor) {
    return QMargins(scaledLength(design.left(), factor), scaledLength(design.top(), factor),
                    scaledLength(design.right(), factor), scaledLength(design.bottom(), factor));
}

QByteArray designKey(const char* what) {
    return QByteArray("orvelo_design_") + what;
}

// The value noted the first time; the current one is noted when there is none yet.
QVariant design(QObject* object, const char* what, const QVariant& current) {
    const QByteArray key = designKey(what);
    QVariant noted = object->property(key.constData());
    if (!noted.isValid()) {
        object->setProperty(key.constData(), current);
        noted = current;
    }
    return noted;
}

bool hasDesign(const QObject* object, const char* what) {
    return object->property(designKey(what).constData()).isValid();
}

void collectManaged(const QLayout* layout, QSet<const QWidget*>& managed) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* widget = item->widget())
            managed.insert(widget);
        else if (const QLayout* inner = item->layout())
            collectManaged(inner, managed);
    }
}

// Each step below first notes the design, then (unless only noting) sets the scaled value.
enum class Step { Note, Scale };

void scaleLayout(QLayout* layout, qreal factor, Step step) {
    const QMargins margins =
        design(layout, "margins", QVariant::fromValue(layout->contentsMargins())).value<QMargins>();
    if (step == Step::Scale)
        layout->setContentsMargins(scaledMargins(margins, factor));
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        const int across = design(grid, "hspacing", grid->horizontalSpacing()).toInt();
        const int down = design(grid, "vspacing", grid->verticalSpacing()).toInt();
        if (across > 0 && step == Step::Scale)
            grid->setHorizontalSpacing(scaledLength(across, factor));
        if (down > 0 && step == Step::Scale)
            grid->setVerticalSpacing(scaledLength(down, factor));
    } else {
        const int spacing = design(layout, "spacing", layout->spacing()).toInt();
        if (spacing > 0 && step == Step::Scale)
            layout->setSpacing(scaledLength(spacing, factor));
    }

    // Fixed gaps (addSpacing) scale; stretches have no size to scale.
    QVariantList spacers;
    const bool noted = hasDesign(layout, "spacers");
    if (noted)
        spacers = layout->property(designKey("spacers").constData()).toList();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout())
            scaleLayout(inner, factor, step);
        QSpacerItem* spacer = item->spacerItem();
        if (!noted)
            spacers << (spacer ? QVariant(spacer->sizeHint()) : QVariant());
        if (step == Step::Note || !spacer || i >= spacers.size() || !spacers[i].isValid())
            continue;
        const QSize size = spacers[i].toSize();
        const QSizePolicy policy = spacer->sizePolicy();
        spacer->changeSize(scaledLength(size.width(), factor), scaledLength(size.height(), factor),
                           policy.horizontalPolicy(), policy.verticalPolicy());
    }
    if (!noted)
        layout->setProperty(designKey("spacers").constData(), spacers);
    if (step == Step::Scale)
        layout->invalidate();
}

void scaleFont(QWidget* widget, qreal factor, bool isRoot, Step step) {
    // Only fonts set on the widget: the others follow their parent's, down from the window's.
    if (!isRoot && !hasDesign(widget, "font") && !widget->testAttribute(Qt::WA_SetFont))
        return;
    const QFont current = widget->font();
    const qreal size =
        design(widget, "font",
               current.pixelSize() > 0 ? qreal(current.pixelSize()) : -current.pointSizeF())
            .toReal();
    if (step == Step::Note)
        return;
    QFont font = current;
    if (size > 0)
        font.setPixelSize(std::max(1, scaledLength(int(size), factor)));
    else
        font.setPointSizeF(std::max(1.0, -size * factor));
    widget->setFont(font);
}

// Classes outside this library name the pixel measures they keep in properties.
void scaleNamedMetrics(QWidget* widget, qreal factor, Step step) {
    const QMetaObject* meta = widget->metaObject();
    const int index = meta->indexOfClassInfo("ScaledMetrics");
    if (index < 0)
        return;
    const QList<QByteArray> names = QByteArray(meta->classInfo(index).value()).split(',');
    for (const QByteArray& name : names) {
        const QByteArray property = name.trimmed();
        const QVariant current = widget->property(property.constData());
        const QVariant noted = design(widget, property.constData(), current);
        if (step == Step::Note)
            continue;
        if (noted.metaType() == QMetaType::fromType<QMargins>())
            widget->setProperty(property.constData(), QVariant::fromValue(scaledMargins(
                                                          noted.value<QMargins>(), factor)));
        else if (noted.canConvert<int>())
            widget->setProperty(property.constData(), scaledLength(noted.toInt(), factor));
    }
}

void scaleWidget(QWidget* widget, qreal factor, bool isRoot, const QSet<const QWidget*>& managed,
                 Step step) {
    const bool write = step == Step::Scale;
    const QSize minimum = design(widget, "min", widget->minimumSize()).toSize();
    const QSize maximum = design(widget, "max", widget->maximumSize()).toSize();
    if (write) {
        widget->setMinimumSize(scaledLimit(minimum, factor));
        widget->setMaximumSize(scaledLimit(maximum, factor));
    }

    const QMargins margins =
        design(widget, "contents", QVariant::fromValue(widget->contentsMargins()))
            .value<QMargins>();
    if (write)
        widget->setContentsMargins(scaledMargins(margins, factor));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const int indent = design(label, "indent", label->indent()).toInt();
        if (indent > 0 && write)
            label->setIndent(scaledLength(indent, factor));
        const int margin = design(label, "margin", label->margin()).toInt();
        if (margin > 0 && write)
            label->setMargin(scaledLength(margin, factor));
    }

    // A child placed by hand rather than by a layout: Qt's own parts (named qt_…) are placed by
    // their owners.
    const QWidget* parent = widget->parentWidget();
    if (!isRoot && !widget->isWindow() && parent && !parent->layout() &&
        !managed.contains(widget) &&
        (hasDesign(widget, "geometry") || widget->testAttribute(Qt::WA_Moved)) &&
        !widget->objectName().startsWith(QLatin1String("qt_"))) {
        const QRect placed = design(widget, "geometry", widget->geometry()).toRect();
        if (write)
            widget->setGeometry(scaledLength(placed.x(), factor), scaledLength(placed.y(), factor),
                                scaledLength(placed.width(), factor),
                                scaledLength(placed.height(), factor));
    }

    // A part made after the window was scaled inherits the window's scaled font: only the
    // window's own is the design of the fonts that follow it.
    scaleFont(widget, factor, isRoot && widget->isWindow(), step);
    scaleNamedMetrics(widget, factor, step);
    if (QLayout* layout = widget->layout())
        scaleLayout(layout, factor, step);
    if (write) {
        widget->updateGeometry();
        widget->update();
    }
}

} // namespace

namespace WindowScale {

qreal factor(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(FactorKey);
        if (value.isValid())
            return value.toReal();
    }
    return 1.0;
}

int scaled(const QWidget* widget, int designLength) {
    return scaledLength(designLength, factor(widget));
}

qreal scaledF(const QWidget* widget, qreal designLength) {
    return designLength * factor(widget);
}

void apply(QWidget* root, qreal factor) {
    // First, so that widgets asked for their size while the pass runs answer at the new factor.
    root->setProperty(FactorKey, factor);
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // A part scaled on its own before (made after the window was scaled) follows this pass now.
    for (QWidget* widget : widgets) {
        if (widget->property(FactorKey).isValid())
            widget->setProperty(FactorKey, QVariant());
    }
    widgets.prepend(root);
    QSet<const QWidget*> managed;
    for (const QWidget* widget : widgets) {
        if (const QLayout* layout = widget->layout())
            collectManaged(layout, managed);
    }
    // Every design is noted before anything changes: some widgets set their parts' metrics when
    // their own change (a combo box its list's font), and those must not be taken for designs.
    for (QWidget* widget : widgets)
        scaleWidget(widget, factor, widget == root, managed, Step::Note);
    for (QWidget* widget : widgets)
        scaleWidget(widget, factor, widget == root, managed, Step::Scale);
    if (QLayout* layout = root->layout())
        layout->activate();
}

qreal fittingFactor(const QSize& design, const QRect& available, const QMargins& frame) {
    if (design.isEmpty())
        return 1.0;
    const qreal across = qreal(available.width() - frame.left() - frame.right()) / design.width();
    const qreal down = qreal(available.height() - frame.top() - frame.bottom()) / design.height();
    return std::clamp(std::min(across, down), SmallestFactor, 1.0);
}

namespace {

QMargins frameOf(QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void fit(QWidget* window, const QSize& design) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const qreal wanted = fittingFactor(design, available, frame);
    if (wanted != factor(window))
        apply(window, wanted);
    const QSize client(scaledLength(design.width(), wanted), scaledLength(design.height(), wanted));
    QRect outer(QPoint(), client.grownBy(frame));
    outer.moveCenter(available.center());
    // A window larger than the screen even at the smallest factor keeps its title bar reachable.
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    window->move(outer.topLeft());
}

bool fitsOnScreen(const QWidget* window) {
    const QScreen* screen = window->screen();
    return !screen || screen->availableGeometry().contains(window->frameGeometry());
}

// Some window systems tell the frame only once the window is on the screen: then the window is
// fitted again, frame included. Only as it first opens: later the user may put it anywhere.
class RefitWhenShown : public QObject {
public:
    RefitWhenShown(QWidget* window, const QSize& design)
        : QObject(window), m_window(window), m_design(design) {
        setObjectName(QString::fromLatin1(WindowScale::OpeningRefitName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { refitIfOutside(); });
            QTimer::singleShot(300, this, [this] {
                refitIfOutside();
                deleteLater();
            });
        }
        return false;
    }

private:
    void refitIfOutside() {
        if (m_window && m_window->isVisible() && !fitsOnScreen(m_window))
            fit(m_window, m_design);
    }

    QPointer<QWidget> m_window;
    QSize m_design;
};

} // namespace

void fitToScreen(QWidget* window, const QSize& design) {
    // The native window knows its frame on most window systems as soon as it exists.
    window->winId();
    fit(window, design);
    new RefitWhenShown(window, design);
}

} // namespace WindowScale
