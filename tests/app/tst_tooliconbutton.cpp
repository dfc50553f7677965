// The flat tool button against the look it had from a style sheet, which is kept here as the
// reference: a plain QToolButton given the same icon, text and font, styled by that sheet, must
// show the same pixels in every state a user meets, in the platform's own style.

#include "app/widgets/palette.h"
#include "app/widgets/tooliconbutton.h"
#include "app/widgets/windowscale.h"

#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QString referenceSheet(const QColor& tint) {
    QColor faint = tint;
    faint.setAlphaF(0.35f);
    return QStringLiteral("QToolButton { border: none; background: transparent; color: %1; }"
                          "QToolButton:disabled { color: %2; }"
                          "QToolButton:pressed { background: rgba(0, 0, 0, 40); }")
        .arg(tint.name(), faint.name(QColor::HexArgb));
}

// A coloured panel holding one button, as the window's bars hold them.
std::unique_ptr<QWidget> panelFor(QWidget* button) {
    auto panel = std::make_unique<QWidget>();
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, OrveloPalette::seaGreen());
    panel->setPalette(colours);
    auto* column = new QVBoxLayout(panel.get());
    column->setContentsMargins(6, 6, 6, 6);
    button->setParent(panel.get());
    column->addWidget(button);
    return panel;
}

enum class State { Normal, Pressed, Disabled };

} // namespace

Q_DECLARE_METATYPE(State)

class ToolIconButtonTest : public QObject {
    Q_OBJECT

private slots:
    void looksAsStyledBefore_data();
    void looksAsStyledBefore();
    void keepsTheGlyphItWasGiven();
};

void ToolIconButtonTest::looksAsStyledBefore_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("source"); // empty: the style's own icon
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<State>("state");
    QTest::addColumn<qreal>("factor");

    const QColor white = OrveloPalette::white();
    const QColor smoke = OrveloPalette::whiteSmoke();
    const QColor wheat = OrveloPalette::wheat();
    const QString missing = QStringLiteral(":/icons/no-such-icon.svg");
    const struct {
        const char* name;
        const char* style;
        QString source;
        QSize size;
        QColor tint;
    } buttons[] = {
        {"start drawer", "drawertoolbutton", {}, {48, 70}, white},
        {"back", "backtoolbutton", {}, {48, 50}, smoke},
        {"arrow up", "arrowuptoolbutton", {}, {40, 40}, wheat},
        {"delete, wide", "deletetoolbutton", {}, {80, 50}, white},
        {"glyph for a missing icon", "infotoolbutton", missing, {48, 50}, smoke},
    };
    const struct {
        const char* name;
        State state;
    } states[] = {
        {"at rest", State::Normal}, {"pressed", State::Pressed}, {"disabled", State::Disabled}};
    for (const auto& button : buttons) {
        for (const auto& state : states) {
            for (const qreal factor : {1.0, 0.6}) {
                QTest::addRow("%s, %s, at %.1f", button.name, state.name, factor)
                    << QString::fromLatin1(button.style) << button.source << button.size
                    << button.tint << state.state << factor;
            }
        }
    }
}

void ToolIconButtonTest::looksAsStyledBefore() {
    QFETCH(QString, style);
    QFETCH(QString, source);
    QFETCH(QSize, size);
    QFETCH(QColor, tint);
    QFETCH(State, state);
    QFETCH(qreal, factor);

    auto* button = new ToolIconButton;
    button->setFixedSize(size);
    button->setStyleLookup(style);
    if (!source.isEmpty())
        button->setIconSource(source);
    button->setIconTint(tint);
    const auto panel = panelFor(button);
    WindowScale::apply(panel.get(), factor);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QCOMPARE(button->showsFallbackGlyph(), !source.isEmpty());

    // What the button drew itself with: the same icon, size, text and font, in a plain button
    // styled by the sheet it used to set.
    auto* reference = new QToolButton;
    reference->setAutoRaise(true);
    reference->setFixedSize(button->size());
    reference->setToolButtonStyle(button->toolButtonStyle());
    reference->setIcon(button->icon());
    reference->setIconSize(button->iconSize());
    reference->setText(button->text());
    reference->setFont(button->font());
    reference->setStyleSheet(referenceSheet(tint));
    const auto referencePanel = panelFor(reference);
    referencePanel->layout()->setContentsMargins(panel->layout()->contentsMargins());
    referencePanel->show();
    QVERIFY(QTest::qWaitForWindowExposed(referencePanel.get()));

    for (QAbstractButton* each :
         {static_cast<QAbstractButton*>(button), static_cast<QAbstractButton*>(reference)}) {
        if (state == State::Pressed)
            each->setDown(true);
        else if (state == State::Disabled)
            each->setEnabled(false);
    }
    const QImage drawn = panel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = referencePanel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawn.size(), expected.size());
    // The icon or glyph is there at all, so two equal pictures are not two empty panels.
    const QImage face = drawn.copy(QRect(button->pos(), button->size()));
    bool drawnOn = false;
    for (int y = 0; y < face.height() && !drawnOn; ++y)
        for (int x = 0; x < face.width() && !drawnOn; ++x)
            drawnOn = face.pixel(x, y) != face.pixel(0, 0);
    QVERIFY2(drawnOn, "the button shows one colour only");
    if (drawn != expected) {
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) != expected.pixel(x, y)) {
                    if (differing++ == 0)
                        first = QPoint(x, y);
                }
            }
        }
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 drawn, %5 "
                                        "before")
                             .arg(differing)
                             .arg(first.x())
                             .arg(first.y())
                             .arg(QString::number(drawn.pixel(first), 16),
                                  QString::number(expected.pixel(first), 16))));
    }
}

// The About screen's call button has no icon of the table: its own picture is a child, and the
// telephone glyph it is given stands in when that picture is missing.
void ToolIconButtonTest::keepsTheGlyphItWasGiven() {
    const QString telephone = QStringLiteral("\u260E");
    auto* button = new ToolIconButton;
    button->setFixedSize(80, 50);
    button->setText(telephone);
    const auto panel = panelFor(button);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QCOMPARE(button->text(), telephone);
    WindowScale::apply(panel.get(), 0.6);
    QCOMPARE(button->size(), QSize(48, 30));
    QCOMPARE(button->text(), telephone);
}

QTEST_MAIN(ToolIconButtonTest)
#include "tst_tooliconbutton.moc"
