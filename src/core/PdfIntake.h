#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class PageCounter;

// What an add could not take, each list in the order met.
struct IntakeRejects
{
    QStringList alreadyListed;
    QStringList missing;     // no such file (any more)
    QStringList unreadable;  // not a PDF file that opens
    QStringList noPages;     // opens, but holds no page to render
    QStringList passwordCancelled; // its password question was cancelled
    QStringList passwordSkipped;   // left out by "Skip all", unasked or on its own question

    bool isEmpty() const
    {
        return alreadyListed.isEmpty() && missing.isEmpty() && unreadable.isEmpty() && noPages.isEmpty() &&
               passwordCancelled.isEmpty() && passwordSkipped.isEmpty();
    }
};

// The one way PDF files enter a list, whoever brings them (file dialog, folder, drop, command line,
// orvane-cli): a path already listed is refused, the pages are counted (asking for the password of a
// protected file through the counter's prompt), and what cannot be taken is collected for one
// report. One intake serves one add command.
class PdfIntake
{
public:
    // Unreadable: missing, not a PDF or without pages (rejects() tells which). PasswordCancelled: its
    // password was not given (cancelled or skipped). Stopped: the keep-going function of addFiles()
    // said stop while the file was being opened; the file is neither listed nor rejected.
    enum class Outcome { Taken, AlreadyListed, Unreadable, PasswordCancelled, Stopped };

    // Whether exactly this path is listed already.
    using IsListed = std::function<bool(const QString& path)>;
    // Lists a counted file.
    using Take = std::function<void(const QString& path, int pageCount)>;
    // Asked before each file and each folder; false stops the add. The window keeps painting and
    // reads its Cancel button here.
    using KeepGoing = std::function<bool()>;

    // `counter` must outlive the intake.
    PdfIntake(PageCounter& counter, IsListed isListed, Take take);

    // Counts and lists one file, or records why it cannot be listed. Once the password prompt has
    // answered "Skip all", every further protected file is rejected without a question. While a file
    // takes long to open, the keep-going function (setKeepGoing) is asked; false gives Stopped.
    Outcome addFile(const QString& path);
    // Asked by addFile() while a slow file is being opened (the window paints and reads its Cancel
    // there); addFiles() uses its own. None by default.
    void setKeepGoing(KeepGoing keepGoing);
    // The files one by one; `counted` hears each outcome. False when `keepGoing` stopped it, which is
    // also asked while a file is being opened.
    bool addFiles(const QStringList& paths, const KeepGoing& keepGoing,
                  const std::function<void(Outcome)>& counted = {});

    const IntakeRejects& rejects() const
    {
        return m_rejects;
    }

    // Whether the name ends in ".pdf", in any letter case.
    static bool hasPdfSuffix(const QString& name);
    // Appends the PDF files (any letter case of ".pdf") under each folder, depth first, sub-folders
    // too when `subfolders`. A stop empties `files` and returns false.
    static bool findPdfFiles(const QStringList& folders, bool subfolders, QStringList& files,
                             const KeepGoing& keepGoing);

private:
    PageCounter& m_counter;
    IsListed m_isListed;
    Take m_take;
    IntakeRejects m_rejects;
    KeepGoing m_keepGoing;
    bool m_skipPasswords = false;
};
