// The scaling pass on a small tree that holds one of each metric it scales, the factor a window
// gets for its screen, and the window on a screen big enough for its design.

#include "app/widgets/windowscale.h"
#include "formfixture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

// A widget from outside the window's library: it names the measure the pass is to scale.
class MarginedPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int pictureMargins READ pictureMargins WRITE setPictureMargins)
    Q_CLASSINFO("ScaledMetrics", "pictureMargins")

public:
    using QWidget::QWidget;
    int pictureMargins() const { return m_margins; }
    void setPictureMargins(int margins) { m_margins = margins; }

private:
    int m_margins = 30;
};

namespace {

// One of each: fixed and limited sizes, layout margins, spacing and a fixed gap, a grid's two
// spacings, a label's indent, contents margins and pixel font, a point-size font on the root,
// a child placed by hand, and a named property.
struct Tree {
    QWidget root;
    QLabel* title;
    QWidget* bar;
    QWidget* placed;
    MarginedPicture* picture;
    QVBoxLayout* column;
    QHBoxLayout* row;
    QGridLayout* grid;

    Tree() {
        QFont rootFont = root.font();
        rootFont.setPointSizeF(12);
        root.setFont(rootFont);
        root.setFixedSize(300, 400);
        column = new QVBoxLayout(&root);
        column->setContentsMargins(10, 20, 30, 40);
        column->setSpacing(8);
        title = new QLabel(QStringLiteral("Title"), &root);
        QFont titleFont = title->font();
        titleFont.setPixelSize(20);
        title->setFont(titleFont);
        title->setIndent(6);
        title->setContentsMargins(2, 4, 2, 4);
        column->addWidget(title);
        row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        bar = new QWidget(&root);
        bar->setFixedHeight(50);
        bar->setMaximumWidth(200);
        row->addWidget(bar);
        row->addSpacing(15);
        row->addStretch(1);
        column->addLayout(row);
        auto* gridArea = new QWidget(&root);
        grid = new QGridLayout(gridArea);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(12);
        column->addWidget(gridArea, 1);
        placed = new QWidget(bar);
        placed->setGeometry(5, 10, 40, 30);
        picture = new MarginedPicture(&root);
        column->addWidget(picture);
    }
};

QSpacerItem* gapOf(QLayout* layout) {
    for (int i = 0; i < layout->count(); ++i) {
        if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem();
            spacer && spacer->sizeHint().width() > 0)
            return spacer;
    }
    return nullptr;
}

} // namespace

class TestWindowScale : public QObject {
    Q_OBJECT

private slots:
    void fittingFactor_data();
    void fittingFactor();
    void scalesEveryMetric();
    void scalingAgainStartsFromTheDesign();
    void partMadeAfterScalingTakesTheFactorOnce();
    void partsPaintedByHandReadTheFactor();
    void bigScreenKeepsTheDesign();
};

void TestWindowScale::fittingFactor_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<qreal>("factor");
    const QMargins frame(8, 31, 8, 8);
    QTest::newRow("full HD at 100 %") << QRect(0, 0, 1920, 1040) << frame << 1.0;
    // The case: 1920 x 1080 at 200 % leaves 960 x 516 above the task bar.
    QTest::newRow("full HD at 200 %") << QRect(0, 0, 960, 516) << frame << 477.0 / 608;
    QTest::newRow("exactly the design with frame") << QRect(0, 0, 391, 647) << frame << 1.0;
    QTest::newRow("one pixel short") << QRect(0, 0, 391, 646) << frame << 607.0 / 608;
    QTest::newRow("narrow: width decides")
        << QRect(100, 50, 200, 900) << QMargins(2, 2, 2, 2) << 196.0 / 375;
    QTest::newRow("offset area") << QRect(-1920, 200, 400, 320) << QMargins() << 320.0 / 608;
    QTest::newRow("no frame known") << QRect(0, 0, 320, 400) << QMargins() << 400.0 / 608;
    QTest::newRow("far too small") << QRect(0, 0, 50, 60) << frame << 0.25;
}

void TestWindowScale::fittingFactor() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(qreal, factor);
    QCOMPARE(WindowScale::fittingFactor(QSize(375, 608), available, frame), factor);
}

void TestWindowScale::scalesEveryMetric() {
    Tree tree;
    WindowScale::apply(&tree.root, 0.5);
    QCOMPARE(WindowScale::factor(&tree.root), 0.5);
    QCOMPARE(WindowScale::factor(tree.placed), 0.5); // children ask their window
    QCOMPARE(tree.root.minimumSize(), QSize(150, 200));
    QCOMPARE(tree.root.maximumSize(), QSize(150, 200));
    QCOMPARE(tree.bar->minimumHeight(), 25);
    QCOMPARE(tree.bar->maximumSize(), QSize(100, 25));
    QCOMPARE(tree.bar->minimumWidth(), 0);
    QCOMPARE(tree.column->contentsMargins(), QMargins(5, 10, 15, 20));
    QCOMPARE(tree.column->spacing(), 4);
    QCOMPARE(tree.grid->horizontalSpacing(), 2);
    QCOMPARE(tree.grid->verticalSpacing(), 6);
    QSpacerItem* gap = gapOf(tree.row);
    QVERIFY(gap);
    QCOMPARE(gap->sizeHint().width(), 8); // 7.5, rounded
    QCOMPARE(tree.title->indent(), 3);
    QCOMPARE(tree.title->contentsMargins(), QMargins(1, 2, 1, 2));
    QCOMPARE(tree.title->font().pixelSize(), 10);
    QCOMPARE(tree.root.font().pointSizeF(), 6.0);
    QCOMPARE(tree.placed->geometry(), QRect(3, 5, 20, 15));
    QCOMPARE(tree.picture->pictureMargins(), 15);
    // Widgets without a font of their own follow the window's.
    QCOMPARE(tree.bar->font().pointSizeF(), 6.0);
}

void TestWindowScale::scalingAgainStartsFromTheDesign() {
    Tree tree;
    WindowScale::apply(&tree.root, 0.5);
    WindowScale::apply(&tree.root, 0.8);
    QCOMPARE(tree.root.minimumSize(), QSize(240, 320));
    QCOMPARE(tree.column->contentsMargins(), QMargins(8, 16, 24, 32));
    QCOMPARE(gapOf(tree.row)->sizeHint().width(), 12);
    QCOMPARE(tree.title->font().pixelSize(), 16);
    QCOMPARE(tree.placed->geometry(), QRect(4, 8, 32, 24));
    QCOMPARE(tree.picture->pictureMargins(), 24);
    WindowScale::apply(&tree.root, 1.0);
    QCOMPARE(tree.root.minimumSize(), QSize(300, 400));
    QCOMPARE(tree.bar->maximumSize(), QSize(200, 50));
    QCOMPARE(tree.column->spacing(), 8);
    QCOMPARE(tree.grid->verticalSpacing(), 12);
    QCOMPARE(tree.title->indent(), 6);
    QCOMPARE(tree.title->font().pixelSize(), 20);
    QCOMPARE(tree.root.font().pointSizeF(), 12.0);
    QCOMPARE(tree.placed->geometry(), QRect(5, 10, 40, 30));
}

// A screen made after the window was scaled gets its own pass: what it sets itself is scaled
// from its design, and what it inherits from the window is scaled already, and only once.
void TestWindowScale::partMadeAfterScalingTakesTheFactorOnce() {
    Tree tree;
    WindowScale::apply(&tree.root, 0.5);
    auto* part = new QWidget(&tree.root);
    part->setFixedHeight(50);
    auto* inherits = new QLabel(QStringLiteral("inherits"), part);
    auto* own = new QLabel(QStringLiteral("own"), part);
    QFont ownFont = own->font();
    ownFont.setPixelSize(20);
    own->setFont(ownFont);
    tree.column->addWidget(part);
    WindowScale::apply(part, WindowScale::factor(&tree.root));
    QCOMPARE(part->minimumHeight(), 25);
    QCOMPARE(own->font().pixelSize(), 10);
    QCOMPARE(part->font().pointSizeF(), 6.0);
    QCOMPARE(inherits->font().pointSizeF(), 6.0);
    WindowScale::apply(&tree.root, 1.0);
    QCOMPARE(WindowScale::factor(part), 1.0); // what it paints by hand follows the window
    QCOMPARE(part->minimumHeight(), 50);
    QCOMPARE(own->font().pixelSize(), 20);
    QCOMPARE(inherits->font().pointSizeF(), 12.0);
}

// The window's own painted parts draw their fixed measures at the factor: the soft button's
// rounded shape, the tool buttons' icons, the tab headers' height.
void TestWindowScale::partsPaintedByHandReadTheFactor() {
    FormFixture f;
    f.openSo2Page();
    ToolIconButton* arrow = f.button("SpeedButton8");
    const QSize icon = arrow->iconSize();
    const int tabs = f.pages()->tabBar()->height();
    WindowScale::apply(f.form.get(), 0.5);
    QCoreApplication::processEvents();
    QCOMPARE(arrow->size(), QSize(24, 25));
    QVERIFY2(std::abs(arrow->iconSize().width() - icon.width() * 0.5) <= 1,
             qPrintable(QString::number(arrow->iconSize().width())));
    QVERIFY2(std::abs(f.pages()->tabBar()->height() - tabs * 0.5) <= 1,
             qPrintable(QString::number(f.pages()->tabBar()->height())));
}

// The offscreen screen here is 800 x 800: the design fits and nothing is touched.
void TestWindowScale::bigScreenKeepsTheDesign() {
    FormFixture f;
    QCOMPARE(f.form->size(), QSize(375, 608));
    QCOMPARE(WindowScale::factor(f.form.get()), 1.0);
    QVERIFY(!f.form->property("orvelo_design_min").isValid()); // no pass ran
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(available.contains(f.form->frameGeometry()));
    // Centred.
    QVERIFY(std::abs(f.form->frameGeometry().center().x() - available.center().x()) <= 1);
    QVERIFY(std::abs(f.form->frameGeometry().center().y() - available.center().y()) <= 1);
}

QTEST_MAIN(TestWindowScale)
#include "tst_windowscale.moc"
