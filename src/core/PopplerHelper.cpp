#include "PopplerHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QProcessEnvironment>
#include <atomic>

namespace
{
// Function statics: a test sets the path from a static initialiser of its own.
QMutex& pathMutex()
{
    static QMutex mutex;
    return mutex;
}
QString& pathSetting()
{
    static QString path;
    return path;
}
std::atomic<int> gOpenTimeLimitMs{60000};
} // namespace

namespace PopplerHelper
{

QString path()
{
    {
        QMutexLocker lock(&pathMutex());
        if (!pathSetting().isEmpty())
            return pathSetting();
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvane-thumbnailer"));
}

void setPath(const QString& path)
{
    QMutexLocker lock(&pathMutex());
    pathSetting() = path;
}

bool start(QProcess& process)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The helper checks that it still has this parent once it has asked to die with it.
    env.insert(QStringLiteral("ORVANE_THUMBNAILER_PARENT"), QString::number(QCoreApplication::applicationPid()));
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(path(), QStringList(), QIODevice::ReadWrite | QIODevice::Unbuffered);
    return process.waitForStarted(-1);
}

int openTimeLimitMs()
{
    return gOpenTimeLimitMs;
}

void setOpenTimeLimitMs(int ms)
{
    gOpenTimeLimitMs = ms;
}

} // namespace PopplerHelper
