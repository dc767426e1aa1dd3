#pragma once

#include <QTableView>

// The file list's table: says what to do when it is empty, and leaves Tab to the window (the arrow
// keys and Ctrl+Tab move inside it).
class FileListView : public QTableView
{
    Q_OBJECT
public:
    explicit FileListView(QWidget* parent = nullptr);

    // The hint an empty list shows.
    QString emptyHint() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};
