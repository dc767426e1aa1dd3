/*
 * Tests LanguageManager, the shared instance that lists a folder's .qm files as languages, loads
 * one and makes open windows re-translate. Qt Test runs the slots in declaration order, and
 * missingLangsFolderAtStart relies on that: it must see the instance before any folder was set or
 * language loaded. Later tests switch the folder between the program's Langs under the build
 * folder and a temporary folder holding xx.qm, which initTestCase compiles with lrelease.
 * LangTestDialog counts its retranslate runs and LanguageChangeCounter counts LanguageChange
 * events. readTs parses .ts files, so the last two tests can check that the compiled Chinese file
 * and both languages' sources cover every text.
 */
#include "LanguageManager.h"
#include "RetranslatableDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace
{
// The program's language folder under the build's binary folder, fixed at compile time by the
// macro.
const QString kLangs = QStringLiteral(ORVANE_BIN_DIR "/Langs");
// The English source text of a MainWindow message. Passed to translate as the key, it finds the
// same entry the main window uses.
const char* const kInvalidRange =
    "The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last.";

// The language menu's entries as "code=name".
QStringList listedLanguages()
{
    QStringList listed;
    for (const LanguageManager::Language& language : LanguageManager::instance().availableLanguages())
        listed << language.code + QLatin1Char('=') + language.name;
    return listed;
}

// A text the main window sets in code, in the active language.
QString invalidRangeText()
{
    return QCoreApplication::translate("MainWindow", kInvalidRange);
}

// One message read from a .ts file: its context comes from the enclosing <name>, and unfinished
// comes from the translation's type attribute.
struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

// Returns an empty list when the file cannot be opened. A <name> element sets the context for the
// messages after it, a <message> starts a new record, and a <translation> completes the record and
// appends it.
QList<TsMessage> readTs(const QString& path)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting a fresh record keeps the previous message's source from carrying over.
            current = TsMessage{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Obsolete and vanished entries are left out of the list, so they are never checked.
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                continue;
            current.unfinished = type == QLatin1String("unfinished");
            // Child elements are included, so a plural translation's forms are read into the text
            // instead of stopping the read.
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << current;
        }
    }
    return messages;
}

// Path of a tool in Qt's own binaries folder, so lrelease and lupdate belong to the Qt the test
// runs with.
QString qtTool(const char* name)
{
    return QLibraryInfo::path(QLibraryInfo::BinariesPath) + QLatin1Char('/') + QLatin1String(name);
}

// Counts the LanguageChange events a top-level widget receives.
class LanguageChangeCounter : public QWidget
{
public:
    int count = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        // The event still goes on to the base handler after it is counted.
        QWidget::changeEvent(event);
    }
};
} // namespace

// A dialog like the program's: one text from its form, one set in code.
class LangTestDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    // The button text comes from the LangTestDialog context and the message from MainWindow.
    // retranslate sets both again, and runs counts its calls.
    explicit LangTestDialog(QWidget* parent = nullptr) : RetranslatableDialog(parent)
    {
        button = new QPushButton(this);
        message = new QLabel(this);
        button->setText(QCoreApplication::translate("LangTestDialog", "Close"));
        message->setText(invalidRangeText());
    }

    QPushButton* button = nullptr;
    QLabel* message = nullptr;
    int runs = 0;

protected:
    void retranslate() override
    {
        ++runs;
        button->setText(QCoreApplication::translate("LangTestDialog", "Close"));
        message->setText(invalidRangeText());
    }
};

class TstLanguage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_fixtureDir;

    static void useProgramLangs()
    {
        LanguageManager::instance().setFolder(kLangs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixtureDir.isValid());
        QProcess process;
        // Compiles the fixture xx.ts into xx.qm in the temporary folder. A timeout after 60 s
        // fails with the tool's path as the message.
        process.start(qtTool("lrelease"),
                      {QStringLiteral(ORVANE_TEST_DATA_DIR "/langs/xx.ts"), QStringLiteral("-qm"),
                       m_fixtureDir.filePath(QStringLiteral("xx.qm"))});
        QVERIFY2(process.waitForFinished(60000), qPrintable(qtTool("lrelease")));
        QCOMPARE(process.exitCode(), 0);
    }

    // Runs first: the program's state before any language was ever loaded.
    void missingLangsFolderAtStart()
    {
        LanguageManager& lang = LanguageManager::instance();
        // The test runs from a folder without Langs/: the start-up of a program without languages.
        QCOMPARE(lang.folder(), QCoreApplication::applicationDirPath() + QStringLiteral("/Langs"));
        QVERIFY(!QFileInfo::exists(lang.folder()));
        QVERIFY(listedLanguages().isEmpty());

        LanguageChangeCounter window;
        // A failed switch returns false, sets lastError and sends no LanguageChange, even after
        // pending events are processed.
        QVERIFY(!lang.setLanguage(QStringLiteral("en")));
        QCOMPARE(lang.lastError(), QStringLiteral("Language not found"));
        QCoreApplication::processEvents();
        QCOMPARE(window.count, 0);

        // Without any language every text is the English one written in the code.
        LangTestDialog dialog;
        QCOMPARE(dialog.button->text(), QStringLiteral("Close"));
        QCOMPARE(dialog.message->text(), QString::fromLatin1(kInvalidRange));
    }

    void availableLanguages()
    {
        useProgramLangs();
        // Each entry pairs a file's base name with its display name. Setting another folder
        // replaces the list.
        QCOMPARE(listedLanguages(),
                 (QStringList{QStringLiteral("en=English"), QStringLiteral("zh_CN=简体中文")}));

        LanguageManager::instance().setFolder(m_fixtureDir.path());
        QCOMPARE(listedLanguages(), QStringList{QStringLiteral("xx=Partial Test")});
    }

    // Every successful switch, the active language again included, reaches the windows before it returns.
    void switchReachesWindowsAlsoForSameCode()
    {
        useProgramLangs();
        LanguageManager& lang = LanguageManager::instance();
        LanguageChangeCounter window;
        QVERIFY(lang.setLanguage(QStringLiteral("zh_CN")));
        QVERIFY(window.count > 0);
        QCOMPARE(lang.languageCode(), QStringLiteral("zh_CN"));
        QCOMPARE(lang.languageName(), QStringLiteral("简体中文"));
        QVERIFY(lang.lastError().isEmpty());

        // The counter is reset before each switch, so each check sees only the events of that
        // switch.
        window.count = 0;
        QVERIFY(lang.setLanguage(QStringLiteral("zh_CN")));
        QVERIFY(window.count > 0);
        window.count = 0;
        QVERIFY(lang.setLanguage(QStringLiteral("en")));
        QVERIFY(window.count > 0);
        QCOMPARE(lang.languageName(), QStringLiteral("English"));
    }

    // The first start's language: the system's when there is a translation of it, else English.
    void languageForLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("zh_CN") << "zh_CN"
                               << "zh_CN";
        // A Chinese locale without its own file maps to zh_CN. German and the C locale fall back
        // to English.
        QTest::newRow("another Chinese: the Chinese there is") << "zh_TW"
                                                               << "zh_CN";
        QTest::newRow("English") << "en_GB"
                                 << "en";
        QTest::newRow("no translation") << "de_DE"
                                        << "en";
        QTest::newRow("C locale") << "C"
                                  << "en";
    }

    void languageForLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        // Only the given list of codes is consulted; no file is read.
        QCOMPARE(LanguageManager::codeForLocale(QLocale(locale), {"en", "zh_CN"}), code);
    }

    void unknownCode_data()
    {
        QTest::addColumn<QString>("code");
        // Rejected codes: a missing file, empty or blank text, other letter case, a region of an
        // existing language, a path leading out of the folder, a name with its extension, and
        // non-ASCII text.
        QTest::newRow("no such file") << QStringLiteral("fr");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral("  ");
        QTest::newRow("other case") << QStringLiteral("EN");
        QTest::newRow("fallback of a region") << QStringLiteral("en_GB");
        QTest::newRow("path out of the folder") << QStringLiteral("../Langs/en");
        QTest::newRow("file name") << QStringLiteral("en.qm");
        QTest::newRow("non-ASCII") << QStringLiteral("中文");
    }
    void unknownCode()
    {
        QFETCH(QString, code);
        useProgramLangs();
        LanguageManager& lang = LanguageManager::instance();
        QVERIFY(lang.setLanguage(QStringLiteral("zh_CN")));
        const QString chineseRange = invalidRangeText();
        LanguageChangeCounter window;

        QVERIFY(!lang.setLanguage(code));
        QCoreApplication::processEvents();
        QCOMPARE(window.count, 0);
        // After the failed switch, languageCode is empty even though the Chinese texts stay
        // loaded.
        QVERIFY(lang.languageCode().isEmpty());
        QCOMPARE(lang.lastError(), QStringLiteral("Language not found"));
        // Nothing on screen changes: the loaded texts stay.
        QCOMPARE(invalidRangeText(), chineseRange);
    }

    // A folder with spaces and non-ASCII characters works; a damaged file is no language.
    void unusualLanguageFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("My Langs ü 语言"));
        QVERIFY(QDir().mkpath(folder));
        // The folder holds a valid xx.qm, a damaged bad.qm and a yy.qm in a subfolder. Only xx is
        // listed: the damaged file is refused and subfolders are not searched.
        QVERIFY(
            QFile::copy(m_fixtureDir.filePath(QStringLiteral("xx.qm")), folder + QStringLiteral("/xx.qm")));
        QFile damaged(folder + QStringLiteral("/bad.qm"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a language file");
        damaged.close();
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        QVERIFY(QFile::copy(m_fixtureDir.filePath(QStringLiteral("xx.qm")),
                            folder + QStringLiteral("/sub/yy.qm")));

        LanguageManager& lang = LanguageManager::instance();
        lang.setFolder(folder);
        QCOMPARE(listedLanguages(), QStringList{QStringLiteral("xx=Partial Test")});

        QVERIFY(!lang.setLanguage(QStringLiteral("bad")));
        QCOMPARE(lang.lastError(), QStringLiteral("Language not found"));
        QVERIFY(!lang.setLanguage(QStringLiteral("yy")));
        QVERIFY(lang.setLanguage(QStringLiteral("xx")));
        QCOMPARE(invalidRangeText(), QStringLiteral("Fixture: invalid range"));
    }

    void textsFollowLanguage()
    {
        useProgramLangs();
        LanguageManager& lang = LanguageManager::instance();
        QVERIFY(lang.setLanguage(QStringLiteral("en")));
        QCOMPARE(invalidRangeText(), QString::fromLatin1(kInvalidRange));
        // Message box texts come from the program's files under the MessageBox context.
        QCOMPARE(QCoreApplication::translate("MessageBox", "&Yes"), QStringLiteral("&Yes"));

        QVERIFY(lang.setLanguage(QStringLiteral("zh_CN")));
        QVERIFY(invalidRangeText().startsWith(QStringLiteral("页面范围无效")));
        QCOMPARE(QCoreApplication::translate("MessageBox", "&Yes"), QStringLiteral("是(&Y)"));
        // Texts joined directly to a count or a file name keep their edge blanks in the language.
        QCOMPARE(QCoreApplication::translate("MainWindow", " PDF file(s) converted successfully."),
                 QStringLiteral(" 个 PDF 文件已成功转换。"));
        // A sentence around a file name ends with the language's own full stop.
        QCOMPARE(QCoreApplication::translate("PageCounter", "Please enter the password of %1.").arg("a.pdf"),
                 QStringLiteral("请输入 a.pdf 的密码。"));

        // A language lacking texts: those show the English text of the code, the others the language's.
        lang.setFolder(m_fixtureDir.path());
        // xx lacks some texts, so those fall back to the English source while the others are
        // translated.
        QVERIFY(lang.setLanguage(QStringLiteral("xx")));
        QCOMPARE(invalidRangeText(), QStringLiteral("Fixture: invalid range"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Converting..."), QStringLiteral("Converting..."));
        QCOMPARE(QCoreApplication::translate("MessageBox", "Error"), QStringLiteral("Error"));
    }

    void qtOwnTextsFollow()
    {
        // The test is skipped when Qt's own Chinese catalog is not installed.
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                               QStringLiteral("/qtbase_zh_CN.qm")))
            QSKIP("Qt's own Chinese translation (qt6-translations-l10n) is not installed");
        useProgramLangs();
        QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("zh_CN")));
        // QPlatformTheme texts belong to Qt's catalog, so switching also loads Qt's own
        // translation, and switching back to English drops it.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
        QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("en")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void hiddenDialogFollowsSwitch()
    {
        useProgramLangs();
        LanguageManager& lang = LanguageManager::instance();
        QVERIFY(lang.setLanguage(QStringLiteral("en")));

        // A hidden dialog owned by a window.
        QWidget window;
        // The dialog is parented to a window that is never shown, and it is deleted with that
        // window.
        auto* dialog = new LangTestDialog(&window);
        QCOMPARE(dialog->button->text(), QStringLiteral("Close"));

        lang.setFolder(m_fixtureDir.path());
        QVERIFY(lang.setLanguage(QStringLiteral("xx")));
        QCOMPARE(dialog->button->text(), QStringLiteral("Fixture: close"));
        QCOMPARE(dialog->message->text(), QStringLiteral("Fixture: invalid range"));
        QVERIFY(dialog->runs > 0);

        // The same language again runs the re-translation again.
        const int runs = dialog->runs;
        QVERIFY(lang.setLanguage(QStringLiteral("xx")));
        QVERIFY(dialog->runs > runs);

        useProgramLangs();
        QVERIFY(lang.setLanguage(QStringLiteral("en")));
        QCOMPARE(dialog->button->text(), QStringLiteral("Close"));
        QCOMPARE(dialog->message->text(), QString::fromLatin1(kInvalidRange));
    }

    void languageFilesNamed_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("English");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("简体中文");
    }
    void languageFilesNamed()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QTranslator translator;
        // Loads each compiled file directly, without the manager, and reads its name entry.
        QVERIFY(translator.load(kLangs + QLatin1Char('/') + code + QStringLiteral(".qm")));
        QCOMPARE(translator.translate("Language", "LanguageName"), name);
    }

    // Every text of the code as it is now, whether or not its .ts files were refreshed, has a
    // Chinese translation in the compiled language.
    void chineseCoversTheCode()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ts = dir.filePath(QStringLiteral("code_zh_CN.ts"));
        QProcess process;
        process.setWorkingDirectory(QStringLiteral(ORVANE_SOURCE_DIR));
        // lupdate scans the current code in src/gui, src/core and src/cli into a fresh .ts without
        // locations, so the check does not depend on the checked-in .ts files.
        process.start(qtTool("lupdate"),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui"),
                       QStringLiteral("-target-language"), QStringLiteral("zh_CN"), QStringLiteral("src/gui"),
                       QStringLiteral("src/core"), QStringLiteral("src/cli"), QStringLiteral("-ts"), ts});
        QVERIFY2(process.waitForFinished(120000), qPrintable(qtTool("lupdate")));
        QCOMPARE(process.exitCode(), 0);
        const QList<TsMessage> code = readTs(ts);
        // Requiring more than 50 texts stops a failed or empty scan from passing with nothing to
        // check.
        QVERIFY(code.size() > 50);

        QTranslator chinese;
        QVERIFY(chinese.load(kLangs + QStringLiteral("/zh_CN.qm")));
        for (const TsMessage& m : code) {
            // translate returns an empty string for a text the file lacks.
            QVERIFY2(
                !chinese.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()).isEmpty(),
                qPrintable(QStringLiteral("zh_CN lacks ") + m.context + QStringLiteral(" / ") + m.source));
        }
    }

    // Both languages' sources translate every text, finished; Chinese holds every text any language has.
    void sourcesComplete()
    {
        // Walks every .ts under translations/zh_CN and translations/en. Each message must be
        // finished and non-empty.
        const QDir root(QStringLiteral(ORVANE_SOURCE_DIR "/translations"));
        QSet<QString> chinese;
        for (const QString& code : {QStringLiteral("zh_CN"), QStringLiteral("en")}) {
            for (const QString& ts : QDir(root.filePath(code)).entryList({QStringLiteral("*.ts")})) {
                for (const TsMessage& m : readTs(root.filePath(code + QLatin1Char('/') + ts))) {
                    const QString where = code + QLatin1Char('/') + ts + QStringLiteral(": ") + m.context +
                                          QStringLiteral(" / ") + m.source;
                    QVERIFY2(!m.unfinished && !m.translation.isEmpty(),
                             qPrintable(where + QStringLiteral(" is untranslated")));
                    // English translates each text to itself (plural forms aside): anything else is a
                    // translation that landed on the wrong text.
                    if (code == QLatin1String("en") && m.source != QLatin1String("LanguageName") &&
                        !m.source.contains(QLatin1String("%n")))
                        QCOMPARE(m.translation, m.source);
                    // Every language keeps the text's placeholders.
                    static const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
                    QStringList wanted;
                    QStringList found;
                    // Placeholders are compared as sorted sets without duplicates, so order and
                    // repeats may differ: "%1 of %2" and "%2 的 %1" both give {"%1", "%2"}.
                    for (const auto& match : placeholder.globalMatch(m.source))
                        wanted << match.captured();
                    for (const auto& match : placeholder.globalMatch(m.translation))
                        found << match.captured();
                    wanted.removeDuplicates();
                    found.removeDuplicates();
                    wanted.sort();
                    found.sort();
                    QVERIFY2(found == wanted, qPrintable(where + QStringLiteral(": placeholders differ")));
                    if (code == QLatin1String("zh_CN"))
                        chinese.insert(m.context + QLatin1Char('\n') + m.source);
                }
            }
        }
        QVERIFY(!chinese.isEmpty());
        // A second pass requires every English message to exist in the Chinese set.
        for (const QString& ts :
             QDir(root.filePath(QStringLiteral("en"))).entryList({QStringLiteral("*.ts")})) {
            for (const TsMessage& m : readTs(root.filePath(QStringLiteral("en/") + ts))) {
                QVERIFY2(chinese.contains(m.context + QLatin1Char('\n') + m.source),
                         qPrintable(QStringLiteral("zh_CN lacks ") + m.context + QStringLiteral(" / ") +
                                    m.source));
            }
        }
    }
};

QTEST_MAIN(TstLanguage)
#include "tst_language.moc"
