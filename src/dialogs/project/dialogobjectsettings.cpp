/*
 * Builds the Preferences dialog as four tabbed group boxes whose widgets mirror keys of the
 * application's QSettings store. The constructor creates every box first and then calls
 * updateDataToUI, which reads each key with its default and fills the widgets. Nothing is written
 * until OK runs saveAndClose, which calls updateUIToData and then accept. The helpers in the
 * anonymous namespace lay out label and widget rows in grids. findLanguages fills the language
 * list from translation catalogues found on disk before the stored choice is looked up in it.
 */
#include "dialogs/project/dialogobjectsettings.h"

#include "foundation/bwappversion.h"
#include "foundation/bwuserfolders.h"
#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "skin/skin.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Placed in front of each "(code)" in the language list, so the parenthesised code is laid out
// left to right even after a name written in a right-to-left script.
const QChar leftToRightOverride(0x202D);

// Grid of label and widget whose third column takes the extra width.
QGridLayout *settingsGrid(QGroupBox *group)
{
    auto *outer = new QVBoxLayout(group);
    auto *grid = new QGridLayout;
    // Rows use only columns 0 and 1, so the extra width goes to the empty column 2 and labels and
    // widgets keep their natural widths.
    grid->setColumnStretch(2, 1);
    outer->addLayout(grid);
    // The large stretch below the grid keeps the rows packed at the top of the tab when the page
    // is taller than they need.
    outer->addStretch(100);
    return grid;
}

// Appends one row below the grid's last row. An empty label leaves column 0 blank, so a check box
// lines up under the one above, as with the second Output and Updates entries. With stretch set,
// the widget sits in a box with trailing stretch, so it keeps its size hint instead of filling
// column 1.
void addRow(QGridLayout *grid, const QString &label, QWidget *widget, bool stretch = false)
{
    const int row = grid->rowCount();
    if (!label.isEmpty())
        grid->addWidget(new QLabel(label), row, 0);
    if (!stretch) {
        grid->addWidget(widget, row, 1);
        return;
    }
    auto *box = new QHBoxLayout;
    box->addWidget(widget);
    box->addStretch();
    grid->addLayout(box, row, 1);
}

QCheckBox *addCheck(QGridLayout *grid, const QString &label, const QString &text)
{
    auto *check = new QCheckBox(text);
    addRow(grid, label, check);
    return check;
}

// Shows a folder as its absolute path with native separators. updateUIToData converts the text
// back with fromNativeSeparators before comparing it with absolutePath, so an untouched field
// compares equal.
QString folderText(const QDir &dir)
{
    return QDir::toNativeSeparators(dir.absolutePath());
}

} // namespace

DialogObjectSettings::DialogObjectSettings(QWidget *parent)
    : QDialog(parent)
{
    // All boxes are built before updateDataToUI runs at the end of the constructor, since that
    // call writes into every member widget.
    QGroupBox *general = createGeneralSettingsBox();
    QGroupBox *files = createDirectoriesSettingsBox();
    QGroupBox *images = createRemappingSettingsBox();
    QGroupBox *webserver = createWebserverSettingsBox();

    // OK goes to saveAndClose, which stores the values before closing. Cancel only rejects, so
    // edits in the widgets are dropped and the store is left as it was.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogObjectSettings::saveAndClose);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogObjectSettings::reject);

    auto *tabs = new QTabWidget;
    const auto addPage = [tabs](QGroupBox *group, const QString &title) {
        auto *page = new QWidget;
        auto *grid = new QGridLayout(page);
        grid->addWidget(group, 0, 0);
        tabs->addTab(page, title);
    };
    // The tabs come in a different order from the creation above: Web Server is placed before
    // Images/Skin Editor.
    addPage(general, tr("General"));
    addPage(files, tr("Files"));
    addPage(webserver, tr("Web Server"));
    addPage(images, tr("Images/Skin Editor"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    setWindowTitle(tr("Preferences"));
    updateDataToUI();
}

QGroupBox *DialogObjectSettings::createGeneralSettingsBox()
{
    auto *group = new QGroupBox(tr("General Settings"));
    QGridLayout *grid = settingsGrid(group);
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("language"));
    addRow(grid, tr("Language:"), m_language, true);
    // Filled at once, so the combo holds every language before updateDataToUI searches it for the
    // stored code.
    findLanguages();
    m_confirmOverwrite = addCheck(grid, tr("Output:"), tr("Confirm overwrite"));
    m_immediateCreate = addCheck(grid, QString(), tr("Create after setting parameters"));
    m_compressTiff = addCheck(grid, QString(), tr("Save TIFF files compressed"));
    m_versionCheck = addCheck(grid, tr("Updates:"), tr("Check for updates every 7 days"));
    m_versionCheckBeta = addCheck(grid, QString(), tr("Include beta versions"));
    // The beta box starts disabled and then follows the main update check through toggled. Because
    // the connection exists before updateDataToUI runs, loading a checked update setting also
    // enables it, while an unchecked one leaves it disabled.
    m_versionCheckBeta->setEnabled(false);
    connect(m_versionCheck, &QCheckBox::toggled, m_versionCheckBeta, &QCheckBox::setEnabled);
    m_hideFileToolbar = addCheck(grid, tr("Toolbar:"), tr("Hide file toolbar"));
    m_quitLastWindow = addCheck(grid, tr("Closing:"), tr("Quit with last window closed"));
    m_showDebugLog = addCheck(grid, tr("Capture:"), tr("Show debug messages in log window"));
    auto *reset = new QPushButton(tr("Reset warnings"));
    connect(reset, &QPushButton::clicked, this, &DialogObjectSettings::resetWarnings);
    addRow(grid, tr("Warning Dialogs:"), reset, true);
    return group;
}

// Unlike addRow, this puts the edit's own open button in column 2, so the directory grid uses
// three columns; the button is relabelled here.
BwFileLineEdit *DialogObjectSettings::addFolderRow(QGridLayout *grid, const QString &label, const QString &caption)
{
    auto *edit = new BwFileLineEdit;
    edit->setFolderMode(true);
    edit->setCaption(caption);
    edit->openButton()->setText(tr("Choose..."));
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(edit->openButton(), row, 2);
    return edit;
}

QGroupBox *DialogObjectSettings::createDirectoriesSettingsBox()
{
    auto *group = new QGroupBox(tr("Directories"));
    auto *outer = new QVBoxLayout(group);
    auto *grid = new QGridLayout;
    // Here column 1, which holds the path edits, takes the extra width instead of column 2.
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch();
    m_skinDir = addFolderRow(grid, tr("Skin Directory:"), tr("Select Default Skin Directory"));
    m_controllerDir = addFolderRow(grid, tr("Controller Directory:"), tr("Select Default Controller Directory"));
    m_templateDir = addFolderRow(grid, tr("Template Directory:"), tr("Select Default Template Directory"));
    m_turntableDir = addFolderRow(grid, tr("Turntable Directory:"), tr("Select Default Turntable Directory"));

    auto *output = new QGroupBox(tr("Output"));
    auto *outputGrid = new QGridLayout(output);
    m_outputFolder = new QLineEdit;
    m_outputFolder->setObjectName(QStringLiteral("outputFolder"));
    m_outputSuffix = new QLineEdit;
    m_outputSuffix->setObjectName(QStringLiteral("outputSuffix"));
    addRow(outputGrid, tr("Default Folder:"), m_outputFolder);
    addRow(outputGrid, tr("File Suffix:"), m_outputSuffix);
    // The Output box spans all three columns on the row after the last folder row.
    grid->addWidget(output, grid->rowCount(), 0, 1, 3);
    return group;
}

QGroupBox *DialogObjectSettings::createWebserverSettingsBox()
{
    auto *group = new QGroupBox(tr("Integrated Web Server Settings"));
    QGridLayout *grid = settingsGrid(group);
    m_webserverEnabled = addCheck(grid, tr("Open HTML Output:"), tr("Use integrated web server"));
    m_webserverLocalOnly = addCheck(grid, tr("Network access:"), tr("Only local host"));
    m_webserverLocalOnly->setToolTip(tr("If selected, the web server listens only to the localhost address."));
    m_webserverPort = new QSpinBox;
    m_webserverPort->setObjectName(QStringLiteral("port"));
    // Zero is both the minimum and the default read in updateDataToUI, and the spin box shows it
    // as "auto" instead of a number. Steps of 100 move, for example, from 8000 to 8100.
    m_webserverPort->setRange(0, 65535);
    m_webserverPort->setSingleStep(100);
    m_webserverPort->setSpecialValueText(tr("auto"));
    addRow(grid, tr("Port:"), m_webserverPort, true);
    return group;
}

QGroupBox *DialogObjectSettings::createRemappingSettingsBox()
{
    auto *group = new QGroupBox(tr("Images/Skin Editor Settings"));
    QGridLayout *grid = settingsGrid(group);
    m_filter = new QComboBox;
    m_filter->setObjectName(QStringLiteral("filter"));
    const QStringList filters = {tr("Box"),           tr("Triangle"),       tr("Hermite"),         tr("Hanning"),
                                 tr("Hamming"),       tr("Blackman"),       tr("Gaussian Blurry"), tr("Gaussian Sharp"),
                                 tr("Quadardic"),     tr("Cubic"),          tr("Catmull-Rom"),     tr("Mitchell"),
                                 tr("Lanczos2"),      tr("Lanczos3"),       tr("Blackman/Bessel"), tr("Blackman/sinc")};
    // Item data runs from 1 to 16, one more than the list position, and the stored filter is this
    // number: Box is 1 and Blackman/sinc is 16. Reordering the list would change which filter a
    // stored value means.
    for (int i = 0; i < filters.size(); ++i)
        m_filter->addItem(filters[i], i + 1);
    addRow(grid, tr("Interpolation Filter:"), m_filter);

    m_previewSize = new QSpinBox;
    m_previewSize->setObjectName(QStringLiteral("previewSize"));
    // Steps of 16 start from 16. setValue clamps a stored size outside 16..1024 into that range.
    m_previewSize->setRange(16, 1024);
    m_previewSize->setSingleStep(16);
    m_previewSize->setToolTip(
        tr("A higher value gives you better quality in the preview windows but also requires more main memory."));
    auto *sizeBox = new QHBoxLayout;
    sizeBox->addWidget(m_previewSize);
    sizeBox->addWidget(new QLabel(tr("px")));
    sizeBox->addStretch();
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(tr("Preview Image Size:")), row, 0);
    grid->addLayout(sizeBox, row, 1);
    m_rememberPanels = addCheck(grid, tr("Skin Editor:"), tr("Remember open properties panels"));
    return group;
}

void DialogObjectSettings::findLanguages()
{
    // Clearing first means a second call does not duplicate entries. Index 0 is always System
    // Default, with a null code.
    m_language->clear();
    m_language->addItem(tr("System Default"), QString());
    // Each language by its own name, as its catalogue gives it, and its code.
    QList<QPair<QString, QString>> languages{{QStringLiteral("English"), QStringLiteral("en")}};
    const QDir folder(getLangPath());
    const QStringList files =
        folder.entryList({QStringLiteral("spinforge_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // A catalogue that fails to load, or that lacks the CurrentLanguage entry, leaves the name
        // empty. The entry is still listed by its code.
        QTranslator catalogue;
        QString name;
        if (catalogue.load(folder.absoluteFilePath(file)))
            name = catalogue.translate("CurrentLanguage", "English", "Name of the language in it's language");
        // The prefix "spinforge_" is ten characters long, so "spinforge_de.qm" gives "de.qm" and
        // then "de".
        QString code = file.mid(10);
        code.remove(QStringLiteral(".qm"));
        languages.append({name, code});
    }
    // By name, so that a reader finds the own one: Latin names first, then
    // the other scripts, each in its alphabet's order; nameless ones last.
    QCollator collator{QLocale::c()};
    // stable_sort keeps the file-name order among entries the comparator ranks equal, including
    // all nameless ones. The comparator first sends any nameless entry after every named one, then
    // orders the named ones with a collator for the C locale.
    std::stable_sort(languages.begin(), languages.end(),
                     [&collator](const QPair<QString, QString> &a, const QPair<QString, QString> &b) {
                         if (a.first.isEmpty() != b.first.isEmpty())
                             return b.first.isEmpty();
                         return collator.compare(a.first, b.first) < 0;
                     });
    for (const auto &[name, code] : std::as_const(languages)) {
        // A named entry reads like "English (en)", while a nameless one shows only "(de)". The
        // item data is the bare code, which is what findData and updateUIToData use.
        const QString shownName = name.isEmpty() ? QString() : name + QLatin1Char(' ');
        m_language->addItem(shownName + leftToRightOverride + QLatin1Char('(') + code + QLatin1Char(')'), code);
    }
}

void DialogObjectSettings::updateDataToUI()
{
    QSettings settings;
    const int language =
        m_language->findData(settings.value(QStringLiteral("general/language"), QString()).toString());
    // findData gives -1 when the stored code has no entry, for example after its catalogue was
    // removed. max turns that into index 0, System Default.
    m_language->setCurrentIndex(std::max(language, 0));
    m_confirmOverwrite->setChecked(settings.value(QStringLiteral("output/confirmoverwrite"), true).toBool());
    m_immediateCreate->setChecked(settings.value(QStringLiteral("output/immediatecreate"), true).toBool());
    m_compressTiff->setChecked(settings.value(QStringLiteral("general/compresstiff"), false).toBool());
    m_versionCheck->setChecked(settings.value(QStringLiteral("versioncheck/enabled"), true).toBool());
    m_versionCheckBeta->setChecked(settings.value(QStringLiteral("versioncheck/enabledbeta"), false).toBool());
    // The default 12 is item data, not an index: with data running from 1 to 16 it selects
    // Mitchell. A stored value outside 1..16 is not found, and the combo keeps its current item.
    const int filter = m_filter->findData(settings.value(QStringLiteral("image/filter"), 12).toInt());
    if (filter >= 0)
        m_filter->setCurrentIndex(filter);
    m_outputSuffix->setText(settings.value(QStringLiteral("general/outputsuffix"), QStringLiteral("_out")).toString());
    m_outputFolder->setText(settings.value(QStringLiteral("general/outputfolder"), QStringLiteral("output")).toString());
    m_quitLastWindow->setChecked(settings.value(QStringLiteral("general/quitlastwindow"), true).toBool());
    // The folder fields show the folders currently in effect, as their getters compute them, not
    // the raw setting values.
    m_skinDir->setText(folderText(Skin::defaultSkinDirectory()));
    m_controllerDir->setText(folderText(Skin::defaultControllerDirectory()));
    m_templateDir->setText(folderText(htmlTemplateFolder()));
    m_turntableDir->setText(folderText(turntableScriptFolder()));
    m_rememberPanels->setChecked(settings.value(QStringLiteral("skineditor/rememberpropertiesopen"), false).toBool());
    m_previewSize->setValue(settings.value(QStringLiteral("general/previewsize"), 256).toInt());
    m_hideFileToolbar->setChecked(settings.value(QStringLiteral("toolbar/hidefiles"), true).toBool());
    m_showDebugLog->setChecked(settings.value(QStringLiteral("capture/showdebuglog"), false).toBool());
    m_webserverEnabled->setChecked(settings.value(QStringLiteral("webserver/enabled"), true).toBool());
    m_webserverLocalOnly->setChecked(settings.value(QStringLiteral("webserver/localonly"), true).toBool());
    m_webserverPort->setValue(settings.value(QStringLiteral("webserver/port"), 0).toInt());
}

void DialogObjectSettings::updateUIToData()
{
    QSettings settings;
    const QString language = m_language->currentData().toString();
    // The language is written, and the restart notice shown, only when the choice differs from the
    // stored one. Pressing OK without touching it stays silent.
    if (language != settings.value(QStringLiteral("general/language"), QString()).toString()) {
        settings.setValue(QStringLiteral("general/language"), language);
        appPrompts().message(this, QMessageBox::Information, appDisplayName(),
                                           tr("You need to restart the application to enable the selected language."),
                                           QMessageBox::Ok, QMessageBox::Ok);
    }
    settings.setValue(QStringLiteral("output/confirmoverwrite"), m_confirmOverwrite->isChecked());
    settings.setValue(QStringLiteral("output/immediatecreate"), m_immediateCreate->isChecked());
    settings.setValue(QStringLiteral("general/compresstiff"), m_compressTiff->isChecked());
    settings.setValue(QStringLiteral("versioncheck/enabled"), m_versionCheck->isChecked());
    settings.setValue(QStringLiteral("versioncheck/enabledbeta"), m_versionCheckBeta->isChecked());
    const int filter = m_filter->currentData().toInt();
    // currentData is 0 only when no item is selected, because item data starts at 1; in that case
    // the stored filter is kept.
    if (filter > 0)
        settings.setValue(QStringLiteral("image/filter"), filter);
    settings.setValue(QStringLiteral("general/outputsuffix"), m_outputSuffix->text());
    settings.setValue(QStringLiteral("general/outputfolder"), m_outputFolder->text());
    // A folder key is written only when the edited path differs from the folder now in effect, so
    // an untouched field adds no key to the store. A changed path is stored with forward slashes.
    const auto storeFolder = [&settings](BwFileLineEdit *edit, const QDir &current, const QString &key) {
        const QString text = QDir::fromNativeSeparators(edit->text());
        if (text != current.absolutePath())
            settings.setValue(key, text);
    };
    storeFolder(m_skinDir, Skin::defaultSkinDirectory(), QStringLiteral("general/skin/dir"));
    storeFolder(m_controllerDir, Skin::defaultControllerDirectory(), QStringLiteral("general/controller/dir"));
    storeFolder(m_templateDir, htmlTemplateFolder(), QLatin1String(htmlTemplateFolderKey));
    storeFolder(m_turntableDir, turntableScriptFolder(), QLatin1String(turntableFolderKey));
    settings.setValue(QStringLiteral("skineditor/rememberpropertiesopen"), m_rememberPanels->isChecked());
    settings.setValue(QStringLiteral("general/previewsize"), m_previewSize->value());
    settings.setValue(QStringLiteral("general/quitlastwindow"), m_quitLastWindow->isChecked());
    settings.setValue(QStringLiteral("capture/showdebuglog"), m_showDebugLog->isChecked());
    settings.setValue(QStringLiteral("toolbar/hidefiles"), m_hideFileToolbar->isChecked());
    settings.setValue(QStringLiteral("webserver/enabled"), m_webserverEnabled->isChecked());
    settings.setValue(QStringLiteral("webserver/port"), m_webserverPort->value());
    settings.setValue(QStringLiteral("webserver/localonly"), m_webserverLocalOnly->isChecked());
}

void DialogObjectSettings::saveAndClose()
{
    // Writes before accept, so the store already holds the new values when the dialog's accepted
    // signal is emitted.
    updateUIToData();
    accept();
}

void DialogObjectSettings::resetWarnings()
{
    // Removes the whole ignoremessage group at once, whether the dialog later ends with OK or
    // Cancel.
    QSettings().remove(QStringLiteral("ignoremessage"));
}
