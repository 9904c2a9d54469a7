#pragma once

#include <QWidget>

class HtmlTemplateForm;

// The option widgets of a template's form, one grid row per declared row.
// Every edit goes straight into the form's values.
class HtmlTemplateFormWidget : public QWidget
{
    Q_OBJECT

public:
    // basePath: the folder file options are shown relative to.
    HtmlTemplateFormWidget(HtmlTemplateForm *form, const QString &basePath, QWidget *parent = nullptr);

    // Shows the form's current values.
    void refresh();

private:
    HtmlTemplateForm *m_form;
    // Widget of each form row; null for rows without a value.
    QList<QWidget *> m_widgets;
};
