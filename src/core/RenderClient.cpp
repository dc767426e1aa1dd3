#include "RenderClient.h"

#include "PdfDocument.h"
#include "RenderProtocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace
{

QMutex gHelperPathMutex;
QString gHelperPath;

std::string bytes(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

} // namespace

RenderClient::RenderClient(const QString& helperPath) : m_helperPath(helperPath)
{
}

RenderClient::~RenderClient()
{
    stop();
}

QString RenderClient::defaultHelperPath()
{
    // Resolved once: QCoreApplication::applicationDirPath() keeps an unlocked cache, so it must not
    // be asked from two threads at once. The first call comes from the thread that builds a run.
    QMutexLocker lock(&gHelperPathMutex);
    if (gHelperPath.isEmpty())
        gHelperPath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvane-gs-render"));
    return gHelperPath;
}

void RenderClient::setDefaultHelperPath(const QString& path)
{
    QMutexLocker lock(&gHelperPathMutex);
    gHelperPath = path;
}

bool RenderClient::ensureRunning()
{
    if (m_process && m_process->state() == QProcess::Running)
        return true;
    stop();
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The helper checks that it still has this parent once it has asked to die with it.
    env.insert(QStringLiteral("ORVANE_RENDER_PARENT"), QString::number(QCoreApplication::applicationPid()));
    // Safe mode still lets a document read and write anything in the temporary folder: give the
    // interpreter an empty private one of its own.
    m_scratch = std::make_unique<QTemporaryDir>();
    if (m_scratch->isValid())
        env.insert(QStringLiteral("TMPDIR"), m_scratch->path());
    m_process->setProcessEnvironment(env);
    // The interpreter's chatter is of no use to the user; ORVANE_GS_VERBOSE shows it for diagnosis.
    if (qEnvironmentVariableIsSet("ORVANE_GS_VERBOSE"))
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->start(m_helperPath, QStringList(), QIODevice::ReadWrite | QIODevice::Unbuffered);
    ++m_startCount;
    if (!m_process->waitForStarted(-1)) {
        m_process.reset();
        m_scratch.reset();
        return false;
    }
    return true;
}

void RenderClient::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->closeWriteChannel(); // the helper ends when its input closes
        if (!m_process->waitForFinished(3000))
            kill();
    }
    m_process.reset();
    m_scratch.reset();
}

void RenderClient::kill()
{
    if (!m_process)
        return;
    m_process->kill();
    m_process->waitForFinished(3000);
    m_process.reset();
    m_scratch.reset();
}

RenderResult RenderClient::render(const RenderRequest& request, const std::atomic<bool>* abort, int timeoutMs)
{
    if (!ensureRunning())
        return {HelperNotStarted, 0};

    RenderProtocol::PageRequest wire;
    // Every request has an id of its own, never 0; the reply must carry it.
    if (++m_lastId == 0)
        m_lastId = 1;
    wire.id = m_lastId;
    wire.pdfPath = bytes(request.pdfPath);
    wire.password = passwordBytes(request.password).toStdString(); // the form that opened it
    wire.pages.push_back(request.page);
    for (const int page : request.morePages)
        wire.pages.push_back(page);
    wire.resolutions.push_back(request.resolution);
    if (request.moreResolutions.size() == request.morePages.size())
        for (const double resolution : request.moreResolutions)
            wire.resolutions.push_back(resolution);
    wire.outputFolder = bytes(QFileInfo(request.outputPath).path());
    wire.outputPath = bytes(request.outputPath);
    wire.replace = request.replace;
    const QString& format = request.image.format;
    wire.format = format == QLatin1String("jpg")   ? Encoders::Format::Jpeg
                  : format == QLatin1String("bmp") ? Encoders::Format::Bmp
                  : format == QLatin1String("tif") ? Encoders::Format::Tiff
                                                   : Encoders::Format::Png;
    wire.colour = request.image.colour;
    wire.quality = request.image.quality;
    wire.smoothing = request.image.antialias;
    wire.tiffCompression = request.image.tiffCompression;
    wire.pageBox = request.pageBox;
    wire.annotations = request.annotations;
    wire.cleanOnly = request.cleanOnly;
    wire.inkOnly = request.inkOnly;
    const std::vector<std::string> fields = RenderProtocol::requestFields(wire);
    const std::string message = RenderProtocol::encodeRequest(fields);
    m_process->write(message.data(), static_cast<qint64>(message.size()));

    const QDeadlineTimer deadline =
        timeoutMs > 0 ? QDeadlineTimer(timeoutMs) : QDeadlineTimer(QDeadlineTimer::Forever);
    while (m_process->bytesAvailable() < static_cast<qint64>(RenderProtocol::kReplySize)) {
        if (abort && abort->load()) {
            kill();
            return {HelperAborted, 0};
        }
        if (deadline.hasExpired()) {
            kill();
            return {TimedOut, 0};
        }
        // Short slices, so that an abort is seen at once.
        if (!m_process->waitForReadyRead(50) && m_process->state() != QProcess::Running) {
            // No answer: the interpreter took the helper down with it.
            stop();
            return {HelperCrashed, 0};
        }
    }
    RenderProtocol::Reply reply{};
    m_process->read(reply.data(), static_cast<qint64>(reply.size()));
    const RenderProtocol::ReplyFields answer = RenderProtocol::decodeReply(reply.data());
    if (answer.id != wire.id) {
        // A reply to another request: nothing the helper says can be trusted any more.
        kill();
        return {ReplyMismatch, 0, request.page};
    }
    RenderResult result;
    result.code = answer.result;
    result.systemError = answer.systemError;
    result.page = answer.page;
    result.renderer = RenderProtocol::rendererOf(answer.notes);
    result.damaged = RenderProtocol::isDamaged(answer.notes);
    result.plain = RenderProtocol::isPlain(answer.notes);
    return result;
}
