#include "RetranslatableDialog.h"
#include "LanguageManager.h"
#include "MessageCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {
const QString kLangs = QStringLiteral(ORVANE_BIN_DIR "/Langs");

const char* const kCaptionKeys[] = {
    "lng_MsgDlgWarning", "lng_MsgDlgError", "lng_MsgDlgInformation", "lng_MsgDlgConfirm",
    "lng_MsgBtnYes",     "lng_MsgBtnNo",    "lng_MsgBtnOK",          "lng_MsgBtnCancel",
    "lng_MsgBtnAbort",   "lng_MsgBtnRetry", "lng_MsgBtnIgnore",      "lng_MsgBtnAll",
    "lng_MsgBtnNoToAll", "lng_MsgBtnYesToAll", "lng_MsgBtnHelp",     "lng_MsgBtnClose",
};

QStringList catalogueTexts()
{
    QStringList texts;
    for (auto* e = MessageCatalogueBegin(); e != MessageCatalogueEnd(); ++e)
        texts << *e->text;
    return texts;
}

// Answers every re-translation warning box with OK and remembers what it showed.
class WarningWatcher : public QObject
{
public:
    WarningWatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || box->objectName() != QLatin1String(RetranslatableDialog::WarningBoxName))
                    continue;
                titles << box->windowTitle();
                texts << box->text();
                buttonCounts << box->buttons().size();
                if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    ok->click();
                else
                    box->reject();
            }
        });
        m_timer.start(10);
    }
    QStringList titles;
    QStringList texts;
    QList<qsizetype> buttonCounts;

private:
    QTimer m_timer;
};

void drainEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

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
            current = TsMessage{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                continue;
            current.unfinished = type == QLatin1String("unfinished");
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << current;
        }
    }
    return messages;
}
} // namespace

// A dialog like the program's: one text from its form, one set in code from the catalogue.
class LangTestDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    explicit LangTestDialog(QWidget* parent = nullptr)
        : RetranslatableDialog(parent)
    {
        setObjectName(QStringLiteral("dlg_langTest"));
        setWindowTitle(QStringLiteral("Test Caption"));
        button = new QPushButton(this);
        message = new QLabel(this);
        button->setText(QCoreApplication::translate("LangTestDialog", "Close"));
    }
    void prepare() { applyLanguage(); }

    QPushButton* button = nullptr;
    QLabel* message = nullptr;
    int runs = 0;
    bool fail = false;

protected:
    void retranslate() override
    {
        ++runs;
        if (fail)
            throw std::runtime_error("Broken form");
        button->setText(QCoreApplication::translate("LangTestDialog", "Close"));
        message->setText(InvalidRangeMsg);
    }
};

class TstLanguage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_fixtureDir;
    int m_events = 0;

    void useProgramLangs()
    {
        LanguageManager::instance().setFolder(kLangs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixtureDir.isValid());
        const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
        QProcess process;
        process.start(lrelease, {QStringLiteral(ORVANE_TEST_DATA_DIR "/langs/xx.ts"), QStringLiteral("-qm"),
                                 m_fixtureDir.filePath(QStringLiteral("xx.qm"))});
        QVERIFY2(process.waitForFinished(60000), qPrintable(lrelease));
        QCOMPARE(process.exitCode(), 0);
    }

    void init()
    {
        m_events = 0;
        LanguageManager::instance().onLanguageChanged = [this] {
            ++m_events;
            // What the main window's handler does first.
            LoadMessageCatalogue();
            LanguageManager::instance().clear(true, false, false);
        };
    }

    void cleanup()
    {
        LanguageManager::instance().onLanguageChanged = nullptr;
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    }

    // Runs first: the program's state before any language was ever loaded.
    void missingLangsFolderAtStart()
    {
        LanguageManager& lang = LanguageManager::instance();
        QCOMPARE(lang.switchCount(), 0);
        // The test runs from a folder without Langs/: the start-up of a program without languages.
        QCOMPARE(lang.folder(), QCoreApplication::applicationDirPath() + QStringLiteral("/Langs"));
        QVERIFY(!QFileInfo::exists(lang.folder()));

        QStringList available{QStringLiteral("stale")};
        lang.availableLanguages(available);
        QVERIFY(available.isEmpty());

        WarningWatcher watcher;
        LangTestDialog dialog;
        QVERIFY(!lang.setLanguage(QStringLiteral("en")));
        QCOMPARE(m_events, 0);
        LoadMessageCatalogue();
        for (const QString& text : catalogueTexts())
            QVERIFY(text.isEmpty());
        QCOMPARE(lang.text(QStringLiteral("InvalidRangeMsg"), QStringLiteral("fallback")), QStringLiteral("fallback"));
        QCOMPARE(lang.buttonCaption(QStringLiteral("lng_MsgBtnNoToAll")), QStringLiteral("N&o to All"));

        // A dialog prepared without any language keeps its design texts and reports nothing.
        dialog.prepare();
        drainEvents();
        QCOMPARE(dialog.runs, 1);
        QCOMPARE(dialog.button->text(), QStringLiteral("Close"));
        QVERIFY(watcher.titles.isEmpty());
    }

    void availableLanguages()
    {
        useProgramLangs();
        QStringList available;
        LanguageManager::instance().availableLanguages(available);
        QCOMPARE(available, (QStringList{QStringLiteral("en=English"), QStringLiteral("zh_CN=简体中文")}));

        LanguageManager::instance().setFolder(m_fixtureDir.path());
        LanguageManager::instance().availableLanguages(available);
        QCOMPARE(available, QStringList{QStringLiteral("xx=Partial Test")});
    }

    void switchFiresEventAlsoForSameCode()
    {
        useProgramLangs();
        LanguageManager& lang = LanguageManager::instance();
        QVERIFY(lang.setLanguage(QStringLiteral("zh_CN")));
        QCOMPARE(m_events, 1);
        QCOMPARE(lang.languageCode(), QStringLiteral("zh_CN"));
        QCOMPARE(lang.languageName(), QStringLiteral("简体中文"));
        QVERIFY(lang.lastError().isEmpty());

        QVERIFY(lang.setLanguage(QStringLiteral("zh_CN")));
        QCOMPARE(m_events, 2);
        QVERIFY(lang.setLanguage(QStringLiteral("en")));
        QCOMPARE(m_events, 3);
        QCOMPARE(lang.languageName(), QStringLiteral("English"));
    }

    void unknownCode_data()
    {
        QTest::addColumn<QString>("code");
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
        QVERIFY(lang.setLanguage(QStringLiteral("en")));
        const QString englishRange = InvalidRangeMsg;
        m_events = 0;

        QVERIFY(!lang.setLanguage(code));
        QCOMPARE(m_events, 0);
        QVERIFY(lang.languageCode().isEmpty());
        QCOMPARE(lang.lastError(), QStringLiteral("Language not found"));
        // Nothing on screen changes: the loaded texts stay.
        QCOMPARE(InvalidRangeMsg, englishRange);
        QCOMPARE(lang.text(QStringLiteral("InvalidRangeMsg"), QString()), englishRange);
    }

    // A folder with spaces and non-ASCII characters works; a damaged file is no language.
    void unusualLanguageFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("My Langs ü 语言"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(m_fixtureDir.filePath(QStringLiteral("xx.qm")), folder + QStringLiteral("/xx.qm")));
        QFile damaged(folder + QStringLiteral("/bad.qm"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a language file");
        damaged.close();
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        QVERIFY(QFile::copy(m_fixtureDir.filePath(QStringLiteral("xx.qm")), folder + QStringLiteral("/sub/yy.qm")));

        LanguageManager& lang = LanguageManager::instance();
        lang.setFolder(folder);
        QStringList available;
        lang.availableLanguages(available);
        QCOMPARE(available, QStringList{QStringLiteral("xx=Partial Test")});

        QVERIFY(!lang.setLanguage(QStringLiteral("bad")));
        QCOMPARE(lang.lastError(), QStringLiteral("Language not found"));
        QVERIFY(!lang.setLanguage(QStringLiteral("yy")));
        QCOMPARE(m_events, 0);
        QVERIFY(lang.setLanguage(QStringLiteral("xx")));
        QCOMPARE(m_events, 1);
        QCOMPARE(InvalidRangeMsg, QStringLiteral("Fixture: invalid range"));
    }

    void catalogueFollowsLanguage()
    {
        useProgramLangs();
        LanguageManager& lang = LanguageManager::instance();
        QVERIFY(lang.setLanguage(QStringLiteral("en")));
        QCOMPARE(InvalidRangeMsg,
                 QStringLiteral("The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7 or 2-7."));
        QCOMPARE(ConvertingMsg, QStringLiteral("Converting..."));
        // Texts joined directly to a count or an address keep their edge spaces.
        QVERIFY(ConvertedMsg.startsWith(QLatin1Char(' ')));
        QVERIFY(CanotOpenUrlMsg.endsWith(QLatin1Char(' ')));

        QVERIFY(lang.setLanguage(QStringLiteral("zh_CN")));
        QVERIFY(InvalidRangeMsg.startsWith(QStringLiteral("页面范围无效")));
        QCOMPARE(lang.buttonCaption(QStringLiteral("lng_MsgBtnYes")), QStringLiteral("是(&Y)"));

        // A language lacking identifiers: those texts become empty, the others are the language's.
        lang.setFolder(m_fixtureDir.path());
        QVERIFY(lang.setLanguage(QStringLiteral("xx")));
        QCOMPARE(InvalidRangeMsg, QStringLiteral("Fixture: invalid range"));
        QVERIFY(ConvertingMsg.isEmpty());
        QCOMPARE(catalogueTexts().count(QString()), qsizetype(20));
        QCOMPARE(lang.buttonCaption(QStringLiteral("lng_MsgDlgError")), QStringLiteral("Error"));

        ClearMessageCatalogue();
        QCOMPARE(catalogueTexts().count(QString()), qsizetype(21));
    }

    void qtOwnTextsFollow()
    {
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm")))
            QSKIP("Qt's own Chinese translation (qt6-translations-l10n) is not installed");
        useProgramLangs();
        QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("zh_CN")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
        QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("en")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void dialogRetranslatesOncePerSwitch()
    {
        useProgramLangs();
        LanguageManager& lang = LanguageManager::instance();
        QVERIFY(lang.setLanguage(QStringLiteral("en")));
        drainEvents();

        // A hidden dialog owned by a window: Qt delivers the change to it directly and through its owner.
        QWidget window;
        auto* dialog = new LangTestDialog(&window);
        WarningWatcher watcher;
        QCOMPARE(dialog->button->text(), QStringLiteral("Close"));

        lang.setFolder(m_fixtureDir.path());
        QVERIFY(lang.setLanguage(QStringLiteral("xx")));
        QTRY_COMPARE(dialog->button->text(), QStringLiteral("Fixture: close"));
        QCOMPARE(dialog->message->text(), QStringLiteral("Fixture: invalid range"));
        drainEvents();
        QCOMPARE(dialog->runs, 1);

        // The same language again runs the whole re-translation again.
        QVERIFY(lang.setLanguage(QStringLiteral("xx")));
        QTRY_COMPARE(dialog->runs, 2);
        drainEvents();
        QCOMPARE(dialog->runs, 2);

        // Preparing for showing always re-translates.
        dialog->prepare();
        QCOMPARE(dialog->runs, 3);

        useProgramLangs();
        QVERIFY(lang.setLanguage(QStringLiteral("en")));
        QTRY_COMPARE(dialog->button->text(), QStringLiteral("Close"));
        QVERIFY(dialog->message->text().startsWith(QStringLiteral("The page range is invalid.")));
        QVERIFY(watcher.titles.isEmpty());
    }

    void failedRetranslationWarnsOnce()
    {
        useProgramLangs();
        LanguageManager& lang = LanguageManager::instance();
        QWidget window;
        auto* dialog = new LangTestDialog(&window);
        dialog->setWindowTitle(QStringLiteral("Convertion Is Completed"));
        dialog->fail = true;
        WarningWatcher watcher;

        QVERIFY(lang.setLanguage(QStringLiteral("zh_CN")));
        QTRY_COMPARE(watcher.titles.size(), 1);
        drainEvents();
        QCOMPARE(watcher.titles.size(), 1);
        QCOMPARE(watcher.titles.first(), QStringLiteral("Convertion Is Completed"));
        QCOMPARE(watcher.texts.first(),
                 QStringLiteral("简体中文 (zh_CN): [dlg_langTest (LangTestDialog)] Broken form"));
        QCOMPARE(watcher.buttonCounts.first(), qsizetype(1));

        // The self-translation of a preparing method reports once as well.
        dialog->prepare();
        drainEvents();
        QCOMPARE(watcher.titles.size(), 2);

        // No form is a failure too, reported through lastError.
        QVERIFY(!lang.retranslateForm(nullptr, [] {}));
        QVERIFY(!lang.lastError().isEmpty());
    }

    // Every language carries its name, the whole catalogue and every caption key.
    void languageFilesComplete_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
    }
    void languageFilesComplete()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(kLangs + QLatin1Char('/') + code + QStringLiteral(".qm")));
        QVERIFY(!translator.translate("Language", "LanguageName").isEmpty());
        for (auto* e = MessageCatalogueBegin(); e != MessageCatalogueEnd(); ++e)
            QVERIFY2(!translator.translate("Messages", e->id).isEmpty(), e->id);
        for (const char* key : kCaptionKeys)
            QVERIFY2(!translator.translate("Messages", key).isEmpty(), key);
    }

    // The Chinese sources translate every text that any language's sources hold, finished.
    void chineseSourcesComplete()
    {
        const QDir root(QStringLiteral(ORVANE_SOURCE_DIR "/translations"));
        QSet<QString> chinese;
        for (const QString& ts : QDir(root.filePath(QStringLiteral("zh_CN"))).entryList({QStringLiteral("*.ts")})) {
            for (const TsMessage& m : readTs(root.filePath(QStringLiteral("zh_CN/") + ts))) {
                const QString where = ts + QStringLiteral(": ") + m.context + QStringLiteral(" / ") + m.source;
                QVERIFY2(!m.unfinished && !m.translation.isEmpty(), qPrintable(where + QStringLiteral(" is untranslated")));
                chinese.insert(m.context + QLatin1Char('\n') + m.source);
            }
        }
        QVERIFY(!chinese.isEmpty());
        for (const QString& ts : QDir(root.filePath(QStringLiteral("en"))).entryList({QStringLiteral("*.ts")})) {
            for (const TsMessage& m : readTs(root.filePath(QStringLiteral("en/") + ts))) {
                QVERIFY2(chinese.contains(m.context + QLatin1Char('\n') + m.source),
                         qPrintable(QStringLiteral("zh_CN lacks ") + m.context + QStringLiteral(" / ") + m.source));
            }
        }
    }
};

QTEST_MAIN(TstLanguage)
#include "tst_language.moc"
