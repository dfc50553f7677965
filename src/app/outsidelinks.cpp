// The window's outside links: agents, scales and info buttons open the shop's pages, the About
// screen's buttons write a mail, dial the shop and open its home page. Addresses come from the
// keyed texts; a key without an address is handed over as its own name, which OpenURL ignores.

#include "frmorvelo.h"
#include "handoff.h"
#include "keyedtexts.h"
#include "shopsettings.h"

#include <QAction>

using orvelo::shell::OpenURL;

namespace {

void execute(const TfrmOrvelo* form, const char* action) {
    if (auto* found = form->findChild<QAction*>(QString::fromLatin1(action)))
        found->trigger();
}

} // namespace

void TfrmOrvelo::RoundRect2Click() {
    execute(this, "actKalda");
}
void TfrmOrvelo::RoundRect3Click() {
    execute(this, "actTorvex");
}
void TfrmOrvelo::RoundRect4Click() {
    execute(this, "actMirasetM");
}
void TfrmOrvelo::RoundRect6Click() {
    execute(this, "actMirasetA");
}
void TfrmOrvelo::RoundRect7Click() {
    execute(this, "actQuantel");
}
void TfrmOrvelo::RoundRect5Click() {
    execute(this, "actVardin");
}

void TfrmOrvelo::actKaldaExecute() {
    OpenURL(orvelo::URLKalda);
}
void TfrmOrvelo::actTorvexExecute() {
    OpenURL(orvelo::URLTorvex);
}
void TfrmOrvelo::actMirasetMExecute() {
    OpenURL(orvelo::URLMirasetM);
}
void TfrmOrvelo::actMirasetAExecute() {
    OpenURL(orvelo::URLMirasetA);
}
void TfrmOrvelo::actQuantelExecute() {
    OpenURL(orvelo::URLQuantel);
}
void TfrmOrvelo::actVardinExecute() {
    OpenURL(orvelo::URLVardinC);
}

void TfrmOrvelo::Rectangle35Click() {
    OpenURL(orvelo::URLBrix);
}
void TfrmOrvelo::Rectangle36Click() {
    OpenURL(orvelo::URLCNM);
}
void TfrmOrvelo::Rectangle37Click() {
    OpenURL(orvelo::URLKMW);
}
void TfrmOrvelo::Rectangle38Click() {
    OpenURL(orvelo::URLOe);
}
void TfrmOrvelo::Rectangle39Click() {
    OpenURL(orvelo::URLBlg);
}
void TfrmOrvelo::Rectangle40Click() {
    OpenURL(orvelo::URLAlk);
}
void TfrmOrvelo::Button3Click() {
    OpenURL(orvelo::URLRefr);
}
void TfrmOrvelo::Button4Click() {
    OpenURL(orvelo::URLSO2);
}

void TfrmOrvelo::actWWWExecute() {
    OpenURL(orvelo::OwnerSite);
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
