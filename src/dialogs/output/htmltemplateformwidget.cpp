/*
 * Builds a widget grid from a template's option form, one row per declared form row, and keeps it
 * in step with the form's values in both directions. Each edit handler writes straight into
 * m_form->rows at its row's index. refresh copies those values back into the widgets through
 * m_widgets, which holds exactly one entry per form row, null where a row has no value widget.
 * Texts shown to the user go through the "HtmlTemplateForm" translation context, so built-in
 * templates appear translated while user-written text passes through unchanged.
 */
#include "dialogs/output/htmltemplateformwidget.h"

#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwcolorbutton.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "publish/html5/htmltemplateform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QUrl>

namespace {

// The texts of the built-in page templates' option forms, for the
// translation catalogues: the templates are scripts their tools cannot read.
[[maybe_unused]] const char *const builtinTemplateTexts[] = {
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Text Color"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Background Color"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Fullscreen"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Borderless Fullscreen"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Flash fallback player"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Flash Object Movie"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Flash Object"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Prefer Flash if available"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Show User Data Table"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Include User Data Table"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Table Border Color"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Table Text Color"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Table Background Color"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Embedded XML"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Create HTML5 Cache Manifest"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Advanced Options:"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Enable JavaScript Interface"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "<b>Brambleworks Package</b>"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm",
                      "All files of the output in one package file, for the integrated web server and for sharing."),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Show QuickTime Controller"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Use DevalVR"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "The sound plays in the page's own audio player."),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Embed Sound File"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Sound File"),
    QT_TRANSLATE_NOOP("HtmlTemplateForm", "Sound Title"),
};

// A template's text in the interface language; a text the catalogues do not
// know (of a template the user wrote) stays as it is.
QString shown(const QString &text)
{
    // translate returns the source text when the catalogue has no entry, which is how a
    // user-written template's text stays as it is.
    return QCoreApplication::translate("HtmlTemplateForm", text.toUtf8().constData());
}

// A text row or an option's label: a link in it opens in the browser.
QLabel *formLabel(const QString &text)
{
    auto *label = new QLabel(text);
    // The handler lives as long as the label, because the label is the connection's context
    // object.
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString &link) { appPrompts().openUrl(QUrl(link)); });
    return label;
}

// The left column of an option's row, for the widget to its right.
QLabel *optionLabel(const QString &text, QWidget *widget)
{
    // The "%1:" pattern is itself translatable, so each language can set its own punctuation
    // around the label.
    QLabel *label = formLabel(QCoreApplication::translate("HtmlTemplateForm", "%1:", "an option's label").arg(shown(text)));
    label->setBuddy(widget);
    return label;
}

} // namespace

HtmlTemplateFormWidget::HtmlTemplateFormWidget(HtmlTemplateForm *form, const QString &basePath, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
{
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < form->rows.size(); ++i) {
        const HtmlTemplateForm::Row &row = form->rows.at(i);
        // Captures the row index rather than a reference to the row. Each edit assigns
        // m_form->rows[i].value, so the form must outlive this widget.
        auto setValue = [this, i](const QVariant &value) { m_form->rows[i].value = value; };
        QWidget *widget = nullptr;
        const int line = grid->rowCount();
        // Every case appends exactly one entry to m_widgets: Text, Line and unknown kinds append
        // null at the end, and FileNameInput appends itself before its continue. This keeps
        // m_widgets aligned with form->rows for refresh.
        switch (row.kind) {
        case HtmlTemplateForm::Text: {
            QLabel *label = formLabel(shown(row.label));
            label->setWordWrap(true);
            grid->addWidget(label, line, 0, 1, 2);
            break;
        }
        case HtmlTemplateForm::Line: {
            auto *rule = new QFrame;
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Sunken);
            grid->addWidget(rule, line, 0, 1, 2);
            break;
        }
        case HtmlTemplateForm::LineEdit: {
            auto *edit = new QLineEdit;
            // A maxLength of 0 or less keeps the line edit's own limit.
            if (row.maxLength > 0)
                edit->setMaxLength(row.maxLength);
            connect(edit, &QLineEdit::textChanged, this, setValue);
            widget = edit;
            break;
        }
        case HtmlTemplateForm::CheckBox: {
            auto *check = new QCheckBox;
            connect(check, &QCheckBox::toggled, this, setValue);
            widget = check;
            break;
        }
        case HtmlTemplateForm::SpinBox: {
            auto *spin = new QSpinBox;
            spin->setRange(row.minimum, row.maximum);
            connect(spin, &QSpinBox::valueChanged, this, setValue);
            widget = spin;
            break;
        }
        case HtmlTemplateForm::ComboBox: {
            auto *combo = new QComboBox;
            for (auto it = row.items.cbegin(); it != row.items.cend(); ++it)
                combo->addItem(it.value(), it.key());
            connect(combo, &QComboBox::currentIndexChanged, this,
                    [combo, setValue](int index) { setValue(combo->itemData(index)); });
            widget = combo;
            break;
        }
        case HtmlTemplateForm::ColorButton: {
            auto *button = new BwColorButton;
            connect(button, &BwColorButton::signalColorChanged, this, setValue);
            widget = button;
            break;
        }
        case HtmlTemplateForm::FileNameInput: {
            auto *edit = new BwFileLineEdit;
            edit->setCaption(shown(row.caption));
            edit->setFilter(row.filter);
            edit->setBasePath(basePath);
            connect(edit, &QLineEdit::textChanged, this,
                    [setValue](const QString &text) { setValue(QDir::fromNativeSeparators(text)); });
            auto *box = new QHBoxLayout;
            box->addWidget(edit, 1);
            box->addWidget(edit->openButton());
            grid->addWidget(optionLabel(row.label, edit), line, 0);
            grid->addLayout(box, line, 1);
            m_widgets.append(edit);
            // Skips the generic placement because the file edit sits in its own layout next to its
            // open button.
            continue;
        }
        }
        m_widgets.append(widget);
        if (widget) {
            grid->addWidget(optionLabel(row.label, widget), line, 0);
            grid->addWidget(widget, line, 1, Qt::AlignLeft);
        }
    }
    grid->setColumnStretch(1, 1);
    // An empty stretching row below the last one keeps the options packed at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    // Setting the initial values emits the widgets' change signals, which feed the handlers
    // connected above.
    refresh();
}

void HtmlTemplateFormWidget::refresh()
{
    // Null entries for Text and Line rows fail every cast and are skipped. BwFileLineEdit is
    // tested before QLineEdit because the file edit is itself a QLineEdit; otherwise its
    // native-separator conversion would be bypassed.
    for (int i = 0; i < m_widgets.size(); ++i) {
        QWidget *widget = m_widgets.at(i);
        const QVariant value = m_form->rows.at(i).value;
        if (auto *check = qobject_cast<QCheckBox *>(widget))
            check->setChecked(value.toBool());
        else if (auto *spin = qobject_cast<QSpinBox *>(widget))
            spin->setValue(value.toInt());
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->setCurrentIndex(combo->findData(value.toString()));
        else if (auto *button = qobject_cast<BwColorButton *>(widget))
            button->setColor(value.value<QColor>(), !value.value<QColor>().isValid());
        else if (auto *file = qobject_cast<BwFileLineEdit *>(widget))
            file->setText(QDir::toNativeSeparators(value.toString()));
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->setText(value.toString());
    }
}
