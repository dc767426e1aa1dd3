#include "PageCounter.h"

#include "FileUtils.h"
#include "PasswordPrompt.h"
#include "PdfDocument.h"

#include <QCoreApplication>

PageCounter::PageCounter(PasswordPrompt* prompt)
    : m_prompt(prompt)
{
}

PageCounter::~PageCounter() = default;

void PageCounter::setPasswordPrompt(PasswordPrompt* prompt)
{
    m_prompt = prompt;
}

int PageCounter::countPages(const QString& fileName)
{
    // The document lives for this call only.
    PdfDocument doc;
    if (doc.openMinimal(fileName) == -1)
        return kUnreadable;

    QString password;
    if (doc.needsUserPassword()) {
        const QString caption = QCoreApplication::translate("PageCounter", "Password Required");
        const QString prompt = QCoreApplication::translate("PageCounter", "Please enter the password of ") +
                               baseNameOf(fileName) + QStringLiteral(".pdf.");
        for (;;) {
            QString entry;
            if (!m_prompt || !m_prompt->ask(caption, prompt, entry))
                return kPasswordCancelled;
            if (entry.isEmpty())
                continue;
            if (doc.open(fileName, utf8UpToNul(entry)) == 0) {
                password = entry;
                break;
            }
            // A refused password leaves the locked document; nothing at all means the file itself
            // went away or changed meanwhile, and asking again could never succeed.
            if (!doc.isOpen())
                return kUnreadable;
        }
    }
    // Poppler's opening without a password is already a full one: an unprotected document is
    // counted from the minimal opening.

    m_paths.append(fileName);
    m_passwords.append(password);
    return doc.pageCount();
}

QString PageCounter::passwordFor(const QString& fileName) const
{
    const qsizetype i = m_paths.indexOf(fileName);
    return i >= 0 ? m_passwords.at(i) : QString();
}

void PageCounter::forgetPasswords()
{
    m_passwords.clear();
    m_paths.clear();
}
