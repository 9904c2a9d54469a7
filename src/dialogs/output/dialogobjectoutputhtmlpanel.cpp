// The HTML page panel of the output dialogs: template, its options and the
// page file with its format.

#include "dialogs/output/dialogobjectoutput.h"

#include "dialogs/output/htmltemplateformwidget.h"
#include "foundation/widgets/appprompts.h"
#include "foundation/bwexception.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutputitem.h"
#include "publish/html5/htmltemplate.h"
#include "publish/html5/htmltemplateform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace {

// Left-to-right override, so that "HTML (.html)" reads the same in a
// right-to-left interface.
QString formatText(const QString &text)
{
    // Only the shown text gets the U+202D mark; the item data stays the plain extension, so
    // findData in outputHtmlFileChanged still matches it.
    return QChar(0x202D) + text;
}

// The template file of a kind: the user's folder first, else built in.
QString templatePath(const QString &kind, const QString &name)
{
    // Returns the user copy if it exists. Otherwise it returns the built-in path even when that
    // file is missing too, which updateHtmlTemplate checks before loading.
    const QString user = HtmlTemplate::defaultDirectory(kind).absoluteFilePath(name);
    if (QFileInfo::exists(user))
        return user;
    return QDir(HtmlTemplate::builtinDirectory(kind)).filePath(name);
}

} // namespace

// Merges the .bwt names of the user folder and the built-in folder. A name present in both appears
// once, and the list is sorted. Example: user {b.bwt, normal.bwt} and built-in {normal.bwt, a.bwt}
// give {a.bwt, b.bwt, normal.bwt}.
QStringList DialogObjectOutput::templateNames(const QString &kind)
{
    const QStringList filter{QStringLiteral("*.bwt")};
    QStringList names = HtmlTemplate::defaultDirectory(kind).entryList(filter, QDir::Files);
    for (const QString &name : QDir(HtmlTemplate::builtinDirectory(kind)).entryList(filter, QDir::Files)) {
        if (!names.contains(name))
            names.append(name);
    }
    names.sort();
    return names;
}

void DialogObjectOutput::createHtmlWidget(const QString &kind)
{
    m_htmlKind = kind;
    m_htmlFrame = new QFrame;
    auto *grid = new QGridLayout(m_htmlFrame);
    int row = 0;
    m_htmlEnabled = new QCheckBox(tr("Enable HTML file"));
    grid->addWidget(m_htmlEnabled, row++, 0, 1, 2);
    connect(m_htmlEnabled, &QCheckBox::toggled, this, &DialogObjectOutput::htmlEnabledChanged);
    addOutputHtmlWidget(grid, row);

    grid->addWidget(new QLabel(tr("Template:")), row, 0);
    m_htmlTemplateBox = new QComboBox;
    m_htmlTemplateBox->addItems(templateNames(kind));
    auto *templateRow = new QHBoxLayout;
    templateRow->addWidget(m_htmlTemplateBox);
    templateRow->addStretch();
    grid->addLayout(templateRow, row++, 1);
    // Any change of the current index rebuilds the parameter form, including programmatic changes
    // that are not under a QSignalBlocker.
    connect(m_htmlTemplateBox, &QComboBox::currentIndexChanged, this, &DialogObjectOutput::updateHtmlTemplate);
    // A template the user picks replaces a stored name the folder lacks.
    connect(m_htmlTemplateBox, &QComboBox::activated, this, [this] { m_unknownTemplate.clear(); });

    m_htmlParameterGroup = new QGroupBox(tr("Template Parameters"));
    m_htmlScroll = new QScrollArea;
    m_htmlScroll->setWidgetResizable(true);
    (new QGridLayout(m_htmlParameterGroup))->addWidget(m_htmlScroll);
    updateHtmlTemplate();
    grid->addWidget(m_htmlParameterGroup, row, 0, 1, 2);
    // The parameter group's row takes all spare height of the tab.
    grid->setRowStretch(row++, 1);

    m_htmlOutputGroup = new QGroupBox(tr("Template Output"));
    auto *outputGrid = new QGridLayout(m_htmlOutputGroup);
    outputGrid->addWidget(new QLabel(tr("Format:")), 0, 0);
    m_htmlFormatBox = new QComboBox;
    m_htmlFormatBox->setMinimumWidth(150);
    m_htmlFormatBox->addItem(formatText(tr("HTML (.htm)")), QStringLiteral("htm"));
    m_htmlFormatBox->addItem(formatText(tr("HTML (.html)")), QStringLiteral("html"));
    auto *formatRow = new QHBoxLayout;
    formatRow->addWidget(m_htmlFormatBox);
    formatRow->addStretch();
    outputGrid->addLayout(formatRow, 0, 1);
    connect(m_htmlFormatBox, &QComboBox::currentIndexChanged, this, &DialogObjectOutput::outputHtmlFormatChanged);
    m_htmlFileEdit = addLineEditFile(outputGrid, tr("Output File:"), m_item->html, "filename",
                                     tr("Template Output File"), tr("Any (*.*)"), m_project->basePath(true), false);
    connect(m_htmlFileEdit, &QLineEdit::editingFinished, this, &DialogObjectOutput::outputHtmlFileChanged);
    grid->addWidget(m_htmlOutputGroup, row++, 0, 1, 2);

    // Runs once at build time: it selects the format matching the stored file name's suffix, then
    // applies the enabled state, because toggled does not fire for the initial check state.
    outputHtmlFileChanged();
    htmlEnabledChanged(m_htmlEnabled->isChecked());
}

void DialogObjectOutput::htmlEnabledChanged(bool on)
{
    m_htmlTemplateBox->setEnabled(on);
    m_htmlParameterGroup->setEnabled(on);
    if (m_htmlOutputGroup)
        m_htmlOutputGroup->setEnabled(on);
}

// Before building the new form, the old form's values are read so that options with the same keys
// survive a template switch. The old form widget is deleted before the form is reset, because the
// widget's edit handlers write into the form through a raw pointer.
void DialogObjectOutput::updateHtmlTemplate()
{
    QMap<QString, QVariant> values;
    if (m_htmlForm) {
        values = m_htmlForm->formValues();
        delete m_htmlScroll->takeWidget();
        m_htmlFormWidget = nullptr;
        m_htmlForm.reset();
    }
    const QString name = m_htmlTemplateBox->currentText();
    // An empty combo, meaning no template files were found, leaves the panel with no form at all.
    if (name.isEmpty())
        return;
    const QString path = templatePath(m_htmlKind, name);
    if (!QFileInfo::exists(path))
        return;
    try {
        HtmlTemplate htmlTemplate;
        // A nonzero load result leaves the panel without a form and shows no message.
        if (htmlTemplate.load(path) != 0)
            return;
        // m_htmlForm takes ownership of the form that createForm returns; the widget built next
        // only borrows it.
        m_htmlForm.reset(htmlTemplate.createForm(m_project, m_project->config, m_item));
        m_htmlForm->setFormValues(values);
        m_htmlFormWidget = new HtmlTemplateFormWidget(m_htmlForm.get(), m_project->basePath(true));
        m_htmlScroll->setWidget(m_htmlFormWidget);
        // Replaces the format list with the new template's own output formats.
        fillHtmlFormats();
    } catch (const BwException &e) {
        appPrompts().message(this, QMessageBox::Warning, QStringLiteral("Template Error"), e.message(),
                                           QMessageBox::Ok, QMessageBox::Ok);
    }
}

// If the template declares no output formats, the box gets a single "Any (*.*)" entry with data
// "*", which outputHtmlFormatChanged treats as "keep the file name's extension".
void DialogObjectOutput::fillHtmlFormats()
{
    if (!m_htmlFormatBox)
        return;
    m_htmlFormatBox->clear();
    for (const HtmlTemplateExtention &format : std::as_const(m_htmlForm->outputFormats))
        m_htmlFormatBox->addItem(formatText(format.text), format.ext);
    if (m_htmlFormatBox->count() == 0)
        m_htmlFormatBox->addItem(tr("Any (*.*)"), QStringLiteral("*"));
    else
        m_htmlFormatBox->setCurrentIndex(0);
}

// Swaps the extension of the output file name for the chosen one. Example: "out/page.htm" with
// "html" finds slash 3 and dot 8; since dot > slash it truncates to "out/page" and gives
// "out/page.html". With "dir.v2/page", the dot at 3 lies before the slash at 6, so nothing is cut
// and ".html" is appended. A leading dot at 0 is kept, so ".htaccess" becomes ".htaccess.html".
void DialogObjectOutput::outputHtmlFormatChanged(int index)
{
    // While stored values load, the stored page name is shown as it is.
    if (m_htmlGuard || m_loadingPanel)
        return;
    // The guard stops the two sync slots from triggering each other while one of them is writing.
    m_htmlGuard = true;
    QString text = QDir::fromNativeSeparators(m_htmlFileEdit->text());
    const QString ext = m_htmlFormatBox->itemData(index).toString();
    if (!text.isEmpty() && !ext.isEmpty() && ext != QLatin1String("*")) {
        const int slash = text.lastIndexOf(QLatin1Char('/'));
        const int dot = text.lastIndexOf(QLatin1Char('.'));
        if (dot > slash && dot > 0)
            text.truncate(dot);
        text += QLatin1Char('.') + ext;
        m_htmlFileEdit->setText(QDir::toNativeSeparators(text));
    }
    m_htmlGuard = false;
}

// Selects the format whose data equals the lowercased suffix of the last path segment. Example:
// "site/Page.HTML" gives "html". With no match findData returns -1 and the box shows no selection;
// the index change this emits returns early at the guard.
void DialogObjectOutput::outputHtmlFileChanged()
{
    if (m_htmlGuard)
        return;
    const QString text = QDir::fromNativeSeparators(m_htmlFileEdit->text());
    if (text.isEmpty())
        return;
    m_htmlGuard = true;
    const QString suffix = QFileInfo(text.mid(text.lastIndexOf(QLatin1Char('/')) + 1)).suffix().toLower();
    m_htmlFormatBox->setCurrentIndex(m_htmlFormatBox->findData(suffix, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_htmlGuard = false;
}

// A null m_htmlEnabled means no HTML panel was built, so there is nothing to load. The defaults
// are enabled = 1 and template "normal.bwt".
void DialogObjectOutput::loadHtmlPanel()
{
    if (!m_htmlEnabled)
        return;
    SfgConfigObjectOutputHtml *html = m_item->html;
    // Set so that the format reset inside updateHtmlTemplate (fillHtmlFormats selecting index 0)
    // does not rewrite the stored output file name.
    m_loadingPanel = true;
    m_htmlEnabled->setChecked(html->readValueInteger("enabled", 1) != 0);
    const QString name = html->readValueString("template", QStringLiteral("normal.bwt"));
    const int index = m_htmlTemplateBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A stored template name the folders lack is remembered, so storeHtmlPanel writes it back
    // unchanged unless the user picks another one.
    m_unknownTemplate = index < 0 ? name : QString();
    {
        // Blocks currentIndexChanged so the form is not built once from the signal and again from
        // the explicit call below; the explicit call also runs when the index does not change.
        const QSignalBlocker blocker(m_htmlTemplateBox);
        if (index >= 0)
            m_htmlTemplateBox->setCurrentIndex(index);
    }
    updateHtmlTemplate();
    if (m_htmlForm) {
        // Stored values override the values carried over from the previous form, and refresh shows
        // them.
        m_htmlForm->setFormValues(html->readValueMap("values"));
        m_htmlFormWidget->refresh();
    }
    // Selects the format from the stored file name, since the template's format list has just been
    // refilled.
    outputHtmlFileChanged();
    m_loadingPanel = false;
}

// Writes the enabled flag, the template name (the remembered unknown name if one is set, else the
// combo text) and the merged option values. As at the load, nothing happens when no HTML panel was
// built.
void DialogObjectOutput::storeHtmlPanel()
{
    if (!m_htmlEnabled)
        return;
    SfgConfigObjectOutputHtml *html = m_item->html;
    html->writeValueInteger("enabled", m_htmlEnabled->isChecked() ? 1 : 0);
    html->writeValueString("template",
                           m_unknownTemplate.isEmpty() ? m_htmlTemplateBox->currentText() : m_unknownTemplate);
    // Options the current form does not declare keep their stored values.
    QMap<QString, QVariant> values = html->readValueMap("values");
    if (m_htmlForm) {
        const QMap<QString, QVariant> own = m_htmlForm->storedFormValues();
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            values.insert(it.key(), it.value());
    }
    html->writeValueMap("values", values);
}
