// The book screen's export: a batch or the whole book to a CSV file chosen in the save dialog,
// the same file `orvelocalc book export --csv` writes, handed to the system to open.

#include "bookfixture.h"

#include "book/bookexchange.h"
#include "cli/orvelocalc.h"
#include "shell/handoff.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

// Drives the export button of a real book form and checks the written file, the questions asked
// and the address given to the opener. answer() puts lambdas in place of the scope question and
// the save dialog; they log their argument and return a fixed reply. init() does the same for the
// system's opener, so an export is observed without a program being launched. The three logs and
// the temporary folder are shared by the tests and renewed for each data row. A test must call
// answer() before it presses the button, and can read the logs only after that.
class TestBookExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exportWritesWhatOrvelocalcWrites_data();
    void exportWritesWhatOrvelocalcWrites();
    void cancelledExportDoesNothing_data();
    void cancelledExportDoesNothing();
    void unwritablePlaceIsReported_data();
    void unwritablePlaceIsReported();

private:
    // Sets the screen's questions to answer `scope` and `file`, noting what they were asked.
    void answer(BookScreen* screen, BookScreen::ExportScope scope, const QString& file);

    // Addresses handed to the opener, in order; empty means that the export never got as far as
    // opening a file.
    QStringList m_opened;
    QStringList m_asked;     // the batch named in the question
    QStringList m_suggested; // the file the save dialog was opened on
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Qt Test calls this before each data row, not once per test function, so the log sizes compared
// later count one export alone.
void TestBookExport::init() {
    m_opened.clear();
    m_asked.clear();
    m_suggested.clear();
    m_folder = std::make_unique<QTemporaryDir>();
    // The lambda captures `this`, so it must not outlive the test object; cleanup() replaces it
    // after each row.
    orvelo::shell::SetOpener([this](const QString& address) { m_opened << address; });
}

// Runs even when a check has failed and returned early, so neither the logging opener nor the
// chosen language reaches the next row.
void TestBookExport::cleanup() {
    orvelo::shell::SetOpener({});
    TfrmOrvelo::setLanguageSource({});
}

void TestBookExport::answer(BookScreen* screen, BookScreen::ExportScope scope,
                            const QString& file) {
    // `scope` and `file` are captured by value because the lambdas run at the button press, after
    // this method has returned.
    screen->setAskScope([this, scope](const QString& batchName) {
        m_asked << batchName;
        return scope;
    });
    // An empty `file` plays the part of a dialog closed without a choice.
    screen->setSaveAs([this, file](const QString& suggested) {
        m_suggested << suggested;
        return file;
    });
}

namespace {

// What `orvelocalc book export` prints for `batch` (or --all) with the run's separator.
QByteArray orvelocalcCsv(const QString& book, const QString& batch, const QString& language,
                         char separator) {
    QStringList arguments{QStringLiteral("book"), QStringLiteral("export")};
    // An empty batch name selects the whole book: the arguments become book export --all --csv
    // --book and the path.
    arguments << (batch.isEmpty() ? QStringLiteral("--all") : batch);
    arguments << QStringLiteral("--csv") << QStringLiteral("--book") << book;
    const orvelo::cli::Outcome outcome =
        orvelo::cli::Run(arguments, orvelo::cli::Defaults{language, separator});
    // A failed run returns its error text in place of the CSV, so the comparison in the test fails
    // with the reason on show.
    return QByteArray::fromStdString(outcome.status == orvelo::cli::ExitOk ? outcome.out
                                                                           : outcome.err);
}

// A file that cannot be opened reads as empty, which the header check then rejects.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The four rows pair each scope with each language. A single batch suggests its own name for the
// file, while the whole book's file name depends on the language.
void TestBookExport::exportWritesWhatOrvelocalcWrites_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("wholeBook");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QString>("suggested"); // in the documents folder
    QTest::addColumn<QString>("header");    // the file's first line
    QTest::newRow("en, a batch, by mouse") << "en" << false << false << "Riesling.csv"
                                           << "Batch,Kind,Started";
    QTest::newRow("pl, the book, by keys") << "pl" << true << true << "dziennik.csv"
                                           << "Nastaw,Rodzaj,Rozpoczęty";
    QTest::newRow("en, the book, by mouse") << "en" << true << false << "cellar-book.csv"
                                            << "Batch,Kind,Started";
    QTest::newRow("pl, a batch, by keys") << "pl" << false << true << "Riesling.csv"
                                          << "Nastaw,Rodzaj,Rozpoczęty";
}

void TestBookExport::exportWritesWhatOrvelocalcWrites() {
    QFETCH(QString, language);
    QFETCH(bool, wholeBook);
    QFETCH(bool, keyboard);
    QFETCH(QString, suggested);
    QFETCH(QString, header);
    useLanguage(language);
    const bool polish = language == QLatin1String("pl");
    FormFixture f(polish ? Comma : Point);
    writeCellar(f.bookPath());
    BookScreen* screen = openBook(f);
    const QString file = m_folder->filePath(QStringLiteral("out.csv"));
    answer(screen, wholeBook ? BookScreen::ExportScope::Book : BookScreen::ExportScope::Batch,
           file);
    auto* button = f.find<SoftButton>("btnExportBatches");
    QCOMPARE(button->accessibleName(), polish ? QStringLiteral("Eksportuj do pliku CSV")
                                              : QStringLiteral("Export to a CSV file"));
    // Each Tab goes to the widget that has the focus at that moment, so this path relies on the
    // list having it first and on the tab order. The comparison after the loop catches a change in
    // either.
    if (keyboard) {
        // From the list: Open, New, then Export.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        FormFixture::click(button);
    }
    // Checked before the file, so that a failed export shows its own message and not just a
    // missing header.
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    // The question names Riesling even when the answer is the whole book, since it is asked before
    // the scope is known.
    QCOMPARE(m_asked, QStringList{QStringLiteral("Riesling")});
    QCOMPARE(m_suggested,
             QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                         QLatin1Char('/') + suggested});
    const QByteArray written = readAll(file);
    // Compared as UTF-8 bytes because the Polish header ends in a non-ASCII letter; nothing, not
    // even a byte order mark, may come before it.
    QVERIFY(written.startsWith(header.toUtf8()));
    // Numbers with the window's separator: 1.085 in the first reading.
    QVERIFY(written.contains(polish ? ",sg,\"1,085\"," : ",sg,1.085,"));
    // The records as the book has them, written by the exporter...
    std::vector<orvelo::book::BatchRecord> records;
    {
        const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
        for (const orvelo::Batch& batch : store.Batches())
            if (wholeBook || batch.name == "Riesling")
                records.push_back({batch, store.Entries(batch.id)});
    }
    // With a decimal comma a number needs quotes, as the comma also parts the fields: 1.085
    // becomes "1,085" in Polish and stays 1.085 in English.
    QCOMPARE(written, orvelo::book::ExportCsv(records, polish ? ',' : '.'));
    // ... and by orvelocalc itself.
    QCOMPARE(written,
             orvelocalcCsv(f.bookPath(), wholeBook ? QString() : QStringLiteral("Riesling"),
                           language, polish ? ',' : '.'));
    // The system's opener gets the written file as a file: address (file:///C:/… on Windows).
    QCOMPARE(m_opened.size(), 1);
    QVERIFY2(m_opened.front().startsWith(QLatin1String("file:///")), qPrintable(m_opened.front()));
    // Going back through QUrl undoes any percent-encoding, so the paths match whatever characters
    // the temporary folder has.
    QCOMPARE(QUrl(m_opened.front()).toLocalFile(), file);
}

void TestBookExport::cancelledExportDoesNothing_data() {
    QTest::addColumn<bool>("atTheQuestion");
    QTest::newRow("the question") << true;
    QTest::newRow("the save dialog") << false;
}

void TestBookExport::cancelledExportDoesNothing() {
    QFETCH(bool, atTheQuestion);
    FormFixture f;
    writeCellar(f.bookPath());
    BookScreen* screen = openBook(f);
    answer(screen,
           atTheQuestion ? BookScreen::ExportScope::Nothing : BookScreen::ExportScope::Batch,
           QString());
    FormFixture::click(f.find<SoftButton>("btnExportBatches"));
    QCOMPARE(m_asked.size(), 1);
    // Cancelling at the question must end the export before the save dialog, so nothing is
    // suggested; cancelling in the dialog leaves one suggestion.
    QCOMPARE(m_suggested.size(), atTheQuestion ? 0 : 1);
    QVERIFY(f.errors.isEmpty());
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
    QVERIFY(f.find<QWidget>("pgBatches")->isVisible());
}

void TestBookExport::unwritablePlaceIsReported_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("place"); // under the test's folder
    QTest::addColumn<QString>("message");
    QTest::newRow("en, no such folder") << "en"
                                        << "gone/Riesling.csv"
                                        << "The file %1 cannot be written; nothing was exported.";
    // A file where the folder should be: no user, root included, can write there.
    QTest::newRow("pl, a file for a folder")
        << "pl"
        << "notes.txt/Riesling.csv"
        << QString::fromUtf8("Nie można zapisać pliku %1; nic nie wyeksportowano.");
}

void TestBookExport::unwritablePlaceIsReported() {
    QFETCH(QString, language);
    QFETCH(QString, place);
    QFETCH(QString, message);
    useLanguage(language);
    {
        // Only the Polish row uses this file, as a path component that is not a folder; the
        // English row's "gone" is never created.
        QFile notes(m_folder->filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
    }
    FormFixture f;
    writeCellar(f.bookPath());
    BookScreen* screen = openBook(f);
    const QString file = m_folder->filePath(place);
    answer(screen, BookScreen::ExportScope::Book, file);
    FormFixture::click(f.find<SoftButton>("btnExportBatches"));
    // The whole list is compared, so exactly one error is allowed, with the path in the system's
    // own separators.
    QCOMPARE(f.errors, QStringList{message.arg(QDir::toNativeSeparators(file))});
    QVERIFY(m_opened.isEmpty());
    QVERIFY(!QFile::exists(file));
    QVERIFY(f.find<QWidget>("pgBatches")->isVisible());
}

QTEST_MAIN(TestBookExport)
#include "tst_bookexport.moc"
