#pragma once

#include "book/cellarbookstore.h"
#include "core/cellarbook.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class BatchForm;
class BookTimeline;
class CurvesView;
class QLabel;
class QListWidget;
class QStackedWidget;
class SoftButton;
class ToolIconButton;

// The cellar book: the header with its back arrow over the list of batches (open first, then
// closed), the form for a new batch or a new name, and a batch's timeline. The book is opened for
// each change and closed after it, so `orvelocalc book` may use it between two. The window wires
// the back arrow and hands the screen its error boundary, which reports what the book refuses.
// A deleted batch can be put back until the next change or until the book is left; a batch or
// the whole book goes to a CSV file that the system then opens.
class BookScreen : public QWidget {
    Q_OBJECT

public:
    using Guard = std::function<void(const std::function<void()>&)>;
    using Confirm = std::function<bool(const QString& question)>;
    using Clock = std::function<QDateTime()>;
    enum class ExportScope { Nothing, Batch, Book };
    using AskScope = std::function<ExportScope(const QString& batchName)>;
    // The file to write, from the one suggested; empty when the user thought better of it.
    using SaveAs = std::function<QString(const QString& suggested)>;

    explicit BookScreen(QWidget* parent);
    void retranslate();
    void bind(Guard guard, char separator);
    // Seams: the question before a batch is deleted, and the cellar's clock.
    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Seams of the export: the question "this batch or the whole book", the save dialog.
    void setAskScope(AskScope ask) { m_askScope = std::move(ask); }
    void setSaveAs(SaveAs saveAs) { m_saveAs = std::move(saveAs); }

    ToolIconButton* backButton() const { return m_back; }
    // Reads the book again and shows its batches.
    void open();
    // Back on the curves goes to their timeline, on the form or the timeline to the list, and
    // returns true; on the list it is the window's.
    bool back();

private:
    QWidget* buildList();
    QWidget* buildUndoBar(QWidget* parent);
    void setDefaultSeams();
    void showList();
    void refreshList();
    void updateButtons();
    long long selectedBatch() const;
    const orvelo::Batch* selected() const;
    long long today() const;

    void openClicked();
    void newBatchClicked();
    void renameClicked();
    void closeClicked();
    void deleteClicked();
    void undoClicked();
    void forgetUndo();
    void sayDeleted();
    void exportClicked();
    QString suggestedFile(bool wholeBook) const;
    void selectBatch(long long batchId);
    void saveClicked();
    void openTimeline(long long batchId);
    void openCurves();
    void addReadingClicked();
    void addNoteClicked();
    void saveEntryClicked();
    long long now() const; // the cellar's clock, minutes

    ToolIconButton* m_back = nullptr;
    QLabel* m_title = nullptr;
    QStackedWidget* m_views = nullptr;
    QWidget* m_listView = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_empty = nullptr;
    SoftButton* m_open = nullptr;
    SoftButton* m_new = nullptr;
    SoftButton* m_rename = nullptr;
    SoftButton* m_close = nullptr;
    SoftButton* m_delete = nullptr;
    SoftButton* m_export = nullptr;
    QWidget* m_undoBar = nullptr;
    QLabel* m_undoText = nullptr;
    SoftButton* m_undo = nullptr;
    std::optional<orvelo::book::BatchRecord> m_deleted; // what Undo puts back
    BatchForm* m_form = nullptr;
    BookTimeline* m_timeline = nullptr;
    CurvesView* m_curves = nullptr;
    std::vector<orvelo::Batch> m_batches; // as listed

    Guard m_guard;
    char m_separator = '.';
    Confirm m_confirm;
    AskScope m_askScope;
    SaveAs m_saveAs;
    Clock m_clock = [] {
        return QDateTime::currentDateTime();
    };
};
