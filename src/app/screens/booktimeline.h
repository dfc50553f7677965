#pragma once

#include "core/cellarbook.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class SoftButton;

// One batch's entries in time order, a line each (when, what, how much, a short note), with a
// reading or a note added in place. What is typed stays until the book has taken it.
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

    QListWidget* list() const { return m_list; }
    SoftButton* curvesButton() const { return m_curves; }

signals:
    void addReadingClicked();
    void addNoteClicked();
    void curvesClicked();

private:
    orvelo::Batch m_batch;
    QLabel* m_heading = nullptr;
    SoftButton* m_curves = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_empty = nullptr;
    // Captions above the reading's fields: a placeholder has no room for "Wolny SO₂, mg/l".
    QLabel* m_gravityCaption = nullptr;
    QLabel* m_phCaption = nullptr;
    QLabel* m_so2Caption = nullptr;
    QLineEdit* m_gravity = nullptr;
    QLineEdit* m_ph = nullptr;
    QLineEdit* m_so2 = nullptr;
    SoftButton* m_addReading = nullptr;
    QLineEdit* m_note = nullptr;
    SoftButton* m_addNote = nullptr;
};
