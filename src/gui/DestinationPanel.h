#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui
{
class DestinationPanel;
}

// Where the images go: a destination folder (typed, picked, or one of the recent ones) or the folder
// of each PDF.
class DestinationPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DestinationPanel(QWidget* parent = nullptr);
    ~DestinationPanel() override;

    // The destination as the folder check and the output names use it: blanks around it dropped.
    QString folder() const;
    // The text as typed.
    QString text() const;
    // Puts a folder in the field with its start in view (a long path would show only its end).
    void setFolder(const QString& folder);

    QStringList recentFolders() const;
    void setRecentFolders(const QStringList& folders);
    // The text in the field joins the recent folders (a run into it started).
    void addRecentFolder();

    // "Save in same folder": the images go beside each PDF and the destination is off.
    bool sameFolder() const;
    void setSameFolder(bool same);

    // Where Browse starts when the field names no existing folder.
    void setBrowseFallback(const QString& folder);
    // Opens the destination folder in the file manager, or says why not.
    void openFolder();

protected:
    void changeEvent(QEvent* event) override;

private:
    void browse();
    void updateEnabled();

    std::unique_ptr<Ui::DestinationPanel> ui;
    QString m_browseFallback;
};
