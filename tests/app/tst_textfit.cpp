// Every text of the batch and cellar pages and of the cellar book fits its control whatever font
// the platform gives: the window is made under wide fonts, in both languages, and every label,
// button, list and field's placeholder shown is measured for each choice its lists offer.

#include "bookfixture.h"

#include "app/screens/batchso2page.h"
#include "app/screens/cellarpage.h"
#include "app/screens/musttowinepage.h"

#include <QFontDatabase>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Whether a label shows all of its text in the room it has: no word wider than a line, no more
// lines than its height holds, and the label itself inside the control that holds it.
QString cutText(const QLabel* label) {
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    if (!label->parentWidget()->rect().contains(label->geometry()))
        return QStringLiteral("runs out of its control");
    if (!label->wordWrap())
        return metrics.horizontalAdvance(text) <= room.width() + 1 ? QString()
                                                                   : QStringLiteral("too wide");
    for (const QString& word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room.width() + 1)
            return QStringLiteral("\"%1\" wider than a line").arg(word);
    }
    return label->heightForWidth(label->width()) <= label->height() + 1
               ? QString()
               : QStringLiteral("more lines than it holds");
}

// The text of a list's chosen item against the room its field leaves beside the arrow.
QString cutText(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    return box->fontMetrics().horizontalAdvance(box->currentText()) <= field.width()
               ? QString()
               : QStringLiteral("too wide");
}

// A field's placeholder against the room for its text.
QString cutText(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins());
    // QLineEdit keeps 2 px each side of its text.
    return edit->fontMetrics().horizontalAdvance(edit->placeholderText()) <= room.width() - 4
               ? QString()
               : QStringLiteral("placeholder too wide");
}

// What of the page shown does not fit, one line each; the book's screens check their fields'
// placeholders too.
QStringList cutOn(QWidget* page, const QString& state, bool placeholders = false) {
    QStringList cut;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            if (const QString why = cutText(label); !why.isEmpty())
                cut << QStringLiteral("%1: %2 \"%3\" %4")
                           .arg(state,
                                label->objectName().isEmpty() ? label->parentWidget()->objectName()
                                                              : label->objectName(),
                                label->text(), why);
        }
    }
    for (const QComboBox* box : page->findChildren<QComboBox*>()) {
        if (box->isVisible()) {
            if (const QString why = cutText(box); !why.isEmpty())
                cut << QStringLiteral("%1: %2 \"%3\" %4")
                           .arg(state, box->objectName(), box->currentText(), why);
        }
    }
    for (const QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        if (placeholders && edit->isVisible() && !edit->placeholderText().isEmpty()) {
            if (const QString why = cutText(edit); !why.isEmpty())
                cut << QStringLiteral("%1: %2 \"%3\" %4")
                           .arg(state, edit->objectName(), edit->placeholderText(), why);
        }
    }
    return cut;
}

// The book's list, a batch's timeline and the new batch form, over a book with batches.
QStringList cutOnBook(FormFixture& f) {
    writeCellar(f.bookPath());
    auto* screen = openBook(f);
    QStringList cut = cutOn(screen, QStringLiteral("batches"), true);
    FormFixture::click(f.find<SoftButton>("btnOpenBatch"));
    cut << cutOn(screen, QStringLiteral("timeline"), true);
    // The addition's correction: its amount's caption, Save and Cancel.
    f.find<QListWidget>("lstTimeline")->setCurrentRow(2);
    FormFixture::click(f.find<SoftButton>("btnEditEntry"));
    cut << cutOn(screen, QStringLiteral("correction"), true);
    FormFixture::click(f.find<SoftButton>("btnCancelEntry"));
    FormFixture::click(f.button("btnBookBack"));
    FormFixture::click(f.find<SoftButton>("btnNewBatch"));
    cut << cutOn(screen, QStringLiteral("new batch"), true);
    FormFixture::click(f.button("btnBookBack"));
    screen->setConfirm([](const QString&) { return true; });
    FormFixture::click(f.find<SoftButton>("btnDeleteBatch"));
    cut << cutOn(screen, QStringLiteral("deleted"), true);
    return cut;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_font = QApplication::font(); }
    void cleanup() {
        QApplication::setFont(m_font);
        TfrmOrvelo::setLanguageSource({});
    }
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();

private:
    QFont m_font;
};

void TestTextFit::everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("spacing"); // % of the letters' own spacing
    QTest::addColumn<QString>("page");
    // DejaVu is wider than the usual UI fonts (Segoe UI, Noto Sans, Cantarell); its serif and
    // bold faces wider still.
    const struct {
        const char* name;
        const char* family;
        int points;
        bool bold;
        int spacing;
    } fonts[] = {{"DejaVu Sans 9", "DejaVu Sans", 9, false, 100},
                 {"DejaVu Sans 14", "DejaVu Sans", 14, false, 100},
                 {"DejaVu Sans Bold 11", "DejaVu Sans", 11, true, 100},
                 {"DejaVu Serif 11", "DejaVu Serif", 11, false, 100},
                 {"DejaVu Sans Mono 11", "DejaVu Sans Mono", 11, false, 100},
                 // Wider than any of these: a platform font not installed here.
                 {"DejaVu Sans Bold 11, letters set wide", "DejaVu Sans", 11, true, 115}};
    for (const char* language : {"en", "pl"}) {
        for (const auto& font : fonts) {
            for (const char* page : {"TabItem33", "TabItem34", "TabItem35", "book"})
                QTest::addRow("%s %s %s", language, font.name, page)
                    << language << font.family << font.points << font.bold << font.spacing << page;
        }
    }
}

void TestTextFit::everyTextFitsItsControl() {
    QFETCH(QString, language);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(int, spacing);
    QFETCH(QString, page);
    if (!QFontDatabase::families().contains(family)) {
        // The Windows tests' platform is given DejaVu Sans alone; the other faces are read from
        // Debian's folder, as a user would install them.
        QString file = family;
        file.remove(QLatin1Char(' '));
        QFontDatabase::addApplicationFont(QStringLiteral(ORVELO_TEST_FONT_DIR "/") + file +
                                          QStringLiteral(".ttf"));
    }
    QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
    QFont font(family, points);
    font.setBold(bold);
    font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    QApplication::setFont(font);
    useLanguage(language);
    FormFixture f;
    if (page == QLatin1String("book")) {
        const QStringList cut = cutOnBook(f);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QVERIFY(f.errors.isEmpty());
        return;
    }
    auto* shown = openTab<CalculatorPage>(f, page.toLatin1().constData());
    QCOMPARE(shown->font().family(), family);

    // Each list's every item, the other lists at each of theirs.
    std::vector<QComboBox*> lists;
    if (auto* batch = qobject_cast<BatchSo2Page*>(shown))
        lists = {batch->agentSelector(), batch->targetSelector()};
    else if (auto* must = qobject_cast<MustToWinePage*>(shown))
        lists = {must->taskSelector(), must->sugarTargetSelector()};
    else if (auto* cellar = qobject_cast<CellarPage*>(shown))
        lists = {cellar->jobSelector()};
    QStringList cut;
    for (int first = 0; first < lists.front()->count(); ++first) {
        choose(lists.front(), first);
        const int others = lists.size() > 1 ? lists.back()->count() : 1;
        for (int second = 0; second < others; ++second) {
            if (lists.size() > 1) {
                if (!lists.back()->isVisible())
                    break;
                choose(lists.back(), second);
            }
            QCoreApplication::processEvents();
            cut << cutOn(shown, QStringLiteral("%1 / %2").arg(first).arg(second));
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QVERIFY(f.errors.isEmpty());
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
