/*
 * Implements the shared parts of the object-output settings dialog, on which specific output
 * dialogs build their controls. One process-wide skin-editor hook opens skin editors. Skin names
 * are stored relative to the default skin folder, as "$d/..." relative to the project folder, or
 * as full paths otherwise. Enum combos are bound here rather than in the base, so a stored value
 * missing from the list survives an unchanged save. Loading runs in updateDataToUI and saving in
 * updateUIToData. accept, reject and closeEvent first close any open skin editor, and stop if it
 * refuses.
 */
#include "dialogs/output/dialogobjectoutput.h"

#include "dialogs/output/outputlevelspanel.h"
#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobjectoutputitem.h"
#include "publish/html5/htmltemplateform.h"
#include "skin/skin.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>

namespace {

// A function-local static gives all dialogs in the process one shared hook, created on first use.
SkinEditorHook &hookInstance()
{
    static SkinEditorHook hook;
    return hook;
}

// path with a leading folder (and its "/") cut off, or path unchanged.
bool stripFolder(QString &path, QString folder)
{
    // Only forward slashes are compared, so callers pass a path already converted with
    // fromNativeSeparators. For example, folder "C:\skins" becomes "C:/skins/" and path
    // "C:/skins/a.bwsk" becomes "a.bwsk".
    folder = QDir::fromNativeSeparators(folder);
    // An empty folder would make every path match, so it counts as no match.
    if (folder.isEmpty())
        return false;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (!path.startsWith(folder))
        return false;
    path = path.mid(folder.size());
    return true;
}

} // namespace

DialogObjectOutput::DialogObjectOutput(QWidget *parent, BwObjectProject *project)
    : BwDialog(parent)
    , m_project(project)
{
}

DialogObjectOutput::~DialogObjectOutput()
{
    // Combo boxes report index changes while they are destroyed: by then
    // nothing of this dialog may answer, and the template form outlives its widgets.
    for (QComboBox *combo : findChildren<QComboBox *>())
        combo->disconnect(this);
    // The scroll area's widget is taken out and deleted here, before the scroll area itself is
    // destroyed.
    if (m_htmlScroll)
        delete m_htmlScroll->takeWidget();
}

void DialogObjectOutput::setSkinEditorHook(const SkinEditorHook &hook)
{
    hookInstance() = hook;
}

const SkinEditorHook &DialogObjectOutput::skinEditorHook()
{
    return hookInstance();
}

void DialogObjectOutput::setConfig(SfgConfigObjectOutputItem *item)
{
    m_item = item;
}

void DialogObjectOutput::createFileOutputGroupBox(const QString &filter)
{
    m_outputGroup = new QGroupBox(tr("Output"));
    auto *grid = new QGridLayout(m_outputGroup);
    int row = 0;
    addOutputFormatControls(grid, row);
    // The file chooser starts in the project folder, or in Documents for a project without one.
    QString folder = m_project->basePath(true);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    m_outputFileEdit = addLineEditFile(grid, tr("Output File:"), m_item, "filename", tr("Output File"), filter,
                                       folder, false);
    connect(m_outputFileEdit, &QLineEdit::editingFinished, this, &DialogObjectOutput::outputFileChanged);
}

void DialogObjectOutput::addOutputFormatControls(QGridLayout *, int &)
{
}

void DialogObjectOutput::addOutputHtmlWidget(QGridLayout *, int &)
{
}

QDialogButtonBox *DialogObjectOutput::createButtonBox()
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogObjectOutput::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogObjectOutput::reject);
    return buttons;
}

void DialogObjectOutput::outputFileChanged()
{
    if (!m_outputFileEdit)
        return;
    QString text = QDir::fromNativeSeparators(m_outputFileEdit->text());
    if (text.isEmpty())
        return;
    // Only the last path component is checked for a dot. "C:\out\pano" becomes "C:/out/pano" and
    // gets ".<m_defaultSuffix>", while "dir.v2/pano" also gets it. Text ending in "." is left
    // alone.
    const QString name = text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
    if (!name.contains(QLatin1Char('.')) && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.') + m_defaultSuffix;
    m_outputFileEdit->setText(QDir::toNativeSeparators(text));
}

void DialogObjectOutput::windowSizeChanged()
{
    // m_updating blocks re-entry, since setValue on the other box emits a change signal that calls
    // this slot again.
    if (m_updating || !m_aspectBox || !m_aspectBox->isChecked())
        return;
    const QSize size = m_project->imageSize(true);
    // Tiny sizes are skipped, which also keeps the divisions below from dividing by zero.
    if (size.width() <= 10 || size.height() <= 10)
        return;
    m_updating = true;
    // The division is integer division. For a 4000×2000 project, a height of 300 sets the width to
    // 300*4000/2000 = 600.
    if (sender() == m_heightBox)
        m_widthBox->setValue(m_heightBox->value() * size.width() / size.height());
    else if (sender() == m_widthBox)
        m_heightBox->setValue(m_widthBox->value() * size.height() / size.width());
    m_updating = false;
}

QString DialogObjectOutput::skinFolder() const
{
    return Skin::defaultSkinDirectory().absolutePath();
}

void DialogObjectOutput::updateSkinList()
{
    if (!m_skinBox)
        return;
    // The typed text is kept across the rebuild, because clear() would otherwise drop it.
    const QString text = m_skinBox->currentText();
    m_skinBox->clear();
    // The leading empty entry allows choosing no skin.
    m_skinBox->addItem(QString());
    const QStringList filter{QStringLiteral("*.bwsk")};
    // A project without a folder lists none of its own.
    const QString base = m_project->basePath(true);
    if (!base.isEmpty()) {
        for (const QString &file : QDir(base).entryList(filter, QDir::Files, QDir::Name))
            m_skinBox->addItem(QDir::toNativeSeparators(QStringLiteral("$d/") + file));
    }
    for (const QString &file : QDir(skinFolder()).entryList(filter, QDir::Files, QDir::Name))
        m_skinBox->addItem(file);
    m_skinBox->setEditText(text);
}

QString DialogObjectOutput::storedSkinName(const QString &path, const QString &skinFolder,
                                           const QString &projectFolder)
{
    QString name = QDir::fromNativeSeparators(path);
    // The default skin folder is tried first. Only a path outside it that lies in the project
    // folder gets "$d/". For example, "/proj/x.bwsk" with project folder "/proj" becomes
    // "$d/x.bwsk", and any other path stays whole.
    if (!stripFolder(name, skinFolder) && stripFolder(name, projectFolder))
        name.prepend(QStringLiteral("$d/"));
    return QDir::toNativeSeparators(name);
}

void DialogObjectOutput::openSkinFile()
{
    const QString file = appPrompts().openFileName(this, tr("Open Skin"), skinFolder(),
                                                                 tr("Brambleworks Skin (*.bwsk)"));
    if (file.isEmpty() || !m_skinBox)
        return;
    m_skinBox->setEditText(storedSkinName(file, skinFolder(), m_project->basePath(true)));
}

void DialogObjectOutput::openSkinEditor()
{
    // Only one editor exists per dialog. A second request just brings the existing one to the
    // front.
    if (m_skinEditor) {
        m_skinEditor->raise();
        m_skinEditor->activateWindow();
        return;
    }
    const SkinEditorHook &hook = skinEditorHook();
    if (!hook.open || !m_skinBox)
        return;
    QString name = m_project->expandVariables(QDir::fromNativeSeparators(m_skinBox->currentText()));
    // A bare name such as "dark" becomes "<skinFolder>/dark.bwsk" through this and the next step.
    if (!name.isEmpty() && QDir::isRelativePath(name))
        name = skinFolder() + QLatin1Char('/') + name;
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".bwsk");
    // When the size boxes are absent, the editor gets 640×480.
    const QSize window(m_widthBox ? m_widthBox->value() : 640, m_heightBox ? m_heightBox->value() : 480);
    // A name that does not point to an existing file opens the editor empty.
    QDialog *editor = hook.open(this, QFileInfo::exists(name) ? name : QString(), window);
    if (!editor)
        return;
    // The guarded pointer forgets the editor when it is destroyed.
    m_skinEditor = editor;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::accepted, this, &DialogObjectOutput::skinEditorAccepted);
    editor->show();
}

void DialogObjectOutput::skinEditorAccepted()
{
    // The list is rebuilt first, so a skin just saved into one of the listed folders appears.
    updateSkinList();
    const SkinEditorHook &hook = skinEditorHook();
    const QString file = (hook.currentFile && m_skinEditor) ? hook.currentFile(m_skinEditor) : QString();
    // An editor that holds no file (a new skin never saved, or a skin that
    // could not be read) leaves the field as it was.
    if (m_skinBox && !file.isEmpty())
        m_skinBox->setEditText(storedSkinName(file, skinFolder(), m_project->basePath(true)));
}

QComboBox *DialogObjectOutput::addEnumCombo(QGridLayout *grid, const QString &label, QObject *object,
                                            const QByteArray &property, const QList<QPair<QString, int>> &entries)
{
    // Bound here rather than by the base, so that unknown stored values survive.
    QComboBox *combo = addComboBox(grid, label, nullptr, QByteArray());
    for (const auto &entry : entries)
        combo->addItem(entry.first, entry.second);
    // loadedIndex starts at -1 and is set by loadEnumBindings.
    m_enumBindings.append({combo, object, property, -1, QVariant()});
    return combo;
}

QList<QPair<QString, int>> DialogObjectOutput::enumEntries(const QMap<int, QString> &names, const QList<int> &order)
{
    QList<QPair<QString, int>> entries;
    for (int value : order)
        entries.append({names.value(value), value});
    return entries;
}

void DialogObjectOutput::loadEnumBindings()
{
    for (EnumBinding &binding : m_enumBindings) {
        const QVariant value = binding.object->property(binding.property.constData());
        // An unknown stored value leaves the combo on its current index, and unknownValue
        // remembers the stored value.
        const int index = binding.combo->findData(value.toInt());
        if (index >= 0)
            binding.combo->setCurrentIndex(index);
        binding.unknownValue = index >= 0 ? QVariant() : value;
        binding.loadedIndex = binding.combo->currentIndex();
    }
}

void DialogObjectOutput::storeEnumBindings()
{
    for (const EnumBinding &binding : std::as_const(m_enumBindings)) {
        // An unknown value whose combo the user never moved is not written, so the stored value
        // stays as it was.
        if (binding.unknownValue.isValid() && binding.combo->currentIndex() == binding.loadedIndex)
            continue;
        // A combo with no selection writes nothing.
        if (binding.combo->currentIndex() >= 0)
            binding.object->setProperty(binding.property.constData(), binding.combo->currentData());
    }
}

void DialogObjectOutput::updateDataToUI()
{
    if (!m_item)
        return;
    // The stored level rows are added before the base loading pass.
    if (m_levels)
        m_levels->addStoredRows();
    BwDialog::updateDataToUI();
    loadEnumBindings();
    // The loaded file name is given the default suffix when it has none.
    outputFileChanged();
    loadHtmlPanel();
}

void DialogObjectOutput::updateUIToData()
{
    if (!m_item)
        return;
    BwDialog::updateUIToData();
    storeEnumBindings();
    storeHtmlPanel();
    if (m_levels)
        m_item->removeEmptyTileLevels();
}

void DialogObjectOutput::accept()
{
    // An editor whose user cancels its question about unsaved changes keeps
    // this dialog open too; a closing editor may still hand over its skin.
    if (m_skinEditor && !m_skinEditor->close())
        return;
    updateUIToData();
    BwDialog::accept();
}

void DialogObjectOutput::reject()
{
    if (m_skinEditor)
        m_skinEditor->close();
    // Levels added in the dialog go again, so Cancel leaves the item as it was.
    if (m_levels)
        m_levels->removeAddedLevels();
    BwDialog::reject();
}

void DialogObjectOutput::closeEvent(QCloseEvent *event)
{
    // A refused close ignores the event, so the dialog stays open as it does in accept.
    if (m_skinEditor && !m_skinEditor->close()) {
        event->ignore();
        return;
    }
    BwDialog::closeEvent(event);
}
