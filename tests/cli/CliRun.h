#pragma once

// Runs orvane-cli as a script does and keeps what it printed.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace clitest
{
struct TRun
{
    int ExitCode = -1;
    QString Out;
    QString Err;
    QByteArray RawOut; // standard output as bytes

    QString LastLine() const
    {
        const QStringList lines = Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines.isEmpty() ? QString() : lines.constLast();
    }
};

// Runs the CLI with no terminal on stdin (as in a script).
inline TRun RunCli(const QStringList& Args)
{
    QProcess cli;
    cli.setStandardInputFile(QProcess::nullDevice());
    cli.start(QStringLiteral(ORVANE_BIN_DIR "/orvane-cli"), Args);
    TRun run;
    if (!cli.waitForFinished(120000)) {
        cli.kill();
        cli.waitForFinished();
        return run;
    }
    run.ExitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.Out = QString::fromUtf8(cli.readAllStandardOutput());
    run.Err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}
} // namespace clitest
