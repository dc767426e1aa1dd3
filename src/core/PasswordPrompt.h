#pragma once

#include <QString>

// Asks the user for the password of a protected document. The program shows the password dialog;
// tests answer from a queue.
class PasswordPrompt
{
public:
    enum class Answer {
        Entered,   // `entry` holds what was typed
        Cancelled, // this file goes without its password
        SkipAll    // this file and every further protected one of the same add go without
    };

    struct Question
    {
        QString caption;
        QString prompt;
        bool afterWrongPassword = false; // the last entry for this file did not open it
    };

    virtual ~PasswordPrompt() = default;

    // Shows the question modally with an empty entry. Returns false when the user cancels; otherwise
    // true with `entry` holding what was typed, unchanged (it may be empty).
    virtual bool ask(const QString& caption, const QString& prompt, QString& entry) = 0;

    // The whole question. A prompt that can say the last entry was wrong, or offer to skip every
    // further file, overrides it; the default asks through ask() and never skips all.
    virtual Answer askPassword(const Question& question, QString& entry)
    {
        return ask(question.caption, question.prompt, entry) ? Answer::Entered : Answer::Cancelled;
    }
};
