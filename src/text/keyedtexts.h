#pragma once

#include <QString>

#include <vector>

// Addresses and mail texts the window's links use, looked up once in the installed dictionary.
// A key the dictionary has no line for keeps its own name; every address key begins with
// "URL", which the hand-off takes as "no page".
namespace orvelo {

extern QString URLKalda;
extern QString URLTorvex;
extern QString URLMirasetM;
extern QString URLMirasetA;
extern QString URLQuantel;
extern QString URLVardinC;
extern QString MailHello;
extern QString MailBody;
extern QString MailBye;
extern QString MailRecipient;
extern QString MailSubject;
extern QString URLRefr;
extern QString URLSO2;
extern QString URLBrix;
extern QString URLCNM;
extern QString URLKMW;
extern QString URLOe;
extern QString URLBlg;
extern QString URLAlk;

// Fills every keyed text from the dictionary installed now. Needs a QCoreApplication.
void LoadStrings();

// The key names, in the order LoadStrings looks them up.
std::vector<const char*> KeyNames();

// The keyed text held under a key name; nullptr for a name that is not a key.
const QString* KeyedText(const char* name);

} // namespace orvelo
