// A screen smaller than the window, as a laptop at 200 % scale offers: the offscreen platform
// with a configured screen of 320 x 400 logical pixels and window frames. The window opens
// scaled down to fit, and is used there as a user would.

#include "app/widgets/windowscale.h"
#include "core/scales.h"
#include "formfixture.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFontInfo>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWindow>

#include <cmath>
#include <map>

namespace {

const QSize Design(375, 608);

// Where each named control of the window sits, in the window's coordinates, and its text size.
struct Placed {
    QRect rect;
    int fontPixels = 0;
};
using Placement = std::map<QString, Placed>;

Placement placementOf(QWidget* form) {
    QCoreApplication::processEvents(); // layouts and the tab bar settle
    Placement placement;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || !widget->isVisible() || widget->isWindow())
            continue;
        // A list's viewport is what its frame leaves, and the style draws the frame in whole
        // pixels at every factor; the list itself is placed and sized with the rest.
        if (widget->objectName() == QLatin1String("qt_scrollarea_viewport"))
            continue;
        const QRect rect(widget->mapTo(form, QPoint(0, 0)), widget->size());
        // Only the size of text that is shown; an icon button's font is never drawn.
        const bool showsText = qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                               qobject_cast<QComboBox*>(widget) || qobject_cast<QTabBar*>(widget);
        placement[widget->objectName()] = {rect,
                                           showsText ? QFontInfo(widget->font()).pixelSize() : 0};
    }
    return placement;
}

// The window looks at its frame once more a moment after opening and refits itself if it lies
// outside the screen; a window put at its design size by hand must not meet that look.
bool openingSettled(QWidget* form) {
    return QTest::qWaitFor(
        [form] { return !form->findChild<QObject*>(WindowScale::OpeningRefitName); }, 5000);
}

// The window as opened, once its opening look is over: the tests here put it at other factors
// by hand.
struct ScreenFixture : FormFixture {
    explicit ScreenFixture(const QLocale& locale = QLocale::c(), Screens screens = AllMade)
        : FormFixture(screens, locale) {
        if (!openingSettled(form.get()))
            qFatal("the window's opening refit never ended");
    }
};

// The same window at its design size, measured through the scaling pass itself and put back.
Placement designPlacementOf(QWidget* form) {
    const qreal factor = WindowScale::factor(form);
    WindowScale::apply(form, 1.0);
    Placement design = placementOf(form);
    WindowScale::apply(form, factor);
    QCoreApplication::processEvents();
    return design;
}

QPoint scaledPoint(QPointF designPoint, qreal factor) {
    return (designPoint * factor).toPoint();
}

// Whether a label shows all of its text in the room it has. A wrapping label's height for a
// width counts its contents margins, so it is asked for its whole width and compared with its
// whole height; a word longer than a line is cut, not wrapped.
bool showsWholeText(const QLabel* label) {
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    if (label->wordWrap()) {
        const QStringList words = label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& word : words) {
            if (metrics.horizontalAdvance(word) > room.width() + 1)
                return false;
        }
        return label->heightForWidth(label->width()) <= label->height() + 1;
    }
    return metrics.horizontalAdvance(label->text()) <= room.width() + 1;
}

} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void windowOpensOnTheScreen();
    void windowIsTheLargestProportionThatFits();
    void windowShownOutsideIsFittedAgain();
    void everyControlScaledByOneFactor_data();
    void everyControlScaledByOneFactor();
    void textThatFitsTheDesignFitsScaled_data();
    void textThatFitsTheDesignFitsScaled();
    void scalingBackGivesTheDesignExactly();
    void languageChangeKeepsTheScale();
    void arrowsStepWhereTheyAreDrawn_data();
    void arrowsStepWhereTheyAreDrawn();
    void swipeAcrossTheScaledPage();
    void scaleListOpensScaled();
    void windowIconIsTheProgramsIcon();
};

void TestSmallScreen::cleanup() {
    TfrmOrvelo::setLanguageSource({});
}

void TestSmallScreen::windowOpensOnTheScreen() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available.size(), QSize(320, 400)); // the configured screen is in use
    ScreenFixture f;
    QTRY_VERIFY(f.form->isVisible());
    const QRect frame = f.form->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("frame at %1,%2 size %3 x %4")
                                                       .arg(frame.left())
                                                       .arg(frame.top())
                                                       .arg(frame.width())
                                                       .arg(frame.height())));
    QVERIFY(frame.top() < f.form->geometry().top()); // a title bar is there, and on screen
}

void TestSmallScreen::windowIsTheLargestProportionThatFits() {
    ScreenFixture f;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins frame = f.form->windowHandle()->frameMargins();
    QVERIFY(!frame.isNull());
    const int roomWide = available.width() - frame.left() - frame.right();
    const int roomHigh = available.height() - frame.top() - frame.bottom();
    // 320 x 400 is narrower than the design's proportion in height: the height is all used.
    const qreal factor = qreal(roomHigh) / Design.height();
    QCOMPARE(f.form->size(), QSize(int(std::lround(Design.width() * factor)), roomHigh));
    QVERIFY(f.form->width() <= roomWide);
    QCOMPARE(WindowScale::factor(f.form.get()), factor);
    // Fixed, like the design: the user cannot make it larger than the screen again.
    QCOMPARE(f.form->minimumSize(), f.form->size());
    QCOMPARE(f.form->maximumSize(), f.form->size());
    QVERIFY(!f.form->windowHandle()->flags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(f.form->windowHandle()->flags().testFlag(Qt::WindowMinimizeButtonHint));
}

// A window system that tells the frame only once the window is shown: a window that then lies
// outside the available area is fitted again as it opens, and only then; later the user may
// put it where they like.
void TestSmallScreen::windowShownOutsideIsFittedAgain() {
    TfrmOrvelo form{QLocale::c()};
    const QSize fitted = form.size();
    WindowScale::apply(&form, 1.0); // as if fitted without knowing the frame, and too large
    form.move(100, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.size(), fitted);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_VERIFY(available.contains(form.frameGeometry()));
    QVERIFY(openingSettled(&form));

    form.move(150, 150);
    form.hide();
    form.show();
    QTest::qWait(400);
    QCOMPARE(form.pos(), QPoint(150, 150));
}

void TestSmallScreen::everyControlScaledByOneFactor_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("tapped"); // the start screen's button that opens it, if tapped
    for (const char* language : {"en", "pl"}) {
        for (const char* screen :
             {"start", "so2", "sugar", "so2-wine", "must-wine", "cellar", "about", "book"})
            QTest::addRow("%s %s", language, screen) << language << screen << QString();
        QTest::addRow("%s Start tapped", language) << language << "so2"
                                                   << "Rectangle15";
        QTest::addRow("%s Book tapped", language) << language << "book"
                                                  << "btnBook";
    }
}

// Opens the screen of the row in a window that makes it only then, at the window's factor.
static void openRowsScreen(ScreenFixture& f) {
    QFETCH(QString, screen);
    QFETCH(QString, tapped);
    if (tapped.isEmpty())
        QVERIFY(f.form->openScreen(screen));
    else
        FormFixture::click(f.find<QWidget>(tapped.toLatin1().constData()));
}

// Every named control, the pages' cells and buttons, the entries and the texts inside them: its
// place and size are the design's times the window's factor, and so is its text size. Lengths
// are rounded once per margin, gap and size along the way, so an edge may be off by a pixel or
// two; a length left unscaled would be off by a third of itself.
void TestSmallScreen::everyControlScaledByOneFactor() {
    QFETCH(QString, language);
    useLanguage(language);
    ScreenFixture f(QLocale::c(), FormFixture::AsStarted);
    openRowsScreen(f);
    const qreal factor = WindowScale::factor(f.form.get());
    QVERIFY(factor < 0.7);
    const Placement scaled = placementOf(f.form.get());
    const Placement design = designPlacementOf(f.form.get());
    QVERIFY(design.size() > 10);
    QCOMPARE(scaled.size(), design.size());

    constexpr qreal Edge = 2.5;
    for (const auto& [name, atDesign] : design) {
        const auto found = scaled.find(name);
        QVERIFY2(found != scaled.end(), qPrintable(name));
        const Placed& shown = found->second;
        const QRectF expected(QPointF(atDesign.rect.topLeft()) * factor,
                              QSizeF(atDesign.rect.size()) * factor);
        const QString where = QStringLiteral("%1: %2,%3 %4x%5, expected %6,%7 %8x%9")
                                  .arg(name)
                                  .arg(shown.rect.x())
                                  .arg(shown.rect.y())
                                  .arg(shown.rect.width())
                                  .arg(shown.rect.height())
                                  .arg(expected.x(), 0, 'f', 1)
                                  .arg(expected.y(), 0, 'f', 1)
                                  .arg(expected.width(), 0, 'f', 1)
                                  .arg(expected.height(), 0, 'f', 1);
        QVERIFY2(std::abs(shown.rect.x() - expected.x()) <= Edge, qPrintable(where));
        QVERIFY2(std::abs(shown.rect.y() - expected.y()) <= Edge, qPrintable(where));
        QVERIFY2(std::abs(shown.rect.width() - expected.width()) <= Edge, qPrintable(where));
        QVERIFY2(std::abs(shown.rect.height() - expected.height()) <= Edge, qPrintable(where));
        const qreal font = atDesign.fontPixels * factor;
        QVERIFY2(std::abs(shown.fontPixels - font) <= 1.0,
                 qPrintable(QStringLiteral("%1: text %2 px, expected %3")
                                .arg(name)
                                .arg(shown.fontPixels)
                                .arg(font, 0, 'f', 1)));
    }
}

void TestSmallScreen::textThatFitsTheDesignFitsScaled_data() {
    everyControlScaledByOneFactor_data();
}

// Text does not shrink exactly in proportion (sizes are whole pixels, glyphs are hinted): no
// label that shows its whole text at the design size may cut it off in the scaled window.
void TestSmallScreen::textThatFitsTheDesignFitsScaled() {
    QFETCH(QString, language);
    useLanguage(language);
    ScreenFixture f(QLocale::c(), FormFixture::AsStarted);
    openRowsScreen(f);
    const qreal factor = WindowScale::factor(f.form.get());
    QCoreApplication::processEvents();
    QStringList cut;
    for (QLabel* label : f.form->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty() && !showsWholeText(label))
            cut << label->objectName();
    }
    WindowScale::apply(f.form.get(), 1.0);
    QCoreApplication::processEvents();
    QStringList cutByScaling;
    for (const QString& name : cut) {
        if (showsWholeText(f.find<QLabel>(name.toLatin1().constData())))
            cutByScaling << name;
    }
    WindowScale::apply(f.form.get(), factor);
    QVERIFY2(cutByScaling.isEmpty(), qPrintable(cutByScaling.join(QLatin1String(", "))));
}

// Going back to the design, or to the same factor again, lands on exactly the same pixels: the
// pass works from the design each time and never scales its own results again.
void TestSmallScreen::scalingBackGivesTheDesignExactly() {
    ScreenFixture f;
    f.openSugarPage();
    const qreal factor = WindowScale::factor(f.form.get());
    const Placement scaled = placementOf(f.form.get());
    WindowScale::apply(f.form.get(), 1.0);
    QCOMPARE(f.form->size(), Design);
    const Placement design = placementOf(f.form.get());
    WindowScale::apply(f.form.get(), 0.8);
    WindowScale::apply(f.form.get(), factor);
    const Placement again = placementOf(f.form.get());
    for (const auto& [name, placed] : scaled) {
        QVERIFY2(again.at(name).rect == placed.rect, qPrintable(name));
        QVERIFY2(again.at(name).fontPixels == placed.fontPixels, qPrintable(name));
    }
    // The entry's text size is the design's 20 px there and back.
    QCOMPARE(design.at(QStringLiteral("edtSugar")).fontPixels, 20);
}

// Texts are set again on a language change; sizes and fonts stay scaled.
void TestSmallScreen::languageChangeKeepsTheScale() {
    ScreenFixture f;
    f.openSugarPage();
    const Placement before = placementOf(f.form.get());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(f.form.get(), &change);
    const Placement after = placementOf(f.form.get());
    QCOMPARE(after.size(), before.size());
    for (const auto& [name, placed] : before) {
        QVERIFY2(after.at(name).rect == placed.rect, qPrintable(name));
        QVERIFY2(after.at(name).fontPixels == placed.fontPixels, qPrintable(name));
    }
}

void TestSmallScreen::arrowsStepWhereTheyAreDrawn_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stepped");
    QTest::newRow("en, decimal point") << "en" << QLocale::c() << "22.5"
                                       << "23.50";
    QTest::newRow("pl, decimal comma")
        << "pl" << QLocale(QLocale::Polish, QLocale::Poland) << "22,5"
        << "23,50";
}

// The arrows are clicked where the design puts them, times the factor, with the real mouse
// through the window; a control left at its design place or size would miss the click.
void TestSmallScreen::arrowsStepWhereTheyAreDrawn() {
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stepped);
    useLanguage(language);
    ScreenFixture f(locale);
    QWindow* window = f.form->windowHandle();
    const qreal factor = WindowScale::factor(f.form.get());

    f.openSo2Page();
    Placement design = designPlacementOf(f.form.get());
    const auto clickAt = [&](const char* name) {
        const QPoint point =
            scaledPoint(QRectF(design.at(QString::fromLatin1(name)).rect).center(), factor);
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
    };
    clickAt("SpeedButton8");
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("31"));
    clickAt("SpeedButton7");
    clickAt("SpeedButton7");
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("29"));

    f.openSugarPage();
    design = designPlacementOf(f.form.get());
    FormFixture::typeAndReturn(f.edit("edtSugar"), typed);
    clickAt("SpeedButton14");
    QCOMPARE(f.edit("edtSugar")->text(), stepped);
    QVERIFY(f.errors.isEmpty());
}

// A swipe over most of the page changes it at any factor. The threshold stays 50 px: it tells a
// deliberate drag from a hand's wobble during a click, which the window's size does not change,
// and it is still a fifth of the smallest page.
void TestSmallScreen::swipeAcrossTheScaledPage() {
    ScreenFixture f;
    f.openSo2Page();
    QWindow* window = f.form->windowHandle();
    const int width = f.form->width();
    const int y = f.form->height() / 2;
    const auto drag = [&](int fromX, int toX) {
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(fromX, y));
        QTest::mouseMove(window, QPoint((fromX + toX) / 2, y));
        QTest::mouseMove(window, QPoint(toX, y));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(toX, y));
    };
    drag(width * 8 / 10, width * 2 / 10);
    QCOMPARE(f.pages()->currentWidget()->objectName(), QStringLiteral("TabItem32"));
    drag(width * 2 / 10, width * 8 / 10);
    QCOMPARE(f.pages()->currentWidget()->objectName(), QStringLiteral("TabItem31"));
}

// The scale list drops down from the scaled box, its rows as high as the box, and a click on a
// row picks that scale.
void TestSmallScreen::scaleListOpensScaled() {
    ScreenFixture f;
    f.openSugarPage();
    const qreal factor = WindowScale::factor(f.form.get());
    QComboBox* box = f.scales();
    const Placement design = designPlacementOf(f.form.get());
    const QPoint point =
        scaledPoint(QRectF(design.at(QStringLiteral("ComboBox1")).rect).center(), factor);
    QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, point);
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    const QRect row = list->visualRect(box->model()->index(orvelo::Oechsle, 0));
    QVERIFY2(std::abs(row.height() - 32 * factor) <= 1.5,
             qPrintable(QString::number(row.height())));
    // The list shows the normal text size, scaled like everything else.
    const int normal = QFontInfo(QApplication::font(list)).pixelSize();
    QVERIFY2(std::abs(QFontInfo(list->font()).pixelSize() - normal * factor) <= 1,
             qPrintable(QString::number(QFontInfo(list->font()).pixelSize())));
    // The list takes no release until a double click's time after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(list->viewport(), row.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), int(orvelo::Oechsle));
    QCOMPARE(f.edit("edtSugar")->text(), QStringLiteral("83"));
}

void TestSmallScreen::windowIconIsTheProgramsIcon() {
    ScreenFixture f;
    const QIcon icon = f.form->windowIcon();
    QVERIFY(!icon.isNull());
    for (const int side : {16, 32, 256})
        QVERIFY2(icon.availableSizes().contains(QSize(side, side)),
                 qPrintable(QString::number(side)));
    // Drawn, not blank: the middle of the large one is opaque.
    const QImage image = icon.pixmap(256, 256).toImage();
    QCOMPARE(image.pixelColor(128, 128).alpha(), 255);
}

int main(int argc, char* argv[]) {
    // The platform's arguments are split at colons, so the file goes by a relative path that has
    // none (an absolute one on Windows starts with a drive letter and a colon).
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("smallscreen-XXXXXX")));
    const QString config =
        QDir::current().relativeFilePath(dir.filePath(QStringLiteral("screen.json")));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"windowFrameMargins": true,
                   "screens": [{"name": "small", "x": 0, "y": 0, "width": 320, "height": 400,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
