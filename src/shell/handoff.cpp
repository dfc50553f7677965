#include "shell/handoff.h"

#include <QUrl>

#ifdef Q_OS_WIN
#include "shell/shellexecute.h"

#include <shellapi.h>
#else
#include <QProcess>
#include <QStringList>
#endif

namespace orvelo::shell {

namespace {

Opener& CurrentOpener() {
    static Opener opener;
    return opener;
}

void HandOver(const QString& address) {
    if (const Opener& opener = CurrentOpener())
        opener(address);
    else
        SystemOpen(address);
}

#ifdef Q_OS_WIN
ShellExecuteFunction& CurrentShellExecute() {
    static ShellExecuteFunction function = nullptr;
    return function;
}
#endif

} // namespace

#ifdef Q_OS_WIN
void SetShellExecute(ShellExecuteFunction function) {
    CurrentShellExecute() = function;
}
#endif

void SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}

void OpenURL(const QString& url) {
    if (url.isEmpty() || url.startsWith(QLatin1String("URL")))
        return;
    HandOver(url);
}

void OpenLocalFile(const QString& path) {
    if (!path.isEmpty())
        HandOver(QUrl::fromLocalFile(path).toString());
}

QString MailAddress(const QString& recipient, const QString& subject, const QString& body) {
    QString address = QStringLiteral("mailto:") + recipient;
    if (!subject.isEmpty() || !body.isEmpty())
        address += QStringLiteral("?subject=") + subject;
    if (!body.isEmpty())
        address += QStringLiteral("&body=") + body;
    return address;
}

void SendMail(const QString& recipient, const QString& subject, const QString& body) {
    HandOver(MailAddress(recipient, subject, body));
}

void CallPhone(const QString& number) {
    HandOver(QStringLiteral("tel://") + number);
}

void SystemOpen(const QString& address) {
#ifdef Q_OS_WIN
    const ShellExecuteFunction function =
        CurrentShellExecute() ? CurrentShellExecute() : ShellExecuteW;
    // No owner window, no parameters, no directory; the result is of no use to anyone.
    function(nullptr, L"OPEN", reinterpret_cast<const wchar_t*>(address.utf16()), nullptr, nullptr,
             SW_SHOWNORMAL);
#else
#ifdef Q_OS_MACOS
    const QString program = QStringLiteral("open");
#else
    const QString program = QStringLiteral("xdg-open");
#endif
    // A missing opener simply fails to start; there is nobody to tell.
    QProcess::startDetached(program, QStringList{address});
#endif
}

} // namespace orvelo::shell
