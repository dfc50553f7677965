// The cellar book's screen, driven by mouse and keys, in both languages, over a book file of the
// test's own.

#include "bookfixture.h"

#include "app/widgets/logoanimation.h"
#include "cli/orvelocalc.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

// Drives the book screen as a user would, by clicks and keys on widgets found by object name, and
// then compares the list on screen with the book file read through a separate store. The tests
// build a FormFixture, in most cases fill its book first, and open the screen from the start page
// or with openBook. onStart and onBook decide which of the two screens is showing. The later tests
// cover deletion with undo, refused input, and files that are not usable books, where the point is
// that nothing typed or stored is lost.
class TestBookScreen : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void bookButtonStandsBesideStart_data();
    void bookButtonStandsBesideStart();
    void leavingTheBook_data();
    void leavingTheBook();
    void keyboardReachesTheBook();
    void startButtonStillOpensTheCalculator();
    void newBatchIsStoredAndListed_data();
    void newBatchIsStoredAndListed();
    void listShowsOpenFirstWithTheirFigures_data();
    void listShowsOpenFirstWithTheirFigures();
    void renameCloseAndDelete();
    void deletedBatchComesBackWhole_data();
    void deletedBatchComesBackWhole();
    void undoLastsUntilTheNextChange_data();
    void undoLastsUntilTheNextChange();
    void refusedChangeLosesNothing_data();
    void refusedChangeLosesNothing();
    void bookThatCannotServeIsLeftAlone_data();
    void bookThatCannotServeIsLeftAlone();
    void refusalNamesTheBookAsTheWindowDoes_data();
    void refusalNamesTheBookAsTheWindowDoes();

private:
    static bool onStart(const FormFixture& f);
    static bool onBook(const FormFixture& f);
};

// Runs after each data row, including failed ones, so a Polish row does not leave its language to
// the tests that set none.
void TestBookScreen::cleanup() {
    TfrmOrvelo::setLanguageSource({});
}

// The start page is up when its layout is not hidden, the tab control is, and the logo animation
// runs. Checking the animation as well catches a return that shows the page but leaves the logo
// standing still.
bool TestBookScreen::onStart(const FormFixture& f) {
    return !f.find<QWidget>("layMain")->isHidden() &&
           f.find<QStackedWidget>("TabControl1")->isHidden() &&
           f.find<LogoAnimation>("FloatAnimation1")->isRunning();
}

// The mirror of onStart, with one addition: isVisible also requires the parents to be shown, so a
// book tab that is current inside a hidden tab control does not pass. The logo must have stopped.
bool TestBookScreen::onBook(const FormFixture& f) {
    return f.find<QWidget>("layMain")->isHidden() &&
           f.find<QStackedWidget>("TabControl1")->currentWidget() ==
               f.find<QWidget>("TabItemBook") &&
           f.find<QWidget>("TabItemBook")->isVisible() &&
           !f.find<LogoAnimation>("FloatAnimation1")->isRunning();
}

void TestBookScreen::bookButtonStandsBesideStart_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("en") << "en"
                        << "Book"
                        << "Cellar book"
                        << "Orvelo - cellar book";
    QTest::newRow("pl") << "pl"
                        << "Dziennik"
                        << "Dziennik piwniczny"
                        << "Orvelo - dziennik piwniczny";
}

void TestBookScreen::bookButtonStandsBesideStart() {
    QFETCH(QString, language);
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, title);
    // Set before the form is built, so the form comes up in this language.
    useLanguage(language);
    FormFixture f;
    auto* book = f.find<SoftButton>("btnBook");
    auto* start = f.find<SoftButton>("Rectangle15");
    QCOMPARE(book->label()->text(), label);
    QCOMPARE(book->accessibleName(), name);
    // In the same bar as Start, the same height, and the label fits.
    QCOMPARE(book->parentWidget(), start->parentWidget());
    QCOMPARE(book->height(), start->height());
    // Strictly right of Start's last pixel column, so the two buttons cannot overlap.
    QVERIFY(book->geometry().left() > start->geometry().right());
    // The width the text asks for is compared with the width it got; a longer translation would be
    // cut off without failing the text check above.
    QVERIFY(book->label()->sizeHint().width() <= book->label()->width());
    // Start keeps its word and its place.
    QCOMPARE(start->label()->text(), QStringLiteral("Start"));
    QCOMPARE(f.text("lblTitle1"), language == QLatin1String("pl") ? QStringLiteral("Kliknij ->")
                                                                  : QStringLiteral("Click to"));

    FormFixture::click(book);
    QVERIFY(onBook(f));
    QCOMPARE(f.text("lblBookTitle"), title);
    QVERIFY(f.errors.isEmpty());
}

void TestBookScreen::leavingTheBook_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("back arrow") << "arrow";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Back key") << "back";
}

// Goes through the book twice. The first visit leaves it in the row's way; the second sets the
// on-screen keyboard as visible and expects the same key to leave the book open.
void TestBookScreen::leavingTheBook() {
    QFETCH(QString, how);
    FormFixture f;
    FormFixture::click(f.find<SoftButton>("btnBook"));
    QVERIFY(onBook(f));
    // Keys go to the focused widget, so the book has to give focus to something visible as it
    // opens, or Escape and Back would have no receiver.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && focused->isVisible());
    if (how == QLatin1String("arrow")) {
        FormFixture::click(f.button("btnBookBack"));
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(focused, Qt::Key_Escape);
    } else {
        // Just the release of the Back key is sent, with no press before it, so this row passes
        // only if the release alone is enough to leave the book.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        QApplication::sendEvent(focused, &release);
    }
    QVERIFY(onStart(f));
    // With the on-screen keyboard up, Back only closes the keyboard.
    FormFixture::click(f.find<SoftButton>("btnBook"));
    // The fixture's flag makes the form believe the keyboard is up; no real keyboard is needed on
    // a desktop.
    f.keyboardVisible = true;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(onBook(f));
}

// Walks the tab order from the drawer button to Start and then to the book, and opens the book
// with Space, so no mouse is needed. A widget put between them in the tab order breaks this test.
void TestBookScreen::keyboardReachesTheBook() {
    FormFixture f;
    // Tab from the drawer reaches Start first, as before; the book is next.
    f.button("SpeedButton12")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Rectangle15"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnBook"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(onBook(f));
}

// Guards against the two neighbouring buttons being wired to the same tab: Start must still lead
// to TabItem1.
void TestBookScreen::startButtonStillOpensTheCalculator() {
    FormFixture f;
    FormFixture::click(f.find<SoftButton>("Rectangle15"));
    QCOMPARE(f.find<QStackedWidget>("TabControl1")->currentWidget(), f.find<QWidget>("TabItem1"));
    QVERIFY(f.find<QWidget>("TabItem1")->isVisible());
}

// Litres of 0 means that no volume is expected in the book. The keyboard row types a name alone,
// so it expects kind 0, the form's starting choice, and a list line without a volume. Day 0 is the
// day the batch was started.
void TestBookScreen::newBatchIsStoredAndListed_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<double>("litres");
    QTest::addColumn<QString>("line");
    QTest::newRow("en by mouse") << "en" << false << 1 << "23.5" << 23.5
                                 << QString::fromUtf8(
                                        "Riesling · white wine\n23.5 l · day 0 · no reading yet");
    QTest::newRow("pl by mouse") << "pl" << false << 4 << "12,5" << 12.5
                                 << QString::fromUtf8("Riesling · miód pitny\n12,5 l · dzień 0 · "
                                                      "jeszcze bez pomiaru");
    QTest::newRow("en by keys") << "en" << true << 0 << "" << 0.0
                                << QString::fromUtf8("Riesling · red wine\nday 0 · no reading yet");
}

// The mouse path fills the whole form, while the keyboard path types a name and saves with Return.
// Both then meet the same checks, first on the list and then in the file.
void TestBookScreen::newBatchIsStoredAndListed() {
    QFETCH(QString, language);
    QFETCH(bool, keyboard);
    QFETCH(int, kind);
    QFETCH(QString, volume);
    QFETCH(double, litres);
    QFETCH(QString, line);
    useLanguage(language);
    FormFixture f(language == QLatin1String("pl") ? Comma : Point);
    openBook(f);
    QCOMPARE(f.text("lblNoBatches").isEmpty(), false);
    QVERIFY(f.find<QWidget>("lblNoBatches")->isVisible());
    if (keyboard) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the list, then New
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnNewBatch"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Opening the form moves the focus to the name, so typing can start without another Tab.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edtBatchName"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Riesling"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        FormFixture::click(f.find<SoftButton>("btnNewBatch"));
        auto* name = f.find<QLineEdit>("edtBatchName");
        FormFixture::click(name);
        QTest::keyClicks(name, QStringLiteral("Riesling"));
        choose(f.find<QComboBox>("cmbBatchKind"), kind);
        auto* litresEdit = f.find<QLineEdit>("edtBatchVolume");
        FormFixture::click(litresEdit);
        QTest::keyClicks(litresEdit, volume);
        // The date is left untouched: the form must offer the current day of the test's clock, and
        // the stored start is checked against it below.
        QCOMPARE(f.find<QDateEdit>("dteBatchStarted")->date(), Harvest.date());
        FormFixture::click(f.find<SoftButton>("btnSaveBatch"));
    }
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    // The whole list is compared, so an extra or doubled row fails as well as a wrong text.
    QCOMPARE(rows(f), QStringList{line});
    QVERIFY(f.find<QWidget>("lblNoBatches")->isHidden());
    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    const std::vector<orvelo::Batch> batches = store.Batches();
    QCOMPARE(batches.size(), size_t(1));
    QCOMPARE(QString::fromStdString(batches[0].name), QStringLiteral("Riesling"));
    QCOMPARE(int(batches[0].kind), kind);
    QCOMPARE(QString::fromStdString(orvelo::DayText(batches[0].started)),
             QStringLiteral("2026-09-20"));
    // An empty volume must be stored as absent and not as 0, and the value is dereferenced only
    // when one is expected.
    QCOMPARE(batches[0].litres.has_value(), litres > 0);
    if (litres > 0)
        QCOMPARE(double(*batches[0].litres), litres);
}

// Day 12 is counted from the 20th of September to the 2nd of October: ten days to the end of the
// month, then two more. Batch names stay as typed in both languages, while kinds, states and
// decimal separators follow the language.
void TestBookScreen::listShowsOpenFirstWithTheirFigures_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("en") << "en"
                        << QStringList{QString::fromUtf8("Riesling · white wine\n21 l · day 12 · "
                                                         "1.010 SG, pH 3.4, free SO₂ 28 mg/l"),
                                       QString::fromUtf8("Cherry 2025 · fruit wine · closed\n10 l "
                                                         "· day 427 · no reading yet")};
    QTest::newRow("pl") << "pl"
                        << QStringList{QString::fromUtf8("Riesling · wino białe\n21 l · dzień 12 · "
                                                         "1,010 SG, pH 3,4, wolne SO₂ 28 mg/l"),
                                       QString::fromUtf8("Cherry 2025 · wino owocowe · zamknięty\n"
                                                         "10 l · dzień 427 · jeszcze bez pomiaru")};
}

// 2025-08-01 to 2026-10-02 is 427 days (365 to 2026-08-01, then 31 + 31).
void TestBookScreen::listShowsOpenFirstWithTheirFigures() {
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    useLanguage(language);
    FormFixture f(language == QLatin1String("pl") ? Comma : Point);
    writeCellar(f.bookPath());
    // The clock is given to the screen, so the day counts do not depend on when the test is run.
    openBook(f, QDateTime(QDate(2026, 10, 2), QTime(8, 0)));
    QCOMPARE(rows(f), lines);
    auto* list = f.find<QListWidget>("lstBatches");
    // The first row is current as soon as the screen opens, which is why the buttons can be
    // checked before anything is selected.
    QCOMPARE(list->currentRow(), 0);
    // The screen reader hears the two lines as one.
    QVERIFY(!list->item(0)->data(Qt::AccessibleTextRole).toString().contains('\n'));
    QVERIFY(f.find<SoftButton>("btnCloseBatch")->isEnabled());
    // Moving to the closed batch must update the buttons: closing makes no sense twice, but a
    // closed batch can still be deleted.
    list->setCurrentRow(1);
    QVERIFY(!f.find<SoftButton>("btnCloseBatch")->isEnabled()); // closed already
    QVERIFY(f.find<SoftButton>("btnDeleteBatch")->isEnabled());
}

// One batch goes through all three changes in turn, so the steps depend on each other: the renamed
// Riesling is the one closed, and then the one deleted.
void TestBookScreen::renameCloseAndDelete() {
    FormFixture f;
    writeCellar(f.bookPath());
    QStringList asked;
    bool answer = false;
    BookScreen* screen = openBook(f);
    // Replaces the question to the user by a callback that notes the text and returns answer. Both
    // locals are captured by reference, so changing answer later changes the next reply.
    screen->setConfirm([&](const QString& question) {
        asked << question;
        return answer;
    });
    auto* list = f.find<QListWidget>("lstBatches");
    QCOMPARE(list->currentRow(), 0); // Riesling

    FormFixture::click(f.find<SoftButton>("btnRenameBatch"));
    auto* name = f.find<QLineEdit>("edtBatchName");
    QCOMPARE(name->text(), QStringLiteral("Riesling"));
    // New and rename share a form; for a rename the volume is hidden, as only the name is being
    // changed.
    QVERIFY(f.find<QWidget>("edtBatchVolume")->isHidden());
    QTest::keyClicks(name, QStringLiteral("Riesling Auslese")); // replaces the selected name
    FormFixture::click(f.find<SoftButton>("btnSaveBatch"));
    QVERIFY(rows(f).at(0).startsWith(QStringLiteral("Riesling Auslese ·")));

    FormFixture::click(f.find<SoftButton>("btnCloseBatch"));
    // Both closed now, in the book's order.
    QVERIFY(rows(f).at(0).startsWith(QStringLiteral("Cherry 2025 ·")));
    QVERIFY(rows(f).at(1).contains(QStringLiteral("Riesling Auslese · white wine · closed")));

    // Closing changed the order of the list, so the batch is selected again by its new row before
    // it is deleted.
    list->setCurrentRow(1);
    FormFixture::click(f.find<SoftButton>("btnDeleteBatch"));
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.at(0).contains(QStringLiteral("Riesling Auslese")));
    QCOMPARE(rows(f).size(), 2); // not deleted on No
    // The same click now gets a Yes. The first one proved that the question comes before the
    // deletion and that No leaves both rows in place.
    answer = true;
    FormFixture::click(f.find<SoftButton>("btnDeleteBatch"));
    QCOMPARE(rows(f).size(), 1);
    QVERIFY(f.errors.isEmpty());
    // The list could be right while the file is not, so the surviving batch is looked up in the
    // book as well.
    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    QCOMPARE(store.Batches().size(), size_t(1));
    QCOMPARE(QString::fromStdString(store.Batches()[0].name), QStringLiteral("Cherry 2025"));
}

namespace {

// Every stored field of a batch and its entries, as one text to compare.
QString recordText(const orvelo::Batch& batch, const std::vector<orvelo::BookEntry>& entries) {
    // Writes "-" for an absent figure, which keeps it distinct from a stored 0. Seventeen
    // significant digits are enough to tell any two different doubles apart.
    const auto figure = [](const std::optional<orvelo::Extended>& value) {
        return value ? QString::number(double(*value), 'g', 17) : QStringLiteral("-");
    };
    QStringList parts{QString::fromStdString(batch.uid),
                      QString::fromStdString(batch.name),
                      QString::number(int(batch.kind)),
                      QString::number(batch.started),
                      figure(batch.litres),
                      QString::number(batch.closed),
                      QString::fromStdString(batch.note)};
    for (const orvelo::BookEntry& e : entries)
        parts << QString::fromStdString(e.uid) << QString::number(int(e.kind))
              << QString::number(e.at) << QString::fromStdString(e.note)
              << (e.scale ? QString::number(int(*e.scale)) : QStringLiteral("-"))
              << figure(e.mustWeight) << figure(e.celsius) << figure(e.ph) << figure(e.acidity)
              << figure(e.freeSo2) << QString::fromStdString(e.what) << figure(e.amount)
              << QString::fromStdString(e.unit) << figure(e.so2Target)
              << QString::fromStdString(e.target) << QString::fromStdString(e.inputs)
              << figure(e.litres);
    return parts.join(QLatin1Char('|'));
}

// Opens the book afresh at each call and finds the batch by name, so it can be called before the
// deletion and after the undo without relying on an id that may have changed.
QString storedRiesling(const QString& path) {
    const CellarBookStore store(path, CellarBookStore::Access::Read);
    const orvelo::Batch batch = store.FindBatch(QStringLiteral("Riesling"));
    return recordText(batch, store.Entries(batch.id));
}

// What `orvelocalc book export Riesling --json` prints for the book, run in the window's language
// (it installs its own).
QString exportedByOrvelocalc(const QString& path, const QString& language) {
    // Runs the command line tool inside the test process with a decimal point in both languages.
    // If the command fails, its error text is returned instead of an empty string, so a failed
    // comparison shows the reason.
    const orvelo::cli::Outcome outcome = orvelo::cli::Run(
        {QStringLiteral("book"), QStringLiteral("export"), QStringLiteral("Riesling"),
         QStringLiteral("--json"), QStringLiteral("--book"), path},
        orvelo::cli::Defaults{language, '.'});
    return outcome.status == orvelo::cli::ExitOk ? QString::fromStdString(outcome.out)
                                                 : QString::fromStdString(outcome.err);
}

} // namespace

void TestBookScreen::deletedBatchComesBackWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("en by mouse") << "en" << false << QString::fromUtf8("Deleted “Riesling”.")
                                 << "Undo"
                                 << "Undo the deletion of Riesling";
    QTest::newRow("pl by keys") << "pl" << true << QString::fromUtf8("Usunięto „Riesling”.")
                                << "Cofnij"
                                << QString::fromUtf8("Cofnij usunięcie nastawu Riesling");
}

// The batch and every entry back as they were, uids and all, where `orvelocalc book` finds them.
void TestBookScreen::deletedBatchComesBackWhole() {
    QFETCH(QString, language);
    QFETCH(bool, keyboard);
    QFETCH(QString, said);
    QFETCH(QString, label);
    QFETCH(QString, name);
    useLanguage(language);
    FormFixture f(language == QLatin1String("pl") ? Comma : Point);
    writeCellar(f.bookPath());
    // The record and the export are both taken before the screen opens, as the state the undo has
    // to bring back.
    const QString stored = storedRiesling(f.bookPath());
    const QString exported = exportedByOrvelocalc(f.bookPath(), language);
    // Makes sure that the export worked and holds real content. Without this, two identical error
    // texts would compare equal at the end and the test would pass for nothing.
    QVERIFY(exported.contains(QStringLiteral("KALDA")));
    BookScreen* screen = openBook(f);
    screen->setConfirm([](const QString&) { return true; });
    const QStringList lines = rows(f);
    auto* undo = f.find<SoftButton>("btnUndoDelete");
    QVERIFY(!undo->isVisible());
    FormFixture::click(f.find<SoftButton>("btnDeleteBatch")); // the first, Riesling
    QCOMPARE(rows(f), lines.mid(1));
    QVERIFY(undo->isVisible());
    QCOMPARE(f.text("lblUndoDelete"), said);
    QCOMPARE(undo->label()->text(), label);
    QCOMPARE(undo->accessibleName(), name);
    // The batch is really gone from the file while Undo is offered; the deletion is not merely put
    // off until the offer ends.
    QCOMPARE(CellarBookStore(f.bookPath(), CellarBookStore::Access::Read).Batches().size(),
             size_t(1));
    if (keyboard) {
        // After a deletion the focus is on the list, and Undo is the next stop, so it can be
        // reached with one Tab and pressed with Space.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lstBatches"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), undo);
        QTest::keyClick(undo, Qt::Key_Space);
    } else {
        FormFixture::click(undo);
    }
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    // Undo can be used once: with the batch back there is nothing left to offer.
    QVERIFY(!undo->isVisible());
    QCOMPARE(rows(f), lines);
    // The restored batch is back in its old row and is the current one.
    QCOMPARE(f.find<QListWidget>("lstBatches")->currentRow(), 0);
    QCOMPARE(storedRiesling(f.bookPath()), stored);
    QCOMPARE(exportedByOrvelocalc(f.bookPath(), language), exported);
}

// The row names what is done after a deletion. Looking at a batch changes nothing and keeps the
// offer; a change to the book, or leaving it, ends it.
void TestBookScreen::undoLastsUntilTheNextChange_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("opening a batch and back") << "look";
    QTest::newRow("closing a batch") << "close";
    QTest::newRow("a new batch") << "new";
    QTest::newRow("a note added") << "note";
    QTest::newRow("leaving the book") << "leave";
}

void TestBookScreen::undoLastsUntilTheNextChange() {
    QFETCH(QString, then);
    FormFixture f;
    writeCellar(f.bookPath());
    BookScreen* screen = openBook(f);
    screen->setConfirm([](const QString&) { return true; });
    auto* list = f.find<QListWidget>("lstBatches");
    // The closed Cherry is the one deleted, so the batch that remains is the open Riesling, which
    // can then be closed, opened or given a note.
    list->setCurrentRow(1); // Cherry 2025
    FormFixture::click(f.find<SoftButton>("btnDeleteBatch"));
    auto* undo = f.find<SoftButton>("btnUndoDelete");
    QVERIFY(undo->isVisible());
    if (then == QLatin1String("close")) {
        FormFixture::click(f.find<SoftButton>("btnCloseBatch"));
    } else if (then == QLatin1String("new")) {
        FormFixture::click(f.find<SoftButton>("btnNewBatch"));
        QTest::keyClicks(f.find<QLineEdit>("edtBatchName"), QStringLiteral("Merlot"));
        FormFixture::click(f.find<SoftButton>("btnSaveBatch"));
    } else if (then == QLatin1String("leave")) {
        // Goes to the start page and into the book again, so the check at the end looks at the
        // book screen itself. Otherwise a hidden screen alone would make Undo count as not
        // visible.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(f.find<QWidget>("layMain")->isVisible());
        FormFixture::click(f.find<SoftButton>("btnBook"));
    } else {
        // Looking and adding a note share this path; they differ only in the note, so the result
        // shows that the change ends the offer and not the opening of the batch.
        FormFixture::click(f.find<SoftButton>("btnOpenBatch"));
        if (then == QLatin1String("note")) {
            QTest::keyClicks(f.find<QLineEdit>("edtNote"), QStringLiteral("racked"));
            FormFixture::click(f.find<SoftButton>("btnAddNote"));
        }
        // Back to the list before the check, because isVisible is false for a widget whose page is
        // not showing.
        FormFixture::click(f.button("btnBookBack"));
    }
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    QCOMPARE(undo->isVisible(), then == QLatin1String("look"));
}

// A name of two spaces counts as no name. The second Riesling is turned down as a refused change,
// since the cellar already has one. In "2o" the last character is a letter. A volume of 0 is an
// error, whereas an empty one is accepted, as the keyboard row for new batches shows.
void TestBookScreen::refusedChangeLosesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("error");
    QTest::newRow("no name") << "  "
                             << "20"
                             << "A batch needs a name.";
    QTest::newRow("a name twice") << "Riesling"
                                  << "20"
                                  << "refused the change";
    QTest::newRow("not a number") << "Merlot"
                                  << "2o"
                                  << "'2o' is not a valid floating point value.";
    QTest::newRow("no volume") << "Merlot"
                               << "0"
                               << "A batch's volume is more than 0 l.";
}

void TestBookScreen::refusedChangeLosesNothing() {
    QFETCH(QString, name);
    QFETCH(QString, volume);
    QFETCH(QString, error);
    FormFixture f(Point, FormFixture::RealDialog);
    writeCellar(f.bookPath());
    openBook(f);
    FormFixture::click(f.find<SoftButton>("btnNewBatch"));
    QTest::keyClicks(f.find<QLineEdit>("edtBatchName"), name);
    QTest::keyClicks(f.find<QLineEdit>("edtBatchVolume"), volume);
    FormFixture::click(f.find<SoftButton>("btnSaveBatch"));
    // The window's own dialog is in use here, so the error may arrive after the click has
    // returned; QTRY keeps the event loop running until it does, and again until the dialog has
    // closed.
    QTRY_COMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors.at(0).contains(error), qPrintable(f.errors.at(0)));
    QTRY_COMPARE(f.dialogs->open, 0);
    // Still on the form, with what was typed.
    QVERIFY(f.find<QWidget>("pgBatchForm")->isVisible());
    QCOMPARE(f.find<QLineEdit>("edtBatchName")->text(), name);
    QCOMPARE(f.find<QLineEdit>("edtBatchVolume")->text(), volume);
    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    // The two batches written at the start and no more: the refused one left no row behind.
    QCOMPARE(store.Batches().size(), size_t(2));
    // Back leaves the form for the list, then the screen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape goes up one level at a time, from the form to the list and then to the start page, so
    // a single press cannot throw the user out of the book.
    QVERIFY(f.find<QWidget>("pgBatches")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(onStart(f));
}

void TestBookScreen::bookThatCannotServeIsLeftAlone_data() {
    QTest::addColumn<bool>("damaged");
    QTest::newRow("another program's file") << false;
    QTest::newRow("a damaged book") << true;
}

// Another program's file, or a book whose pages are overwritten, where the book should be: said,
// and not changed by reading or by a refused new batch.
void TestBookScreen::bookThatCannotServeIsLeftAlone() {
    QFETCH(bool, damaged);
    FormFixture f;
    // Plain text, which no SQLite file can begin with. For the damaged row it is replaced by the
    // bytes of a real book, and in both cases it is kept to compare with the file at the end.
    QByteArray text("name;volume\nRiesling;23\n");
    if (damaged) {
        writeCellar(f.bookPath());
        QFile file(f.bookPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        text = file.readAll();
        // More than three pages of 4096 bytes, so there are data pages to overwrite after the
        // first one. A book of one page would come through undamaged and the row would test
        // nothing.
        QVERIFY(text.size() > 3 * 4096);
        // Every page after the first (the header and the schema) overwritten.
        text.replace(4096, text.size() - 4096, QByteArray(text.size() - 4096, '\xA5'));
    }
    {
        // WriteOnly empties the file first. The inner block closes it, and so flushes it, before
        // the screen opens the same path.
        QFile file(f.bookPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    openBook(f);
    QVERIFY(onBook(f));
    // One error for opening the screen, not one for each query that could not be answered. This
    // fixture has no real dialog, so the count is compared at once.
    QCOMPARE(f.errors.size(), 1);
    // The last part of the path is the file name; the message has to say which file is meant.
    QVERIFY2(f.errors.at(0).contains(f.bookPath().section('/', -1)), qPrintable(f.errors.at(0)));
    QCOMPARE(rows(f), QStringList());
    // A new batch is tried on purpose, since writing is where a file that is not a book could be
    // overwritten or set up anew.
    FormFixture::click(f.find<SoftButton>("btnNewBatch"));
    QTest::keyClicks(f.find<QLineEdit>("edtBatchName"), QStringLiteral("Merlot"));
    FormFixture::click(f.find<SoftButton>("btnSaveBatch"));
    QCOMPARE(f.errors.size(), 2);
    // The form keeps the typed name after the refusal, so the user does not have to enter it
    // again.
    QCOMPARE(f.find<QLineEdit>("edtBatchName")->text(), QStringLiteral("Merlot"));
    QFile file(f.bookPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, so even a rewritten header or a repaired page would be noticed.
    QCOMPARE(file.readAll(), text);
}

// %1 stands for the book's full path. The final full stop is missing here because the test adds it
// when it compares.
void TestBookScreen::refusalNamesTheBookAsTheWindowDoes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("en") << "en"
                        << "The file %1 is not an Orvelo book; it was left as it is";
    QTest::newRow("pl") << "pl"
                        << "Plik %1 nie jest dziennikiem Orvelo; pozostawiono go bez zmian";
}

// The book's refusals come from the texts `orvelocalc book` prints; in Polish both call it a
// "dziennik", as the Book button does.
void TestBookScreen::refusalNamesTheBookAsTheWindowDoes() {
    QFETCH(QString, language);
    QFETCH(QString, message);
    useLanguage(language);
    FormFixture f;
    {
        // The block closes the file before the book is opened, so its text is on disk by then.
        QFile file(f.bookPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("name;volume\nRiesling;23\n");
    }
    openBook(f);
    QCOMPARE(f.errors.size(), 1);
    // The whole sentence must match, with the path in the platform's own separators, so on Windows
    // it is expected with backslashes although Qt keeps it with slashes.
    QCOMPARE(f.errors.at(0),
             message.arg(QDir::toNativeSeparators(f.bookPath())) + QLatin1Char('.'));
}

// Gives the tests their own main and application object. The .moc include below has to stay,
// because the class with Q_OBJECT is defined in this .cpp file and its meta-object code is
// compiled from here.
QTEST_MAIN(TestBookScreen)
#include "tst_bookscreen.moc"
