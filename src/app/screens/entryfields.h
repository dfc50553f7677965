#pragma once

#include "core/cellarbook.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class SoftButton;

// The fields under a batch's timeline: a reading (gravity and the temperature it was read at,
// pH, free SO₂) or a note to add, and the same fields holding an entry being corrected, with
// Save and Cancel in place of the Add buttons. What was typed for a new entry is put back when
// the correction ends, and nothing typed is cleared before the book has taken it.
class EntryFields : public QWidget {
    Q_OBJECT

public:
    explicit EntryFields(QWidget* parent);
    void retranslate();

    // The reading or the note as typed, at `at`; throws what the window reports when a figure
    // is wrong or nothing is typed. clear...() empties the fields once the book has it.
    orvelo::BookEntry reading(long long at, char separator) const;
    orvelo::BookEntry note(long long at) const;
    void clearReading();
    void clearNote();

    // Puts the entry's figures and text into the fields for correcting.
    void startEdit(const orvelo::BookEntry& entry, char separator);
    bool editing() const { return m_editing.has_value(); }
    // The entry as corrected, with its id and uid; throws as reading() does.
    orvelo::BookEntry edited(char separator) const;
    void endEdit();
    void setCanEdit(bool can);

    QWidget* firstField() const; // where Tab goes from the entries

signals:
    void addReadingClicked();
    void addNoteClicked();
    void editClicked();
    void saveClicked();

private:
    void buildReading();
    void buildEditRow();
    void showEditing();
    void readFigures(orvelo::BookEntry& entry, char separator) const;
    QString gravityName() const;

    std::optional<orvelo::BookEntry> m_editing;
    QStringList m_typed; // the new entry's fields while another is corrected

    QWidget* m_readingBox = nullptr;
    // Captions above the reading's fields: a placeholder has no room for "Wolne SO₂, mg/l".
    QLabel* m_gravityCaption = nullptr;
    QLabel* m_celsiusCaption = nullptr;
    QLabel* m_phCaption = nullptr;
    QLabel* m_so2Caption = nullptr;
    QLineEdit* m_gravity = nullptr;
    QLineEdit* m_celsius = nullptr;
    QLineEdit* m_ph = nullptr;
    QLineEdit* m_so2 = nullptr;
    SoftButton* m_addReading = nullptr;
    // An addition's amount or a racking's volume after, shown while one is corrected.
    QWidget* m_amountBox = nullptr;
    QLabel* m_amountCaption = nullptr;
    QLineEdit* m_amount = nullptr;
    QLineEdit* m_note = nullptr;
    SoftButton* m_addNote = nullptr;
    SoftButton* m_edit = nullptr;
    SoftButton* m_save = nullptr;
    SoftButton* m_cancel = nullptr;
};
