// The About screen: what the program is for, who the shop is, and the mail, call and home-page
// buttons.

#include "buildhelpers.h"
#include "frmorvelo.h"
#include "svgpicture.h"
#include "taborder.h"
#include "tooliconbutton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace BuildHelpers;

namespace {

SvgPicture* picture(QWidget* parent, const char* name, const char* source) {
    auto* image = new SvgPicture(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setSource(QString::fromLatin1(source));
    image->setFixedWidth(150);
    return image;
}

QLabel* paragraph(QWidget* parent, const char* name) {
    QLabel* text =
        label(parent, name, 16, OrveloPalette::whiteSmoke(), Qt::AlignLeft | Qt::AlignVCenter);
    text->setWordWrap(true);
    return text;
}

} // namespace

QWidget* TfrmOrvelo::buildAboutScreen() {
    QWidget* screen = panel(TabControl1, "TabItem999", OrveloPalette::forestGreen());
    auto* column = tightLayout<QVBoxLayout>(screen);
    ToolIconButton* back = headerBar(column, "Rectangle26", "SpeedButton11", "Label20",
                                     findChild<QAction*>(QStringLiteral("actStart")));

    QWidget* upper = panel(screen, "Rectangle42", OrveloPalette::forestGreen());
    upper->setFixedHeight(247);
    auto* upperRow = new QHBoxLayout(upper);
    upperRow->setContentsMargins(10, 0, 10, 0);
    upperRow->setSpacing(0);
    upperRow->addWidget(picture(upper, "Image2", ":/images/program-logo.svg"));
    upperRow->addSpacing(15);
    upperRow->addWidget(paragraph(upper, "Label5"), 1);
    column->addWidget(upper);

    auto* lower = new QWidget(screen);
    lower->setObjectName(QStringLiteral("Layout4"));
    auto* lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setContentsMargins(0, 0, 0, 0);
    lowerColumn->setSpacing(0);
    auto* lowerRow = new QHBoxLayout;
    lowerRow->setContentsMargins(10, 0, 10, 0);
    lowerRow->setSpacing(0);
    lowerRow->addWidget(paragraph(lower, "Label4"), 1);
    lowerRow->addSpacing(5);
    lowerRow->addWidget(picture(lower, "Image1", ":/images/shop-logo.svg"));
    lowerColumn->addLayout(lowerRow, 1);

    auto* buttons = new QWidget(lower);
    buttons->setObjectName(QStringLiteral("Layout5"));
    buttons->setFixedHeight(50);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(20, 0, 20, 0);
    buttonRow->setSpacing(0);
    ToolIconButton* mail = toolButton(buttons, "Button2", "composetoolbutton", QSize(48, 50));
    auto* call = new ToolIconButton(buttons);
    call->setObjectName(QStringLiteral("btnCall"));
    call->setFixedSize(80, 50);
    auto* phone = new SvgPicture(call);
    phone->setObjectName(QStringLiteral("Path1"));
    phone->setSource(QStringLiteral(":/images/phone.svg"));
    phone->setTint(OrveloPalette::whiteSmoke());
    phone->setGeometry(5, 5, 70, 40);
    if (!phone->hasPicture())
        call->setText(QStringLiteral("\u260E")); // a telephone glyph stands in for the picture
    ToolIconButton* web = toolButton(buttons, "Button1", "bookmarkstoolbutton", QSize(48, 50));
    buttonRow->addWidget(mail);
    buttonRow->addStretch(1);
    buttonRow->addWidget(call);
    buttonRow->addStretch(1);
    buttonRow->addWidget(web);
    connect(mail, &ToolIconButton::clicked, findChild<QAction*>(QStringLiteral("actMail")),
            &QAction::trigger);
    connect(call, &ToolIconButton::clicked, findChild<QAction*>(QStringLiteral("actCall")),
            &QAction::trigger);
    connect(web, &ToolIconButton::clicked, findChild<QAction*>(QStringLiteral("actWWW")),
            &QAction::trigger);
    lowerColumn->addWidget(buttons);
    column->addWidget(lower, 1);
    chainTabOrder({back, mail, call, web});
    return screen;
}

void TfrmOrvelo::retranslateAboutScreen() {
    labelNamed("Label20")->setText(tr("Orvelo - about"));
    labelNamed("Label5")->setText(
        tr("This program is made for help in basic vinamekers calculation. All calculation are "
           "for hobby use. Do not use that program if you do not know  the topic."));
    labelNamed("Label4")->setText(
        tr("Brantel is company that helps vinemakers in making wine. In the bigest range of "
           "product You can find most know enological company offer.  In our company You can "
           "find all You need for winemaking."));
    // Names screen readers announce for the buttons that show only an icon or a picture.
    const auto name = [this](const char* button, const QString& text) {
        findChild<ToolIconButton*>(QString::fromLatin1(button))->setAccessibleName(text);
    };
    name("SpeedButton11", tr("Back"));
    name("Button2", tr("Send e-mail"));
    name("btnCall", tr("Call the shop"));
    name("Button1", tr("Open the shop's web site"));
}
