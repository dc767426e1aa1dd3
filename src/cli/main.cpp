// orvane-cli: converts PDF pages to images with the program's own job and worker.

#include "ConversionController.h"
#include "ConversionJob.h"
#include "ConversionWorker.h"
#include "FileNames.h"
#include "FileUtils.h"
#include "FontCheck.h"
#include "NamePattern.h"
#include "OutputBases.h"
#include "PageCounter.h"
#include "PageSelection.h"
#include "PasswordPrompt.h"
#include "PdfIntake.h"
#include "TerminalAnswers.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <iostream>
#include <optional>
#include <unistd.h>
#include <utility>

namespace
{

constexpr int ExitAllConverted = 0;
constexpr int ExitSomeFailed = 1;
constexpr int ExitUsage = 2;

// The --pages value that stands for every page.
const QString kAllPagesOption = QStringLiteral("All Pages");

int UsageError(const QString& Message)
{
    std::fprintf(stderr, "orvane-cli: %s\nTry 'orvane-cli --help'.\n", qPrintable(Message));
    return ExitUsage;
}

bool StdinIsTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}

// A whole number from `min` to `max` in plain decimal digits, or nothing.
std::optional<int> wholeNumberIn(const QString& text, int min, int max)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

// The value of a whole-number option held to its range; otherwise a usage error naming the range.
bool readWholeNumber(const QCommandLineParser& parser, const QCommandLineOption& option, int min, int max,
                     int& value)
{
    const QString text = parser.value(option);
    const std::optional<int> number = wholeNumberIn(text, min, max);
    if (!number) {
        UsageError(QStringLiteral("invalid --%1 \"%2\": use a whole number from %3 to %4")
                       .arg(option.names().constFirst(), text)
                       .arg(min)
                       .arg(max));
        return false;
    }
    value = *number;
    return true;
}

// The first line of a file, without its line end; nothing when the file cannot be read.
std::optional<QString> firstLineOf(const QString& path, QString& error)
{
    QFile file;
    const int fd = ::open(FileNames::encoded(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    }
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

// The password of a protected file: the line of --password-file, else asked on the terminal. The
// file's line is one answer per file. On the terminal a wrong password is said and asked again; an
// empty line leaves the file out, the end of the input (Ctrl+D) every further protected file.
class TerminalPasswordPrompt : public PasswordPrompt
{
public:
    explicit TerminalPasswordPrompt(std::optional<QString> fromFile) : m_fromFile(std::move(fromFile))
    {
    }

    // The next questions are about this file (named as the user gave it).
    void startFile(const QString& argument)
    {
        m_fileName = argument.mid(argument.lastIndexOf(QLatin1Char('/')) + 1);
        m_answered = false;
    }

    bool ask(const QString& caption, const QString& prompt, QString& entry) override
    {
        return askPassword({caption, prompt, false}, entry) == Answer::Entered;
    }

    Answer askPassword(const Question& question, QString& entry) override
    {
        if (m_fromFile) {
            if (m_answered)
                return Answer::Cancelled;
            m_answered = true;
            entry = *m_fromFile;
            return Answer::Entered;
        }
        if (!StdinIsTerminal())
            return Answer::Cancelled;
        if (question.afterWrongPassword)
            std::fputs("Wrong password. Try again.\n", stderr);
        const std::optional<QString> line = askSecretLine(
            QStringLiteral("Password for %1 (an empty line leaves it out): ")
                .arg(QString::fromUtf8(FileNames::escapedLine(FileNames::encoded(m_fileName)))));
        if (!line)
            return Answer::SkipAll;
        if (line->isEmpty())
            return Answer::Cancelled;
        entry = *line;
        return Answer::Entered;
    }

private:
    std::optional<QString> m_fromFile;
    QString m_fileName;
    bool m_answered = false;
};

// Engine options: helpers at once, page time limit, smoothing. False (with `error` set) on a bad value.
struct EngineOptions
{
    QCommandLineOption jobs{QStringLiteral("jobs"),
                            QStringLiteral("Pages rendered at once (default: one per processor core)."),
                            QStringLiteral("N")};
    QCommandLineOption pageTimeout{QStringLiteral("page-timeout"),
                                   QStringLiteral("A page running longer than this fails its file as \"timed "
                                                  "out\" (default: no limit)."),
                                   QStringLiteral("SECONDS")};
    QCommandLineOption noAntialias{
        QStringLiteral("no-antialias"),
        QStringLiteral("Render text and line art without smoothing (exact vectors).")};

    QList<QCommandLineOption> all() const
    {
        return {jobs, pageTimeout, noAntialias};
    }

    bool apply(const QCommandLineParser& parser, ConversionOptions& job, QString& error) const
    {
        bool ok = true;
        if (parser.isSet(jobs)) {
            job.jobs = parser.value(jobs).toInt(&ok);
            if (!ok || job.jobs < 1 || job.jobs > 64) {
                error = QStringLiteral("invalid --jobs \"%1\": use a whole number from 1 to 64")
                            .arg(parser.value(jobs));
                return false;
            }
        }
        if (parser.isSet(pageTimeout)) {
            job.pageTimeoutSeconds = parser.value(pageTimeout).toInt(&ok);
            if (!ok || job.pageTimeoutSeconds < 1) {
                error =
                    QStringLiteral("invalid --page-timeout \"%1\": use a whole number of seconds, at least 1")
                        .arg(parser.value(pageTimeout));
                return false;
            }
        }
        job.antialias = !parser.isSet(noAntialias);
        return true;
    }
};


// Prints each file's page count, a tab and its name, one line per file; true when all could be
// counted.
bool printPageCounts(const QStringList& pdfs, TerminalPasswordPrompt& prompt, NameStandIns& standIns)
{
    PageCounter counter(&prompt);
    bool allCounted = true;
    bool skipAll = false;
    for (const QString& pdf : pdfs) {
        const QString path = standIns.reachable(FileNames::absolutePath(pdf));
        prompt.startFile(pdf);
        const int count = path.isNull() ? PageCounter::kUnreadable : counter.countPages(path, skipAll);
        allCounted = allCounted && count >= 0;
        std::printf("%d\t%s\n", count, FileNames::escapedLine(FileNames::encoded(pdf)).constData());
    }
    return allCounted;
}

// Options of the images themselves: colour, background, size in pixels and names.
struct ImageOptions
{
    QCommandLineOption gray{QStringLiteral("gray"),
                            QCoreApplication::translate("CommandLine", "Gray images instead of colour.")};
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
                              QCoreApplication::translate("CommandLine",
                                                          "Fit each page into this height in pixels, keeping "
                                                          "its proportions; replaces --dpi."),
                              QStringLiteral("PX")};
    QCommandLineOption namePattern{
        QStringLiteral("name-pattern"),
        QCoreApplication::translate("CommandLine",
                                    "Image names: {name} (the PDF's name), {page}, {page:N} (page number "
                                    "zero-padded to N digits) and any text (default {name}_{page})."),
        QStringLiteral("PATTERN"), NamePattern::kDefault};

    void addTo(QCommandLineParser& parser) const
    {
        parser.addOptions({gray, transparent, mono, tiffCompression, multipage, width, height, namePattern});
    }
};

// The largest side asked in pixels: far beyond any screen or print, still a sane image.
constexpr int kMaxSidePx = 100000;

// A side in pixels from --width or --height into `side`; the error text otherwise.
std::optional<QString> ReadSide(const QCommandLineParser& parser, const QCommandLineOption& opt, int& side)
{
    if (!parser.isSet(opt))
        return std::nullopt;
    bool ok = false;
    side = parser.value(opt).toInt(&ok);
    if (ok && side >= 1 && side <= kMaxSidePx)
        return std::nullopt;
    return QCoreApplication::translate("CommandLine",
                                       "invalid --%1 \"%2\": use a whole number of pixels from 1 to %3")
        .arg(opt.names().constFirst(), parser.value(opt))
        .arg(kMaxSidePx);
}

// Reads the image options into `job` (whose format is set); the usage error otherwise.
std::optional<QString> ReadImageOptions(const QCommandLineParser& parser, const ImageOptions& opts,
                                        const QCommandLineOption& dpiOpt, ConversionOptions& job)
{
    for (const QCommandLineOption* opt : {&opts.width, &opts.height, &opts.namePattern, &opts.tiffCompression}) {
        if (parser.values(*opt).size() > 1)
            return QCoreApplication::translate("CommandLine", "--%1 given more than once")
                .arg(opt->names().constFirst());
    }
    job.grayscale = parser.isSet(opts.gray);
    job.transparentBackground = parser.isSet(opts.transparent);
    if (job.transparentBackground && job.format != QLatin1String("png"))
        return QCoreApplication::translate("CommandLine", "--transparent needs --format png");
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
    if (job.monochrome && (job.grayscale || job.transparentBackground))
        return QCoreApplication::translate("CommandLine",
                                           "--mono cannot be combined with --gray or --transparent");
    if (parser.isSet(opts.tiffCompression)) {
        const QString compression = parser.value(opts.tiffCompression).toLower();
        static const QStringList names = {QStringLiteral("deflate"), QStringLiteral("lzw"),
                                          QStringLiteral("packbits"), QStringLiteral("none")};
        if (!names.contains(compression))
            return QCoreApplication::translate("CommandLine",
                                               "invalid --tiff-compression \"%1\": use deflate, lzw, packbits or none")
                .arg(parser.value(opts.tiffCompression));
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
    if (const std::optional<QString> error = ReadSide(parser, opts.width, job.widthPx))
        return error;
    if (const std::optional<QString> error = ReadSide(parser, opts.height, job.heightPx))
        return error;
    job.sizeInPixels = job.widthPx > 0 || job.heightPx > 0;
    if (job.sizeInPixels && parser.isSet(dpiOpt))
        return QCoreApplication::translate("CommandLine",
                                           "--dpi cannot be combined with --width or --height");
    const QString pattern = parser.value(opts.namePattern);
    QString badToken;
    const NamePattern::Error error = NamePattern::check(pattern, &badToken);
    if (error != NamePattern::Error::None)
        return QCoreApplication::translate("CommandLine", "invalid --name-pattern \"%1\": %2")
            .arg(pattern, NamePattern::errorText(error, badToken));
    job.namePattern = pattern;
    return std::nullopt;
}

// One line on stderr for a file whose fonts the interpreter has to substitute.
void warnSubstitutedFonts(const QString& shownPath, const QStringList& fonts)
{
    // Poppler asks fontconfig for each missing font's substitute, and fontconfig keeps its configuration
    // until FcFini. In a window Qt's font database ends it; here nothing else uses fontconfig.
    static const bool releasedAtExit = std::atexit(FcFini) == 0;
    Q_UNUSED(releasedAtExit);
    if (!fonts.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(FontCheck::warningLine(shownPath, fonts)));
}

// One line per file that gave no complete set of images, with the reason, and one per file whose
// fonts were substituted.
void printFileResults(const QStringList& shownNames, const ConversionSummary& summary)
{
    for (int i = 0; i < summary.files.size() && i < shownNames.size(); ++i) {
        const FileResult& result = summary.files.at(i);
        const QByteArray shown = FileNames::encoded(shownNames.at(i));
        warnSubstitutedFonts(QString::fromLocal8Bit(shown), result.substitutedFonts);
        if (result.status == FileResult::Failed)
            std::fprintf(stderr, "orvane-cli: %s: %s\n", shown.constData(), qPrintable(result.failureText()));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-cli"));
    // Qt's own decoding turns bytes outside UTF-8 into U+FFFD and would lose such file names.
    const QStringList args = FileNames::decodedArguments(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Converts the pages of PDF files into JPG, BMP, PNG or TIFF images named "
        "<name>_<page>.<format>; when two files would give the same names in one folder, the later one is "
        "named <name> (2), <name> (3), ...\nThe last line on standard output is converted/total files; "
        "exit status 0: all converted, 1: some not, 2: bad usage."));
    parser.addHelpOption();
    const QCommandLineOption pagesOpt(
        QStringLiteral("pages"),
        QStringLiteral("Pages to convert: \"All Pages\" (default) or e.g. \"1-3, 7\"."),
        QStringLiteral("TEXT"), kAllPagesOption);
    const QCommandLineOption formatOpt(QStringLiteral("format"),
                                       QStringLiteral("Image format: jpg (default), bmp, png or tif."),
                                       QStringLiteral("jpg|bmp|png|tif"), QStringLiteral("jpg"));
    const QCommandLineOption dpiOpt(
        QStringLiteral("dpi"),
        QStringLiteral("Resolution, %1 to %2 (default 300).").arg(kMinDpi).arg(kMaxDpi), QStringLiteral("N"),
        QStringLiteral("300"));
    const QCommandLineOption qualityOpt(
        QStringLiteral("quality"),
        QStringLiteral("JPG quality, %1 to %2 (default 80).").arg(kMinQuality).arg(kMaxQuality),
        QStringLiteral("N"), QStringLiteral("80"));
    const QCommandLineOption outputOpt(
        QStringLiteral("output"),
        QStringLiteral("Destination folder (default: each PDF's own folder); created when missing."),
        QStringLiteral("DIR"));
    const QCommandLineOption existingOpt(
        QStringLiteral("existing"),
        QStringLiteral("What to do with an existing image: overwrite, rename, skip or stop "
                       "(default: ask on a terminal, skip otherwise)."),
        QStringLiteral("overwrite|rename|skip|stop"));
    const QCommandLineOption passwordFileOpt(
        QStringLiteral("password-file"),
        QStringLiteral("File whose first line is the password of protected PDFs (on a terminal "
                       "the password is asked otherwise)."),
        QStringLiteral("FILE"));
    const QCommandLineOption countOpt(
        QStringLiteral("count"),
        QStringLiteral("Only print each PDF's page count, a tab and its path, one line per file "
                       "(-1: unreadable, -2: password missing or wrong). In the path a backslash is "
                       "written \\\\, a newline \\n, a tab \\t, a carriage return \\r and any other "
                       "control character \\xHH."));
    parser.addOptions(
        {pagesOpt, formatOpt, dpiOpt, qualityOpt, outputOpt, existingOpt, passwordFileOpt, countOpt});
    const EngineOptions engineOptions;
    parser.addOptions(engineOptions.all());
    const ImageOptions imageOpts;
    imageOpts.addTo(parser);
    parser.addPositionalArgument(QStringLiteral("PDF"), QStringLiteral("PDF files to convert."),
                                 QStringLiteral("PDF..."));

    for (const QString& arg : args.mid(1)) {
        if (arg == QLatin1String("--password") || arg.startsWith(QLatin1String("--password=")))
            return UsageError(QStringLiteral("a password is never taken from the command line; "
                                             "use --password-file FILE"));
    }
    if (!parser.parse(args))
        return UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return ExitAllConverted;
    }
    for (const QCommandLineOption* opt :
         {&pagesOpt, &formatOpt, &dpiOpt, &qualityOpt, &outputOpt, &existingOpt, &passwordFileOpt}) {
        if (parser.values(*opt).size() > 1)
            return UsageError(QStringLiteral("--%1 given more than once").arg(opt->names().constFirst()));
    }

    const QStringList pdfs = parser.positionalArguments();
    if (pdfs.isEmpty())
        return UsageError(QStringLiteral("no PDF file given"));

    QString pages = parser.value(pagesOpt).trimmed();
    if (pages.isEmpty())
        pages = kDefaultPagesText; // as the window does with an empty selection
    const bool allPages = pages.compare(kAllPagesOption, Qt::CaseInsensitive) == 0;
    const PageSelection selection = allPages ? PageSelection() : PageSelection::parse(pages);
    if (!selection.isValid())
        return UsageError(QStringLiteral("invalid --pages \"%1\": use \"All Pages\" or pages and ranges "
                                         "from 1 to 9999 separated by commas, e.g. \"1-3, 7\"")
                              .arg(parser.value(pagesOpt)));

    const QString format = parser.value(formatOpt).toLower();
    if (format != QLatin1String("jpg") && format != QLatin1String("bmp") && format != QLatin1String("png") &&
        format != QLatin1String("tif"))
        return UsageError(
            QStringLiteral("invalid --format \"%1\": use jpg, bmp, png or tif").arg(parser.value(formatOpt)));

    int dpi = 0;
    int quality = 0;
    if (!readWholeNumber(parser, dpiOpt, kMinDpi, kMaxDpi, dpi) ||
        !readWholeNumber(parser, qualityOpt, kMinQuality, kMaxQuality, quality))
        return ExitUsage;

    ConversionJob job;
    job.options.format = format;
    if (const std::optional<QString> error = ReadImageOptions(parser, imageOpts, dpiOpt, job.options))
        return UsageError(*error);

    // Without a given answer the question is asked on a terminal; a script's run leaves existing images.
    std::optional<ExistingImageAnswer> fixedAnswer;
    if (parser.isSet(existingOpt)) {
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
            return UsageError(QStringLiteral("invalid --existing \"%1\": use overwrite, rename, skip or stop")
                                  .arg(existing));
    } else if (!StdinIsTerminal()) {
        fixedAnswer = ExistingImageAnswer::Skip;
    }

    std::optional<QString> passwordFromFile;
    if (parser.isSet(passwordFileOpt)) {
        QString error;
        passwordFromFile = firstLineOf(parser.value(passwordFileOpt), error);
        if (!passwordFromFile)
            return UsageError(
                QStringLiteral("cannot read --password-file \"%1\": %2")
                    .arg(QString::fromUtf8(FileNames::encoded(parser.value(passwordFileOpt))), error));
    }
    NameStandIns standIns;

    QString outputDir;
    if (parser.isSet(outputOpt) && !parser.isSet(countOpt)) {
        const QString dirText = parser.value(outputOpt);
        if (dirText.isEmpty())
            return UsageError(QStringLiteral("--output needs a folder"));
        const QString shown = QString::fromUtf8(FileNames::encoded(dirText));
        const QString absolute = FileNames::absolutePath(dirText);
        if (!FileNames::isDir(absolute) && !FileNames::makePath(absolute))
            return UsageError(QStringLiteral("cannot create the output folder \"%1\"").arg(shown));
        outputDir = standIns.reachable(absolute);
        const QFileInfo info(outputDir);
        if (outputDir.isNull() || !info.isDir() || !info.isWritable())
            return UsageError(QStringLiteral("cannot write into the output folder \"%1\"").arg(shown));
    }

    TerminalPasswordPrompt prompt(passwordFromFile);
    if (parser.isSet(countOpt))
        return printPageCounts(pdfs, prompt, standIns) ? ExitAllConverted : ExitSomeFailed;
    PageCounter counter(&prompt);

    job.options.quality = quality;
    job.options.dpi = dpi;
    job.requestedFiles = pdfs.size();
    if (QString error; !engineOptions.apply(parser, job.options, error))
        return UsageError(error);
    // The files enter as the window's Add takes them: a path given twice is taken once.
    QStringList listed;
    int count = 0;
    PdfIntake intake(
        counter, [&listed](const QString& path) { return listed.contains(path); },
        [&listed, &count](const QString& path, int pageCount) {
            listed << path;
            count = pageCount;
        });
    QStringList namingPaths; // what the images of each file are named after
    QStringList shownNames;  // each file as given on the command line
    for (const QString& pdf : pdfs) {
        const QByteArray shown = FileNames::encoded(pdf);
        const QString absolute = FileNames::absolutePath(pdf);
        const QString path = standIns.reachable(absolute);
        if (!FileNames::isFile(absolute) && !FileNames::isDir(absolute)) {
            std::fprintf(stderr, "orvane-cli: \"%s\" does not exist; left out\n", shown.constData());
            continue;
        }
        prompt.startFile(pdf);
        const PdfIntake::Outcome outcome = intake.addFile(path);
        if (outcome == PdfIntake::Outcome::AlreadyListed) {
            std::fprintf(stderr, "orvane-cli: \"%s\" is given more than once; taken once\n",
                         shown.constData());
            continue;
        }
        if (outcome == PdfIntake::Outcome::Unreadable) {
            std::fprintf(stderr, "orvane-cli: cannot read \"%s\" as a PDF; left out\n", shown.constData());
            continue;
        }
        if (outcome == PdfIntake::Outcome::PasswordCancelled) {
            std::fprintf(stderr,
                         "orvane-cli: \"%s\" needs a password that was not given or is wrong; left out\n",
                         shown.constData());
            continue;
        }
        job.addFile(path, counter.passwordFor(path), selection, count);
        namingPaths << standIns.namingPath(absolute);
        shownNames << pdf;
    }
    // The worker looks for substituted fonts while the first pages render.
    job.options.checkFonts = true;
    // Same-named files into one folder get distinct names, so none writes over another's images.
    job.assignOutputBases(outputDir, namingPaths);
    // A repeated path is one file, not one that failed.
    job.requestedFiles -= static_cast<int>(intake.rejects().alreadyListed.size());

    // Every image of the run has a name of its own, known before the first page is rendered.
    if (const std::optional<ConversionJob::NameClash> clash = job.firstNameClash()) {
        std::fprintf(stderr, "orvane-cli: page %d of \"%s\" and page %d of \"%s\" would both be saved as \"%s\"; "
                             "give a --name-pattern that names them apart\n",
                     clash->firstPage, FileNames::encoded(shownNames.at(clash->firstFile)).constData(),
                     clash->secondPage, FileNames::encoded(shownNames.at(clash->secondFile)).constData(),
                     FileNames::encoded(clash->path).constData());
        return ExitUsage;
    }
    const int totalPages = job.pageTotal();
    ConversionController conversion;
    InterruptNotifier interrupts;
    ConversionSummary summary;
    ConversionWorker* run = conversion.prepare(std::move(job));
    QObject::connect(&interrupts, &InterruptNotifier::interrupted, &conversion, &ConversionController::stop);
    QObject::connect(run, &ConversionWorker::progress, &conversion, [totalPages](int pagesDone) {
        std::fprintf(stderr, "page %d/%d\n", pagesDone, totalPages);
    });
    QObject::connect(run, &ConversionWorker::existingImage, &conversion, [&](const QString& path) {
        // A question withdrawn by a stop meanwhile is not asked any more.
        if (!conversion.isAsking())
            return;
        if (fixedAnswer) {
            conversion.answerExistingImage(*fixedAnswer, true);
            return;
        }
        bool applyToAll = false;
        const ExistingImageAnswer answer = askExistingImageOnTerminal(path, applyToAll);
        conversion.answerExistingImage(answer, applyToAll);
    });
    QObject::connect(run, &ConversionWorker::finished, &conversion, [&](const ConversionSummary& result) {
        summary = result;
        printFileResults(shownNames, result);
        if (result.cancelledByAnswer)
            std::fprintf(stderr, "Conversion cancelled.\n");
        else if (result.stopped || interrupts.wasInterrupted())
            std::fprintf(stderr, "Conversion stopped.\n");
        QCoreApplication::quit();
    });
    conversion.start();
    QCoreApplication::exec();

    std::printf("%d/%d\n", summary.convertedFiles, summary.requestedFiles);
    std::fflush(stdout);
    return summary.convertedFiles == summary.requestedFiles ? ExitAllConverted : ExitSomeFailed;
}
