// The start screen: title bar, the turning logo with the shop's name, and the Start button.

#include "buildhelpers.h"
#include "frmorvelo.h"
#include "logoanimation.h"
#include "softbutton.h"
#include "svgpicture.h"
#include "taborder.h"
#include "tooliconbutton.h"

#ifdef ORVELO_HAVE_TURNING_LOGO
#include "turninglogo.h"
#endif

#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace BuildHelpers;

namespace {

QWidget* createLogo(QWidget* parent) {
    const QString source = QStringLiteral(":/images/start-logo.svg");
#ifdef ORVELO_HAVE_TURNING_LOGO
    auto* logo = new TurningLogo(parent);
    logo->setSource(source);
    logo->setImageMargins(30);
#else
    auto* logo = new SvgPicture(parent);
    logo->setSource(source);
    logo->setMargins(30);
#endif
    logo->setObjectName(QStringLiteral("Image3D1"));
    logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    return logo;
}

} // namespace

QWidget* TfrmOrvelo::buildStartScreen() {
    QWidget* screen = panel(this, "layMain", OrveloPalette::forestGreen());
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget* topBar = panel(screen, "Rectangle17", OrveloPalette::seaGreen());
    topBar->setFixedHeight(70);
    auto* topRow = new QHBoxLayout(topBar);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(0);
    auto* drawer = new ToolIconButton(topBar);
    drawer->setObjectName(QStringLiteral("SpeedButton12"));
    drawer->setFixedSize(48, 70);
    drawer->setStyleLookup(QStringLiteral("drawertoolbutton"));
    drawer->setIconTint(OrveloPalette::white());
    connect(drawer, &ToolIconButton::clicked, findChild<QAction*>(QStringLiteral("actAbout")),
            &QAction::trigger);
    topRow->addWidget(drawer);
    topRow->addSpacing(5);
    topRow->addWidget(label(topBar, "Label17", 16, OrveloPalette::whiteSmoke()), 1);
    column->addWidget(topBar);

    QWidget* viewport = panel(screen, "Viewport3D1", OrveloPalette::forestGreen());
    viewport->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* logoColumn = new QVBoxLayout(viewport);
    logoColumn->setContentsMargins(0, 0, 0, 10);
    logoColumn->setSpacing(0);
    QWidget* logo = createLogo(viewport);
    FloatAnimation1 = new LogoAnimation(logo, this);
    FloatAnimation1->setObjectName(QStringLiteral("FloatAnimation1"));
    logoColumn->addWidget(logo, 1);
    QLabel* slogan = label(viewport, "Label16", 16, OrveloPalette::white());
    slogan->setFixedHeight(23);
    logoColumn->addWidget(slogan);
    QLabel* shopName = label(viewport, "Label18", 20, OrveloPalette::white());
    shopName->setFixedHeight(23);
    logoColumn->addWidget(shopName);
    column->addWidget(viewport, 1);

    QWidget* bottomBar = panel(screen, "Rectangle16", OrveloPalette::seaGreen());
    bottomBar->setFixedHeight(70);
    auto* bottomRow = new QHBoxLayout(bottomBar);
    bottomRow->setContentsMargins(0, 10, 10, 10);
    bottomRow->setSpacing(0);
    bottomRow->addWidget(label(bottomBar, "lblTitle1", 16, OrveloPalette::whiteSmoke(),
                               Qt::AlignRight | Qt::AlignVCenter),
                         1);
    bottomRow->addSpacing(15);
    auto* start = new SoftButton(bottomBar);
    start->setObjectName(QStringLiteral("Rectangle15"));
    start->setInnerMargins(QMargins());
    start->setFixedSize(70, 50);
    start->label()->setObjectName(QStringLiteral("Text21"));
    start->label()->setFont(OrveloPalette::fontOfSize(start->label()->font(), 20));
    recolour(start->label(), OrveloPalette::whiteSmoke());
    connectSoftButton(start, &TfrmOrvelo::Rectangle15Click);
    bottomRow->addWidget(start);
    column->addWidget(bottomBar);
    chainTabOrder({drawer, start});
    return screen;
}

void TfrmOrvelo::retranslateStartScreen() {
    labelNamed("Label17")->setText(tr("Orvelo - winemakers calculation tool"));
    labelNamed("Label16")->setText(tr("The best winemakers shop in Poland"));
    labelNamed("Label18")->setText(tr("Brantel"));
    labelNamed("lblTitle1")->setText(tr("Click to"));
    labelNamed("Text21")->setText(tr("Start"));
    findChild<ToolIconButton*>(QStringLiteral("SpeedButton12"))->setAccessibleName(tr("About"));
}
