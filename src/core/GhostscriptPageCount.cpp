/*
 * Runs the render helper in count mode as a child process and sends it the document's path and
 * password as one encoded request. It then reads back a single 32-bit page count; every failure
 * along the way becomes 0.
 */
#include "GhostscriptPageCount.h"

#include "PdfDocument.h"
#include "RenderClient.h"
#include "RenderProtocol.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace GhostscriptPageCount
{
int count(const QString& pdfPath, const QString& password, int timeoutMs)
{
    const QFileInfo info(pdfPath);
    // A FIFO or a device would block the interpreter.
    if (!info.isFile() || !info.isReadable())
        return 0;
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVANE_RENDER_PARENT"), QString::number(QCoreApplication::applicationPid()));
    // As for rendering: an empty private temporary folder is all the document may reach.
    QTemporaryDir scratch;
    if (scratch.isValid())
        env.insert(QStringLiteral("TMPDIR"), scratch.path());
    helper.setProcessEnvironment(env);
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.start(RenderClient::defaultHelperPath(), {QStringLiteral("--count")});
    if (!helper.waitForStarted(-1))
        return 0;
    // The absolute path in the file system's encoding and the password bytes form the two request
    // fields.
    const QByteArray path = QFile::encodeName(info.absoluteFilePath());
    const std::array<std::string, 2> fields{std::string(path.constData(), static_cast<std::size_t>(path.size())),
                                            passwordBytes(password).toStdString()};
    const std::string request = RenderProtocol::encodeRequest(fields);
    helper.write(request.data(), static_cast<qint64>(request.size()));
    // Closing the write channel gives the helper end-of-file after the request.
    helper.closeWriteChannel();
    if (!helper.waitForFinished(timeoutMs)) {
        helper.kill();
        // Waits at most 3 s for the killed helper to end.
        helper.waitForFinished(3000);
        return 0;
    }
    const QByteArray reply = helper.readAllStandardOutput();
    // Anything but exactly four bytes from a normal exit counts as failure; the exit code itself
    // is not checked.
    if (helper.exitStatus() != QProcess::NormalExit || reply.size() != static_cast<qsizetype>(sizeof(std::int32_t)))
        return 0;
    std::int32_t pages = 0;
    // The count is read in host byte order; zero or negative counts give 0.
    std::memcpy(&pages, reply.constData(), sizeof pages);
    return pages > 0 ? pages : 0;
}
} // namespace GhostscriptPageCount
