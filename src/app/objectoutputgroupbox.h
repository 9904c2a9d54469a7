#pragma once

#include <QGroupBox>
#include <QPointer>

#include "project/sfgconfigobjectoutputitem.h"

class BwFileLabel;
class ObjectMainWindow;
class SfgConfigObjectOutputFlash;
class SfgConfigObjectOutputHtmlCss;
class SfgConfigObjectOutputQtvr;
class QDialog;
class QLabel;
class QPushButton;

// The main window's box of one output item: its summary, output file and
// size, and buttons for its settings, creating it, opening it and removing it.
class ObjectOutputGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    // Results of openParameter() and exportFile() besides 0 and the export's codes.
    enum Result { Declined = -1, NotSaved = -95, NoWindow = -97, NoItem = -99 };

    ObjectOutputGroupBox(SfgConfigObjectOutputItem *item, ObjectMainWindow *window);
    ~ObjectOutputGroupBox() override;

    virtual void updateBox();
    // Bytes of the output file on disk; -1 when it does not exist.
    virtual qint64 getFileSize();
    // The output file's name without folder.
    QString filename();
    // The size as shown: " - ", "%L1 kB" or "%L1 MB", right-aligned to 10 characters.
    static QString sizeText(qint64 size);

    SfgConfigObjectOutputItem *outputItem() const { return item; }

public slots:
    int openParameter(bool removeOnCancel = false);
    // A new settings dialog of the item's kind; null while none exists for it.
    QDialog *getDialog();
    int exportFile();
    void openFile();
    void removeItem();
    void duplicate() {}
    void saveTemplate() {}
    void parameterDialogDestroyed();
    void parameterDialogAccepted();
    void parameterDialogRejectedDelete();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The output path and the page path, expanded; empty without an item.
    QString outputPath();
    QString pagePath();
    // The kind's summary line; the image width text is "auto" or the width.
    void setSummary(const QString &title, const QString &summary);
    QString widthText();

    QPointer<QDialog> dialog;
    QPointer<SfgConfigObjectOutputItem> item;
    QPointer<ObjectMainWindow> window;
    QLabel *summaryLabel;
    BwFileLabel *outputFileLabel;

public:
    QPushButton *parameterButton;
    QPushButton *createButton;
    QPushButton *openButton;
    QPushButton *removeButton;
};

class ObjectHtmlOutputGroupBox : public ObjectOutputGroupBox
{
    Q_OBJECT

public:
    ObjectHtmlOutputGroupBox(SfgConfigObjectOutputHtmlCss *item, ObjectMainWindow *window);
    void updateBox() override;
};

class ObjectFlashOutputGroupBox : public ObjectOutputGroupBox
{
    Q_OBJECT

public:
    ObjectFlashOutputGroupBox(SfgConfigObjectOutputFlash *item, ObjectMainWindow *window);
    void updateBox() override;
};

class ObjectQtvrOutputGroupBox : public ObjectOutputGroupBox
{
    Q_OBJECT

public:
    ObjectQtvrOutputGroupBox(SfgConfigObjectOutputQtvr *item, ObjectMainWindow *window);
    void updateBox() override;
};
