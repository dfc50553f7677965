#include "shoplinks.h"

#include "aboutscreen.h"
#include "handoff.h"
#include "keyedtexts.h"
#include "shopsettings.h"
#include "so2page.h"
#include "softbutton.h"
#include "sugarpage.h"
#include "tooliconbutton.h"

#include <QAction>

namespace {

// A control and the address it opens. Agent rows and the home page go through their action,
// as the buttons of a menu would; the others open the address from their click.
struct Link {
    QWidget* control;
    const char* action; // nullptr: the click opens the address itself
    const QString* address;
};

} // namespace

ShopLinks::ShopLinks(const So2Page* so2, const SugarPage* sugar, const AboutScreen* about,
                     Guard guard, QObject* parent)
    : QObject(parent), m_guard(std::move(guard)) {
    const Link links[] = {
        {so2->agentButton(0), "actKalda", &orvelo::URLKalda},
        {so2->agentButton(1), "actTorvex", &orvelo::URLTorvex},
        {so2->agentButton(2), "actMirasetM", &orvelo::URLMirasetM},
        {so2->agentButton(3), "actMirasetA", &orvelo::URLMirasetA},
        {so2->agentButton(4), "actQuantel", &orvelo::URLQuantel},
        {so2->agentButton(5), "actVardin", &orvelo::URLVardinC},
        {sugar->scaleButton(0), nullptr, &orvelo::URLBrix},
        {sugar->scaleButton(1), nullptr, &orvelo::URLCNM},
        {sugar->scaleButton(2), nullptr, &orvelo::URLKMW},
        {sugar->scaleButton(3), nullptr, &orvelo::URLOe},
        {sugar->scaleButton(4), nullptr, &orvelo::URLBlg},
        {sugar->scaleButton(5), nullptr, &orvelo::URLAlk},
        {so2->infoButton(), nullptr, &orvelo::URLSO2},
        {sugar->infoButton(), nullptr, &orvelo::URLRefr},
        {about->webButton(), "actWWW", &orvelo::OwnerSite},
    };
    for (const Link& link : links) {
        const QString* address = link.address;
        std::function<void()> open = [address] {
            orvelo::shell::OpenURL(*address);
        };
        if (link.action) {
            auto* action = new QAction(this);
            action->setObjectName(QString::fromLatin1(link.action));
            connect(action, &QAction::triggered, this, [this, open] { m_guard(open); });
            open = [action] {
                action->trigger();
            };
        }
        const auto click = [this, open] {
            m_guard(open);
        };
        if (auto* soft = qobject_cast<SoftButton*>(link.control))
            connect(soft, &SoftButton::clicked, this, click);
        else if (auto* tool = qobject_cast<ToolIconButton*>(link.control))
            connect(tool, &ToolIconButton::clicked, this, click);
    }
}
