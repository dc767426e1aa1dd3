#include "DestinationPanel.h"

#include "FileUtils.h"
#include "FolderPickerDialog.h"
#include "MessageBox.h"
#include "Settings.h"
#include "ui_DestinationPanel.h"

#include <QCompleter>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QUrl>
#include <QValidator>

namespace
{
// A separator typed after a separator names the same folder with a doubled separator: refused.
class FolderTextValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (qsizetype i = 1; i < input.size(); ++i) {
            if (isPathSeparator(input.at(i)) && isPathSeparator(input.at(i - 1)))
                return Invalid;
        }
        return Acceptable;
    }
};
} // namespace

DestinationPanel::DestinationPanel(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DestinationPanel>())
{
    ui->setupUi(this);
    // Typed folders join the list only through a conversion.
    ui->destinationCombo->setInsertPolicy(QComboBox::NoInsert);
    if (QLineEdit* edit = ui->destinationCombo->lineEdit())
        edit->setValidator(new FolderTextValidator(edit));
    // The recent folders are offered in a list the user picks from; typing never fills in the rest
    // of a folder name, which would convert into a folder that was not typed.
    if (QCompleter* completer = ui->destinationCombo->completer()) {
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setCaseSensitivity(Qt::CaseSensitive);
    }
    connect(ui->browseButton, &QPushButton::clicked, this, &DestinationPanel::browse);
    connect(ui->openDestinationButton, &QPushButton::clicked, this, &DestinationPanel::openFolder);
    connect(ui->sameFolderCheckBox, &QCheckBox::toggled, this, &DestinationPanel::updateEnabled);
}

DestinationPanel::~DestinationPanel() = default;

QString DestinationPanel::folder() const
{
    // The folder check ignores blanks around the name, so the images must go to the same folder.
    const QString text = ui->destinationCombo->currentText();
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString DestinationPanel::text() const
{
    return ui->destinationCombo->currentText();
}

void DestinationPanel::setFolder(const QString& folder)
{
    ui->destinationCombo->setEditText(folder);
    if (QLineEdit* edit = ui->destinationCombo->lineEdit())
        edit->setCursorPosition(0);
}

QStringList DestinationPanel::recentFolders() const
{
    QStringList folders;
    for (int i = 0; i < ui->destinationCombo->count(); ++i)
        folders << ui->destinationCombo->itemText(i);
    return folders;
}

void DestinationPanel::setRecentFolders(const QStringList& folders)
{
    // The items change; the destination text stays.
    QComboBox* box = ui->destinationCombo;
    const QSignalBlocker block(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(folders);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void DestinationPanel::addRecentFolder()
{
    if (sameFolder())
        return;
    QStringList folders = recentFolders();
    RecentFolders::addMostRecent(folders, text());
    setRecentFolders(folders);
}

bool DestinationPanel::sameFolder() const
{
    return ui->sameFolderCheckBox->isChecked();
}

void DestinationPanel::setSameFolder(bool same)
{
    ui->sameFolderCheckBox->setChecked(same);
    updateEnabled();
}

void DestinationPanel::setBrowseFallback(const QString& folder)
{
    m_browseFallback = folder;
}

void DestinationPanel::updateEnabled()
{
    const bool able = !sameFolder();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->destinationLabel, ui->destinationCombo, ui->browseButton,
                                                      ui->openDestinationButton})
        w->setEnabled(able);
}

void DestinationPanel::browse()
{
    const QString typed = folder();
    QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : m_browseFallback;
    // Stripping the separators of the root would leave no folder at all.
    start = start.startsWith(QLatin1Char('/')) && withoutTrailingSlashes(start).isEmpty()
                ? QStringLiteral("/")
                : withoutTrailingSlashes(start);
    bool traverse = false; // the box is not shown
    if (pickFolder(start, traverse, ShowNewFolderButton | ShowOkButton | ShowCancelButton,
                   tr("Select the destination folder"), window()))
        setFolder(start);
}

void DestinationPanel::openFolder()
{
    const QString path = folder();
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        MessageBox::show(window(), tr("The destination folder does not exist."), MessageType::Error, QMessageBox::Ok);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        MessageBox::show(window(), tr("The folder could not be opened: ") + QDir::toNativeSeparators(path),
                         MessageType::Error, QMessageBox::Ok);
}

void DestinationPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
