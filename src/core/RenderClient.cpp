#include "RenderClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>

namespace
{

QMutex gHelperPathMutex;
QString gHelperPath;

} // namespace

RenderClient::RenderClient(const QString& HelperPath) : FHelperPath(HelperPath)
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

void RenderClient::setDefaultHelperPath(const QString& Path)
{
    QMutexLocker lock(&gHelperPathMutex);
    gHelperPath = Path;
}

bool RenderClient::ensureRunning()
{
    if (FProcess && FProcess->state() == QProcess::Running)
        return true;
    stop();
    FProcess = std::make_unique<QProcess>();
    // Safe mode still lets a document read and write anything in the temporary folder: give the
    // interpreter an empty private one of its own.
    FScratch = std::make_unique<QTemporaryDir>();
    if (FScratch->isValid()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), FScratch->path());
        FProcess->setProcessEnvironment(env);
    }
    // The interpreter's chatter is of no use to the user; ORVANE_GS_VERBOSE shows it for diagnosis.
    if (qEnvironmentVariableIsSet("ORVANE_GS_VERBOSE"))
        FProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        FProcess->setStandardErrorFile(QProcess::nullDevice());
    FProcess->start(FHelperPath, QStringList(), QIODevice::ReadWrite | QIODevice::Unbuffered);
    ++FStartCount;
    if (!FProcess->waitForStarted(-1)) {
        FProcess.reset();
        FScratch.reset();
        return false;
    }
    return true;
}

void RenderClient::stop()
{
    if (!FProcess)
        return;
    if (FProcess->state() != QProcess::NotRunning) {
        FProcess->closeWriteChannel(); // the helper ends when its input closes
        if (!FProcess->waitForFinished(3000)) {
            FProcess->kill();
            FProcess->waitForFinished(3000);
        }
    }
    FProcess.reset();
    FScratch.reset();
}

int RenderClient::render(const std::array<QByteArray, ArgCount>& Args, const std::atomic<bool>* Abort)
{
    if (!ensureRunning())
        return HelperNotStarted;

    QByteArray request;
    const auto appendU32 = [&request](std::uint32_t value) {
        request.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    appendU32(ArgCount);
    for (const QByteArray& arg : Args) {
        appendU32(static_cast<std::uint32_t>(arg.size()));
        request.append(arg);
    }
    FProcess->write(request);

    std::int32_t result = 0;
    // A document can keep the interpreter busy for ever (PostScript loops); only an abort ends that.
    const int slice = Abort ? 100 : -1;
    while (FProcess->bytesAvailable() < static_cast<qint64>(sizeof result)) {
        if (Abort && Abort->load()) {
            FProcess->kill();
            FProcess->waitForFinished(3000);
            stop();
            return HelperAborted;
        }
        if (!FProcess->waitForReadyRead(slice) && FProcess->state() != QProcess::Running) {
            // No answer: the interpreter took the helper down with it.
            stop();
            return HelperCrashed;
        }
    }
    FProcess->read(reinterpret_cast<char*>(&result), sizeof result);
    return result;
}
