/*
 * Records the options a template's form script declares as rows in declaration order and keeps
 * each option's current value in the type its kind calls for. Each add call builds a Row and, for
 * options with an id, passes it through addOption(), which normalises the default with convert()
 * and indexes the row by id. formValues() and setFormValues() read and write values only through
 * that index. storedFormValues() turns the same values into text for storage.
 */
#include "publish/html5/htmltemplateform.h"

#include <QCoreApplication>

HtmlTemplateForm::HtmlTemplateForm(QObject *parent)
    : QObject(parent)
{
}

void HtmlTemplateForm::addOption(Row row)
{
    // The default goes through the same conversion as later values, so a spin box default outside
    // its range is clamped from the start.
    row.value = convert(row, row.value);
    rows.append(row);
    // A repeated id points the index at the newer row; the older row stays in rows but can no
    // longer be read or set.
    options.insert(row.id, rows.size() - 1);
}

void HtmlTemplateForm::addText(const QString &label)
{
    // Text and line rows get no id and stay out of the index, so they carry no value.
    Row row;
    row.kind = Text;
    row.label = label;
    rows.append(row);
}

void HtmlTemplateForm::addLine()
{
    Row row;
    row.kind = Line;
    rows.append(row);
}

void HtmlTemplateForm::addLineEdit(const QString &id, const QString &label, int len, const QString &def)
{
    Row row;
    row.kind = LineEdit;
    row.id = id;
    row.label = label;
    row.maxLength = len;
    row.value = def;
    addOption(row);
}

void HtmlTemplateForm::addCheckBox(const QString &id, const QString &label, bool def)
{
    Row row;
    row.kind = CheckBox;
    row.id = id;
    row.label = label;
    row.value = def;
    addOption(row);
}

void HtmlTemplateForm::addSpinBox(const QString &id, const QString &label, int def, int minRange, int maxRange)
{
    Row row;
    row.kind = SpinBox;
    row.id = id;
    row.label = label;
    row.minimum = minRange;
    // An inverted range collapses onto its minimum: 10..5 becomes 10..10.
    row.maximum = qMax(minRange, maxRange);
    row.value = def;
    addOption(row);
}

void HtmlTemplateForm::addComboBox(const QString &id, const QString &label, const QVariantMap &items, const QString &def)
{
    Row row;
    row.kind = ComboBox;
    row.id = id;
    row.label = label;
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        row.items.insert(it.key(), it.value().toString());
    // An unknown default falls back to the first key in key order, or to an empty string when
    // there are no entries.
    row.value = row.items.contains(def) ? def : (row.items.isEmpty() ? QString() : row.items.firstKey());
    addOption(row);
}

void HtmlTemplateForm::addColorButton(const QString &id, const QString &label, const QString &def)
{
    Row row;
    row.kind = ColorButton;
    row.id = id;
    row.label = label;
    row.value = def;
    addOption(row);
}

void HtmlTemplateForm::addFileNameInput(const QString &id, const QString &label, const QString &text,
                                        const QString &filter, const QString &def)
{
    Row row;
    row.kind = FileNameInput;
    row.id = id;
    row.label = label;
    row.caption = text;
    // An empty filter is replaced so the file dialog always has one.
    row.filter = filter.isEmpty() ? QCoreApplication::translate("HtmlTemplateForm", "Any File (*.*)") : filter;
    row.value = def;
    addOption(row);
}

void HtmlTemplateForm::addOutputFormat(const QString &text, const QString &ext)
{
    outputFormats.append({text, ext});
}

QVariant HtmlTemplateForm::convert(const Row &row, const QVariant &value)
{
    switch (row.kind) {
    case CheckBox: {
        // Text counts as false only when empty, "0" or any case of "false"; "yes" or "1" is true.
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
        const QString text = value.toString();
        return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    case SpinBox:
        // Text that is not a number reads as 0 before clamping: "250" in 0..100 gives 100, "abc"
        // in 10..20 gives 10.
        return qBound(row.minimum, value.toString().toInt(), row.maximum);
    case ComboBox:
        // An unknown key keeps the row's current value rather than failing.
        return row.items.contains(value.toString()) ? value.toString() : row.value;
    case ColorButton: {
        if (value.typeId() == QMetaType::QColor)
            return value;
        // Text that does not parse yields an invalid colour, which storedFormValues() writes as an
        // empty string.
        const QColor colour = QColor::fromString(value.toString());
        return colour;
    }
    default:
        return value.toString();
    }
}

QMap<QString, QVariant> HtmlTemplateForm::formValues() const
{
    QMap<QString, QVariant> values;
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        values.insert(it.key(), rows.at(it.value()).value);
    return values;
}

void HtmlTemplateForm::setFormValues(const QMap<QString, QVariant> &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Ids with no option are skipped.
        const auto option = options.constFind(it.key());
        if (option == options.cend())
            continue;
        Row &row = rows[option.value()];
        row.value = convert(row, it.value());
    }
}

QMap<QString, QVariant> HtmlTemplateForm::storedFormValues() const
{
    QMap<QString, QVariant> values = formValues();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QVariant &v = it.value();
        // Numbers are not matched here; the final branch turns them into decimal text.
        if (v.typeId() == QMetaType::Bool)
            it.value() = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        else if (v.typeId() == QMetaType::QColor)
            it.value() = v.value<QColor>().isValid() ? v.value<QColor>().name() : QString();
        else
            it.value() = v.toString();
    }
    return values;
}
