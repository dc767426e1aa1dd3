#include "PageCounter.h"

#include "FileUtils.h"
#include "GhostscriptPageCount.h"
#include "PasswordPrompt.h"
#include "PdfDocument.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

PageCounter::PageCounter(PasswordPrompt* prompt) : m_prompt(prompt)
{
}

PageCounter::~PageCounter() = default;

void PageCounter::setPasswordPrompt(PasswordPrompt* prompt)
{
    m_prompt = prompt;
}

void PageCounter::setKeepGoing(std::function<bool()> keepGoing)
{
    m_keepGoing = std::move(keepGoing);
}

namespace
{
// Opens the locked document with each form of `entry` in turn (see passwordForms): UTF-8 as typed and
// normalised (AES-256), PDFDocEncoding (RC4 and AES-128). Returns the form that opened it, as text
// (passwordFromBytes), or a null text.
QString openWith(PdfDocument& doc, const QString& fileName, const QString& entry)
{
    // A password ends at its first NUL, as it does for every PDF reader.
    const QString typed = entry.left(entry.indexOf(QChar(0)));
    for (const QByteArray& form : passwordForms(typed)) {
        if (doc.open(fileName, form) == 0)
            return passwordFromBytes(form);
        // Nothing held at all: the file went away, no other form can open it.
        if (!doc.isOpen())
            break;
    }
    return QString();
}
} // namespace

int PageCounter::countPages(const QString& fileName)
{
    bool skipAll = false;
    return countPages(fileName, skipAll);
}

int PageCounter::countPages(const QString& fileName, bool& skipAll)
{
    // The document lives for this call only.
    PdfDocument doc;
    doc.setKeepGoing(m_keepGoing);
    if (doc.openMinimal(fileName) == -1) {
        if (doc.wasStopped())
            return kStopped;
        // Poppler cannot read it, but the interpreter may still draw it (a damaged cross-reference
        // table, no trailer): its count decides.
        const int pages = GhostscriptPageCount::count(fileName);
        if (pages <= 0)
            return kUnreadable;
        m_paths.append(fileName);
        m_passwords.append(QString());
        m_correctedCounts.remove(fileName);
        return pages;
    }

    QString password;
    if (doc.needsUserPassword()) {
        if (skipAll)
            return kPasswordCancelled;
        PasswordPrompt::Question question;
        question.caption = QCoreApplication::translate("PageCounter", "Password Required");
        // The name inside one translated sentence, so each language ends it with its own full stop.
        question.prompt = QCoreApplication::translate("PageCounter", "Please enter the password of %1.")
                              .arg(baseNameOf(fileName) + QStringLiteral(".pdf"));
        for (;;) {
            QString entry;
            const PasswordPrompt::Answer answer =
                m_prompt ? m_prompt->askPassword(question, entry) : PasswordPrompt::Answer::Cancelled;
            if (answer == PasswordPrompt::Answer::SkipAll)
                skipAll = true;
            if (answer != PasswordPrompt::Answer::Entered)
                return kPasswordCancelled;
            if (entry.isEmpty())
                continue;
            password = openWith(doc, fileName, entry);
            if (!password.isNull())
                break;
            // A refused password leaves the locked document; nothing at all means the file itself
            // went away or changed meanwhile, and asking again could never succeed.
            if (!doc.isOpen())
                return doc.wasStopped() ? kStopped : kUnreadable;
            question.afterWrongPassword = true;
        }
    }
    // Poppler's opening without a password is already a full one: an unprotected document is
    // counted from the minimal opening.

    m_paths.append(fileName);
    m_passwords.append(password);
    int pages = doc.pageCount();
    bool corrected = pages != doc.statedPageCount();
    if (pages <= 0) {
        // Poppler finds no page (a /Count beyond reason): the interpreter counts the tree itself.
        const int counted = GhostscriptPageCount::count(fileName, password);
        corrected = counted > 0;
        pages = std::max(pages, counted);
    }
    if (corrected)
        m_correctedCounts.insert(fileName);
    else
        m_correctedCounts.remove(fileName);
    return pages;
}

bool PageCounter::pageCountCorrected(const QString& fileName) const
{
    return m_correctedCounts.contains(fileName);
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
