// A batch's curves on the book screen: reached by the Curves button of its timeline and left
// for it again, told to a screen reader in both languages with either decimal separator, and
// drawn at the window's design width, at its small-screen scale and on a screen at 200 %.

#include "bookfixture.h"

#include "app/screens/bookcurves.h"
#include "app/widgets/palette.h"
#include "app/widgets/windowscale.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>

// Each test writes its cellar to the fixture's book path before the book is opened, then reaches
// the curves as a user would, with Return on a batch and the Curves button. BookCurves is then
// judged by what it tells accessibility, by the figure it lays out and, in the last test, by the
// pixels it renders.
class TestBookCurves : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void curvesOpenFromTheTimelineAndGoBack_data();
    void curvesOpenFromTheTimelineAndGoBack();
    void batchWithoutReadingsSaysSo_data();
    void batchWithoutReadingsSaysSo();
    void curvesAreDrawnInTheirPlaces_data();
    void curvesAreDrawnInTheirPlaces();
};

namespace {

// Gives an empty string when Qt has no accessible interface for the widget, so a comparison with
// the expected words fails instead of a null pointer being followed.
QString spoken(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

// The book, its first batch's timeline (Riesling), then its curves by the button.
BookCurves* openCurves(FormFixture& f, int row = 0) {
    openBook(f);
    auto* batches = f.find<QListWidget>("lstBatches");
    // The row is made current first because Return opens the current batch. Row 0 is Riesling and
    // row 1 Cherry 2025, as the tests confirm from the heading.
    batches->setCurrentRow(row);
    QTest::keyClick(batches, Qt::Key_Return);
    FormFixture::click(f.find<SoftButton>("btnCurves"));
    return f.find<BookCurves>("wdgCurves");
}

// A tolerance of 24 in each channel lets slightly blended pixels count: a channel of 100 matches
// 76 to 124. Alpha is not compared.
bool near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) <= 24 &&
           std::abs(qGreen(pixel) - colour.green()) <= 24 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 24;
}

// The area is in the widget's logical pixels and is scaled to the image's device pixels, then
// widened to whole ones: at ratio 1 a span from 10.3 to 12.3 covers columns 10, 11 and 12. QRect's
// right() and bottom() are inclusive, hence the <=. Clamping keeps pixel() within the image, and
// an area wholly outside it counts 0.
int pixelsOf(const QImage& image, const QRectF& area, qreal ratio, const QColor& colour) {
    const QRect inside = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
    int count = 0;
    for (int y = std::max(0, inside.top()); y <= std::min(image.height() - 1, inside.bottom()); ++y)
        for (int x = std::max(0, inside.left()); x <= std::min(image.width() - 1, inside.right());
             ++x)
            count += near(image.pixel(x, y), colour);
    return count;
}

} // namespace

// Runs after every data row, even one that failed halfway. The language source is set on the class
// and not on one form, so it would outlast the fixture and reach the next row.
void TestBookCurves::cleanup() {
    TfrmOrvelo::setLanguageSource({});
}

// Language and decimal separator are crossed, English with a comma and Polish with a point, to
// show that the numbers follow the locale and not the language. The column "how" picks the way
// back to the timeline.
void TestBookCurves::curvesOpenFromTheTimelineAndGoBack_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString en = QStringLiteral("Gravity and free SO₂ over the days");
    const QString pl = QStringLiteral("Gęstość i wolne SO₂ w kolejnych dniach");
    QTest::newRow("en, point, back arrow")
        << "en" << Point << "arrow"
        << "Curves" << en
        << QStringLiteral("Gravity: 1.085 on day 0, 1.010 on day 10; free SO₂: 28 mg/l on day 10; "
                          "additions: KALDA on day 9.");
    QTest::newRow("en, comma, Escape")
        << "en" << Comma << "escape"
        << "Curves" << en
        << QStringLiteral("Gravity: 1,085 on day 0, 1,010 on day 10; free SO₂: 28 mg/l on day 10; "
                          "additions: KALDA on day 9.");
    QTest::newRow("pl, comma, Back key")
        << "pl" << Comma << "back" << QStringLiteral("Wykresy") << pl
        << QStringLiteral("Gęstość: 1,085 w dniu 0, 1,010 w dniu 10; wolne SO₂: 28 mg/l w dniu 10; "
                          "dodatki: KALDA w dniu 9.");
    QTest::newRow("pl, point, Escape")
        << "pl" << Point << "escape" << QStringLiteral("Wykresy") << pl
        << QStringLiteral("Gęstość: 1.085 w dniu 0, 1.010 w dniu 10; wolne SO₂: 28 mg/l w dniu 10; "
                          "dodatki: KALDA w dniu 9.");
}

void TestBookCurves::curvesOpenFromTheTimelineAndGoBack() {
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    QFETCH(QString, how);
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, description);
    useLanguage(language);
    FormFixture f(locale);
    writeCellar(f.bookPath());
    openBook(f);
    // The key goes to whatever holds the focus, so this also checks that opening the book leaves
    // the focus on the list with its first batch current. openCurves() sets the row itself and
    // would not notice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto* button = f.find<SoftButton>("btnCurves");
    QVERIFY(button->isVisible());
    QCOMPARE(button->label()->text(), label);
    // The text must fit its label at full width, which matters as the word's length changes with
    // the language.
    QVERIFY(button->label()->sizeHint().width() <= button->label()->width());
    // Beside the batch's name.
    const QRect heading = f.find<QLabel>("lblTimelineBatch")->geometry();
    QVERIFY(button->geometry().left() > heading.right());
    // The two vertical spans must overlap, without having to be aligned. geometry() is relative to
    // the parent, so these comparisons hold only while button and heading share one.
    QVERIFY(button->geometry().top() < heading.bottom() &&
            button->geometry().bottom() > heading.top());
    FormFixture::click(button);
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));

    auto* curves = f.find<BookCurves>("wdgCurves");
    QVERIFY(f.find<QWidget>("pgCurves")->isVisible() && curves->isVisible());
    QVERIFY(!f.find<QWidget>("pgTimeline")->isVisible());
    QCOMPARE(f.text("lblCurvesBatch"), QStringLiteral("Riesling"));
    // Focus on the curves lets a screen reader announce them, and Escape and Back are delivered to
    // this same widget below.
    QCOMPARE(QApplication::focusWidget(), curves);
    QCOMPARE(spoken(curves, QAccessible::Name), name);
    QCOMPARE(spoken(curves, QAccessible::Description), description);

    if (how == QLatin1String("arrow")) {
        FormFixture::click(f.button("btnBookBack"));
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(curves, Qt::Key_Escape);
    } else {
        // Only the release is sent, with no press before it, so the screen has to act on the
        // release of Back. sendEvent() delivers at once and does not take ownership, so the event
        // may live on the stack.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        QApplication::sendEvent(curves, &release);
    }
    QVERIFY(f.find<QWidget>("pgTimeline")->isVisible());
    QVERIFY(!f.find<QWidget>("pgCurves")->isVisible());
    // Focus returns to the button that opened the curves, so a keyboard user carries on from the
    // same place; the timeline must still have its four rows, neither emptied nor filled twice.
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(rows(f, "lstTimeline").size(), 4);
    // And from there to the list, as before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(f.find<QWidget>("pgBatches")->isVisible());
    QVERIFY(f.errors.isEmpty());
}

void TestBookCurves::batchWithoutReadingsSaysSo_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("addition");
    QTest::addColumn<QString>("description");
    QTest::newRow("en, no entries") << "en" << false << "No readings to draw yet.";
    QTest::newRow("pl, no entries")
        << "pl" << false << QStringLiteral("Nie ma jeszcze pomiarów do wykresu.");
    QTest::newRow("en, an addition only")
        << "en" << true << "No readings to draw yet. Additions: Bentonite on day 3.";
    QTest::newRow("pl, an addition only")
        << "pl" << true
        << QStringLiteral("Nie ma jeszcze pomiarów do wykresu. Dodatki: Bentonite w dniu 3.");
}

// The closed Cherry 2025, started on 2025-08-01, has no entries; it may be given one addition.
void TestBookCurves::batchWithoutReadingsSaysSo() {
    QFETCH(QString, language);
    QFETCH(bool, addition);
    QFETCH(QString, description);
    useLanguage(language);
    FormFixture f;
    writeCellar(f.bookPath());
    if (addition) {
        // The inner block closes the store before openCurves() opens the same book in the form, so
        // the entry is already written when the form reads it.
        CellarBookStore store(f.bookPath(), CellarBookStore::Access::Write);
        orvelo::BookEntry entry;
        entry.kind = orvelo::EntryKind::Addition;
        // Counting the start, 1 August, as day 0 makes this day 3. The evening hour must not push
        // it to day 4.
        entry.at = *orvelo::ParseMoment("2025-08-04T18:30");
        entry.what = "Bentonite";
        entry.amount = 20;
        entry.unit = "g";
        store.AddEntry(store.FindBatch(QStringLiteral("Cherry 2025")).id, entry);
    }
    BookCurves* curves = openCurves(f, 1);
    QCOMPARE(f.text("lblCurvesBatch"), QStringLiteral("Cherry 2025"));
    QCOMPARE(spoken(curves, QAccessible::Description), description);
    const CurveFigure figure = curves->figure();
    // With no readings there are no panels at all, even when there is an addition; the single text
    // takes their place.
    QVERIFY(figure.panels.empty());
    QCOMPARE(int(figure.texts.size()), 1);
    const CurveText& said = figure.texts.front();
    // Only the first sentence is drawn. "No readings to draw yet. Additions: Bentonite on day 3."
    // is cut at its first full stop, which is then put back, so the additions are left to the
    // spoken description.
    QCOMPARE(said.text, description.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.'));
    // Said whole inside the widget.
    const QRectF needs =
        QFontMetricsF(curves->fonts().words).boundingRect(said.rect, said.flags, said.text);
    // boundingRect() returns the space the words really take under their flags, which can be
    // larger than the rectangle passed in. Testing that result catches words that overflow, where
    // testing said.rect would not.
    QVERIFY(QRectF(curves->rect()).contains(needs));
    QVERIFY(f.errors.isEmpty());
}

// The two scales act in different places: factor changes the form's own size in logical pixels,
// while ratio changes only the resolution of the image it is rendered into.
void TestBookCurves::curvesAreDrawnInTheirPlaces_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("factor"); // the window's own scale; 0.6 is a laptop at 200 %
    QTest::addColumn<qreal>("ratio");  // device pixels a pixel: 2 on a screen at 200 %
    for (const char* language : {"en", "pl"}) {
        QTest::addRow("%s, 375 px", language) << language << 1.0 << 1.0;
        // The name is a printf format, so %% gives a single percent sign.
        QTest::addRow("%s, 375 px on a screen at 200 %%", language) << language << 1.0 << 2.0;
        QTest::addRow("%s, the window at 0.6", language) << language << 0.6 << 1.0;
    }
}

// Each reading's dot is painted where the figure places it, inside its plot; every number and
// word lies whole inside the widget, elided nowhere, touching no other.
void TestBookCurves::curvesAreDrawnInTheirPlaces() {
    QFETCH(QString, language);
    QFETCH(qreal, factor);
    QFETCH(qreal, ratio);
    useLanguage(language);
    FormFixture f(language == QLatin1String("pl") ? Comma : Point);
    writeCellar(f.bookPath());
    // The scale is applied before the curves are opened, so they are laid out in the scaled
    // window; at 0.6 the form is 375 * 0.6 = 225 wide.
    WindowScale::apply(f.form.get(), factor);
    QCOMPARE(f.form->width(), qRound(375 * factor));
    BookCurves* curves = openCurves(f);
    // Lets pending layout and resize events finish, since the image takes its size from the
    // widget.
    QCoreApplication::processEvents();
    QImage image((QSizeF(curves->size()) * ratio).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // Black shows up whatever the widget leaves unpainted, as a new QImage starts with undefined
    // contents.
    image.fill(Qt::black);
    curves->render(&image);

    const CurveFigure figure = curves->figure();
    QCOMPARE(int(figure.panels.size()), 2);
    const QFontMetricsF lines(curves->fonts().numbers);
    for (const CurvePanel& panel : figure.panels) {
        // Lower limits that keep the plots readable at every scale: room for four lines of numbers
        // in height and three fifths of the widget in width.
        QVERIFY(panel.plot.height() >= 4 * lines.height());
        QVERIFY(panel.plot.width() >= curves->width() * 0.6);
        QVERIFY(QRectF(curves->rect()).contains(panel.plot));
        // A dot on each reading, and the line halfway to the next.
        QList<QPointF> marks;
        const std::vector<CurvePlan::Point>& points = figure.points(panel);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPointF at = figure.place(panel, points[i].day, points[i].value);
            // The pixel of slack admits readings that lie right on the plot's border, where
            // rounding can put them just outside.
            QVERIFY(panel.plot.adjusted(-1, -1, 1, 1).contains(at));
            marks << at;
            // Halfway between two placed readings must lie on the straight line joining them: (10,
            // 40) and (30, 20) give (20, 30). The first reading has no predecessor, so n readings
            // give 2n - 1 marks and a lone one just its dot.
            if (i > 0)
                marks << (at + figure.place(panel, points[i - 1].day, points[i - 1].value)) / 2;
        }
        for (const QPointF& at : marks) {
            // One matching pixel within a 2 x 2 spot is enough, because a thin antialiased line
            // may cross it without filling it.
            const QRectF spot(at - QPointF(1, 1), QSizeF(2, 2));
            QVERIFY2(pixelsOf(image, spot, ratio, OrveloPalette::wheat()) > 0,
                     qPrintable(QStringLiteral("nothing drawn at %1, %2").arg(at.x()).arg(at.y())));
        }
        // The window's green behind the curve.
        QVERIFY(pixelsOf(image, panel.plot, ratio, OrveloPalette::forestGreen()) >
                panel.plot.width() * panel.plot.height() * ratio * ratio / 2);
    }
    const CurveFonts fonts = curves->fonts();
    for (std::size_t i = 0; i < figure.texts.size(); ++i) {
        const CurveText& text = figure.texts[i];
        // Each text is measured in the font of its own role, since numbers and words may differ in
        // size.
        const QFontMetricsF metrics(fonts.of(text.role));
        QVERIFY2(QRectF(curves->rect()).contains(text.rect), qPrintable(text.text));
        QVERIFY2(metrics.horizontalAdvance(text.text) <= text.rect.width() + 0.5,
                 qPrintable(text.text));
        // 0x2026 is the ellipsis character that Qt puts in shortened text, so finding it means a
        // label was cut.
        QVERIFY2(!text.text.isEmpty() && !text.text.contains(QChar(0x2026)), qPrintable(text.text));
        // Starting at i + 1 compares each pair once and never a text with itself.
        // QRectF::intersects() ignores rectangles that merely share an edge, so neighbours may
        // abut.
        for (std::size_t j = i + 1; j < figure.texts.size(); ++j)
            QVERIFY2(!text.rect.intersects(figure.texts[j].rect),
                     qPrintable(text.text + QStringLiteral(" and ") + figure.texts[j].text));
    }
    // The axes' titles and the numbers with the window's separator.
    QStringList words;
    for (const CurveText& text : figure.texts)
        words << text.text;
    const bool pl = language == QLatin1String("pl");
    // Each word must equal a whole text of the figure, not a part of one. 1.100 and 30 lie above
    // the highest readings in Riesling's description, 1.085 and 28, so they can only come from the
    // axes; 30 has no decimals and reads the same in both languages.
    for (const QString& word :
         {pl ? QStringLiteral("Gęstość, SG") : QStringLiteral("Gravity, SG"),
          pl ? QStringLiteral("Wolne SO₂, mg/l") : QStringLiteral("Free SO₂, mg/l"),
          pl ? QStringLiteral("dni") : QStringLiteral("days"),
          pl ? QStringLiteral("1,100") : QStringLiteral("1.100"), QStringLiteral("30")})
        QVERIFY2(words.contains(word), qPrintable(word + QStringLiteral(" in ") + words.join('|')));
    QVERIFY(f.errors.isEmpty());
}

QTEST_MAIN(TestBookCurves)
#include "tst_bookcurves.moc"
