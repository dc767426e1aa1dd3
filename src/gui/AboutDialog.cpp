#include "AboutDialog.h"

#include "ProgramInfo.h"
#include "ui_AboutDialog.h"

#include <QDesktopServices>
#include <QUrl>

namespace
{
// Name of the label property that holds a link's unescaped target.
const char* const kLinkProperty = "linkTarget";
// The application icon compiled into the program (dist/linux/icons).
const char* const kProgramImage = ":/icons/32x32/apps/io.github.orvane.Orvane.png";

// A function-local static, so one opener serves every dialog; while it is empty, openLink falls
// back to the desktop.
std::function<bool(const QUrl&)>& urlOpener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}
} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : RetranslatableDialog(parent), m_ui(std::make_unique<Ui::AboutDialog>())
{
    m_ui->setupUi(this);
    // The title bar gets no close button, so the OK button is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    // Spare width goes to the link column, so the captions stay next to their links.
    m_ui->gridLayout->setColumnStretch(2, 1);
    // The image is included so that clicking it opens its link like the text labels do.
    for (QLabel* link : {m_ui->homePageLink, m_ui->supportLink, m_ui->programImage}) {
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(link, &QLabel::linkActivated, this, &AboutDialog::openLink);
    }
    // With no target yet, the image shows unlinked until prepare gives it one.
    setLink(m_ui->programImage, QString(), QString());
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutDialog::~AboutDialog() = default;

bool AboutDialog::prepare(const ProgramInfo* programInfo)
{
    if (!programInfo)
        return false;
    // Set before the texts are filled so that later retranslations refill them.
    m_prepared = true;
    m_appName = programInfo->appName;
    m_versionInfo = programInfo->versionInfo;
    m_versionBuild = programInfo->versionBuild;
    m_copyright = programInfo->appCopyright;
    setLink(m_ui->programImage, programInfo->appPublisherURL, QString());
    // Escaped here because setLink inserts the content as rich text unchanged.
    setLink(m_ui->homePageLink, programInfo->appPublisherURL, programInfo->appPublisherURL.toHtmlEscaped());
    setLink(m_ui->supportLink, programInfo->appSupportURL, programInfo->appSupportURL.toHtmlEscaped());
    applyTexts();
    return true;
}

QString AboutDialog::linkTarget(const QLabel* label)
{
    return label->property(kLinkProperty).toString();
}

void AboutDialog::setUrlOpenerForTests(std::function<bool(const QUrl&)> opener)
{
    urlOpener() = std::move(opener);
}

// `content` is rich text; an empty one shows the program image.
void AboutDialog::setLink(QLabel* label, const QString& target, const QString& content)
{
    // Empty content stands for the image, so prepare's empty content for the image label gives the
    // image wrapped in an anchor.
    const QString shown =
        content.isEmpty()
            ? QStringLiteral("<img src=\"%1\" width=\"32\" height=\"32\">").arg(QLatin1String(kProgramImage))
            : content;
    label->setProperty(kLinkProperty, target);
    label->setText(target.isEmpty()
                       ? shown
                       : QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), shown));
    label->setToolTip(target);
}

void AboutDialog::openLink(const QString& link)
{
    const QUrl url = QUrl::fromUserInput(link);
    // The opener's result is not used.
    if (urlOpener())
        urlOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

void AboutDialog::applyTexts()
{
    if (!m_prepared)
        return;
    setWindowTitle(tr("About ") + m_appName);
    m_ui->programNameLabel->setText(tr("Orvane VUV ar Uvu Duriravuv"));
    // Joined as they are: the only blanks are those inside the literals.
    m_ui->versionLabel->setText(tr("Version ") + m_versionInfo + tr(" (Build ") + m_versionBuild +
                                QStringLiteral(")"));
    m_ui->copyrightLabel->setText(m_copyright);
}

void AboutDialog::retranslate()
{
    // retranslateUi resets the labels to their designer texts, so applyTexts must follow it.
    m_ui->retranslateUi(this);
    applyTexts();
}
