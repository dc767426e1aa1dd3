#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class PasswordPrompt;

// Page counting with the passwords of protected files, asked through a prompt and remembered.
class PageCounter
{
public:
    // What countPages() gives instead of a page count.
    static constexpr int kUnreadable = -1;
    static constexpr int kPasswordCancelled = -2;
    // The keep-going function said stop while the file was being opened.
    static constexpr int kStopped = -3;

    // `prompt` asks for passwords (not owned; the window's dialog, the terminal, a test queue).
    explicit PageCounter(PasswordPrompt* prompt = nullptr);
    ~PageCounter();
    PageCounter(const PageCounter&) = delete;
    PageCounter& operator=(const PageCounter&) = delete;

    // Pages of the PDF file; kUnreadable when it cannot be opened, kPasswordCancelled when the
    // prompt was cancelled. A protected file asks for its password until it opens, saying after a
    // wrong one that it was wrong; the password that opened it is remembered. Each entry is tried as
    // typed, then in its normalised form (see normalisedPassword).
    int countPages(const QString& fileName);
    // The same within one add: once the prompt answers "Skip all", `skipAll` is set and this and
    // every later protected file counts as cancelled without a question.
    int countPages(const QString& fileName, bool& skipAll);
    // The first remembered password of exactly this file name, or an empty text.
    QString passwordFor(const QString& fileName) const;
    // Forgets every remembered password.
    void forgetPasswords();
    // Asks through `prompt` from now on (not owned; it must outlive its use). Without one a protected
    // file counts as cancelled.
    void setPasswordPrompt(PasswordPrompt* prompt);
    // Asked every few milliseconds while a file is being opened (the files are opened in a helper
    // process, see PdfDocument); false ends the count with kStopped. None by default.
    void setKeepGoing(std::function<bool()> keepGoing);

private:
    std::function<bool()> m_keepGoing;
    PasswordPrompt* m_prompt = nullptr;
    // The password table: m_paths[i] (the name as counted) was opened with m_passwords[i].
    QStringList m_passwords;
    QStringList m_paths;
};
