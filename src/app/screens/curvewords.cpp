#include "app/screens/curvewords.h"

#include "app/screens/bookwords.h"
#include "core/numbertext.h"
#include "text/windowtexts.h"

#include <QStringList>

#include <cmath>

using orvelo::WindowText;

namespace CurveWords {

namespace {

// Beyond this a tick's digits would outgrow the axis; such a figure is shown in short.
constexpr double Plain = 1e6;

std::string pattern(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

QString onDay(const QString& figure, long long date) {
    return WindowText::tr("%1 on day %2").arg(figure).arg(date);
}

QString sentence(QStringList parts) {
    QString text = parts.join(QStringLiteral("; "));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

QString additions(const CurvePlan::Series& series) {
    QStringList marks;
    for (const CurvePlan::Mark& mark : series.additions)
        marks << onDay(QString::fromStdString(mark.what), mark.date);
    return WindowText::tr("additions: %1").arg(marks.join(QStringLiteral(", ")));
}

} // namespace

QString tick(double value, int decimals, char separator) {
    if (std::fabs(value) >= Plain)
        return QString::fromStdString(orvelo::FormatGeneral(value, separator));
    return QString::fromStdString(orvelo::FormatNumber(value, pattern(decimals), separator));
}

QString gravity(double value, char separator) {
    return tick(value, 3, separator);
}

QString name() {
    return WindowText::tr("Gravity and free SO₂ over the days");
}

QString nothingToDraw() {
    return WindowText::tr("No readings to draw yet.");
}

QString description(const CurvePlan::Series& series, char separator) {
    if (series.empty()) {
        if (series.additions.empty())
            return nothingToDraw();
        return nothingToDraw() + QLatin1Char(' ') + sentence({additions(series)});
    }
    QStringList parts;
    if (!series.gravity.empty()) {
        QStringList points;
        for (const CurvePlan::Point& point : series.gravity)
            points << onDay(gravity(point.value, separator), point.date);
        parts << WindowText::tr("Gravity: %1").arg(points.join(QStringLiteral(", ")));
    }
    if (!series.freeSo2.empty()) {
        QStringList points;
        for (const CurvePlan::Point& point : series.freeSo2)
            points << onDay(
                WindowText::tr("%1 mg/l").arg(BookWords::number(point.value, separator)),
                point.date);
        parts << WindowText::tr("free SO₂: %1").arg(points.join(QStringLiteral(", ")));
    }
    if (!series.additions.empty())
        parts << additions(series);
    return sentence(parts);
}

} // namespace CurveWords
