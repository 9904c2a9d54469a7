#pragma once

// Projects, widget look-ups and a stand-in skin editor for the output
// dialog tests.

#include "dialogtestsupport.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "skin/skinconfigmaps.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>

#include <memory>

// A project with one output item (the XML of the item) and, when width is
// set, a crop of width x height that fixes the picture size.
inline std::unique_ptr<BwObjectProject> outputProject(const QByteArray &item, int width = 0, int height = 0,
                                                      int states = 1, const QString &folder = QString())
{
    initConfigMaps();
    auto project = std::make_unique<BwObjectProject>();
    QByteArray crop;
    if (width > 0)
        crop = "<imageprocessing><crop><enable>1</enable><width>" + QByteArray::number(width) + "</width><height>"
               + QByteArray::number(height) + "</height></crop></imageprocessing>";
    loadProject(*project, "<columns>4</columns><states>" + QByteArray::number(states) + "</states>",
                crop + "<output>" + item + "</output>");
    project->init(4, 1, states, 1);
    if (!folder.isEmpty()) {
        project->fileName = folder + QStringLiteral("/movie.sfgr");
        project->setBasePath(folder);
    }
    return project;
}

inline SfgConfigObjectOutputItem *firstItem(BwObjectProject &project)
{
    return project.config->output->items.value(0);
}

template <class Widget>
Widget *withToolTip(QWidget *parent, const QString &toolTip)
{
    for (Widget *widget : parent->findChildren<Widget *>()) {
        if (widget->toolTip() == toolTip)
            return widget;
    }
    return nullptr;
}

template <class Button>
Button *withText(QWidget *parent, const QString &text)
{
    for (Button *button : parent->findChildren<Button *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The file row whose browse dialog has the caption.
inline BwFileLineEdit *fileEdit(QWidget *parent, const QString &caption)
{
    for (BwFileLineEdit *edit : parent->findChildren<BwFileLineEdit *>()) {
        if (edit->caption() == caption)
            return edit;
    }
    return nullptr;
}

// The combo box that offers the entry text.
inline QComboBox *comboWith(QWidget *parent, const QString &text)
{
    for (QComboBox *combo : parent->findChildren<QComboBox *>()) {
        if (combo->findText(text) >= 0)
            return combo;
    }
    return nullptr;
}

// Skin editor stand-in: refuses to close while refuse is set, otherwise
// emits accepted() like the real editor after its question.
class FakeSkinEditor : public QDialog
{
public:
    using QDialog::QDialog;
    QString file;
    QSize windowSize;
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (refuse) {
            event->ignore();
            return;
        }
        emit accepted();
        event->accept();
    }
};
