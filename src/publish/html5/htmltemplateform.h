#pragma once

#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

class BwProject;

// A page format a template can produce.
struct HtmlTemplateExtention
{
    QString text;
    // File extension without the dot.
    QString ext;
};

// The script object `form` of a template's form run: the options the
// template declares, in order, with their current values. It holds no
// widgets; the output settings dialog builds them from the rows and keeps
// the values in step through formValues() and setFormValues(). Batch
// exports take the defaults from it.
class HtmlTemplateForm : public QObject
{
    Q_OBJECT

public:
    enum Kind { Text, Line, LineEdit, CheckBox, SpinBox, ComboBox, ColorButton, FileNameInput };

    struct Row
    {
        Kind kind = Text;
        QString id;
        // The label, or the text of a text row (plain or rich text).
        QString label;
        QVariant value;
        int maxLength = 0;
        int minimum = 0;
        int maximum = 100;
        // Combo box entries: key to display text, in key order.
        QMap<QString, QString> items;
        // File-name option: the file dialog's caption and filter.
        QString caption;
        QString filter;
    };

    explicit HtmlTemplateForm(QObject *parent = nullptr);

    Q_INVOKABLE void addText(const QString &label);
    Q_INVOKABLE void addLine();
    Q_INVOKABLE void addLineEdit(const QString &id, const QString &label, int len = 0, const QString &def = QString());
    Q_INVOKABLE void addCheckBox(const QString &id, const QString &label, bool def = false);
    Q_INVOKABLE void addSpinBox(const QString &id, const QString &label, int def = 0, int minRange = 0, int maxRange = 100);
    Q_INVOKABLE void addComboBox(const QString &id, const QString &label, const QVariantMap &items, const QString &def = QString());
    Q_INVOKABLE void addColorButton(const QString &id, const QString &label, const QString &def = QString());
    Q_INVOKABLE void addFileNameInput(const QString &id, const QString &label, const QString &text, const QString &filter,
                                      const QString &def = QString());
    Q_INVOKABLE void addOutputFormat(const QString &text, const QString &ext);

    // Id to current value of every option, in id order.
    QMap<QString, QVariant> formValues() const;
    // Sets the options named in values; other options keep their value.
    void setFormValues(const QMap<QString, QVariant> &values);
    // The values as the project file stores them: "true"/"false", decimal
    // numbers, "#rrggbb" colours.
    QMap<QString, QVariant> storedFormValues() const;

    // Converts a stored or script value to an option's value.
    static QVariant convert(const Row &row, const QVariant &value);

    QVector<Row> rows;
    QVector<HtmlTemplateExtention> outputFormats;
    BwProject *project = nullptr;

private:
    void addOption(Row row);
    // Rows by id; a later row of the same id replaces the earlier one here.
    QMap<QString, int> options;
};
