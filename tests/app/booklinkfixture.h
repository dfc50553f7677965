#pragma once

// The batch pages' tests with the cellar book share a book of batches with and without each
// figure, and short ways to open a page and pick a batch as a user does.

#include "bookfixture.h"

#include "app/screens/batchso2page.h"
#include "app/screens/booklink.h"
#include "app/screens/musttowinepage.h"
#include "core/decimaldigits.h"

#include <QAbstractItemView>

inline const QDateTime Racked(QDate(2026, 10, 5), QTime(9, 30));

// Three open batches and a closed one, as `orvelocalc book` would leave them:
// - "Merlot": 23 l, racked to 21 l; SG 1.090 at the start, then SG 1.000 with pH 3.5 and free
//   SO2 18 mg/l: 90 degrees of gravity lost, 12.15 %vol by the HMRC factor 0.135;
// - "Young": 10 l and a first reading of SG 1.090 alone;
// - "Vat": 20000 l, more than the pages take, with a pH alone;
// - "Cherry 2025", closed.
inline void writeBatches(const QString& path) {
    CellarBookStore store(path, CellarBookStore::Access::Write);
    const auto batch = [&store](const char* name, orvelo::Extended litres) {
        orvelo::Batch made;
        made.name = name;
        made.kind = orvelo::BatchKind::Red;
        made.started = orvelo::DayNumber(2026, 9, 20);
        made.litres = litres;
        return store.AddBatch(made).id;
    };
    const long long merlot = batch("Merlot", 23);
    orvelo::BookEntry first = readingAt("2026-09-20T11:00");
    first.scale = orvelo::GravityEntry;
    first.mustWeight = 1.090;
    first.celsius = 20;
    store.AddEntry(merlot, first);
    orvelo::BookEntry racking = readingAt("2026-09-28T09:00");
    racking.kind = orvelo::EntryKind::Racking;
    racking.litres = 21;
    store.AddEntry(merlot, racking);
    orvelo::BookEntry latest = first;
    latest.at = *orvelo::ParseMoment("2026-10-02T18:00");
    latest.mustWeight = 1.000;
    latest.ph = 3.5;
    latest.freeSo2 = 18;
    store.AddEntry(merlot, latest);
    store.AddEntry(batch("Young", 10), first);
    orvelo::BookEntry ph = readingAt("2026-09-21T08:00");
    ph.ph = 3.3;
    store.AddEntry(batch("Vat", 20000), ph);
    store.CloseBatch(batch("Cherry 2025", 10));
}

inline QComboBox* batches(const FormFixture& f) {
    return f.find<QComboBox>("cmbBookBatch");
}

inline QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The batch page by its tab, with the cellar's clock at Racked.
inline CalculatorPage* openPage(FormFixture& f, const QString& page) {
    auto* shown = page == QLatin1String("so2")
                      ? static_cast<CalculatorPage*>(openTab<BatchSo2Page>(f, "TabItem33"))
                      : openTab<MustToWinePage>(f, "TabItem34");
    shown->findChild<BookLink*>()->setClock([] { return Racked; });
    return shown;
}

// Through the list's popup, as a user picks one item: the batches passed on the way fill
// nothing.
inline void chooseBatch(const FormFixture& f, const QString& name) {
    QComboBox* box = batches(f);
    const int index = box->findText(name);
    if (index < 0)
        qFatal("no batch %s in the list", qPrintable(name));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView* view = box->view();
    if (!view->isVisible())
        qFatal("the list did not open");
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
}

inline QLocale localeOf(const QString& language) {
    return language == QLatin1String("pl") ? Comma : Point;
}

inline orvelo::Extended shownNumber(const QString& text, char separator) {
    return orvelo::ParseNumber(text.section(QLatin1Char(' '), 0, 0).toStdString(), separator);
}
