#include "LanguageManager.h"

#include "FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace
{
const char* const kNameContext = "Language";
const char* const kNameSource = "LanguageName";

// A code names a file in the language folder and nothing else: no separators, no "..".
bool isPlainCode(const QString& code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return pattern.match(code).hasMatch();
}

QString displayName(const QTranslator& translator, const QString& code)
{
    const QString name = translator.translate(kNameContext, kNameSource);
    return name.isEmpty() ? code : name;
}
} // namespace

LanguageManager::LanguageManager() = default;

// A translator removes itself from the application when destroyed.
LanguageManager::~LanguageManager() = default;

QString LanguageManager::folder() const
{
    if (!m_folder.isEmpty())
        return m_folder;
    return programDataFolder() + QStringLiteral("Langs");
}

void LanguageManager::setFolder(const QString& folder)
{
    m_folder = folder;
}

QList<LanguageManager::Language> LanguageManager::availableLanguages() const
{
    QList<Language> languages;
    const QDir dir(folder());
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.qm")}, QDir::Files | QDir::Hidden | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString code = file.completeBaseName();
        if (!isPlainCode(code))
            continue;
        QTranslator translator;
        if (!translator.load(file.absoluteFilePath()))
            continue;
        languages.append({code, displayName(translator, code)});
    }
    return languages;
}

QString LanguageManager::codeForLocale(const QLocale& locale, const QStringList& codes)
{
    // The languages the user prefers, in order: for the system locale LANGUAGE ("de:zh_CN") comes first,
    // then LC_ALL, LC_MESSAGES and LANG. The first one with a translation wins, its own ("zh_CN") before
    // one of its language (zh_CN for zh_TW or zh).
    QStringList wanted = locale.uiLanguages();
    wanted << locale.name();
    for (QString name : std::as_const(wanted)) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (codes.contains(name))
            return name;
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("C"))
            continue;
        for (const QString& code : codes) {
            if (code.section(QLatin1Char('_'), 0, 0) == language)
                return code;
        }
    }
    return QStringLiteral("en");
}

bool LanguageManager::setLanguage(const QString& code)
{
    const QString path = folder() + QLatin1Char('/') + code + QStringLiteral(".qm");
    auto translator = std::make_unique<QTranslator>();
    // Load the exact file only: QTranslator would otherwise fall back from "zh_CN" to "zh".
    if (!isPlainCode(code) || !QFileInfo(path).isFile() || !translator->load(path)) {
        // The texts already loaded stay in force: nothing on screen changes.
        m_code.clear();
        m_name.clear();
        m_lastError = QStringLiteral("Language not found");
        return false;
    }

    // Qt's own texts (standard buttons, file dialogs) in the same language, when the system has them.
    auto qtTranslator = std::make_unique<QTranslator>();
    if (!qtTranslator->load(QStringLiteral("qtbase_") + code,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtTranslator.reset();

    if (m_appTranslator)
        QCoreApplication::removeTranslator(m_appTranslator.get());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    // The translator installed last is asked first: ours before Qt's.
    if (qtTranslator)
        QCoreApplication::installTranslator(qtTranslator.get());
    QCoreApplication::installTranslator(translator.get());
    m_qtTranslator = std::move(qtTranslator);
    m_appTranslator = std::move(translator);

    m_code = code;
    m_name = displayName(*m_appTranslator, code);
    m_lastError.clear();
    // The application posts LanguageChange to its windows; deliver them now, so that the switch is
    // complete, hidden windows included, when the caller goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

QString LanguageManager::languageCode() const
{
    return m_code;
}

QString LanguageManager::languageName() const
{
    return m_name;
}

QString LanguageManager::lastError() const
{
    return m_lastError;
}

LanguageManager& LanguageManager::instance()
{
    static LanguageManager manager;
    return manager;
}
