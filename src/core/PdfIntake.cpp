#include "PdfIntake.h"

#include "PageCounter.h"
#include "PdfFileSearch.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <utility>

PdfIntake::PdfIntake(PageCounter& counter, IsListed isListed, Take take)
    : m_counter(counter), m_isListed(std::move(isListed)), m_take(std::move(take))
{
}

PdfIntake::Outcome PdfIntake::addFile(const QString& path)
{
    // Checked before counting, so a listed protected file does not ask for its password again.
    if (m_isListed && m_isListed(path)) {
        m_rejects.alreadyListed.append(path);
        return Outcome::AlreadyListed;
    }
    // A name that is not there is reported as such, not as a damaged PDF.
    if (!QFileInfo::exists(path)) {
        m_rejects.missing.append(path);
        return Outcome::Unreadable;
    }
    m_counter.setKeepGoing(m_keepGoing);
    const bool skippingBefore = m_skipPasswords;
    const int pageCount = m_counter.countPages(path, m_skipPasswords);
    m_counter.setKeepGoing({});
    if (pageCount == PageCounter::kStopped)
        return Outcome::Stopped;
    if (pageCount == PageCounter::kUnreadable) {
        (QFileInfo::exists(path) ? m_rejects.unreadable : m_rejects.missing).append(path);
        return Outcome::Unreadable;
    }
    if (pageCount == PageCounter::kPasswordCancelled) {
        // "Skip all" answered now or before: the file was skipped, not refused a password.
        (skippingBefore || m_skipPasswords ? m_rejects.passwordSkipped : m_rejects.passwordCancelled)
            .append(path);
        return Outcome::PasswordCancelled;
    }
    // Nothing to render: a list row would only lead to an empty page picker and a failed run.
    if (pageCount <= 0) {
        m_rejects.noPages.append(path);
        return Outcome::Unreadable;
    }
    if (m_take)
        m_take(path, pageCount);
    return Outcome::Taken;
}

void PdfIntake::setKeepGoing(KeepGoing keepGoing)
{
    m_keepGoing = std::move(keepGoing);
}

bool PdfIntake::addFiles(const QStringList& paths, const KeepGoing& keepGoing,
                         const std::function<void(Outcome)>& counted)
{
    // Heard while each file is opened too: a file that keeps the helper busy can be cancelled.
    const KeepGoing own = std::exchange(m_keepGoing, keepGoing);
    const auto restore = qScopeGuard([this, own] { m_keepGoing = own; });
    for (const QString& path : paths) {
        if (keepGoing && !keepGoing())
            return false;
        const Outcome outcome = addFile(path);
        if (outcome == Outcome::Stopped)
            return false;
        if (counted)
            counted(outcome);
    }
    return true;
}

bool PdfIntake::hasPdfSuffix(const QString& name)
{
    return name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

bool PdfIntake::findPdfFiles(const QStringList& folders, bool subfolders, QStringList& files,
                             const KeepGoing& keepGoing)
{
    // The mask ignores letter case, as hasPdfSuffix does.
    for (const QString& folder : folders) {
        if (!findFiles(folder, QStringLiteral("*.pdf"), files, subfolders, keepGoing))
            return false;
    }
    return true;
}
