// A batch's timeline on the book screen: its entries in time order, and a reading or a note
// added in place, by mouse and keys, in both languages, over a book file of the test's own.

#include "bookfixture.h"

// Qt Test calls each slot that has a matching _data slot once per row of that table, and cleanup
// after each of those runs. Every test builds its own FormFixture and writes the cellar afresh
// into that fixture's book path, so no row depends on entries another row added. The tests check
// an action twice where it matters: on the screen through the list rows and fields, and in the
// file through a second CellarBookStore.
class TestBookTimeline : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void timelineShowsEntriesInTimeOrder_data();
    void timelineShowsEntriesInTimeOrder();
    void openButtonOpensTheSelectedBatch_data();
    void openButtonOpensTheSelectedBatch();
    void readingAndNoteAreAddedInPlace_data();
    void readingAndNoteAreAddedInPlace();
    void refusedEntryKeepsWhatWasTyped_data();
    void refusedEntryKeepsWhatWasTyped();
    void correctionIsNamedForTheScreenReader_data();
    void correctionIsNamedForTheScreenReader();
    void entryIsCorrectedInPlace_data();
    void entryIsCorrectedInPlace();
    void cancelledCorrectionChangesNothing_data();
    void cancelledCorrectionChangesNothing();
    void refusedCorrectionKeepsWhatWasTyped_data();
    void refusedCorrectionKeepsWhatWasTyped();
};

namespace {

// The Riesling's timeline, with a note and a Brix reading after its entries: reading, racking,
// addition, reading, note, Brix reading, in that order.
void openRiesling(FormFixture& f) {
    // The order here matters: the cellar is written first because the two extra entries are
    // attached to a batch that must already exist, and the screen is opened last so that it loads
    // all six entries. Tests that call this address entries by row, 0 to 5, so a new entry placed
    // earlier in time would shift their numbers.
    writeCellar(f.bookPath());
    {
        // The inner block ends the writing store before the screen opens the same file.
        CellarBookStore store(f.bookPath(), CellarBookStore::Access::Write);
        orvelo::BookEntry note;
        note.kind = orvelo::EntryKind::Note;
        // Both added moments lie after the cellar's last entry, 2026-09-30 18:00, so the note
        // becomes row 4 and the Brix reading row 5 once the entries are in time order.
        note.at = *orvelo::ParseMoment("2026-10-01T09:00");
        note.note = "cloudy";
        const long long id = store.FindBatch(QStringLiteral("Riesling")).id;
        store.AddEntry(id, note);
        orvelo::BookEntry brix;
        brix.kind = orvelo::EntryKind::Reading;
        brix.at = *orvelo::ParseMoment("2026-10-01T10:00");
        // The scale has to be set along with the number: 22.5 is a Brix value here, while the
        // cellar's own readings are shown as gravities such as 1.010 SG.
        brix.scale = orvelo::Brix;
        brix.mustWeight = 22.5;
        store.AddEntry(id, brix);
    }
    openBook(f);
    // The key goes to whichever widget has the focus, which after openBook is the batch list with
    // the Riesling as its current row. Return there opens the timeline.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Reads the entries back from the file through a store of its own, so a test compares what was
// saved and not what the form holds in memory. Sorting makes the index the same as the timeline
// row, which is why callers can use entries[row].
std::vector<orvelo::BookEntry> rieslingEntries(const FormFixture& f) {
    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    std::vector<orvelo::BookEntry> entries =
        store.Entries(store.FindBatch(QStringLiteral("Riesling")).id);
    orvelo::SortEntries(entries);
    return entries;
}

// Chooses the entry in the timeline and starts its correction by Edit, Return or a double click.
void startCorrection(FormFixture& f, int row, const QString& how) {
    auto* list = f.find<QListWidget>("lstTimeline");
    // Edit and Return act on the current row, so it is set before either. The double click names
    // its row by position as well.
    list->setCurrentRow(row);
    if (how == QLatin1String("button")) {
        FormFixture::click(f.find<SoftButton>("btnEditEntry"));
    } else if (how == QLatin1String("Return")) {
        // The list needs the focus to be in the state a user would have it in when pressing Return
        // on a row.
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        // visualItemRect answers in the viewport's coordinates, while the click is sent to the
        // window, so the point is carried over by inWindow. Sending it to the window lets Qt find
        // the widget under it as it does for a real mouse.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseDClick(f.form->windowHandle(), Qt::LeftButton, {},
                           FormFixture::inWindow(list->viewport(), at));
    }
}

// Empties the field with Backspace before typing, because typing an empty text sends no keys at
// all. Without that step the "no volume" row, which types nothing over 21, would leave 21 standing
// and the refusal would never come.
void retypeField(FormFixture& f, const QString& name, const QString& text) {
    auto* edit = f.find<QLineEdit>(name.toLatin1().constData());
    FormFixture::click(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

// The language source is set on the form's class and not on one form, so it would outlast the
// fixture and reach the next row. An empty source puts it back.
void TestBookTimeline::cleanup() {
    TfrmOrvelo::setLanguageSource({});
}

// Tells the start screen from the tab pages. isHidden looks at the widget's own state and ignores
// its parents, so the answer concerns these two widgets and not whether the window itself is on
// screen.
static bool onStart(const FormFixture& f) {
    return !f.find<QWidget>("layMain")->isHidden() &&
           f.find<QStackedWidget>("TabControl1")->isHidden();
}

void TestBookTimeline::timelineShowsEntriesInTimeOrder_data() {
    QTest::addColumn<QString>("language");
    // Each expected row is two lines of text in one list item: moment and kind, then the figures
    // and, after a middle dot, the note.
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("en") << "en"
                        << QStringList{
                               QString::fromUtf8("2026-09-20 11:00 · reading\n1.085 SG"),
                               QString::fromUtf8("2026-09-28 09:00 · racking\n21 l after it"),
                               QString::fromUtf8("2026-09-29 12:00 · addition\nKALDA 4.5 g for 30 "
                                                 "mg/l of free SO₂ · topped up after racking; "
                                                 "the wine was tasted and it smelled…"),
                               QString::fromUtf8("2026-09-30 18:00 · reading\n1.010 SG, pH 3.4, "
                                                 "free SO₂ 28 mg/l")};
    // The Polish rows change the kinds, the words around the figures and the decimal sign. The
    // moment keeps its form, and the addition's note stays as it is stored and ends at the same
    // word with an ellipsis.
    QTest::newRow("pl") << "pl"
                        << QStringList{
                               QString::fromUtf8("2026-09-20 11:00 · pomiar\n1,085 SG"),
                               QString::fromUtf8("2026-09-28 09:00 · zlanie\n21 l po zlaniu"),
                               QString::fromUtf8("2026-09-29 12:00 · dodatek\nKALDA 4,5 g na 30 "
                                                 "mg/l wolnego SO₂ · topped up after racking; "
                                                 "the wine was tasted and it smelled…"),
                               QString::fromUtf8("2026-09-30 18:00 · pomiar\n1,010 SG, pH 3,4, "
                                                 "wolne SO₂ 28 mg/l")};
}

void TestBookTimeline::timelineShowsEntriesInTimeOrder() {
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    useLanguage(language);
    // The decimal sign comes from the fixture's locale and the words from useLanguage, so both
    // have to be chosen to match the row.
    FormFixture f(language == QLatin1String("pl") ? Comma : Point);
    writeCellar(f.bookPath());
    openBook(f);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lstBatches"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the first batch, Riesling
    QVERIFY(f.find<QWidget>("pgTimeline")->isVisible());
    QCOMPARE(f.text("lblTimelineBatch"), QStringLiteral("Riesling"));
    // Comparing whole lists checks the count, the order and the text of the rows in one go.
    QCOMPARE(rows(f, "lstTimeline"), lines);
    QVERIFY(f.errors.isEmpty());
    // Back goes to the list first.
    FormFixture::click(f.button("btnBookBack"));
    // The first Back leaves the timeline for the batches and the second leaves the book, so one
    // click too few or too many would land on a different screen.
    QVERIFY(f.find<QWidget>("pgBatches")->isVisible());
    FormFixture::click(f.button("btnBookBack"));
    QVERIFY(onStart(f));
}

void TestBookTimeline::openButtonOpensTheSelectedBatch_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("en") << "en"
                        << "Open"
                        << "Open the batch's entries";
    QTest::newRow("pl") << "pl" << QString::fromUtf8("Otwórz")
                        << QStringLiteral("Otwórz wpisy nastawu");
}

// The closed batch, second in the list, so the button opens the one selected, not the first.
void TestBookTimeline::openButtonOpensTheSelectedBatch() {
    QFETCH(QString, language);
    QFETCH(QString, label);
    QFETCH(QString, name);
    useLanguage(language);
    FormFixture f;
    // The pointer is fetched once and used across both openings of the book, so the button must be
    // the same object after the screen has been left and entered again.
    auto* open = f.find<SoftButton>("btnOpenBatch");
    openBook(f);
    QVERIFY(!open->isEnabled()); // no book yet, so nothing to open
    // The cellar is written while the book screen is closed. Opening it again is what must load
    // the new batches and enable the button.
    FormFixture::click(f.button("btnBookBack"));
    writeCellar(f.bookPath());
    openBook(f);
    QCOMPARE(open->label()->text(), label);
    // The accessible name says what the short label leaves out, since a screen reader gives it
    // without the list beside it.
    QCOMPARE(open->accessibleName(), name);
    QVERIFY(open->isVisible() && open->isEnabled());
    // Sharing a parent with the New batch button is how the test checks that the two stand in the
    // same group of controls.
    QCOMPARE(open->parentWidget(), f.find<SoftButton>("btnNewBatch")->parentWidget());
    auto* batches = f.find<QListWidget>("lstBatches");
    // Item 1 is the second batch. The click selects it without opening it, so the timeline that
    // follows can only come from the button and the selection it reads.
    FormFixture::click(batches->viewport(), batches->visualItemRect(batches->item(1)).center());
    FormFixture::click(open);
    QVERIFY(f.find<QWidget>("pgTimeline")->isVisible());
    QCOMPARE(f.text("lblTimelineBatch"), QStringLiteral("Cherry 2025"));
    QVERIFY(f.errors.isEmpty());
}

void TestBookTimeline::readingAndNoteAreAddedInPlace_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("gravity");
    QTest::addColumn<QString>("celsius"); // empty: left as it starts, 20 °C
    // The temperature expected in the file. A row that leaves the field alone expects 20.0, so the
    // default must be stored as a real value and not left out.
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("ph");
    // The temperature is written into the line when it differs from 20 °C: the first row shows no
    // temperature, the second "przy 17,5 °C" and the third "at 30 °C".
    QTest::addColumn<QString>("reading");
    QTest::newRow("en") << "en"
                        << "0.996" << QString() << 20.0 << "3.5"
                        << QString::fromUtf8("2026-10-02 08:15 · reading\n0.996 SG, pH 3.5");
    QTest::newRow("pl") << "pl"
                        << "0,996"
                        << "17,5" << 17.5 << "3,5"
                        << QString::fromUtf8(
                               "2026-10-02 08:15 · pomiar\n0,996 SG przy 17,5 °C, pH 3,5");
    QTest::newRow("en, warm cellar")
        << "en"
        << "1.040"
        << "30" << 30.0 << "3.3"
        << QString::fromUtf8("2026-10-02 08:15 · reading\n1.040 SG at 30 °C, pH 3.3");
}

void TestBookTimeline::readingAndNoteAreAddedInPlace() {
    QFETCH(QString, language);
    QFETCH(QString, gravity);
    QFETCH(QString, celsius);
    QFETCH(double, stored);
    QFETCH(QString, ph);
    QFETCH(QString, reading);
    useLanguage(language);
    FormFixture f(language == QLatin1String("pl") ? Comma : Point);
    writeCellar(f.bookPath());
    // The moment passed in stands in for the present, so the new reading is expected at 2026-10-02
    // 08:15 whatever day the test runs. It is later than the cellar's entries, which puts the
    // reading last.
    openBook(f, QDateTime(QDate(2026, 10, 2), QTime(8, 15)));
    auto* batches = f.find<QListWidget>("lstBatches");
    const QPoint first = batches->visualItemRect(batches->item(0)).center();
    QTest::mouseDClick(f.form->windowHandle(), Qt::LeftButton, {},
                       FormFixture::inWindow(batches->viewport(), first));
    QVERIFY(f.find<QWidget>("pgTimeline")->isVisible());
    FormFixture::click(f.find<QLineEdit>("edtReadingGravity"));
    QTest::keyClicks(QApplication::focusWidget(), gravity);
    // Tab is used to move from gravity to temperature to pH, so this walk also fixes the order of
    // the fields. The pH is typed into whatever has the focus after the second Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edtReadingCelsius"));
    QCOMPARE(f.find<QLineEdit>("edtReadingCelsius")->text(), QStringLiteral("20"));
    // With no temperature given, nothing is typed and the 20 must survive the Tab through the
    // field.
    if (!celsius.isEmpty())
        QTest::keyClicks(QApplication::focusWidget(), celsius); // Tab selected the 20
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), ph);
    FormFixture::click(f.find<SoftButton>("btnAddReading"));
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    // The cellar's four entries and the new one.
    QCOMPARE(rows(f, "lstTimeline").size(), 5);
    QCOMPARE(rows(f, "lstTimeline").last(), reading);
    // After a reading is accepted the fields are ready for the next: gravity empty, temperature
    // back at 20 even when 17,5 or 30 was typed.
    QVERIFY(f.find<QLineEdit>("edtReadingGravity")->text().isEmpty());
    QCOMPARE(f.find<QLineEdit>("edtReadingCelsius")->text(), QStringLiteral("20"));

    auto* note = f.find<QLineEdit>("edtNote");
    FormFixture::click(note);
    QTest::keyClicks(note, QStringLiteral("bottled, 28 bottles"));
    // The note is added with Return, without its button, so both ways of adding an entry are used
    // in this test.
    QTest::keyClick(note, Qt::Key_Return);
    QCOMPARE(rows(f, "lstTimeline").size(), 6);
    // The leading line break in the comparison makes the note the whole second line of its row,
    // with nothing before it.
    QVERIFY(rows(f, "lstTimeline").last().endsWith(QStringLiteral("\nbottled, 28 bottles")));
    QVERIFY(note->text().isEmpty());
    // In the book, and the list's latest reading is the new one.
    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    const std::vector<orvelo::BookEntry> entries =
        store.Entries(store.FindBatch(QStringLiteral("Riesling")).id);
    QCOMPARE(entries.size(), size_t(6));
    // This list is used in the order the store gives it, without SortEntries. Index 4 must be the
    // new reading and index 5 the note added after it.
    const orvelo::BookEntry& added = entries[4];
    QVERIFY(added.kind == orvelo::EntryKind::Reading);
    QVERIFY(added.scale == orvelo::GravityEntry);
    QCOMPARE(double(*added.mustWeight), gravity.replace(',', '.').toDouble());
    QCOMPARE(double(*added.celsius), stored);
    // Escape leaves the timeline for the list of batches, whose rows the next check reads.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // section drops the first line, so "0.996 SG, pH 3.5" is what the batch's row must end with.
    // The note is the later entry, yet the row must still show the reading.
    QVERIFY(rows(f).at(0).endsWith(reading.section('\n', 1)));
}

void TestBookTimeline::refusedEntryKeepsWhatWasTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("error");
    QTest::newRow("gravity too high") << "edtReadingGravity"
                                      << "1.5"
                                      << "btnAddReading"
                                      << "A gravity is from 0.980 to 1.150 SG.";
    // The fixture here uses a decimal point, so "3,5" cannot be read as a number. It is refused by
    // its text and not by a range.
    QTest::newRow("comma in a point run") << "edtReadingPh"
                                          << "3,5"
                                          << "btnAddReading"
                                          << "'3,5' is not a valid floating point value.";
    QTest::newRow("temperature above the table")
        << "edtReadingCelsius"
        << "41"
        << "btnAddReading" << QString::fromUtf8("A reading's temperature is from 0 to 40 °C.");
    // Half a degree over the limit must be refused like a whole one. If the value were cut to
    // whole degrees before the check, 40.5 would pass as 40.
    QTest::newRow("temperature just above the table")
        << "edtReadingCelsius"
        << "40.5"
        << "btnAddReading" << QString::fromUtf8("A reading's temperature is from 0 to 40 °C.");
    QTest::newRow("SO2 too high") << "edtReadingSo2"
                                  << "450"
                                  << "btnAddReading"
                                  << QString::fromUtf8("Free SO₂ is from 0 to 400 mg/l.");
    // The temperature still holds its 20 in this row, so a temperature alone does not make a
    // reading.
    QTest::newRow("empty reading")
        << "edtReadingSo2"
        << ""
        << "btnAddReading" << QString::fromUtf8("A reading needs a gravity, a pH or a free SO₂.");
    // Three spaces count as no text, yet they must stay in the field after the refusal.
    QTest::newRow("empty note") << "edtNote"
                                << "   "
                                << "btnAddNote"
                                << "A note needs its text.";
}

void TestBookTimeline::refusedEntryKeepsWhatWasTyped() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, error);
    FormFixture f;
    writeCellar(f.bookPath());
    openBook(f);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto* edit = f.find<QLineEdit>(field.toLatin1().constData());
    FormFixture::click(edit);
    edit->selectAll(); // the temperature starts at 20
    // Typing replaces the selection. The row with an empty text sends no keys and relies on its
    // field being empty from the start.
    QTest::keyClicks(edit, typed);
    FormFixture::click(f.find<SoftButton>(button.toLatin1().constData()));
    // Comparing the whole list demands exactly one message, so a second one for the same mistake
    // would fail here.
    QCOMPARE(f.errors, QStringList{error});
    QCOMPARE(edit->text(), typed);
    // Neither the screen nor the file may have gained an entry; the file is read through a
    // separate store.
    QCOMPARE(rows(f, "lstTimeline").size(), 4);
    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    QCOMPARE(store.EntryCount(store.FindBatch(QStringLiteral("Riesling")).id), 4);
}

void TestBookTimeline::correctionIsNamedForTheScreenReader_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("named"); // control=label=accessible name
    QTest::newRow("en") << "en"
                        << QStringList{"btnEditEntry=Edit=Correct the chosen entry",
                                       "btnSaveEntry=Save=Save the corrected entry",
                                       "btnCancelEntry=Cancel=Cancel the correction",
                                       QString::fromUtf8("edtReadingCelsius=Temp., °C="
                                                         "Temperature read at, °C")};
    QTest::newRow("pl") << "pl"
                        << QStringList{"btnEditEntry=Popraw=Popraw wybrany wpis",
                                       "btnSaveEntry=Zapisz=Zapisz poprawiony wpis",
                                       QString::fromUtf8("btnCancelEntry=Anuluj=Anuluj poprawkę"),
                                       QString::fromUtf8("edtReadingCelsius=Temp., °C="
                                                         "Temperatura pomiaru, °C")};
}

// What the buttons say and what a screen reader hears, the temperature's caption shortened.
void TestBookTimeline::correctionIsNamedForTheScreenReader() {
    QFETCH(QString, language);
    QFETCH(QStringList, named);
    useLanguage(language);
    FormFixture f;
    openRiesling(f);
    // Row 3 is a reading, so its correction shows the temperature field that the table names.
    startCorrection(f, 3, QStringLiteral("button"));
    for (const QString& control : named) {
        // The three parts are split at the equals sign, so no label or name in the table may
        // contain one.
        const QStringList parts = control.split('=');
        auto* widget = f.find<QWidget>(parts.at(0).toLatin1().constData());
        // A SoftButton carries its own label. The temperature field's caption is a separate label,
        // so the other branch looks it up by a fixed name and fits that field alone.
        if (auto* button = qobject_cast<SoftButton*>(widget))
            QCOMPARE(button->label()->text(), parts.at(1));
        else
            QCOMPARE(f.text("lblReadingCelsius"), parts.at(1));
        QCOMPARE(widget->accessibleName(), parts.at(2));
    }
}

void TestBookTimeline::entryIsCorrectedInPlace_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("shown"); // field or caption=text as the correction starts
    QTest::addColumn<QStringList>("typed"); // field=text typed over it
    QTest::addColumn<QString>("line");
    // The rows are numbered as openRiesling leaves them: 0 reading, 1 racking, 2 addition, 3
    // reading, 4 note, 5 Brix reading. The field starts with 1.01 although the timeline writes
    // 1.010, and fields that are not retyped, such as the pH of 3.4, must come through the save
    // unchanged.
    QTest::newRow("reading en, Edit")
        << "en" << 3 << "button"
        << QStringList{"edtReadingGravity=1.01", "edtReadingCelsius=20", "edtReadingPh=3.4",
                       "edtReadingSo2=28", "edtNote="}
        << QStringList{"edtReadingGravity=1.012", "edtReadingSo2=26"}
        << QString::fromUtf8("2026-09-30 18:00 · reading\n1.012 SG, pH 3.4, free SO₂ 26 mg/l");
    // Retyping the temperature alone makes it appear in the line, as 25,5 is no longer the 20 that
    // is left out. The gravity is saved as it was loaded.
    QTest::newRow("reading pl, Return")
        << "pl" << 0 << "Return"
        << QStringList{"edtReadingGravity=1,085", "edtReadingCelsius=20", "edtReadingPh="}
        << QStringList{"edtReadingCelsius=25,5", "edtNote=klarowne"}
        << QString::fromUtf8("2026-09-20 11:00 · pomiar\n1,085 SG przy 25,5 °C · klarowne");
    // The target follows the amount in proportion: 30 mg/l × 9 / 4.5 = 60 mg/l. The typed note
    // replaces the long one entirely.
    QTest::newRow("addition en, double click")
        << "en" << 2 << "double click" << QStringList{"edtEntryAmount=4.5"}
        << QStringList{"edtEntryAmount=9", "edtNote=topped up"}
        // Twice the agent brings twice the free SO2.
        << QString::fromUtf8(
               "2026-09-29 12:00 · addition\nKALDA 9 g for 60 mg/l of free SO₂ · topped up");
    // With the amount untouched the target must stay at 30 mg/l, so changing a note may not
    // disturb the dose.
    QTest::newRow("addition pl, note only")
        << "pl" << 2 << "button" << QStringList{"edtEntryAmount=4,5"}
        << QStringList{"edtNote=po zlaniu"}
        << QString::fromUtf8(
               "2026-09-29 12:00 · dodatek\nKALDA 4,5 g na 30 mg/l wolnego SO₂ · po zlaniu");
    // The amount field serves rackings too, where it holds the litres left after it.
    QTest::newRow("racking pl, Edit")
        << "pl" << 1 << "button" << QStringList{"edtEntryAmount=21", "edtNote="}
        << QStringList{"edtEntryAmount=20,5"}
        << QString::fromUtf8("2026-09-28 09:00 · zlanie\n20,5 l po zlaniu");
    QTest::newRow("note en, Return") << "en" << 4 << "Return" << QStringList{"edtNote=cloudy"}
                                     << QStringList{"edtNote=cloudy; fined with bentonite"}
                                     << QString::fromUtf8("2026-10-01 09:00 · note\ncloudy; fined "
                                                          "with bentonite");
    // Read on its own scale, and corrected on it.
    QTest::newRow("Brix reading pl, Edit")
        << "pl" << 5 << "button"
        << QStringList{QString::fromUtf8("lblReadingGravity=Cukier w moszczu, °Bx"),
                       "edtReadingGravity=22,5"}
        << QStringList{"edtReadingGravity=21"}
        << QString::fromUtf8("2026-10-01 10:00 · pomiar\n21 °Bx");
}

// The entry keeps its number, uid and moment; the others are as they were.
void TestBookTimeline::entryIsCorrectedInPlace() {
    QFETCH(QString, language);
    QFETCH(int, row);
    QFETCH(QString, how);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QString, line);
    useLanguage(language);
    FormFixture f(language == QLatin1String("pl") ? Comma : Point);
    openRiesling(f);
    // The lines and the stored entries are both taken before the correction, as the baseline for
    // what must not change.
    const QStringList linesBefore = rows(f, "lstTimeline");
    const std::vector<orvelo::BookEntry> before = rieslingEntries(f);
    startCorrection(f, row, how);
    // While a correction is open, Save takes the place of the button that adds a reading; line by
    // line below, the same pair must swap back after saving.
    QVERIFY(f.find<SoftButton>("btnSaveEntry")->isVisible());
    QVERIFY(f.find<SoftButton>("btnAddReading")->isHidden());
    // The name is the part before the first equals sign and the text is everything after it, so
    // "edtNote=" expects an empty field. A control that is not a line edit is read as a label,
    // which the Brix row uses for the gravity caption.
    for (const QString& field : shown) {
        auto* control = f.find<QWidget>(field.section('=', 0, 0).toLatin1().constData());
        const auto* edit = qobject_cast<QLineEdit*>(control);
        QCOMPARE(edit ? edit->text() : qobject_cast<QLabel*>(control)->text(),
                 field.section('=', 1));
    }
    for (const QString& field : typed)
        retypeField(f, field.section('=', 0, 0), field.section('=', 1));
    // Return is pressed in the field retyped last, which still has the focus, so a correction can
    // be saved without leaving the keyboard.
    if (how == QLatin1String("Return"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        FormFixture::click(f.find<SoftButton>("btnSaveEntry"));
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    QVERIFY(f.find<SoftButton>("btnSaveEntry")->isHidden());
    QVERIFY(f.find<SoftButton>("btnAddReading")->isVisible());
    // The expected list is the old one with a single line replaced, so a change to any other row,
    // or to their order, fails the comparison.
    QStringList expected = linesBefore;
    expected[row] = line;
    QCOMPARE(rows(f, "lstTimeline"), expected);
    QCOMPARE(f.find<QListWidget>("lstTimeline")->currentRow(), row);
    const std::vector<orvelo::BookEntry> after = rieslingEntries(f);
    QCOMPARE(after.size(), before.size());
    // The moment does not change, so the corrected entry keeps its place in the sorted list and
    // one index serves both before and after.
    const size_t at = size_t(row);
    QCOMPARE(after[at].id, before[at].id);
    QCOMPARE(QString::fromStdString(after[at].uid), QString::fromStdString(before[at].uid));
    QCOMPARE(after[at].at, before[at].at);
    QVERIFY(after[at].kind == before[at].kind);
    // The fields for a new entry are as they were before the correction.
    QVERIFY(f.find<QLineEdit>("edtReadingGravity")->text().isEmpty());
    QCOMPARE(f.find<QLineEdit>("edtReadingCelsius")->text(), QStringLiteral("20"));
    QVERIFY(f.find<QLineEdit>("edtNote")->text().isEmpty());
}

void TestBookTimeline::cancelledCorrectionChangesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "button";
    QTest::newRow("Escape") << "Escape";
}

// What was being typed for a new reading comes back; the entry and the book stay as they were.
void TestBookTimeline::cancelledCorrectionChangesNothing() {
    QFETCH(QString, how);
    FormFixture f;
    openRiesling(f);
    const QStringList linesBefore = rows(f, "lstTimeline");
    // This draft of a new reading is typed before the correction starts. The correction uses the
    // same field, so the draft has to be kept aside and brought back.
    retypeField(f, QStringLiteral("edtReadingGravity"), QStringLiteral("0.998"));
    startCorrection(f, 3, QStringLiteral("button"));
    QCOMPARE(f.find<QLineEdit>("edtReadingGravity")->text(), QStringLiteral("1.01"));
    retypeField(f, QStringLiteral("edtReadingGravity"), QStringLiteral("1.111"));
    if (how == QLatin1String("button"))
        FormFixture::click(f.find<SoftButton>("btnCancelEntry"));
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(f.find<QWidget>("pgTimeline")->isVisible()); // Escape ends the correction first
    QVERIFY(f.find<SoftButton>("btnSaveEntry")->isHidden());
    // Three values pass through this one field: the draft 0.998, the entry's 1.01, then 1.111.
    // Cancelling must bring back the first and drop the last.
    QCOMPARE(f.find<QLineEdit>("edtReadingGravity")->text(), QStringLiteral("0.998"));
    QCOMPARE(rows(f, "lstTimeline"), linesBefore);
    // Read from the file: the abandoned 1.111 must not have reached it.
    QCOMPARE(double(*rieslingEntries(f)[3].mustWeight), 1.010);
    QVERIFY(f.errors.isEmpty());
}

void TestBookTimeline::refusedCorrectionKeepsWhatWasTyped_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    QTest::newRow("gravity too low") << 3 << "edtReadingGravity"
                                     << "0.5"
                                     << "A gravity is from 0.980 to 1.150 SG.";
    // The Brix entry is typed on its own scale, but the limits are those of gravity, so the
    // message gives the value in °Bx and the range in SG.
    QTest::newRow("Brix beyond must")
        << 5 << "edtReadingGravity"
        << "60"
        << QString::fromUtf8("The must weight 60 °Bx is outside 0.980 to 1.150 in "
                             "gravity.");
    QTest::newRow("temperature too high")
        << 0 << "edtReadingCelsius"
        << "45" << QString::fromUtf8("A reading's temperature is from 0 to 40 °C.");
    QTest::newRow("no amount") << 2 << "edtEntryAmount"
                               << "0"
                               << "An addition's amount is more than 0.";
    // An empty amount is answered with the message for a volume that is not more than 0, not with
    // one about unreadable text.
    QTest::newRow("no volume") << 1 << "edtEntryAmount"
                               << ""
                               << "The volume after a racking is more than 0 l.";
    QTest::newRow("note emptied") << 4 << "edtNote"
                                  << " "
                                  << "A note needs its text.";
}

void TestBookTimeline::refusedCorrectionKeepsWhatWasTyped() {
    QFETCH(int, row);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    FormFixture f;
    openRiesling(f);
    const QStringList linesBefore = rows(f, "lstTimeline");
    startCorrection(f, row, QStringLiteral("button"));
    retypeField(f, field, typed);
    // Each row breaks one rule, so one message is expected, and the correction must stay open with
    // the text still there to be mended.
    FormFixture::click(f.find<SoftButton>("btnSaveEntry"));
    QCOMPARE(f.errors, QStringList{error});
    QVERIFY(f.find<SoftButton>("btnSaveEntry")->isVisible());
    QCOMPARE(f.find<QLineEdit>(field.toLatin1().constData())->text(), typed);
    QCOMPARE(rows(f, "lstTimeline"), linesBefore);
    // Refusing a correction may not add an entry or remove one: the four from the cellar and the
    // two from openRiesling remain.
    QCOMPARE(rieslingEntries(f).size(), size_t(6));
}

// Supplies main with the application object the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestBookTimeline)
#include "tst_booktimeline.moc"
