#include "RenderClient.h"

#include "RenderProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>

namespace
{

QMutex gHelperPathMutex;
QString gHelperPath;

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
    {
        QMutexLocker lock(&gHelperPathMutex);
        if (!gHelperPath.isEmpty())
            return gHelperPath;
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvane-gs-render"));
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
    // Safe mode still lets a document read and write anything in the temporary folder: give the
    // interpreter an empty private one of its own.
    m_scratch = std::make_unique<QTemporaryDir>();
    if (m_scratch->isValid()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), m_scratch->path());
        m_process->setProcessEnvironment(env);
    }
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
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    m_process.reset();
    m_scratch.reset();
}

int RenderClient::render(const std::array<QByteArray, ArgCount>& args, const std::atomic<bool>* abort)
{
    if (!ensureRunning())
        return HelperNotStarted;

    const std::string request = RenderProtocol::encodeRequest(args);
    m_process->write(request.data(), static_cast<qint64>(request.size()));

    // A document can keep the interpreter busy for ever (PostScript loops); only an abort ends that.
    const int slice = abort ? 100 : -1;
    while (m_process->bytesAvailable() < static_cast<qint64>(RenderProtocol::kReplySize)) {
        if (abort && abort->load()) {
            m_process->kill();
            m_process->waitForFinished(3000);
            stop();
            return HelperAborted;
        }
        if (!m_process->waitForReadyRead(slice) && m_process->state() != QProcess::Running) {
            // No answer: the interpreter took the helper down with it.
            stop();
            return HelperCrashed;
        }
    }
    RenderProtocol::Reply reply{};
    m_process->read(reply.data(), static_cast<qint64>(reply.size()));
    return RenderProtocol::decodeReply(reply.data());
}
