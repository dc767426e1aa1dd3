#include "pdf/UnitPdfProcess.h"

#include "dialogs/UnitPasswordDlg.h"
#include "pdf/IPasswordPrompt.h"
#include "pdf/PdfDocument.h"
#include "support/UnitVad2EzozMsg.h"

TQXPdfProcess::TQXPdfProcess(QWidget* parent)
    : FInput(std::make_unique<TPasswordDlgPrompt>(parent))
    , FPrompt(FInput.get())
{
    InitstringList();
}

TQXPdfProcess::~TQXPdfProcess() = default;

void TQXPdfProcess::SetPasswordPrompt(IPasswordPrompt* prompt)
{
    FPrompt = prompt ? prompt : FInput.get();
}

int TQXPdfProcess::GetPageCount(const QString& Filename)
{
    // The document lives for this call only.
    TPdfDocument doc;
    if (doc.OpenMinimal(Filename) == -1)
        return -1;

    QString password;
    if (doc.NeedsUserPassword()) {
        const QString prompt = PasswordContentMsg + GetFilenameWithNoExt(Filename) + QStringLiteral(".pdf .");
        for (;;) {
            QString entry;
            if (!FPrompt->Ask(PasswordTitleMsg, prompt, entry))
                return -2;
            if (entry.isEmpty())
                continue;
            if (doc.Open(Filename, ConveRt2UT8(entry)) == 0) {
                password = entry;
                break;
            }
            // A refused password leaves the locked document; nothing at all means the file itself
            // went away or changed meanwhile, and asking again could never succeed.
            if (!doc.IsOpen())
                return -1;
        }
    }
    // Poppler's opening without a password is already a full one: an unprotected document is
    // counted from the minimal opening.

    FFileList.append(Filename);
    FPwList.append(password);
    return doc.PageCount();
}

QString TQXPdfProcess::GetPswByFilename(const QString& Filename) const
{
    const qsizetype i = FFileList.indexOf(Filename);
    return i >= 0 ? FPwList.at(i) : QString();
}

void TQXPdfProcess::InitstringList()
{
    FPwList.clear();
    FFileList.clear();
}

QByteArray TQXPdfProcess::ConveRt2UT8(const QString& Str)
{
    return Str.left(Str.indexOf(QChar(u'\0'))).toUtf8();
}

QByteArray TQXPdfProcess::ConveRt2ACP(const QString& Str)
{
    return ConveRt2UT8(Str);
}

QString TQXPdfProcess::GetPdfFileSize(std::int64_t Len)
{
    const std::int64_t kilobytes = Len / 1024;
    const std::int64_t megabytes = kilobytes / 1024;
    if (megabytes > 0)
        return QString::number(megabytes) + QStringLiteral("MB");
    return QString::number(kilobytes) + QStringLiteral("KB");
}
