#pragma once

#include "core/cellarbook.h"

#include <QWidget>

#include <vector>

class EntryFields;
class QLabel;
class QListWidget;
class SoftButton;

// One batch's entries in time order, a line each (when, what, how much, a short note), with a
// reading or a note added in place, and the chosen entry corrected in the same fields (Edit,
// Return or a double click). What is typed stays until the book has taken it.
class BookTimeline : public QWidget {
    Q_OBJECT

public:
    explicit BookTimeline(QWidget* parent);
    void retranslate();

    void showBatch(const orvelo::Batch& batch, const std::vector<orvelo::BookEntry>& sortedEntries,
                   char separator);
    long long batchId() const { return m_batch.id; }

    // The reading or the note as typed, at `at`; throws what the window reports when a figure
    // is wrong or nothing is typed. clear...() empties the fields once the book has it.
    orvelo::BookEntry reading(long long at, char separator) const;
    orvelo::BookEntry note(long long at) const;
    void clearReading();
    void clearNote();

    // The chosen entry into the fields; the correction as typed; back to adding.
    void startEdit();
    bool editing() const;
    orvelo::BookEntry edited(char separator) const;
    void endEdit();

    QListWidget* list() const { return m_list; }
    SoftButton* curvesButton() const { return m_curves; }

signals:
    void addReadingClicked();
    void addNoteClicked();
    void curvesClicked();
    void saveEntryClicked();

private:
    orvelo::Batch m_batch;
    std::vector<orvelo::BookEntry> m_entries; // as listed
    char m_separator = '.';
    QLabel* m_heading = nullptr;
    SoftButton* m_curves = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_empty = nullptr;
    EntryFields* m_fields = nullptr;
};
