#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

// The wildcard patterns of one file-dialog filter group: "Images (*.jpg *.png)"
// gives *.jpg and *.png.
QStringList bw_clean_filter_list(const QString &filter);

// Line edit for one file or folder name, with an "Open..." button that the
// owner places beside it, drops of matching local files and a context menu
// that reveals the file. Names are shown relative to the base path where the
// file lies in, below or one level above it.
class BwFileLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    BwFileLineEdit();
    ~BwFileLineEdit() override;

    QString basePath() const { return m_basePath; }
    void setBasePath(const QString &basePath) { m_basePath = basePath; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter) { m_filter = filter; }
    bool folderMode() const { return m_folderMode; }
    void setFolderMode(bool folderMode) { m_folderMode = folderMode; }
    bool openMode() const { return m_openMode; }
    void setOpenMode(bool openMode) { m_openMode = openMode; }
    QPushButton *openButton() const { return m_openButton; }

    // Shows an absolute name in its relative form where the base allows it.
    void setRawFilename(const QString &name);
    // The name as it is shown: relative to the base or unchanged.
    QString relativeName(const QString &name) const;
    // Where the file dialog starts.
    QString startPath() const;

signals:
    void fileDropped();

public slots:
    void openFileDialog();

protected slots:
    void updateToolTip();
    void openInFinder();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QString withBase(const QString &name) const;

    QString m_basePath;
    QString m_caption;
    QString m_filter;
    QPointer<QPushButton> m_openButton;
    bool m_folderMode = false;
    bool m_openMode = true;
};
