#pragma once

// The book screen's tests share a book written as `orvelocalc book` would leave it, and short
// ways to open the screen and read its lists.

#include "formfixture.h"

#include "app/screens/bookscreen.h"
#include "app/widgets/softbutton.h"
#include "book/cellarbookstore.h"

#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>

using orvelo::book::CellarBookStore;

inline const QDateTime Harvest(QDate(2026, 9, 20), QTime(10, 0));

// An empty reading at a moment written as the book writes one ("2026-09-20T11:00").
inline orvelo::BookEntry readingAt(const char* at) {
    orvelo::BookEntry entry;
    entry.kind = orvelo::EntryKind::Reading;
    entry.at = *orvelo::ParseMoment(at);
    return entry;
}

// A book as `orvelocalc book` would leave it: a closed batch, then an open one with two
// gravities, a pH and free SO2 on its latest reading, and a racking.
inline void writeCellar(const QString& path) {
    CellarBookStore store(path, CellarBookStore::Access::Write);
    orvelo::Batch old;
    old.name = "Cherry 2025";
    old.kind = orvelo::BatchKind::Fruit;
    old.started = orvelo::DayNumber(2025, 8, 1);
    old.litres = 10;
    store.CloseBatch(store.AddBatch(old).id);
    orvelo::Batch riesling;
    riesling.name = "Riesling";
    riesling.kind = orvelo::BatchKind::White;
    riesling.started = orvelo::DayNumber(2026, 9, 20);
    riesling.litres = 23;
    const long long id = store.AddBatch(riesling).id;
    orvelo::BookEntry first;
    first.kind = orvelo::EntryKind::Reading;
    first.at = *orvelo::ParseMoment("2026-09-20T11:00");
    first.scale = orvelo::GravityEntry;
    first.mustWeight = 1.085;
    first.celsius = 20;
    store.AddEntry(id, first);
    orvelo::BookEntry racking;
    racking.kind = orvelo::EntryKind::Racking;
    racking.at = *orvelo::ParseMoment("2026-09-28T09:00");
    racking.litres = 21;
    store.AddEntry(id, racking);
    orvelo::BookEntry latest = first;
    latest.at = *orvelo::ParseMoment("2026-09-30T18:00");
    latest.mustWeight = 1.010;
    latest.ph = 3.4;
    latest.freeSo2 = 28;
    store.AddEntry(id, latest);
    // Written last, dated before the latest reading.
    orvelo::BookEntry addition;
    addition.kind = orvelo::EntryKind::Addition;
    addition.at = *orvelo::ParseMoment("2026-09-29T12:00");
    addition.what = "KALDA";
    addition.amount = 4.5;
    addition.unit = "g";
    addition.so2Target = 30;
    addition.note = "topped up after racking; the wine was tasted and it smelled a little of eggs";
    store.AddEntry(id, addition);
}

inline QStringList rows(const FormFixture& f, const char* name = "lstBatches") {
    QStringList lines;
    auto* list = f.find<QListWidget>(name);
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

// Opens the book by its button on the start screen, with the cellar's clock at `now`.
inline BookScreen* openBook(FormFixture& f, const QDateTime& now = Harvest) {
    auto* screen = f.find<BookScreen>("TabItemBook");
    screen->setClock([now] { return now; });
    FormFixture::click(f.find<SoftButton>("btnBook"));
    return screen;
}
