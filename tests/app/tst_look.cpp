// The window's look as the design gives it: colours, text sizes, grid proportions and cell
// margins as laid out, the soft buttons' bevel as painted and turned, keyboard use (Tab order,
// names for screen readers, activation by key) and an idle window away from the start screen.

#include "formfixture.h"

#include "app/widgets/beveleffect.h"
#include "app/widgets/focusring.h"
#include "app/widgets/fractiongrid.h"
#include "app/widgets/logoanimation.h"
#include "app/widgets/scaleselector.h"
#include "app/widgets/softbutton.h"
#include "app/widgets/windowscale.h"
#include "core/scales.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QEnterEvent>
#include <QStyle>
#include <QTabBar>
#include <QTranslator>

#include <numeric>
#include <optional>

namespace {

const QColor ForestGreen(0x22, 0x8B, 0x22);
const QColor SeaGreen(0x2E, 0x8B, 0x57);
const QColor YellowGreen(0x9A, 0xCD, 0x32);
const QColor Green(0x00, 0x80, 0x00);
const QColor Wheat(0xF5, 0xDE, 0xB3);
const QColor WhiteSmoke(0xF5, 0xF5, 0xF5);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Red(0xFF, 0x00, 0x00);

void startIn(const QString& language) {
    TfrmOrvelo::setLanguageSource([language] { return std::optional<QString>(language); });
}

QWidget* named(const FormFixture& f, const QString& name) {
    return f.find<QWidget>(name.toLatin1().constData());
}

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// How the Tab chain names a control: its object name, or "headers" for the page tabs.
QString focusName(QWidget* widget) {
    if (!widget)
        return QStringLiteral("(none)");
    if (qobject_cast<QTabBar*>(widget))
        return QStringLiteral("headers");
    return widget->objectName();
}

// Whether a label shows all of its text in the room it has: no word wider than a line, no more
// lines than its height holds (a wrapping label's height for a width counts its margins).
bool showsWholeText(const QLabel* label) {
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    if (!label->wordWrap())
        return metrics.horizontalAdvance(label->text()) <= room.width() + 1;
    for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room.width() + 1)
            return false;
    }
    return label->heightForWidth(label->width()) <= label->height() + 1;
}

// Where the edges between parts of `shares` (of any sum) fall along `length` from `start`.
QList<qreal> shareEdges(const QList<qreal>& shares, int start, int length) {
    const qreal total = std::accumulate(shares.begin(), shares.end(), qreal(0));
    QList<qreal> edges{qreal(start)};
    qreal sum = 0;
    for (const qreal share : shares) {
        sum += share;
        edges << start + length * sum / total;
    }
    return edges;
}

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Counts the timer ticks and repaints that reach the window's own objects.
class ActivityCounter : public QObject {
public:
    explicit ActivityCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~ActivityCounter() override { qApp->removeEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Timer && event->type() != QEvent::Paint)
            return false;
        for (QObject* o = watched; o; o = o->parent()) {
            if (o == m_window) {
                seen << QStringLiteral("%1 %2").arg(
                    event->type() == QEvent::Timer ? "tick of" : "paint of",
                    watched->objectName().isEmpty()
                        ? QString::fromLatin1(watched->metaObject()->className())
                        : watched->objectName());
                break;
            }
        }
        return false;
    }

private:
    QWidget* m_window;
};

// A dictionary that renames one scale button, to see the screen-reader name follow.
class RenamingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) == "TfrmOrvelo" && QByteArray(source) == "Brix Scale")
            return QStringLiteral("Brix degrees");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void coloursAndTextSizes_data();
    void coloursAndTextSizes();
    void gridProportions_data();
    void gridProportions();
    void gridKeepsItsCellsWhateverItShows_data();
    void gridKeepsItsCellsWhateverItShows();
    void resultCellMargins_data();
    void resultCellMargins();
    void captionsStandAboveTheCationNumbers();
    void scaleSelectorPlacedAndStyled();

    void bevelLightsTheRaisedEdgesAndShadesThePressed();
    void pressFeedbackTurnsOnlyTheSendersBevel_data();
    void pressFeedbackTurnsOnlyTheSendersBevel();
    void clickOnTheLabelReachesTheButton();

    void entriesLook_data();
    void entriesLook();

    void tabOrderFollowsTheScreen_data();
    void tabOrderFollowsTheScreen();
    void buttonsAreNamedForScreenReaders_data();
    void buttonsAreNamedForScreenReaders();
    void screenReaderNameFollowsTheLabel();
    void keysActivateTheFocusedButton_data();
    void keysActivateTheFocusedButton();
    void keyDoesNotStepWhileAnArrowIsHeld();

    void idleAwayFromTheStartScreen_data();
    void idleAwayFromTheStartScreen();

    void focusRingKeepsClearOfTheWindowEdge_data();
    void focusRingKeepsClearOfTheWindowEdge();
};

void TestLook::initTestCase() {
#ifdef Q_OS_WIN
    // The offscreen platform on Windows renders with FreeType at full hinting, which rounds every
    // glyph's advance up to whole pixels ("18.75 ppm" is 68 px there, 65 px on Linux, where
    // fontconfig hints lightly). The proportions below hold for text measured as on Linux.
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
#endif
}

void TestLook::init() {
    startIn(QStringLiteral("en"));
}

void TestLook::coloursAndTextSizes_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("size"); // pixel size of the text; 0 for panels

    const int fill = QPalette::Window;
    const int text = QPalette::WindowText;
    QTest::newRow("start screen") << "start"
                                  << "layMain" << fill << ForestGreen << 0;
    QTest::newRow("start top bar") << "start"
                                   << "Rectangle17" << fill << SeaGreen << 0;
    QTest::newRow("start title") << "start"
                                 << "Label17" << text << WhiteSmoke << 16;
    QTest::newRow("slogan") << "start"
                            << "Label16" << text << White << 16;
    QTest::newRow("shop name") << "start"
                               << "Label18" << text << White << 20;
    QTest::newRow("start bottom bar") << "start"
                                      << "Rectangle16" << fill << SeaGreen << 0;
    QTest::newRow("click to") << "start"
                              << "lblTitle1" << text << WhiteSmoke << 16;
    QTest::newRow("start label") << "start"
                                 << "Text21" << text << WhiteSmoke << 20;
    QTest::newRow("calculator header") << "so2"
                                       << "Rectangle25" << fill << SeaGreen << 0;
    QTest::newRow("calculator title") << "so2"
                                      << "lblTitle2" << text << WhiteSmoke << 16;
    QTest::newRow("SO2 backdrop") << "so2"
                                  << "Rectangle34" << fill << ForestGreen << 0;
    QTest::newRow("agent header") << "so2"
                                  << "Name" << text << QColor(Qt::black) << 11;
    QTest::newRow("dosage header cell") << "so2"
                                        << "Rectangle1" << fill << Green << 0;
    QTest::newRow("dosage header") << "so2"
                                   << "dosage" << text << Wheat << 11;
    QTest::newRow("volume header") << "so2"
                                   << "Label6" << text << QColor(Qt::black) << 11;
    QTest::newRow("agent button label") << "so2"
                                        << "Label8" << text << QColor(Qt::black) << 11;
    QTest::newRow("mass cell") << "so2"
                               << "Rectangle2" << fill << Green << 0;
    QTest::newRow("mass number") << "so2"
                                 << "Text1" << text << Wheat << 12;
    QTest::newRow("volume dash") << "so2"
                                 << "Text2" << text << QColor(Qt::black) << 12;
    QTest::newRow("volume number") << "so2"
                                   << "Text8" << text << Wheat << 12;
    QTest::newRow("cation cell") << "so2"
                                 << "Rectangle13" << fill << Green << 0;
    QTest::newRow("cation caption") << "so2"
                                    << "Label28" << text << Wheat << 10;
    QTest::newRow("SO2 link text") << "so2"
                                   << "Label26" << text << WhiteSmoke << 14;
    QTest::newRow("sugar backdrop") << "sugar"
                                    << "Rectangle43" << fill << ForestGreen << 0;
    QTest::newRow("scale button label") << "sugar"
                                        << "Rectangle36Text" << text << QColor(Qt::black) << 11;
    QTest::newRow("sugar result cell") << "sugar"
                                       << "Rectangle33" << fill << Green << 0;
    QTest::newRow("sugar number") << "sugar"
                                  << "txtAlc" << text << Wheat << 12;
    QTest::newRow("note") << "sugar"
                          << "Label1" << text << Red << 11;
    QTest::newRow("sugar link text") << "sugar"
                                     << "Label3" << text << WhiteSmoke << 14;
    QTest::newRow("about header") << "about"
                                  << "Rectangle26" << fill << SeaGreen << 0;
    QTest::newRow("about title") << "about"
                                 << "Label20" << text << WhiteSmoke << 16;
    QTest::newRow("about upper block") << "about"
                                       << "Rectangle42" << fill << ForestGreen << 0;
    QTest::newRow("about program text") << "about"
                                        << "Label5" << text << WhiteSmoke << 16;
    QTest::newRow("about shop text") << "about"
                                     << "Label4" << text << WhiteSmoke << 16;
}

void TestLook::coloursAndTextSizes() {
    QFETCH(QString, screen);
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    QFETCH(int, size);
    FormFixture f;
    QVERIFY(f.form->openScreen(screen));
    QWidget* widget = named(f, name);
    QVERIFY(widget->isVisible());
    QCOMPARE(widget->palette().color(QPalette::ColorRole(role)), colour);
    if (size == 0) {
        // A panel shows its colour only when it fills its background.
        QVERIFY(widget->autoFillBackground());
        QImage shot(widget->size(), QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        widget->render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        QCOMPARE(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), colour);
    } else {
        QCOMPARE(widget->font().pixelSize(), size);
    }
}

void TestLook::gridProportions_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QList<qreal>>("columns"); // per cent of the width inside the margins
    QTest::addColumn<QList<qreal>>("rows");    // per cent of the height inside the margins

    const QList<qreal> so2Columns{35.8, 21.5, 21.4, 21.3};
    QList<qreal> so2Rows;
    for (int r = 0; r < 7; ++r)
        so2Rows << 14.5 - r * (0.4 / 6); // falling evenly from 14.5 to 14.1
    const QList<qreal> sugarColumns{54.8, 45.2};
    QList<qreal> sugarRows{6.9};
    for (int r = 0; r < 6; ++r)
        sugarRows << 15.7 - r * (0.4 / 5);
    for (const char* language : {"en", "pl"}) {
        QTest::addRow("%s SO2", language) << language << "so2"
                                          << "GridPanelLayout1" << so2Columns << so2Rows;
        QTest::addRow("%s sugar", language) << language << "sugar"
                                            << "GridPanelLayout2" << sugarColumns << sugarRows;
    }
}

void TestLook::gridProportions() {
    QFETCH(QString, language);
    QFETCH(QString, screen);
    QFETCH(QString, grid);
    QFETCH(QList<qreal>, columns);
    QFETCH(QList<qreal>, rows);
    startIn(language);
    FormFixture f;
    QVERIFY(f.form->openScreen(screen));
    QWidget* area = named(f, grid);
    auto* layout = qobject_cast<FractionGrid*>(area->layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(10, 15, 10, 15));
    const QRect inside = area->rect().marginsRemoved(layout->contentsMargins());
    QCOMPARE(layout->columnCount(), columns.size());
    QCOMPARE(layout->rowCount(), rows.size());
    // Long words in either language must not push a column or row off its share.
    for (int c = 0; c < columns.size(); ++c) {
        const qreal expected = inside.width() * columns[c] / 100;
        const int width = layout->cellRect(1, c).width();
        QVERIFY2(qAbs(width - expected) <= 1.5,
                 qPrintable(
                     QStringLiteral("column %1 is %2 px, not %3").arg(c).arg(width).arg(expected)));
    }
    for (int r = 0; r < rows.size(); ++r) {
        const qreal expected = inside.height() * rows[r] / 100;
        const int height = layout->cellRect(r, 0).height();
        QVERIFY2(
            qAbs(height - expected) <= 1.5,
            qPrintable(QStringLiteral("row %1 is %2 px, not %3").arg(r).arg(height).arg(expected)));
    }
}

void TestLook::gridKeepsItsCellsWhateverItShows_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("factor"); // the window's scale; 0.6 is a laptop at 200 %
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("scale"); // on the sugar page
    QTest::addColumn<QString>("typed");

    struct Must {
        orvelo::Scale scale;
        const char* typed;
    };
    const Must musts[] = {{orvelo::Brix, "10"}, {orvelo::Brix, "35"},
                          {orvelo::CNM, "7"},   {orvelo::Oechsle, "150"},
                          {orvelo::KMW, "28"},  {orvelo::Balling, "22.5"}};
    for (const char* language : {"en", "pl"}) {
        for (const qreal factor : {1.0, 0.6}) {
            for (const char* target : {"1", "99", "100", "400"})
                QTest::addRow("%s x%.1f SO2 %s mg/l", language, factor, target)
                    << language << factor << "so2" << -1 << target;
            for (const Must& must : musts)
                QTest::addRow("%s x%.1f sugar scale %d at %s", language, factor, int(must.scale),
                              must.typed)
                    << language << factor << "sugar" << int(must.scale) << must.typed;
        }
    }
}

// The grids' columns and rows keep their shares of the room inside the margins whatever number or
// language the cells show: every cell lies where the shares put it, within a pixel, on exactly the
// pixels it had in the table's first row at the same scale, and the texts that do not fit wrap
// inside their cell.
void TestLook::gridKeepsItsCellsWhateverItShows() {
    QFETCH(QString, language);
    QFETCH(qreal, factor);
    QFETCH(QString, screen);
    QFETCH(int, scale);
    QFETCH(QString, typed);
    startIn(language);
    FormFixture f;
    QVERIFY(f.form->openScreen(screen));
    WindowScale::apply(f.form.get(), factor);
    const bool so2 = screen == QLatin1String("so2");
    if (!so2)
        f.scales()->setCurrentIndex(scale);
    FormFixture::typeAndReturn(f.edit(so2 ? "Edit1" : "edtSugar"), typed);
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join(QLatin1Char('\n'))));
    QCoreApplication::processEvents();

    // The shares as the design gives them, in per cent.
    QList<qreal> columns, rows;
    if (so2) {
        columns = {35.8, 21.5, 21.4, 21.3};
        for (int r = 0; r < 7; ++r)
            rows << 14.5 - r * (0.4 / 6);
    } else {
        columns = {54.8, 45.2};
        rows = {6.9};
        for (int r = 0; r < 6; ++r)
            rows << 15.7 - r * (0.4 / 5);
    }
    QWidget* area =
        named(f, so2 ? QStringLiteral("GridPanelLayout1") : QStringLiteral("GridPanelLayout2"));
    auto* grid = qobject_cast<FractionGrid*>(area->layout());
    QVERIFY(grid);
    const QRect inside = area->rect().marginsRemoved(grid->contentsMargins());
    const QList<qreal> across = shareEdges(columns, inside.left(), inside.width());
    const QList<qreal> down = shareEdges(rows, inside.top(), inside.height());

    QList<QRect> cells;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* cell = grid->itemAt(i)->widget();
        int row = 0, column = 0;
        grid->getItemPosition(i, &row, &column);
        const QRect placed = cell->geometry();
        cells << placed;
        const QString where = QStringLiteral("%1 in row %2, column %3 at %4")
                                  .arg(cell->objectName())
                                  .arg(row)
                                  .arg(column)
                                  .arg(rectText(placed));
        QVERIFY2(qAbs(placed.left() - across[column]) < 1, qPrintable(where));
        QVERIFY2(qAbs(placed.left() + placed.width() - across[column + 1]) < 1, qPrintable(where));
        QVERIFY2(qAbs(placed.top() - down[row]) < 1, qPrintable(where));
        QVERIFY2(qAbs(placed.top() + placed.height() - down[row + 1]) < 1, qPrintable(where));
    }
    QCOMPARE(cells.size(), columns.size() * rows.size());

    static QHash<QString, QList<QRect>> firstSeen;
    const QString key = QStringLiteral("%1 x%2").arg(screen).arg(factor);
    if (!firstSeen.contains(key))
        firstSeen.insert(key, cells);
    QCOMPARE(cells, firstSeen.value(key));

    for (QLabel* label : area->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        QVERIFY2(showsWholeText(label), qPrintable(QStringLiteral("%1 cuts \"%2\" in %3")
                                                       .arg(label->objectName(), label->text(),
                                                            rectText(label->contentsRect()))));
    }
}

void TestLook::resultCellMargins_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QMargins>("margins");
    QTest::newRow("SO2 mass") << "so2"
                              << "Rectangle2"
                              << "Text1" << QMargins(5, 10, 5, 10);
    QTest::newRow("SO2 mass, last row") << "so2"
                                        << "Rectangle7"
                                        << "Text16" << QMargins(5, 10, 5, 10);
    QTest::newRow("sugar") << "sugar"
                           << "Rectangle28"
                           << "txtBrix" << QMargins(5, 5, 5, 5);
    QTest::newRow("sugar, last row") << "sugar"
                                     << "Rectangle33"
                                     << "txtAlc" << QMargins(5, 5, 5, 5);
}

void TestLook::resultCellMargins() {
    QFETCH(QString, screen);
    QFETCH(QString, cell);
    QFETCH(QString, value);
    QFETCH(QMargins, margins);
    FormFixture f;
    QVERIFY(f.form->openScreen(screen));
    QWidget* box = named(f, cell);
    QWidget* text = named(f, value);
    QCOMPARE(text->parentWidget(), box);
    const QRect area = text->geometry();
    QCOMPARE(QMargins(area.left(), area.top(), box->width() - 1 - area.right(),
                      box->height() - 1 - area.bottom()),
             margins);
    // The cell fills its grid cell, with square corners: its corner pixel is the cell colour.
    auto* grid = qobject_cast<FractionGrid*>(box->parentWidget()->layout());
    QVERIFY(grid);
    int row = 0, column = 0;
    grid->getItemPosition(grid->indexOf(box), &row, &column);
    QCOMPARE(box->geometry(), grid->cellRect(row, column));
    QCOMPARE(QColor(box->grab().toImage().pixel(0, 0)), Green);
}

void TestLook::captionsStandAboveTheCationNumbers() {
    FormFixture f;
    f.openSo2Page();
    for (int row = 1; row <= 6; ++row) {
        auto* caption = f.find<QLabel>(QStringLiteral("Label%1").arg(27 + row).toLatin1());
        auto* number = f.find<QLabel>(QStringLiteral("Text%1").arg(3 * row).toLatin1());
        QCOMPARE(caption->text(),
                 row <= 3 ? QStringLiteral("potassium") : QStringLiteral("ammonium"));
        QCOMPARE(caption->parentWidget(), number->parentWidget());
        QVERIFY(caption->alignment() & Qt::AlignHCenter);
        // The caption's line ends above the number's first line.
        const QFontMetrics numberMetrics(number->font());
        const int numberTop = number->geometry().center().y() - numberMetrics.height() / 2;
        QVERIFY2(caption->geometry().bottom() <= numberTop,
                 qPrintable(QStringLiteral("row %1").arg(row)));
        QVERIFY(caption->geometry().top() >= 0);
    }
}

void TestLook::scaleSelectorPlacedAndStyled() {
    FormFixture f;
    f.openSugarPage();
    auto* selector = qobject_cast<ScaleSelector*>(f.scales());
    QVERIFY(selector);
    const QWidget* backdrop = f.find<QWidget>("Rectangle43");
    const QRect placed(selector->mapTo(backdrop, QPoint(0, 0)), selector->size());
    QCOMPARE(placed, QRect(20, 10, backdrop->width() - 40, 32));
    // The entry row follows 10 below it.
    QCOMPARE(f.find<QWidget>("Layout2")->geometry().top(), placed.bottom() + 1 + 10);
    for (int i = 0; i < selector->count(); ++i)
        QCOMPARE(selector->itemData(i, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // Not a white desktop box: the bar colour behind light text.
    const QImage shot = selector->grab().toImage();
    QCOMPARE(QColor(shot.pixel(8, shot.height() / 2)), SeaGreen);
    // The name stands in the middle of the box.
    const QRect text = selector->textRect();
    QCOMPARE(text.center().x(), selector->rect().center().x());
}

void TestLook::bevelLightsTheRaisedEdgesAndShadesThePressed() {
    FormFixture f;
    f.openSo2Page();
    auto* button = f.find<SoftButton>("Rectangle20"); // "TORVEX": a short, one-line label
    const QRect shape = button->rect().marginsRemoved(QMargins(5, 3, 5, 3));
    const int middleX = shape.left() + shape.width() / 4;
    const int middleY = shape.center().y();
    const auto lightness = [&](const QImage& shot, QPoint at) {
        return QColor(shot.pixel(at)).lightness();
    };
    const int flat = YellowGreen.lightness();
    const QPoint top(middleX, shape.top() + 1), bottom(middleX, shape.bottom() - 1);
    const QPoint left(shape.left() + 1, middleY), right(shape.right() - 1, middleY);

    QImage raised = button->grab().toImage();
    // Away from the edge the button is plain yellow green.
    QCOMPARE(QColor(raised.pixel(shape.left() + 15, middleY)), YellowGreen);
    QVERIFY(lightness(raised, top) > flat + 20);
    QVERIFY(lightness(raised, left) > flat + 20);
    QVERIFY(lightness(raised, bottom) < flat - 20);
    QVERIFY(lightness(raised, right) < flat - 20);
    // The bevel is a band that fades inwards, not a line.
    QVERIFY(lightness(raised, top + QPoint(0, 4)) > flat);
    QVERIFY(lightness(raised, top + QPoint(0, 4)) < lightness(raised, top));

    button->bevel()->setDirection(-45);
    QImage pressed = button->grab().toImage();
    QVERIFY(lightness(pressed, top) < flat - 20);
    QVERIFY(lightness(pressed, left) < flat - 20);
    QVERIFY(lightness(pressed, bottom) > flat + 20);
    QVERIFY(lightness(pressed, right) > flat + 20);
}

void TestLook::pressFeedbackTurnsOnlyTheSendersBevel_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("press"); // press, else hover
    QTest::newRow("hover an agent") << "so2"
                                    << "Rectangle21" << false;
    QTest::newRow("press an agent") << "so2"
                                    << "Rectangle24" << true;
    QTest::newRow("hover a scale") << "sugar"
                                   << "Rectangle37" << false;
    QTest::newRow("press a scale") << "sugar"
                                   << "Rectangle35" << true;
}

void TestLook::pressFeedbackTurnsOnlyTheSendersBevel() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(bool, press);
    FormFixture f;
    QVERIFY(f.form->openScreen(screen));
    auto* target = f.find<SoftButton>(button.toLatin1());
    if (press) {
        QTest::mousePress(target, Qt::LeftButton);
    } else {
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(target, &enter);
    }
    const QList<SoftButton*> all = f.form->findChildren<SoftButton*>();
    QCOMPARE(all.size(),
             29); // the book screen's Curves, Export, Undo, Edit, Save and Cancel among them
    for (SoftButton* other : all)
        QCOMPARE(other->bevel()->direction(), other == target ? -45 : 45);
    if (press)
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-5, -5)); // let go outside
    else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(target, &leave);
    }
    for (SoftButton* other : all)
        QCOMPARE(other->bevel()->direction(), 45);
}

void TestLook::clickOnTheLabelReachesTheButton() {
    FormFixture f;
    QLabel* label = f.find<QLabel>("Text21");
    QVERIFY(label->geometry().contains(label->parentWidget()->rect().center()));
    // Clicked where the window shows the label, as a real pointer does.
    const QPoint at = label->mapTo(f.form.get(), label->rect().center());
    QCOMPARE(f.form->childAt(at), static_cast<QWidget*>(f.find<SoftButton>("Rectangle15")));
    QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(f.find<QStackedWidget>("TabControl1")->currentWidget(), f.find<QWidget>("TabItem1"));
    QVERIFY(f.find<QWidget>("layMain")->isHidden());
}

void TestLook::entriesLook_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("entry");
    for (const char* language : {"en", "pl"}) {
        QTest::addRow("%s SO2", language) << language << "so2"
                                          << "Edit1";
        QTest::addRow("%s sugar", language) << language << "sugar"
                                            << "edtSugar";
    }
}

void TestLook::entriesLook() {
    QFETCH(QString, language);
    QFETCH(QString, screen);
    QFETCH(QString, entry);
    startIn(language);
    FormFixture f;
    QVERIFY(f.form->openScreen(screen));
    TEdit* edit = f.edit(entry.toLatin1());
    QCOMPARE(edit->font().pixelSize(), 20);
    QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const auto countColour = [](const QImage& shot, const QColor& colour) {
        int found = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                found += QColor(shot.pixel(x, y)) == colour ? 1 : 0;
        return found;
    };

    // The caret: yellow green, only with the focus, blinking. The SO2 page opens with the
    // focus in its entry.
    edit->clearFocus();
    QCOMPARE(countColour(edit->grab().toImage(), YellowGreen), 0);
    edit->setFocus(Qt::TabFocusReason);
    QVERIFY(edit->isCaretBlinking());
    QVERIFY(countColour(edit->grab().toImage(), YellowGreen) >= edit->font().pixelSize());
    QTRY_COMPARE(countColour(edit->grab().toImage(), YellowGreen), 0); // the blink's dark half
    edit->clearFocus();
    QVERIFY(!edit->isCaretBlinking());

    // The prompt shows while empty, whole: smaller or wrapped if it must, never cut off.
    FormFixture::retype(edit, QString());
    edit->clearFocus();
    QVERIFY(!edit->placeholderText().isEmpty());
    const QFont prompt = edit->promptFont();
    QVERIFY(prompt.pixelSize() <= 20);
    const QRect inside = edit->rect().adjusted(2, 2, -2, -2);
    const QRect needed = QFontMetrics(prompt).boundingRect(
        inside, int(edit->alignment()) | Qt::TextWordWrap, edit->placeholderText());
    QVERIFY2(inside.contains(needed), qPrintable(edit->placeholderText()));
    const QImage empty = edit->grab().toImage();
    const QColor base = edit->palette().color(QPalette::Base);
    QVERIFY(empty.width() * empty.height() - countColour(empty, base) > 50); // drawn, not blank
}

void TestLook::tabOrderFollowsTheScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("start") << "start" << QStringList{"SpeedButton12", "Rectangle15", "btnBook"};
    QTest::newRow("SO2") << "so2" << QStringList{"btnBack",      "headers",      "Edit1",
                                                 "SpeedButton9", "SpeedButton7", "SpeedButton8",
                                                 "Rectangle19",  "Rectangle20",  "Rectangle21",
                                                 "Rectangle22",  "Rectangle23",  "Rectangle24",
                                                 "Button4"};
    QTest::newRow("sugar") << "sugar"
                           << QStringList{"btnBack",       "headers",       "ComboBox1",
                                          "edtSugar",      "SpeedButton15", "SpeedButton13",
                                          "SpeedButton14", "Rectangle35",   "Rectangle36",
                                          "Rectangle37",   "Rectangle38",   "Rectangle39",
                                          "Rectangle40",   "Button3"};
    QTest::newRow("about") << "about"
                           << QStringList{"SpeedButton11", "Button2", "btnCall", "Button1"};
}

void TestLook::tabOrderFollowsTheScreen() {
    QFETCH(QString, screen);
    QFETCH(QStringList, order);
    FormFixture f;
    QVERIFY(f.form->openScreen(screen));
    named(f, order.first())->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < order.size(); ++i) {
        visited << focusName(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
    // Past the last control Tab comes round to the first again.
    QCOMPARE(focusName(QApplication::focusWidget()), order.first());
    // And Shift+Tab goes back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(QApplication::focusWidget()), order.last());
}

void TestLook::buttonsAreNamedForScreenReaders_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("drawer") << "start"
                            << "SpeedButton12"
                            << "About";
    QTest::newRow("start") << "start"
                           << "Rectangle15"
                           << "Start";
    QTest::newRow("calculator back") << "so2"
                                     << "btnBack"
                                     << "Back";
    QTest::newRow("SO2 clear") << "so2"
                               << "SpeedButton9"
                               << "Clear";
    QTest::newRow("SO2 down") << "so2"
                              << "SpeedButton7"
                              << "Step down";
    QTest::newRow("SO2 up") << "so2"
                            << "SpeedButton8"
                            << "Step up";
    QTest::newRow("first agent") << "so2"
                                 << "Rectangle19"
                                 << "KALDA Potassium Metabisulfite";
    QTest::newRow("last agent") << "so2"
                                << "Rectangle24"
                                << "VARDIN C 63%";
    QTest::newRow("SO2 info") << "so2"
                              << "Button4"
                              << "Information";
    QTest::newRow("sugar clear") << "sugar"
                                 << "SpeedButton15"
                                 << "Clear";
    QTest::newRow("sugar down") << "sugar"
                                << "SpeedButton13"
                                << "Step down";
    QTest::newRow("sugar up") << "sugar"
                              << "SpeedButton14"
                              << "Step up";
    QTest::newRow("first scale") << "sugar"
                                 << "Rectangle35"
                                 << "Brix Scale";
    // As the English dictionary has it.
    QTest::newRow("CNM scale") << "sugar"
                               << "Rectangle36"
                               << "Normalizovany mostomer";
    QTest::newRow("last scale") << "sugar"
                                << "Rectangle40"
                                << "Potential Alcohol";
    QTest::newRow("sugar info") << "sugar"
                                << "Button3"
                                << "Information";
    QTest::newRow("about back") << "about"
                                << "SpeedButton11"
                                << "Back";
    QTest::newRow("mail") << "about"
                          << "Button2"
                          << "Send e-mail";
    QTest::newRow("call") << "about"
                          << "btnCall"
                          << "Call the shop";
    QTest::newRow("home page") << "about"
                               << "Button1"
                               << "Open the shop's web site";
}

void TestLook::buttonsAreNamedForScreenReaders() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, name);
    FormFixture f;
    QVERIFY(f.form->openScreen(screen));
    QWidget* widget = named(f, button);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), name);
    QVERIFY(face->actionInterface());
    QVERIFY(
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestLook::screenReaderNameFollowsTheLabel() {
    FormFixture f;
    f.openSugarPage();
    QWidget* button = f.find<QWidget>("Rectangle35");
    QCOMPARE(accessibleName(button), QStringLiteral("Brix Scale"));
    RenamingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(accessibleName(button), QStringLiteral("Brix degrees"));
    QCoreApplication::removeTranslator(&translator);

    // The screen reader's press is a click.
    f.trigger("actStart");
    QAccessibleInterface* start =
        QAccessible::queryAccessibleInterface(f.find<QWidget>("Rectangle15"));
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.find<QStackedWidget>("TabControl1")->currentWidget(), f.find<QWidget>("TabItem1"));
}

void TestLook::keysActivateTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("back"); // the control of the new screen that takes the focus
    QTest::addColumn<bool>("leaves");  // the same key there goes back to the start screen
    // The calculator's entry, where the key only types; About's back button.
    QTest::newRow("Start by Space") << "Rectangle15" << int(Qt::Key_Space) << "TabItem1"
                                    << "Edit1" << false;
    QTest::newRow("Start by Return") << "Rectangle15" << int(Qt::Key_Return) << "TabItem1"
                                     << "Edit1" << false;
    QTest::newRow("Start by Enter") << "Rectangle15" << int(Qt::Key_Enter) << "TabItem1"
                                    << "Edit1" << false;
    QTest::newRow("drawer by Space") << "SpeedButton12" << int(Qt::Key_Space) << "TabItem999"
                                     << "SpeedButton11" << true;
    QTest::newRow("drawer by Return") << "SpeedButton12" << int(Qt::Key_Return) << "TabItem999"
                                      << "SpeedButton11" << true;
}

void TestLook::keysActivateTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, opens);
    QFETCH(QString, back);
    QFETCH(bool, leaves);
    FormFixture f;
    QWidget* target = named(f, button);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    auto* soft = qobject_cast<SoftButton*>(target);
    QTest::keyPress(target, Qt::Key(key));
    if (soft) { // down while the key is: it looks pressed and has not clicked yet
        QCOMPARE(soft->bevel()->direction(), -45);
        QVERIFY(!f.find<QWidget>("layMain")->isHidden());
    }
    QTest::keyRelease(target, Qt::Key(key));
    if (soft)
        QCOMPARE(soft->bevel()->direction(), 45);
    QVERIFY(f.find<QWidget>("layMain")->isHidden());
    QCOMPARE(f.find<QStackedWidget>("TabControl1")->currentWidget()->objectName(), opens);

    // The keyboard goes on from the screen it opened, and back again where the key goes back.
    QCOMPARE(focusName(QApplication::focusWidget()), back);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(!f.find<QWidget>("layMain")->isHidden(), leaves);
    if (leaves)
        QCOMPARE(focusName(QApplication::focusWidget()), QStringLiteral("SpeedButton12"));
}

void TestLook::keyDoesNotStepWhileAnArrowIsHeld() {
    // Return on the focused down arrow while the pointer holds the up arrow would end the
    // hold's step-free release early; the pointer keeps the buttons until it lets go.
    FormFixture f;
    f.openSo2Page();
    ToolIconButton* up = f.button("SpeedButton8");
    ToolIconButton* down = f.button("SpeedButton7");
    down->setFocus(Qt::TabFocusReason);
    QTest::mousePress(up, Qt::LeftButton);
    QTest::keyClick(down, Qt::Key_Return);
    QTest::keyClick(down, Qt::Key_Space);
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("30"));
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("31")); // the short press's one step
    QTest::keyClick(down, Qt::Key_Return);
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("30"));
    QVERIFY(f.flagsClear());
}

void TestLook::idleAwayFromTheStartScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("SO2 page") << "so2";
    QTest::newRow("sugar page") << "sugar";
    QTest::newRow("About") << "about";
}

void TestLook::idleAwayFromTheStartScreen() {
    QFETCH(QString, screen);
    FormFixture f;
    auto* logo = f.find<LogoAnimation>("FloatAnimation1");
    QTRY_VERIFY(logo->isRunning());
    QTest::qWait(400); // past the start delay: the logo is turning
    QVERIFY(f.form->openScreen(screen));
    QVERIFY(!logo->isRunning());
    // The entry a page opens with the focus in blinks its caret, as every editor does; nothing
    // else runs.
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->inherits("TEdit"))
        focused->clearFocus();
    for (const QTimer* timer : f.form->findChildren<QTimer*>())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    for (const QAbstractAnimation* animation : f.form->findChildren<QAbstractAnimation*>())
        QVERIFY2(animation->state() != QAbstractAnimation::Running,
                 qPrintable(animation->objectName()));
    // The repaints of the screen change may arrive late on a busy machine; let them pass.
    for (int settle = 0; settle < 40; ++settle) {
        ActivityCounter quiet(f.form.get());
        QTest::qWait(50);
        if (quiet.seen.isEmpty())
            break;
    }
    // Nothing ticks or repaints while the user only looks.
    ActivityCounter counter(f.form.get());
    QTest::qWait(600);
    QCOMPARE(counter.seen, QStringList());
}

void TestLook::focusRingKeepsClearOfTheWindowEdge_data() {
    QTest::addColumn<qreal>("factor");
    QTest::newRow("design size") << 1.0;
    QTest::newRow("scaled to 0.6") << 0.6;
}

// The About screen's bottom row sits at the window's edge: each button there, with the room its
// style gives a focus frame, lies inside the window, and the ring drawn on the focused phone button
// leaves the window's last row of pixels to the backdrop.
void TestLook::focusRingKeepsClearOfTheWindowEdge() {
    QFETCH(qreal, factor);
    FormFixture f;
    QVERIFY(f.form->openScreen(QStringLiteral("about")));
    WindowScale::apply(f.form.get(), factor);
    QCoreApplication::processEvents();
    const QRect window = f.form->rect();
    const auto placed = [&](QWidget* control) {
        return QRect(control->mapTo(f.form.get(), QPoint(0, 0)), control->size());
    };
    for (const char* name : {"Button2", "btnCall", "Button1"}) {
        QWidget* button = f.find<QWidget>(name);
        const int across =
            button->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, button);
        const int down =
            button->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, button);
        QVERIFY(across > 0 && down > 0);
        const QRect withRing = placed(button).marginsAdded(QMargins(across, down, across, down));
        QVERIFY2(window.contains(withRing),
                 qPrintable(QStringLiteral("%1 with its ring at %2 in %3")
                                .arg(QLatin1String(name), rectText(withRing), rectText(window))));
    }

    QWidget* mail = f.find<QWidget>("Button2");
    mail->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mail, Qt::Key_Tab);
    auto* call = f.find<QWidget>("btnCall");
    QCOMPARE(QApplication::focusWidget(), call);
    QVERIFY(showsFocusRing(call));
    const QImage shot = f.form->grab().toImage();
    const QRect button = placed(call);
    // The ring is there, along the button's lower edge, lighter than the backdrop...
    int ringLightness = 0;
    for (int y = button.bottom() - 2; y <= button.bottom(); ++y)
        ringLightness = qMax(ringLightness, QColor(shot.pixel(button.center().x(), y)).lightness());
    QVERIFY2(ringLightness > ForestGreen.lightness() + 60,
             qPrintable(QString::number(ringLightness)));
    // ...and below it the window's last row is the backdrop.
    for (int x = button.left(); x <= button.right(); ++x)
        QCOMPARE(QColor(shot.pixel(x, shot.height() - 1)), ForestGreen);
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
