#pragma once

#include <QString>

#include <functional>

// The program's only contact with the outside world: addresses handed to the system's
// opener (web browser, mail program, telephone application, spreadsheet program). Nothing is
// reported back; an address the system cannot open leaves the program as it was.
namespace orvelo::shell {

// Receives an address exactly as built. Tests install their own to see what would be opened.
using Opener = std::function<void(const QString& address)>;

// Replaces the opener; an empty function puts the system's own back.
void SetOpener(Opener opener);

// Hands the address to the system, unless it is empty or still a dictionary key name
// (keys for pages the shop has no address for begin with "URL" and must stay inert).
void OpenURL(const QString& url);

// A file of the user's to the program the system opens its kind with (a CSV in the
// spreadsheet program): its file: URL, as QUrl::fromLocalFile builds it.
void OpenLocalFile(const QString& path);

// "mailto:" + recipient, then "?subject=" + subject when subject or body is given, then
// "&body=" + body when body is given. The parts go in as they are: the caller supplies any
// percent escapes it wants, and mail programs take blanks and apostrophes as written.
QString MailAddress(const QString& recipient, const QString& subject, const QString& body);
void SendMail(const QString& recipient, const QString& subject, const QString& body);

// "tel://" + number, e.g. "tel://(+48)123456789".
void CallPhone(const QString& number);

// The system's opener itself: ShellExecuteW on Windows, `open` on macOS, `xdg-open`
// elsewhere, always with the address as one argument and never through a command shell.
void SystemOpen(const QString& address);

} // namespace orvelo::shell
