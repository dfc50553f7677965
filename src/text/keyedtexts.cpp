#include "keyedtexts.h"

#include "dictionary.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>

namespace orvelo {

QString URLKalda;
QString URLTorvex;
QString URLMirasetM;
QString URLMirasetA;
QString URLQuantel;
QString URLVardinC;
QString MailHello;
QString MailBody;
QString MailBye;
QString MailRecipient;
QString MailSubject;
QString URLRefr;
QString URLSO2;
QString URLBrix;
QString URLCNM;
QString URLKMW;
QString URLOe;
QString URLBlg;
QString URLAlk;

namespace {

struct Key {
    const char* name;
    QString* text;
};

// Marked for lupdate, so that an update of the .ts files keeps the keyed lines.
const std::array<Key, 19> Keys{{
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLKalda"), &URLKalda},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLTorvex"), &URLTorvex},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLMirasetM"), &URLMirasetM},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLMirasetA"), &URLMirasetA},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLQuantel"), &URLQuantel},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLVardinC"), &URLVardinC},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "MailHello"), &MailHello},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "MailBody"), &MailBody},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "MailBye"), &MailBye},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "MailRecipient"), &MailRecipient},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "MailSubject"), &MailSubject},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLRefr"), &URLRefr},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLSO2"), &URLSO2},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLBrix"), &URLBrix},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLCNM"), &URLCNM},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLKMW"), &URLKMW},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLOe"), &URLOe},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLBlg"), &URLBlg},
    {QT_TRANSLATE_NOOP("TfrmOrvelo", "URLAlk"), &URLAlk},
}};

} // namespace

void LoadStrings() {
    for (const Key& key : Keys)
        *key.text = Translate(key.name);
}

std::vector<const char*> KeyNames() {
    std::vector<const char*> names;
    for (const Key& key : Keys)
        names.push_back(key.name);
    return names;
}

const QString* KeyedText(const char* name) {
    for (const Key& key : Keys) {
        if (qstrcmp(key.name, name) == 0)
            return key.text;
    }
    return nullptr;
}

} // namespace orvelo
