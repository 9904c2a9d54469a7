#pragma once

#include "foundation/widgets/bwdialog.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>

class BwFileLineEdit;
class BwObjectProject;
class HtmlTemplateForm;
class HtmlTemplateFormWidget;
class OutputLevelsPanel;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFrame;
class QGroupBox;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;
class SfgConfigObjectHotspots;
class SfgConfigObjectOutputItem;
class SfgConfigObjectOutputPlayer;

// Opens the skin editor window for an output dialog; set by the application
// once a skin editor exists. Without it the "Edit..." buttons stay disabled.
struct SkinEditorHook
{
    // A new editor window, child of parent, on the skin file; when the file
    // does not exist, an empty skin of the player window's size.
    std::function<QDialog *(QWidget *parent, const QString &file, const QSize &windowSize)> open;
    // The skin file the editor loaded or last saved; empty when none.
    std::function<QString(QDialog *editor)> currentFile;
};

// Base of the output settings dialogs: the "Output" group with the output
// file, the player window's aspect coupling, the skin chooser with the link
// to the skin editor, the HTML page panel, and OK and Cancel. Values reach
// the output item only on OK.
class DialogObjectOutput : public BwDialog
{
    Q_OBJECT

public:
    DialogObjectOutput(QWidget *parent, BwObjectProject *project);
    ~DialogObjectOutput() override;

    virtual void setConfig(SfgConfigObjectOutputItem *item);
    SfgConfigObjectOutputItem *config() const { return m_item; }

    // The Multiresolution tab of the HTML5 and Flash dialogs; null otherwise.
    OutputLevelsPanel *levels() const { return m_levels; }

    static void setSkinEditorHook(const SkinEditorHook &hook);
    static const SkinEditorHook &skinEditorHook();

    // The stored form of a skin file: a leading default skin folder is
    // dropped, a leading project folder becomes "$d/"; other paths stay.
    static QString storedSkinName(const QString &path, const QString &skinFolder, const QString &projectFolder);
    // Every "*.bwt" of the kind's template folder, and the built-in ones the
    // folder lacks, sorted by name.
    static QStringList templateNames(const QString &kind);

public slots:
    void accept() override;
    void reject() override;
    void updateDataToUI() override;
    void updateUIToData() override;

    virtual void outputFileChanged();
    void outputHtmlFormatChanged(int index);
    void outputHtmlFileChanged();
    void updateHtmlTemplate();
    void htmlEnabledChanged(bool on);
    void windowSizeChanged();
    void skinEditorAccepted();
    void openSkinEditor();
    void openSkinFile();
    virtual void updateSkinList();

protected:
    void closeEvent(QCloseEvent *event) override;

    void createFileOutputGroupBox(const QString &filter);
    virtual void addOutputFormatControls(QGridLayout *grid, int &row);
    virtual void addOutputHtmlWidget(QGridLayout *grid, int &row);
    void createHtmlWidget(const QString &kind);
    QDialogButtonBox *createButtonBox();

    // Shared groups of the player outputs.
    // "Image Width:" spin box with its "auto" box; returns the spin box.
    QSpinBox *addImageWidthRow(QGridLayout *grid, int maximum);
    // Window size row and "Keep aspect ratio"; sets the base's three members.
    void addWindowSizeRows(QGridLayout *grid, const QString &label, SfgConfigObjectOutputPlayer *player);
    // "Enable zoom" with its default, maximum and centre rows.
    QGroupBox *createZoomGroup(SfgConfigObjectOutputPlayer *player, int centerMinimum, bool autoMove);
    QGroupBox *createAutoPlayGroup(SfgConfigObjectOutputPlayer *player, bool full);
    QGroupBox *createHotspotTextGroup(SfgConfigObjectOutputPlayer *player);
    QGroupBox *createPolygonGroup(SfgConfigObjectOutputPlayer *player);
    // The skin row ("Skin:" label returned in label) and its Edit/File buttons.
    QWidget *addSkinRows(QGridLayout *grid, QObject *node, QLabel **label);
    // "Mouse Wheel:" row: disable, invert and speed.
    void addMouseWheelRow(QGridLayout *grid, SfgConfigObjectOutputPlayer *player);
    // Groups one above the other, ending in a stretch.
    static QVBoxLayout *column(const QList<QWidget *> &groups);
    // Check box whose state enables the given widgets.
    static void governs(QCheckBox *check, const QList<QWidget *> &widgets, bool invert = false);

    // A non-editable combo box of enumeration entries (text, value) bound to
    // a property. A stored value without an entry is kept on OK unless the
    // user picks an entry.
    QComboBox *addEnumCombo(QGridLayout *grid, const QString &label, QObject *object, const QByteArray &property,
                            const QList<QPair<QString, int>> &entries);
    static QList<QPair<QString, int>> enumEntries(const QMap<int, QString> &names, const QList<int> &order);

    BwObjectProject *m_project;
    SfgConfigObjectOutputItem *m_item = nullptr;
    QComboBox *m_skinBox = nullptr;
    QPointer<QDialog> m_skinEditor;
    QSpinBox *m_widthBox = nullptr;
    QSpinBox *m_heightBox = nullptr;
    QCheckBox *m_aspectBox = nullptr;
    QString m_defaultSuffix = QStringLiteral("tif");
    QGroupBox *m_outputGroup = nullptr;
    BwFileLineEdit *m_outputFileEdit = nullptr;
    OutputLevelsPanel *m_levels = nullptr;

    // HTML page panel.
    QFrame *m_htmlFrame = nullptr;
    QGroupBox *m_htmlParameterGroup = nullptr;
    QGroupBox *m_htmlOutputGroup = nullptr;
    bool m_htmlGuard = false;
    QString m_htmlKind;
    std::unique_ptr<HtmlTemplateForm> m_htmlForm;
    HtmlTemplateFormWidget *m_htmlFormWidget = nullptr;
    QScrollArea *m_htmlScroll = nullptr;
    QCheckBox *m_htmlEnabled = nullptr;
    QComboBox *m_htmlTemplateBox = nullptr;
    BwFileLineEdit *m_htmlFileEdit = nullptr;
    QComboBox *m_htmlFormatBox = nullptr;

private:
    struct EnumBinding
    {
        QComboBox *combo;
        QObject *object;
        QByteArray property;
        // Index shown after loading, and the stored value when no entry had it.
        int loadedIndex = -1;
        QVariant unknownValue;
    };
    void loadEnumBindings();
    void storeEnumBindings();
    void loadHtmlPanel();
    void storeHtmlPanel();
    void fillHtmlFormats();
    QString skinFolder() const;

    QList<EnumBinding> m_enumBindings;
    // Stored template name the folder lacks, kept until another is chosen.
    QString m_unknownTemplate;
    bool m_loadingPanel = false;
};
