// The book screen's undo of a deletion, its export to CSV and the questions they ask.

#include "app/bookplace.h"
#include "app/screens/bookscreen.h"
#include "app/screens/buildhelpers.h"
#include "app/widgets/softbutton.h"
#include "book/bookexchange.h"
#include "shell/handoff.h"
#include "text/windowtexts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

using namespace BuildHelpers;
using orvelo::WindowText;
using orvelo::book::BatchRecord;
using orvelo::book::CellarBookStore;

namespace {

// Each call opens the book afresh for one change. Used as a temporary, the store lasts until the
// end of that statement, so the book is not held open between changes.
CellarBookStore writable() {
    return CellarBookStore(BookPlace::path(), CellarBookStore::Access::Write);
}

// A batch's name as a file's: the characters no system allows in one become hyphens.
QString fileStem(const std::string& name) {
    // Trimming comes first, so a name of spaces alone falls back to the word for a batch. "Merlot
    // 24/25" becomes "Merlot 24-25"; control characters below 0x20 turn into hyphens too.
    QString stem = QString::fromStdString(name).trimmed();
    for (QChar& c : stem)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('-');
    return stem.isEmpty() ? WindowText::tr("batch") : stem;
}

// Written whole or not at all: a spreadsheet never opens half a file.
void writeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and puts it in place only at commit, which runs only if
    // every byte was written. On a failure a file already at that path stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            WindowText::tr("The file %1 cannot be written; nothing was exported")
                .arg(QDir::toNativeSeparators(path))
                .toStdString());
}

} // namespace

// Each seam asks for window() when it is called, not when it is set, so the dialogs belong to the
// window the screen is in by then.
void BookScreen::setDefaultSeams() {
    // No is the default button, so a stray Return keeps the batch; only Yes gives true.
    m_confirm = [this](const QString& question) {
        return QMessageBox::question(window(), window()->windowTitle(), question,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    m_askScope = [this](const QString& batchName) {
        QMessageBox box(QMessageBox::Question, window()->windowTitle(),
                        WindowText::tr("Export the batch %1 or the whole book?").arg(batchName),
                        QMessageBox::NoButton, window());
        QPushButton* batch = box.addButton(WindowText::tr("This batch"), QMessageBox::AcceptRole);
        QPushButton* book =
            box.addButton(WindowText::tr("The whole book"), QMessageBox::AcceptRole);
        box.addButton(WindowText::tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(batch);
        box.exec();
        // Both export buttons have the accept role, so the choice is told by which button was
        // clicked, not by what exec returns. Cancel or a closed box ends as Nothing.
        return box.clickedButton() == batch  ? ExportScope::Batch
               : box.clickedButton() == book ? ExportScope::Book
                                             : ExportScope::Nothing;
    };
    m_saveAs = [this](const QString& suggested) {
        QString path =
            QFileDialog::getSaveFileName(window(), WindowText::tr("Export to a CSV file"),
                                         suggested, WindowText::tr("CSV (*.csv)"));
        // An empty path means the dialog was cancelled and must stay empty, since exportClicked
        // stops on it. "cellar" becomes "cellar.csv", while "cellar.txt" is kept.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".csv");
        return path;
    };
}

// A line of its own over the buttons, shown after a deletion.
QWidget* BookScreen::buildUndoBar(QWidget* parent) {
    m_undoBar = new QWidget(parent);
    m_undoBar->setObjectName(QStringLiteral("boxUndoDelete"));
    auto* row = new QHBoxLayout(m_undoBar);
    row->setContentsMargins(0, 0, 0, 0);
    m_undoText = label(m_undoBar, "lblUndoDelete", 14, OrveloPalette::whiteSmoke(),
                       Qt::AlignLeft | Qt::AlignVCenter);
    m_undoText->setWordWrap(true);
    row->addWidget(m_undoText, 1);
    m_undo = new SoftButton(m_undoBar);
    m_undo->setObjectName(QStringLiteral("btnUndoDelete"));
    m_undo->setFixedSize(100, 40);
    m_undo->label()->setFont(OrveloPalette::fontOfSize(m_undo->label()->font(), 14));
    recolour(m_undo->label(), OrveloPalette::whiteSmoke());
    row->addWidget(m_undo);
    // Hidden and without words until there is a deletion to undo; sayDeleted supplies the text.
    m_undoBar->hide();
    return m_undoBar;
}

// Words the bar from the kept record, so a further call puts it in the language installed by then.
// It does not show the bar.
void BookScreen::sayDeleted() {
    if (!m_deleted)
        return;
    const QString name = QString::fromStdString(m_deleted->batch.name);
    m_undoText->setText(WindowText::tr("Deleted “%1”.").arg(name));
    m_undo->setAccessibleName(WindowText::tr("Undo the deletion of %1").arg(name));
}

// The batch with every entry, by their uids, in one change.
void BookScreen::undoClicked() {
    if (!m_deleted)
        return;
    // If the import throws, nothing below runs: the record and the bar stay, and Undo can be
    // pressed again.
    writable().Import({*m_deleted});
    // Copied out because forgetUndo empties m_deleted.
    const std::string uid = m_deleted->batch.uid;
    forgetUndo();
    refreshList();
    // The restored batch is found by its uid in the list just read again, and the id it has there
    // selects its row.
    for (const orvelo::Batch& batch : m_batches)
        if (batch.uid == uid)
            selectBatch(batch.id);
    m_list->setFocus(Qt::OtherFocusReason);
}

// Drops the kept record for good, so a deletion can't be undone after this. Focus leaves the bar
// before it is hidden; otherwise Qt would choose the next widget itself.
void BookScreen::forgetUndo() {
    m_deleted.reset();
    if (m_undoBar->hasFocus() || m_undoBar->isAncestorOf(QApplication::focusWidget()))
        m_list->setFocus(Qt::OtherFocusReason);
    m_undoBar->hide();
}

// Rows carry their batch's id in UserRole. An id that is not listed leaves the current row alone.
void BookScreen::selectBatch(long long batchId) {
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->data(Qt::UserRole).toLongLong() == batchId)
            m_list->setCurrentRow(row);
}

QString BookScreen::suggestedFile(bool wholeBook) const {
    const orvelo::Batch* batch = selected();
    const QString stem =
        wholeBook || !batch ? WindowText::tr("cellar-book") : fileStem(batch->name);
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
           stem + QStringLiteral(".csv");
}

// What `orvelocalc book export --csv` writes, with the window's separator, handed to the
// system's program for CSV files.
void BookScreen::exportClicked() {
    const orvelo::Batch* batch = selected();
    if (!batch)
        return;
    // The id is copied before the two dialogs, which run event loops of their own; the batch
    // pointer is not used after the first one is called.
    const long long id = batch->id;
    const ExportScope scope = m_askScope(QString::fromStdString(batch->name));
    if (scope == ExportScope::Nothing)
        return;
    const QString path = m_saveAs(suggestedFile(scope == ExportScope::Book));
    if (path.isEmpty())
        return;
    // The records are read into memory in a block of their own, so the store is gone before the
    // file is written and another program started. A failed read leaves no file behind.
    std::vector<BatchRecord> records;
    {
        const CellarBookStore store(BookPlace::path(), CellarBookStore::Access::Read);
        records = scope == ExportScope::Book ? store.Records()
                                             : std::vector<BatchRecord>{store.Record(id)};
    }
    writeFile(path, orvelo::book::ExportCsv(records, m_separator));
    // Reached only when writeFile did not throw, so the system is never asked to open a file that
    // was not written.
    orvelo::shell::OpenLocalFile(path);
}
