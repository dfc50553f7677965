// The window's outside links: agents, scales and info buttons open the shop's pages, the About
// screen's buttons write a mail, dial the shop and open its home page. Addresses come from the
// keyed texts; a key without an address is handed over as its own name, which OpenURL ignores.

#include "aboutscreen.h"
#include "frmorvelo.h"
#include "handoff.h"
#include "keyedtexts.h"
#include "shopsettings.h"
#include "so2page.h"
#include "softbutton.h"
#include "sugarpage.h"
#include "tooliconbutton.h"

#include <QAction>

using orvelo::shell::OpenURL;

namespace {

// A control and the address it opens. Agent rows and the home page go through their action,
// as the buttons of a menu would; the others open the address from their click. The address is
// read when clicked: the keyed texts follow the dictionary installed then.
struct Link {
    QWidget* control;
    const char* action; // nullptr: the click opens the address itself
    const QString* address;
};

} // namespace

void TfrmOrvelo::connectLinks() {
    const Link links[] = {
        {TabItem31->agentButton(0), "actKalda", &orvelo::URLKalda},
        {TabItem31->agentButton(1), "actTorvex", &orvelo::URLTorvex},
        {TabItem31->agentButton(2), "actMirasetM", &orvelo::URLMirasetM},
        {TabItem31->agentButton(3), "actMirasetA", &orvelo::URLMirasetA},
        {TabItem31->agentButton(4), "actQuantel", &orvelo::URLQuantel},
        {TabItem31->agentButton(5), "actVardin", &orvelo::URLVardinC},
        {TabItem32->scaleButton(0), nullptr, &orvelo::URLBrix},
        {TabItem32->scaleButton(1), nullptr, &orvelo::URLCNM},
        {TabItem32->scaleButton(2), nullptr, &orvelo::URLKMW},
        {TabItem32->scaleButton(3), nullptr, &orvelo::URLOe},
        {TabItem32->scaleButton(4), nullptr, &orvelo::URLBlg},
        {TabItem32->scaleButton(5), nullptr, &orvelo::URLAlk},
        {TabItem31->infoButton(), nullptr, &orvelo::URLSO2},
        {TabItem32->infoButton(), nullptr, &orvelo::URLRefr},
        {TabItem999->webButton(), "actWWW", &orvelo::OwnerSite},
    };
    for (const Link& link : links) {
        const QString* address = link.address;
        std::function<void()> open = [address] {
            OpenURL(*address);
        };
        if (link.action) {
            QAction* action = addAction(link.action, open);
            open = [action] {
                action->trigger();
            };
        }
        if (auto* soft = qobject_cast<SoftButton*>(link.control))
            connectSoftButton(soft, open);
        else if (auto* tool = qobject_cast<ToolIconButton*>(link.control))
            connect(tool, &ToolIconButton::clicked, this, [this, open] { guarded(open); });
    }
    QAction* actMail = addAction("actMail", &TfrmOrvelo::actMailExecute);
    QAction* actCall = addAction("actCall", &TfrmOrvelo::actCallExecute);
    connect(TabItem999->mailButton(), &ToolIconButton::clicked, actMail, &QAction::trigger);
    connect(TabItem999->callButton(), &ToolIconButton::clicked, actCall, &QAction::trigger);
}

void TfrmOrvelo::actMailExecute() {
    // Line breaks and the indent go in as percent escapes; the texts themselves stay as the
    // dictionary has them, blanks and apostrophe included, as mail programs accept them.
    const QString body = orvelo::MailHello + QLatin1String("%0D%0A") +
                         QLatin1String("%20%20%20%20") + orvelo::MailBody +
                         QLatin1String("%0D%0A") + QLatin1String("%0D%0A") + orvelo::MailBye;
    orvelo::shell::SendMail(orvelo::MailRecipient, orvelo::MailSubject, body);
}

void TfrmOrvelo::actCallExecute() {
    orvelo::shell::CallPhone(orvelo::OwnerPhone);
}
