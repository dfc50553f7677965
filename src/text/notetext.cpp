#include "text/notetext.h"

#include "core/numbertext.h"
#include "text/cellarwording.h"
#include "text/coretext.h"
#include "text/explanationtext.h"
#include "text/windowtexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace orvelo {

namespace {

QString Shown(const ReportNote& note, size_t index, const char* pattern, char separator) {
    return FromCore(FormatNumber(note.values[index], pattern, separator));
}

QString Refusal(const ReportNote& note, char separator) {
    switch (note.key) {
    case NoteKey::MustOutsideTable:
        return WindowText::tr("The must reading, %1 °Bx, is outside the table of hydrometer "
                              "corrections for sugar solutions (0 to 35 °Bx): read it at 20 °C.")
            .arg(Shown(note, 0, "0.00", separator));
    case NoteKey::GravityNotFalling:
        return WindowText::tr("The reading before fermentation must be above the one now.");
    case NoteKey::RefractometerRising:
        return WindowText::tr("A refractometer reads lower as the must ferments: the reading now "
                              "must not be above the first.");
    case NoteKey::TerrillNoGravity:
        return WindowText::tr("The must has fermented too little for Terrill's formula; use a "
                              "hydrometer.");
    default:
        return WindowText::tr("The must weight wanted is below the one now: sugar only raises it.");
    }
}

QString Worded(const ReportNote& note, char separator);

// Two sentences, each filled on its own: the second names the whole tablets only when there are.
QString TabletsMiss(const ReportNote& note, char separator) {
    const QString missed =
        WindowText::tr("Half tablets are too coarse here: with the tablets rounded to %1 the wine "
                       "reaches %2 mg/l of free SO₂ instead of %3 mg/l.")
            .arg(Shown(note, 0, "0.0", separator), Shown(note, 1, "0.0", separator),
                 Shown(note, 2, "0.0", separator));
    const QString water = Shown(note, 4, "0", separator);
    const QString part = Shown(note, 5, "0.0", separator);
    const QString gives = Shown(note, 6, "0.0", separator);
    const QString finer =
        note.values[3] > 0
            ? WindowText::tr("Add whole tablets: %1; dissolve one more in %2 ml of water and add "
                             "%3 ml of it; the wine then reaches %4 mg/l.")
                  .arg(Shown(note, 3, "0", separator), water, part, gives)
            : WindowText::tr("Dissolve one tablet in %1 ml of water and add %2 ml of it; the "
                             "wine then reaches %3 mg/l.")
                  .arg(water, part, gives);
    return missed + QLatin1Char(' ') + finer;
}

} // namespace

QString NoteText(const ReportNote& note, char separator) {
    return WithSeparator(Worded(note, separator), separator);
}

namespace {

QString Worded(const ReportNote& note, char separator) {
    switch (note.key) {
    case NoteKey::ExciseTableEnds:
        return WindowText::tr("The gravity lost, %1 °Oe, is past the excise table's last row "
                              "(100.7 °Oe, 13.6 %vol); its last factor, 0.135, is used.")
            .arg(Shown(note, 0, "0.0", separator));
    case NoteKey::TerrillLittleFermented:
        return WindowText::tr("The must is %1 % fermented; Terrill fitted his formula on beers "
                              "fermented at least 61 %, so the gravity may be off.")
            .arg(Shown(note, 0, "0", separator));
    case NoteKey::TerrillStrongWort:
        return WindowText::tr("The reading before fermentation, %1 °Bx for sucrose, is above the "
                              "25 °Bx of the strongest worts Terrill's formula was fitted on, so "
                              "the gravity may be off.")
            .arg(Shown(note, 0, "0.00", separator));
    case NoteKey::TerrillOutsideData:
        return WindowText::tr("These readings (OG %1, SG %2, %3 % fermented) lie outside the "
                              "twelve beers Terrill fitted his formula on (OG 1.036 to 1.106, FG "
                              "1.007 to 1.022, 73 to 91 % fermented), so the gravity may be off; "
                              "P. Novotný's fit gives %4.")
            .arg(Shown(note, 0, "0.000", separator), Shown(note, 1, "0.000", separator),
                 Shown(note, 2, "0", separator), Shown(note, 3, "0.0000", separator));
    case NoteKey::FreeSO2Capped:
        return WindowText::tr("The molecular SO₂ wanted needs %1 mg/l of free SO₂ added; the "
                              "addition is capped at %2 mg/l, the most a free SO₂ target takes.")
            .arg(Shown(note, 0, "0", separator), Shown(note, 1, "0", separator));
    case NoteKey::NothingToAdd:
        return WindowText::tr("Nothing to add: the wine already holds %1 mg/l of free SO₂, and "
                              "%2 mg/l are needed.")
            .arg(FromCore(FormatSignificant(note.values[0], 4, separator)),
                 FromCore(FormatSignificant(note.values[1], 4, separator)));
    case NoteKey::TabletsMissTarget:
        return TabletsMiss(note, separator);
    default:
        break;
    }
    // The cellar's notes are worded with orvelocalc's, the window's and the command line's alike.
    if (const char* source = CellarNoteSource(note.key)) {
        QString text = QCoreApplication::translate("orvelocalc", source);
        for (const Extended value : note.values)
            text = text.arg(FromCore(FormatSignificant(value, 4, separator)));
        return text;
    }
    return Refusal(note, separator);
}

} // namespace

QString NotesText(const std::vector<ReportNote>& notes, char separator) {
    QStringList sentences;
    for (const ReportNote& note : notes)
        sentences << NoteText(note, separator);
    return sentences.join(QLatin1Char(' '));
}

} // namespace orvelo
