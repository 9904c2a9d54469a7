#pragma once

#include <QDialog>

// The About window: program, version and build, the maker's addresses, the
// translator's credit and the licences of the libraries inside the program.
class DlgObjectAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DlgObjectAbout(QWidget *parent = nullptr);

    QString getAboutText();
    static QString getLegal();

public slots:
    void aboutQt();
};
