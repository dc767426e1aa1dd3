// orvane-cli: converts PDF pages to images with the program's own job and worker.

#include "ConversionController.h"
#include "ConversionJob.h"
#include "ConversionWorker.h"
#include "FileNames.h"
#include "FileUtils.h"
#include "FontCheck.h"
#include "LanguageManager.h"
#include "NamePattern.h"
#include "OutputBases.h"
#include "PageCounter.h"
#include "PageSelection.h"
#include "PasswordPrompt.h"
#include "PdfFileSearch.h"
#include "PdfIntake.h"
#include "TerminalAnswers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{

// The translation context of every text of this program.
class CommandLine
{
    // Gives CommandLine a static tr() with the translation context "CommandLine"; the texts passed
    // below to QCoreApplication::translate with that same context belong to the same catalogue.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Status when every requested file was converted; --help and --version also end with it.
constexpr int ExitAllConverted = 0;
// Status when at least one requested file was not converted, including paths that could not be
// used at all.
constexpr int ExitSomeFailed = 1;
// Status returned by UsageError, and by main when two images of the run would get the same name.
constexpr int ExitUsage = 2;

// The --pages value that stands for every page.
const QString kAllPagesOption = QStringLiteral("All Pages");

// The longest password line read from --password-file.
constexpr qsizetype kMaxPasswordBytes = 4096;

// Decides whether a question (a password, an existing image) can be put to someone; with standard
// input piped, none is asked there.
bool StdinIsTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}

// Standard error as people read it: the in-place progress line of a terminal is cleared before any
// message, so the two never mix.
class Console
{
public:
    // One instance shared by every caller, so all messages see the same flag for a progress line
    // on screen.
    static Console& instance()
    {
        static Console console;
        return console;
    }

    // Set from --quiet in main; it silences note() only, while message() and fileMessage() always
    // print.
    bool quiet = false;

    // "orvane-cli: <what happened>"
    void message(const QString& text)
    {
        // Clearing first keeps the message from being appended to a half-drawn progress line.
        clearProgress();
        std::fprintf(stderr, "orvane-cli: %s\n", text.toLocal8Bit().constData());
    }
    // "orvane-cli: <file>: <what happened>", the file as the user gave it.
    void fileMessage(const QString& file, const QString& text)
    {
        clearProgress();
        // The file name goes through the same encoding and escaping that --count uses for its
        // paths, so a control character in a name cannot break the message line.
        std::fprintf(stderr, "orvane-cli: %s: %s\n", FileNames::escapedLine(FileNames::encoded(file)).constData(),
                     text.toLocal8Bit().constData());
    }
    // A note that --quiet leaves out.
    void note(const QString& text)
    {
        if (!quiet)
            message(text);
    }
    // The progress line: rewritten in place on a terminal.
    void progressLine(const QByteArray& line)
    {
        // The carriage return goes back to the start of the line and the erase sequence removes
        // what is left of an older, longer line after the new text.
        std::fprintf(stderr, "\r%s\033[K", line.constData());
        std::fflush(stderr);
        // Remembered so clearProgress writes its sequence only when a progress line is actually
        // shown; a run that never drew one gets no stray control bytes on standard error.
        m_progressShown = true;
    }
    void clearProgress()
    {
        if (!m_progressShown)
            return;
        // The same sequence without text leaves the cursor at the start of an empty line, ready
        // for the message.
        std::fputs("\r\033[K", stderr);
        m_progressShown = false;
    }

private:
    bool m_progressShown = false;
};

// Prints the message with the program prefix, then the hint to --help, and gives main the status
// to return.
int UsageError(const QString& message)
{
    Console::instance().message(message);
    std::fprintf(stderr, "%s\n", CommandLine::tr("Try 'orvane-cli --help'.").toLocal8Bit().constData());
    return ExitUsage;
}

// A whole number from `min` to `max` in plain decimal digits, or nothing.
std::optional<int> wholeNumberIn(const QString& text, int min, int max)
{
    // At most nine digits keeps toInt below 2^31, so it cannot overflow; signs, spaces and an
    // empty text fail the match. Leading zeros pass: "007" gives 7.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

// The last of an option's names, the long one where a short one comes first: {"j", "jobs"} gives
// "jobs"; an option with one name gives that name.
QString longName(const QCommandLineOption& option)
{
    return option.names().constLast();
}

// The value of a whole-number option held to its range; otherwise the usage error naming the range.
std::optional<QString> readWholeNumber(const QCommandLineParser& parser, const QCommandLineOption& option,
                                       int min, int max, int& value)
{
    // An option with a default, such as --dpi or --quality, is read even when not given, so its
    // default passes the same range check as a typed value.
    const QString text = parser.value(option);
    const std::optional<int> number = wholeNumberIn(text, min, max);
    if (!number)
        return CommandLine::tr("invalid --%1 \"%2\": use a whole number from %3 to %4")
            .arg(longName(option), text)
            .arg(min)
            .arg(max);
    // `value` is written only on success; after an error the caller's variable keeps what it held.
    value = *number;
    return std::nullopt;
}

// Why a path given as a file cannot be taken: it is missing, too long, not a regular file, ...
QString unusableFileReason(const QString& absolute)
{
    // Called by main only for a path that FileNames finds to be neither a folder nor a regular
    // file.
    const QByteArray bytes = FileNames::encoded(absolute);
    struct stat info
    {
    };
    // stat follows symbolic links, so a link whose target is missing fails here with ENOENT
    // although the link itself exists.
    if (::stat(bytes.constData(), &info) != 0) {
        // errno is saved before lstat, which could overwrite it.
        const int error = errno;
        // lstat does not follow the link: its success means the name exists but the target does
        // not.
        if (error == ENOENT && ::lstat(bytes.constData(), &info) == 0)
            return CommandLine::tr("is a symbolic link to nothing");
        switch (error) {
        case ENOENT:
        case ENOTDIR:
            return CommandLine::tr("does not exist");
        case ENAMETOOLONG:
            return CommandLine::tr("name too long");
        case EACCES:
            return CommandLine::tr("permission denied");
        default:
            // Any other error is given in the system's own words for that errno.
            return QString::fromLocal8Bit(std::strerror(error));
        }
    }
    // stat succeeded, so the path exists but is not a regular file; a named pipe gets a hint
    // toward -, the way a streamed PDF is taken.
    if (S_ISFIFO(info.st_mode))
        return CommandLine::tr("not a regular file (a pipe; give - to read a PDF from standard input)");
    // Anything else, such as a device or a socket.
    return CommandLine::tr("not a regular file");
}

// The first line of --password-file, without its line end, read up to kMaxPasswordBytes and no further
// (the file may be a pipe or a device that never ends); the reason otherwise.
std::optional<QString> readPasswordLine(const QString& path, QString& error)
{
    // O_CLOEXEC keeps the password file's descriptor out of any process started while it is open.
    const int fd = ::open(FileNames::encoded(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file and a too long name get the program's own words; every other errno
        // uses the system's text.
        error = errno == ENOENT ? CommandLine::tr("does not exist")
                                : errno == ENAMETOOLONG ? CommandLine::tr("name too long")
                                                        : QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    QByteArray line;
    bool ended = false;
    char buffer[512];
    // Reading stops at the first newline, at end of input, or once more than kMaxPasswordBytes
    // have gathered: an endless line read in 512-byte pieces stops after nine reads at 4608 bytes
    // and is refused below.
    while (!ended && line.size() <= kMaxPasswordBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read broken by a signal is retried rather than taken as an error.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        // Only the part of a chunk before its first newline is kept; nothing after the first line
        // is used.
        const QByteArray chunk(buffer, n);
        const qsizetype newline = chunk.indexOf('\n');
        line += newline < 0 ? chunk : chunk.left(newline);
        ended = newline >= 0;
    }
    ::close(fd);
    // A carriage return before the newline is dropped; this comes before the length check, so 4096
    // bytes followed by a carriage return still pass.
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.size() > kMaxPasswordBytes) {
        error = CommandLine::tr("its first line is longer than %1 bytes").arg(kMaxPasswordBytes);
        return std::nullopt;
    }
    // A line with a NUL byte is refused rather than passed on as a password.
    if (line.contains('\0')) {
        error = CommandLine::tr("its first line holds a NUL byte");
        return std::nullopt;
    }
    // The line's bytes are taken as UTF-8.
    return QString::fromUtf8(line);
}

// The PDF on standard input as a file without a name that poppler and the render helpers (which inherit
// it) open as /proc/self/fd/N; an empty text with `error` set otherwise.
QString readStandardInput(QString& error)
{
    // Refused before anything is read, since a PDF cannot come from a terminal.
    if (StdinIsTerminal()) {
        error = CommandLine::tr("standard input is a terminal; pipe a PDF into it");
        return {};
    }
    // An anonymous in-memory file; without MFD_CLOEXEC its descriptor stays open across exec,
    // which is how helpers inheriting it reach the same number N.
    const int fd = ::memfd_create("orvane-cli-stdin", 0);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    char buffer[65536];
    for (;;) {
        // All of standard input is copied before returning, in 64 KiB pieces until end of input,
        // so its size is not limited here.
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        if (n == 0)
            break;
        // write may take fewer bytes than asked; the inner loop resumes at `done` until the whole
        // piece is in.
        for (ssize_t done = 0; done < n;) {
            const ssize_t written = ::write(fd, buffer + done, static_cast<size_t>(n - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0) {
                error = QString::fromLocal8Bit(std::strerror(errno));
                return {};
            }
            done += written;
        }
    }
    // The descriptor is not closed here; the returned path can be opened only while it stays open.
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

// The password of a protected file: the line of --password-file, else asked on the terminal. The
// file's line is one answer per file. On the terminal a wrong password is said and asked again; an
// empty line leaves the file out, the end of the input (Ctrl+D) every further protected file.
class TerminalPasswordPrompt : public PasswordPrompt
{
public:
    // A password from --password-file, or nothing so that the terminal is asked.
    explicit TerminalPasswordPrompt(std::optional<QString> fromFile) : m_fromFile(std::move(fromFile))
    {
    }

    // The next questions are about this file (named as the user gave it).
    void startFile(const QString& argument)
    {
        // Only the part after the last slash is shown in the prompt: "docs/a.pdf" gives "a.pdf"; a
        // name without slash, where lastIndexOf gives -1, is kept whole.
        m_fileName = argument.mid(argument.lastIndexOf(QLatin1Char('/')) + 1);
        // Resetting here lets the password line be tried once for each new file.
        m_answered = false;
    }

    bool ask(const QString& caption, const QString& prompt, QString& entry) override
    {
        // True only for an entered password; Cancelled and SkipAll both come back as false.
        return askPassword({caption, prompt, false}, entry) == Answer::Entered;
    }

    Answer askPassword(const Question& question, QString& entry) override
    {
        // With a password file the terminal is never used: the first question about a file gets
        // the line, any later one about the same file cancels that file.
        if (m_fromFile) {
            if (m_answered)
                return Answer::Cancelled;
            m_answered = true;
            entry = *m_fromFile;
            return Answer::Entered;
        }
        // Without a terminal on standard input no one can answer, so the protected file is left
        // out.
        if (!StdinIsTerminal())
            return Answer::Cancelled;
        // The note comes before the new prompt, so the repeated question says why it is asked
        // again.
        if (question.afterWrongPassword)
            std::fprintf(stderr, "%s\n", CommandLine::tr("Wrong password. Try again.").toLocal8Bit().constData());
        const std::optional<QString> line =
            askSecretLine(CommandLine::tr("Password for %1 (an empty line leaves it out): ")
                              .arg(QString::fromUtf8(FileNames::escapedLine(FileNames::encoded(m_fileName)))));
        if (!line)
            return Answer::SkipAll;
        if (line->isEmpty())
            return Answer::Cancelled;
        entry = *line;
        return Answer::Entered;
    }

private:
    // Set once at construction and the same for every file.
    std::optional<QString> m_fromFile;
    QString m_fileName;
    // Whether the password line was already handed out for the current file.
    bool m_answered = false;
};

// Engine options: helpers at once, page time limit, smoothing.
struct EngineOptions
{
    // Read by apply into ConversionOptions::jobs and held to 1 to 64.
    QCommandLineOption jobs{{QStringLiteral("j"), QStringLiteral("jobs")},
                            CommandLine::tr("Pages rendered at once (default: one per processor core)."),
                            QStringLiteral("N")};
    QCommandLineOption pageTimeout{QStringLiteral("page-timeout"),
                                   CommandLine::tr("A page running longer than this fails its file as \"timed "
                                                   "out\" (default: no limit)."),
                                   QStringLiteral("SECONDS")};
    QCommandLineOption noAntialias{
        QStringLiteral("no-antialias"),
        CommandLine::tr("Render text and line art without smoothing (exact vectors).")};

    // Handed to parser.addOptions in main.
    QList<QCommandLineOption> all() const
    {
        return {jobs, pageTimeout, noAntialias};
    }

    // Called in main once the files are known; it writes into `job` as it goes and returns the
    // first usage error, if any.
    std::optional<QString> apply(const QCommandLineParser& parser, ConversionOptions& job) const
    {
        if (parser.isSet(jobs)) {
            if (const std::optional<QString> error = readWholeNumber(parser, jobs, 1, 64, job.jobs))
                return error;
        }
        if (parser.isSet(pageTimeout)) {
            bool ok = false;
            // Any text toInt reads as a whole number of at least 1 is taken; "0", "-3" or "ten"
            // give the error.
            job.pageTimeoutSeconds = parser.value(pageTimeout).toInt(&ok);
            if (!ok || job.pageTimeoutSeconds < 1)
                return CommandLine::tr("invalid --page-timeout \"%1\": use a whole number of seconds, at least 1")
                    .arg(parser.value(pageTimeout));
        }
        // Always written, so smoothing is on unless --no-antialias is given.
        job.antialias = !parser.isSet(noAntialias);
        return std::nullopt;
    }
};

// Prints each file's page count, a tab and its name, one line per file; true when all could be
// counted.
bool printPageCounts(const QStringList& pdfs, const QStringList& shown, TerminalPasswordPrompt& prompt)
{
    // One counter for all files, asking through the prompt that startFile has pointed at each file
    // in turn.
    PageCounter counter(&prompt);
    bool allCounted = true;
    // The same flag is passed to every countPages call of the loop.
    bool skipAll = false;
    for (qsizetype i = 0; i < pdfs.size(); ++i) {
        prompt.startFile(shown.at(i));
        // A null path, one that could not be made reachable, is reported as unreadable without
        // opening it.
        const int count = pdfs.at(i).isNull() ? PageCounter::kUnreadable : counter.countPages(pdfs.at(i), skipAll);
        // The negative counts stand for unreadable and password failures, so any of them makes the
        // result false and main exits with 1.
        allCounted = allCounted && count >= 0;
        // A line is printed to standard output for every file, failed ones too, with the count
        // first so a script can split it at the tab.
        std::printf("%d\t%s\n", count, FileNames::escapedLine(FileNames::encoded(shown.at(i))).constData());
    }
    return allCounted;
}

// Options of the images themselves: colour, background, size in pixels and names.
struct ImageOptions
{
    QCommandLineOption gray{QStringLiteral("gray"), CommandLine::tr("Gray images instead of colour.")};
    QCommandLineOption transparent{
        QStringLiteral("transparent"),
        QCoreApplication::translate("CommandLine",
                                    "PNG only: a transparent background instead of white (colour images).")};
    QCommandLineOption mono{
        QStringLiteral("mono"),
        QCoreApplication::translate("CommandLine",
                                    "1-bit black-and-white images (png, tif: CCITT G4, bmp; not jpg).")};
    QCommandLineOption tiffCompression{
        QStringLiteral("tiff-compression"),
        QCoreApplication::translate("CommandLine",
                                    "TIFF compression: deflate (default), lzw, packbits or none (tif only)."),
        QStringLiteral("NAME")};
    QCommandLineOption multipage{
        QStringLiteral("multipage"),
        QCoreApplication::translate("CommandLine",
                                    "One TIFF per PDF, named after it, holding its selected pages in order "
                                    "(tif only).")};
    QCommandLineOption width{
        QStringLiteral("width"),
        QCoreApplication::translate("CommandLine",
                                    "Fit each page into this width in pixels, keeping "
                                    "its proportions (with --height: into that box); replaces --dpi."),
        QStringLiteral("PX")};
    QCommandLineOption height{QStringLiteral("height"),
                              CommandLine::tr("Fit each page into this height in pixels, keeping "
                                              "its proportions; replaces --dpi."),
                              QStringLiteral("PX")};
    // NamePattern::kDefault is what parser.value returns when the option is absent;
    // ReadImageOptions checks that pattern too.
    QCommandLineOption namePattern{
        QStringLiteral("name-pattern"),
        CommandLine::tr("Image names: {name} (the PDF's name), {page}, {page:N} (page number "
                        "zero-padded to N digits) and any text (default {name}_{page})."),
        QStringLiteral("PATTERN"), NamePattern::kDefault};
    QCommandLineOption renderer{
        QStringLiteral("renderer"),
        QCoreApplication::translate("CommandLine",
                                    "Which renderer draws the pages: auto (default: Ghostscript, then its older "
                                    "PDF reader, then poppler for a page the one before could not draw "
                                    "cleanly), ghostscript or poppler."),
        QStringLiteral("auto|ghostscript|poppler")};
    QCommandLineOption pageBox{
        QStringLiteral("page-box"),
        QCoreApplication::translate("CommandLine",
                                    "The page area each image shows: crop (default, as viewers show it), "
                                    "media, trim, bleed or art."),
        QStringLiteral("media|crop|trim|bleed|art")};
    QCommandLineOption annotations{
        QStringLiteral("annotations"),
        QCoreApplication::translate("CommandLine",
                                    "Annotations drawn: screen (default, as viewers show them), print (only "
                                    "those marked for printing) or none."),
        QStringLiteral("screen|print|none")};

    // Adds all eleven options of this struct in one call.
    void addTo(QCommandLineParser& parser) const
    {
        parser.addOptions({gray, transparent, mono, tiffCompression, multipage, width, height, namePattern, renderer,
                           pageBox, annotations});
    }
};

// The value of a page rendering option by its name into `value`; the usage error otherwise.
template <typename T>
std::optional<QString> ReadChoice(const QCommandLineParser& parser, const QCommandLineOption& opt,
                                  std::optional<T> (*named)(const QString&), T& value)
{
    // An option not given leaves `value` as the job already had it.
    if (!parser.isSet(opt))
        return std::nullopt;
    // A repeated choice is refused rather than letting one of the values win.
    if (parser.values(opt).size() > 1)
        return QCoreApplication::translate("CommandLine", "--%1 given more than once").arg(opt.names().constFirst());
    // Names are matched in lower case, so "Poppler" picks poppler.
    if (const std::optional<T> chosen = named(parser.value(opt).toLower())) {
        value = *chosen;
        return std::nullopt;
    }
    // The value name lists the choices: "auto|ghostscript|poppler" becomes "use auto, ghostscript,
    // poppler".
    return QCoreApplication::translate("CommandLine", "invalid --%1 \"%2\": use %3")
        .arg(opt.names().constFirst(), parser.value(opt), opt.valueName().replace(QLatin1Char('|'), QLatin1String(", ")));
}

// The largest side asked in pixels: far beyond any screen or print, still a sane image.
constexpr int kMaxSidePx = 100000;

// A side in pixels from --width or --height into `side`; the error text otherwise.
std::optional<QString> ReadSide(const QCommandLineParser& parser, const QCommandLineOption& opt, int& side)
{
    if (!parser.isSet(opt))
        return std::nullopt;
    bool ok = false;
    // `side` is written even when the check below fails; the caller then stops on the returned
    // error.
    side = parser.value(opt).toInt(&ok);
    if (ok && side >= 1 && side <= kMaxSidePx)
        return std::nullopt;
    return CommandLine::tr("invalid --%1 \"%2\": use a whole number of pixels from 1 to %3")
        .arg(longName(opt), parser.value(opt))
        .arg(kMaxSidePx);
}

// Reads the image options into `job` (whose format is set); the usage error otherwise.
std::optional<QString> ReadImageOptions(const QCommandLineParser& parser, const ImageOptions& opts,
                                        const QCommandLineOption& dpiOpt, ConversionOptions& job)
{
    // These four options take one value each and are checked for repeats here; the choice options
    // check their own in ReadChoice.
    for (const QCommandLineOption* opt : {&opts.width, &opts.height, &opts.namePattern, &opts.tiffCompression}) {
        if (parser.values(*opt).size() > 1)
            return CommandLine::tr("--%1 given more than once").arg(longName(*opt));
    }
    // The three choices are read first, so a bad --renderer is reported before any clash between
    // colour options.
    if (const auto error = ReadChoice(parser, opts.renderer, &PageRendering::rendererNamed, job.renderer))
        return error;
    if (const auto error = ReadChoice(parser, opts.pageBox, &PageRendering::pageBoxNamed, job.pageBox))
        return error;
    if (const auto error = ReadChoice(parser, opts.annotations, &PageRendering::annotationsNamed, job.annotations))
        return error;
    job.grayscale = parser.isSet(opts.gray);
    job.transparentBackground = parser.isSet(opts.transparent);
    // job.format was set by main before this call; the rules below compare options against it.
    if (job.transparentBackground && job.format != QLatin1String("png"))
        return CommandLine::tr("--transparent needs --format png");
    // The interpreter's transparent device draws in colour only.
    if (job.transparentBackground && job.grayscale)
        return QCoreApplication::translate("CommandLine",
                                           "--gray and --transparent cannot be combined: transparent "
                                           "images are in colour");
    const bool tif = job.format == QLatin1String("tif");
    job.monochrome = parser.isSet(opts.mono);
    if (job.monochrome && job.format == QLatin1String("jpg"))
        return QCoreApplication::translate("CommandLine",
                                           "--mono: JPEG has no 1-bit form; use --format png, tif or bmp");
    // --mono stands alone: combined with --gray or --transparent the run is refused.
    if (job.monochrome && (job.grayscale || job.transparentBackground))
        return QCoreApplication::translate("CommandLine",
                                           "--mono cannot be combined with --gray or --transparent");
    if (parser.isSet(opts.tiffCompression)) {
        // Lower-cased for the check and stored so; the error quotes the value as typed.
        const QString compression = parser.value(opts.tiffCompression).toLower();
        static const QStringList names = {QStringLiteral("deflate"), QStringLiteral("lzw"),
                                          QStringLiteral("packbits"), QStringLiteral("none")};
        if (!names.contains(compression))
            return QCoreApplication::translate("CommandLine",
                                               "invalid --tiff-compression \"%1\": use deflate, lzw, packbits or none")
                .arg(parser.value(opts.tiffCompression));
        // The name is checked before the format, so a bad name is reported even without --format
        // tif.
        if (!tif)
            return QCoreApplication::translate("CommandLine", "--tiff-compression needs --format tif");
        job.tiffCompression = compression;
    }
    job.multipage = parser.isSet(opts.multipage);
    if (job.multipage && !tif)
        return QCoreApplication::translate("CommandLine", "--multipage needs --format tif");
    // A multi-page file is named after its PDF alone.
    if (job.multipage && parser.isSet(opts.namePattern))
        return QCoreApplication::translate("CommandLine",
                                           "--name-pattern names single pages; --multipage names each file "
                                           "after its PDF");
    // Each side may end the read with its own range error, width before height.
    if (const std::optional<QString> error = ReadSide(parser, opts.width, job.widthPx))
        return error;
    if (const std::optional<QString> error = ReadSide(parser, opts.height, job.heightPx))
        return error;
    // Either side above zero is enough: --width 800 alone fits each page to that width.
    job.sizeInPixels = job.widthPx > 0 || job.heightPx > 0;
    // isSet is false for the default of 300, so only a --dpi the user typed clashes with a size.
    if (job.sizeInPixels && parser.isSet(dpiOpt))
        return CommandLine::tr("--dpi cannot be combined with --width or --height");
    const QString pattern = parser.value(opts.namePattern);
    QString badToken;
    // check names the offending part in badToken for errorText to quote.
    const NamePattern::Error error = NamePattern::check(pattern, &badToken);
    if (error != NamePattern::Error::None)
        return CommandLine::tr("invalid --name-pattern \"%1\": %2").arg(pattern, NamePattern::errorText(error, badToken));
    // Only a checked pattern reaches the job, the default one included.
    job.namePattern = pattern;
    return std::nullopt;
}

// One line on stderr for a file whose fonts the interpreter has to substitute.
void warnSubstitutedFonts(const QString& shownPath, const QStringList& fonts)
{
    // Poppler asks fontconfig for each missing font's substitute, and fontconfig keeps its configuration
    // until FcFini. In a window Qt's font database ends it; here nothing else uses fontconfig.
    static const bool releasedAtExit = std::atexit(FcFini) == 0;
    // The static is initialised on the first call only, so FcFini is registered once however many
    // files are reported, even when the first list of fonts is empty.
    Q_UNUSED(releasedAtExit);
    // Sent as a note, so --quiet leaves the font warning out.
    if (!fonts.isEmpty())
        Console::instance().note(FontCheck::warningLine(shownPath, fonts));
}

// One line per file that gave no complete set of images, with the reason, and one per file whose
// fonts were substituted.
void printFileResults(const QStringList& shownNames, const ConversionSummary& summary)
{
    // Stops at the shorter list; entry i of the summary belongs to the i-th name of the job.
    for (int i = 0; i < summary.files.size() && i < shownNames.size(); ++i) {
        const FileResult& result = summary.files.at(i);
        // For each file the font warning comes first, then its render notes, then a failure line.
        warnSubstitutedFonts(QString::fromUtf8(FileNames::encoded(shownNames.at(i))), result.substitutedFonts);
        for (const QString& note : result.renderNotes())
            Console::instance().fileMessage(shownNames.at(i), note);
        // Only a Failed file gets its reason; other statuses print nothing here.
        if (result.status == FileResult::Failed)
            Console::instance().fileMessage(shownNames.at(i), result.failureText());
    }
}

// How far the run is: on a terminal one line rewritten in place (the page under way longest, pages
// done, pages per second, time left); elsewhere, when asked for, one "page N/M" line per page.
class ProgressReport
{
public:
    // Silent draws nothing, InPlace rewrites one terminal line, Lines prints a line for each
    // finished page.
    enum class Mode { Silent, InPlace, Lines };

    // Everything it needs is copied from the job here, since main moves the job into the
    // controller right after building this.
    ProgressReport(Mode mode, const QStringList& shownNames, const ConversionJob& job)
        : m_mode(mode), m_shownNames(shownNames), m_totalPages(job.pageTotal()), m_oneImage(job.options.multipageTiff())
    {
        for (const ConversionFile& file : job.files)
            m_pageCounts << file.pageCount;
        m_clock.start();
    }

    // Of the pages under way the one started first is named: a run stuck on a page names it.
    void pageStarted(int fileIndex, int page)
    {
        // Appended, so the front of the list is the oldest page still running.
        m_underWay.push_back({fileIndex, page});
        // Drawn only when the list goes from empty to one entry; other starts wait for the next
        // pagesDone to redraw.
        if (m_underWay.size() == 1)
            draw();
    }

    void pageEnded(int fileIndex, int page)
    {
        // Removes the first equal pair only; the page on screen stays until the next draw.
        m_underWay.removeOne(std::pair<int, int>(fileIndex, page));
    }

    void pagesDone(int done)
    {
        m_done = done;
        if (m_mode == Mode::Lines) {
            // Written directly to standard error: Lines mode never draws an in-place line that the
            // Console would need to clear.
            std::fprintf(stderr, "page %d/%d\n", done, m_totalPages);
            return;
        }
        draw();
    }

    void end()
    {
        Console::instance().clearProgress();
    }

private:
    void draw()
    {
        // Silent and Lines never draw here; Lines prints only from pagesDone.
        if (m_mode != Mode::InPlace)
            return;
        // With nothing under way the last shown page is kept.
        if (!m_underWay.isEmpty())
            m_shown = m_underWay.constFirst();
        // value() gives an empty name for an index outside the list rather than failing.
        const QString name = QFileInfo(m_shownNames.value(m_shown.first)).fileName();
        // A multi-page TIFF is one image per file, so only the file and the run's totals are
        // shown.
        QString line = m_oneImage ? CommandLine::tr("%1 (%2/%3)").arg(name).arg(m_done).arg(m_totalPages)
                                  : CommandLine::tr("%1, page %2 of %3 (%4/%5)")
                                        .arg(name)
                                        .arg(m_shown.second)
                                        .arg(m_pageCounts.value(m_shown.first))
                                        .arg(m_done)
                                        .arg(m_totalPages);
        // The rate uses the time since construction: 30 pages in 12 s give 2.5 pages/s, and with
        // 100 pages in all the remaining 70 take 28 s.
        const double seconds = m_clock.elapsed() / 1000.0;
        // Before any time has passed the rate stays 0 instead of dividing by zero.
        const double rate = seconds > 0 ? m_done / seconds : 0;
        if (rate > 0) {
            line += CommandLine::tr(", %1 pages/s").arg(QLocale().toString(rate, 'f', 1));
            // No time left is shown once every page is done.
            if (m_done < m_totalPages)
                line += CommandLine::tr(", %1 left").arg(timeText(qRound((m_totalPages - m_done) / rate)));
        }
        // Escaped like file names, so a control character in a name cannot break the line.
        Console::instance().progressLine(FileNames::escapedLine(FileNames::encoded(line)));
    }

    // Rounded seconds in their two largest units: 45 gives "45 s", 125 gives "2 min 5 s", 3725
    // gives "1 h 2 min" with the seconds dropped.
    static QString timeText(int seconds)
    {
        if (seconds < 60)
            return CommandLine::tr("%1 s").arg(seconds);
        if (seconds < 3600)
            return CommandLine::tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
        return CommandLine::tr("%1 h %2 min").arg(seconds / 3600).arg(seconds % 3600 / 60);
    }

    Mode m_mode;
    QStringList m_shownNames;
    int m_totalPages;
    bool m_oneImage;
    QVector<int> m_pageCounts;
    QVector<std::pair<int, int>> m_underWay; // (file, page) in the order they started
    // File 0, page 1, so a draw before any page started still has something to name.
    std::pair<int, int> m_shown{0, 1};
    int m_done = 0;
    // Started in the constructor; every rate is measured from there.
    QElapsedTimer m_clock;
};

// The program's translation, chosen as the window chooses it at its first start: the system's
// languages in order of preference (LANGUAGE, then the locale), English when none has one.
void loadTranslation()
{
    // Only the codes of the languages on offer are given, and codeForLocale picks one of them for
    // the system locale.
    LanguageManager& languages = LanguageManager::instance();
    QStringList codes;
    for (const LanguageManager::Language& language : languages.availableLanguages())
        codes << language.code;
    languages.setLanguage(LanguageManager::codeForLocale(QLocale::system(), codes));
}

} // namespace

int main(int argc, char* argv[])
{
    // Created first: translation, tr() and the event loop below all need the application object.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    // Loaded before the options are built, since their help texts are translated when constructed.
    loadTranslation();
    Console& console = Console::instance();
    // Qt's own decoding turns bytes outside UTF-8 into U+FFFD and would lose such file names.
    const QStringList args = FileNames::decodedArguments(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr(
        "Converts the pages of PDF files into JPG, BMP, PNG or TIFF images named "
        "<name>_<page>.<format>; when two files would give the same names in one folder, the later one is "
        "named <name> (2), <name> (3), ...\nA folder is searched for PDF files (with --recursive its "
        "sub-folders too); - reads one PDF from standard input (its images are named stdin_<page>).\n"
        "The last line on standard output is converted/total files; exit status 0: all converted, 1: some "
        "not, 2: bad usage; stopped by Ctrl+C or SIGTERM, the program ends by that signal."));
    // Added as an ordinary option, so main itself answers -h/--help after parsing.
    const QCommandLineOption helpOpt({QStringLiteral("h"), QStringLiteral("help")},
                                     CommandLine::tr("Show this help and exit."));
    const QCommandLineOption versionOpt({QStringLiteral("V"), QStringLiteral("version")},
                                        CommandLine::tr("Show the version and exit."));
    // Its default "All Pages" is what parser.value returns when --pages is absent.
    const QCommandLineOption pagesOpt(
        QStringLiteral("pages"),
        CommandLine::tr("Pages to convert: \"All Pages\" (default) or pages and ranges such as \"1-3, 7\"; "
                        "\"4-\" runs to the last page, \"last\" is the last page."),
        QStringLiteral("TEXT"), kAllPagesOption);
    const QCommandLineOption firstOpt({QStringLiteral("f"), QStringLiteral("first")},
                                      CommandLine::tr("First page to convert (instead of --pages)."),
                                      QStringLiteral("N"));
    const QCommandLineOption lastOpt({QStringLiteral("l"), QStringLiteral("last")},
                                     CommandLine::tr("Last page to convert (instead of --pages)."),
                                     QStringLiteral("N"));
    const QCommandLineOption formatOpt(QStringLiteral("format"),
                                       CommandLine::tr("Image format: jpg (default), bmp, png or tif."),
                                       QStringLiteral("jpg|bmp|png|tif"), QStringLiteral("jpg"));
    // The default 300 goes through readWholeNumber like a typed value.
    const QCommandLineOption dpiOpt(
        {QStringLiteral("r"), QStringLiteral("dpi")},
        CommandLine::tr("Resolution, %1 to %2 (default 300).").arg(kMinDpi).arg(kMaxDpi), QStringLiteral("N"),
        QStringLiteral("300"));
    const QCommandLineOption qualityOpt(
        QStringLiteral("quality"),
        CommandLine::tr("JPG quality, %1 to %2 (default 80).").arg(kMinQuality).arg(kMaxQuality),
        QStringLiteral("N"), QStringLiteral("80"));
    const QCommandLineOption outputOpt(
        {QStringLiteral("o"), QStringLiteral("output")},
        CommandLine::tr("Destination folder (default: each PDF's own folder, the working folder for "
                        "standard input); created when missing."),
        QStringLiteral("DIR"));
    const QCommandLineOption existingOpt(
        QStringLiteral("existing"),
        CommandLine::tr("What to do with an existing image: overwrite, rename, skip or stop "
                        "(default: ask on a terminal, skip otherwise)."),
        QStringLiteral("overwrite|rename|skip|stop"));
    const QCommandLineOption passwordFileOpt(
        {QStringLiteral("p"), QStringLiteral("password-file")},
        CommandLine::tr("File whose first line (at most 4096 bytes) is the password of protected PDFs (on a "
                        "terminal the password is asked otherwise)."),
        QStringLiteral("FILE"));
    const QCommandLineOption recursiveOpt({QStringLiteral("R"), QStringLiteral("recursive")},
                                          CommandLine::tr("Search the sub-folders of a folder too."));
    const QCommandLineOption quietOpt({QStringLiteral("q"), QStringLiteral("quiet")},
                                      CommandLine::tr("Print errors only."));
    const QCommandLineOption progressOpt(
        QStringLiteral("progress"),
        CommandLine::tr("A \"page N/M\" line per page even when standard error is no terminal (on a terminal "
                        "one line shows the progress in place)."));
    const QCommandLineOption listWrittenOpt(
        QStringLiteral("list-written"),
        CommandLine::tr("Print the path of every image written, one per line, instead of the converted/total "
                        "line (which then goes to standard error)."));
    const QCommandLineOption nulOpt({QStringLiteral("0"), QStringLiteral("null")},
                                    CommandLine::tr("With --list-written: end each path with a NUL byte."));
    const QCommandLineOption countOpt(
        QStringLiteral("count"),
        CommandLine::tr("Only print each PDF's page count, a tab and its path, one line per file "
                        "(-1: unreadable, -2: password missing or wrong). In the path a backslash is "
                        "written \\\\, a newline \\n, a tab \\t, a carriage return \\r and any other "
                        "control character \\xHH."));
    parser.addOptions({helpOpt, versionOpt, pagesOpt, firstOpt, lastOpt, formatOpt, dpiOpt, qualityOpt,
                       outputOpt, existingOpt, passwordFileOpt, recursiveOpt, quietOpt, progressOpt,
                       listWrittenOpt, nulOpt, countOpt});
    const EngineOptions engineOptions;
    parser.addOptions(engineOptions.all());
    const ImageOptions imageOpts;
    imageOpts.addTo(parser);
    parser.addPositionalArgument(QStringLiteral("PDF"),
                                 CommandLine::tr("PDF files or folders to convert, or - for standard input."),
                                 QStringLiteral("PDF..."));

    // Scanned before parsing; everything after -- is a positional argument, so a file named
    // --password there is allowed.
    for (const QString& arg : args.mid(1)) {
        if (arg == QLatin1String("--"))
            break;
        if (arg == QLatin1String("--password") || arg.startsWith(QLatin1String("--password=")))
            return UsageError(CommandLine::tr("a password is never taken from the command line; "
                                              "use --password-file FILE"));
    }
    // Fails on unknown options or missing values, with Qt's own error text.
    if (!parser.parse(args))
        return UsageError(parser.errorText());
    // --help and --version are answered before any other check, so they work next to otherwise bad
    // options.
    if (parser.isSet(helpOpt)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return ExitAllConverted;
    }
    if (parser.isSet(versionOpt)) {
        std::printf("orvane-cli %s\n", ORVANE_VERSION);
        return ExitAllConverted;
    }
    // These options take one value each; a repeat is refused rather than one value winning.
    for (const QCommandLineOption* opt : {&pagesOpt, &firstOpt, &lastOpt, &formatOpt, &dpiOpt, &qualityOpt,
                                          &outputOpt, &existingOpt, &passwordFileOpt}) {
        if (parser.values(*opt).size() > 1)
            return UsageError(CommandLine::tr("--%1 given more than once").arg(longName(*opt)));
    }
    console.quiet = parser.isSet(quietOpt);
    const bool listWritten = parser.isSet(listWrittenOpt);
    if (parser.isSet(nulOpt) && !listWritten)
        return UsageError(CommandLine::tr("-0 needs --list-written"));

    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return UsageError(CommandLine::tr("no PDF file given"));
    const bool fromStdin = arguments.contains(QStringLiteral("-"));
    // Standard input is read once, so - cannot be mixed with other files or given twice.
    if (fromStdin && arguments.size() > 1)
        return UsageError(CommandLine::tr("- (standard input) must be the only PDF given"));

    // --first/--last are a range of the page text.
    QString pages = parser.value(pagesOpt).trimmed();
    // --first 3 alone gives "3-", --last 5 alone gives "1-5", and both with 2 and 5 give "2-5".
    if (parser.isSet(firstOpt) || parser.isSet(lastOpt)) {
        if (parser.isSet(pagesOpt))
            return UsageError(CommandLine::tr("--first and --last cannot be combined with --pages"));
        int first = 1;
        // 0 marks --last as not given.
        int last = 0;
        if (parser.isSet(firstOpt)) {
            if (const std::optional<QString> error = readWholeNumber(parser, firstOpt, 1, 9999, first))
                return UsageError(*error);
        }
        if (parser.isSet(lastOpt)) {
            if (const std::optional<QString> error = readWholeNumber(parser, lastOpt, 1, 9999, last))
                return UsageError(*error);
            if (last < first)
                return UsageError(CommandLine::tr("--last %1 comes before --first %2").arg(last).arg(first));
        }
        pages = last > 0 ? QStringLiteral("%1-%2").arg(first).arg(last) : QStringLiteral("%1-").arg(first);
    }
    if (pages.isEmpty())
        pages = kDefaultPagesText; // as the window does with an empty selection
    // Matched without case, so "all pages" also means every page.
    const bool allPages = pages.compare(kAllPagesOption, Qt::CaseInsensitive) == 0;
    // The default PageSelection stands for every page; any other text goes through parse.
    const PageSelection selection = allPages ? PageSelection() : PageSelection::parse(pages);
    if (!selection.isValid())
        return UsageError(CommandLine::tr("invalid --pages \"%1\": use \"All Pages\" or pages and ranges "
                                          "from 1 to 9999 separated by commas, e.g. \"1-3, 7\", \"4-\" (to "
                                          "the last page) or \"last\"")
                              .arg(parser.value(pagesOpt)));

    // Lower-cased first, so "PNG" is accepted and stored as "png".
    const QString format = parser.value(formatOpt).toLower();
    if (format != QLatin1String("jpg") && format != QLatin1String("bmp") && format != QLatin1String("png") &&
        format != QLatin1String("tif"))
        return UsageError(
            CommandLine::tr("invalid --format \"%1\": use jpg, bmp, png or tif").arg(parser.value(formatOpt)));

    int dpi = 0;
    int quality = 0;
    if (const std::optional<QString> error = readWholeNumber(parser, dpiOpt, kMinDpi, kMaxDpi, dpi))
        return UsageError(*error);
    if (const std::optional<QString> error = readWholeNumber(parser, qualityOpt, kMinQuality, kMaxQuality, quality))
        return UsageError(*error);

    // The job is filled in stages: format and image options now, then quality, resolution, engine
    // options and files once the paths are known.
    ConversionJob job;
    job.options.format = format;
    if (const std::optional<QString> error = ReadImageOptions(parser, imageOpts, dpiOpt, job.options))
        return UsageError(*error);

    // Without a given answer the question is asked on a terminal; a script's run leaves existing images.
    std::optional<ExistingImageAnswer> fixedAnswer;
    bool keptUnasked = false;
    if (parser.isSet(existingOpt)) {
        // Compared as typed, without lower-casing: "Overwrite" is refused.
        const QString existing = parser.value(existingOpt);
        if (existing == QLatin1String("overwrite"))
            fixedAnswer = ExistingImageAnswer::Overwrite;
        else if (existing == QLatin1String("rename"))
            fixedAnswer = ExistingImageAnswer::Rename;
        else if (existing == QLatin1String("skip"))
            fixedAnswer = ExistingImageAnswer::Skip;
        else if (existing == QLatin1String("stop"))
            fixedAnswer = ExistingImageAnswer::Cancel;
        else
            return UsageError(CommandLine::tr("invalid --existing \"%1\": use overwrite, rename, skip or stop")
                                  .arg(existing));
    } else if (!StdinIsTerminal() || fromStdin) {
        // With standard input not a terminal, or holding the PDF itself, no question can be
        // answered, so existing images are kept; keptUnasked asks for the closing note.
        fixedAnswer = ExistingImageAnswer::Skip;
        keptUnasked = true;
    }

    std::optional<QString> passwordFromFile;
    // Read before any PDF is opened, so an unreadable password file ends the run with status 2.
    if (parser.isSet(passwordFileOpt)) {
        QString error;
        passwordFromFile = readPasswordLine(parser.value(passwordFileOpt), error);
        if (!passwordFromFile)
            return UsageError(CommandLine::tr("cannot read --password-file \"%1\": %2")
                                  .arg(QString::fromUtf8(FileNames::encoded(parser.value(passwordFileOpt))), error));
    }
    // Used below for each path handed to the conversion; originalBytes turns a path back into the
    // user's bytes for printing.
    NameStandIns standIns;

    QString outputDir;
    // --count writes no images, so --output is not looked at then.
    if (parser.isSet(outputOpt) && !parser.isSet(countOpt)) {
        const QString dirText = parser.value(outputOpt);
        if (dirText.isEmpty())
            return UsageError(CommandLine::tr("--output needs a folder"));
        if (dirText == QLatin1String("-"))
            return UsageError(CommandLine::tr("--output -: images are written into a folder, not to standard "
                                              "output (./- names a folder called -)"));
        const QString shown = QString::fromUtf8(FileNames::encoded(dirText));
        const QString absolute = FileNames::absolutePath(dirText);
        // A missing folder is created before its use is checked.
        if (!FileNames::isDir(absolute) && !FileNames::makePath(absolute))
            return UsageError(CommandLine::tr("cannot create the output folder \"%1\"").arg(shown));
        outputDir = standIns.reachable(absolute);
        const QFileInfo info(outputDir);
        // A null reachable path, or a folder that is not writable, stops the run before any PDF is
        // read.
        if (outputDir.isNull() || !info.isDir() || !info.isWritable())
            return UsageError(CommandLine::tr("cannot write into the output folder \"%1\"").arg(shown));
    }

    // Each argument becomes its files: a folder the PDF files found in it, as Add Folder finds them.
    // `shownNames` names each file as the user gave it (or as found under a given folder).
    QStringList absolutes;
    QStringList shownNames;
    int unusable = 0;
    QString stdinPath;
    // Standard input is copied out first and then stands as the only file, shown as -.
    if (fromStdin) {
        QString error;
        stdinPath = readStandardInput(error);
        if (stdinPath.isEmpty())
            return UsageError(CommandLine::tr("cannot read a PDF from standard input: %1").arg(error));
        absolutes << stdinPath;
        shownNames << QStringLiteral("-");
    }
    for (const QString& argument : arguments) {
        // With - nothing else was given, as checked above.
        if (fromStdin)
            break;
        const QString absolute = FileNames::absolutePath(argument);
        if (FileNames::isDir(absolute)) {
            const QString reachable = standIns.reachable(absolute);
            QStringList found;
            // The paths found begin with the reachable folder and a slash.
            findFiles(reachable + QLatin1Char('/'), QStringLiteral("*.pdf"), found, parser.isSet(recursiveOpt));
            // An empty folder is only a note and does not count as an unusable path.
            if (found.isEmpty())
                console.note(CommandLine::tr("%1: no PDF file found in this folder")
                                 .arg(QString::fromUtf8(FileNames::escapedLine(FileNames::encoded(argument)))));
            // For "docs" with a found "<reachable>/sub/a.pdf", the absolute path becomes the
            // folder's absolute path plus "/sub/a.pdf" and the shown name "docs/sub/a.pdf"; the +1
            // skips that slash.
            const QString prefix = argument.endsWith(QLatin1Char('/')) ? argument : argument + QLatin1Char('/');
            for (const QString& file : found) {
                absolutes << absolute + file.mid(reachable.size());
                shownNames << prefix + file.mid(reachable.size() + 1);
            }
            continue;
        }
        if (!FileNames::isFile(absolute)) {
            console.fileMessage(argument, unusableFileReason(absolute));
            // Unusable paths are counted as requested later, so they make the exit status 1.
            ++unusable;
            continue;
        }
        absolutes << absolute;
        shownNames << argument;
    }

    TerminalPasswordPrompt prompt(passwordFromFile);
    // --count stops here without rendering; status 0 only if every path was usable and every file
    // counted.
    if (parser.isSet(countOpt)) {
        QStringList reachable;
        for (const QString& absolute : absolutes)
            reachable << standIns.reachable(absolute);
        return printPageCounts(reachable, shownNames, prompt) && unusable == 0 ? ExitAllConverted
                                                                                : ExitSomeFailed;
    }
    PageCounter counter(&prompt);

    job.options.quality = quality;
    job.options.dpi = dpi;
    // Unusable paths are added so the closing converted/total line counts them as requested.
    job.requestedFiles = static_cast<int>(absolutes.size()) + unusable;
    if (const std::optional<QString> error = engineOptions.apply(parser, job.options))
        return UsageError(*error);
    // The files enter as the window's Add takes them: a path given twice is taken once.
    QStringList listed;
    int count = 0;
    // The first callback says whether a path is listed already; the second records an accepted
    // path and stores its page count in `count`, read right after addFile.
    PdfIntake intake(
        counter, [&listed](const QString& path) { return listed.contains(path); },
        [&listed, &count](const QString& path, int pageCount) {
            listed << path;
            count = pageCount;
        });
    QStringList namingPaths; // what the images of each file are named after
    QStringList jobNames;    // each file of the job as the user gave it
    for (qsizetype i = 0; i < absolutes.size(); ++i) {
        const QString& absolute = absolutes.at(i);
        const QString& shown = shownNames.at(i);
        const QString path = standIns.reachable(absolute);
        // The prompt names standard input "stdin" instead of its /proc/self/fd path.
        prompt.startFile(fromStdin ? QStringLiteral("stdin") : shown);
        const PdfIntake::Outcome outcome = intake.addFile(path);
        if (outcome == PdfIntake::Outcome::AlreadyListed) {
            console.note(CommandLine::tr("%1: given more than once; taken once")
                             .arg(QString::fromUtf8(FileNames::escapedLine(FileNames::encoded(shown)))));
            --job.requestedFiles; // a repeated path is one file, not one that failed
            continue;
        }
        // Unreadable and password-refused files stay in requestedFiles, so they count as not
        // converted.
        if (outcome == PdfIntake::Outcome::Unreadable) {
            console.fileMessage(shown, CommandLine::tr("cannot be read as a PDF"));
            continue;
        }
        if (outcome == PdfIntake::Outcome::PasswordCancelled) {
            console.fileMessage(shown, CommandLine::tr("needs a password that was not given or is wrong"));
            continue;
        }
        // `count` holds the page count the callback just stored for this file.
        if (counter.pageCountCorrected(path))
            console.fileMessage(shown, CommandLine::tr("its page tree states a wrong page count; pages it holds: %1")
                                           .arg(count));
        job.addFile(path, counter.passwordFor(path), selection, count);
        // Standard input's images are named after a stdin.pdf in the working folder, which gives
        // stdin_<page>.
        namingPaths << (fromStdin ? standIns.namingPath(FileNames::absolutePath(QStringLiteral("stdin.pdf")))
                                  : standIns.namingPath(absolute));
        jobNames << shown;
    }
    // The worker looks for substituted fonts while the first pages render.
    job.options.checkFonts = true;
    // Same-named files into one folder get distinct names, so none writes over another's images.
    job.assignOutputBases(outputDir, namingPaths);

    // Every image of the run has a name of its own, known before the first page is rendered.
    if (const std::optional<ConversionJob::NameClash> clash = job.firstNameClash()) {
        // Exits with status 2 before any page is rendered, naming both pages and the shared image
        // name in the user's own bytes.
        console.message(CommandLine::tr("page %1 of \"%2\" and page %3 of \"%4\" would both be saved as \"%5\"; "
                                        "give a --name-pattern that names them apart")
                            .arg(clash->firstPage)
                            .arg(QString::fromUtf8(FileNames::escapedLine(FileNames::encoded(jobNames.at(clash->firstFile)))))
                            .arg(clash->secondPage)
                            .arg(QString::fromUtf8(FileNames::escapedLine(FileNames::encoded(jobNames.at(clash->secondFile)))),
                                 QString::fromUtf8(FileNames::escapedLine(standIns.originalBytes(clash->path)))));
        return ExitUsage;
    }
    // With --progress: in place on a terminal, page lines otherwise; without it, in place only on
    // a terminal and without --quiet, so --quiet with --progress still shows progress.
    ProgressReport::Mode progressMode = ProgressReport::Mode::Silent;
    if (parser.isSet(progressOpt))
        progressMode = isatty(STDERR_FILENO) ? ProgressReport::Mode::InPlace : ProgressReport::Mode::Lines;
    else if (!console.quiet && isatty(STDERR_FILENO))
        progressMode = ProgressReport::Mode::InPlace;
    // Built before the job is moved into the controller.
    ProgressReport progress(progressMode, jobNames, job);

    ConversionController conversion;
    // `job` is moved here and not read again; the worker reports through the signals connected
    // below.
    ConversionWorker* run = conversion.prepare(std::move(job));
    InterruptNotifier interrupts;
    ConversionSummary summary;
    // -0 ends each listed path with a NUL byte, otherwise with a newline.
    const char listEnd = parser.isSet(nulOpt) ? '\0' : '\n';
    // Ctrl+C or SIGTERM asks the controller to stop; the run still ends through finished.
    QObject::connect(&interrupts, &InterruptNotifier::interrupted, &conversion, &ConversionController::stop);
    // Each connection uses the controller as its context object, so the lambdas run in the
    // controller's thread.
    QObject::connect(run, &ConversionWorker::progress, &conversion, [&progress](int pagesDone) {
        progress.pagesDone(pagesDone);
    });
    QObject::connect(run, &ConversionWorker::pageStarted, &conversion,
                     [&progress](int fileIndex, int page) { progress.pageStarted(fileIndex, page); });
    QObject::connect(run, &ConversionWorker::pageEnded, &conversion,
                     [&progress](int fileIndex, int page) { progress.pageEnded(fileIndex, page); });
    if (listWritten) {
        // The path is turned back into the user's bytes, written raw with its end byte and
        // flushed, so a reader gets each path as it is written.
        QObject::connect(run, &ConversionWorker::imageWritten, &conversion, [&](const QString& path) {
            const QByteArray bytes = standIns.originalBytes(path);
            std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
            std::fputc(listEnd, stdout);
            std::fflush(stdout);
        });
    }
    QObject::connect(run, &ConversionWorker::existingImage, &conversion, [&](const QString& path) {
        // A question withdrawn by a stop meanwhile is not asked any more.
        if (!conversion.isAsking())
            return;
        // A fixed answer is given with applyToAll true, so it holds for every later existing image
        // as well.
        if (fixedAnswer) {
            conversion.answerExistingImage(*fixedAnswer, true);
            return;
        }
        // The progress line is removed before the question appears on the terminal.
        console.clearProgress();
        bool applyToAll = false;
        const ExistingImageAnswer answer =
            askExistingImageOnTerminal(QString::fromUtf8(standIns.originalBytes(path)), applyToAll);
        conversion.answerExistingImage(answer, applyToAll);
    });
    QObject::connect(run, &ConversionWorker::finished, &conversion, [&](const ConversionSummary& result) {
        // Stored for the code after exec, which prints the count line and picks the exit status.
        summary = result;
        progress.end();
        printFileResults(jobNames, result);
        // An interrupt is reported as stopped even when the summary also says cancelled.
        if (interrupts.wasInterrupted())
            console.note(CommandLine::tr("conversion stopped"));
        else if (result.cancelledByAnswer)
            console.note(CommandLine::tr("conversion cancelled"));
        else if (result.stopped)
            console.note(CommandLine::tr("conversion stopped"));
        // Ends exec below; main resumes after it.
        QCoreApplication::quit();
    });
    conversion.start();
    QCoreApplication::exec();

    // Only when skipping was chosen without asking, and only if some image was kept.
    if (keptUnasked && summary.imagesSkipped > 0)
        console.note(CommandLine::tr("%1/%2 files converted; existing images kept, not written again: %3 "
                                     "(--existing overwrite replaces them)")
                         .arg(summary.convertedFiles)
                         .arg(summary.requestedFiles)
                         .arg(summary.imagesSkipped));
    // converted/total, where total counts unusable paths and files refused at intake but not a
    // path given twice.
    const QByteArray countLine = QByteArray::number(summary.convertedFiles) + '/' +
                                 QByteArray::number(summary.requestedFiles) + '\n';
    // With --list-written standard output carries the list alone.
    if (!console.quiet)
        std::fputs(countLine.constData(), listWritten ? stderr : stdout);
    // Flushed before endAsInterrupted, so listed paths and the count line are out even if the run
    // ends there by the caught signal, as the help text says a stopped run does.
    std::fflush(stdout);
    InterruptNotifier::endAsInterrupted();
    // Status 1 also when a path was unusable or a file was refused, since those are in
    // requestedFiles.
    return summary.convertedFiles == summary.requestedFiles ? ExitAllConverted : ExitSomeFailed;
}
