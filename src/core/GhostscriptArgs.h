#pragma once

#include <QByteArray>
#include <QStringList>
#include <array>

class QString;
struct ConversionJob;

// Interpreter arguments that set up the output device of a job: device, resolution, quality and
// smoothing, gray and transparency (pngalpha, colour only, wins over gray). Empty for an unknown format.
QStringList deviceArguments(const ConversionJob& job);

// The interpreter's 11-entry argument vector; entries are UTF-8 on this platform.
class GhostscriptArgs
{
public:
    static constexpr int Count = 11;

    // Entries 3 and 7 by format, then 0, 1, 2, then 6. False for an unknown format.
    bool setRunEntries(const QString& format, const QString& quality, const QString& dpi);
    // Entries 8 (password) and 10 (PDF path).
    void setFileEntries(const QString& password, const QString& pdfPath);
    // Entries 9 (output file), 4 and 5 (the page).
    void setPageEntries(int page, const QString& outputPath);

    const std::array<QByteArray, Count>& entries() const
    {
        return m_entries;
    }
    QStringList toStringList() const;

private:
    static QByteArray encode(const QString& text);

    std::array<QByteArray, Count> m_entries;
};
