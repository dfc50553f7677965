#include "app/shoplinks.h"

#include "app/screens/aboutscreen.h"
#include "app/screens/batchso2page.h"
#include "app/screens/calculatorscreen.h"
#include "app/screens/so2page.h"
#include "app/screens/sugarpage.h"
#include "app/widgets/softbutton.h"
#include "app/widgets/tooliconbutton.h"
#include "shell/handoff.h"
#include "text/keyedtexts.h"
#include "text/shopsettings.h"

#include <QAction>

#include <vector>

namespace {

std::function<void()> page(orvelo::Key address) {
    // Read when clicked, so the address follows the dictionary installed then.
    return [address] {
        orvelo::shell::OpenURL(orvelo::Keyed(address));
    };
}

void sendMail() {
    // Line breaks and the indent go in as percent escapes; the texts themselves stay as the
    // dictionary has them, blanks and apostrophe included, as mail programs accept them.
    using orvelo::Key;
    using orvelo::Keyed;
    const QString body = Keyed(Key::MailHello) + QLatin1String("%0D%0A") +
                         QLatin1String("%20%20%20%20") + Keyed(Key::MailBody) +
                         QLatin1String("%0D%0A") + QLatin1String("%0D%0A") + Keyed(Key::MailBye);
    orvelo::shell::SendMail(Keyed(Key::MailRecipient), Keyed(Key::MailSubject), body);
}

void call() {
    orvelo::shell::CallPhone(orvelo::OwnerPhone);
}

} // namespace

// A control and what its click hands to the shell. Agent rows and the About screen's buttons
// go through their action, as the buttons of a menu would; the others open from their click.
struct ShopLinks::Link {
    QWidget* control;
    const char* action; // nullptr: the click hands over itself
    std::function<void()> open;
};

ShopLinks::ShopLinks(const AboutScreen* about, Guard guard, QObject* parent)
    : QObject(parent), m_guard(std::move(guard)) {
    wire({
        {about->webButton(), "actWWW",
         [] {
             orvelo::shell::OpenURL(orvelo::OwnerSite);
         }},
        {about->mailButton(), "actMail", sendMail},
        {about->callButton(), "actCall", call},
    });
}

void ShopLinks::addCalculator(const CalculatorScreen* calculator) {
    const So2Page* so2 = calculator->so2Page();
    const SugarPage* sugar = calculator->sugarPage();
    const std::vector<QAction*> agentActions = wire({
        {so2->agentButton(0), "actKalda", page(orvelo::Key::URLKalda)},
        {so2->agentButton(1), "actTorvex", page(orvelo::Key::URLTorvex)},
        {so2->agentButton(2), "actMirasetM", page(orvelo::Key::URLMirasetM)},
        {so2->agentButton(3), "actMirasetA", page(orvelo::Key::URLMirasetA)},
        {so2->agentButton(4), "actQuantel", page(orvelo::Key::URLQuantel)},
        {so2->agentButton(5), "actVardin", page(orvelo::Key::URLVardinC)},
        {sugar->scaleButton(0), nullptr, page(orvelo::Key::URLBrix)},
        {sugar->scaleButton(1), nullptr, page(orvelo::Key::URLCNM)},
        {sugar->scaleButton(2), nullptr, page(orvelo::Key::URLKMW)},
        {sugar->scaleButton(3), nullptr, page(orvelo::Key::URLOe)},
        {sugar->scaleButton(4), nullptr, page(orvelo::Key::URLBlg)},
        {sugar->scaleButton(5), nullptr, page(orvelo::Key::URLAlk)},
        {so2->infoButton(), nullptr, page(orvelo::Key::URLSO2)},
        {sugar->infoButton(), nullptr, page(orvelo::Key::URLRefr)},
    });
    // The batch page's agent opens the same page as that agent's row on the SO2 page; the agents
    // come first among the links.
    connect(calculator->batchSo2Page(), &BatchSo2Page::shopPageWanted, this,
            [this, agentActions](int agent) {
                m_guard([&] { agentActions.at(size_t(agent))->trigger(); });
            });
}

std::vector<QAction*> ShopLinks::wire(const std::vector<Link>& links) {
    std::vector<QAction*> actions;
    for (const Link& link : links) {
        std::function<void()> open = link.open;
        if (link.action) {
            auto* action = new QAction(this);
            actions.push_back(action);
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
    return actions;
}
