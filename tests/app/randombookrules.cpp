// The random-input run's rules for the cellar book after each event on its screen.

#include "randombook.h"

#include "app/screens/booktimeline.h"

#include <QListWidget>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Judges one event on the cellar book's screen by comparing the book before and after it, and
// returns the first broken rule as text. check reads the book anew and runs the rules in turn
// against the state that remember stored, so remember must have run first. What the event may
// change is decided from what was noted while it ran: the button or field pressed, the batch
// chosen, and whether a deletion was asked about and confirmed. A confirmed deletion is recorded
// after the rules, for a later Undo to be measured against.
template <class T> QString joined(const T& uids) {
    QStringList out;
    for (const std::string& uid : uids)
        out << QString::fromStdString(uid);
    return out.join(QStringLiteral(", "));
}

} // namespace

// The screen's words for what it cannot take as typed.
bool RandomBook::isRefusal(const QString& message) {
    // Anchored at both ends, so a message that merely contains one of these sentences does not
    // count. Figures match with a point or a comma, since the locale decides which one is shown.
    // The last alternative is the store's answer to a batch name already taken.
    static const QRegularExpression refusals(QStringLiteral(
        "^(A gravity is from 0[.,]980 to 1[.,]150 SG"
        "|A reading's temperature is from -?[0-9]+ to [0-9]+ °C"
        "|The must weight .+ is outside 0[.,]980 to 1[.,]150 in gravity"
        "|A wine's pH is from 2 to 5|Free SO₂ is from 0 to 400 mg/l"
        "|A reading needs a gravity, a pH or a free SO₂|A note needs its text"
        "|An addition's amount is more than 0|The volume after a racking is more than 0 l"
        "|A batch needs a name|A batch's volume is more than 0 l"
        "|The book .+ refused the change: UNIQUE constraint failed: batches[.]name)[.]$"));
    return refusals.match(message).hasMatch();
}

QString RandomBook::check(const BookEvent* event, const QStringList& newErrors) {
    // With no event there is no answer to a deletion's question, so no lost batch can be excused
    // by one.
    if (!event)
        m_event = nullptr;
    const State now = read();
    m_views.insert(m_w.views->currentWidget()->objectName());
    QString broken = checkRefusals(newErrors, now);
    for (auto rule : {&RandomBook::checkKept, &RandomBook::checkAdded, &RandomBook::checkUndo,
                      &RandomBook::checkCorrection, &RandomBook::checkShown}) {
        if (broken.isEmpty())
            broken = (this->*rule)(now);
    }
    // Must follow the rules, because on an Undo it clears the record that checkAdded and checkUndo
    // need, and must precede the reset of m_event, whose answer it reads.
    noteDeletion(now);
    if (now.lines != m_before.lines)
        ++m_changes;
    // Spares the next remember a reading of the file, as long as forget is not called in between.
    m_known = now;
    m_event = nullptr;
    return broken;
}

// A refusal changes nothing in the book and keeps every field as typed.
QString RandomBook::checkRefusals(const QStringList& newErrors, const State& now) const {
    if (newErrors.isEmpty())
        return {};
    // The whole book is compared, so even a change in another batch counts against the refusal.
    if (now.lines != m_before.lines)
        return QStringLiteral("book refusal|\"%1\" reported, yet the book changed")
            .arg(newErrors.join(QStringLiteral("\", \"")));
    const QStringList texts = fieldTexts();
    // Both lists come from the same fixed set of line edits, so equal indexes mean the same field.
    // Each text starts with the field's name, which the message shows.
    for (int i = 0; i < texts.size() && i < m_fieldsBefore.size(); ++i) {
        if (texts.at(i) != m_fieldsBefore.at(i))
            return QStringLiteral("book refusal|\"%1\" reported, and %2 became %3")
                .arg(newErrors.join(QStringLiteral("\", \"")), m_fieldsBefore.at(i), texts.at(i));
    }
    return {};
}

// Every batch and entry stays, under its number, in its batch; only a confirmed deletion
// takes the chosen batch away, with its entries.
QString RandomBook::checkKept(const State& now) const {
    // All three are needed: the question was asked, it came during an event, and that event
    // answers yes. Even then only the batch chosen beforehand may go.
    const bool deleting = m_asked && m_event && m_event->confirm;
    const auto deleted = [&](long long batchId) {
        return deleting && batchId == m_selectedBefore;
    };
    for (const orvelo::Batch& batch : m_before.batches) {
        const bool kept = std::any_of(now.batches.begin(), now.batches.end(),
                                      [&](const orvelo::Batch& b) { return b.uid == batch.uid; });
        if (!kept && !deleted(batch.id))
            return QStringLiteral("book keeps batches|the batch %1 (%2) is gone")
                .arg(QString::fromStdString(batch.name), QString::fromStdString(batch.uid));
    }
    // An entry may be missing only if its batch was the deleted one; one that is still there must
    // have kept its number and its batch.
    for (const auto& [uid, was] : m_before.entries) {
        const auto it = now.entries.find(uid);
        if (it == now.entries.end()) {
            if (deleted(was.batchId))
                continue;
            return QStringLiteral("book keeps entries|the entry %1 (%2) of batch %3 is gone")
                .arg(was.id)
                .arg(QString::fromStdString(uid))
                .arg(was.batchId);
        }
        if (it->second.id != was.id || it->second.batchId != was.batchId)
            return QStringLiteral("book keeps entries|the entry %1 was number %2 of batch %3, "
                                  "now number %4 of batch %5")
                .arg(QString::fromStdString(uid))
                .arg(was.id)
                .arg(was.batchId)
                .arg(it->second.id)
                .arg(it->second.batchId);
    }
    return {};
}

// Something new only by an adding action: a reading or a note into the batch shown, a batch
// from the form, the deleted batch back by Undo.
QString RandomBook::checkAdded(const State& now) const {
    // New means that the uid was not in the book before, so a changed batch or entry does not turn
    // up here.
    std::set<std::string> batches;
    std::set<std::string> entries;
    for (const orvelo::Batch& batch : now.batches) {
        if (std::none_of(m_before.batches.begin(), m_before.batches.end(),
                         [&](const orvelo::Batch& b) { return b.uid == batch.uid; }))
            batches.insert(batch.uid);
    }
    for (const auto& [uid, entry] : now.entries) {
        if (!m_before.entries.count(uid))
            entries.insert(uid);
    }
    if (batches.empty() && entries.empty())
        return {};
    // While an entry is being corrected, these actions are no reason for a new entry, so one that
    // appears then is reported.
    const bool adds = !m_editingBefore && (m_trigger == QLatin1String("btnAddReading") ||
                                           m_trigger == QLatin1String("btnAddNote") ||
                                           m_returnIn == QLatin1String("edtNote"));
    const bool makes =
        m_trigger == QLatin1String("btnSaveBatch") || m_returnIn == QLatin1String("edtBatchName");
    const bool undoes = m_trigger == QLatin1String("btnUndoDelete") && m_undoShown && m_deleted;
    // One reading or note at a time, and only into the batch whose timeline was shown before the
    // event.
    if (adds && batches.empty() && entries.size() == 1 &&
        now.entries.at(*entries.begin()).batchId == m_timelineBefore)
        return {};
    if (makes && entries.empty() && batches.size() == 1)
        return {};
    // std::includes needs sorted ranges, which std::set gives. Fewer entries than were deleted
    // pass here: if a, b and c were deleted and only a and b return, it is checkUndo that reports
    // c.
    if (undoes && batches == std::set<std::string>{m_deleted->batchUid} &&
        std::includes(m_deleted->entryUids.begin(), m_deleted->entryUids.end(), entries.begin(),
                      entries.end()))
        return {};
    return QStringLiteral("nothing added unasked|batches %1 and entries %2 appeared")
        .arg(joined(batches), joined(entries));
}

QString RandomBook::checkUndo(const State& now) const {
    // Applies only if Undo was visible before the event and a deletion is on record; otherwise
    // there is nothing to measure against.
    if (m_trigger != QLatin1String("btnUndoDelete") || !m_undoShown || !m_deleted)
        return {};
    if (std::none_of(now.batches.begin(), now.batches.end(),
                     [&](const orvelo::Batch& b) { return b.uid == m_deleted->batchUid; }))
        return QStringLiteral("undo brings back|the batch %1 is not back")
            .arg(QString::fromStdString(m_deleted->batchUid));
    for (const std::string& uid : m_deleted->entryUids) {
        if (!now.entries.count(uid))
            return QStringLiteral("undo brings back|the entry %1 is not back")
                .arg(QString::fromStdString(uid));
    }
    return {};
}

// A correction changes that one entry and nothing else.
QString RandomBook::checkCorrection(const State& now) const {
    // Return in any typing field counts as saving while an entry is being corrected.
    const bool saves =
        m_editingBefore && (m_trigger == QLatin1String("btnSaveEntry") || !m_returnIn.isEmpty());
    if (!saves)
        return {};
    QStringList changed;
    // Entries that vanished are skipped, as checkKept deals with them.
    for (const auto& [uid, was] : m_before.entries) {
        const auto it = now.entries.find(uid);
        if (it != now.entries.end() && it->second.text != was.text)
            changed << QString::fromStdString(uid);
    }
    // No changed entry is fine too, as when the correction was refused or left the text as it was.
    if (changed.size() > 1 || now.batches.size() != m_before.batches.size())
        return QStringLiteral("correction in place|a correction changed %1")
            .arg(changed.join(", "));
    return {};
}

// The list holds every batch of the book, the open ones first; the timeline every entry of its
// batch.
QString RandomBook::checkShown(const State& now) const {
    auto* list = m_w.batches;
    if (list->isVisible()) {
        std::set<long long> shown;
        bool closedSeen = false;
        for (int row = 0; row < list->count(); ++row) {
            const long long id = list->item(row)->data(Qt::UserRole).toLongLong();
            shown.insert(id);
            const auto batch = std::find_if(now.batches.begin(), now.batches.end(),
                                            [&](const orvelo::Batch& b) { return b.id == id; });
            // Rows open, closed, open fail at the third. A row whose batch the book does not have
            // is passed over here and caught by the comparison of the sets below.
            if (batch != now.batches.end() && !batch->closed && closedSeen)
                return QStringLiteral("book list|the open batch %1 after a closed one").arg(id);
            closedSeen = closedSeen || (batch != now.batches.end() && batch->closed);
        }
        std::set<long long> book;
        for (const orvelo::Batch& batch : now.batches)
            book.insert(batch.id);
        // The set hides a repeated row, so the count is compared as well: rows 1, 2, 2 for batches
        // 1 and 2 give equal sets, but 3 rows against 2 batches.
        if (shown != book || list->count() != int(now.batches.size()))
            return QStringLiteral("book list|%1 rows for the book's %2 batches")
                .arg(list->count())
                .arg(now.batches.size());
    }
    auto* timeline = m_w.entries;
    if (!timeline->isVisible())
        return {};
    const long long batchId = m_w.timeline->batchId();
    // A multiset keeps repeats, so an entry shown twice fails without a separate count. The order
    // of the rows is not compared.
    std::multiset<long long> shown;
    for (int row = 0; row < timeline->count(); ++row)
        shown.insert(timeline->item(row)->data(Qt::UserRole).toLongLong());
    std::multiset<long long> book;
    for (const auto& [uid, entry] : now.entries) {
        if (entry.batchId == batchId)
            book.insert(entry.id);
    }
    if (shown != book)
        return QStringLiteral("timeline|%1 rows for the %2 entries of batch %3")
            .arg(shown.size())
            .arg(book.size())
            .arg(batchId);
    return {};
}

// What Undo is to bring back: the batch a confirmed deletion took, with every entry it had.
void RandomBook::noteDeletion(const State& now) {
    // A deletion can be undone once, so the record goes as soon as Undo was pressed.
    if (m_trigger == QLatin1String("btnUndoDelete") && m_undoShown)
        m_deleted.reset();
    if (!m_asked || !m_event || !m_event->confirm)
        return;
    for (const orvelo::Batch& batch : m_before.batches) {
        // Recorded only if the chosen batch is really gone; a confirmed deletion that left it in
        // the book keeps the earlier record.
        if (batch.id != m_selectedBefore ||
            std::any_of(now.batches.begin(), now.batches.end(),
                        [&](const orvelo::Batch& b) { return b.uid == batch.uid; }))
            continue;
        Deleted record{batch.uid, {}};
        // The entries come from the state before the event, since the book no longer holds them.
        for (const auto& [uid, entry] : m_before.entries) {
            if (entry.batchId == batch.id)
                record.entryUids.insert(uid);
        }
        // Replaces an earlier record, so Undo is measured against the latest deletion only.
        m_deleted = record;
    }
}
