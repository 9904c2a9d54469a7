#pragma once

#include <QLabel>

// Label that remembers a file name and offers to reveal it in the file manager.
class BwFileLabel : public QLabel
{
    Q_OBJECT

public:
    explicit BwFileLabel(const QString &text = QString(), QWidget *parent = nullptr);

    QString file() const { return m_file; }
    // Stores the name and makes it the tool tip; the text stays the owner's.
    void setFile(const QString &file);

protected slots:
    void openInFinder();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString m_file;
};
