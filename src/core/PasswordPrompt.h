#pragma once

#include <QString>

// Asks the user for the password of a protected document. The program shows the password dialog;
// tests answer from a queue.
class PasswordPrompt
{
public:
    virtual ~PasswordPrompt() = default;

    // Shows the question modally with an empty entry. Returns false when the user cancels; otherwise
    // true with `entry` holding what was typed, unchanged (it may be empty).
    virtual bool ask(const QString& caption, const QString& prompt, QString& entry) = 0;
};
