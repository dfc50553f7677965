// The cellar book's screen: its header, the list of batches and the batch form.

#include "app/screens/bookscreen.h"

#include "app/bookplace.h"
#include "app/screens/batchform.h"
#include "app/screens/bookcurves.h"
#include "app/screens/booktimeline.h"
#include "app/screens/bookwords.h"
#include "app/screens/buildhelpers.h"
#include "app/screens/curvesview.h"
#include "app/widgets/softbutton.h"
#include "app/widgets/taborder.h"
#include "app/widgets/tooliconbutton.h"
#include "book/cellarbookstore.h"
#include "text/windowtexts.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace BuildHelpers;
using orvelo::WindowText;
using orvelo::book::CellarBookStore;

namespace {

SoftButton* listButton(QWidget* parent, const char* name) {
    auto* button = new SoftButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedHeight(50);
    // Equal shares of the row whatever the words: a two-line "Zmień nazwę" must not push its
    // neighbours along, by a font's width, on one system and not another.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    button->label()->setFont(OrveloPalette::fontOfSize(button->label()->font(), 14));
    button->label()->setWordWrap(true); // "Zmień nazwę" takes two lines in a quarter of the row
    recolour(button->label(), OrveloPalette::whiteSmoke());
    return button;
}

// The book to change, made when it is not there yet.
CellarBookStore writable() {
    // Callers use the store as a temporary, so it is gone at the end of their statement, before
    // the book is opened again to be read.
    return CellarBookStore(BookPlace::path(), CellarBookStore::Access::Write);
}

} // namespace

BookScreen::BookScreen(QWidget* parent) : QWidget(parent) {
    fill(this, "TabItemBook", OrveloPalette::forestGreen());
    auto* column = tightLayout<QVBoxLayout>(this);
    const Header header = headerBar(column, "rctBookHeader", "btnBookBack", "lblBookTitle");
    // Needed before buildList, which puts the back button at the head of the tab order.
    m_back = header.back;
    m_title = header.title;
    m_views = new QStackedWidget(this);
    m_views->setObjectName(QStringLiteral("stkBookViews"));
    m_listView = buildList();
    m_views->addWidget(m_listView);
    m_form = new BatchForm(m_views);
    m_views->addWidget(m_form);
    m_timeline = new BookTimeline(m_views);
    m_views->addWidget(m_timeline);
    m_curves = new CurvesView(m_views);
    m_views->addWidget(m_curves);
    column->addWidget(m_views, 1);
    setDefaultSeams();
    // Saving writes to the book and may throw, so it runs in the guard. Cancelling only changes
    // the view and needs none.
    connect(m_form, &BatchForm::saveClicked, this, [this] { m_guard([this] { saveClicked(); }); });
    connect(m_form, &BatchForm::cancelClicked, this, [this] { showList(); });
    connect(m_timeline, &BookTimeline::addReadingClicked, this,
            [this] { m_guard([this] { addReadingClicked(); }); });
    connect(m_timeline, &BookTimeline::addNoteClicked, this,
            [this] { m_guard([this] { addNoteClicked(); }); });
    connect(m_timeline, &BookTimeline::curvesClicked, this,
            [this] { m_guard([this] { openCurves(); }); });
    connect(m_timeline, &BookTimeline::saveEntryClicked, this,
            [this] { m_guard([this] { saveEntryClicked(); }); });
}

QWidget* BookScreen::buildList() {
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("pgBatches"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(10, 10, 10, 10);
    m_list = new QListWidget(view);
    m_list->setObjectName(QStringLiteral("lstBatches"));
    m_list->setWordWrap(true);
    m_list->setFont(OrveloPalette::fontOfSize(m_list->font(), 14));
    column->addWidget(m_list, 1);
    m_empty = label(view, "lblNoBatches", 14, OrveloPalette::whiteSmoke());
    m_empty->setWordWrap(true);
    column->addWidget(m_empty);
    m_open = listButton(view, "btnOpenBatch");
    m_new = listButton(view, "btnNewBatch");
    m_rename = listButton(view, "btnRenameBatch");
    m_close = listButton(view, "btnCloseBatch");
    m_delete = listButton(view, "btnDeleteBatch");
    m_export = listButton(view, "btnExportBatches");
    // Comes before the table of handlers and the tab order, as both use m_undo.
    column->addWidget(buildUndoBar(view));
    // Two rows: six words side by side do not fit 375 px under a wide platform font.
    auto* first = new QHBoxLayout;
    for (SoftButton* button : {m_open, m_new, m_export})
        first->addWidget(button);
    auto* second = new QHBoxLayout;
    for (SoftButton* button : {m_rename, m_close, m_delete})
        second->addWidget(button);
    column->addLayout(first);
    column->addLayout(second);
    // The table copies the button pointers at this point, so all the buttons must have been made
    // by now. A new button for the list needs an entry here to do anything.
    const std::pair<SoftButton*, void (BookScreen::*)()> handlers[] = {
        {m_open, &BookScreen::openClicked},     {m_new, &BookScreen::newBatchClicked},
        {m_rename, &BookScreen::renameClicked}, {m_close, &BookScreen::closeClicked},
        {m_delete, &BookScreen::deleteClicked}, {m_export, &BookScreen::exportClicked},
        {m_undo, &BookScreen::undoClicked}};
    // Every handler runs inside the guard, so what the book throws is dealt with in one place. The
    // handler is captured by a name of its own because a structured binding cannot be captured
    // plainly before C++20.
    for (const auto& [button, handler] : handlers)
        connect(button, &SoftButton::clicked, this,
                [this, handler = handler] { m_guard([=] { (this->*handler)(); }); });
    // Which buttons work depends on the batch selected, so they follow each move in the list.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    // Return on a batch, or a double click, opens its timeline.
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The number is taken out of the item first, so the guarded call does not depend on an
        // item that a refresh of the list would delete.
        const long long id = item->data(Qt::UserRole).toLongLong();
        m_guard([this, id] { openTimeline(id); });
    });
    // Follows the screen from top to bottom: the header, the list, the undo button, then the two
    // rows of buttons.
    chainTabOrder({m_back, m_list, m_undo, m_open, m_new, m_export, m_rename, m_close, m_delete});
    return view;
}

void BookScreen::bind(Guard guard, char separator) {
    m_guard = std::move(guard);
    m_separator = separator;
}

// The clock's date as a day number, which batchLine takes to word a batch's line. Moments of
// entries use now() instead, in minutes.
long long BookScreen::today() const {
    const QDate day = m_clock().date();
    return orvelo::DayNumber(day.year(), day.month(), day.day());
}

// The list is brought up outside the guard and read inside it, so the screen opens on its list
// even when the book cannot be read.
void BookScreen::open() {
    forgetUndo();
    showList();
    m_guard([this] { refreshList(); });
}

// Goes one step back and returns true while that step stays within the screen; false, from the
// list, tells the caller to leave it. The curves lead to the timeline, an entry being edited leads
// to the timeline without the edit, and the form and the timeline lead to the list.
bool BookScreen::back() {
    if (m_views->currentWidget() == m_listView) {
        forgetUndo(); // the book is left
        return false;
    }
    if (m_views->currentWidget() == m_curves) {
        m_views->setCurrentWidget(m_timeline);
        // The focus returns to the button that opened the curves, so a keyboard user goes on from
        // the same place.
        m_timeline->curvesButton()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // The first step back gives up only the edit; it takes a second one to leave the timeline.
    if (m_views->currentWidget() == m_timeline && m_timeline->editing()) {
        m_timeline->endEdit();
        return true;
    }
    showList();
    m_guard([this] { refreshList(); }); // what the timeline added shows in the list
    return true;
}

long long BookScreen::now() const {
    return BookWords::minutesOf(m_clock());
}

// Reads the batch and its entries from one store and fills the timeline before showing it. If the
// book throws, the view in front stays in front. It also serves to refresh a timeline already
// shown, after each change made there.
void BookScreen::openTimeline(long long batchId) {
    const CellarBookStore store(BookPlace::path(), CellarBookStore::Access::Read);
    const orvelo::Batch batch = store.BatchNumbered(batchId);
    m_timeline->showBatch(batch, store.Entries(batchId), m_separator);
    m_views->setCurrentWidget(m_timeline);
    m_timeline->list()->setFocus(Qt::OtherFocusReason);
}

// Read afresh, as the timeline is: `orvelocalc book` may have added to it since.
void BookScreen::openCurves() {
    const CellarBookStore store(BookPlace::path(), CellarBookStore::Access::Read);
    // The batch is the one the timeline shows, not the one selected in the list.
    const orvelo::Batch batch = store.BatchNumbered(m_timeline->batchId());
    m_curves->showBatch(batch, store.Entries(batch.id), m_separator);
    m_views->setCurrentWidget(m_curves);
    m_curves->curves()->setFocus(Qt::OtherFocusReason);
}

// The fields are emptied only once the book has the entry.
void BookScreen::addReadingClicked() {
    writable().AddEntry(m_timeline->batchId(), m_timeline->reading(now(), m_separator));
    // Adding, correcting, closing, renaming or creating drops the offer to undo a deletion, and
    // does so only after the write has succeeded.
    forgetUndo();
    m_timeline->clearReading();
    // Reads the whole batch again, so the timeline shows the entry as the book stored it.
    openTimeline(m_timeline->batchId());
}

void BookScreen::addNoteClicked() {
    writable().AddEntry(m_timeline->batchId(), m_timeline->note(now()));
    forgetUndo();
    m_timeline->clearNote();
    openTimeline(m_timeline->batchId());
}

// The fields hold the correction until the book has it.
void BookScreen::saveEntryClicked() {
    // The fields are read before the book is opened for writing, so a field that cannot be read
    // stops the correction with the book unopened.
    const orvelo::BookEntry entry = m_timeline->edited(m_separator);
    writable().UpdateEntry(entry);
    forgetUndo();
    m_timeline->endEdit();
    openTimeline(m_timeline->batchId());
    // openTimeline has just filled the list anew, so the corrected entry is looked for by its
    // number and selected again, not by its former row.
    QListWidget* entries = m_timeline->list();
    for (int row = 0; row < entries->count(); ++row)
        if (entries->item(row)->data(Qt::UserRole).toLongLong() == entry.id)
            entries->setCurrentRow(row);
}

// Only switches the view and the focus. It does not read the book; callers that need fresh lines
// call refreshList as well.
void BookScreen::showList() {
    m_views->setCurrentWidget(m_listView);
    m_list->setFocus(Qt::OtherFocusReason);
}

// The list as the book has it now; a book that is not there yet has no batches.
void BookScreen::refreshList() {
    // Taken before the list is cleared, so that the same batch can be selected again below.
    const long long keep = selectedBatch();
    m_list->clear();
    m_batches.clear();
    // Done once while the list is empty, so that the buttons are already off if reading the book
    // throws below.
    updateButtons();
    const QString path = BookPlace::path();
    if (QFileInfo::exists(path)) {
        const CellarBookStore store(path, CellarBookStore::Access::Read);
        m_batches = store.Batches();
        // Puts the open batches ahead of the closed ones and keeps the book's order within both
        // groups: A open, B closed, C open becomes A, C, B.
        std::stable_partition(m_batches.begin(), m_batches.end(),
                              [](const orvelo::Batch& batch) { return !batch.closed; });
        for (const orvelo::Batch& batch : m_batches) {
            // Given the list as its parent, the item is added at the end and belongs to the list,
            // which deletes it when cleared.
            auto* item = new QListWidgetItem(
                BookWords::batchLine(batch, store.Entries(batch.id), today(), m_separator), m_list);
            // The batch's number goes with the item, and the other methods find the batch by it,
            // not by its row.
            item->setData(Qt::UserRole, batch.id);
            // A screen reader gets the lines of the item as one, joined by commas. The replacement
            // is made in a copy, so the text shown keeps its line breaks.
            item->setData(Qt::AccessibleTextRole,
                          item->text().replace(QLatin1Char('\n'), QStringLiteral(", ")));
            if (batch.id == keep)
                m_list->setCurrentItem(item);
        }
    }
    // Where the batch selected before is gone, or there was none, the first one is selected, so a
    // list with batches has one for the buttons to work on.
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_empty->setVisible(m_batches.empty());
    updateButtons();
}

void BookScreen::updateButtons() {
    const orvelo::Batch* batch = selected();
    m_open->setEnabled(batch);
    m_rename->setEnabled(batch);
    // A closed batch cannot be closed again, but can still be opened, renamed, deleted and
    // exported.
    m_close->setEnabled(batch && !batch->closed);
    m_delete->setEnabled(batch);
    m_export->setEnabled(batch);
}

// Returns 0 when nothing is selected; selected() then finds no batch with that number and returns
// null.
long long BookScreen::selectedBatch() const {
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

// The pointer leads into m_batches and is good only until refreshList fills that again. Callers
// must copy or use what they need of the batch before they refresh.
const orvelo::Batch* BookScreen::selected() const {
    const long long id = selectedBatch();
    for (const orvelo::Batch& batch : m_batches)
        if (batch.id == id)
            return &batch;
    return nullptr;
}

void BookScreen::openClicked() {
    if (const orvelo::Batch* batch = selected())
        openTimeline(batch->id);
}

void BookScreen::newBatchClicked() {
    m_form->startNew(m_clock().date());
    m_views->setCurrentWidget(m_form);
    m_form->nameEdit()->setFocus(Qt::OtherFocusReason);
}

void BookScreen::renameClicked() {
    if (const orvelo::Batch* batch = selected()) {
        // Opens the same form as a new batch does, in its other mode. saveClicked tells the two
        // apart by that mode, and finds the batch to rename through the list's selection.
        m_form->startRename(QString::fromStdString(batch->name));
        m_views->setCurrentWidget(m_form);
        m_form->nameEdit()->setFocus(Qt::OtherFocusReason);
    }
}

void BookScreen::closeClicked() {
    if (const orvelo::Batch* batch = selected()) {
        // The batch is used before refreshList, which makes the pointer invalid.
        writable().CloseBatch(batch->id);
        forgetUndo();
        refreshList();
    }
}

void BookScreen::deleteClicked() {
    const orvelo::Batch* batch = selected();
    if (!batch)
        return;
    // Copied because the batch is still needed by number while the question is asked and the book
    // changed.
    const long long id = batch->id;
    const QString question = WindowText::tr("Delete the batch %1 and every entry of it?")
                                 .arg(QString::fromStdString(batch->name));
    if (!m_confirm(question))
        return;
    // The whole record, with its entries, is read before the deletion, since the book no longer
    // has it afterwards and undoing needs it.
    orvelo::book::BatchRecord record =
        CellarBookStore(BookPlace::path(), CellarBookStore::Access::Read).Record(id);
    writable().DeleteBatch(id);
    // Kept only once the deletion has gone through. If it throws, the record held from an earlier
    // deletion stays as it was.
    m_deleted = std::move(record);
    sayDeleted();
    m_undoBar->show();
    refreshList();
    // The focus moves to the list, as the Delete button is disabled when the last batch is gone.
    m_list->setFocus(Qt::OtherFocusReason);
}

// The form is left only once the book has the change.
void BookScreen::saveClicked() {
    if (m_form->mode() == BatchForm::NewBatch) {
        // The batch returned carries the number the book gave it. It is selected by that number,
        // which works only after refreshList has put it in the list.
        const orvelo::Batch added = writable().AddBatch(m_form->batch(m_separator));
        forgetUndo();
        showList();
        refreshList();
        selectBatch(added.id);
    } else if (const orvelo::Batch* batch = selected()) {
        // Here the batch's number is the selection's, so refreshList finds it again by itself and
        // keeps it selected under its new name.
        writable().RenameBatch(batch->id, m_form->name());
        forgetUndo();
        showList();
        refreshList();
    }
}

void BookScreen::retranslate() {
    m_title->setText(WindowText::tr("Orvelo - cellar book"));
    m_back->setAccessibleName(WindowText::tr("Back"));
    m_list->setAccessibleName(WindowText::tr("Batches"));
    m_empty->setText(WindowText::tr("No batches yet. A new one starts with New."));
    m_open->label()->setText(WindowText::tr("Open"));
    // "Open" beside "Close" could read as opening a closed batch again.
    m_open->setAccessibleName(WindowText::tr("Open the batch's entries"));
    m_new->label()->setText(WindowText::tr("New"));
    m_rename->label()->setText(WindowText::tr("Rename"));
    m_close->label()->setText(WindowText::tr("Close"));
    m_delete->label()->setText(WindowText::tr("Delete"));
    m_export->label()->setText(WindowText::tr("Export"));
    m_export->setAccessibleName(WindowText::tr("Export to a CSV file"));
    m_undo->label()->setText(WindowText::tr("Undo"));
    sayDeleted();
    // The other views change their words whether or not they are in front. The list's lines are
    // made again only while the screen is visible; a hidden one gets them from open(), which reads
    // the book anyway.
    m_form->retranslate();
    m_timeline->retranslate();
    m_curves->retranslate();
    // The list's lines are in the language too.
    if (isVisible())
        m_guard([this] { refreshList(); });
}
